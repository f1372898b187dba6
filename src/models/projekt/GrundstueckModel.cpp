#include "models/projekt/GrundstueckModel.h"

#include "kern/json/Punkte.h"

using namespace Qt::StringLiterals;

namespace {

using S = GrundstueckModel;
using OptionaleZahl = json::Optional<double>;
using OptionalesGitter = json::Optional<projekt::Gitter>;

void gelaendePolygone(json::Schema<S> &s)
{
    s.eigen(
        {"gelaendePolygone"},
        [](S &g, const json::Json &o, const json::LeseKontext &k) {
            const auto it = o.find("gelaendePolygone");
            if (it != o.end()) {
                g.gelaendePolygone = projekt::RohListe::lese(*it, k.feld("gelaendePolygone"));
                return;
            }
            const auto gebaeude = o.find("gebaeude");
            if (gebaeude == o.end() || !gebaeude->is_array())
                return;
            for (const json::Json &b : *gebaeude) {
                const auto etagen = b.find("etagen");
                if (etagen == b.end())
                    continue;
                if (auto alt = projekt::polygoneAusEtagen(*etagen, "gelaendePolygone")) {
                    g.gelaendePolygone = std::move(*alt);
                    return;
                }
            }
        },
        [](const S &g, json::Json &o) {
            o["gelaendePolygone"] = projekt::RohListe::schreibe(g.gelaendePolygone);
        });
}

} // namespace

const json::Schema<GrundstueckModel> &jsonSchema(const GrundstueckModel *)
{
    static const json::Schema<S> s = [] {
        json::Schema<S> s;
        s.feld("id", &S::id).pflicht();
        s.feld("parentId", &S::parentId).pflicht();
        s.feld("bezeichnung", &S::bezeichnung).pflicht();
        s.feld("beschreibung", &S::beschreibung);
        s.feld("wartungsfaktor", &S::wartungsfaktor).nullIstNaN().pflicht();
        s.feld<std::optional<double>, OptionaleZahl>("breitengrad", &S::breitengrad);
        s.feld<std::optional<double>, OptionaleZahl>("laengengrad", &S::laengengrad);
        s.feld("gebaeude", &S::gebaeude).pflicht();
        gelaendePolygone(s);
        s.feld<std::optional<json::Json>, json::Optional<json::Json, json::Objekt>>(
             "hakKonfiguration", &S::hakKonfiguration)
            .nurWennVorhanden();
        s.feld<json::Json, projekt::RohListe>("stuetzen", &S::stuetzen).nurWennAnders();
        s.feld<json::Json, projekt::RohListe>("leuchten", &S::leuchten).nurWennAnders();
        s.feld<std::optional<projekt::Gitter>, OptionalesGitter>("gelaendeLuxGitter",
                                                                 &S::gelaendeLuxGitter)
            .nurWennVorhanden();
        for (const auto &[schluessel, member] :
             {std::pair {"gelaendeLuxOriginXM", &S::gelaendeLuxOriginXM},
              {"gelaendeLuxOriginYM", &S::gelaendeLuxOriginYM},
              {"gelaendeLuxSchrittXM", &S::gelaendeLuxSchrittXM},
              {"gelaendeLuxSchrittYM", &S::gelaendeLuxSchrittYM}})
            s.feld<std::optional<double>, OptionaleZahl>(schluessel, member).nurWennVorhanden();
        s.feld<std::optional<projekt::Gitter>, OptionalesGitter>("fassadenPatchLux",
                                                                 &S::fassadenPatchLux)
            .nurWennVorhanden();
        s.extras(&S::extras);
        return s;
    }();
    return s;
}
