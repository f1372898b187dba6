#include "plattform/cloud/CloudWert.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

Zeitstempel Zeitstempel::aus(const QDateTime &zeit)
{
    return {zeit.toMSecsSinceEpoch() * 1000};
}

QDateTime Zeitstempel::alsDatumZeit() const
{
    // QDateTime keeps milliseconds; round towards the past so that order is kept.
    const qint64 ms = mikrosekunden >= 0 ? mikrosekunden / 1000 : (mikrosekunden - 999) / 1000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

CloudWert::CloudWert(bool wert)
    : m_wert(wert)
{}
CloudWert::CloudWert(int wert)
    : m_wert(qint64(wert))
{}
CloudWert::CloudWert(qint64 wert)
    : m_wert(wert)
{}
CloudWert::CloudWert(double wert)
    : m_wert(wert)
{}
CloudWert::CloudWert(const QString &wert)
    : m_wert(wert)
{}
CloudWert::CloudWert(const char16_t *wert)
    : m_wert(QString::fromUtf16(wert))
{}
CloudWert::CloudWert(Zeitstempel wert)
    : m_wert(wert)
{}
CloudWert::CloudWert(const CloudListe &wert)
    : m_wert(wert)
{}
CloudWert::CloudWert(const CloudMap &wert)
    : m_wert(wert)
{}
CloudWert::CloudWert(const QStringList &texte)
{
    CloudListe liste;
    liste.reserve(texte.size());
    for (const QString &t : texte)
        liste.append(CloudWert(t));
    m_wert = liste;
}

CloudWert CloudWert::serverZeit()
{
    CloudWert w;
    w.m_wert = Transform {FeldTransform::serverZeit, {}};
    return w;
}

CloudWert CloudWert::arrayVereinigung(const CloudListe &elemente)
{
    CloudWert w;
    w.m_wert = Transform {FeldTransform::arrayVereinigung, elemente};
    return w;
}

CloudWert CloudWert::arrayEntfernen(const CloudListe &elemente)
{
    CloudWert w;
    w.m_wert = Transform {FeldTransform::arrayEntfernen, elemente};
    return w;
}

CloudWert CloudWert::erhoehen(CloudWert um)
{
    CloudWert w;
    w.m_wert = Transform {FeldTransform::erhoehen, {std::move(um)}};
    return w;
}

CloudWert CloudWert::feldLoeschen()
{
    CloudWert w;
    w.m_wert = Transform {FeldTransform::feldLoeschen, {}};
    return w;
}

CloudWert::Art CloudWert::art() const
{
    return static_cast<Art>(m_wert.index());
}

std::optional<bool> CloudWert::flag() const
{
    if (const auto *b = std::get_if<bool>(&m_wert))
        return *b;
    return std::nullopt;
}

std::optional<qint64> CloudWert::ganz() const
{
    if (const auto *g = std::get_if<qint64>(&m_wert))
        return *g;
    return std::nullopt;
}

std::optional<double> CloudWert::zahl() const
{
    if (const auto *g = std::get_if<qint64>(&m_wert))
        return double(*g);
    if (const auto *r = std::get_if<double>(&m_wert))
        return *r;
    return std::nullopt;
}

std::optional<QString> CloudWert::text() const
{
    if (const auto *t = std::get_if<QString>(&m_wert))
        return *t;
    return std::nullopt;
}

std::optional<Zeitstempel> CloudWert::zeit() const
{
    if (const auto *z = std::get_if<Zeitstempel>(&m_wert))
        return *z;
    return std::nullopt;
}

const CloudListe &CloudWert::liste() const
{
    static const CloudListe leer;
    if (const auto *l = std::get_if<CloudListe>(&m_wert))
        return *l;
    return leer;
}

const CloudMap &CloudWert::map() const
{
    static const CloudMap leer;
    if (const auto *m = std::get_if<CloudMap>(&m_wert))
        return *m;
    return leer;
}

QString CloudWert::textOder(const QString &ersatz) const
{
    if (const auto *t = std::get_if<QString>(&m_wert))
        return *t;
    return ersatz;
}

std::optional<FeldTransform> CloudWert::transform() const
{
    if (const auto *t = std::get_if<Transform>(&m_wert))
        return t->art;
    return std::nullopt;
}

const CloudListe &CloudWert::operanden() const
{
    static const CloudListe leer;
    if (const auto *t = std::get_if<Transform>(&m_wert))
        return t->operanden;
    return leer;
}

bool CloudWert::operator==(const CloudWert &ander) const
{
    if (istZahl() && ander.istZahl()) {
        if (art() == Art::ganz && ander.art() == Art::ganz)
            return *ganz() == *ander.ganz();
        return *zahl() == *ander.zahl();
    }
    if (art() != ander.art())
        return false;
    switch (art()) {
    case Art::null:
        return true;
    case Art::flag:
        return *flag() == *ander.flag();
    case Art::text:
        return std::get<QString>(m_wert) == std::get<QString>(ander.m_wert);
    case Art::zeit:
        return *zeit() == *ander.zeit();
    case Art::liste:
        return liste() == ander.liste();
    case Art::map:
        return map() == ander.map();
    case Art::transform: {
        const auto &a = std::get<Transform>(m_wert);
        const auto &b = std::get<Transform>(ander.m_wert);
        return a.art == b.art && a.operanden == b.operanden;
    }
    case Art::ganz:
    case Art::real:
        break;
    }
    return false;
}

namespace cloud {

namespace {

// Rank of a kind in the store's order across kinds.
int rang(CloudWert::Art art)
{
    switch (art) {
    case CloudWert::Art::null:
        return 0;
    case CloudWert::Art::flag:
        return 1;
    case CloudWert::Art::ganz:
    case CloudWert::Art::real:
        return 2;
    case CloudWert::Art::zeit:
        return 3;
    case CloudWert::Art::text:
        return 4;
    case CloudWert::Art::liste:
        return 5;
    case CloudWert::Art::map:
        return 6;
    case CloudWert::Art::transform:
        return 7;
    }
    return 7;
}

std::partial_ordering vergleicheZahlen(const CloudWert &a, const CloudWert &b)
{
    if (a.art() == CloudWert::Art::ganz && b.art() == CloudWert::Art::ganz)
        return *a.ganz() <=> *b.ganz();
    const double x = *a.zahl();
    const double y = *b.zahl();
    // NaN sorts before every other number, as the store orders it.
    if (std::isnan(x) || std::isnan(y)) {
        if (std::isnan(x) && std::isnan(y))
            return std::partial_ordering::equivalent;
        return std::isnan(x) ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    return x <=> y;
}

} // namespace

std::partial_ordering vergleiche(const CloudWert &a, const CloudWert &b)
{
    const int ra = rang(a.art());
    const int rb = rang(b.art());
    if (ra != rb)
        return ra <=> rb;
    switch (a.art()) {
    case CloudWert::Art::null:
        return std::partial_ordering::equivalent;
    case CloudWert::Art::flag:
        return *a.flag() <=> *b.flag();
    case CloudWert::Art::ganz:
    case CloudWert::Art::real:
        return vergleicheZahlen(a, b);
    case CloudWert::Art::zeit:
        return *a.zeit() <=> *b.zeit();
    case CloudWert::Art::text: {
        const int c = QString::compare(a.textOder(), b.textOder(), Qt::CaseSensitive);
        return c <=> 0;
    }
    case CloudWert::Art::liste: {
        const auto &x = a.liste();
        const auto &y = b.liste();
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
            const auto c = vergleiche(x[i], y[i]);
            if (c != std::partial_ordering::equivalent)
                return c;
        }
        return x.size() <=> y.size();
    }
    case CloudWert::Art::map: {
        const auto &x = a.map();
        const auto &y = b.map();
        auto i = x.cbegin();
        auto j = y.cbegin();
        for (; i != x.cend() && j != y.cend(); ++i, ++j) {
            const int k = QString::compare(i.key(), j.key());
            if (k != 0)
                return k <=> 0;
            const auto c = vergleiche(i.value(), j.value());
            if (c != std::partial_ordering::equivalent)
                return c;
        }
        return x.size() <=> y.size();
    }
    case CloudWert::Art::transform:
        return std::partial_ordering::unordered;
    }
    return std::partial_ordering::unordered;
}

namespace {

json::Json schlichterSonderwert(const CloudWert &wert)
{
    if (const auto zeit = wert.zeit())
        return json::utf8(zeit->alsDatumZeit().toString(Qt::ISODateWithMs));
    return nullptr;
}

} // namespace

CloudWert ausJson(const json::Json &wert, const JsonDialekt &dialekt)
{
    switch (wert.type()) {
    case json::Json::value_t::null:
    case json::Json::value_t::discarded:
    case json::Json::value_t::binary:
        return {};
    case json::Json::value_t::boolean:
        return CloudWert(wert.get<bool>());
    case json::Json::value_t::number_integer:
        return CloudWert(qint64(wert.get<std::int64_t>()));
    case json::Json::value_t::number_unsigned: {
        const auto u = wert.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            return CloudWert(double(u));
        return CloudWert(qint64(u));
    }
    case json::Json::value_t::number_float:
        return CloudWert(wert.get<double>());
    case json::Json::value_t::string:
        return CloudWert(json::text(wert.get<std::string>()));
    case json::Json::value_t::array: {
        CloudListe liste;
        liste.reserve(qsizetype(wert.size()));
        for (const auto &e : wert)
            liste.append(ausJson(e, dialekt));
        return CloudWert(liste);
    }
    case json::Json::value_t::object:
        if (dialekt.sonderwertAus)
            if (auto sonder = dialekt.sonderwertAus(wert))
                return *sonder;
        return CloudWert(mapAusJson(wert, dialekt));
    }
    return {};
}

CloudMap mapAusJson(const json::Json &objekt, const JsonDialekt &dialekt)
{
    CloudMap map;
    if (!objekt.is_object())
        return map;
    for (auto it = objekt.begin(); it != objekt.end(); ++it) {
        const QString schluessel = json::text(it.key());
        map.insert(dialekt.schluesselAus ? dialekt.schluesselAus(schluessel) : schluessel,
                   ausJson(it.value(), dialekt));
    }
    return map;
}

json::Json zuJson(const CloudWert &wert, const JsonDialekt &dialekt)
{
    const auto sonderwert = dialekt.sonderwertZu ? dialekt.sonderwertZu : schlichterSonderwert;
    switch (wert.art()) {
    case CloudWert::Art::null:
        return nullptr;
    case CloudWert::Art::flag:
        return *wert.flag();
    case CloudWert::Art::ganz:
        return std::int64_t(*wert.ganz());
    case CloudWert::Art::real: {
        const double r = *wert.zahl();
        if (!std::isfinite(r))
            return sonderwert(wert);
        return r;
    }
    case CloudWert::Art::text:
        return json::utf8(wert.textOder());
    case CloudWert::Art::zeit:
    case CloudWert::Art::transform:
        return sonderwert(wert);
    case CloudWert::Art::liste: {
        json::Json liste = json::Json::array();
        for (const auto &e : wert.liste())
            liste.push_back(zuJson(e, dialekt));
        return liste;
    }
    case CloudWert::Art::map:
        return zuJson(wert.map(), dialekt);
    }
    return nullptr;
}

json::Json zuJson(const CloudMap &map, const JsonDialekt &dialekt)
{
    json::Json objekt = json::Json::object();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString schluessel = dialekt.schluesselZu ? dialekt.schluesselZu(it.key()) : it.key();
        objekt[json::utf8(schluessel)] = zuJson(it.value(), dialekt);
    }
    return objekt;
}

std::optional<CloudWert> feld(const CloudMap &daten, const QString &feldPfad)
{
    const QStringList teile = feldPfad.split(u'.');
    const CloudMap *ebene = &daten;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const auto it = ebene->constFind(teile[i]);
        if (it == ebene->cend())
            return std::nullopt;
        if (i + 1 == teile.size())
            return it.value();
        if (it.value().art() != CloudWert::Art::map)
            return std::nullopt;
        ebene = &it.value().map();
    }
    return std::nullopt;
}

} // namespace cloud
