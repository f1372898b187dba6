#include "provider/zeichnen/ElementSchritte.h"

#include "ZeichenTestUmgebung.h"
#include "logik/plan/ElementArten.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/projekt/EtageModel.h"

#include <QList>
#include <QPointF>

#include <functional>
#include <gtest/gtest.h>

namespace elementschrittetest {

using namespace zeichentest;

namespace {

struct Fall
{
    ElementArt art;
    // puts one element of the kind with id "x" on the floor
    std::function<void(EtageModel &)> setzen;
    // how many of the kind the floor holds
    std::function<qsizetype(const EtageModel &)> anzahl;
};

template <typename T> std::function<qsizetype(const EtageModel &)> zaehle(QList<T> EtageModel::*l)
{
    return [l](const EtageModel &e) { return (e.*l).size(); };
}

template <typename T>
std::function<void(EtageModel &)> mitPunkt(QList<T> EtageModel::*l, QPointF T::*punkt)
{
    return [l, punkt](EtageModel &e) {
        T x;
        x.id = u"x"_s;
        x.*punkt = {2, 1};
        (e.*l).append(x);
    };
}

template <typename T>
std::function<void(EtageModel &)> mitPunkten(QList<T> EtageModel::*l, QList<QPointF> T::*punkte)
{
    return [l, punkte](EtageModel &e) {
        T x;
        x.id = u"x"_s;
        x.*punkte = {{100, 50}, {150, 50}, {150, 100}};
        (e.*l).append(x);
    };
}

} // namespace

// Every kind whose placement is an undo step is deleted and nudged as one: Undo brings the
// deleted element back at its place and the nudged one back to where it was, and leaves the
// earlier, unrelated step (a piece of furniture moved) as it is. Before, both wrote past the
// stack, so Undo took back the furniture's move and the deleted element stayed lost.
TEST(ElementSchritte, EntfernenUndVerschiebenSindSchritte)
{
    using A = ElementArt;
    const QList<Fall> faelle {
        {A::moebel, mitPunkt(&EtageModel::moebel, &MoebelInstanz::positionM), {}},
        {A::sanitaer,
         mitPunkt(&EtageModel::sanitaer, &SanitaerInstanz::positionM),
         zaehle(&EtageModel::sanitaer)},
        {A::treppe,
         [](EtageModel &e) {
             TreppeInstanz t;
             t.id = u"x"_s;
             t.antrittM = {1, 1};
             t.austrittM = {3, 1};
             e.treppen.append(t);
         },
         zaehle(&EtageModel::treppen)},
        {A::aufzug,
         mitPunkten(&EtageModel::aufzuege, &AufzugInstanz::schachtPolygon),
         zaehle(&EtageModel::aufzuege)},
        {A::gelaender,
         mitPunkten(&EtageModel::gelaender, &GelaenderInstanz::punkteM),
         zaehle(&EtageModel::gelaender)},
        {A::stuetze,
         mitPunkt(&EtageModel::stuetzen, &StuetzeInstanz::positionM),
         zaehle(&EtageModel::stuetzen)},
        {A::schornstein,
         mitPunkt(&EtageModel::schornsteine, &SchornsteinInstanz::positionM),
         zaehle(&EtageModel::schornsteine)},
        {A::schacht,
         mitPunkten(&EtageModel::schaechte, &SchachtInstanz::polygon),
         zaehle(&EtageModel::schaechte)},
        {A::brandschutzSymbol,
         mitPunkt(&EtageModel::brandschutzSymbole, &BrandschutzSymbolInstanz::positionM),
         zaehle(&EtageModel::brandschutzSymbole)},
        {A::textAnnotation,
         mitPunkt(&EtageModel::textAnnotationen, &TextAnnotationInstanz::positionM),
         zaehle(&EtageModel::textAnnotationen)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(plan::elementArt(f.art).name);
        ZeichenUmgebung u;
        MoebelInstanz anker;
        anker.id = u"anker"_s;
        anker.positionM = {5, 5};
        u.gespeicherteEtage().moebel = {anker};
        f.setzen(u.gespeicherteEtage());
        const EtageModel vorher = u.etage();
        const auto anzahl = f.anzahl ? f.anzahl : zaehle(&EtageModel::moebel);
        const qsizetype da = anzahl(vorher);
        const ElementRef ref {f.art, u"x"_s, u"e"_s};
        const auto ankerX = [&] {
            for (const MoebelInstanz &m : u.etage().moebel)
                if (m.id == u"anker"_s)
                    return m.positionM.x();
            return -1.0;
        };

        // the earlier, unrelated step
        ASSERT_TRUE(zeichnen::elementVerschieben(u.n, {A::moebel, u"anker"_s, u"e"_s}, {1, 0}));
        u.abwarten();
        ASSERT_DOUBLE_EQ(ankerX(), 6);

        u.n.aendere([&](ZeichenZustand &z) { z.auswahl.setze(ref); });
        ASSERT_TRUE(zeichnen::elementEntfernen(u.n, ref));
        u.abwarten();
        EXPECT_EQ(anzahl(u.etage()), da - 1);
        EXPECT_FALSE(u.z().auswahl.hat(f.art));
        u.n.undo();
        u.abwarten();
        EtageModel zurueck = vorher;
        zurueck.moebel[0].positionM = {6, 5};
        EXPECT_EQ(u.etage(), zurueck)
            << "the deleted element back at its place, the furniture still moved";
        u.n.redo();
        u.abwarten();
        EXPECT_EQ(anzahl(u.etage()), da - 1);
        u.n.undo();
        u.abwarten();
        EXPECT_EQ(anzahl(u.etage()), da);

        const EtageModel vorDemSchieben = u.etage();
        ASSERT_TRUE(zeichnen::elementVerschieben(u.n, ref, {0.25, 0}));
        u.abwarten();
        EXPECT_NE(u.etage(), vorDemSchieben);
        u.n.undo();
        u.abwarten();
        // a quarter metre is exact in binary, so the way back lands on the same numbers
        EXPECT_EQ(u.etage(), vorDemSchieben);
        EXPECT_DOUBLE_EQ(ankerX(), 6) << "Undo took back the nudge, not the earlier step";
        u.n.undo();
        u.abwarten();
        EXPECT_DOUBLE_EQ(ankerX(), 5);
    }
}

// A selection on another floor, or of an element that is gone, writes nothing and makes no step.
TEST(ElementSchritte, NichtsOhneElementAufDerOffenenEtage)
{
    ZeichenUmgebung u;
    MoebelInstanz m;
    m.id = u"m"_s;
    u.gespeicherteEtage().moebel = {m};
    EXPECT_FALSE(zeichnen::elementEntfernen(u.n, {ElementArt::moebel, u"m"_s, u"og"_s}));
    EXPECT_FALSE(zeichnen::elementEntfernen(u.n, {ElementArt::moebel, u"weg"_s, u"e"_s}));
    EXPECT_FALSE(zeichnen::elementVerschieben(u.n, {ElementArt::moebel, u"m"_s, u"og"_s}, {1, 0}));
    // a lift without outline has no point to move by
    AufzugInstanz a;
    a.id = u"a"_s;
    u.gespeicherteEtage().aufzuege = {a};
    EXPECT_FALSE(zeichnen::elementVerschieben(u.n, {ElementArt::aufzug, u"a"_s, u"e"_s}, {1, 0}));
    EXPECT_FALSE(u.n.kannUndo());
}

} // namespace elementschrittetest
