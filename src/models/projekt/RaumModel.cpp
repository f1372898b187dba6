#include "models/projekt/RaumModel.h"

#include "kern/json/Punkte.h"
#include "models/projekt/PolygonGeometrie.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using R = RaumModel;
using OptionaleZahl = json::Optional<double>;
using OptionalesGitter = json::Optional<projekt::Gitter>;
using WandGitter = json::MapArt<int, projekt::Gitter>;
using WandZahlen = json::MapArt<int, double>;

void zahlen(json::Schema<R> &s,
            std::initializer_list<std::pair<const char *, std::optional<double> R::*>> felder,
            json::Schreiben regel)
{
    for (const auto &[schluessel, member] : felder)
        s.feld<std::optional<double>, OptionaleZahl>(schluessel, member).schreiben(regel);
}

void gitter(json::Schema<R> &s, const char *schluessel, std::optional<projekt::Gitter> R::*member)
{
    s.feld<std::optional<projekt::Gitter>, OptionalesGitter>(schluessel, member).nurWennVorhanden();
}

void rohListe(json::Schema<R> &s, const char *schluessel, json::Json R::*member, bool immer = true)
{
    auto &f = s.feld<json::Json, projekt::RohListe>(schluessel, member);
    if (!immer)
        f.nurWennAnders();
}

void wandKarten(
    json::Schema<R> &s,
    std::initializer_list<std::pair<const char *, std::optional<QMap<int, double>> R::*>> felder)
{
    for (const auto &[schluessel, member] : felder)
        s.feld<std::optional<QMap<int, double>>, json::Optional<QMap<int, double>, WandZahlen>>(
             schluessel, member)
            .nurWennVorhanden();
}

void wandGitter(json::Schema<R> &s,
                const char *schluessel,
                std::optional<QMap<int, projekt::Gitter>> R::*member)
{
    s.feld<std::optional<QMap<int, projekt::Gitter>>,
           json::Optional<QMap<int, projekt::Gitter>, WandGitter>>(schluessel, member)
        .nurWennVorhanden();
}

bool wennPositiv(const int &n)
{
    return n > 0;
}

bool wennWahr(const bool &b)
{
    return b;
}

} // namespace

const json::Schema<RaumModel> &jsonSchema(const RaumModel *)
{
    static const json::Schema<R> s = [] {
        using json::Schreiben;
        json::Schema<R> s;
        s.feld("id", &R::id).pflicht();
        s.feld("parentId", &R::parentId).pflicht();
        s.feld("bezeichnung", &R::bezeichnung).pflicht();
        s.feld("normBereich", &R::normBereich);
        s.feld("laengeM", &R::laengeM).nullIstNaN();
        s.feld("breiteM", &R::breiteM).nullIstNaN();
        s.feld("flaeche", &R::flaeche).nullIstNaN();
        s.feld("deckenhoehe", &R::deckenhoehe).nullIstNaN().pflicht();
        s.feld("reflexionsgradDecke", &R::reflexionsgradDecke).nullIstNaN().pflicht();
        s.feld("reflexionsgradWand", &R::reflexionsgradWand).nullIstNaN().pflicht();
        s.feld("reflexionsgradBoden", &R::reflexionsgradBoden).nullIstNaN().pflicht();
        s.feld("materialIdDecke", &R::materialIdDecke).nurWennVorhanden();
        s.feld("materialIdWand", &R::materialIdWand).nurWennVorhanden();
        s.feld("materialIdBoden", &R::materialIdBoden).nurWennVorhanden();
        s.feld<QMap<int, QString>, json::MapArt<int, QString>>("wandMaterialIds",
                                                               &R::wandMaterialIds)
            .nurWennAnders();
        s.feld<QMap<int, double>, WandZahlen>("wandReflexionsgrade", &R::wandReflexionsgrade)
            .nurWennAnders();
        s.feld("wartungsfaktor", &R::wartungsfaktor).nullIstNaN();
        s.feld("nutzebeneM", &R::nutzebeneM).nullIstNaN();
        s.feld("betriebsstundenProJahr", &R::betriebsstundenProJahr).nurWenn(wennPositiv);
        s.feld("reinigungsintervallMonate", &R::reinigungsintervallMonate).nurWenn(wennPositiv);
        zahlen(s,
               {{"emMittelwert", &R::emMittelwert},
                {"emMinimum", &R::emMinimum},
                {"emMaximum", &R::emMaximum},
                {"uniformitaet", &R::uniformitaet},
                {"ugr", &R::ugr},
                {"ugrBerechnet", &R::ugrBerechnet}},
               Schreiben::immer);
        s.feld("raIst", &R::raIst);
        zahlen(s,
               {{"deckenEmMittel", &R::deckenEmMittel},
                {"deckenEmMin", &R::deckenEmMin},
                {"zylindrischEm", &R::zylindrischEm},
                {"zylindrischEmMin", &R::zylindrischEmMin},
                {"modellingIndex", &R::modellingIndex},
                {"wandEmMittel", &R::wandEmMittel},
                {"wandEmMin", &R::wandEmMin},
                {"wandEmMax", &R::wandEmMax}},
               Schreiben::immer);
        rohListe(s, "leuchten", &R::leuchten);
        s.feld<QList<QPointF>, json::Liste<json::PunktDxDy>>("polygon", &R::polygon);
        s.feld("oeffnungen", &R::oeffnungen);
        s.feld("zusatzZonen", &R::zusatzZonen);
        s.feld("hatAntipanikBereich", &R::hatAntipanikBereich);
        s.feld("wandbeleuchtungAktiv", &R::wandbeleuchtungAktiv);
        s.feld("steuerungsTyp", &R::steuerungsTyp).nurWennVorhanden();
        rohListe(s, "sensoren", &R::sensoren);
        s.feld("wandauslaesse", &R::wandauslaesse);
        rohListe(s, "schaltgruppen", &R::schaltgruppen);
        rohListe(s, "verteilerdosen", &R::verteilerdosen);
        rohListe(s, "sonderverbraucher", &R::sonderverbraucher);
        rohListe(s, "knxZusatz", &R::knxZusatz);
        s.feld("anzahlHeizkreise", &R::anzahlHeizkreise).nurGanzzahl();
        s.feld("schnellErfasst", &R::schnellErfasst);
        rohListe(s, "akzentflaechen", &R::akzentflaechen);
        rohListe(s, "stripeGruppen", &R::stripeGruppen);
        s.feld("daliGatewayBenoetigt", &R::daliGatewayBenoetigt);
        s.feld<json::Json, projekt::RohListenObjekt>("tastenBelegungProWa",
                                                     &R::tastenBelegungProWa);
        s.feld("zustaendigeUvId", &R::zustaendigeUvId).nurWennVorhanden();
        gitter(s, "luxGitterDaten", &R::luxGitterDaten);
        zahlen(s,
               {{"luxGitterOriginXM", &R::luxGitterOriginXM},
                {"luxGitterOriginYM", &R::luxGitterOriginYM},
                {"luxGitterSchrittXM", &R::luxGitterSchrittXM},
                {"luxGitterSchrittYM", &R::luxGitterSchrittYM}},
               Schreiben::wennVorhanden);
        gitter(s, "bodenLuxGitter", &R::bodenLuxGitter);
        zahlen(s,
               {{"bodenLuxOriginXM", &R::bodenLuxOriginXM},
                {"bodenLuxOriginYM", &R::bodenLuxOriginYM},
                {"bodenLuxSchrittXM", &R::bodenLuxSchrittXM},
                {"bodenLuxSchrittYM", &R::bodenLuxSchrittYM}},
               Schreiben::wennVorhanden);
        gitter(s, "deckenLuxGitter", &R::deckenLuxGitter);
        zahlen(s,
               {{"deckenLuxOriginXM", &R::deckenLuxOriginXM},
                {"deckenLuxOriginYM", &R::deckenLuxOriginYM},
                {"deckenLuxSchrittXM", &R::deckenLuxSchrittXM},
                {"deckenLuxSchrittYM", &R::deckenLuxSchrittYM}},
               Schreiben::wennVorhanden);
        wandGitter(s, "wandLuxGitter", &R::wandLuxGitter);
        wandKarten(s,
                   {{"wandLuxOriginLaengeM", &R::wandLuxOriginLaengeM},
                    {"wandLuxOriginHoeheM", &R::wandLuxOriginHoeheM},
                    {"wandLuxSchrittLaengeM", &R::wandLuxSchrittLaengeM},
                    {"wandLuxSchrittHoeheM", &R::wandLuxSchrittHoeheM}});
        // An empty furniture map is not written and so reads back as unset.
        s.feld<std::optional<json::Json>, json::Optional<json::Json, projekt::RohListenObjekt>>(
             "moebelLuxGitter", &R::moebelLuxGitter)
            .nurWenn([](const std::optional<json::Json> &g) { return g && !g->empty(); });
        gitter(s, "bodenLuxGitterDirekt", &R::bodenLuxGitterDirekt);
        gitter(s, "deckenLuxGitterDirekt", &R::deckenLuxGitterDirekt);
        wandGitter(s, "wandLuxGitterDirekt", &R::wandLuxGitterDirekt);
        s.feld("ifcGuid", &R::ifcGuid).nurWennVorhanden();
        s.feld("hatDachZurAussenluft", &R::hatDachZurAussenluft).nurWenn(wennWahr);
        s.feld("hatBodenZurErde", &R::hatBodenZurErde).nurWenn(wennWahr);
        s.feld("bauteilZuordnungen", &R::bauteilZuordnungen).nurWennAnders();
        s.feld("nutzungsProfil", &R::nutzungsProfil).nurWennVorhanden();
        s.feld("wohnflaecheDaten", &R::wohnflaecheDaten).nurWennVorhanden();
        rohListe(s, "absorber", &R::absorber, false);
        rohListe(s, "heizflaechen", &R::heizflaechen, false);
        s.nachLesen([](R &r, const json::Json &, const json::LeseKontext &) { flaecheRegel(r); });
        s.extras(&R::extras);
        return s;
    }();
    return s;
}

void flaecheRegel(RaumModel &raum)
{
    if (raum.laengeM > 0 && raum.breiteM > 0)
        raum.flaeche = raum.laengeM * raum.breiteM;
}

void setzeUmriss(RaumModel &raum, const QList<QPointF> &polygon, double pixelProMeter)
{
    raum.polygon = polygon;
    if (polygon.size() >= 3 && pixelProMeter > 0)
        raum.flaeche = projekt::polygonFlaeche(polygon) / (pixelProMeter * pixelProMeter);
    flaecheRegel(raum);
}

bool istNassraum(const RaumModel &raum)
{
    const QString t = raum.normBereich.toLower().trimmed();
    if (t.isEmpty())
        return false;
    static const QString trenner = u" -/"_s;
    const auto hatWort = [&t](const QString &w) {
        if (t == w)
            return true;
        for (const QChar z : trenner)
            if (t.startsWith(w + z) || t.contains(z + w))
                return true;
        return false;
    };
    static const QStringList woerter {u"bad"_s,
                                      u"wc"_s,
                                      u"dusch"_s,
                                      u"wasch"_s,
                                      u"sanitär"_s,
                                      u"pool"_s,
                                      u"schwimm"_s,
                                      u"umkleide"_s};
    static const QStringList teile {u"badezimmer"_s, u"duschbad"_s, u"nasszelle"_s, u"nassraum"_s};
    for (const QString &w : woerter)
        if (hatWort(w))
            return true;
    for (const QString &teil : teile)
        if (t.contains(teil))
            return true;
    return false;
}

bool hatFenster(const RaumModel &raum)
{
    for (const WandOeffnung &o : raum.oeffnungen)
        if (o.typ == WandOeffnungsTyp::fenster)
            return true;
    return false;
}
