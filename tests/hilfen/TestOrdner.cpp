#include "hilfen/TestOrdner.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

void temporaereOrdnerImSpeicher()
{
    // Each case creates and removes a dozen SQLite files with their journals; on a disk file
    // system allocating and freeing those inodes cost about a quarter of the cases' system time.
    // The homes are thrown away after each case, so nothing is lost by keeping them in memory.
    if (!qEnvironmentVariableIsEmpty("TMPDIR"))
        return;
    const QFileInfo speicher(QStringLiteral("/dev/shm"));
    if (speicher.isDir() && speicher.isWritable())
        qputenv("TMPDIR", QByteArrayLiteral("/dev/shm"));
}
