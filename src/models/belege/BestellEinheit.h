#pragma once

#include "kern/Zahl.h"

#include <QList>
#include <QString>

#include <cmath>
#include <optional>

// The unit a line is ordered in; stored by its key ("stueck", "karton", ...).
enum class BestellEinheit { stueck, meter, karton, rolle, trommel, stange, gebinde, paar, satz };

namespace bestelleinheit {

struct Eintrag
{
    BestellEinheit einheit;
    const char16_t *key;
    const char16_t *lang;
    const char16_t *kurz;
};

// In declared order: the order of every unit choice.
inline constexpr Eintrag eintraege[] = {
    {BestellEinheit::stueck, u"stueck", u"Stück", u"Stk"},
    {BestellEinheit::meter, u"meter", u"Meter", u"m"},
    {BestellEinheit::karton, u"karton", u"Karton", u"Krt"},
    {BestellEinheit::rolle, u"rolle", u"Rolle", u"Rl"},
    {BestellEinheit::trommel, u"trommel", u"Trommel", u"Tr"},
    {BestellEinheit::stange, u"stange", u"Stange", u"Stg"},
    {BestellEinheit::gebinde, u"gebinde", u"Gebinde", u"Geb"},
    {BestellEinheit::paar, u"paar", u"Paar", u"Paar"},
    {BestellEinheit::satz, u"satz", u"Satz", u"Satz"},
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

// The unit of a stored key; pieces for an unknown or empty one, as older records carry.
[[nodiscard]] inline BestellEinheit vonKey(const QString &k)
{
    for (const Eintrag &e : eintraege)
        if (k == QString::fromUtf16(e.key))
            return e.einheit;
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

} // namespace bestelleinheit
