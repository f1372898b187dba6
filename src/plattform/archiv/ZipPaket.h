#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Unpacking a bundle of files the user chose (a 3D model with its textures) from a ZIP archive
// held in memory.
namespace archiv {

struct PaketEintrag
{
    // the last component of the entry's path ("/" and "\" both separate)
    QString name;
    QByteArray daten;
};

// A bundle is held in memory whole until it is uploaded, so a few kilobytes that unpack to
// gigabytes, or to millions of entries, are refused rather than taken.
struct PaketGrenzen
{
    qint64 gesamtBytes = qint64(200) * 1024 * 1024;
    int eintraege = 2000;
};

// The regular files of the archive in archive order whose name `nehmen` accepts (folders,
// symbolic links and names beginning with "." are left out before it is asked). Throws
// ArchivFehler for a damaged or foreign archive and when the bundle exceeds `grenzen`; then
// nothing is returned.
[[nodiscard]] QList<PaketEintrag> entpackePaket(const QByteArray &zip,
                                                const std::function<bool(const QString &)> &nehmen,
                                                const PaketGrenzen &grenzen = {});

} // namespace archiv
