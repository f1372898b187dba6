// The element-kind table and the selection value it reads: one selection per kind, emptied in
// the groups the canvas empties together, and the rows' own rules.

#include "logik/plan/ElementArten.h"

#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandauslassInstanz.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

TEST(ElementArten, AuswahlHaeltEineJeArt)
{
    ElementAuswahl a;
    a.setze({ElementArt::moebel, u"m1"_s, u"eg"_s});
    a.setze({ElementArt::leuchte, u"l"_s, u"r"_s});
    a.setze({ElementArt::moebel, u"m2"_s, u"og"_s});
    EXPECT_EQ(a.elemente().size(), 2);
    EXPECT_EQ(a.von(ElementArt::moebel), (ElementRef {ElementArt::moebel, u"m2"_s, u"og"_s}));
    EXPECT_TRUE(a.ist(ElementArt::leuchte, u"l"_s));
    EXPECT_FALSE(a.ist(ElementArt::leuchte, u"m2"_s));
    // the order the kinds were selected in does not make two selections differ
    const ElementAuswahl b {{ElementArt::leuchte, u"l"_s, u"r"_s},
                            {ElementArt::moebel, u"m2"_s, u"og"_s}};
    EXPECT_EQ(a, b);

    a.setze(ElementArt::moebel, std::nullopt);
    EXPECT_FALSE(a.hat(ElementArt::moebel));
    EXPECT_TRUE(a.hat(ElementArt::leuchte));
}

TEST(ElementArten, AbwahlNimmtIhreGruppeUndDieDavor)
{
    const ElementAuswahl voll {{ElementArt::schornstein, u"s"_s},
                               {ElementArt::brandschutzSymbol, u"b"_s, u"eg"_s},
                               {ElementArt::oeffnung, u"o"_s, u"r"_s},
                               {ElementArt::verteilerdose, u"vd"_s, u"r"_s},
                               {ElementArt::textAnnotation, u"t"_s}};
    struct Fall
    {
        plan::Abwahl abwahl;
        QList<ElementArt> bleiben;
    };
    const Fall faelle[] = {
        {plan::Abwahl::mitObjekten,
         {ElementArt::oeffnung, ElementArt::verteilerdose, ElementArt::textAnnotation}},
        {plan::Abwahl::mitUmrissen, {ElementArt::verteilerdose, ElementArt::textAnnotation}},
        {plan::Abwahl::mitAllen, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.abwahl));
        ElementAuswahl a = voll;
        plan::leere(a, f.abwahl);
        QList<ElementArt> bleiben;
        for (const ElementRef &e : a.elemente())
            bleiben.append(e.art);
        EXPECT_EQ(bleiben, f.bleiben);
    }
}

// What a tap on one element lets go of a selection that holds one of each kind, and what a
// layer change and a tap beside everything in a section let go.
TEST(ElementArten, TippNimmtWasSeineZeileSagt)
{
    using A = ElementArt;
    ElementAuswahl voll;
    for (const plan::ElementArtZeile &zeile : plan::elementArten())
        voll.setze({zeile.art, u"alt"_s});
    const auto bleiben = [](const ElementAuswahl &a) {
        QList<A> arten;
        for (const ElementRef &e : a.elemente())
            arten.append(e.art);
        return arten;
    };
    const QList<A> geraeteUndTexte {A::unterverteilung,
                                    A::heizkreisverteiler,
                                    A::textAnnotation,
                                    A::rettungszeichen,
                                    A::dach,
                                    A::rettungsweg};
    const QList<A> geraeteBisWege {A::wandauslass,
                                   A::sensor,
                                   A::verteilerdose,
                                   A::unterverteilung,
                                   A::heizkreisverteiler,
                                   A::textAnnotation,
                                   A::dach,
                                   A::rettungsweg};
    // a cable strand, an anti-panic area and a strip go only with the whole selection
    const QList<A> nurMitAllem {A::antipanik, A::stripe};
    // a tap on an object takes the room outline and leaves the others
    const QList<A> kabelUndUmrisseOhneRaum {A::kabelstrang, A::zone, A::gebaeude, A::gelaende};
    struct Fall
    {
        A gewaehlt;
        QList<A> bleiben;
    };
    const Fall faelle[] = {
        // a luminaire or a group: every object, every outline, the openings and the exit sign
        {A::leuchte,
         QList<A> {A::leuchte} + geraeteBisWege + QList<A> {A::kabelstrang} + nurMitAllem},
        {A::leuchtenGruppe,
         geraeteBisWege + QList<A> {A::kabelstrang} + nurMitAllem + QList<A> {A::leuchtenGruppe}},
        // an object: the objects, the devices of a room, the openings and the room outline
        {A::treppe, QList<A> {A::treppe} + geraeteUndTexte + kabelUndUmrisseOhneRaum + nurMitAllem},
        {A::wandauslass,
         QList<A> {A::wandauslass} + geraeteUndTexte + kabelUndUmrisseOhneRaum + nurMitAllem},
        // an opening: the objects, the exit sign and the outlines it stands in; devices and
        // zones stay
        {A::oeffnung,
         QList<A> {A::oeffnung} + geraeteBisWege + QList<A> {A::kabelstrang, A::zone}
             + nurMitAllem},
        // a junction box or an anti-panic area joins what is selected
        {A::verteilerdose, {}},
        {A::antipanik, {}},
        // a board: the objects, the other boards, the outlets, the sensors and the openings
        {A::unterverteilung,
         QList<A> {A::verteilerdose,
                   A::unterverteilung,
                   A::textAnnotation,
                   A::rettungszeichen,
                   A::dach,
                   A::rettungsweg}
             + kabelUndUmrisseOhneRaum + nurMitAllem},
        {A::textAnnotation,
         QList<A> {A::wandauslass,
                   A::sensor,
                   A::verteilerdose,
                   A::unterverteilung,
                   A::heizkreisverteiler,
                   A::textAnnotation,
                   A::rettungszeichen,
                   A::dach,
                   A::rettungsweg}
             + kabelUndUmrisseOhneRaum + nurMitAllem},
        // a dimension: the objects, the room, its devices and the openings
        {A::bemassung,
         geraeteUndTexte + kabelUndUmrisseOhneRaum + QList<A> {A::bemassung} + nurMitAllem},
        // a route, a roof or an outline: the objects, every outline, the openings and the exit
        // sign; the cable strand stays, an anti-panic area goes with a route
        {A::rettungsweg, geraeteBisWege + QList<A> {A::kabelstrang, A::stripe}},
        {A::dach, geraeteBisWege + QList<A> {A::kabelstrang} + nurMitAllem},
        {A::raum, geraeteBisWege + QList<A> {A::kabelstrang, A::raum} + nurMitAllem},
        {A::gelaende, geraeteBisWege + QList<A> {A::kabelstrang, A::gelaende} + nurMitAllem},
        // a cable strand or the background image: the objects alone
        {A::kabelstrang,
         QList<A> {A::oeffnung,
                   A::wandauslass,
                   A::sensor,
                   A::verteilerdose,
                   A::unterverteilung,
                   A::heizkreisverteiler,
                   A::textAnnotation,
                   A::rettungszeichen,
                   A::dach,
                   A::rettungsweg,
                   A::kabelstrang,
                   A::raum,
                   A::zone,
                   A::gebaeude,
                   A::gelaende}
             + nurMitAllem},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(plan::elementArt(f.gewaehlt).name);
        ElementAuswahl a = voll;
        plan::waehle(a, {f.gewaehlt, u"neu"_s});
        EXPECT_EQ(a.id(f.gewaehlt), u"neu"_s);
        if (f.bleiben.isEmpty())
            EXPECT_EQ(a.elemente().size(), voll.elemente().size());
        else
            EXPECT_EQ(bleiben(a), f.bleiben);
    }

    ElementAuswahl ebene = voll;
    plan::leere(ebene, plan::AbwahlAnlass::ebenenwechsel);
    for (const A art : {A::wandauslass,
                        A::sensor,
                        A::unterverteilung,
                        A::heizkreisverteiler,
                        A::dach,
                        A::kabelstrang})
        EXPECT_FALSE(ebene.hat(art)) << plan::elementArt(art).name;
    EXPECT_TRUE(ebene.hat(A::rettungsweg));
    EXPECT_EQ(ebene.elemente().size(), voll.elemente().size() - 6);

    ElementAuswahl schnitt = voll;
    plan::leere(schnitt, plan::AbwahlAnlass::schnittTippen);
    EXPECT_EQ(bleiben(schnitt),
              (QList<A> {A::wandauslass,
                         A::sensor,
                         A::verteilerdose,
                         A::unterverteilung,
                         A::heizkreisverteiler,
                         A::textAnnotation,
                         A::rettungszeichen,
                         A::dach,
                         A::rettungsweg,
                         A::kabelstrang,
                         A::raum,
                         A::zone,
                         A::gebaeude,
                         A::gelaende,
                         A::bemassung,
                         A::pfeilLinie,
                         A::antipanik,
                         A::stripe,
                         A::leuchtenGruppe,
                         A::hintergrundBild}));
}

TEST(ElementArten, ZeilenRegeln)
{
    // a row per kind, in the order of the kinds
    for (std::size_t i = 0; i < plan::elementArten().size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(plan::elementArten()[i].art), i);

    // the section frames the first selected kind that has a body there; a stair has none
    EXPECT_EQ(plan::schnittRahmenId({{ElementArt::treppe, u"t"_s}}), std::nullopt);
    EXPECT_EQ(plan::schnittRahmenId({{ElementArt::treppe, u"t"_s}, {ElementArt::aufzug, u"a"_s}}),
              u"a"_s);

    // a fire-safety sign of 0.4 m is hit within 10 units of its centre, the first one first
    EtageModel etage;
    BrandschutzSymbolInstanz s;
    s.id = u"b1"_s;
    s.positionM = {2, 1};
    s.groesseM = 0.4;
    etage.brandschutzSymbole = {s, s};
    etage.brandschutzSymbole[1].id = u"b2"_s;
    ASSERT_TRUE(plan::elementArt(ElementArt::brandschutzSymbol).trefferPlan);
    const auto treffer = [](const EtageModel &e, QPointF p, double t) {
        return plan::naechsterTreffer(ElementArt::brandschutzSymbol, {&e}, p, t);
    };
    EXPECT_EQ(treffer(etage, {110, 50}, 25)->id, u"b1"_s);
    EXPECT_EQ(treffer(etage, {100, 60.5}, 25), std::nullopt);
}

TEST(ElementArten, TastenZielNachRang)
{
    using A = ElementArt;
    struct Fall
    {
        ElementAuswahl auswahl;
        std::optional<A> pfeil;
        std::optional<A> entf;
    };
    const QList<Fall> faelle {
        // a luminaire goes before a sensor for both keys
        {{{A::sensor, u"s"_s, u"r"_s}, {A::leuchte, u"l"_s, u"r"_s}}, A::leuchte, A::leuchte},
        // an opening is deleted first but never nudged
        {{{A::oeffnung, u"o"_s, u"r"_s}, {A::moebel, u"m"_s, u"eg"_s}}, A::moebel, A::oeffnung},
        // the two keys order junction boxes and furniture differently
        {{{A::moebel, u"m"_s, u"eg"_s}, {A::verteilerdose, u"v"_s, u"r"_s}},
         A::verteilerdose,
         A::moebel},
        // a wall outlet is deleted, not nudged
        {{{A::wandauslass, u"w"_s, u"r"_s}}, std::nullopt, A::wandauslass},
        // kinds the keys leave alone
        {{{A::heizkreisverteiler, u"h"_s}, {A::rettungszeichen, u"z"_s, u"r"_s}},
         std::nullopt,
         std::nullopt},
    };
    for (const Fall &f : faelle) {
        const auto p = plan::pfeilZiel(f.auswahl);
        const auto e = plan::entfZiel(f.auswahl);
        EXPECT_EQ(p ? std::optional(p->art) : std::nullopt, f.pfeil);
        EXPECT_EQ(e ? std::optional(e->art) : std::nullopt, f.entf);
    }
}

TEST(ElementArten, VerschiebenEntfernenUndZuruecksetzen)
{
    EtageModel e;
    RaumModel r;
    r.id = u"r"_s;
    SensorInstanz s1;
    s1.id = u"s1"_s;
    s1.position = {1, 1};
    SensorInstanz s2 = s1;
    s2.id = u"s2"_s;
    r.sensoren = {s1, s2};
    e.raeume = {r};
    TreppeInstanz t;
    t.id = u"t"_s;
    t.antrittM = {1, 1};
    t.austrittM = {3, 1};
    t.zwischenpunkteM = {{2, 1}};
    e.treppen = {t};
    AufzugInstanz leer;
    leer.id = u"a"_s;
    e.aufzuege = {leer};
    SchachtInstanz schacht;
    schacht.id = u"sch"_s;
    schacht.polygon = {{0, 0}, {50, 0}, {50, 50}};
    e.schaechte = {schacht};

    const QPointF d {0.2, -0.02};
    const auto &sensor = plan::elementArt(ElementArt::sensor);
    const ElementRef s2ref {ElementArt::sensor, u"s2"_s, u"r"_s};
    ASSERT_TRUE(sensor.verschiebe(e, s2ref, d));
    EXPECT_EQ(e.raeume[0].sensoren[1].position, QPointF(1.2, 0.98));
    EXPECT_EQ(e.raeume[0].sensoren[0].position, QPointF(1, 1));
    // another room's id or a gone element moves nothing
    EXPECT_FALSE(sensor.verschiebe(e, {ElementArt::sensor, u"s2"_s, u"x"_s}, d));
    EXPECT_FALSE(sensor.verschiebe(e, {ElementArt::sensor, u"weg"_s, u"r"_s}, d));

    // the whole stair moves with its start
    ASSERT_TRUE(
        plan::elementArt(ElementArt::treppe).verschiebe(e, {ElementArt::treppe, u"t"_s}, d));
    EXPECT_EQ(e.treppen[0].austrittM, QPointF(3.2, 0.98));
    EXPECT_EQ(e.treppen[0].zwischenpunkteM[0], QPointF(2.2, 0.98));
    // a lift without outline stays; a shaft outline moves in drawing units
    EXPECT_FALSE(
        plan::elementArt(ElementArt::aufzug).verschiebe(e, {ElementArt::aufzug, u"a"_s}, d));
    ASSERT_TRUE(
        plan::elementArt(ElementArt::schacht).verschiebe(e, {ElementArt::schacht, u"sch"_s}, d));
    EXPECT_EQ(e.schaechte[0].polygon[1], QPointF(60, -1));

    // a removal put back lands at its old place, once
    const EtageModel vorher = e;
    const ElementRef s1ref {ElementArt::sensor, u"s1"_s, u"r"_s};
    ASSERT_TRUE(sensor.entferne(e, s1ref));
    EXPECT_FALSE(sensor.entferne(e, s1ref));
    ASSERT_EQ(e.raeume[0].sensoren.size(), 1);
    ASSERT_TRUE(sensor.zurueckSetzen(e, vorher, s1ref));
    EXPECT_FALSE(sensor.zurueckSetzen(e, vorher, s1ref));
    ASSERT_EQ(e.raeume[0].sensoren.size(), 2);
    EXPECT_EQ(e.raeume[0].sensoren[0].id, u"s1"_s);

    // every kind the Delete key removes from the store can put it back, and its notice names
    // what went
    for (const plan::ElementArtZeile &z : plan::elementArten()) {
        if (z.rangEntf == 0 || z.art == ElementArt::leuchte || z.art == ElementArt::oeffnung)
            continue;
        EXPECT_TRUE(z.entferne && z.zurueckSetzen) << z.name;
        EXPECT_TRUE(z.loeschHinweis) << z.name;
    }
}

TEST(ElementArten, TrefferVonMoebelUndWandauslass)
{
    // a table of 1.2 × 0.6 m centred at (100, 50) units, a stool of 0.2 m at (150, 50); an
    // outlet in each of two rooms, 25 units apart
    EtageModel etage;
    etage.id = u"eg"_s;
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {2, 1};
    tisch.breiteM = 1.2;
    tisch.tiefeM = 0.6;
    MoebelInstanz hocker = tisch;
    hocker.id = u"hocker"_s;
    hocker.positionM = {3, 1};
    hocker.breiteM = 0.2;
    hocker.tiefeM = 0.2;
    etage.moebel = {tisch, hocker};
    for (const auto &[raumId, y] : {std::pair {u"r1"_s, 1.5}, std::pair {u"r2"_s, 2.0}}) {
        RaumModel raum;
        raum.id = raumId;
        WandauslassInstanz w;
        w.id = u"w-"_s + raumId;
        w.position = {4, y};
        raum.wandauslaesse = {w};
        etage.raeume.append(raum);
    }

    struct Fall
    {
        ElementArt art;
        QPointF punkt;
        double toleranz;
        std::optional<ElementRef> treffer;
    };
    using A = ElementArt;
    const std::vector<Fall> faelle {
        // inside the table's half diagonal (33.5 units) at a fine scale, and just beyond it
        {A::moebel, {70, 50}, 7.5, ElementRef {A::moebel, u"tisch"_s, u"eg"_s}},
        {A::moebel, {66, 50}, 7.5, std::nullopt},
        // the stool is smaller than a finger: hit within the finger's radius only, and where
        // it overlaps the table then, the nearer centre wins
        {A::moebel, {130, 50}, 7.5, ElementRef {A::moebel, u"tisch"_s, u"eg"_s}},
        {A::moebel, {130, 50}, 25, ElementRef {A::moebel, u"hocker"_s, u"eg"_s}},
        {A::moebel, {170, 50}, 25, ElementRef {A::moebel, u"hocker"_s, u"eg"_s}},
        {A::moebel, {170, 50}, 7.5, std::nullopt},
        // the nearest outlet names its own room
        {A::wandauslass, {200, 80}, 25, ElementRef {A::wandauslass, u"w-r1"_s, u"r1"_s}},
        {A::wandauslass, {200, 96}, 25, ElementRef {A::wandauslass, u"w-r2"_s, u"r2"_s}},
        // a tap as far as the radius is a miss
        {A::wandauslass, {200, 125}, 25, std::nullopt},
    };
    for (const Fall &f : faelle) {
        ASSERT_TRUE(plan::elementArt(f.art).trefferPlan);
        const auto treffer = [art = f.art](const EtageModel &e, QPointF p, double t) {
            return plan::naechsterTreffer(art, {&e}, p, t);
        };
        EXPECT_EQ(treffer(etage, f.punkt, f.toleranz), f.treffer)
            << plan::elementArt(f.art).name << " " << f.punkt.x() << "," << f.punkt.y();
    }
}
