#include "logik/grosshandel/KonditionText.h"

#include "kern/Zahl.h"

#include <QList>

#include <utility>

using namespace Qt::StringLiterals;

namespace konditiontext {

double prozent(const QString &text)
{
    return zahl::lese(text).value_or(0);
}

double umsatz(const QString &text)
{
    return zahl::leseDeutsch(text.trimmed()).value_or(0);
}

QString feldText(double wert)
{
    if (wert == 0)
        return {};
    // fifteen significant digits hold every value a user types, and read back as typed
    return zahl::anzeigeKurz(wert);
}

QString zusammenfassung(const LieferantKondition &k)
{
    if (k == LieferantKondition {})
        return u"noch keine Werte"_s;
    return u"1.R "_s + feldText(k.rabatt1) + u"%· 2.R "_s + feldText(k.rabatt2) + u"%· Bon "_s
        + feldText(k.bonus) + u"%· vBon "_s + feldText(k.versteckterBonus) + u"%"_s;
}

std::optional<QString> problem(const LieferantKondition &k)
{
    const QList<std::pair<QString, double>> prozente {{u"1. Rabatt %"_s, k.rabatt1},
                                                      {u"2. Rabatt %"_s, k.rabatt2},
                                                      {u"Bonus %"_s, k.bonus},
                                                      {u"Verst. Bonus %"_s, k.versteckterBonus}};
    for (const auto &[name, wert] : prozente)
        if (wert < 0 || wert > 100)
            return name + u" muss zwischen 0 und 100 liegen."_s;
    const QList<std::pair<QString, double>> umsaetze {
        {u"Bonus ab € Umsatz"_s, k.bonusMindestumsatzEur},
        {u"Verst. ab € Umsatz"_s, k.versteckterBonusMindestumsatzEur}};
    for (const auto &[name, wert] : umsaetze)
        if (wert < 0)
            return name + u" darf nicht negativ sein."_s;
    return std::nullopt;
}

} // namespace konditiontext
