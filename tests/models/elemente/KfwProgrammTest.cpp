#include "models/elemente/KfwProgramm.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using B = KfwBonusTyp;
using P = KfwProgramm;

namespace {
QList<B> bonusseFuer(P programm)
{
    QList<B> boni;
    for (const auto &[bonus, name] : namensTabelle(B {}).eintraege())
        if (elemente::gueltigFuer(bonus).contains(programm))
            boni.append(bonus);
    return boni;
}
} // namespace

TEST(KfwProgramm, BoniJeProgramm)
{
    EXPECT_EQ(bonusseFuer(P::bafaEmWp),
              (QList<B> {B::klimageschwindigkeit, B::einkommensBonus, B::effizienzWp}));
    EXPECT_EQ(bonusseFuer(P::kfnEh40), (QList<B> {B::nachhaltigkeit}));
    // a changed list does not change the next one
    QList<P> liste = elemente::gueltigFuer(B::serielleSanierung);
    liste.clear();
    EXPECT_EQ(elemente::gueltigFuer(B::serielleSanierung).size(), 3);
}

TEST(KfwProgramm, Zeilen)
{
    EXPECT_EQ(elemente::programmZeile(P::begSanEh40), u"KfW 261 · 20% Basis · max. 150 k€/WE"_s);
    EXPECT_EQ(elemente::programmNummer(P::kfnEh40), u"KfW 297/298"_s);
    EXPECT_EQ(elemente::maxKreditProWeEur(P::bafaEmWp), 30000.0);
    EXPECT_EQ(elemente::bonusZeile(B::worstPerformingBuilding), u"+ 10 Prozentpunkte"_s);
    EXPECT_EQ(elemente::anzeige(B::effizienzWp), u"Effizienz-Wärmepumpe"_s);
}
