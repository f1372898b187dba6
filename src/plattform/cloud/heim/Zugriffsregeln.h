#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QList>
#include <QString>

#include <optional>

// The access rules of the cloud home, for documents and files: who may read and write what.
// Every document and file the application touches has a rule here; a path without one is
// refused.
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
    Zeitstempel jetzt;
};

// Nothing when the access is allowed; otherwise why not.
[[nodiscard]] std::optional<QString> verweigert(const RegelFall &fall, const RegelQuelle &quelle);

enum class DateiZugriff { lesen, schreiben, loeschen };

[[nodiscard]] std::optional<QString> dateiVerweigert(const Aufrufer &wer,
                                                     DateiZugriff zugriff,
                                                     const QString &pfad,
                                                     const RegelQuelle &quelle);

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
// The company key linked to a company id; empty when the company does not exist.
[[nodiscard]] QString schluesselVonFirma(const QString &firmaId, const RegelQuelle &quelle);

} // namespace mitgliedschaft

} // namespace heim
