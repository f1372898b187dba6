#pragma once

#include "models/arbeitszeit/Notfallkontakt.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/arbeitszeit/PersonalStore.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

// the kind's descriptor, for the frame
[[nodiscard]] PersonalArt<Notfallkontakt> personalArt(std::type_identity<Notfallkontakt>);

// The emergency contacts of the company's members, each member's list in the order of its
// priorities. A member keeps his own list, HR with the approval right any member's; in the
// cloud the company's contacts are HR's alone, so only HR's loading takes in what HR on other
// computers changed.
class NotfallkontaktStore final : public SchlichterPersonalStore<Notfallkontakt>
{
public:
    using SchlichterPersonalStore::SchlichterPersonalStore;

    struct Eingabe
    {
        NotfallBeziehung beziehung = NotfallBeziehung::sonstiges;
        QString email;
        QString name;
        QString telefon;
    };

    // The member's contacts by ascending priority; none for whom may not see them.
    [[nodiscard]] QList<Notfallkontakt> liste(int slotNr) const;
    // the signed-in user's own record, found by his e-mail address
    [[nodiscard]] std::optional<MitgliedsEintrag> eigenesMitglied() const;
    // the member's own list, or HR with the approval right
    [[nodiscard]] bool darfSehen(int slotNr) const;

    // `mitarbeiterEmail` is the address on the member record, kept with the contact.
    Notfallkontakt hinzufuegen(int slotNr, const Eingabe &eingabe, const QString &mitarbeiterEmail);
    // Name, relationship, phone and e-mail of `kontakt`; everything else stays as stored.
    void aktualisieren(const Notfallkontakt &kontakt);
    void entfernen(const QString &id);
};
