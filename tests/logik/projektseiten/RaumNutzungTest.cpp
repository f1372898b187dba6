#include "logik/projektseiten/RaumNutzung.h"

#include <gtest/gtest.h>

namespace raumnutzungtest {

using namespace Qt::StringLiterals;
using namespace projektseiten;

namespace {

RaumModel raum(const QString &id, bool mitProfil)
{
    RaumModel r;
    r.id = id;
    if (mitProfil)
        r.nutzungsProfil = RaumNutzungsProfil {};
    return r;
}

} // namespace

// Rooms in tree order with their building and floor; the count of those with a profile.
TEST(RaumNutzung, RaeumeUndFortschritt)
{
    ProjektModel p;
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {raum(u"r1"_s, true), raum(u"r2"_s, false)};
    EtageModel og = eg;
    og.id = u"og"_s;
    og.bezeichnung = u"OG"_s;
    og.raeume = {raum(u"r3"_s, false)};
    b.etagen = {eg, og};
    g.gebaeude = {b};
    p.grundstuecke = {g};

    const QList<RaumMitKontext> raeume = alleRaeumeMitKontext(p);
    ASSERT_EQ(raeume.size(), 3);
    EXPECT_EQ(raeume[2].raum.id, u"r3"_s);
    EXPECT_EQ(raeume[2].etageBezeichnung, u"OG"_s);
    EXPECT_EQ(raeume[2].gebaeudeBezeichnung, u"Haus"_s);
    EXPECT_EQ(raeume[2].etageId, u"og"_s);
    NutzungsFortschritt f = nutzungsFortschritt(raeume);
    EXPECT_EQ(f.text(), u"1 von 3 Räumen erfasst"_s);
    EXPECT_FALSE(f.vollstaendig());
    EXPECT_NEAR(f.anteil(), 1.0 / 3, 1e-12);
    QList<RaumMitKontext> alle = raeume;
    for (RaumMitKontext &r : alle)
        r.raum.nutzungsProfil = RaumNutzungsProfil {};
    f = nutzungsFortschritt(alle);
    EXPECT_EQ(f.text(), u"3 von 3 Räumen erfasst"_s);
    EXPECT_TRUE(f.vollstaendig());
    // no rooms: nothing done, and not complete either
    EXPECT_FALSE(nutzungsFortschritt({}).vollstaendig());
}

TEST(RaumNutzung, ZahlenFelderUndDefaults)
{
    EXPECT_EQ(profilZahl(u"1,5"_s), std::optional(1.5));
    EXPECT_EQ(profilZahl(u"2.5"_s), std::optional(2.5));
    EXPECT_FALSE(profilZahl(u""_s));
    EXPECT_FALSE(profilZahl(u"viel"_s));
    EXPECT_EQ(profilZahlText(8.0, false), u"8"_s);
    EXPECT_EQ(profilZahlText(0.7, false), u"0,7"_s);
    EXPECT_EQ(profilZahlText(2.5, true), u"3"_s);

    EXPECT_TRUE(istWohnbau(RaumNutzungsTyp::wohnzimmer));
    EXPECT_TRUE(istWohnbau(RaumNutzungsTyp::hwr));
    EXPECT_FALSE(istWohnbau(RaumNutzungsTyp::einzelbuero));
    EXPECT_FALSE(istWohnbau(RaumNutzungsTyp::benutzerdefiniert));

    // the kind's standard values; the note stays; without an area no reverberation target
    RaumNutzungsProfil arbeit;
    arbeit.typ = RaumNutzungsTyp::klassenzimmer;
    arbeit.notiz = u"Nordseite"_s;
    RaumModel r;
    r.deckenhoehe = 3;
    RaumNutzungsProfil p = profilMitDefaults(arbeit, r);
    EXPECT_EQ(p.typ, RaumNutzungsTyp::klassenzimmer);
    EXPECT_EQ(p.notiz, u"Nordseite"_s);
    EXPECT_EQ(p.personenzahl, 25);
    EXPECT_FALSE(p.nachhallzeitSollS);
    r.flaeche = 60;
    EXPECT_TRUE(profilMitDefaults(arbeit, r).nachhallzeitSollS);
}

} // namespace raumnutzungtest
