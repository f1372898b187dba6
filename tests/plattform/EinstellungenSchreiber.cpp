// Writes two large values in turns under one key until it is killed; the test then checks
// that the key holds one of them whole.
#include "plattform/Einstellungen.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication anwendung(argc, argv);
    if (argc < 2)
        return 2;
    Einstellungen einstellungen(QString::fromLocal8Bit(argv[1]));
    const QString a(4 * 1024 * 1024, QLatin1Char('a'));
    const QString b(3 * 1024 * 1024, QLatin1Char('b'));
    einstellungen.setzeText(QStringLiteral("projekte_v2_test"), a);
    std::puts("bereit");
    std::fflush(stdout);
    // each finished write is told, so the test kills in the middle of a chosen later one
    for (bool umschalten = false;; umschalten = !umschalten) {
        einstellungen.setzeText(QStringLiteral("projekte_v2_test"), umschalten ? a : b);
        std::puts("geschrieben");
        std::fflush(stdout);
    }
}
