#include "logik/projektseiten/Stueckliste.h"

#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/SonderverbraucherInstanz.h"
#include "models/projekt/WandauslassInstanz.h"

#include <gtest/gtest.h>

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
    const auto s = projektseiten::stueckliste(mitRaeumen({a, b}), {panel, band});

    ASSERT_EQ(s.leuchten.size(), 2);
    // sorted by title: "Leuchte (…" before "Lumo …"
    EXPECT_EQ(s.leuchten[0], (projektseiten::StuecklistenZeile {u"Leuchte (01234567…)"_s, {}, 1}));
    EXPECT_EQ(
        s.leuchten[1],
        (projektseiten::StuecklistenZeile {u"Lumo Panel 600"_s, u"Art. P-600 · 32 W · dali"_s, 3}));
    ASSERT_EQ(s.notleuchten.size(), 1);
    EXPECT_EQ(s.notleuchten[0].anzahl, 1);
    EXPECT_TRUE(s.rettungszeichen.isEmpty());
    EXPECT_EQ(s.leuchtenGesamt(), 5);
    EXPECT_FALSE(s.leer());
}

// Consumers count by name, fuse and flags; inserts by field type, empty fields not at all; a
// project with nothing is empty, one with only a sensor is not.
TEST(Stueckliste, VerbraucherEinsaetzeSensoren)
{
    EXPECT_TRUE(projektseiten::stueckliste(mitRaeumen({RaumModel {}}), {}).leer());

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
    const auto s = projektseiten::stueckliste(mitRaeumen({r}), {});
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
    EXPECT_FALSE(projektseiten::stueckliste(mitRaeumen({nurSensor}), {}).leer());
}
