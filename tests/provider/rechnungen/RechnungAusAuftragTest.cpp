#include "provider/rechnungen/RechnungAusAuftrag.h"

#include "models/belege/BelegNotiz.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace rechnungausauftrag;

namespace {

AuftragsZeile auftragsZeile(const QString &text, double menge, qint64 vk, qint64 nummer)
{
    AngebotPosition p = AngebotPosition::neu(text, AngebotKategorie::sonstiges, menge);
    p.positionsNummer = nummer;
    return {p, vk};
}

RegieEintrag regie(const QString &id, bool stunden, double menge, double preis, bool drauf = true)
{
    return {id, stunden, id, id + u" kurz"_s, menge, preis, drauf, {id + u"-quelle"_s}};
}

zuschlaege::Zuschlag zuschlag(double prozent, zuschlaege::Basis basis)
{
    return {u"Z"_s + QString::number(prozent), u"Zuschlag"_s, prozent, basis, true};
}

} // namespace

// The order's heading, empty quick-entry row, a priced line with freight and an article number,
// and a line without one become lines 10, 20, 30 with the order's rate on priced lines only;
// the line total is the rounded price times quantity plus freight; the position notes for the
// invoice land on the first line.
TEST(RechnungAusAuftrag, AuftragsZeilen)
{
    Quellen q;
    q.mwstProzent = 7;
    q.auftrag.zeilen << AuftragsZeile {AngebotPosition::ueberschrift(u"Verteilung"_s), 0};
    AuftragsZeile leer = auftragsZeile(QString(), 1, 0, 0);
    q.auftrag.zeilen << leer;
    AuftragsZeile kabel = auftragsZeile(u"Kabel"_s, 2.5, 1999, 20);
    kabel.position.portoFrachtInCent = 300;
    kabel.position.quellArtikelnummer = u" 4711 "_s;
    kabel.position.beschreibung = u"NYM-J 3x1,5"_s;
    kabel.position.notizen = {
        {u"N1"_s, {BelegNotizZielgruppe::kundeRechnung}, u"Verlegt im Keller"_s},
        {u"N2"_s, {BelegNotizZielgruppe::intern}, u"nur intern"_s},
    };
    q.auftrag.zeilen << kabel;
    AuftragsZeile dose = auftragsZeile(u"Dose"_s, 3, 250, 30);
    dose.position.beschreibung = u"UP"_s;
    q.auftrag.zeilen << dose;

    const QList<RechnungPosition> z = zeilen(q);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].positionsNummer, 10);
    EXPECT_EQ(z[0].menge, 0);
    EXPECT_EQ(z[0].gesamtInCent, 0);
    EXPECT_EQ(z[0].mwstSatzProzent, 0);
    EXPECT_EQ(z[1].positionsNummer, 20);
    EXPECT_EQ(z[1].typ, RechnungPositionsTyp::auftragsPosition);
    EXPECT_EQ(z[1].einzelpreisInCent, 1999);
    EXPECT_EQ(z[1].gesamtInCent, 5298); // 4997.5 → 4998, plus 300
    EXPECT_EQ(z[1].beschreibung, u"Art.-Nr. 4711\nNYM-J 3x1,5"_s);
    EXPECT_EQ(z[1].mwstSatzProzent, 7);
    EXPECT_EQ(z[1].quellPositionId, kabel.position.id);
    EXPECT_EQ(z[2].positionsNummer, 30);
    EXPECT_EQ(z[2].beschreibung, u"UP"_s);
    EXPECT_EQ(z[2].gesamtInCent, 750);
    ASSERT_EQ(z[0].notizen.size(), 1);
    EXPECT_EQ(belegnotiz::lese(z[0].notizen[0], BelegNotizAltform::keine).text,
              u"Pos. 20: Verlegt im Keller"_s);
    EXPECT_DOUBLE_EQ(summen(q).auftragNetto, 60.48);
}

// Only entries marked for the invoice become lines, hours before material whatever the list
// order; a material entry at price 0 is a line of 0 cents and is marked billed all the same.
TEST(RechnungAusAuftrag, RegieUndAbrechnungsmarken)
{
    Quellen q;
    q.regie = {regie(u"material:1"_s, false, 4, 0),
               regie(u"stunden:1"_s, true, 2.5, 58.5),
               regie(u"stunden:2"_s, true, 1, 58.5, false),
               regie(u"material:2"_s, false, 3, 1.995)};
    const QList<RechnungPosition> z = zeilen(q);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].typ, RechnungPositionsTyp::regieStunden);
    EXPECT_EQ(z[0].einheit, u"h"_s);
    EXPECT_EQ(z[0].gesamtInCent, 14625);
    EXPECT_EQ(z[1].typ, RechnungPositionsTyp::regieMaterial);
    EXPECT_EQ(z[1].gesamtInCent, 0);
    EXPECT_EQ(z[2].einheit, u"Stk"_s);
    EXPECT_EQ(z[2].gesamtInCent, 599); // 5.985 € rounds half away from zero
    EXPECT_EQ(z[2].positionsNummer, 30);

    const Abrechnungsmarken m = marken(q.regie);
    EXPECT_EQ(m.stempelIds, QStringList {u"stunden:1-quelle"_s});
    EXPECT_EQ(m.materialIds, (QStringList {u"material:1-quelle"_s, u"material:2-quelle"_s}));
}

// A surcharge is reckoned on the unrounded sums and becomes a line only from half a cent on;
// the travel line is never part of its base, and a travel line of 0 € is left out.
TEST(RechnungAusAuftrag, ZuschlaegeUndAnfahrt)
{
    using zuschlaege::Basis;
    const struct
    {
        const char *fall;
        double stundenEuro;
        zuschlaege::Zuschlag zuschlag;
        std::optional<qint64> zeileInCent;
    } faelle[] = {
        {"0,004 € gibt keine Zeile", 0.04, zuschlag(10, Basis::alleStunden), std::nullopt},
        {"0,005 € gibt einen Cent", 0.05, zuschlag(10, Basis::alleStunden), 1},
        {"negativer Prozentsatz", 100, zuschlag(-10, Basis::alleStunden), -1000},
        {"Materialbasis ohne Material", 100, zuschlag(10, Basis::alleMaterial), std::nullopt},
        // 100 € hours + 50 € order; the 80 € travel line is not in the base
        {"Gesamtsumme ohne Anfahrt", 100, zuschlag(10, Basis::gesamtsumme), 1500},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        Quellen q;
        q.auftrag.zeilen << auftragsZeile(u"Pauschale"_s, 1, 5000, 10);
        q.regie = {regie(u"stunden:1"_s, true, 1, f.stundenEuro)};
        q.anfahrt = Anfahrt {20, 2, 80, u"20 km"_s};
        q.zuschlaege = {f.zuschlag};
        const QList<RechnungPosition> z = zeilen(q);
        ASSERT_EQ(z.size(), f.zeileInCent ? 4 : 3);
        EXPECT_EQ(z[2].typ, RechnungPositionsTyp::anfahrt);
        EXPECT_EQ(z[2].menge, 40);
        EXPECT_EQ(z[2].gesamtInCent, 8000);
        if (f.zeileInCent) {
            EXPECT_EQ(z[3].typ, RechnungPositionsTyp::zuschlag);
            EXPECT_EQ(z[3].gesamtInCent, *f.zeileInCent);
            EXPECT_EQ(z[3].einheit, u"pauschal"_s);
            EXPECT_EQ(z[3].positionsNummer, 40);
        }
    }

    Quellen ohne;
    ohne.anfahrt = Anfahrt {0, 1, 0, QString()};
    ohne.zuschlaege = {zuschlag(10, Basis::gesamtsumme)};
    EXPECT_TRUE(zeilen(ohne).isEmpty());
}
