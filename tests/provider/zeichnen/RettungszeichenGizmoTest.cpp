#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <gtest/gtest.h>
#include <optional>

namespace rettungszeichengizmotest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

LeuchtenInstanz zeichen(const QString &id, QPointF m, double hoehe)
{
    LeuchtenInstanz l = zeichenLeuchte(id, m);
    l.kontext = LeuchtenKontext::rettungszeichen;
    l.montagehoeheM = hoehe;
    return l;
}

// A copy: the drawing state hands out its room's list by value.
std::optional<LeuchtenInstanz> imZustand(ZeichenUmgebung &u, const QString &id)
{
    for (const LeuchtenInstanz &l : u.z().leuchtenProRaum.value(u"r1"_s))
        if (l.id == id)
            return l;
    return std::nullopt;
}

} // namespace

// The axis handles show the sign moving in the drawing while they drag it and store nothing;
// the drag's end is one undo step that stores where it left the sign, and undo puts it back in
// the drawing and the project. A luminaire that is no exit sign is not moved by them.
TEST(RettungszeichenGizmo, ZugIstEinSchrittErstAmEndeGespeichert)
{
    ZeichenUmgebung u;
    SicherheitsOperationen {u.n}.rettungszeichenEinzelSetzen(u"r1"_s,
                                                             zeichen(u"rz"_s, {1, 1}, 2.2));
    SicherheitsOperationen {u.n}.notleuchteEinzelSetzen(u"r1"_s, zeichenLeuchte(u"n"_s, {2, 2}));
    u.abwarten();
    const std::size_t schritte = u.n.commandStack().groesse();

    SicherheitsOperationen {u.n}.rettungszeichenGizmoSetzen(u"rz"_s, {1.5, 1}, 2.2);
    SicherheitsOperationen {u.n}.rettungszeichenGizmoSetzen(u"rz"_s, {1.8, 1}, 2.4);
    u.abwarten();
    ASSERT_TRUE(imZustand(u, u"rz"_s));
    EXPECT_EQ(imZustand(u, u"rz"_s)->position, QPointF(1.8, 1));
    EXPECT_EQ(u.raum(0).leuchten.first().position, QPointF(1, 1)) << "nothing stored mid-drag";
    EXPECT_EQ(u.raum(0).leuchten.first().montagehoeheM, 2.2);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);

    SicherheitsOperationen {u.n}.rettungszeichenGizmoAbschliessen(u"rz"_s, {1, 1}, 2.2);
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    EXPECT_EQ(u.raum(0).leuchten.first().position, QPointF(1.8, 1));
    EXPECT_EQ(u.raum(0).leuchten.first().montagehoeheM, 2.4);

    u.n.undo();
    u.abwarten();
    EXPECT_EQ(imZustand(u, u"rz"_s)->position, QPointF(1, 1));
    EXPECT_EQ(imZustand(u, u"rz"_s)->montagehoeheM, 2.2);
    EXPECT_EQ(u.raum(0).leuchten.first().position, QPointF(1, 1));
    EXPECT_EQ(u.raum(0).leuchten.first().montagehoeheM, 2.2);

    // a drag that ends where it began makes no step
    SicherheitsOperationen {u.n}.rettungszeichenGizmoAbschliessen(u"rz"_s, {1, 1}, 2.2);
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);

    // general luminaires are not moved by the exit sign's handles
    const QString andere = u"n"_s;
    SicherheitsOperationen {u.n}.rettungszeichenGizmoSetzen(andere, {4, 4}, 1);
    EXPECT_EQ(imZustand(u, andere)->position, QPointF(2, 2));
}

} // namespace rettungszeichengizmotest
