#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/AbsorberInstanz.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/Brandwand.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/DachData.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/HakKonfiguration.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/HydraulischerStrang.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/KnxZusatzBedarf.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/LueftungsAnlage.h"
#include "models/elemente/MoebelFaceLuxEintrag.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/MoebelPreset.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/PvAnlage.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchaltgruppeModel.h"
#include "models/elemente/SchaltschrankElement.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/SonderverbraucherInstanz.h"
#include "models/elemente/StripeGruppeModel.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TastenBelegungEintrag.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/elemente/TrennbauteilSchallschutz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/elemente/Waermeerzeuger.h"

#include <QMap>

#include <functional>

using namespace Qt::StringLiterals;
using elementtest::rundreise;

namespace {

using Rundreise = std::function<json::Json(const json::Json &)>;

// Which record reads the entries of each list of the test floor and of the older layouts.
const QMap<QString, Rundreise> &leser()
{
    static const QMap<QString, Rundreise> tabelle {
        {u"leuchten"_s, rundreise<LeuchtenInstanz>},
        {u"stripeGruppen"_s, rundreise<StripeGruppeModel>},
        {u"sensoren"_s, rundreise<SensorInstanz>},
        {u"schaltgruppen"_s, rundreise<SchaltgruppeModel>},
        {u"tastenBelegung"_s, rundreise<TastenBelegungEintrag>},
        {u"knxZusatz"_s, rundreise<KnxZusatzBedarf>},
        {u"bemassungen"_s, rundreise<BemassungInstanz>},
        {u"textAnnotationen"_s, rundreise<TextAnnotationInstanz>},
        {u"pfeilLinien"_s, rundreise<PfeilLinieInstanz>},
        {u"aussenHuelle"_s, rundreise<CanvasPolygon>},
        {u"unterverteilungen"_s, rundreise<UnterverteilungInstanz>},
        {u"uvKonfigurationen"_s, rundreise<UnterverteilungKonfiguration>},
        {u"besteckung"_s, rundreise<SchaltschrankElement>},
        {u"hakKonfigurationen"_s, rundreise<HakKonfiguration>},
        {u"sonderverbraucher"_s, rundreise<SonderverbraucherInstanz>},
        {u"verteilerdosen"_s, rundreise<VerteilerdoseInstanz>},
        {u"kabelstraenge"_s, rundreise<KabelstrangModel>},
        {u"kabelaeste"_s, rundreise<KabelstrangAst>},
        {u"brandschutzSymbole"_s, rundreise<BrandschutzSymbolInstanz>},
        {u"brandwaende"_s, rundreise<Brandwand>},
        {u"treppen"_s, rundreise<TreppeInstanz>},
        {u"aufzuege"_s, rundreise<AufzugInstanz>},
        {u"gelaender"_s, rundreise<GelaenderInstanz>},
        {u"stuetzen"_s, rundreise<StuetzeInstanz>},
        {u"schornsteine"_s, rundreise<SchornsteinInstanz>},
        {u"schaechte"_s, rundreise<SchachtInstanz>},
        {u"dach"_s, rundreise<DachData>},
        {u"moebel"_s, rundreise<MoebelInstanz>},
        {u"moebelPresets"_s, rundreise<MoebelPreset>},
        {u"moebelLuxGitter"_s, rundreise<MoebelFaceLuxEintrag>},
        {u"pvAnlagen"_s, rundreise<PvAnlage>},
        {u"pvSpeicher"_s, rundreise<PvSpeicher>},
        {u"waermeerzeuger"_s, rundreise<Waermeerzeuger>},
        {u"hydraulischeStaenge"_s, rundreise<HydraulischerStrang>},
        {u"heizkreisverteiler"_s, rundreise<HeizkreisverteilerInstanz>},
        {u"lueftungsAnlagen"_s, rundreise<LueftungsAnlage>},
        {u"trennbauteileSchallschutz"_s, rundreise<TrennbauteilSchallschutz>},
        {u"sanitaer"_s, rundreise<SanitaerInstanz>},
        {u"absorber"_s, rundreise<AbsorberInstanz>},
        // the older floor layout: exit signs of the floor, emergency luminaires of a route
        {u"rettungszeichenleuchten"_s,
         [](const json::Json &e) {
             return json::schreibe(LeuchtenInstanz::ausRettungszeichenMap(e));
         }},
        {u"notleuchten"_s,
         [](const json::Json &e) {
             return json::schreibe(LeuchtenInstanz::ausNotleuchteMap(e, u"rw-alt"_s));
         }},
    };
    return tabelle;
}

} // namespace

// Every element record of the test floor reads and writes back to the same text: keys, their
// order, integers against reals, and keys of a newer build kept.
TEST(ElementRundreise, TestEtageSchreibtSichUnveraendertZurueck)
{
    const json::Json etage = elementtest::datei(u"elemente/etage.json"_s);
    ASSERT_TRUE(etage.is_object());
    for (auto liste = etage.begin(); liste != etage.end(); ++liste) {
        const QString art = json::text(liste.key());
        SCOPED_TRACE(art.toStdString());
        ASSERT_TRUE(leser().contains(art));
        ASSERT_FALSE(liste->empty());
        qsizetype i = 0;
        for (const json::Json &eintrag : *liste) {
            SCOPED_TRACE(i++);
            const json::Json aus = leser().value(art)(eintrag);
            EXPECT_EQ(elementtest::text(aus), elementtest::text(eintrag));
            // and once more: what was written reads as the same record
            EXPECT_EQ(elementtest::text(leser().value(art)(aus)), elementtest::text(aus));
        }
    }
}

// Older layouts and names read into the current record and are written in the current form.
TEST(ElementRundreise, AlteFormenWerdenAktuellGeschrieben)
{
    const json::Json faelle = elementtest::datei(u"elemente/alt.json"_s);
    ASSERT_TRUE(faelle.is_array());
    for (const json::Json &fall : faelle) {
        SCOPED_TRACE(fall.value("fall", std::string()));
        const QString art = json::text(fall.at("art").get<std::string>());
        ASSERT_TRUE(leser().contains(art));
        EXPECT_EQ(elementtest::text(leser().value(art)(fall.at("ein"))),
                  elementtest::text(fall.at("aus")));
    }
}
