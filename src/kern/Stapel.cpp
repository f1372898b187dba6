#include "kern/Stapel.h"

#include <QStringList>

#include <array>
#include <cstdlib>
#include <execinfo.h>

QString aktuellerStapel(int auslassen)
{
    constexpr int maxRahmen = 48;
    std::array<void *, maxRahmen> rahmen {};
    const int anzahl = backtrace(rahmen.data(), maxRahmen);
    char **namen = backtrace_symbols(rahmen.data(), anzahl);
    if (!namen)
        return {};
    QStringList zeilen;
    // Frame 0 is this function itself.
    for (int i = 1 + auslassen; i < anzahl; ++i)
        zeilen << QStringLiteral("#%1 %2")
                      .arg(i - 1 - auslassen)
                      .arg(QString::fromLocal8Bit(namen[i]));
    std::free(namen);
    return zeilen.join(u'\n');
}
