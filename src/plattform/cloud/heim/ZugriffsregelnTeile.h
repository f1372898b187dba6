#pragma once

#include "models/firma/MitgliedsEintrag.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace heim::mitgliedschaft {

// The caller's own active member record of the key, if any.
std::optional<CloudMap>
eigenerEintrag(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle);

} // namespace heim::mitgliedschaft

// The pieces the rule families share; only the rules' own files include this.
namespace heim::regeln {

using namespace mitgliedschaft;
using Antwort = std::optional<QString>;
inline const Antwort erlaubt = std::nullopt;
inline const QString eigentuemer = QStringLiteral("eigentuemerId");
inline const QString leseListe = QStringLiteral("freigegebeneUids");
inline const QString vollListe = QStringLiteral("vollzugriffUids");
inline const QString lizenzSchluessel = QStringLiteral("lizenzSchluessel");

struct BereichsRegel
{
    // the module of the rights matrix that the company's access needs; empty: membership
    QString modul;
    // Users on the read list may write as well.
    bool leseListeDarfSchreiben = false;
    // Sub-collections written by whoever may read the parent record.
    QSet<QString> unterSammlungenFuerLeser;
    // A member writes under the company's key only with the module's right.
    bool schreibenMitModulrecht = false;
    // false: the company never reads the records (one person's tasks)
    bool firmaLiest = true;
};
// A staff collection: the module it belongs to, and whether it is a staff file proper.
struct HrArt
{
    QString modul;
    bool personal = false;
    // The field naming the employee whose record it is: without approval in the module a
    // member reads and writes only his own.
    QString besitzer = {};
};

Antwort nein(const QString &grund);
Antwort wenn(bool bedingung, const QString &sonst);
QString text(const std::optional<CloudMap> &daten, const QString &feld);
bool listeEnthaelt(const std::optional<CloudMap> &daten, const QString &feld, const QString &uid);
const std::optional<CloudMap> &daten(const RegelFall &fall);
QSet<QString> geaenderteFelder(const std::optional<CloudMap> &a, const std::optional<CloudMap> &b);
QSet<QString> geaenderteFelder(const RegelFall &fall);
bool nurFelder(const QSet<QString> &geaendert, const QSet<QString> &erlaubteFelder);
bool istPlatzhalter(const QString &segment);
QString letztesSegment(const QString &pfad);
std::optional<Zeitstempel> zeitVon(const CloudWert &wert);
Zeitstempel plusSekunden(Zeitstempel t, qint64 sekunden);
// How far back an employee without the approval right writes his own time by himself: the
// calendar day `tag` against the cloud's time in the zone the record was written in. An
// earlier day is entered by HR, through a correction request.
enum class Rueckblick {
    // today and yesterday: the time clock writes today's day, and its push may reach the cloud
    // after midnight
    gestern,
    // this week from Monday on, and yesterday on a Monday: a stamp is uploaded when it ends,
    // and again by the next sync run while the device was offline
    dieseWoche,
};
bool vorDemRueckblick(const QDate &tag, const QTimeZone &zone, Zeitstempel jetzt, Rueckblick r);
// The zone a record names by its IANA id; without a valid one the last zone on earth
// (UTC-12), in which today is nowhere earlier, so that no day of today is refused.
QTimeZone zoneOderSpaeteste(const QString &id);
// Whether a stored time lies on a day before the look-back, the day read as written with the
// offset it carries (a timestamp as UTC, a text without offset in the last zone); none when
// it is not readable as a time.
std::optional<bool> zeitVorDemRueckblick(const CloudWert &wert, Zeitstempel jetzt, Rueckblick r);
QString rechtFuer(Zugriff zugriff);
Antwort nurServer(const RegelFall &fall);
Antwort nurEigene(const RegelFall &fall, const QString &besitzer);

// Area records: owner, read list, full-access list, company key; the company mirror.
BereichsRegel bereich(const QString &modulSchluessel,
                      bool leseListeDarfSchreiben = false,
                      const QSet<QString> &unterSammlungenFuerLeser = {});
const QHash<QString, BereichsRegel> &bereiche();
bool ueberFirma(const QString &schluessel,
                const QString &sammlung,
                const QString &noetig,
                const Aufrufer &wer,
                const RegelQuelle &quelle);
bool darfLesen(const std::optional<CloudMap> &satz,
               const QString &sammlung,
               const Aufrufer &wer,
               const RegelQuelle &quelle);
bool darfSchreiben(const std::optional<CloudMap> &satz,
                   const QString &sammlung,
                   const Aufrufer &wer);
Antwort satzInhalt(const RegelFall &fall,
                   const QString &sammlung,
                   const QString &id,
                   const RegelQuelle &quelle);
bool einladungGiltFuer(const CloudMap &einladung, const Aufrufer &wer, const RegelQuelle &quelle);
bool istEinladungsAnnahme(const RegelFall &fall,
                          const QString &sammlung,
                          const RegelQuelle &quelle);
Antwort bereichsSatz(const RegelFall &fall, const QString &sammlung, const RegelQuelle &quelle);
Antwort unterSatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort spiegelSatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort
spiegelUnterSatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
bool istPartnerJournal(const QString &unterSammlung);
bool schreibtFuerFirma(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle);
bool wirdGrabstein(const RegelFall &fall);
// Attachments: record and file follow the module of their document's kind. `rahmen` is the
// area rule's answer for the record, which the attachment's rule narrows (and, for a
// colleague's attachment, widens by the company's right).
bool istAnhangSatz(const QStringList &teile);
Antwort anhangSatz(const RegelFall &fall,
                   const QStringList &teile,
                   const RegelQuelle &quelle,
                   const Antwort &rahmen);
Antwort anhangDatei(const DateiFall &fall, const QStringList &teile, const RegelQuelle &quelle);
// Companies, member records, invitations.
Antwort firma(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
const QSet<QString> &firmenServerFelder();
Antwort firmenLizenz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
const QHash<QString, HrArt> &hrArten();
Antwort personalRecht(const QString &schluessel,
                      const Aufrufer &wer,
                      const HrArt &art,
                      const QString &noetig,
                      const RegelQuelle &quelle);
Antwort lizenzBereich(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
// Whose staff record it is, by the kind's owner field.
QString personalBesitzer(const std::optional<CloudMap> &satz,
                         const QString &schluessel,
                         const QString &art,
                         const HrArt &hrArt,
                         const RegelQuelle &quelle);
// An employee's own staff records without the approval right, and his tombstones of them.
Antwort eigenerPersonalstand(const RegelFall &fall,
                             const QString &schluessel,
                             const QString &art,
                             const RegelQuelle &quelle);
Antwort eigenerGrabstein(const RegelFall &fall,
                         const QString &schluessel,
                         const QString &art,
                         const HrArt &hrArt,
                         const RegelQuelle &quelle);
// a released document of the member's own personnel file, and the file of one
bool eigenesFreigegebenesDokument(const QString &schluessel,
                                  const Aufrufer &wer,
                                  const std::optional<CloudMap> &satz,
                                  const RegelQuelle &quelle);
bool eigeneAkteDatei(const Aufrufer &wer, const QStringList &teile, const RegelQuelle &quelle);
Antwort mitgliedsEintrag(const RegelFall &fall, const RegelQuelle &quelle);
Antwort emailZuPlatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort darfEinladen(const std::optional<CloudMap> &einladung,
                     const Aufrufer &wer,
                     const RegelQuelle &quelle);
Antwort einladung(const RegelFall &fall, const RegelQuelle &quelle);
// Per-user data, locks, presence, shared catalogues, chat, forum, data maintenance.
Antwort nutzerDaten(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort kontaktEintrag(const RegelFall &fall, const QStringList &teile);
const QHash<QString, QString> &sperrBereiche();
bool istSperrPfad(const QStringList &teile);
bool istAbgelaufen(const std::optional<CloudMap> &sperre, Zeitstempel jetzt);
Antwort sperre(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort praesenz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort gemeinschaft(const RegelFall &fall);
Antwort chat(const RegelFall &fall, const QStringList &teile);
bool hatModerationsrecht(const Aufrufer &wer, const RegelQuelle &quelle);
bool imBearbeitungsfenster(const std::optional<CloudMap> &beitrag, Zeitstempel jetzt);
Antwort neuerBeitrag(const RegelFall &fall);
CloudListe ohne(const CloudListe &liste, const QString &uid);
bool nurEigenerEintrag(const CloudWert &alt, const CloudWert &neu, const QString &uid);
Antwort fremdeAenderung(const RegelFall &fall, const QString &feld);
Antwort forumBeitrag(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort forumThema(const RegelFall &fall, const RegelQuelle &quelle);
Antwort nurAdministratorenSchreiben(const RegelFall &fall, const RegelQuelle &quelle);
bool istGlobalerKatalog(const QString &sammlung);
const QSet<QString> &nutzerSammlungen();
Antwort auditLesen(const RegelFall &fall, const RegelQuelle &quelle);
Antwort datenschutzSperre(const RegelFall &fall,
                          const QString &sammlung,
                          const QString &id,
                          const RegelQuelle &quelle);
// The last gaps: number counters, document kinds, chat messages, presence beats.
QString nummernModul(const QString &praefix);
std::optional<qint64> gueltigerStand(const CloudWert &wert);
Antwort zaehlerStand(const RegelFall &fall);
Antwort ausgestellteRechnung(const RegelFall &fall);
Antwort belegSatz(const RegelFall &fall, const QString &sammlung);
Antwort firmenZaehlwerk(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort
nachrichtAnKontakt(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);
Antwort chatNachricht(const RegelFall &fall);
Antwort letzteLuecken(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle);

} // namespace heim::regeln
