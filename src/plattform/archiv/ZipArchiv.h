#pragma once

#include "kern/Fehler.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// ZIP archives of one entry, as backups are kept, read and written with libzip.
namespace archiv {

// The archive itself is damaged or lies about its entry; the file is a ZIP archive, so reading it
// as anything else is pointless.
class ArchivFehler : public Fehler
{
public:
    using Fehler::Fehler;
};

// Writes an archive holding `daten` as one stored (uncompressed) entry `name` with the entry
// time `zeit` (local). The archive is written beside `pfad` and then takes its place, so a
// failed write leaves an earlier file of that name as it was. Throws Fehler.
void schreibeEinzeln(const QString &pfad,
                     const QString &name,
                     const QByteArray &daten,
                     const QDateTime &zeit);

// An entry is held in memory whole and then parsed into a value tree several times its size, so
// a backup beyond this could not be restored on a desktop anyway; a foreign file that declares
// more (a few megabytes can claim gigabytes) is refused before anything is read.
inline constexpr qint64 groessterEintrag = qint64(512) * 1024 * 1024;

// The bytes of the archive's first entry, stored or compressed; nothing when the file is no
// ZIP archive. Memory grows with the bytes that really come out of the entry, never with what it
// declares. Throws ArchivFehler when the archive is damaged, its entry declares more than
// `hoechstens` bytes or gives other than it declares; Fehler when the file cannot be read.
[[nodiscard]] std::optional<QByteArray> leseErsten(const QString &pfad,
                                                   qint64 hoechstens = groessterEintrag);

// Removes what interrupted writes of archives named `praefix`… in `ordner` left behind, once it
// is older than `alter`: a younger one may belong to a write still going on.
void entferneReste(const QString &ordner, const QString &praefix, std::chrono::seconds alter);

} // namespace archiv
