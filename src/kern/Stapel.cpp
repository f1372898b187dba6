#include "kern/Stapel.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <execinfo.h>

// Not inlined, so frame 0 is always this function and `auslassen` counts from its caller.
[[gnu::noinline]] StapelRahmen aktuelleRahmen(int auslassen)
{
    std::array<void *, StapelRahmen::maxRahmen> alle {};
    const int anzahl = backtrace(alle.data(), StapelRahmen::maxRahmen);
    StapelRahmen r;
    const int ab = std::min(anzahl, 1 + std::max(auslassen, 0));
    r.anzahl = anzahl - ab;
    std::copy(alle.begin() + ab, alle.begin() + anzahl, r.adressen.begin());
    return r;
}

QString stapelText(const StapelRahmen &rahmen)
{
    if (rahmen.anzahl <= 0)
        return {};
    char **namen = backtrace_symbols(rahmen.adressen.data(), rahmen.anzahl);
    if (!namen)
        return {};
    QStringList zeilen;
    for (int i = 0; i < rahmen.anzahl; ++i)
        zeilen << QStringLiteral("#%1 %2").arg(i).arg(QString::fromLocal8Bit(namen[i]));
    std::free(namen);
    return zeilen.join(u'\n');
}

[[gnu::noinline]] QString aktuellerStapel(int auslassen)
{
    return stapelText(aktuelleRahmen(auslassen + 1));
}
