#include "models/projekt/EtageModel.h"

#include "kern/json/Punkte.h"
#include "models/projekt/AlteLeuchten.h"
#include "models/projekt/EtageAbleitung.h"
#include "models/projekt/JsonArten.h"

using namespace Qt::StringLiterals;

namespace {

using E = EtageModel;

void rohListe(json::Schema<E> &s, const char *schluessel, json::Json E::*member, bool immer)
{
    auto f = s.feld<json::Json, projekt::RohListe>(schluessel, member);
    if (!immer)
        f.nurWennAnders();
}

int schemaVersion(const json::Json &o, const json::LeseKontext &k)
{
    const auto it = o.find("schemaVersion");
    if (it == o.end() || it->is_null())
        return projekt::ersteSchemaVersion;
    return json::NurGanzzahl<int>::lese(*it, k.feld("schemaVersion"));
}

// Emergency luminaires of the routes, then the floor's exit signs, behind the luminaires of
// the first room; a floor without rooms has nowhere to put them.
void alteLeuchtenUebernehmen(E &etage, const json::Json &o, const json::LeseKontext &k)
{
    json::Json neu = json::Json::array();
    const auto wege = o.find("rettungswege");
    if (wege != o.end() && wege->is_array()) {
        qsizetype i = 0;
        for (const json::Json &weg : *wege) {
            const json::LeseKontext wk = k.feld("rettungswege").element(i++);
            const auto alt = weg.find("notleuchten");
            if (alt == weg.end() || !alt->is_array())
                continue;
            const QString wegId = json::text(weg.at("id").get<std::string>());
            qsizetype j = 0;
            for (const json::Json &l : *alt)
                neu.push_back(projekt::notleuchteAlsPlatzierung(
                    l, wegId, wk.feld("notleuchten").element(j++)));
        }
    }
    const auto zeichen = o.find("rettungszeichenleuchten");
    if (zeichen != o.end() && !zeichen->is_null()) {
        const json::LeseKontext zk = k.feld("rettungszeichenleuchten");
        if (!zeichen->is_array())
            json::detail::falscheArt(*zeichen, u"Liste"_s, zk);
        qsizetype j = 0;
        for (const json::Json &l : *zeichen)
            neu.push_back(projekt::rettungszeichenAlsPlatzierung(l, zk.element(j++)));
    }
    if (neu.empty() || etage.raeume.isEmpty())
        return;
    json::Json &leuchten = etage.raeume.first().leuchten;
    for (json::Json &l : neu)
        leuchten.push_back(std::move(l));
}

} // namespace

const json::Schema<EtageModel> &jsonSchema(const EtageModel *)
{
    static const json::Schema<E> s = [] {
        json::Schema<E> s;
        s.feld("id", &E::id).pflicht();
        s.feld("parentId", &E::parentId).pflicht();
        s.feld("bezeichnung", &E::bezeichnung).pflicht();
        s.feld("deckenhoehe", &E::deckenhoehe).nullIstNaN().pflicht();
        s.feld("etageNummer", &E::etageNummer).nurGanzzahl();
        s.feld("beschreibung", &E::beschreibung);
        s.eigen({"schemaVersion"}, nullptr, [](const E &, json::Json &o) {
            o["schemaVersion"] = projekt::aktuelleSchemaVersion;
        });
        s.feld("raeume", &E::raeume).pflicht();
        s.feld("rettungswege", &E::rettungswege);
        s.feld("pixelProMeter", &E::pixelProMeter).nullIstNaN();
        s.feld("nordwinkelGrad", &E::nordwinkelGrad).nullIstNaN();
        rohListe(s, "unterverteilungen", &E::unterverteilungen, true);
        rohListe(s, "heizkreisverteiler", &E::heizkreisverteiler, true);
        rohListe(s, "kabelstraenge", &E::kabelstraenge, true);
        rohListe(s, "bemassungen", &E::bemassungen, true);
        rohListe(s, "aussenHuelle", &E::aussenHuelle, false);
        s.feld("waende", &E::waende).nurWennAnders();
        s.feld("hintergrundBild", &E::hintergrundBild).nurWennVorhanden();
        for (const auto &[schluessel, member] : {std::pair {"treppen", &E::treppen},
                                                 {"aufzuege", &E::aufzuege},
                                                 {"gelaender", &E::gelaender},
                                                 {"stuetzen", &E::stuetzen},
                                                 {"schornsteine", &E::schornsteine},
                                                 {"schaechte", &E::schaechte},
                                                 {"moebel", &E::moebel},
                                                 {"sanitaer", &E::sanitaer},
                                                 {"lueftungsAnlagen", &E::lueftungsAnlagen},
                                                 {"brandwaende", &E::brandwaende},
                                                 {"brandschutzSymbole", &E::brandschutzSymbole},
                                                 {"textAnnotationen", &E::textAnnotationen},
                                                 {"pfeilLinien", &E::pfeilLinien}})
            rohListe(s, schluessel, member, false);
        s.feld("wandKantenMaterial", &E::wandKantenMaterial).nurWennAnders();
        s.feld("aussenwandBauteilId", &E::aussenwandBauteilId).nurWennVorhanden();
        s.feld("dachBauteilId", &E::dachBauteilId).nurWennVorhanden();
        s.feld("bodenBauteilId", &E::bodenBauteilId).nurWennVorhanden();
        s.feld<std::optional<json::Json>, json::Optional<json::Json, json::Objekt>>(
             "fensterGlastyp", &E::fensterGlastyp)
            .nurWennVorhanden();
        // Older layouts: exit signs on the floor, and the outlines of the site and the building,
        // which their readers take from the floors.
        s.eigen(
            {"rettungszeichenleuchten", "gelaendePolygone", "gebaeudePolygone"}, nullptr, nullptr);
        s.nachLesen([](E &etage, const json::Json &o, const json::LeseKontext &k) {
            alteLeuchtenUebernehmen(etage, o, k);
            projekt::etageAbleiten(etage, schemaVersion(o, k));
        });
        s.extras(&E::extras);
        return s;
    }();
    return s;
}

json::Json effektiveAussenHuelle(const EtageModel &etage, const json::Json &fallback)
{
    return etage.aussenHuelle.is_array() && !etage.aussenHuelle.empty() ? etage.aussenHuelle
                                                                        : fallback;
}
