#include "provider/zeichnen/SchnittEbene.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/Schnitt.h"
#include "logik/plan/SchnittMaler.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/SchnittZug.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// Building "b" holds the open ground floor (3 m, rooms at 0 … 500 units) and, stored before
// it, an upper floor of 2.5 m; building "b2" stands 0.6 m higher on the site, 800 … 1000 units
// along, one floor of 3 m.
struct EbenenUmgebung : ZeichenUmgebung
{
    EbenenUmgebung()
    {
        GebaeudeModel &b = gebaeude(0);
        b.etagen[0].deckenhoehe = 3;
        EtageModel og;
        og.id = u"og"_s;
        og.etageNummer = 1;
        og.deckenhoehe = 2.5;
        og.raeume = {zeichenRaum(u"o1"_s, 0)};
        b.etagen.prepend(og);
        GebaeudeModel b2;
        b2.id = u"b2"_s;
        b2.gelaendeversatzM = 0.6;
        EtageModel e2;
        e2.id = u"b2e"_s;
        e2.deckenhoehe = 3;
        e2.raeume = {zeichenRaum(u"w"_s, 800)};
        b2.etagen = {e2};
        store.liste[0].grundstuecke[0].gebaeude.append(b2);
    }

    GebaeudeModel &gebaeude(int i) { return store.liste[0].grundstuecke[0].gebaeude[i]; }
    static projekte::KnotenPfad grundstueck() { return {u"p"_s, u"g"_s}; }

    plan::SchnittEingabe offeneEtage() const
    {
        plan::SchnittEingabe s;
        s.geometrie.richtung = schnitt::Richtung::sued;
        for (const EtageModel &e : store.liste[0].grundstuecke[0].gebaeude[0].etagen)
            if (e.id == u"e"_s)
                for (const RaumModel &r : e.raeume)
                    s.geometrie.raeume.append({r.id, r.polygon});
        return s;
    }

    static const char *modus(const plan::SchnittEingabe &s)
    {
        for (const plan::SchnittModus &m : plan::schnittModi())
            if (m.gate(s))
                return m.name;
        return "";
    }
};

// The level bar's building shows its floors stacked by number, its site every building on its
// terrain, each in place of the open floor; a level the project does not hold leaves the open
// floor's section as it was. Fitting shows the whole level.
TEST(SchnittEbene, GebaeudeUndGrundstueckStattDerOffenenEtage)
{
    EbenenUmgebung u;
    const QList<ProjektModel> &liste = u.store.liste;

    plan::SchnittEingabe haus = u.offeneEtage();
    ASSERT_TRUE(schnittebene::fuellen(haus, liste, {u"p"_s, u"g"_s, u"b"_s}));
    ASSERT_TRUE(haus.geometrie.gebaeudeEtagen);
    QStringList ids;
    for (const EtageModel &e : *haus.geometrie.gebaeudeEtagen)
        ids.append(e.id);
    EXPECT_EQ(ids, (QStringList {u"e"_s, u"og"_s}));
    EXPECT_TRUE(haus.geometrie.raeume.isEmpty());
    EXPECT_STREQ(EbenenUmgebung::modus(haus), "gebaeude");

    plan::SchnittEingabe gelaende = u.offeneEtage();
    ASSERT_TRUE(schnittebene::fuellen(gelaende, liste, EbenenUmgebung::grundstueck()));
    ASSERT_TRUE(gelaende.grundstueckGebaeude);
    EXPECT_EQ(gelaende.grundstueckGebaeude->size(), 2);
    EXPECT_STREQ(EbenenUmgebung::modus(gelaende), "grundstueck");
    EXPECT_TRUE(schnitt::objektGeometrien(gelaende.geometrie).isEmpty());

    plan::SchnittEingabe fremd = u.offeneEtage();
    EXPECT_FALSE(schnittebene::fuellen(fremd, liste, {u"p"_s, u"g"_s, u"weg"_s}));
    EXPECT_EQ(fremd.geometrie.raeume.size(), 2);
    EXPECT_STREQ(EbenenUmgebung::modus(fremd), "etage");

    // both buildings, from the site's terrain 0 … 500 and 800 … 1000 units, fit the canvas
    const QSizeF flaeche(1200, 800);
    const auto ansicht = schnittebene::einpassen(gelaende, flaeche);
    ASSERT_TRUE(ansicht);
    const QRectF canvas(QPointF(0, 0), flaeche);
    for (const QPointF ecke : {QPointF(0, 0), QPointF(0, -275), QPointF(1000, -180)})
        EXPECT_TRUE(canvas.contains(ansicht->zuBildschirm(ecke)));
    EXPECT_FALSE(schnittebene::einpassen(u.offeneEtage(), flaeche));
}

// In a site's section a building is grabbed within 6 units of its stack and set on its terrain
// by the drag: nothing within 5 px of the press, then the whole height moved, within ±20 m. The
// end is one step, and undo puts the building back.
TEST(SchnittEbene, GelaendeZiehenInEinemSchritt)
{
    EbenenUmgebung u;
    const QList<GebaeudeModel> gebaeude = u.store.liste[0].grundstuecke[0].gebaeude;
    const auto greifen = [&](QPointF q) {
        return SchnittZug::gelaendeGreifen(
            gebaeude, EbenenUmgebung::grundstueck(), schnitt::Richtung::sued, q, 1);
    };
    // "b" stands 0 … 500 units along and 5.5 m high
    EXPECT_TRUE(greifen({506, -100}));
    EXPECT_FALSE(greifen({507, -100}));
    EXPECT_FALSE(greifen({250, -282}));
    const auto b2 = greifen({900, -100});
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->gebaeude(), (projekte::KnotenPfad {u"p"_s, u"g"_s, u"b2"_s}));
    EXPECT_NEAR(b2->startHoeheM(), 0.6, 1e-9);

    auto zug = greifen({250, -100});
    ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::gelaende);
    EXPECT_FALSE(zug->bewegen({250, -104}));
    EXPECT_FALSE(zug->schritt(u.n.etagenKontext())) << "a press alone changes nothing";
    EXPECT_TRUE(zug->bewegen({250, -150}));
    EXPECT_NEAR(zug->hoeheM(), 1, 1e-9);
    zug->bewegen({250, -2000});
    EXPECT_EQ(zug->hoeheM(), 20);
    zug->bewegen({250, 2000});
    EXPECT_EQ(zug->hoeheM(), -20);
    zug->bewegen({250, -150});
    EXPECT_EQ(u.gebaeude(0).gelaendeversatzM, 0) << "stored only at the end";

    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_NEAR(u.gebaeude(0).gelaendeversatzM, 1, 1e-9);
    EXPECT_NEAR(u.gebaeude(1).gelaendeversatzM, 0.6, 1e-9);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.gebaeude(0).gelaendeversatzM, 0);

    // where two stacks overlap, the press takes the one drawn over the other
    QList<GebaeudeModel> ueber = gebaeude;
    ueber[1].etagen[0].raeume = {zeichenRaum(u"w"_s, 100)};
    const auto oben = SchnittZug::gelaendeGreifen(
        ueber, EbenenUmgebung::grundstueck(), schnitt::Richtung::sued, {150, -100}, 1);
    ASSERT_TRUE(oben);
    EXPECT_EQ(oben->gebaeude()->gebaeudeId, u"b2"_s);
}

} // namespace
