#include "provider/navigation/Routen.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The matching rules on a table of their own: the application's routes are checked where the
// page folders have registered theirs (RoutenDerAnwendung).
const QList<Route> &musterTabelle()
{
    static const QList<Route> t {
        {u"/"_s, u"Start"_s, {}, {}},
        {u"/todo/neu"_s, u"TodoNeu"_s, {}, {}},
        {u"/todo/:id"_s, u"Todo"_s, {}, {}},
        {u"/projekt/:id"_s,
         u"Projekt"_s,
         {u"etage"_s},
         {{u"stueckliste"_s, u"Stueckliste"_s, {u"raumId"_s}, {}}}},
        {u"/projekt/:id/gaeb"_s, u"Gaeb"_s, {}, {}},
        {u"/kunden"_s, u"Kunden"_s, {}, {}},
        {u"/personal/mitarbeiter/:slotNr/dokumente"_s, u"MitarbeiterDokumente"_s, {}, {}},
        {u"/personal/mitarbeiter/:slotNr"_s, u"Mitarbeiter"_s, {}, {}},
    };
    return t;
}

} // namespace

TEST(Routen, AbgleichInTabellenreihenfolge)
{
    struct Fall
    {
        QString ort;
        QString seite;
        QString muster;
    };
    const Fall faelle[] = {
        {u"/"_s, u"Start"_s, u"/"_s},
        {u""_s, u"Start"_s, u"/"_s},
        {u"/todo/neu"_s, u"TodoNeu"_s, u"/todo/neu"_s},
        {u"/todo/abc"_s, u"Todo"_s, u"/todo/:id"_s},
        {u"/projekt/p1"_s, u"Projekt"_s, u"/projekt/:id"_s},
        {u"/projekt/p1/stueckliste?raumId=r9"_s, u"Stueckliste"_s, u"/projekt/:id/stueckliste"_s},
        // No child has the last segment: the later top-level routes get their turn.
        {u"/projekt/p1/gaeb"_s, u"Gaeb"_s, u"/projekt/:id/gaeb"_s},
        {u"/kunden/"_s, u"Kunden"_s, u"/kunden"_s},
        {u"/kunden#oben"_s, u"Kunden"_s, u"/kunden"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.ort.toStdString());
        const auto t = navigation::finde(musterTabelle(), fall.ort);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->seite, fall.seite);
        EXPECT_EQ(t->muster, fall.muster);
    }
    EXPECT_FALSE(navigation::finde(musterTabelle(), u"/gibt-es-nicht"_s));
    EXPECT_FALSE(navigation::finde(musterTabelle(), u"/projekt/p1/unbekannt"_s));
    EXPECT_FALSE(navigation::finde(musterTabelle(), u"/kunden/k1/zu-lang"_s));
}

TEST(Routen, Parameter)
{
    const auto &tabelle = musterTabelle();
    const auto stueck = navigation::finde(tabelle, u"/projekt/p%201/stueckliste?raumId=r9&x=1"_s);
    ASSERT_TRUE(stueck);
    EXPECT_EQ(stueck->pfadParameter.value(u"id"_s), u"p 1"_s);
    EXPECT_EQ(stueck->abfrageParameter.value(u"raumId"_s), u"r9"_s);
    EXPECT_FALSE(stueck->abfrageParameter.contains(u"x"_s));

    // a child takes its own query parameters, not its parent's
    const auto kind = navigation::finde(tabelle, u"/projekt/p1/stueckliste?etage=eg"_s);
    ASSERT_TRUE(kind);
    EXPECT_FALSE(kind->abfrageParameter.contains(u"etage"_s));

    const auto slot = navigation::finde(tabelle, u"/personal/mitarbeiter/abc/dokumente"_s);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->seite, u"MitarbeiterDokumente"_s);
    EXPECT_EQ(slot->ganzzahl(u"slotNr"_s), 0);
    EXPECT_EQ(navigation::finde(tabelle, u"/personal/mitarbeiter/7"_s)->ganzzahl(u"slotNr"_s), 7);
}
