/*
 * Checks the JSON form and the type-dependent defaults of an element in a switch cabinet. The type
 * decides the width when none is given, both when reading and when an element is created with neu,
 * while a stored width takes precedence. Unknown type names fall back to lssB16, but a value of
 * the wrong JSON kind is an error that carries its path.
 */
#include "models/elemente/SchaltschrankElement.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(SchaltschrankElement, LeeresObjekt)
{
    const auto e = json::lese<SchaltschrankElement>(parse("{}"));
    // An element read without an id still gets one, so the id can serve as a key straight after
    // reading.
    EXPECT_FALSE(e.id.isEmpty());
    EXPECT_EQ(e.typ, SchaltschrankElementTyp::lssB16);
    // -1 stands for a missing row or slot index; 0 would be an ordinary index and could not tell
    // the two apart.
    EXPECT_EQ(e.reiheIndex, -1);
    EXPECT_EQ(e.slotIndex, -1);
    EXPECT_EQ(e.teGroesse, 1);
    EXPECT_FALSE(e.istPflicht);
    EXPECT_EQ(e.parameter, json::Json::object());
    // The lists are compared in order, so this fixes the sequence of the written keys as well as
    // their presence. It also shows that defaults such as -1 and the empty parameter object are
    // written out.
    EXPECT_EQ(elementtest::schluessel(json::schreibe(e)),
              (QStringList {u"id"_s,
                            u"typ"_s,
                            u"reiheIndex"_s,
                            u"slotIndex"_s,
                            u"teGroesse"_s,
                            u"istPflicht"_s,
                            u"parameter"_s}));
}

TEST(SchaltschrankElement, BreiteAusDemTypGespeicherteGewinnt)
{
    // Without teGroesse the width comes from the type, here 8. With a stored 3, the next check
    // expects 3, so the type's width must only fill a gap and never overwrite.
    EXPECT_EQ(
        json::lese<SchaltschrankElement>(parse(R"({"typ":"knxJalousieAktor8fach"})")).teGroesse, 8);
    EXPECT_EQ(
        json::lese<SchaltschrankElement>(parse(R"({"typ":"knxJalousieAktor8fach","teGroesse":3})"))
            .teGroesse,
        3);
    // an unknown type stored without width is a 1-TE breaker
    const auto fremd = json::lese<SchaltschrankElement>(parse(R"({"typ":"lssC16"})"));
    EXPECT_EQ(fremd.typ, SchaltschrankElementTyp::lssB16);
    EXPECT_EQ(fremd.teGroesse, 1);
}

TEST(SchaltschrankElement, NeuNimmtDieStandardbreite)
{
    // Widths differ even between closely related types: afdd16A takes 1, afddLsB16 takes 2. A
    // changed default affects stored elements that carry no teGroesse too.
    const std::pair<SchaltschrankElementTyp, int> faelle[] = {
        {SchaltschrankElementTyp::zweirichtungsZaehler, 6},
        {SchaltschrankElementTyp::zaehlerPlatz3P, 1},
        {SchaltschrankElementTyp::afdd16A, 1},
        {SchaltschrankElementTyp::afddLsB16, 2},
        {SchaltschrankElementTyp::sls63, 3},
        {SchaltschrankElementTyp::fi4pol, 4},
        {SchaltschrankElementTyp::knxJalousieAktor8fach, 8}};
    for (const auto &[typ, te] : faelle) {
        const auto e = SchaltschrankElement::neu(typ);
        EXPECT_EQ(e.teGroesse, te) << SchaltschrankElement::bezeichnungFuerTyp(typ).toStdString();
        EXPECT_EQ(e.reiheIndex, -1);
    }
    // Two calls with the same type must give different ids, so the id cannot be derived from the
    // type.
    EXPECT_NE(SchaltschrankElement::neu(SchaltschrankElementTyp::fi2pol).id,
              SchaltschrankElement::neu(SchaltschrankElementTyp::fi2pol).id);
}

TEST(SchaltschrankElement, Bezeichnungen)
{
    EXPECT_EQ(SchaltschrankElement::bezeichnungLang(SchaltschrankElementTyp::lssB16),
              u"Leitungsschutzschalter 16A (Sicherungsautomat)"_s);
    EXPECT_EQ(SchaltschrankElement::bezeichnungLang(SchaltschrankElementTyp::lssB6),
              u"Leitungsschutzschalter 6A (Sicherungsautomat)"_s);
    EXPECT_EQ(SchaltschrankElement::bezeichnungLang(SchaltschrankElementTyp::medienverteiler),
              u"Medienverteiler (Netzwerk, TV, Telefon)"_s);
    EXPECT_EQ(
        SchaltschrankElement::bezeichnungFuerTyp(SchaltschrankElementTyp::zweirichtungsZaehler),
        u"⇄ eHZ (PV)"_s);
}

TEST(SchaltschrankElement, FalscheArten)
{
    struct Fall
    {
        const char *json;
        QString pfad;
    };
    // Nothing is converted silently: 1.0 is no integer although its value is whole, the text "2"
    // is no number, and a list is no parameter object.
    const Fall faelle[] = {{R"({"reiheIndex":1.0})", u"$.reiheIndex"_s},
                           {R"({"typ":3})", u"$.typ"_s},
                           {R"({"parameter":[1]})", u"$.parameter"_s},
                           {R"({"teGroesse":"2"})", u"$.teGroesse"_s}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(elementtest::fehlerPfad<SchaltschrankElement>(parse(fall.json)), fall.pfad);
    }
}
