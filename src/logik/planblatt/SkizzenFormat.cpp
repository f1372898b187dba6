#include "logik/planblatt/SkizzenFormat.h"

#include "kern/json/Json.h"

#include <QColor>
#include <QList>
#include <QPointF>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

// Older sketches and other writers leave the colour out: they meant the pen's first colour.
constexpr quint32 standardFarbe = 0xFFFF0000u;
constexpr double standardBreite = 3.0;

// Any failure of a read ends the read of the whole sketch.
struct KeineSkizze
{};

double zahl(const json::Json &wert)
{
    if (!wert.is_number())
        throw KeineSkizze {};
    const double z = wert.get<double>();
    if (!std::isfinite(z))
        throw KeineSkizze {};
    return z;
}

QPointF punkt(const json::Json &wert)
{
    if (!wert.is_array() || wert.size() < 2)
        throw KeineSkizze {};
    return {zahl(wert[0]), zahl(wert[1])};
}

json::Json punktJson(const QPointF &p)
{
    return json::Json::array({p.x(), p.y()});
}

SkizzenObjekt objektAus(const json::Json &m)
{
    if (!m.is_object())
        throw KeineSkizze {};
    SkizzenObjekt o;
    if (const auto it = m.find("punkte"); it != m.end() && !it->is_null()) {
        if (!it->is_array())
            throw KeineSkizze {};
        for (const json::Json &p : *it)
            o.punkte.append(punkt(p));
    }
    if (const auto it = m.find("textPos"); it != m.end() && it->is_array())
        o.textPos = punkt(*it);
    o.farbe = QColor::fromRgba(standardFarbe);
    if (const auto it = m.find("farbe"); it != m.end() && !it->is_null()) {
        const double f = zahl(*it);
        if (f < 0 || f > 4294967295.0)
            throw KeineSkizze {};
        o.farbe = QColor::fromRgba(static_cast<quint32>(f));
    }
    o.breite = standardBreite;
    if (const auto it = m.find("breite"); it != m.end() && !it->is_null())
        o.breite = zahl(*it);
    if (const auto it = m.find("istRadiergummi"); it != m.end() && !it->is_null()) {
        if (!it->is_boolean())
            throw KeineSkizze {};
        o.istRadiergummi = it->get<bool>();
    }
    if (const auto it = m.find("text"); it != m.end() && !it->is_null()) {
        if (!it->is_string())
            throw KeineSkizze {};
        o.text = json::text(it->get<std::string>());
    }
    return o;
}

} // namespace

QString skizzeZuJson(const FotoSkizze &skizze)
{
    json::Json objekte = json::Json::array();
    for (const SkizzenObjekt &o : skizze.objekte) {
        json::Json m = json::Json::object();
        json::Json punkte = json::Json::array();
        for (const QPointF &p : o.punkte)
            punkte.push_back(punktJson(p));
        m["punkte"] = std::move(punkte);
        m["farbe"] = static_cast<qint64>(o.farbe.rgba());
        m["breite"] = o.breite;
        m["istRadiergummi"] = o.istRadiergummi;
        if (o.text)
            m["text"] = json::utf8(*o.text);
        if (o.textPos)
            m["textPos"] = punktJson(*o.textPos);
        objekte.push_back(std::move(m));
    }
    json::Json wurzel = json::Json::object();
    wurzel["canvas"] = json::Json::array({skizze.leinwand.width(), skizze.leinwand.height()});
    wurzel["objekte"] = std::move(objekte);
    return QString::fromUtf8(json::schreibe(wurzel));
}

std::optional<FotoSkizze> skizzeAusJson(const QString &text)
{
    try {
        const json::Json wurzel = json::lies(text.toUtf8());
        if (!wurzel.is_object())
            return std::nullopt;
        FotoSkizze s;
        s.leinwand = QSizeF(0, 0);
        if (const auto it = wurzel.find("canvas"); it != wurzel.end() && !it->is_null()) {
            if (!it->is_array() || it->size() < 2)
                return std::nullopt;
            const auto masz = [](const json::Json &w) { return w.is_null() ? 0.0 : zahl(w); };
            s.leinwand = QSizeF(masz((*it)[0]), masz((*it)[1]));
        }
        if (const auto it = wurzel.find("objekte"); it != wurzel.end() && !it->is_null()) {
            if (!it->is_array())
                return std::nullopt;
            for (const json::Json &o : *it)
                s.objekte.append(objektAus(o));
        }
        return s;
    } catch (const KeineSkizze &) {
        return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<FotoSkizze> skizzeAusJson(const std::optional<QString> &text)
{
    return text ? skizzeAusJson(*text) : std::nullopt;
}

FotoSkizze skizzeSkaliert(const FotoSkizze &skizze, const QSizeF &ziel)
{
    const double sx = skizze.leinwand.width() > 0 ? ziel.width() / skizze.leinwand.width() : 1.0;
    const double sy = skizze.leinwand.height() > 0 ? ziel.height() / skizze.leinwand.height() : 1.0;
    FotoSkizze s = skizze;
    s.leinwand = ziel;
    for (SkizzenObjekt &o : s.objekte) {
        for (QPointF &p : o.punkte)
            p = QPointF(p.x() * sx, p.y() * sy);
        if (o.textPos)
            o.textPos = QPointF(o.textPos->x() * sx, o.textPos->y() * sy);
    }
    return s;
}

} // namespace planblatt
