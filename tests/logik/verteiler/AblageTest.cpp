#include "logik/verteiler/Ablage.h"

#include "logik/verteiler/ElementTypen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace verteiler;

namespace ablagetest {

SchaltschrankElement abBei(Typ typ, int reihe, int slot)
{
    SchaltschrankElement e = SchaltschrankElement::neu(typ);
    e.reiheIndex = reihe;
    e.slotIndex = slot;
    return e;
}

MalEingaben abKasten(Besteckung b)
{
    MalEingaben e;
    e.besteckung = std::move(b);
    e.istZaehlerkasten = true;
    e.reihenAnzahl = 5;
    return e;
}

TEST(Ablage, DreiphasenZaehlerBelegtDasGanzeFeld)
{
    const SchaltschrankElement drei = SchaltschrankElement::neu(Typ::zaehlerPlatz3P);
    // two fields; the right half of field 1 lies at x 216 + 105 and beyond
    const Besteckung zwei {abBei(Typ::zaehlerPlatz, -30, 0),
                           abBei(Typ::zaehlerPlatz, -30, 1),
                           SchaltschrankElement::neu(Typ::zaehlerPlatz),
                           SchaltschrankElement::neu(Typ::zaehlerPlatz)};
    const AblageErgebnis frei = ablegen(abKasten(zwei), drei, {216 + 150, 200});
    ASSERT_TRUE(frei.element);
    EXPECT_EQ(frei.element->reiheIndex, -30);
    EXPECT_EQ(frei.element->slotIndex, 2);
    for (int belegt : {2, 3}) {
        Besteckung b = zwei;
        b.append(abBei(Typ::zaehlerPlatz, -30, belegt));
        EXPECT_FALSE(ablegen(abKasten(b), drei, {216 + 150, 200}).element) << belegt;
    }
    // a single meter cannot go under a three-phase one
    Besteckung mitDrei {abBei(Typ::zaehlerPlatz3P, -30, 0)};
    EXPECT_FALSE(
        ablegen(abKasten(mitDrei), SchaltschrankElement::neu(Typ::zaehlerPlatz), {150, 200})
            .element);
}

TEST(Ablage, ZaehlerNurAufZaehlerfelderUndSchieneNeuGesucht)
{
    const MalEingaben k = abKasten({abBei(Typ::zaehlerPlatz, -30, 0)});
    const AblageErgebnis a = ablegen(k, SchaltschrankElement::neu(Typ::zaehlerPlatz), {230, 50});
    EXPECT_FALSE(a.element);
    EXPECT_EQ(a.meldung, u"Zähler nur auf Zählerfelder platzierbar"_s);

    // a taken target is searched again for the element's own width, not taken as it was
    MalEingaben uv;
    uv.besteckung = {abBei(Typ::lssB16, 0, 0), abBei(Typ::lssB16, 0, 3)};
    const AblageErgebnis b =
        ablegen(uv, SchaltschrankElement::neu(Typ::fi4pol), {12 + 24 * 1 + 5, 20});
    ASSERT_TRUE(b.element);
    EXPECT_EQ(b.element->reiheIndex, 0);
    EXPECT_EQ(b.element->slotIndex, 4);
    // a moved element does not block itself
    const AblageErgebnis c = ablegen(uv, uv.besteckung[1], {12 + 24 * 3 + 5, 20});
    ASSERT_TRUE(c.element);
    EXPECT_EQ(c.element->slotIndex, 3);
}

// A one-row board whose row has no room for the device grows by a row as the housing would;
// the largest housing's fifth row is the last one.
TEST(Ablage, VolleUvWaechstUmEineReihe)
{
    MalEingaben uv;
    uv.reihenAnzahl = 1;
    for (int i = 0; i < 10; ++i)
        uv.besteckung.append(abBei(Typ::lssB16, 0, i));
    const AblageErgebnis a = ablegen(uv, SchaltschrankElement::neu(Typ::fi4pol), {12 + 5, 20});
    ASSERT_TRUE(a.element);
    EXPECT_EQ(a.element->reiheIndex, 1);
    EXPECT_EQ(a.element->slotIndex, 0);

    MalEingaben fuenf;
    fuenf.reihenAnzahl = 5;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 12; ++i)
            fuenf.besteckung.append(abBei(Typ::lssB16, r, i));
    const AblageErgebnis b = ablegen(fuenf, SchaltschrankElement::neu(Typ::lssB10), {12 + 5, 20});
    EXPECT_FALSE(b.element);
}

} // namespace ablagetest
