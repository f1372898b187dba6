#include "kern/ZahlEingabe.h"

#include "kern/Runden.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace zahl {

std::optional<double> lies(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double wert = t.toDouble(&ok);
    // toDouble takes "nan" and "inf"; neither is a number anyone means to type, and neither
    // can be written as a JSON number.
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

double geklemmt(const QString &text, double min, double max, int stellen, double bisher)
{
    const std::optional<double> wert = lies(text);
    if (!wert)
        return bisher;
    return runden::aufStellen(std::clamp(*wert, min, max), stellen);
}

double oderStandard(const QString &text, double standard, double min, double max)
{
    const std::optional<double> wert = lies(text);
    return wert && *wert >= min && *wert <= max ? *wert : standard;
}

std::variant<double, QString>
imBereich(const QString &text, double min, double max, const Bereichstexte &texte)
{
    if (text.trimmed().isEmpty())
        return texte.leer;
    const std::optional<double> wert = lies(text);
    if (!wert)
        return texte.ungueltig;
    if (*wert < min || *wert > max)
        return grenze(min) + texte.trenner + grenze(max);
    return *wert;
}

QString fest(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return u"–"_s;
    const double r = runden::aufStellen(wert, stellen);
    // -0.0 would print its sign
    return QString::number(r == 0 ? 0.0 : r, 'f', stellen);
}

QString grenze(double wert)
{
    QString t = QString::number(wert, 'f', 6);
    while (t.endsWith(u'0') && !t.endsWith(u".0"))
        t.chop(1);
    return t;
}

} // namespace zahl
