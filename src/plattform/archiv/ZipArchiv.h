#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// ZIP archives of one entry, as backups are kept, read and written with libzip.
namespace archiv {

// Writes an archive holding `daten` as one stored (uncompressed) entry `name` with the entry
// time `zeit` (local). The archive is written beside `pfad` and then takes its place, so a
// failed write leaves an earlier file of that name as it was. Throws Fehler.
void schreibeEinzeln(const QString &pfad,
                     const QString &name,
                     const QByteArray &daten,
                     const QDateTime &zeit);

// The bytes of the archive's first entry, stored or compressed; nothing when the file is no
// ZIP archive. Throws Fehler when the file cannot be read or its entry is damaged.
[[nodiscard]] std::optional<QByteArray> leseErsten(const QString &pfad);

} // namespace archiv
