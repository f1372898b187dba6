#include "logik/preislisten/Konditionen.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace preislisten {

LieferantKondition konditionFuer(const LieferantKondition &global,
                                 const QList<std::pair<QString, LieferantKondition>> &gruppen,
                                 const QString &gruppe)
{
    if (gruppen.isEmpty())
        return global;
    for (const auto &[name, k] : gruppen)
        if (name == gruppe)
            return k;
    return {};
}

qint64 nettoEkCent(const LieferantKondition &k, qint64 listenpreisCent)
{
    const double euro = static_cast<double>(listenpreisCent) / 100.0 * (1 - k.rabatt1 / 100)
        * (1 - k.rabatt2 / 100) * (1 - k.bonus / 100);
    // std::llround rounds halves away from zero
    return std::llround(euro * 100);
}

QString konditionsText(const LieferantKondition &k)
{
    const auto prozent = [](double p) {
        return p == std::trunc(p) ? QString::number(p, 'f', 0) : QString::number(p, 'f', 1);
    };
    QStringList teile;
    if (k.rabatt1 != 0)
        teile << u"−"_s + prozent(k.rabatt1) + u"%"_s;
    if (k.rabatt2 != 0)
        teile << u"−"_s + prozent(k.rabatt2) + u"%"_s;
    if (k.bonus != 0)
        teile << u"−"_s + prozent(k.bonus) + u"% Bonus"_s;
    if (teile.isEmpty())
        return u"  (keine Konditionen)"_s;
    return u"  ("_s + teile.join(u" · "_s) + u")"_s;
}

} // namespace preislisten
