#pragma once

#include "models/firma/EinladungModel.h"
#include "models/firma/FirmaMitglied.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class Anmeldung;
class Dokumente;
class Uhr;
struct CloudNutzer;

// Sharing one project or customer with a colleague by invitation: invite, accept, decline, and
// the pending invitations addressed to the signed-in user. Every operation answers nothing on
// success or the German text of its failure; the cloud decides whether an acceptance may open
// the record, never this client alone.
class EinladungStore : public QObject
{
    Q_OBJECT

public:
    using Antwort = std::optional<QString>;

    EinladungStore(Anmeldung &anmeldung, Dokumente &dokumente, Uhr &uhr, QObject *parent = nullptr);

    // The company's members as far as loaded: an invitation to one whose role does not open
    // projects or customers (the fitter's pages are the site's) is refused with the reason.
    void setzeMitglieder(std::function<QList<FirmaMitglied>()> mitglieder)
    {
        m_mitglieder = std::move(mitglieder);
    }

    [[nodiscard]] QFuture<Antwort> einladen(const QString &email,
                                            const QString &ressourceId,
                                            const QString &ressourceName,
                                            EinladungTyp typ,
                                            ZugriffsLevel level);
    // The user's name as the app gives it elsewhere (member record, else profile), which an
    // invitation names its inviter by where the account carries no name; "" while none.
    void setzeEigenerName(std::function<QString()> name) { m_eigenerName = std::move(name); }

    // How the project an accepted invitation opens is taken into the project list at once, as
    // the sync would take it; without, it arrives with the next sync.
    void setzeProjektHolen(std::function<QFuture<void>(const QString &projektId)> holen)
    {
        m_projektHolen = std::move(holen);
    }

    // Opens the record to the user and marks the invitation accepted; a project is then taken
    // in at once. A project that cannot be fetched yet is told as such: the acceptance stands
    // and the next sync brings it.
    [[nodiscard]] QFuture<Antwort> annehmen(const EinladungModel &einladung);
    // The signed-in user's address as invitations name it; empty when nobody is signed in.
    [[nodiscard]] QString eigeneAdresse() const;
    [[nodiscard]] QFuture<Antwort> ablehnen(const EinladungModel &einladung);

    // A pending invitation of the signed-in user whose address an account registered only after
    // it was made: the cloud opens the record to that account once the inviter names it.
    struct ZuBestaetigen
    {
        EinladungModel einladung;
        QString uid;
        QString name;
    };
    [[nodiscard]] const QList<ZuBestaetigen> &zuBestaetigen() const { return m_zuBestaetigen; }
    // Reads the signed-in user's own pending invitations and who has registered their addresses.
    void zuBestaetigendeLaden();
    [[nodiscard]] QFuture<Antwort> bestaetigen(const EinladungModel &einladung, const QString &uid);

    // Pending invitations to the signed-in user's address; empty while loading and on failure.
    [[nodiscard]] const QList<EinladungModel> &offene() const { return m_offene; }
    [[nodiscard]] int badge() const { return int(m_offene.size()); }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    void neuLaden();
    // Reads the pending invitations when nobody has asked since the last sign-in; a sign-in
    // itself asks the cloud for nothing, so the look-ups that decide rights come first.
    void anfordern();

signals:
    void geaendert();

private:
    [[nodiscard]] QFuture<bool> nutzerRegistrieren(const CloudNutzer &nutzer);

    Anmeldung &m_anmeldung;
    Dokumente &m_dokumente;
    Uhr &m_uhr;
    std::function<QList<FirmaMitglied>()> m_mitglieder;
    std::function<QFuture<void>(const QString &)> m_projektHolen;
    std::function<QString()> m_eigenerName;
    QList<EinladungModel> m_offene;
    QList<ZuBestaetigen> m_zuBestaetigen;
    quint64 m_bestaetigungsLauf = 0;
    bool m_laedt = false;
    bool m_veraltet = true;
    quint64 m_lauf = 0;
};
