#include "logik/belege/Verfuegbarkeit.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

namespace verfuegbarkeittest {

using namespace Qt::StringLiterals;
using namespace verfuegbarkeit;

TEST(Verfuegbarkeit, EinkaufspreisGenauInCent)
{
    struct Fall
    {
        qint64 liste;
        Kondition k;
        qint64 ek;
    };
    const Fall faelle[] = {
        {10000, {3000, 1000, 200}, 6174},
        // 940.5 ct rounds up; 10.45 * 0.9 in doubles gives 940
        {1045, {1000, 0, 0}, 941},
        {1999, {}, 1999},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.liste);
        EXPECT_EQ(einkaufspreis(f.liste, f.k), f.ek);
    }
    EXPECT_EQ(basispunkte(2.5), 250);
}

TEST(Verfuegbarkeit, TrefferNachKonditionUndQuelle)
{
    Zugang mitGruppen {u"Z1"_s, u"Sonepar"_s, {5000, 0, 0}, {{u"A"_s, {1000, 0, 0}}}};
    Zugang ohneGruppen {u"Z2"_s, u"Rexel"_s, {2000, 0, 0}, {}};
    const QList<KatalogTreffer> katalog {
        {u"Z1"_s, u"111"_s, 10000, u"B"_s}, // group unknown to the access: no discount
        {u"Z1"_s, u"112"_s, 10000, u"A"_s}, // 10 %
        {u"Z2"_s, u"211"_s, 10000, u"X"_s}, // global 20 %
        {u"Z9"_s, u"911"_s, 9500, {}}, // access not the user's
    };
    const QList<Quelle> quellen {
        {true, u"L7"_s, 0, {}, 7000},
        {false, u"L8"_s, 0, {}, 1},
        {true, {}, 0, {}, 8500},
    };
    const QList<Lieferant> lieferanten {{u"L1"_s, u"Erster"_s, u"Z1"_s},
                                        {u"L2"_s, u"Zweiter"_s, u"Z1"_s},
                                        {u"L7"_s, u"Huber"_s, {}}};
    const QList<Treffer> t = treffer(katalog, quellen, {mitGruppen, ohneGruppen}, lieferanten);
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[0].quelle, u"Huber"_s);
    EXPECT_TRUE(t[0].manuell);
    EXPECT_EQ(t[1].ekInCent, 8000);
    EXPECT_EQ(t[1].lieferantId, QString()); // Z2 is linked to no supplier: no star
    EXPECT_EQ(t[2].quelle, u"Lieferant"_s);
    EXPECT_EQ(t[3].ekInCent, 9000);
    EXPECT_EQ(t[3].lieferantId, u"L2"_s); // the last supplier naming the access
    EXPECT_EQ(t[4].quelle, u"Unbekannter Großhändler"_s);
    EXPECT_EQ(t[4].ekInCent, 9500);
    EXPECT_EQ(t[5].ekInCent, 10000);
    EXPECT_EQ(detailZeile(t[3]), u"Liste 100,00 € · RG A · Art. 112"_s);
    EXPECT_EQ(detailZeile(t[0]), u"manuell"_s);
    EXPECT_EQ(preisText(1999), u"19,99 €"_s);
}

} // namespace verfuegbarkeittest
