#include "models/elemente/KfwProgramm.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
QList<KfwBonusTyp> bonusseFuer(KfwProgramm programm)
{
    QList<KfwBonusTyp> boni;
    for (const auto &[bonus, name] : namensTabelle(KfwBonusTyp {}).eintraege())
        if (elemente::gueltigFuer(bonus).contains(programm))
            boni.append(bonus);
    return boni;
}
} // namespace

TEST(KfwProgramm, BoniJeProgramm)
{
    EXPECT_EQ(bonusseFuer(KfwProgramm::bafaEmWp),
              (QList<KfwBonusTyp> {KfwBonusTyp::klimageschwindigkeit,
                                   KfwBonusTyp::einkommensBonus,
                                   KfwBonusTyp::effizienzWp}));
    EXPECT_EQ(bonusseFuer(KfwProgramm::kfnEh40),
              (QList<KfwBonusTyp> {KfwBonusTyp::nachhaltigkeit}));
    // a changed list does not change the next one
    QList<KfwProgramm> liste = elemente::gueltigFuer(KfwBonusTyp::serielleSanierung);
    liste.clear();
    EXPECT_EQ(elemente::gueltigFuer(KfwBonusTyp::serielleSanierung).size(), 3);
}

TEST(KfwProgramm, Zeilen)
{
    EXPECT_EQ(elemente::programmZeile(KfwProgramm::begSanEh40),
              u"KfW 261 · 20% Basis · max. 150 k€/WE"_s);
    EXPECT_EQ(elemente::programmNummer(KfwProgramm::kfnEh40), u"KfW 297/298"_s);
    EXPECT_EQ(elemente::maxKreditProWeEur(KfwProgramm::bafaEmWp), 30000.0);
    EXPECT_EQ(elemente::bonusZeile(KfwBonusTyp::worstPerformingBuilding), u"+ 10 Prozentpunkte"_s);
    EXPECT_EQ(elemente::anzeige(KfwBonusTyp::effizienzWp), u"Effizienz-Wärmepumpe"_s);
}
