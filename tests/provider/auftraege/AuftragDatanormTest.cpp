#include "provider/auftraege/AuftragDatanorm.h"

#include "hilfen/TestHilfen.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/DatanormQuelle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace auftragdatanormtest {

// The price per piece of a trade article: the special price before the list price, divided by
// the price unit and rounded half away from zero; the designation joins both short texts.
TEST(AuftragDatanorm, PreisProStueckUndBezeichnung)
{
    const struct
    {
        qint64 liste;
        std::optional<qint64> sonder;
        int einheit;
        qint64 stueck;
    } faelle[] = {{1234, std::nullopt, 1, 1234},
                  {12345, std::nullopt, 100, 123},
                  {12350, std::nullopt, 100, 124},
                  {5000, 9999, 100, 100},
                  {700, std::nullopt, 0, 700}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.liste);
        DatanormArtikel h;
        h.listenpreisInCent = f.liste;
        h.sonderpreisInCent = f.sonder;
        h.preisEinheit = f.einheit;
        EXPECT_EQ(h.effektiverPreisProStueckInCent(), f.stueck);
    }
    DatanormArtikel h;
    h.kurztext1 = u"NYM-J 3x1,5"_s;
    EXPECT_EQ(h.bezeichnungVoll(), u"NYM-J 3x1,5"_s);
    h.kurztext2 = u" Ring 100 m "_s;
    EXPECT_EQ(h.bezeichnungVoll(), u"NYM-J 3x1,5 – Ring 100 m"_s);
}

// The line takes the own article's name, unit and purchase price and sells at the trade
// article's price, or at the own purchase price when the trade article has none, or keeps its
// own sales price when neither has one; a chosen supplier stays; what the user set stays.
TEST(AuftragDatanorm, ZeileUebernimmtDenEigenenArtikel)
{
    AppArtikel eigen;
    eigen.id = u"art-1"_s;
    eigen.bezeichnung = u"Panel LED 60x60"_s;
    eigen.mengenEinheit = u"Stk"_s;
    eigen.standardLieferantId = u"L1"_s;
    const struct
    {
        const char *name;
        qint64 handelspreis;
        qint64 eigenerEk;
        QString lieferant;
        qint64 vk;
        QString lieferantDanach;
    } faelle[] = {
        {"Handelspreis, Zeile ohne Lieferant", 1234, 900, {}, 1234, u"L1"_s},
        {"Handelspreis, Zeile mit Lieferant", 1234, 900, u"L7"_s, 1234, u"L7"_s},
        {"ohne Handelspreis", 0, 800, {}, 800, u"L1"_s},
        {"ohne jeden Preis", 0, 0, {}, 555, u"L1"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        AuftragPosition zeile;
        zeile.id = u"z1"_s;
        zeile.einheit = u"m"_s;
        zeile.menge = 3;
        zeile.aufschlagProzent = 12.5;
        zeile.portoFrachtInCent = 250;
        zeile.vkProEinheitInCent = 555;
        zeile.lieferantId = f.lieferant;
        DatanormArtikel handel;
        handel.listenpreisInCent = f.handelspreis;
        AppArtikel a = eigen;
        a.manuellerEkInCent = f.eigenerEk;
        const AuftragPosition z = auftrag::datanormUebernehmen(zeile, handel, a);
        EXPECT_EQ(z.appArtikelId, std::optional<QString>(u"art-1"_s));
        EXPECT_EQ(z.bezeichnung, u"Panel LED 60x60"_s);
        EXPECT_EQ(z.einheit, u"Stk"_s);
        EXPECT_EQ(z.ekProEinheitInCent, f.eigenerEk);
        EXPECT_EQ(z.vkProEinheitInCent, f.vk);
        EXPECT_EQ(z.lieferantId, f.lieferantDanach);
        EXPECT_EQ(z.menge, 3);
        EXPECT_EQ(z.aufschlagProzent, 12.5);
        EXPECT_EQ(z.portoFrachtInCent, 250);
        EXPECT_EQ(z.id, u"z1"_s);
    }
}

} // namespace auftragdatanormtest
