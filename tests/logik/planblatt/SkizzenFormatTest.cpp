#include "logik/planblatt/SkizzenFormat.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace skizzenformattest {

planblatt::SkizzenObjekt strich(QList<QPointF> punkte, quint32 argb, double breite)
{
    planblatt::SkizzenObjekt o;
    o.punkte = std::move(punkte);
    o.farbe = QColor::fromRgba(argb);
    o.breite = breite;
    return o;
}

// Writing and reading back keeps every object in its order, colours as 32-bit ARGB (a
// half-transparent one included), and the text is the compact form other readers expect.
TEST(SkizzenFormat, SchreibenUndZuruecklesen)
{
    planblatt::FotoSkizze s;
    s.leinwand = QSizeF(800, 600);
    s.objekte.append(strich({{10, 20}, {30.5, 40}}, 0xFF2ECC71u, 4));
    planblatt::SkizzenObjekt label = strich({{100, 120}}, 0x80123456u, 3);
    label.text = u"Verteiler „UV 2“"_s;
    label.textPos = QPointF(100, 120);
    s.objekte.append(label);
    s.objekte.append(strich({{1, 1}, {2, 2}, {3, 1}}, 0xFF000000u, 12));
    s.objekte.last().istRadiergummi = true;

    const QString text = planblatt::skizzeZuJson(s);
    EXPECT_TRUE(text.startsWith(
        u"{\"canvas\":[800.0,600.0],\"objekte\":[{\"punkte\":[[10.0,20.0],[30.5,40.0]],"
        "\"farbe\":4281257073,\"breite\":4.0,\"istRadiergummi\":false}"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"\"text\":\"Verteiler „UV 2“\",\"textPos\":[100.0,120.0]"_s));
    const auto gelesen = planblatt::skizzeAusJson(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen, s);
    EXPECT_EQ(gelesen->objekte[1].farbe.rgba(), 0x80123456u);
}

struct LeseFall
{
    const char *name;
    QString text;
    // nothing: the read fails
    std::optional<planblatt::FotoSkizze> erwartet;
};

planblatt::FotoSkizze skizze(QSizeF leinwand, QList<planblatt::SkizzenObjekt> objekte = {})
{
    return {leinwand, std::move(objekte)};
}

TEST(SkizzenFormat, Lesen)
{
    planblatt::SkizzenObjekt nurText = strich({}, 0xFFFF0000u, 3);
    nurText.text = u"Nur Text"_s;
    planblatt::SkizzenObjekt mitPos = strich({}, 0xFFFF0000u, 3);
    mitPos.textPos = QPointF(5, 6);
    const QList<LeseFall> faelle = {
        {"leere Objektliste", u"{\"canvas\":[800.0,600.0],\"objekte\":[]}"_s, skizze({800, 600})},
        {"ohne canvas", u"{\"objekte\":[]}"_s, skizze({0, 0})},
        {"canvas null und null-Eintrag", u"{\"canvas\":[null,300]}"_s, skizze({0, 300})},
        {"nur Punkte: roter Strich der Breite 3",
         u"{\"canvas\":[10,10],\"objekte\":[{\"punkte\":[[10,20],[30,40]]}]}"_s,
         skizze({10, 10}, {strich({{10, 20}, {30, 40}}, 0xFFFF0000u, 3)})},
        {"Text ohne Position bleibt ein Strich",
         u"{\"objekte\":[{\"text\":\"Nur Text\"}]}"_s,
         skizze({0, 0}, {nurText})},
        {"textPos kein Punkt wird übergangen",
         u"{\"objekte\":[{\"textPos\":\"oben\"},{\"textPos\":[5,6]}]}"_s,
         skizze({0, 0}, {strich({}, 0xFFFF0000u, 3), mitPos})},
        {"kein Objekt", u"[]"_s, std::nullopt},
        {"kein JSON", u"Skizze"_s, std::nullopt},
        {"canvas zu kurz", u"{\"canvas\":[800]}"_s, std::nullopt},
        {"canvas mit Text", u"{\"canvas\":[\"800\",600]}"_s, std::nullopt},
        {"Objekt keine Map", u"{\"objekte\":[[1,2]]}"_s, std::nullopt},
        {"Punkt mit einer Zahl", u"{\"objekte\":[{\"punkte\":[[1]]}]}"_s, std::nullopt},
        {"Farbe als Text", u"{\"objekte\":[{\"farbe\":\"rot\"}]}"_s, std::nullopt},
        {"Farbe über 32 Bit", u"{\"objekte\":[{\"farbe\":4294967296}]}"_s, std::nullopt},
    };
    for (const LeseFall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(planblatt::skizzeAusJson(f.text), f.erwartet);
    }
    EXPECT_FALSE(planblatt::skizzeAusJson(std::optional<QString> {}));
}

// A sketch saved at 800 × 600 shown at 400 × 300 halves every coordinate, widths stay; an
// axis without a known size is taken as it is.
TEST(SkizzenFormat, Skalieren)
{
    planblatt::SkizzenObjekt label = strich({{200, 100}}, 0xFFFF0000u, 6);
    label.text = u"A"_s;
    label.textPos = QPointF(200, 100);
    const planblatt::FotoSkizze s =
        skizze({800, 600}, {strich({{800, 600}, {0, 0}}, 0xFF0000FFu, 5), label});
    const planblatt::FotoSkizze halb = planblatt::skizzeSkaliert(s, {400, 300});
    EXPECT_EQ(halb.leinwand, QSizeF(400, 300));
    EXPECT_EQ(halb.objekte[0].punkte, (QList<QPointF> {{400, 300}, {0, 0}}));
    EXPECT_EQ(halb.objekte[0].breite, 5);
    EXPECT_EQ(halb.objekte[1].textPos, QPointF(100, 50));
    EXPECT_EQ(halb.objekte[1].punkte, (QList<QPointF> {{100, 50}}));

    const planblatt::FotoSkizze ohne = planblatt::skizzeSkaliert(
        skizze({0, 600}, {strich({{80, 60}}, 0xFF0000FFu, 5)}), {400, 300});
    EXPECT_EQ(ohne.objekte[0].punkte, (QList<QPointF> {{80, 30}}));
}

} // namespace skizzenformattest
