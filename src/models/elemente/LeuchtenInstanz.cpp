#include "models/elemente/LeuchtenInstanz.h"

#include "models/elemente/ElementJson.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Schema = json::Schema<LeuchtenInstanz>;

// The panel is a hundredth of the recognition distance, within what signs are made in.
constexpr double panelAnteilDerErkennungsweite = 0.01;
constexpr double kleinstesPanelM = 0.06;
constexpr double groesstesPanelM = 1.2;

// "id" to "rotationZ": the same in the current and in the older layouts.
void kopfFelder(Schema &s)
{
    s.feld("id", &LeuchtenInstanz::id).pflicht();
    s.feld("leuchtenId", &LeuchtenInstanz::leuchtenId).pflicht();
    s.eigen(
        {"posX", "posY"},
        [](LeuchtenInstanz &l, const json::Json &o, const json::LeseKontext &k) {
            // braces read x before y, so a missing "posX" is the one reported
            l.position =
                QPointF {elemente::pflichtZahl(o, "posX", k), elemente::pflichtZahl(o, "posY", k)};
        },
        [](const LeuchtenInstanz &l, json::Json &o) {
            o["posX"] = json::Art<double>::schreibe(l.position.x());
            o["posY"] = json::Art<double>::schreibe(l.position.y());
        });
    s.feld("montagehoeheM", &LeuchtenInstanz::montagehoeheM).pflicht();
    s.feld("rotationZ", &LeuchtenInstanz::rotationZ);
}

const Schema &rettungszeichenSchema()
{
    static const Schema s = [] {
        Schema s;
        kopfFelder(s);
        s.feld("gruppenId", &LeuchtenInstanz::gruppenId);
        s.feld("piktogramm", &LeuchtenInstanz::piktogramm)
            .standard(RettungszeichenPiktogramm::fluchtRechts)
            .unbekannt(RettungszeichenPiktogramm::fluchtRechts);
        s.feld("erkennungsweiteM", &LeuchtenInstanz::erkennungsweiteM);
        s.feld("betriebsdauer", &LeuchtenInstanz::betriebsdauer)
            .standard(RzlBetriebsdauer::h1)
            .unbekannt(RzlBetriebsdauer::h1);
        s.nachLesen([](LeuchtenInstanz &l, const json::Json &, const json::LeseKontext &) {
            l.kontext = LeuchtenKontext::rettungszeichen;
            // A stored null is as good as a missing key here. Left unset, the sign would be
            // written without a pictogram and the next read of that would give the default:
            // the sign would change with every other save.
            if (!l.piktogramm)
                l.piktogramm = RettungszeichenPiktogramm::fluchtRechts;
            if (!l.betriebsdauer)
                l.betriebsdauer = RzlBetriebsdauer::h1;
        });
        return s;
    }();
    return s;
}

const Schema &notleuchteSchema()
{
    static const Schema s = [] {
        Schema s;
        kopfFelder(s);
        s.feld("gruppenId", &LeuchtenInstanz::gruppenId);
        s.nachLesen([](LeuchtenInstanz &l, const json::Json &, const json::LeseKontext &) {
            l.kontext = LeuchtenKontext::notbeleuchtung;
        });
        return s;
    }();
    return s;
}

} // namespace

double LeuchtenInstanz::hoeheM() const
{
    return std::clamp(
        erkennungsweiteM * panelAnteilDerErkennungsweite, kleinstesPanelM, groesstesPanelM);
}

LeuchtenInstanz LeuchtenInstanz::ausRettungszeichenMap(const json::Json &j)
{
    return ausRettungszeichenMap(j, {});
}

LeuchtenInstanz LeuchtenInstanz::ausRettungszeichenMap(const json::Json &j,
                                                       const json::LeseKontext &k)
{
    return rettungszeichenSchema().lese(j, k);
}

LeuchtenInstanz LeuchtenInstanz::ausNotleuchteMap(const json::Json &j, const QString &rettungswegId)
{
    return ausNotleuchteMap(j, rettungswegId, {});
}

LeuchtenInstanz LeuchtenInstanz::ausNotleuchteMap(const json::Json &j,
                                                  const QString &rettungswegId,
                                                  const json::LeseKontext &k)
{
    LeuchtenInstanz l = notleuchteSchema().lese(j, k);
    l.rettungswegId = rettungswegId;
    return l;
}

const json::Schema<LeuchtenInstanz> &jsonSchema(const LeuchtenInstanz *)
{
    static const Schema s = [] {
        using L = LeuchtenInstanz;
        Schema s;
        kopfFelder(s);
        s.feld("neigungTilt", &L::neigungTilt);
        s.feld("eigendrehungGrad", &L::eigendrehungGrad);
        s.feld("dimmlevel", &L::dimmlevel);
        s.feld("querAusgerichtet", &L::querAusgerichtet);
        s.feld("gruppenId", &L::gruppenId).nurWennVorhanden();
        s.feld("lichtbandGruppenId", &L::lichtbandGruppenId).nurWennVorhanden();
        s.feld("lichtbandMontageArt", &L::lichtbandMontageArt)
            .unbekannt(std::nullopt)
            .nurWennVorhanden();
        s.feld("kontext", &L::kontext).unbekannt(LeuchtenKontext::allgemein);
        s.feld("rettungswegId", &L::rettungswegId).nurWennVorhanden();
        s.feld("piktogramm", &L::piktogramm).unbekannt(std::nullopt).nurWennVorhanden();
        s.feld("erkennungsweiteM", &L::erkennungsweiteM);
        s.feld("betriebsdauer", &L::betriebsdauer).unbekannt(std::nullopt).nurWennVorhanden();
        s.feld("rzlMontageArt", &L::montageArtInstanz)
            .alias(u"montageArtInstanz"_s)
            .unbekannt(std::nullopt)
            .nurWennVorhanden();
        s.feld("istStripeStuetzstelle", &L::istStripeStuetzstelle).nurWennAnders();
        s.extras(&L::extras);
        return s;
    }();
    return s;
}
