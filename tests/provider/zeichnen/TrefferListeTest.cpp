#include "logik/plan/ElementArten.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/WandOeffnung.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <gtest/gtest.h>

namespace trefferlistetest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// Every kind with a plan hit test stacked over one point of room r1, (100, 75) units: a sign,
// three luminaires of the drawing state, furniture, a washbasin, a lift, a stair and a column;
// a sensor that only installation mode shows.
struct Stapel : ZeichenUmgebung
{
    plan::Ansicht ansicht;
    PlanBedienung bedienung {n, dienste()};
    static constexpr QPointF punkt {100, 75};

    PlanBedienung::Dienste dienste()
    {
        PlanBedienung::Dienste d;
        d.ansicht = [this] { return ansicht; };
        d.melden = [](const QString &, PlanBedienung::HinweisArt, std::function<void()>) {};
        return d;
    }

    Stapel()
    {
        EtageModel &e = gespeicherteEtage();
        BrandschutzSymbolInstanz schild;
        schild.id = u"schild"_s;
        schild.positionM = {2, 1.5};
        schild.groesseM = 0.4;
        e.brandschutzSymbole = {schild};
        MoebelInstanz tisch;
        tisch.id = u"tisch"_s;
        tisch.positionM = {2, 1.5};
        tisch.breiteM = 1.2;
        tisch.tiefeM = 0.6;
        e.moebel = {tisch};
        SanitaerInstanz becken;
        becken.id = u"becken"_s;
        becken.positionM = {2.2, 1.5};
        becken.breiteM = 0.5;
        becken.tiefeM = 0.4;
        e.sanitaer = {becken};
        AufzugInstanz aufzug;
        aufzug.id = u"aufzug"_s;
        aufzug.schachtPolygon = {{90, 65}, {110, 65}, {110, 85}, {90, 85}};
        e.aufzuege = {aufzug};
        TreppeInstanz treppe;
        treppe.id = u"treppe"_s;
        treppe.antrittM = {1, 1.5};
        treppe.austrittM = {3, 1.5};
        e.treppen = {treppe};
        StuetzeInstanz stuetze;
        stuetze.id = u"stuetze"_s;
        stuetze.positionM = {2, 1.6};
        e.stuetzen = {stuetze};
        SensorInstanz sensor;
        sensor.id = u"sensor"_s;
        sensor.position = {2, 1.55};
        e.raeume[0].sensoren = {sensor};
        n.aendere([](ZeichenZustand &z) {
            LeuchtenInstanz notleuchte = zeichenLeuchte(u"not"_s, {2, 1.7});
            notleuchte.kontext = LeuchtenKontext::notbeleuchtung;
            LeuchtenInstanz zeichen = zeichenLeuchte(u"rz"_s, {2, 1.3});
            zeichen.kontext = LeuchtenKontext::rettungszeichen;
            z.leuchtenProRaum[u"r1"_s] = {notleuchte, zeichen, zeichenLeuchte(u"l1"_s, {2.1, 1.5})};
        });
    }

    QStringList liste() const
    {
        QStringList ids;
        for (const zeichnen::Treffer &t :
             zeichnen::trefferListe(z(), &etage(), punkt, ansicht.scale))
            ids.append(t.label + u":"_s + t.ref.id);
        return ids;
    }
};

TEST(TrefferListe, JedeArtNachRangUndAbstandUndNachEbene)
{
    Stapel u;
    // the sign before the luminaires, those before the exit sign and the emergency luminaire,
    // furniture before architecture; within a rank nearest first, hit areas in the kinds' order
    EXPECT_EQ(u.liste(),
              (QStringList {u"Brandschutz-Symbol:schild"_s,
                            u"Leuchte:l1"_s,
                            u"Rettungszeichen:rz"_s,
                            u"Notleuchte:not"_s,
                            u"Möbel:tisch"_s,
                            u"Sanitär:becken"_s,
                            u"Aufzug:aufzug"_s,
                            u"Treppe:treppe"_s,
                            u"Stütze:stuetze"_s,
                            u"Raum:r1"_s}));

    // a hidden layer takes its kind out; the emergency luminaires have a layer of their own
    u.n.aendere([](ZeichenZustand &z) { z.ebeneSichtbar[ZeichenEbene::leuchten] = false; });
    EXPECT_FALSE(u.liste().contains(u"Leuchte:l1"_s));
    EXPECT_TRUE(u.liste().contains(u"Notleuchte:not"_s));

    // installation mode shows the devices and no light; kinds on no layer stay
    u.n.aendere([](ZeichenZustand &z) {
        z.ebeneSichtbar.clear();
        z.installationsModus = true;
    });
    EXPECT_EQ(u.liste(),
              (QStringList {u"Brandschutz-Symbol:schild"_s,
                            u"Sensor:sensor"_s,
                            u"Möbel:tisch"_s,
                            u"Sanitär:becken"_s,
                            u"Aufzug:aufzug"_s,
                            u"Treppe:treppe"_s,
                            u"Stütze:stuetze"_s,
                            u"Raum:r1"_s}));

    // the delete tool offers no sign: signs go through their own panel
    u.n.aendere([](ZeichenZustand &z) { z.installationsModus = false; });
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::loeschen);
    EXPECT_FALSE(u.liste().contains(u"Brandschutz-Symbol:schild"_s));
    EXPECT_EQ(u.liste().first(), u"Leuchte:l1"_s);

    // beside the stack only the room is left, and outside it nothing
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    EXPECT_EQ(zeichnen::trefferListe(u.z(), &u.etage(), {180, 20}, 1).size(), 1);
    EXPECT_TRUE(zeichnen::trefferListe(u.z(), &u.etage(), {250, 20}, 1).isEmpty());
}

TEST(TrefferListe, AuswahlTapsWaehlenJedeArtAlleinUndWechselnDurch)
{
    Stapel u;
    using A = ElementArt;
    const QList<std::optional<A>> folge {A::brandschutzSymbol,
                                         A::leuchte,
                                         A::rettungszeichen,
                                         A::leuchte,
                                         A::moebel,
                                         A::sanitaer,
                                         A::aufzug,
                                         A::treppe,
                                         A::stuetze,
                                         std::nullopt,
                                         A::brandschutzSymbol};
    for (qsizetype i = 0; i < folge.size(); ++i) {
        u.bedienung.tippen(Stapel::punkt + QPointF(0, i % 2));
        const ElementAuswahl &auswahl = u.z().auswahl;
        if (!folge[i]) {
            EXPECT_EQ(auswahl, (ElementAuswahl {{ElementArt::raum, u"r1"_s}})) << i;
            continue;
        }
        // one element at a time: a tap's pick takes the one before away
        ASSERT_EQ(auswahl.elemente().size(), 1) << i;
        EXPECT_EQ(auswahl.elemente().first().art, *folge[i]) << i;
        EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum)) << i;
    }
    // the exit sign names its room, the floor's kinds their floor
    u.bedienung.tippen({300, 300});
    u.bedienung.tippen(Stapel::punkt);
    u.bedienung.tippen(Stapel::punkt);
    u.bedienung.tippen(Stapel::punkt);
    EXPECT_EQ(u.z().auswahl.von(A::rettungszeichen),
              (ElementRef {A::rettungszeichen, u"rz"_s, u"r1"_s}));
    u.bedienung.tippen({300, 300});
    u.bedienung.tippen(Stapel::punkt);
    EXPECT_EQ(u.z().auswahl.von(A::brandschutzSymbol),
              (ElementRef {A::brandschutzSymbol, u"schild"_s, u"e"_s}));
}

// A window of 1 m on r1's top wall at 2 m swings into the room: it is hit within its width of
// the point half its width inside, before the room; a door beats a breakthrough, a window a door;
// the copy a coupled neighbour holds is never hit, and the delete tool leaves openings alone.
TEST(TrefferListe, OeffnungenVorDemRaumOhneGekoppelteKopie)
{
    ZeichenUmgebung u;
    PlanBedienung bedienung {u.n, {}};
    const auto oeffnung = [](const QString &id, WandOeffnungsTyp typ, int kante, double pos) {
        WandOeffnung o;
        o.id = id;
        o.typ = typ;
        o.kanteIndex = kante;
        o.positionEntlangM = pos;
        o.breiteM = 1.0;
        return o;
    };
    WandOeffnung kopie = oeffnung(u"kopie"_s, WandOeffnungsTyp::tuer, 0, 2.2);
    kopie.gekoppelterRaumId = u"r2"_s;
    u.gespeicherteEtage().raeume[0].oeffnungen = {
        oeffnung(u"durch"_s, WandOeffnungsTyp::durchbruch, 0, 1.8),
        oeffnung(u"fenster"_s, WandOeffnungsTyp::fenster, 0, 2),
        kopie,
    };
    const auto liste = [&](QPointF p) {
        QStringList ids;
        for (const zeichnen::Treffer &t : zeichnen::trefferListe(u.z(), &u.etage(), p, 1))
            ids.append(t.label + u":"_s + t.ref.id);
        return ids;
    };
    // the nearest opening only: the window's point (100, 25) is nearer than the breakthrough's
    EXPECT_EQ(liste({100, 40}), (QStringList {u"Fenster:fenster"_s, u"Raum:r1"_s}));
    EXPECT_EQ(liste({88, 30}), (QStringList {u"Durchbruch:durch"_s, u"Raum:r1"_s}));
    // nearest to the coupled copy's point, yet the window is what lies there for this room
    EXPECT_EQ(liste({110, 30}), (QStringList {u"Fenster:fenster"_s, u"Raum:r1"_s}));
    // beyond the width of every opening only the room is left
    EXPECT_EQ(liste({100, 120}), (QStringList {u"Raum:r1"_s}));

    // the tap selects the opening with its room, the next one at the same spot the room
    bedienung.tippen({100, 40});
    EXPECT_EQ(u.z().auswahl.von(ElementArt::oeffnung),
              (ElementRef {ElementArt::oeffnung, u"fenster"_s, u"r1"_s}));
    bedienung.tippen({100, 42});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r1"_s);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::oeffnung));
}

// A text of one line of two characters, 14 px, at the origin: at scale 1 its box reaches from −4
// to 19.4 units across and −4 to 21.5 down, edges included; at scale 2 half as far plus 2. It is
// picked before a luminaire under it, by the select tool only.
TEST(TrefferListe, TextNachSeinemKastenAufDemSchirm)
{
    ZeichenUmgebung u;
    TextAnnotationInstanz text;
    text.id = u"text"_s;
    text.text = u"ab"_s;
    text.schriftgroessePx = 14;
    u.gespeicherteEtage().textAnnotationen = {text};
    struct Fall
    {
        QPointF punkt;
        double skala;
        bool treffer;
    };
    const Fall faelle[] {
        {{19.4, 10}, 1, true},
        {{19.5, 10}, 1, false},
        {{10, 21.5}, 1, true},
        {{10, 21.6}, 1, false},
        {{-4, -4}, 1, true},
        {{-4.1, 0}, 1, false},
        {{9.7, 5}, 2, true},
        {{9.8, 5}, 2, false},
    };
    for (const Fall &f : faelle) {
        const auto liste = zeichnen::trefferListe(u.z(), &u.etage(), f.punkt, f.skala);
        const bool getroffen =
            !liste.isEmpty() && liste.first().ref.art == ElementArt::textAnnotation;
        EXPECT_EQ(getroffen, f.treffer) << f.punkt.x() << "," << f.punkt.y() << " @" << f.skala;
    }

    u.n.aendere([](ZeichenZustand &z) {
        z.leuchtenProRaum[u"r1"_s] = {zeichenLeuchte(u"l1"_s, {0.2, 0.2})};
    });
    const auto liste = zeichnen::trefferListe(u.z(), &u.etage(), {10, 10}, 1);
    ASSERT_GE(liste.size(), 2);
    EXPECT_EQ(liste[0].label, u"Text"_s);
    EXPECT_EQ(liste[1].ref.id, u"l1"_s);
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::loeschen);
    EXPECT_EQ(zeichnen::trefferListe(u.z(), &u.etage(), {10, 10}, 1).first().ref.id, u"l1"_s);
}

} // namespace

} // namespace trefferlistetest
