#pragma once

#include "models/firma/MitgliedsEintrag.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// Who works here: the signed-in user, his company and his own member record, as the staff
// stores need them. The application answers from the account and company areas; tests from a
// fake. `geaendert` follows every change of any of them.
class Mitarbeiterkreis : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // "" when nobody is signed in
    [[nodiscard]] virtual QString uid() const = 0;
    // trimmed and lower-cased; "" when none
    [[nodiscard]] virtual QString email() const = 0;
    // "" without a company
    [[nodiscard]] virtual QString lizenzSchluessel() const = 0;
    // the user's own member record; none for the owner and while the records load
    [[nodiscard]] virtual std::optional<MitgliedsEintrag> eigenerEintrag() const = 0;
    // Whether `eigenerEintrag` is an answer: false while the records load and while a sign-out
    // clears them, when no record says nothing about the user.
    [[nodiscard]] virtual bool eigenerEintragBekannt() const { return true; }
    // the profile's hours per day; none while the profile loads
    [[nodiscard]] virtual std::optional<double> profilStunden() const = 0;
    // may approve staff time records: the owner, or a member with approval in the time clock
    [[nodiscard]] virtual bool hrFreigabe() const = 0;
    // The user's right in a module as the company grants it; refused while the records load.
    [[nodiscard]] virtual bool darf(Modul modul, Recht recht) const
    {
        (void)modul;
        (void)recht;
        return false;
    }
    // may approve leave and enter sick days: the owner, or a member with approval in leave
    [[nodiscard]] virtual bool urlaubFreigabe() const { return hrFreigabe(); }
    // the profile's default leave entitlement in days; none while the profile loads
    [[nodiscard]] virtual std::optional<int> profilUrlaubsanspruch() const { return std::nullopt; }
    // the name of the profile; "" without one or while the profile loads
    [[nodiscard]] virtual QString profilName() const { return {}; }
    // How a person of the company is named on a request, requester and decider alike: the first
    // and last name known for `adresse` (the user's own from his member record, else from his
    // profile, as the owner has no member record; anyone else's from the member records), else
    // the address as it is written.
    [[nodiscard]] QString nameVon(const QString &adresse) const
    {
        const QString gesucht = adresse.trimmed().toLower();
        if (gesucht.isEmpty())
            return {};
        if (gesucht == email())
            if (const QString name = eigenerName(); !name.isEmpty())
                return name;
        for (const MitgliedsEintrag &m : mitglieder())
            if (m.email.trimmed().toLower() == gesucht)
                if (const QString name = vollerName(m); !name.isEmpty())
                    return name;
        return adresse.trimmed();
    }
    // The name a decision on a request carries: the user's own as `nameVon` gives it, else
    // `ohne`.
    [[nodiscard]] QString entscheiderName(const QString &ohne) const
    {
        if (const QString name = eigenerName(); !name.isEmpty())
            return name;
        const QString name = nameVon(email());
        return name.isEmpty() ? ohne : name;
    }
    // The user's own first and last name: his member record's, else his profile's, as the owner
    // has no member record; "" while neither names him.
    [[nodiscard]] QString eigenerName() const
    {
        if (const auto e = eigenerEintrag())
            if (const QString name = vollerName(*e); !name.isEmpty())
                return name;
        return profilName().trimmed();
    }
    // the company's member records as far as they are loaded; empty without a company
    [[nodiscard]] virtual QList<MitgliedsEintrag> mitglieder() const { return {}; }
    // the company's member record of a member number; none without a company or while loading
    [[nodiscard]] std::optional<MitgliedsEintrag> mitgliedMitNummer(int slotNr) const
    {
        if (lizenzSchluessel().isEmpty())
            return std::nullopt;
        for (const MitgliedsEintrag &m : mitglieder())
            if (m.slotNr == slotNr)
                return m;
        return std::nullopt;
    }

signals:
    void geaendert();

private:
    static QString vollerName(const MitgliedsEintrag &m)
    {
        return (m.vorname.trimmed() + u' ' + m.nachname.trimmed()).trimmed();
    }
};
