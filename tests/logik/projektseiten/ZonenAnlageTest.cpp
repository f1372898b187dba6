#include "logik/projektseiten/ZonenAnlage.h"

#include <gtest/gtest.h>

namespace zonenanlagetest {

using namespace Qt::StringLiterals;
using namespace projektseiten;

namespace {

NormEintrag aufgabe(const QString &bereich, const QString &name, int em, int ugr, double nutzebene)
{
    NormEintrag e;
    e.bereich.id = bereich.toLower();
    e.bereich.bezeichnung = bereich;
    e.aufgabe.bezeichnung = name;
    e.aufgabe.emSoll = em;
    e.aufgabe.ugrMax = ugr;
    e.aufgabe.uoMin = 0.4;
    e.aufgabe.nutzebeneM = nutzebene;
    return e;
}

} // namespace

TEST(ZonenAnlage, NeueZoneMitUndOhneRaum)
{
    const QList<QPointF> umriss {{0, 0}, {50, 0}, {50, 50}};
    // no room: the defaults
    ZonenEingaben e {u" Arbeitsbereich "_s, {}, zonenMesshoehe({}, {})};
    EXPECT_DOUBLE_EQ(e.messhoeheM, 0.75);
    const ZonenModel z = zoneAusEingaben(e, u"p"_s, {}, {}, umriss, u"z1"_s);
    EXPECT_EQ(z.id, u"z1"_s);
    EXPECT_EQ(z.projektId, u"p"_s);
    EXPECT_EQ(z.name, u"Arbeitsbereich"_s);
    EXPECT_EQ(z.geometrie, umriss);
    EXPECT_DOUBLE_EQ(z.parameter.hoeheM, 3.0);
    EXPECT_DOUBLE_EQ(z.parameter.wartungsfaktor, 0.8);
    EXPECT_DOUBLE_EQ(z.parameter.reflexionDecke, 0.7);
    EXPECT_DOUBLE_EQ(z.parameter.reflexionWaende, 0.5);
    EXPECT_DOUBLE_EQ(z.parameter.reflexionBoden, 0.2);
    EXPECT_DOUBLE_EQ(z.parameter.nutzebeneM, 0.75);
    EXPECT_EQ(z.emSoll, 500);
    EXPECT_EQ(z.ugrMax, 19);
    EXPECT_DOUBLE_EQ(z.uoMin, 0.6);
    EXPECT_TRUE(z.normBereich.isEmpty());

    // in a room of 2.6 m with MF 0.67: its height, factor, reflectances and measuring height
    RaumModel r;
    r.deckenhoehe = 2.6;
    r.wartungsfaktor = 0.67;
    r.reflexionsgradWand = 0.3;
    r.nutzebeneM = 0.85;
    e.messhoeheM = zonenMesshoehe({}, r);
    EXPECT_DOUBLE_EQ(e.messhoeheM, 0.85);
    const ZonenModel imRaum = zoneAusEingaben(e, u"p"_s, {}, r, umriss, u"z2"_s);
    EXPECT_DOUBLE_EQ(imRaum.parameter.hoeheM, 2.6);
    EXPECT_DOUBLE_EQ(imRaum.parameter.wartungsfaktor, 0.67);
    EXPECT_DOUBLE_EQ(imRaum.parameter.reflexionWaende, 0.3);
    // a room without a height gives the zone the default one
    r.deckenhoehe = 0;
    EXPECT_DOUBLE_EQ(zoneAusEingaben(e, u"p"_s, {}, r, umriss, u"z3"_s).parameter.hoeheM, 3.0);
}

// An edited zone keeps id, outline, outdoor flag, parameters but the measuring height, cache
// and group; its task is found despite a bracketed note; a text no task carries is kept.
TEST(ZonenAnlage, BestehendeZoneBearbeiten)
{
    const QList<NormEintrag> aufgaben {aufgabe(u"Büro"_s, u"Schreiben"_s, 500, 19, 0.75),
                                       aufgabe(u"Lager"_s, u"Regale"_s, 200, 25, 0.8)};
    ZonenModel alt;
    alt.id = u"z"_s;
    alt.isOutdoor = true;
    alt.geometrie = {{1, 1}, {2, 2}, {3, 1}};
    alt.parameter.hoeheM = 4.2;
    alt.parameter.nutzebeneM = 0.0;
    alt.gruppenId = u"gruppe"_s;
    alt.letzteBerechnung = BerechnungsCache {};
    alt.normBereich = u"Büro – Schreiben (500 lx)"_s;
    alt.emSoll = 750;
    alt.ugrMax = 16;
    alt.uoMin = 0.4;
    alt.emMittelwert = 480;

    const auto wahl = normWahlAus(alt.normBereich, aufgaben);
    ASSERT_TRUE(wahl);
    EXPECT_EQ(wahl->aufgabe.bezeichnung, u"Schreiben"_s);
    EXPECT_DOUBLE_EQ(zonenMesshoehe(alt, {}), 0.0);

    // nothing chosen: task, targets stay; uniformity is the zone's 0.6
    ZonenModel z = zoneAusEingaben({u"Tisch"_s, {}, 0.85}, u"p"_s, alt, {}, {}, u"neu"_s);
    EXPECT_EQ(z.id, u"z"_s);
    EXPECT_TRUE(z.isOutdoor);
    EXPECT_EQ(z.geometrie, alt.geometrie);
    EXPECT_DOUBLE_EQ(z.parameter.hoeheM, 4.2);
    EXPECT_DOUBLE_EQ(z.parameter.nutzebeneM, 0.85);
    EXPECT_EQ(z.gruppenId, alt.gruppenId);
    EXPECT_TRUE(z.letzteBerechnung);
    EXPECT_EQ(z.normBereich, alt.normBereich);
    EXPECT_EQ(z.emSoll, 750);
    EXPECT_EQ(z.ugrMax, 16);
    EXPECT_DOUBLE_EQ(z.uoMin, 0.6);
    EXPECT_FALSE(z.emMittelwert);

    // a task chosen: its text and targets, and the measuring height it brought
    z = zoneAusEingaben({u"Tisch"_s, aufgaben[1], 0.8}, u"p"_s, alt, {}, {}, u"neu"_s);
    EXPECT_EQ(z.normBereich, u"Lager – Regale"_s);
    EXPECT_EQ(z.emSoll, 200);
    EXPECT_EQ(z.ugrMax, 25);
    EXPECT_DOUBLE_EQ(z.parameter.nutzebeneM, 0.8);

    EXPECT_FALSE(normWahlAus(u"Sonderfall – unbekannt"_s, aufgaben));
    EXPECT_FALSE(normWahlAus(QString(), aufgaben));
}

} // namespace zonenanlagetest
