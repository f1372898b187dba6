// Writes backup archives of two large contents in turns under one name until it is killed;
// the test then checks that the name holds one of them whole.
#include "plattform/archiv/ZipArchiv.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication anwendung(argc, argv);
    if (argc < 2)
        return 2;
    const QString pfad = QString::fromLocal8Bit(argv[1]);
    const QByteArray a(6 * 1024 * 1024, 'a');
    const QByteArray b(5 * 1024 * 1024, 'b');
    const QDateTime zeit(QDate(2026, 1, 15), QTime(9, 0));
    archiv::schreibeEinzeln(pfad, QStringLiteral("backup.json"), a, zeit);
    std::puts("bereit");
    std::fflush(stdout);
    // each finished archive is told, so the test kills in the middle of a chosen later one
    for (bool umschalten = false;; umschalten = !umschalten) {
        archiv::schreibeEinzeln(pfad, QStringLiteral("backup.json"), umschalten ? a : b, zeit);
        std::puts("geschrieben");
        std::fflush(stdout);
    }
}
