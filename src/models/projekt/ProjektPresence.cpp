#include "models/projekt/ProjektPresence.h"

#include "kern/Datum.h"
#include "kern/json/Json.h"

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 standardFarbe = 0xFF00BCD4;
}

json::Json toFirestore(const ProjektPresence &presence)
{
    json::Json j = json::Json::object();
    j["uid"] = json::utf8(presence.uid);
    j["displayName"] = json::utf8(presence.displayName);
    if (presence.avatarUrl)
        j["avatarUrl"] = json::utf8(*presence.avatarUrl);
    j["etageIdAktiv"] =
        presence.etageIdAktiv ? json::Json(json::utf8(*presence.etageIdAktiv)) : json::Json();
    j["letzteAktivitaet"] = presence.letzteAktivitaet.toMSecsSinceEpoch() * 1000;
    j["farbe"] = static_cast<qint64>(presence.farbe);
    return j;
}

ProjektPresence presenceFromFirestore(const json::Json &dokument, const QDateTime &jetzt)
{
    ProjektPresence p;
    p.uid = json::textOder(dokument, "uid");
    p.displayName = json::textOder(dokument, "displayName", u"Unbekannt"_s);
    const auto optionalerText = [&dokument](const char *schluessel) -> std::optional<QString> {
        const auto it = dokument.find(schluessel);
        if (it == dokument.end() || !it->is_string())
            return std::nullopt;
        return json::text(it->get<std::string>());
    };
    p.avatarUrl = optionalerText("avatarUrl");
    p.etageIdAktiv = optionalerText("etageIdAktiv");
    p.letzteAktivitaet = jetzt;
    const auto zeit = dokument.is_object() ? dokument.find("letzteAktivitaet") : dokument.end();
    if (zeit != dokument.end()) {
        if (zeit->is_number_integer())
            p.letzteAktivitaet = QDateTime::fromMSecsSinceEpoch(zeit->get<qint64>() / 1000);
        else if (zeit->is_string())
            p.letzteAktivitaet =
                datum::ausIso(json::text(zeit->get<std::string>())).value_or(jetzt);
    }
    p.farbe = static_cast<quint32>(json::ganzOder(dokument, "farbe", standardFarbe));
    return p;
}
