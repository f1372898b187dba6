#include "ProjektTestHilfen.h"
#include "kern/Log.h"
#include "models/projekt/EtageModel.h"

#include <QHash>

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using projekttest::datei;

namespace {

const WandModel *wand(const EtageModel &e, const QString &id)
{
    for (const WandModel &w : e.waende)
        if (w.id == id)
            return &w;
    return nullptr;
}

// Every link names a wall that exists and lists the opening.
void linksStimmen(const EtageModel &e)
{
    for (const RaumModel &r : e.raeume)
        for (const WandOeffnung &o : r.oeffnungen) {
            if (!o.wandId)
                continue;
            const WandModel *w = wand(e, *o.wandId);
            ASSERT_TRUE(w) << o.id.toStdString();
            EXPECT_TRUE(w->oeffnungenIds.contains(o.id)) << o.id.toStdString();
        }
}

} // namespace

TEST(AlteEtagen, ErsteFassungAufWandachsen)
{
    const EtageModel e = json::lese<EtageModel>(datei(u"alt_schema1_etage.json"_s));
    // Outlines move inward by half the wall on each edge: 0.12 m for 0.24 m walls, 0.15 m for a
    // stored 0.3 m wall; a stored wall too thin to draw keeps the generated thickness.
    EXPECT_EQ(e.raeume[0].polygon, (QList<QPointF> {{6, 6}, {6, 144}, {194, 144}, {194, 6}}));
    EXPECT_EQ(e.raeume[1].polygon, (QList<QPointF> {{206, 6}, {206, 144}, {394, 144}, {394, 6}}));
    // drawn the other way round: still inward, point order kept
    EXPECT_EQ(e.raeume[2].polygon,
              (QList<QPointF> {{6, 306}, {194, 306}, {194, 442.5}, {6, 442.5}}));
    // a drawn room's area follows its outline
    EXPECT_DOUBLE_EQ(e.raeume[0].flaeche, 3.76 * 2.76);

    // two squares on axes: 7 walls, 5 after merging; the third room 4
    EXPECT_EQ(e.waende.size(), 9);
    const WandModel *sued = wand(e, u"alt-sued"_s);
    ASSERT_TRUE(sued);
    EXPECT_DOUBLE_EQ(sued->dickeM, 0.3);
    EXPECT_EQ(sued->material, WandMaterial::kalksandstein);
    const WandModel *duenn = wand(e, u"alt-duenn"_s);
    ASSERT_TRUE(duenn);
    EXPECT_DOUBLE_EQ(duenn->dickeM, 0.24);
    for (const WandModel &w : e.waende)
        EXPECT_GT(w.dickeM, 0.005);

    const QList<WandOeffnung> &o = e.raeume[0].oeffnungen;
    ASSERT_TRUE(o[0].wandId);
    EXPECT_NE(*o[0].wandId, u"veraltet"_s);
    EXPECT_TRUE(o[1].wandId);
    // an edge that does not exist links nothing and drops the stored link
    EXPECT_FALSE(o[2].wandId);
    linksStimmen(e);

    // Written back as the current layout, it reads the same outlines again.
    const json::Json neu = json::schreibe(e);
    EXPECT_EQ(neu["schemaVersion"], 2);
    const EtageModel wieder = json::lese<EtageModel>(neu);
    for (qsizetype i = 0; i < e.raeume.size(); ++i)
        EXPECT_EQ(wieder.raeume[i].polygon, e.raeume[i].polygon);
    linksStimmen(wieder);
}

TEST(AlteEtagen, RaumMitAltenSchluesseln)
{
    const EtageModel e = json::lese<EtageModel>(datei(u"alt_raum_etage.json"_s));
    const RaumModel &r = e.raeume[0];

    // Emergency luminaires of the route, then the exit sign, behind the room's own.
    ASSERT_EQ(r.leuchten.size(), 4u);
    EXPECT_EQ(json::schreibe(r.leuchten[0])["id"], "l0");
    EXPECT_EQ(json::schreibe(r.leuchten[1])["kontext"], "notbeleuchtung");
    EXPECT_EQ(json::schreibe(r.leuchten[1])["rettungswegId"], "weg-1");
    EXPECT_EQ(json::schreibe(r.leuchten[1])["rotationZ"], 90.0);
    EXPECT_EQ(json::schreibe(r.leuchten[1])["gruppenId"], "grp");
    EXPECT_EQ(json::schreibe(r.leuchten[2])["id"], "n2");
    EXPECT_EQ(json::schreibe(r.leuchten[3])["kontext"], "rettungszeichen");
    EXPECT_EQ(json::schreibe(r.leuchten[3])["piktogramm"], "fluchtLinks");
    EXPECT_EQ(json::schreibe(r.leuchten[3])["erkennungsweiteM"], 25.0);
    EXPECT_EQ(json::schreibe(r.leuchten[3])["betriebsdauer"], "h1");
    EXPECT_EQ(e.raeume[1].leuchten.size(), 0u);

    EXPECT_EQ(r.oeffnungen[0].verschattungsTyp, VerschattungsTyp::raffstore);
    EXPECT_EQ(r.oeffnungen[1].verschattungsTyp, VerschattungsTyp::aussenRollo);
    EXPECT_EQ(r.oeffnungen[2].verschattungsTyp, VerschattungsTyp::keine);

    // One row under the old key; an unknown field keeps its place, so the telephone supply
    // still belongs to the telephone outlet.
    const WandauslassInstanz &wa = r.wandauslaesse[0];
    EXPECT_TRUE(wa.felderOben.isEmpty());
    EXPECT_EQ(wa.felderUnten,
              (QList<WandauslassFeldTyp> {WandauslassFeldTyp::koaxAnschluss,
                                          WandauslassFeldTyp::steckdoseMitUsb,
                                          WandauslassFeldTyp::leer,
                                          WandauslassFeldTyp::telefondoseRj11,
                                          WandauslassFeldTyp::steckdose230V}));
    EXPECT_EQ(wa.telefonVersorgung.value(3), TelefonVersorgungsart::analog);

    // The thin stored wall gives its id and name but not its thickness.
    const WandModel *west = wand(e, u"wand-duenn"_s);
    ASSERT_TRUE(west);
    EXPECT_EQ(west->bezeichnung, u"West"_s);
    EXPECT_DOUBLE_EQ(west->dickeM, 0.5);

    const json::Json neu = json::schreibe(e);
    EXPECT_FALSE(neu.contains("rettungszeichenleuchten"));
    EXPECT_FALSE(neu["rettungswege"][0].contains("notleuchten"));
    const json::Json &oeff = neu["raeume"][0]["oeffnungen"];
    EXPECT_EQ(oeff[0]["verschattungsTyp"], "raffstore");
    EXPECT_EQ(oeff[1]["verschattungsTyp"], "aussenRollo");
    EXPECT_FALSE(oeff[2].contains("verschattungsTyp"));
    const json::Json &waJ = neu["raeume"][0]["wandauslaesse"][0];
    EXPECT_FALSE(waJ.contains("felder"));
    EXPECT_EQ(waJ["felderOben"], json::Json::array());
    EXPECT_EQ(waJ["felderUnten"],
              json::Json::parse(R"(["koaxAnschluss","steckdoseMitUsb","gibtEsNichtMehr",)"
                                R"("telefondoseRj11","steckdose230V"])"));
    // a second cycle changes nothing
    const EtageModel wieder = json::lese<EtageModel>(neu);
    EXPECT_EQ(wieder, e);
}

TEST(AlteEtagen, LeereWandlisteUndMassstab)
{
    const auto mit = [](const char *zusatz) {
        return json::Json::parse(
            std::string(R"({"id":"e","parentId":"g","bezeichnung":"E","deckenhoehe":2.5,)"
                        R"("schemaVersion":2,"raeume":[{"id":"r","parentId":"e","bezeichnung":"R",)"
                        R"("deckenhoehe":2.5,"reflexionsgradDecke":0.7,"reflexionsgradWand":0.5,)"
                        R"("reflexionsgradBoden":0.2,"polygon":[{"dx":0,"dy":0},{"dx":0,"dy":150},)"
                        R"({"dx":200,"dy":150},{"dx":200,"dy":0}]}])")
            + zusatz + "}");
    };
    const EtageModel ohne = json::lese<EtageModel>(mit(""));
    const EtageModel leer = json::lese<EtageModel>(mit(R"(,"waende":[])"));
    ASSERT_EQ(ohne.waende.size(), 4);
    ASSERT_EQ(leer.waende.size(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(ohne.waende[i].start, leer.waende[i].start);
        EXPECT_EQ(ohne.waende[i].end, leer.waende[i].end);
    }
    // With 100 units per metre the same outline gives walls of half the length (plus the
    // unchanged 0.25 m offset at both ends).
    const EtageModel doppelt = json::lese<EtageModel>(mit(R"(,"pixelProMeter":100)"));
    EXPECT_NEAR(laengeM(doppelt.waende[0]) - 0.5, (laengeM(ohne.waende[0]) - 0.5) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(doppelt.raeume[0].flaeche, 3);

    const QList<CanvasPolygon> huelle = {CanvasPolygon {u"h"_s, {}, {}, {}}};
    EXPECT_EQ(effektiveAussenHuelle(ohne, huelle), huelle);
    EtageModel mitHuelle = ohne;
    mitHuelle.aussenHuelle = huelle;
    EXPECT_EQ(effektiveAussenHuelle(mitHuelle, {}), huelle);

    EXPECT_EQ(
        projekttest::fehlerPfad<EtageModel>(
            R"({"id":"e","parentId":"g","bezeichnung":"E","deckenhoehe":"hoch","raeume":[]})"),
        u"$.deckenhoehe"_s);
    EXPECT_EQ(projekttest::fehlerPfad<EtageModel>(
                  R"({"id":"e","parentId":"g","bezeichnung":"E","deckenhoehe":2,"raeume":[],)"
                  R"("treppen":[3]})"),
              u"$.treppen[0]"_s);
}

// A floor of the first layout keeps every wall's id and settings through later saves: after the
// migration its walls sit on the old axes, which the current layout would not generate again, with
// the ends the current layout gives them, so the second and third save write the same geometry.
TEST(AlteEtagen, WaendeUeberlebenMehrereZyklen)
{
    const EtageModel eins = json::lese<EtageModel>(datei(u"alt_schema1_etage.json"_s));
    const EtageModel zwei = json::lese<EtageModel>(json::schreibe(eins));
    const EtageModel drei = json::lese<EtageModel>(json::schreibe(zwei));
    const EtageModel vier = json::lese<EtageModel>(json::schreibe(drei));
    // id to what the user set on the wall
    const auto nachId = [](const EtageModel &e) {
        QHash<QString, QString> w;
        for (const WandModel &wand : e.waende)
            w.insert(wand.id,
                     u"%1 %2 %3 %4"_s
                         .arg(wand.bezeichnung,
                              json::text(json::schreibe(wand.material).get<std::string>()))
                         .arg(wand.dickeM)
                         .arg(wand.reflexionsgrad));
        return w;
    };
    const QHash<QString, QString> vorher = nachId(eins);
    ASSERT_EQ(vorher.size(), 9);
    for (const EtageModel *e : {&zwei, &drei, &vier}) {
        EXPECT_EQ(nachId(*e), vorher);
        linksStimmen(*e);
    }
    // The walls stay as the migration left them, place included: the first save moves no wall
    // end and neither does any later one.
    EXPECT_EQ(zwei.waende, eins.waende);
    EXPECT_EQ(drei.waende, zwei.waende);
    EXPECT_EQ(vier.waende, zwei.waende);
    for (qsizetype i = 0; i < eins.raeume.size(); ++i) {
        EXPECT_EQ(zwei.raeume[i].polygon, eins.raeume[i].polygon);
        EXPECT_EQ(drei.raeume[i].polygon, eins.raeume[i].polygon);
        EXPECT_EQ(zwei.raeume[i].oeffnungen, eins.raeume[i].oeffnungen);
    }
    const WandModel *sued = wand(drei, u"alt-sued"_s);
    ASSERT_TRUE(sued);
    EXPECT_EQ(sued->bezeichnung, u"Südwand C"_s);
    EXPECT_EQ(sued->material, WandMaterial::kalksandstein);
    EXPECT_DOUBLE_EQ(sued->dickeM, 0.3);
}

// Readers refuse or repair what they could not write back.
TEST(AlteEtagen, MassstabUndFluchtwegOhneId)
{
    const auto etage = [](const std::string &zusatz) {
        return json::Json::parse(
            R"({"id":"e","parentId":"g","bezeichnung":"E","deckenhoehe":2.5,"raeume":[{"id":"r",)"
            R"("parentId":"e","bezeichnung":"R","deckenhoehe":2.5,"reflexionsgradDecke":0.7,)"
            R"("reflexionsgradWand":0.5,"reflexionsgradBoden":0.2,"polygon":[{"dx":0,"dy":0},)"
            R"({"dx":100,"dy":0},{"dx":100,"dy":100}]}])"
            + zusatz + "}");
    };
    for (const char *massstab : {R"(,"pixelProMeter":0)", R"(,"pixelProMeter":null)"}) {
        SCOPED_TRACE(massstab);
        const logbuch::Mitschnitt log;
        const EtageModel e = json::lese<EtageModel>(etage(massstab));
        EXPECT_DOUBLE_EQ(e.pixelProMeter, 50);
        for (const WandModel &w : e.waende)
            EXPECT_TRUE(std::isfinite(w.start.x()) && std::isfinite(w.end.y()));
        EXPECT_TRUE(log.enthaelt(u"pixelProMeter"_s));
    }
    try {
        (void)json::lese<EtageModel>(etage(R"(,"rettungswege":[{"notleuchten":[]}])"));
        FAIL() << "kein Fehler";
    } catch (const json::LeseFehler &f) {
        EXPECT_EQ(f.pfad(), u"$.rettungswege[0].id"_s);
    }
}
