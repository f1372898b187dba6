#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The stored (uncompressed) ZIP archives of the project folder, assembled in memory.
namespace austausch {

struct ZipEintrag
{
    // "/" as separator, no leading one
    QString name;
    QByteArray daten;
};

// The CRC-32 of ZIP (reflected 0xEDB88320).
[[nodiscard]] quint32 crc32(const QByteArray &daten);
// MS-DOS time and date of an entry, local time.
[[nodiscard]] quint16 dosZeit(const QTime &zeit);
[[nodiscard]] quint16 dosDatum(const QDate &datum);

// Local headers with their data (UTF-8 names flagged as such), the central directory and the end
// record; no ZIP64, so the archive and every entry stay below 4 GiB and 65,535 entries (throws
// Fehler beyond).
[[nodiscard]] QByteArray schreibeZip(const QList<ZipEintrag> &eintraege, const QDateTime &zeit);

} // namespace austausch
