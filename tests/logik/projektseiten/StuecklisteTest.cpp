#include "logik/projektseiten/Stueckliste.h"

#include "logik/projektseiten/KabelSchaetzung.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/SonderverbraucherInstanz.h"
#include "models/elemente/StripeGruppeModel.h"
#include "models/projekt/WandauslassInstanz.h"

#include <QHash>
#include <QMap>

#include <gtest/gtest.h>

namespace stuecklistetest {

using namespace Qt::StringLiterals;

namespace {

LeuchtenInstanz platz(const QString &leuchte, LeuchtenKontext kontext = LeuchtenKontext::allgemein)
{
    LeuchtenInstanz l;
    l.leuchtenId = leuchte;
    l.kontext = kontext;
    return l;
}

ProjektModel mitRaeumen(const QList<RaumModel> &raeume)
{
    EtageModel e;
    e.raeume = raeume;
    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};
    return p;
}

} // namespace

// Luminaires count by type over every room, emergency ones apart; a type missing from the
// catalogue is named by its id; light-band parts and strip supports are no single luminaires.
TEST(Stueckliste, LeuchtenNachTypUndKontext)
{
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lumo"_s;
    panel.modellName = u"Panel 600"_s;
    panel.artikelNummer = u"P-600"_s;
    panel.leistungW = 31.6;
    panel.dimmTyp = DimmTyp::dali;
    LeuchteModel band;
    band.id = u"band"_s;
    band.bauart = Bauart::lichtband;

    RaumModel a;
    a.leuchten = {platz(u"panel"_s), platz(u"panel"_s), platz(u"band"_s)};
    LeuchtenInstanz stuetze = platz(u"panel"_s);
    stuetze.istStripeStuetzstelle = true;
    RaumModel b;
    b.leuchten = {platz(u"panel"_s),
                  platz(u"panel"_s, LeuchtenKontext::notbeleuchtung),
                  platz(u"0123456789ab"_s),
                  stuetze};
    const auto s = projektseiten::stueckliste(
        mitRaeumen({a, b}), {panel, band}, projektseiten::GeraeteKabelSchaetzung {});

    ASSERT_EQ(s.leuchten.size(), 2);
    // sorted by title: "Leuchte (…" before "Lumo …"
    EXPECT_EQ(s.leuchten[0], (projektseiten::StuecklistenZeile {u"Leuchte (01234567…)"_s, {}, 1}));
    EXPECT_EQ(
        s.leuchten[1],
        (projektseiten::StuecklistenZeile {u"Lumo Panel 600"_s, u"Art. P-600 · 32 W · DALI"_s, 3}));
    ASSERT_EQ(s.notleuchten.size(), 1);
    EXPECT_EQ(s.notleuchten[0].anzahl, 1);
    EXPECT_TRUE(s.rettungszeichen.isEmpty());
    EXPECT_EQ(s.leuchtenGesamt(), 5);
    EXPECT_FALSE(s.leer());

    // a luminaire without dimming says so in words, never a bare "nein"
    panel.dimmTyp = DimmTyp::nein;
    const auto ohne = projektseiten::stueckliste(
        mitRaeumen({a}), {panel, band}, projektseiten::GeraeteKabelSchaetzung {});
    ASSERT_EQ(ohne.leuchten.size(), 1);
    EXPECT_EQ(ohne.leuchten[0].detail, u"Art. P-600 · 32 W · Nicht dimmbar"_s);
}

// Consumers count by name, fuse and flags; inserts by field type, empty fields not at all; a
// project with nothing is empty, one with only a sensor is not.
TEST(Stueckliste, VerbraucherEinsaetzeSensoren)
{
    EXPECT_TRUE(projektseiten::stueckliste(
                    mitRaeumen({RaumModel {}}), {}, projektseiten::GeraeteKabelSchaetzung {})
                    .leer());

    SonderverbraucherInstanz sauna;
    sauna.bezeichnung = u"Sauna"_s;
    sauna.absicherungA = 16;
    sauna.drehstrom = true;
    sauna.rcdPflicht = true;
    sauna.anzahl = 4;
    SonderverbraucherInstanz keiner = sauna;
    keiner.anzahl = 0;
    keiner.bezeichnung = u"Nichts"_s;
    WandauslassInstanz w;
    w.felderOben = {WandauslassFeldTyp::steckdose230V};
    w.felderUnten = {WandauslassFeldTyp::leer};
    RaumModel r;
    r.sonderverbraucher = {sauna, keiner};
    r.wandauslaesse = {w};
    r.sensoren.resize(2);
    const auto s =
        projektseiten::stueckliste(mitRaeumen({r}), {}, projektseiten::GeraeteKabelSchaetzung {});
    EXPECT_EQ(
        s.sonderverbraucher,
        (QList<projektseiten::StuecklistenZeile> {{u"Sauna"_s, u"16 A · 3-phasig · FI/LS"_s, 4}}));
    ASSERT_EQ(s.wandauslaesse.size(), 1);
    EXPECT_EQ(s.wandauslaesse[0].titel, wandauslassBezeichnung(WandauslassFeldTyp::steckdose230V));
    EXPECT_EQ(s.wandauslaesse[0].anzahl, 1);
    EXPECT_EQ(s.sensoren, 2);
    EXPECT_EQ(s.leuchtenGesamt(), 0);

    RaumModel nurSensor;
    nurSensor.sensoren.resize(1);
    EXPECT_FALSE(projektseiten::stueckliste(
                     mitRaeumen({nurSensor}), {}, projektseiten::GeraeteKabelSchaetzung {})
                     .leer());
}

// Four modules of 1.5 m whose centres span 6 m make a band of five segments, 7.5 m: one blind
// cover, rails 2 × 3 m and 1 × 1.5 m, two connectors, five fixings; a second such band counts
// the same line twice. A single module gets one 1.5 m rail, no connector and two fixings.
TEST(Stueckliste, Lichtbaender)
{
    LeuchteModel modul;
    modul.id = u"modul"_s;
    modul.bauart = Bauart::lichtband;
    modul.laengeM = 1.5;
    const auto band = [](const QString &gruppe, QList<double> xe) {
        QList<LeuchtenInstanz> l;
        for (const double x : xe) {
            LeuchtenInstanz p = platz(u"modul"_s);
            p.id = gruppe + QString::number(x);
            p.lichtbandGruppenId = gruppe;
            p.position = QPointF(x, 2);
            l.append(p);
        }
        return l;
    };
    RaumModel r;
    r.leuchten = band(u"a"_s, {0, 1.5, 4.5, 6}) + band(u"b"_s, {10, 11.5, 14.5, 16});
    LeuchtenInstanz einzeln = platz(u"modul"_s);
    einzeln.id = u"einzeln"_s;
    r.leuchten.append(einzeln);
    LeuchtenInstanz stuetze = platz(u"modul"_s);
    stuetze.lichtbandGruppenId = u"a"_s;
    stuetze.istStripeStuetzstelle = true;
    r.leuchten.append(stuetze);
    const auto s = projektseiten::stueckliste(
        mitRaeumen({r}), {modul}, projektseiten::GeraeteKabelSchaetzung {});

    EXPECT_TRUE(s.leuchten.isEmpty());
    ASSERT_EQ(s.lichtbaender.size(), 2);
    const projektseiten::LichtbandZeile &b = s.lichtbaender[0];
    EXPECT_EQ(b.anzahlBaender, 2);
    EXPECT_DOUBLE_EQ(b.laengeM, 7.5);
    EXPECT_EQ(b.leuchtenJeBand, 4);
    EXPECT_EQ(b.segmenteJeBand, 5);
    EXPECT_EQ(b.schienenJeBand, (QList<QPair<double, int>> {{3.0, 2}, {1.5, 1}}));
    EXPECT_EQ(b.verbinderJeBand, 2);
    EXPECT_EQ(b.befestigungJeBand, 5);
    const projektseiten::LichtbandZeile &e = s.lichtbaender[1];
    EXPECT_EQ(e.segmenteJeBand, 1);
    EXPECT_EQ(e.schienenJeBand, (QList<QPair<double, int>> {{1.5, 1}}));
    EXPECT_EQ(e.verbinderJeBand, 0);
    EXPECT_EQ(e.befestigungJeBand, 2);
}

// Rails from the longest length down, a rest above 1 cm one shortest rail more.
TEST(Stueckliste, Schienen)
{
    using S = QList<QPair<double, int>>;
    EXPECT_EQ(projektseiten::lichtbandSchienen(5, std::nullopt, 1.5), (S {{3.0, 2}, {1.5, 1}}));
    EXPECT_EQ(projektseiten::lichtbandSchienen(4, Schienensystem::ridiLineaEvo, 1.5),
              (S {{4.5, 1}, {1.5, 1}}));
    EXPECT_EQ(projektseiten::lichtbandSchienen(3, Schienensystem::triluxELineNext, 1.0),
              (S {{2.5, 1}, {1.25, 1}}));
    EXPECT_EQ(projektseiten::lichtbandSchienen(1, std::nullopt, 1.2), (S {{1.5, 1}}));
}

} // namespace stuecklistetest

namespace stuecklistetest {

namespace {

// a fixed estimate per floor id
class FesteKabel final : public projektseiten::KabelSchaetzung
{
public:
    QHash<QString, QMap<QString, double>> jeEtage;
    QMap<QString, double> etage(const EtageModel &e) const override { return jeEtage.value(e.id); }
};

StripeGruppeModel stripe(const QString &variante, double laengeM, int cctK)
{
    StripeGruppeModel s;
    s.varianteLeuchtenId = variante;
    s.cctK = cctK;
    s.stuetzpunkteM = {{0, 0}, {laengeM, 0}};
    return s;
}

} // namespace

// Strips of the same variant, colour temperature, switching and length (to the centimetre) are
// one line; a strip shorter than a centimetre is none. The floors' cable metres add up by name
// in the order first met, and the estimate's cables are labelled by their purpose.
TEST(Stueckliste, StripesUndKabel)
{
    LeuchteModel variante;
    variante.id = u"v"_s;
    variante.hersteller = u"Lumo"_s;
    RaumModel r;
    StripeGruppeModel tw = stripe(u"v"_s, 2.5, 3000);
    tw.tunableWhite = true;
    r.stripeGruppen = {stripe(u"v"_s, 2.5, 3000),
                       stripe(u"v"_s, 2.501, 3000),
                       tw,
                       stripe(u"v"_s, 2.5, 4000),
                       stripe(u"v"_s, 0.005, 3000)};
    ProjektModel p = mitRaeumen({r});
    EtageModel &eg = p.grundstuecke[0].gebaeude[0].etagen[0];
    eg.id = u"eg"_s;
    EtageModel og;
    og.id = u"og"_s;
    p.grundstuecke[0].gebaeude[0].etagen.append(og);
    FesteKabel kabel;
    kabel.jeEtage.insert(u"eg"_s, {{u"NYM-J 3×1,5"_s, 12.5}});
    kabel.jeEtage.insert(u"og"_s, {{u"CAT 6"_s, 4}, {u"NYM-J 3×1,5"_s, 7.5}});

    const auto s = projektseiten::stueckliste(p, {variante}, kabel);
    ASSERT_EQ(s.stripes.size(), 3);
    EXPECT_EQ(s.stripes[0].anzahlStripes, 2);
    EXPECT_DOUBLE_EQ(s.stripes[0].laengeJeStripeM, 2.5);
    EXPECT_EQ(s.stripes[0].cctK, 3000);
    ASSERT_TRUE(s.stripes[0].variante);
    EXPECT_EQ(s.stripes[0].variante->hersteller, u"Lumo"_s);
    EXPECT_TRUE(s.stripes[1].tunableWhite);
    EXPECT_EQ(s.stripes[2].cctK, 4000);
    EXPECT_EQ(s.kabel,
              (QList<projektseiten::KabelZeile> {{u"NYM-J 3×1,5"_s, 20}, {u"CAT 6"_s, 4}}));
    EXPECT_EQ(projektseiten::kabelBezeichnung(u"NYM-J 3×1,5"_s), u"Leuchtenkreis (NYM-J 3×1,5)"_s);
    EXPECT_EQ(projektseiten::kabelBezeichnung(u"Kabelkanal 40×60"_s), u"Kabelkanal 40×60"_s);

    // strips or cable alone are materials
    EXPECT_FALSE(projektseiten::stueckliste(mitRaeumen({r}), {}, FesteKabel {}).leer());
    ProjektModel nurKabel = p;
    nurKabel.grundstuecke[0].gebaeude[0].etagen[0].raeume[0].stripeGruppen.clear();
    EXPECT_FALSE(projektseiten::stueckliste(nurKabel, {}, kabel).leer());
    EXPECT_TRUE(projektseiten::stueckliste(nurKabel, {}, FesteKabel {}).leer());
}

} // namespace stuecklistetest
