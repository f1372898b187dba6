#include "logik/material/MaterialFilter.h"

#include "logik/material/MaterialStandardKatalog.h"
#include "logik/material/RaumMaterialService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Material filterMaterial(const QString &name,
                        std::optional<MaterialKategorie> kategorie = std::nullopt,
                        bool nurFarbe = false)
{
    Material m;
    m.id = u"id-"_s + name.toLower();
    m.bezeichnung = name;
    m.kategorie = kategorie;
    if (nurFarbe)
        m.optik = MaterialOptik {};
    else
        m.bauphysik = MaterialBauphysik {};
    return m;
}

} // namespace

TEST(MaterialFilter, EinsatzortNachKategorieUndStichwort)
{
    struct Fall
    {
        Material material;
        bool boden;
        bool wand;
        bool decke;
        bool fassade;
    };
    const Fall faelle[] = {
        {filterMaterial(u"Sondermaterial"_s, std::nullopt, true), false, true, true, false},
        {filterMaterial(u"Kalkputz"_s), false, true, true, true},
        {filterMaterial(u"Wandfliese"_s), true, true, false, false},
        {filterMaterial(u"Holz unbehandelt"_s), false, false, false, true},
        {filterMaterial(u"Deckenpaneel"_s), false, true, true, false},
        {filterMaterial(u"Teppich"_s), true, false, false, false},
        {filterMaterial(u"Stahlblech"_s, MaterialKategorie::metall), false, false, false, true},
        {filterMaterial(u"Vinyl"_s, MaterialKategorie::belag), true, false, false, false},
        {filterMaterial(u"Gipsplatte"_s, MaterialKategorie::trockenbau), false, true, true, false},
        // keywords match inside words: "Mineralwolle" holds "ral"
        {filterMaterial(u"Mineralwolle"_s, MaterialKategorie::daemmung), false, true, true, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.material.bezeichnung.toStdString());
        EXPECT_EQ(materialfilter::passtZu(Einsatzort::boden, f.material), f.boden);
        EXPECT_EQ(materialfilter::passtZu(Einsatzort::wand, f.material), f.wand);
        EXPECT_EQ(materialfilter::passtZu(Einsatzort::decke, f.material), f.decke);
        EXPECT_EQ(materialfilter::passtZu(Einsatzort::fassade, f.material), f.fassade);
    }
}

TEST(MaterialFilter, FilterReihenfolgeUndSuche)
{
    Material farbe = filterMaterial(u"Signalrot"_s, std::nullopt, true);
    farbe.id = u"ral-3001"_s;
    const QList<Material> liste {filterMaterial(u"Ziegel"_s, MaterialKategorie::mauerwerk),
                                 farbe,
                                 filterMaterial(u"Ziegelsplitt"_s)};
    const auto namen = [](const QList<Material> &l) {
        QStringList n;
        for (const Material &m : l)
            n.append(m.bezeichnung);
        return n;
    };
    struct Fall
    {
        MaterialFilter filter;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {{MaterialAspekt::alle, {}, {}, u"   "_s},
         {u"Ziegel"_s, u"Signalrot"_s, u"Ziegelsplitt"_s}},
        {{MaterialAspekt::alle, {}, {}, u"  ZIEGEL "_s}, {u"Ziegel"_s, u"Ziegelsplitt"_s}},
        {{MaterialAspekt::alle, {}, {}, u"ral-30"_s}, {u"Signalrot"_s}},
        // the required aspect wins over a matching search
        {{MaterialAspekt::optik, {}, {}, u"ziegel"_s}, {}},
        {{MaterialAspekt::alle, {}, MaterialKategorie::mauerwerk, {}}, {u"Ziegel"_s}},
        {{MaterialAspekt::bauphysik, Einsatzort::wand, {}, {}}, {u"Ziegel"_s, u"Ziegelsplitt"_s}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.filter.suche.toStdString());
        EXPECT_EQ(namen(materialfilter::filtere(liste, f.filter)), f.erwartet);
    }
}

TEST(RaumMaterialService, ReflexionNurMitLichtaspekt)
{
    RaumModel raum;
    raum.reflexionsgradBoden = 0.2;
    Material ohneLicht;
    ohneLicht.id = u"m1"_s;
    RaumModel a = raummaterial::setzeMaterialBoden(raum, ohneLicht);
    EXPECT_EQ(a.materialIdBoden, u"m1"_s);
    EXPECT_DOUBLE_EQ(a.reflexionsgradBoden, 0.2);

    Material zuHell;
    zuHell.id = u"m2"_s;
    zuHell.licht = MaterialLicht {1.3};
    RaumModel b = raummaterial::setzeMaterialDecke(raum, zuHell);
    EXPECT_EQ(b.materialIdDecke, u"m2"_s);
    EXPECT_DOUBLE_EQ(b.reflexionsgradDecke, 1.0);
}

TEST(MaterialFilter, AspektChipsEinerZeile)
{
    const Material *beton = materialstandard::nachId(u"stahlbeton-2300"_s);
    const Material *decke = materialstandard::nachId(u"akustikdecke-mineralfaser"_s);
    ASSERT_TRUE(beton && decke);
    const QList<AspektChip> betonChips {{MaterialAspekt::optik, u"Optik"_s},
                                        {MaterialAspekt::licht, u"ρ 0,30"_s},
                                        {MaterialAspekt::bauphysik, u"λ 2,300"_s},
                                        {MaterialAspekt::akustik, u"α 0,02"_s},
                                        {MaterialAspekt::brandschutz, u"A1"_s}};
    EXPECT_EQ(materialfilter::aspektChips(*beton, MaterialAspekt::alle), betonChips);
    EXPECT_EQ(materialfilter::aspektChips(*beton, MaterialAspekt::optik), betonChips.mid(0, 2));
    const auto deckeChips = materialfilter::aspektChips(*decke, MaterialAspekt::alle);
    EXPECT_EQ(deckeChips[2].text, u"α_w 0,90"_s);
    EXPECT_EQ(deckeChips.last().text, u"€65/m²"_s);
}
