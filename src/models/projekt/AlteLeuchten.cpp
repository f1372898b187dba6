#include "models/projekt/AlteLeuchten.h"

#include "kern/json/Schema.h"

using namespace Qt::StringLiterals;

namespace projekt {

namespace {

const json::Json &pflicht(const json::Json &o, const char *schluessel, const json::LeseKontext &k)
{
    const auto it = o.find(schluessel);
    if (it == o.end() || it->is_null())
        k.feld(schluessel).fehler(u"Pflichtfeld fehlt"_s);
    return *it;
}

// The keys both older forms share, in the order of a placement's stored form up to the
// luminaire's own settings.
json::Json gemeinsam(const json::Json &alt, const json::LeseKontext &k)
{
    if (!alt.is_object())
        json::detail::falscheArt(alt, u"Objekt"_s, k);
    json::Json p = json::Json::object();
    for (const char *s : {"id", "leuchtenId"})
        p[s] = json::utf8(json::Art<QString>::lese(pflicht(alt, s, k), k.feld(s)));
    for (const char *s : {"posX", "posY", "montagehoeheM"})
        p[s] = json::Art<double>::lese(pflicht(alt, s, k), k.feld(s));
    const auto rotation = alt.find("rotationZ");
    p["rotationZ"] = rotation == alt.end() || rotation->is_null()
        ? 0.0
        : json::Art<double>::lese(*rotation, k.feld("rotationZ"));
    p["neigungTilt"] = 0.0;
    p["eigendrehungGrad"] = 0.0;
    p["dimmlevel"] = 1.0;
    p["querAusgerichtet"] = false;
    const auto gruppe = alt.find("gruppenId");
    if (gruppe != alt.end() && !gruppe->is_null())
        p["gruppenId"] = json::utf8(json::Art<QString>::lese(*gruppe, k.feld("gruppenId")));
    return p;
}

QString nameOder(const json::Json &alt,
                 const char *schluessel,
                 const QStringList &namen,
                 const QString &ersatz)
{
    const auto it = alt.find(schluessel);
    if (it == alt.end() || !it->is_string())
        return ersatz;
    const QString name = json::text(it->get<std::string>());
    return namen.contains(name) ? name : ersatz;
}

} // namespace

json::Json notleuchteAlsPlatzierung(const json::Json &alt,
                                    const QString &rettungswegId,
                                    const json::LeseKontext &k)
{
    json::Json p = gemeinsam(alt, k);
    p["kontext"] = "notbeleuchtung";
    p["rettungswegId"] = json::utf8(rettungswegId);
    p["erkennungsweiteM"] = 20.0;
    return p;
}

json::Json rettungszeichenAlsPlatzierung(const json::Json &alt, const json::LeseKontext &k)
{
    static const QStringList piktogramme {
        u"fluchtLinks"_s,         u"fluchtRechts"_s,       u"fluchtGeradeaus"_s,
        u"fluchtLinksTrappe"_s,   u"fluchtRechtsTrappe"_s, u"fluchtRunterLinks"_s,
        u"fluchtRunterRechts"_s,  u"notausgang"_s,         u"sammelstelle"_s,
        u"rettungsweg"_s,         u"feuerschutz"_s,        u"feuerschutzLoescher"_s,
        u"feuerschutzSchlauch"_s, u"brandmelder"_s,        u"brandmelderAutomatisch"_s,
        u"ersteHilfe"_s,          u"ersteHilfeAed"_s,      u"notruf"_s,
        u"augenspuelstation"_s,   u"notdusche"_s};
    static const QStringList dauern {u"h1"_s, u"h3"_s, u"h8"_s, u"zentralbatterie"_s};
    json::Json p = gemeinsam(alt, k);
    p["kontext"] = "rettungszeichen";
    p["piktogramm"] = json::utf8(nameOder(alt, "piktogramm", piktogramme, u"fluchtRechts"_s));
    const auto weite = alt.find("erkennungsweiteM");
    p["erkennungsweiteM"] = weite == alt.end() || weite->is_null()
        ? 20.0
        : json::Art<double>::lese(*weite, k.feld("erkennungsweiteM"));
    p["betriebsdauer"] = json::utf8(nameOder(alt, "betriebsdauer", dauern, u"h1"_s));
    return p;
}

} // namespace projekt
