#pragma once

#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudWert.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The access rules of the cloud home, for documents, queries and files: who may read and write
// what. Every document and file the application touches has a rule here; a path without one is
// refused. Each rule is a plain condition on the caller, the path, the stored data and the data
// a write would leave, plus look-ups of other documents by path or by one field, so that the
// company server can state the same rules as row-level policies.
namespace heim {

// Who asks: the signed-in account (empty uid when nobody is), or the backend itself, whose
// functions run with server rights.
struct Aufrufer
{
    QString uid;
    // lower case
    QString email;
    bool server = false;

    [[nodiscard]] static Aufrufer alsServer();
    [[nodiscard]] bool angemeldet() const { return server || !uid.isEmpty(); }

    bool operator==(const Aufrufer &) const = default;
};

// What the rules may look up besides the document in question.
class RegelQuelle
{
public:
    virtual ~RegelQuelle() = default;
    [[nodiscard]] virtual std::optional<CloudMap> dokument(const QString &pfad) const = 0;
    // The documents of a top-level collection whose field equals a text.
    [[nodiscard]] virtual QList<CloudMap>
    dokumenteMit(const QString &sammlung, const QString &feld, const QString &wert) const = 0;
    // When the account was created, by the cloud's clock; nothing for an unknown uid.
    [[nodiscard]] virtual std::optional<Zeitstempel> kontoAngelegtAm(const QString &uid) const = 0;
};

enum class Zugriff { lesen, anlegen, aendern, loeschen };

struct RegelFall
{
    Aufrufer wer;
    Zugriff zugriff = Zugriff::lesen;
    QString pfad;
    // the stored document; nothing when it does not exist
    std::optional<CloudMap> vorher;
    // the document the write would leave; nothing for reads and deletions
    std::optional<CloudMap> nachher;
    // the cloud's time
    Zeitstempel jetzt;
};

// Nothing when the access is allowed; otherwise why not.
[[nodiscard]] std::optional<QString> verweigert(const RegelFall &fall, const RegelQuelle &quelle);

// Reads that would tell whether a record behind them exists: the lock of a record and the
// address look-up. A signed-in caller the rule refuses reads them as missing.
[[nodiscard]] bool fehltStattVerweigert(const QString &pfad);

// A query is decided on its constraints, never on the documents it would find, so that a
// refusal tells nothing about them: it is allowed when the read rule admits every document
// that could match it. The rule is asked for a document that holds only what the query's
// equality, array-contains and "in" filters pin down (one per value of an "in"), below every
// collection the query can reach; the read rules grant on what a document holds, never on what
// it lacks, so a document the query finds is readable as well.
[[nodiscard]] std::optional<QString> abfrageVerweigert(const Aufrufer &wer,
                                                       const Abfrage &abfrage,
                                                       const RegelQuelle &quelle,
                                                       Zeitstempel jetzt);

// The fields the read rule looks at for the documents of a collection, when it looks at no
// others: owner, read list, full-access list and company key of a top-level area collection
// and of its copies in a company's mirror, and the field a collection's module follows. Nothing for
// every other collection. A document holding only these fields of a stored one gets the same answer
// from `verweigert` for a read, whatever its id.
[[nodiscard]] std::optional<QStringList> leseRegelFelder(const QString &sammlung);

enum class DateiZugriff { lesen, schreiben, loeschen };

struct DateiFall
{
    Aufrufer wer;
    DateiZugriff zugriff = DateiZugriff::lesen;
    QString pfad;
    // the uid that uploaded the stored object (empty for the server); nothing when none is
    // stored
    std::optional<QString> hochgeladenVon = std::nullopt;
};

[[nodiscard]] std::optional<QString> dateiVerweigert(const DateiFall &fall,
                                                     const RegelQuelle &quelle);

// A member record's staff fields: wage, tax and social security, bank, religion, disability,
// address and birth, the working-time plan and the change request that names such values.
// They are the member's own and HR's: whoever may approve leave or time clock.
[[nodiscard]] const QSet<QString> &personalFelder();
// Whether the caller reads the staff fields of this member record.
[[nodiscard]] bool
liestPersonalFelder(const Aufrufer &wer, const CloudMap &eintrag, const RegelQuelle &quelle);
// The document as a reader whom the read rule admitted receives it: a colleague's member
// record without its staff fields. Nothing when the document goes out as it is stored.
[[nodiscard]] std::optional<CloudMap> verdeckteFassung(const Aufrufer &wer,
                                                       const QString &pfad,
                                                       const CloudMap &daten,
                                                       const RegelQuelle &quelle);

// Edit locks: how far ahead of the cloud's time a lock may reach. The clients
// write 60 s (document) and 90 s (floor) from their own clocks; two minutes more allow for
// clocks that run ahead.
constexpr qint64 sperrVorlaufDokumentSek = 60 + 120;
constexpr qint64 sperrVorlaufEtageSek = 90 + 120;
// The forum: the author edits his post for this long after `erstelltAm`.
constexpr qint64 forumBearbeitungSek = 15 * 60;

// Company membership as the member records and company documents say it. The rules and the
// backend's functions share these.
namespace mitgliedschaft {

// Owner of the company of key `schluessel`: its company document names him.
[[nodiscard]] bool
istInhaber(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle);
// Owner, or a member record of the key with his e-mail in state invited or active.
[[nodiscard]] bool
istMitglied(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle);
// Owner, or an invited or active member with the role admin.
[[nodiscard]] bool
istAdmin(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle);
// A right of the member's rights matrix: owner and admins hold every right, other
// members what their member record stores for the module (keys in `modul` and `recht` of
// Rollenvorlagen.h);
// nobody else any.
[[nodiscard]] bool darf(const QString &schluessel,
                        const Aufrufer &wer,
                        const QString &modulSchluessel,
                        const QString &rechtSchluessel,
                        const RegelQuelle &quelle);
// The company key linked to a company id; empty when the company does not exist.
[[nodiscard]] QString schluesselVonFirma(const QString &firmaId, const RegelQuelle &quelle);
// An administrator of the installation: administratoren/{his e-mail} exists.
[[nodiscard]] bool istAdministrator(const Aufrufer &wer, const RegelQuelle &quelle);

} // namespace mitgliedschaft

} // namespace heim
