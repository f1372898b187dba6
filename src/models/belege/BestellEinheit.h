#pragma once

#include "kern/Zahl.h"

#include <QList>
#include <QString>

#include <cmath>
#include <optional>
#include <utility>

// The unit a line is ordered in; stored by its key ("stueck", "karton", ...).
enum class BestellEinheit { stueck, meter, karton, rolle, trommel, stange, gebinde, paar, satz };

namespace bestelleinheit {

struct Eintrag
{
    BestellEinheit einheit;
    const char16_t *key;
    const char16_t *lang;
    const char16_t *kurz;
    // the unit code of the wholesalers' order and inquiry files
    const char16_t *ugl;
};

// In declared order: the order of every unit choice.
inline constexpr Eintrag eintraege[] = {
    {BestellEinheit::stueck, u"stueck", u"Stück", u"Stk", u"PCE"},
    {BestellEinheit::meter, u"meter", u"Meter", u"m", u"MTR"},
    {BestellEinheit::karton, u"karton", u"Karton", u"Krt", u"CRT"},
    {BestellEinheit::rolle, u"rolle", u"Rolle", u"Rl", u"RO"},
    {BestellEinheit::trommel, u"trommel", u"Trommel", u"Tr", u"RO"},
    {BestellEinheit::stange, u"stange", u"Stange", u"Stg", u"BAR"},
    {BestellEinheit::gebinde, u"gebinde", u"Gebinde", u"Geb", u"PK"},
    {BestellEinheit::paar, u"paar", u"Paar", u"Paar", u"PR"},
    {BestellEinheit::satz, u"satz", u"Satz", u"Satz", u"SET"},
};

[[nodiscard]] inline const Eintrag &eintrag(BestellEinheit e)
{
    return eintraege[static_cast<int>(e)];
}
[[nodiscard]] inline QString key(BestellEinheit e)
{
    return QString::fromUtf16(eintrag(e).key);
}
[[nodiscard]] inline QString lang(BestellEinheit e)
{
    return QString::fromUtf16(eintrag(e).lang);
}
[[nodiscard]] inline QString kurz(BestellEinheit e)
{
    return QString::fromUtf16(eintrag(e).kurz);
}

[[nodiscard]] inline QString ugl(BestellEinheit e)
{
    return QString::fromUtf16(eintrag(e).ugl);
}

// Other names of the units as price lists, wholesalers and older records write them, tested in
// this order after the keys.
inline constexpr std::pair<const char16_t *, BestellEinheit> aliase[] = {
    {u"st", BestellEinheit::stueck},
    {u"stk", BestellEinheit::stueck},
    {u"stck", BestellEinheit::stueck},
    {u"pce", BestellEinheit::stueck},
    {u"ea", BestellEinheit::stueck},
    {u"m", BestellEinheit::meter},
    {u"mtr", BestellEinheit::meter},
    {u"krt", BestellEinheit::karton},
    {u"crt", BestellEinheit::karton},
    {u"rl", BestellEinheit::rolle},
    {u"ro", BestellEinheit::rolle},
    {u"tr", BestellEinheit::trommel},
    {u"stg", BestellEinheit::stange},
    {u"bar", BestellEinheit::stange},
    {u"pk", BestellEinheit::gebinde},
    {u"geb", BestellEinheit::gebinde},
    {u"pr", BestellEinheit::paar},
    {u"set", BestellEinheit::satz},
};

// The unit of a stored key or one of its other names ("PCE", " mtr ", "KRT", "stck"), case and
// blanks aside; pieces for an unknown or empty one, as older records carry.
[[nodiscard]] inline BestellEinheit vonKey(const QString &k)
{
    const QString t = k.trimmed().toLower();
    for (const Eintrag &e : eintraege)
        if (t == QString::fromUtf16(e.key))
            return e.einheit;
    for (const auto &[name, einheit] : aliase)
        if (t == QString::fromUtf16(name))
            return einheit;
    return BestellEinheit::stueck;
}

// "1 Karton = 10 Stk", "1 Rolle = 2.50 m"; nothing for a packing quantity of 1 or less than
// or equal to 0. The base unit is the short label of the order unit when none is given.
[[nodiscard]] inline QString
verpackungsHinweis(BestellEinheit e, double verpackungsmenge, const QString &einheit = {})
{
    if (!(verpackungsmenge > 0) || verpackungsmenge == 1 || !std::isfinite(verpackungsmenge))
        return {};
    const QString basis = einheit.isEmpty() ? kurz(e) : einheit;
    const QString menge = verpackungsmenge == std::floor(verpackungsmenge)
        ? zahl::anzeige(verpackungsmenge, 0)
        : zahl::anzeige(verpackungsmenge, 2);
    return QStringLiteral("1 ") + lang(e) + QStringLiteral(" = ") + menge + u' ' + basis;
}

// Whole order units for `menge` base units, `verpackungsmenge` to a unit (none or 1: the
// quantity itself): 25 m in packs of 10 are 3. A quantity typed as 2,2 is 2.2000000000000002 in
// binary; six decimals decide, as for money, so 2,2 in packs of 1,1 are 2.
[[nodiscard]] inline qint64 bestellMenge(double menge, double verpackungsmenge)
{
    const double einheiten =
        verpackungsmenge > 0.0 && verpackungsmenge != 1.0 ? menge / verpackungsmenge : menge;
    return static_cast<qint64>(std::ceil(std::round(einheiten * 1e6) / 1e6));
}

} // namespace bestelleinheit
