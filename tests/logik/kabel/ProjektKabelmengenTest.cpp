#include "logik/kabel/ProjektKabelmengen.h"

#include "logik/bericht/Kabellaufplan.h"
#include "logik/kabel/Aufmass.h"
#include "logik/kabel/Kabelbezeichnungen.h"
#include "logik/kabel/KabellaengeUebersicht.h"
#include "logik/kabel/MengenSchaetzung.h"
#include "logik/plan/KabelMaler.h"
#include "logik/projektseiten/KabelSchaetzung.h"
#include "logik/stueckliste/AngebotPositionen.h"
#include "logik/verteiler/Stromlaufplan.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/ProjektModel.h"

#include <QStringList>

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace projektkabelmengentest {

using namespace Qt::StringLiterals;

namespace {

// a board, a luminaire and a socket outlet in a 12 × 6 m room of a 2.8 m floor
EtageModel etage(const QString &id)
{
    EtageModel e;
    e.id = id;
    e.bezeichnung = id;
    e.deckenhoehe = 2.8;
    UnterverteilungInstanz uv;
    uv.id = u"UV"_s + id;
    e.unterverteilungen = {uv};
    RaumModel r;
    r.id = u"R"_s + id;
    r.bezeichnung = u"Wohnen"_s;
    r.deckenhoehe = 2.8;
    r.polygon = {{0, 0}, {600, 0}, {600, 300}, {0, 300}};
    LeuchtenInstanz l;
    l.id = u"L"_s + id;
    l.position = {300, 150};
    l.montagehoeheM = 2.5;
    r.leuchten = {l};
    WandauslassInstanz w;
    w.id = u"W"_s + id;
    w.position = {600, 150};
    w.felderUnten = {WandauslassFeldTyp::steckdose230V};
    r.wandauslaesse = {w};
    r.anzahlHeizkreise = 0;
    e.raeume = {r};
    return e;
}

KabelstrangModel strang(const QString &von, const QString &nach, double meter)
{
    KabelstrangAst a;
    a.id = von + nach;
    a.punkte = {{0, 0}, {meter * 50, 0}};
    a.verlegungsart = KabelVerlegungsart::putz;
    a.startObjektId = von;
    a.endObjektId = nach;
    KabelstrangModel s;
    s.aeste = {a};
    return s;
}

// EG drawn, OG estimated, DG empty
ProjektModel haus()
{
    EtageModel eg = etage(u"EG"_s);
    eg.kabelstraenge = {strang(u"UVEG"_s, u"LEG"_s, 10), strang(u"UVEG"_s, u"WEG"_s, 8)};
    for (auto &s : eg.kabelstraenge)
        s.parentId = eg.id;
    EtageModel og = etage(u"OG"_s);
    og.etageNummer = 1;
    EtageModel dg;
    dg.id = u"DG"_s;
    dg.bezeichnung = u"DG"_s;
    dg.etageNummer = 2;
    GebaeudeModel b;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {eg, og, dg};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};
    return p;
}

} // namespace

// One take-off per floor, the drawn strands where there are any, and the project's sum of them.
TEST(ProjektKabelmengen, JeEtageAusAufmassOderSchaetzung)
{
    const ProjektModel p = haus();
    const kabel::ProjektKabelmengen m = kabel::projektKabelmengen(p);
    ASSERT_EQ(m.etagen.size(), 2);
    EXPECT_EQ(m.etagen[0].label, u"Haus · EG"_s);
    EXPECT_TRUE(m.etagen[0].ausAufmass);
    EXPECT_EQ(m.etagen[1].label, u"Haus · OG"_s);
    EXPECT_FALSE(m.etagen[1].ausAufmass);
    const auto &etagen = p.grundstuecke[0].gebaeude[0].etagen;
    EXPECT_EQ(m.etagen[0].mengen,
              kabel::berechneEtageAusKabelstraengen(etagen[0], etagen[0].kabelstraenge));
    EXPECT_EQ(m.etagen[1].mengen, kabel::berechneEtage(etagen[1]));
    ASSERT_FALSE(m.gesamt.leer());
    for (const auto &[bezeichnung, meter] : m.gesamt.eintraege)
        EXPECT_NEAR(meter,
                    m.etagen[0].mengen.gesamt.wert(bezeichnung)
                        + m.etagen[1].mengen.gesamt.wert(bezeichnung),
                    1e-9)
            << bezeichnung.toStdString();
    EXPECT_TRUE(m.gemischt());
    EXPECT_FALSE(m.allesAusAufmass());
    EXPECT_EQ(kabel::zuschlagHinweis(m),
              u"Alle Längen inkl. 15 % Zuschlag für Verschnitt und Reserve; aus Aufmaß: "
              "Haus · EG; geschätzt: Haus · OG."_s);
    EXPECT_EQ(kabel::herkunftText(m.etagen[1]), u"geschätzt"_s);
    EXPECT_EQ(kabel::zuschlagHinweis({}),
              u"Alle Längen inkl. 15 % Zuschlag für Verschnitt und Reserve."_s);
}

// A special consumer's socket is taken off with the cable its breaker needs, the one the
// circuit diagram names: 32 A three-phase on 6 mm² (IEC 60364-5-52:2009 Table B.52.4, Cu/PVC,
// 30 °C, three loaded: 4 mm² carries 28 A in B1 and 27 A in B2, 6 mm² 36 A and 34 A), 25 A
// single-phase on 4 mm² (two loaded: 2.5 mm² 24 A and 23 A). The old take-off laid the wallbox
// and the water heater on 5×4 and the 25 A storage heater on 3×2,5.
TEST(ProjektKabelmengen, VerbraucherAmWandauslassMitDemKabelSeinerSicherung)
{
    using F = WandauslassFeldTyp;
    EtageModel e = etage(u"EG"_s);
    RaumModel &r = e.raeume[0];
    const struct
    {
        F feld;
        QString kabel;
    } faelle[] = {
        {F::svWallbox, u"NYM-J 5×6"_s},
        {F::svDurchlauferhitzer, u"NYM-J 5×6"_s},
        {F::svHerdMitBackofen, u"NYM-J 5×4"_s},
        {F::svWarmwasserspeicher, u"NYM-J 3×4"_s},
        {F::svKochfeld, u"NYM-J 5×2,5"_s},
    };
    r.wandauslaesse.clear();
    for (const auto &f : faelle) {
        WandauslassInstanz w;
        w.id = u"W"_s + QString::number(r.wandauslaesse.size());
        w.position = {100.0 * (r.wandauslaesse.size() + 1), 0};
        w.felderUnten = {f.feld};
        r.wandauslaesse.append(w);
    }
    const kabel::EtageKabelmengen m = kabel::berechneEtage(e);
    for (const QString &kabel : {u"NYM-J 5×6"_s, u"NYM-J 5×4"_s, u"NYM-J 3×4"_s, u"NYM-J 5×2,5"_s})
        EXPECT_GT(m.gesamt.wert(kabel), 0) << kabel.toStdString();
    EXPECT_EQ(m.gesamt.wert(u"NYM-J 3×2,5"_s), 0);
    EXPECT_EQ(kabel::bezeichnungsLabel(u"NYM-J 5×6"_s),
              std::optional<QString>(u"Sonderverbraucher (3-ph. 32A)"_s));

    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};
    const verteiler::StromlaufplanDaten plan = verteiler::stromlaufplan(p);
    ASSERT_EQ(plan.verteiler.size(), 1);
    QStringList imPlan;
    for (const verteiler::StromlaufAbgang &a : plan.verteiler[0].abgaenge)
        if (a.kategorie == u"sonder"_s)
            imPlan.append(a.kabel);
    QStringList erwartet;
    for (const auto &f : faelle)
        erwartet.append(f.kabel);
    EXPECT_EQ(imPlan, erwartet);

    // the room of the outlets holds their metres, and the report's cable plan gives its
    // circuits those metres, not a second estimate (8,3 m beside the take-off's 12,1 m)
    const kabel::Kabelmengen imRaum = kabel::raumKabelmengen(e).value(r.id);
    const bericht::kabellauf::Baum baum = bericht::kabellauf::baueBaum(g, b);
    for (const QString &kabel :
         {u"NYM-J 5×6"_s, u"NYM-J 5×4"_s, u"NYM-J 3×4"_s, u"NYM-J 5×2,5"_s}) {
        EXPECT_NEAR(imRaum.wert(kabel), m.gesamt.wert(kabel), 1e-9) << kabel.toStdString();
        double imKabelplan = 0;
        for (const auto &k : baum.knoten)
            for (const auto &gruppe : k.fiGruppen)
                for (const auto &c : gruppe.kreise)
                    if (c.kabel == kabel)
                        imKabelplan += c.laengeM;
        EXPECT_NEAR(imKabelplan, m.gesamt.wert(kabel), 1e-9) << kabel.toStdString();
    }
}

// A strand drawn to a special consumer's outlet is labelled on the plan with the cable the
// take-off and the circuit diagram give that circuit: a wallbox strand named "WA-Routing
// Garage" read "NYM-J 3×1,5" beside a 5×6 take-off. A strand to a socket keeps its named kind.
TEST(ProjektKabelmengen, StrangZumVerbraucherTraegtDasKabelSeinesKreises)
{
    using F = WandauslassFeldTyp;
    EtageModel e = etage(u"EG"_s);
    RaumModel &r = e.raeume[0];
    r.wandauslaesse[0].felderUnten = {F::steckdose230V, F::svWallbox};
    WandauslassInstanz herd;
    herd.id = u"herd"_s;
    herd.position = {0, 150};
    herd.felderUnten = {F::svHerdMitBackofen};
    r.wandauslaesse.append(herd);
    e.kabelstraenge = {strang(u"UVEG"_s, u"WEG"_s, 9), strang(u"UVEG"_s, u"herd"_s, 4)};
    e.kabelstraenge[0].bezeichnung = u"WA-Routing Garage"_s;
    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};
    const verteiler::StromlaufplanDaten schaltplan = verteiler::stromlaufplan(p);
    ASSERT_EQ(schaltplan.verteiler.size(), 1);
    QStringList kreise;
    for (const verteiler::StromlaufAbgang &a : schaltplan.verteiler[0].abgaenge)
        if (a.kategorie == u"sonder"_s)
            kreise.append(a.kabel);
    ASSERT_EQ(kreise, QStringList({u"NYM-J 5×6"_s, u"NYM-J 5×4"_s}));

    const kabel::EtageKabelmengen aufmass = kabel::etageKabelmengen(e);
    for (qsizetype i = 0; i < e.kabelstraenge.size(); ++i) {
        const std::optional<QString> kabel =
            kabel::verbraucherKabelDesStrangs(e, e.kabelstraenge[i]);
        ASSERT_TRUE(kabel);
        EXPECT_EQ(*kabel, kreise[i]);
        EXPECT_GT(aufmass.gesamt.wert(*kabel), 0) << kabel->toStdString();
        plan::Kabelstrang imPlan;
        imPlan.bezeichnung = e.kabelstraenge[i].bezeichnung;
        imPlan.verbraucherKabel = kabel;
        EXPECT_EQ(plan::kabelBeschriftung(imPlan), *kabel);
    }

    KabelstrangModel zurSteckdose = strang(u"UVEG"_s, u"WEG"_s, 9);
    r.wandauslaesse[0].felderUnten = {F::steckdose230V};
    EXPECT_FALSE(kabel::verbraucherKabelDesStrangs(e, zurSteckdose));
    plan::Kabelstrang steckdose;
    steckdose.bezeichnung = u"Kabelstrang 2"_s;
    EXPECT_EQ(plan::kabelBeschriftung(steckdose), u"NYM-J 3×1,5"_s);
}

// The bill of materials, the cable page and the project page's tile read that one take-off.
TEST(ProjektKabelmengen, StuecklisteKabelseiteUndKachelZeigenDieselbenMeter)
{
    const ProjektModel p = haus();
    const kabel::ProjektKabelmengen m = kabel::projektKabelmengen(p);

    int kabelPositionen = 0;
    for (const AngebotPosition &pos :
         stueckliste::stuecklisteZuAngebotPositionen({}, {}, std::nullopt, p)) {
        if (pos.kategorie != AngebotKategorie::kabel || pos.menge <= 0)
            continue;
        ++kabelPositionen;
        EXPECT_NEAR(pos.menge, std::round(m.gesamt.wert(pos.bezeichnung) * 10) / 10, 1e-9)
            << pos.bezeichnung.toStdString();
    }
    EXPECT_EQ(kabelPositionen, m.gesamt.eintraege.size());

    const kabel::KabellaengeUebersicht seite = kabel::kabellaengeUebersicht(p);
    ASSERT_EQ(seite.etagen.size(), m.etagen.size());
    for (qsizetype i = 0; i < m.etagen.size(); ++i) {
        EXPECT_EQ(seite.etagen[i].ergebnis, m.etagen[i].mengen);
        EXPECT_EQ(seite.etagen[i].ausAufmass, m.etagen[i].ausAufmass);
    }

    const auto zeilen = projektseiten::kabelDigest(m);
    const kabel::Kabelmengen kabel = kabel::nurKabel(m.gesamt);
    ASSERT_EQ(zeilen.size(), kabel.eintraege.size() + 1);
    EXPECT_TRUE(zeilen.back().gesamt);
    EXPECT_NEAR(zeilen.back().meter, kabel::summe(kabel), 1e-9);
    EXPECT_LT(kabel.eintraege.size(), m.gesamt.eintraege.size()) << "conduit left out";
}

// The report's cable plan runs each room circuit the metres the take-off gives its cable in that
// room: on the drawn floor the floor's metres (board-to-consumer runs aside) shared out by
// room, on the estimated floor the room's own estimate.
TEST(ProjektKabelmengen, KabelplanLiestDasAufmass)
{
    const ProjektModel p = haus();
    const GebaeudeModel &b = p.grundstuecke[0].gebaeude[0];
    const bericht::kabellauf::Baum baum = bericht::kabellauf::baueBaum(p.grundstuecke[0], b);
    const auto kreis = [&](const QString &uv, const QString &text) {
        for (const auto &k : baum.knoten)
            if (k.uv.id == uv)
                for (const auto &g : k.fiGruppen)
                    for (const auto &c : g.kreise)
                        if (c.bezeichnung == text)
                            return c.laengeM;
        return -1.0;
    };
    for (const EtageModel &e : b.etagen) {
        if (e.raeume.isEmpty())
            continue;
        const QHash<QString, kabel::Kabelmengen> raeume = kabel::raumKabelmengen(e);
        const kabel::Kabelmengen &wohnen = raeume.value(e.raeume[0].id);
        const QString uv = e.unterverteilungen[0].id;
        EXPECT_NEAR(kreis(uv, u"Wohnen · Licht"_s), wohnen.wert(kabel::nym3x15), 1e-9);
        EXPECT_NEAR(kreis(uv, u"Wohnen · Steckdose"_s), wohnen.wert(kabel::nymSteckdose), 1e-9);
        const kabel::EtageKabelmengen etage = kabel::etageKabelmengen(e);
        const kabel::Kabelmengen zusatz = kabel::zusatzKabelSchaetzung(e);
        for (const QString &bez : {kabel::nym3x15, kabel::nymSteckdose}) {
            EXPECT_GT(wohnen.wert(bez), 0) << e.id.toStdString() << " " << bez.toStdString();
            EXPECT_NEAR(wohnen.wert(bez), etage.gesamt.wert(bez) - zusatz.wert(bez), 1e-9)
                << e.id.toStdString() << ' ' << bez.toStdString();
        }
    }
}

} // namespace projektkabelmengentest
