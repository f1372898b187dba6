#include "provider/navigation/Routen.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Routen, TabelleHat139Routen)
{
    const auto &tabelle = navigation::routenTabelle();
    EXPECT_EQ(tabelle.size(), 119);
    EXPECT_EQ(navigation::anzahlRouten(tabelle), 139);
}

TEST(Routen, AbgleichInTabellenreihenfolge)
{
    struct Fall
    {
        QString ort;
        QString seite;
        QString muster;
    };
    const Fall faelle[] = {
        {u"/"_s, u"StartBildschirm"_s, u"/"_s},
        {u""_s, u"StartBildschirm"_s, u"/"_s},
        {u"/todo/neu"_s, u"TodoDetailSeite"_s, u"/todo/neu"_s},
        {u"/todo/abc"_s, u"TodoDetailSeite"_s, u"/todo/:id"_s},
        {u"/urlaub/neu"_s, u"UrlaubsAntragEditorSeite"_s, u"/urlaub/neu"_s},
        {u"/reise/neu"_s, u"ReiseEditorSeite"_s, u"/reise/neu"_s},
        {u"/eingangsrechnung/neu"_s, u"EingangsRechnungEditorSeite"_s, u"/eingangsrechnung/neu"_s},
        {u"/ausgangslieferschein/neu"_s,
         u"AusgangsLieferscheinEditorSeite"_s,
         u"/ausgangslieferschein/neu"_s},
        {u"/lieferant-angebot/neu"_s,
         u"LieferantAngebotEditorSeite"_s,
         u"/lieferant-angebot/neu"_s},
        {u"/projekt/p1"_s, u"ProjektDetailSeite"_s, u"/projekt/:id"_s},
        {u"/projekt/p1/stueckliste?raumId=r9"_s,
         u"StuecklisteSeite"_s,
         u"/projekt/:id/stueckliste"_s},
        // No child has the last segment: the later top-level routes get their turn.
        {u"/projekt/p1/gaeb"_s, u"GaebLvSeite"_s, u"/projekt/:id/gaeb"_s},
        {u"/projekt/p1/wohnflaechen"_s,
         u"WohnflaechenSeite"_s,
         u"/projekt/:projektId/wohnflaechen"_s},
        {u"/werkzeuge-rechner/flaechen-beleuchtung"_s,
         u"FlaechenBeleuchtungSeite"_s,
         u"/werkzeuge-rechner/flaechen-beleuchtung"_s},
        {u"/belegfluss/beleg/rechnung/r1"_s, u"BelegflussSeite"_s, u"/belegfluss/beleg/:typ/:id"_s},
        {u"/kunden/"_s, u"KundenListeSeite"_s, u"/kunden"_s},
        {u"/einstellungen/debug"_s, u"DebugEinstellungenSeite"_s, u"/einstellungen/debug"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.ort.toStdString());
        const auto t = navigation::finde(navigation::routenTabelle(), fall.ort);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->seite, fall.seite);
        EXPECT_EQ(t->muster, fall.muster);
    }
    EXPECT_FALSE(navigation::finde(navigation::routenTabelle(), u"/gibt-es-nicht"_s));
    EXPECT_FALSE(navigation::finde(navigation::routenTabelle(), u"/projekt/p1/unbekannt"_s));
}

TEST(Routen, Parameter)
{
    const auto &tabelle = navigation::routenTabelle();
    const auto stueck = navigation::finde(tabelle, u"/projekt/p%201/stueckliste?raumId=r9&x=1"_s);
    ASSERT_TRUE(stueck);
    EXPECT_EQ(stueck->pfadParameter.value(u"id"_s), u"p 1"_s);
    EXPECT_EQ(stueck->abfrageParameter.value(u"raumId"_s), u"r9"_s);
    EXPECT_FALSE(stueck->abfrageParameter.contains(u"x"_s));

    const auto knx = navigation::finde(tabelle, u"/projekt/p1/knx-adressplan"_s);
    ASSERT_TRUE(knx);
    EXPECT_FALSE(knx->abfrageParameter.contains(u"gebaeude"_s));

    const auto slot = navigation::finde(tabelle, u"/personal/mitarbeiter/abc/dokumente"_s);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->seite, u"MitarbeiterDokumenteSeite"_s);
    EXPECT_EQ(slot->ganzzahl(u"slotNr"_s), 0);
    EXPECT_EQ(navigation::finde(tabelle, u"/personal/mitarbeiter/7"_s)->ganzzahl(u"slotNr"_s), 7);
}
