#include "models/kunden/BesprechungsNotiz.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/json/Json.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const char *notizStatusNamen[] = {"aufnahme", "transkribiert", "abgeschlossen"};

QString notizText(const json::Json &m, const char *k, const QString &ersatz)
{
    const auto it = m.find(k);
    if (it == m.end() || it->is_null())
        return ersatz;
    if (!it->is_string())
        throw Fehler(u"Besprechung: %1 ist kein Text"_s.arg(QString::fromLatin1(k)));
    return json::text(it->get<std::string>());
}

std::optional<QString> notizOptText(const json::Json &m, const char *k)
{
    const auto it = m.find(k);
    if (it == m.end() || it->is_null())
        return std::nullopt;
    return notizText(m, k, {});
}

// Integers and reals both; a real is cut toward zero (12.9 s are 12 s).
qint64 notizGanz(const json::Json &m, const char *k)
{
    const auto it = m.find(k);
    if (it == m.end() || it->is_null())
        return 0;
    if (it->is_number_integer())
        return it->get<qint64>();
    if (it->is_number_float() && std::isfinite(it->get<double>()))
        return static_cast<qint64>(std::trunc(it->get<double>()));
    throw Fehler(u"Besprechung: %1 ist keine Zahl"_s.arg(QString::fromLatin1(k)));
}

const json::Json &notizListe(const json::Json &m, const char *k)
{
    static const json::Json leer = json::Json::array();
    const auto it = m.find(k);
    if (it == m.end() || it->is_null())
        return leer;
    if (!it->is_array())
        throw Fehler(u"Besprechung: %1 ist keine Liste"_s.arg(QString::fromLatin1(k)));
    for (const auto &e : *it)
        if (!e.is_object())
            throw Fehler(
                u"Besprechung: Element von %1 ist keine Map"_s.arg(QString::fromLatin1(k)));
    return *it;
}

} // namespace

QString notizenStatusName(NotizenStatus s)
{
    return QString::fromLatin1(notizStatusNamen[static_cast<int>(s)]);
}

QString notizenStatusText(NotizenStatus s)
{
    switch (s) {
    case NotizenStatus::aufnahme:
        return u"Aufnahme"_s;
    case NotizenStatus::transkribiert:
        return u"Transkribiert"_s;
    case NotizenStatus::abgeschlossen:
        break;
    }
    return u"Abgeschlossen"_s;
}

BesprechungsNotizenModel BesprechungsNotizenModel::neu(const QDateTime &jetzt)
{
    BesprechungsNotizenModel n;
    n.id = ids::uuid();
    n.datum = jetzt;
    return n;
}

json::Json BesprechungsNotizenModel::zuJson() const
{
    json::Json m = json::Json::object();
    m["id"] = json::utf8(id);
    m["projektId"] = json::utf8(projektId);
    m["datum"] = json::utf8(datum.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    m["titel"] = json::utf8(titel);
    m["dauerSekunden"] = dauerSekunden;
    m["audioPfad"] = audioPfad ? json::Json(json::utf8(*audioPfad)) : json::Json(nullptr);
    m["audioStorageUrl"] =
        audioStorageUrl ? json::Json(json::utf8(*audioStorageUrl)) : json::Json(nullptr);
    m["status"] = notizStatusNamen[static_cast<int>(status)];
    json::Json sp = json::Json::array();
    for (const auto &s : sprecher)
        sp.push_back({{"id", json::utf8(s.id)}, {"name", json::utf8(s.name)}});
    m["sprecher"] = std::move(sp);
    json::Json se = json::Json::array();
    for (const auto &s : segmente)
        se.push_back({{"id", json::utf8(s.id)},
                      {"startMs", s.startMs},
                      {"endeMs", s.endeMs},
                      {"sprecherId", json::utf8(s.sprecherId)},
                      {"text", json::utf8(s.text)}});
    m["segmente"] = std::move(se);
    m["istTextNotiz"] = istTextNotiz;
    m["textInhalt"] = json::utf8(textInhalt);
    return m;
}

BesprechungsNotizenModel BesprechungsNotizenModel::ausJson(const json::Json &m,
                                                           const QDateTime &jetzt)
{
    if (!m.is_object())
        throw Fehler(u"Besprechung: keine Map"_s);
    BesprechungsNotizenModel n;
    n.id = notizText(m, "id", QString());
    if (n.id.isEmpty() && (m.find("id") == m.end() || m.at("id").is_null()))
        n.id = ids::uuid();
    n.projektId = notizText(m, "projektId", QString());
    const auto datum = notizOptText(m, "datum");
    if (datum) {
        n.datum = QDateTime::fromString(*datum, Qt::ISODateWithMs);
        if (!n.datum.isValid())
            throw Fehler(u"Besprechung: Datum „%1“ unlesbar"_s.arg(*datum));
    } else {
        n.datum = jetzt;
    }
    n.titel = notizText(m, "titel", u"Besprechung"_s);
    n.dauerSekunden = notizGanz(m, "dauerSekunden");
    n.audioPfad = notizOptText(m, "audioPfad");
    n.audioStorageUrl = notizOptText(m, "audioStorageUrl");
    if (const auto st = notizOptText(m, "status")) {
        bool gefunden = false;
        for (int i = 0; i < 3; ++i)
            if (*st == QString::fromLatin1(notizStatusNamen[i])) {
                n.status = static_cast<NotizenStatus>(i);
                gefunden = true;
            }
        if (!gefunden)
            throw Fehler(u"Besprechung: Status „%1“ unbekannt"_s.arg(*st));
    }
    for (const auto &s : notizListe(m, "sprecher")) {
        const auto id = notizOptText(s, "id");
        if (!id)
            throw Fehler(u"Besprechung: Sprecher ohne id"_s);
        n.sprecher.append({*id, notizText(s, "name", QString())});
    }
    for (const auto &s : notizListe(m, "segmente")) {
        TranskriptSegment seg;
        seg.id = notizOptText(s, "id").value_or(ids::uuid());
        seg.startMs = notizGanz(s, "startMs");
        seg.endeMs = notizGanz(s, "endeMs");
        seg.sprecherId = notizText(s, "sprecherId", QString());
        seg.text = notizText(s, "text", QString());
        n.segmente.append(seg);
    }
    if (const auto it = m.find("istTextNotiz"); it != m.end() && !it->is_null()) {
        if (!it->is_boolean())
            throw Fehler(u"Besprechung: istTextNotiz ist kein Wahrheitswert"_s);
        n.istTextNotiz = it->get<bool>();
    }
    n.textInhalt = notizText(m, "textInhalt", QString());
    return n;
}

std::optional<BesprechungsNotizenModel> BesprechungsNotizenModel::versuche(const json::Json &m,
                                                                           const QDateTime &jetzt)
{
    try {
        return ausJson(m, jetzt);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<SprecherInfo> BesprechungsNotizenModel::sprecherVon(const TranskriptSegment &s) const
{
    for (const auto &sp : sprecher)
        if (sp.id == s.sprecherId)
            return sp;
    return std::nullopt;
}
