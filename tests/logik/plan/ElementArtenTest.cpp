// The element-kind table and the selection value it reads: one selection per kind, emptied in
// the groups the canvas empties together, and the rows' own rules.

#include "logik/plan/ElementArten.h"

#include "models/projekt/EtageModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ElementArten, AuswahlHaeltEineJeArt)
{
    ElementAuswahl a;
    a.setze({ElementArt::moebel, u"m1"_s, u"eg"_s});
    a.setze({ElementArt::leuchte, u"l"_s, u"r"_s});
    a.setze({ElementArt::moebel, u"m2"_s, u"og"_s});
    EXPECT_EQ(a.elemente().size(), 2);
    EXPECT_EQ(a.von(ElementArt::moebel), (ElementRef {ElementArt::moebel, u"m2"_s, u"og"_s}));
    EXPECT_TRUE(a.ist(ElementArt::leuchte, u"l"_s));
    EXPECT_FALSE(a.ist(ElementArt::leuchte, u"m2"_s));
    // the order the kinds were selected in does not make two selections differ
    const ElementAuswahl b {{ElementArt::leuchte, u"l"_s, u"r"_s},
                            {ElementArt::moebel, u"m2"_s, u"og"_s}};
    EXPECT_EQ(a, b);

    a.setze(ElementArt::moebel, std::nullopt);
    EXPECT_FALSE(a.hat(ElementArt::moebel));
    EXPECT_TRUE(a.hat(ElementArt::leuchte));
}

TEST(ElementArten, AbwahlNimmtIhreGruppeUndDieDavor)
{
    const ElementAuswahl voll {{ElementArt::schornstein, u"s"_s},
                               {ElementArt::brandschutzSymbol, u"b"_s, u"eg"_s},
                               {ElementArt::oeffnung, u"o"_s, u"r"_s},
                               {ElementArt::verteilerdose, u"vd"_s, u"r"_s},
                               {ElementArt::textAnnotation, u"t"_s}};
    struct Fall
    {
        plan::Abwahl abwahl;
        QList<ElementArt> bleiben;
    };
    const Fall faelle[] = {
        {plan::Abwahl::mitObjekten,
         {ElementArt::oeffnung, ElementArt::verteilerdose, ElementArt::textAnnotation}},
        {plan::Abwahl::mitUmrissen, {ElementArt::verteilerdose, ElementArt::textAnnotation}},
        {plan::Abwahl::mitAllen, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.abwahl));
        ElementAuswahl a = voll;
        plan::leere(a, f.abwahl);
        QList<ElementArt> bleiben;
        for (const ElementRef &e : a.elemente())
            bleiben.append(e.art);
        EXPECT_EQ(bleiben, f.bleiben);
    }
}

TEST(ElementArten, ZeilenRegeln)
{
    // a row per kind, in the order of the kinds
    for (std::size_t i = 0; i < plan::elementArten().size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(plan::elementArten()[i].art), i);

    // the section frames the first selected kind that has a body there; a stair has none
    EXPECT_EQ(plan::schnittRahmenId({{ElementArt::treppe, u"t"_s}}), std::nullopt);
    EXPECT_EQ(plan::schnittRahmenId({{ElementArt::treppe, u"t"_s}, {ElementArt::aufzug, u"a"_s}}),
              u"a"_s);

    // a fire-safety sign of 0.4 m is hit within 10 units of its centre, the first one first
    EtageModel etage;
    BrandschutzSymbolInstanz s;
    s.id = u"b1"_s;
    s.positionM = {2, 1};
    s.groesseM = 0.4;
    etage.brandschutzSymbole = {s, s};
    etage.brandschutzSymbole[1].id = u"b2"_s;
    const auto treffer = plan::elementArt(ElementArt::brandschutzSymbol).trefferPlan;
    ASSERT_TRUE(treffer);
    EXPECT_EQ(treffer(etage, {110, 50}), u"b1"_s);
    EXPECT_EQ(treffer(etage, {100, 60.5}), std::nullopt);
}
