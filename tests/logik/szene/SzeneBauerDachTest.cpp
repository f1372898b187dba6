/*
 * Checks how a roof mesh becomes scene faces in metres, with ids, colours and a separate back for
 * each face. Front and back alternate in the output list, so face i of the mesh is found at 2 × i
 * and its back at 2 × i + 1. A gable roof covers default colours, ids and directions; a flat one
 * covers a given colour, an absent id and the height of the floor.
 */
#include "logik/szene/SzeneBauerDach.h"

#include "kern/Log.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using geo3d::Vec3;

TEST(SzeneBauerDach, FarbenIdsUndRueckseiten)
{
    logbuch::Mitschnitt mitschnitt;
    DachData dach;
    dach.form = DachForm::satteldach;
    dach.ueberstandM = 0;
    const QList<QPointF> haus {{0, 0}, {500, 0}, {500, 300}, {0, 300}};
    QList<Flaeche3D> flaechen;
    SzeneBauerDach::baueDachFlaechen(
        dach, std::nullopt, flaechen, haus, u"haus"_s, std::nullopt, 3);
    // two roof planes and two gables, each followed by its back
    ASSERT_EQ(flaechen.size(), 8);
    const QString ids[] = {u"dach:haus:dachflaeche"_s,
                           u"dach:haus:dachflaeche"_s,
                           u"dach:haus:giebel"_s,
                           u"dach:haus:giebel"_s};
    const quint32 farben[] = {0xFFE74C3C, 0xFFE74C3C, 0xFFC4C4C4, 0xFFC4C4C4};
    // The centre of the house in metres: 500 / 50 / 2 = 5 and 300 / 50 / 2 = 3. Its z has no
    // effect below, as a gable's normal is horizontal.
    const Vec3 mitte {5, 3, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Flaeche3D &vorn = flaechen.at(2 * i);
        const Flaeche3D &hinten = flaechen.at(2 * i + 1);
        EXPECT_EQ(vorn.typ, Flaechentyp::dach);
        EXPECT_EQ(vorn.id, ids[i]);
        EXPECT_EQ(vorn.farbe, farben[i]);
        // A back carries no id; only the front can be matched to its roof part.
        EXPECT_FALSE(hinten.id.has_value());
        EXPECT_EQ(hinten.farbe, SzeneBauerDach::dachFarbeUnterseite(farben[i]));
        EXPECT_EQ(hinten.normale->x, -vorn.normale->x);
        // The back lists the same corners in reverse, so its winding agrees with the negated
        // normal.
        EXPECT_EQ(hinten.punkte.first(), vorn.punkte.last());
        // roof planes face up, gables away from the building's centre
        if (i < 2) {
            EXPECT_GT(vorn.normale->z, 0);
        } else {
            Vec3 m;
            for (const auto &p : vorn.punkte)
                m += p / double(vorn.punkte.size());
            EXPECT_GT(vorn.normale->dot(m - mitte), 0);
        }
    }
    // 0xE7 × 0.6 = 138.6 → 0x8B
    EXPECT_EQ(SzeneBauerDach::dachFarbeUnterseite(0xFFE74C3C), 0xFF8B2E24u);

    // a flat roof 1 m above a floor top at 6 m lies at 7 m; without id no face has one
    DachData flach;
    flach.form = DachForm::flachdach;
    flach.traufhoeheM = 1;
    QList<Flaeche3D> flachFlaechen;
    SzeneBauerDach::baueDachFlaechen(
        flach, 0xFF000001, flachFlaechen, haus, std::nullopt, std::nullopt, 6);
    // The roof surface and four parapet faces, each with its back.
    ASSERT_EQ(flachFlaechen.size(), 10);
    EXPECT_DOUBLE_EQ(flachFlaechen.at(0).punkte.at(0).z, 7);
    EXPECT_EQ(flachFlaechen.at(0).farbe, 0xFF000001u);
    for (const auto &f : flachFlaechen)
        EXPECT_FALSE(f.id.has_value());
    // Index 2 is the front of the first parapet face, which starts at the floor top.
    EXPECT_DOUBLE_EQ(flachFlaechen.at(2).punkte.at(0).z, 6);
}
