#include "logik/plan/Isolux.h"

#include <QPainterPath>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double isoluxToleranz = 1e-9;

QList<double> luxWerte(const QList<isolux::Stufe> &stufen)
{
    QList<double> w;
    for (const auto &s : stufen)
        w.append(s.lux);
    return w;
}

// The chaining as a plain scan of the whole list for every join; the hashed one must agree.
QList<isolux::Kontur> verkettenReferenz(const QList<isolux::Segment> &teile)
{
    const auto trifft = [](const QPointF &a, const QPointF &b) {
        const QPointF d = a - b;
        return d.x() * d.x() + d.y() * d.y() < 0.25;
    };
    QList<isolux::Kontur> ergebnis;
    QList<bool> vergeben(teile.size(), false);
    for (qsizetype start = 0; start < teile.size(); ++start) {
        if (vergeben[start])
            continue;
        vergeben[start] = true;
        isolux::Kontur k {teile[start].von, teile[start].bis};
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (qsizetype i = 0; i < teile.size(); ++i) {
                if (vergeben[i])
                    continue;
                if (trifft(teile[i].von, k.last()) || trifft(teile[i].bis, k.last())) {
                    k.append(trifft(teile[i].von, k.last()) ? teile[i].bis : teile[i].von);
                    vergeben[i] = weiter = true;
                    break;
                }
            }
        }
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (qsizetype i = 0; i < teile.size(); ++i) {
                if (vergeben[i])
                    continue;
                if (trifft(teile[i].bis, k.first()) || trifft(teile[i].von, k.first())) {
                    k.prepend(trifft(teile[i].bis, k.first()) ? teile[i].von : teile[i].bis);
                    vergeben[i] = weiter = true;
                    break;
                }
            }
        }
        ergebnis.append(k);
    }
    return ergebnis;
}

isolux::LuxRaster wellenRaster(int zeilen, int spalten)
{
    isolux::LuxRaster r {QStringLiteral("r"), {3, 7}, 12.5, 12.5, {}, 500};
    QList<QList<double>> reihen;
    for (int j = 0; j < zeilen; ++j) {
        QList<double> zeile;
        for (int k = 0; k < spalten; ++k)
            zeile.append(400 + 250 * std::sin(j * 0.21) * std::cos(k * 0.17) + 3 * k);
        reihen.append(zeile);
    }
    r.werte = projekt::Gitter(reihen);
    return r;
}

} // namespace

TEST(Isolux, StufenLogarithmischUndLinear)
{
    EXPECT_EQ(luxWerte(isolux::stufen(20, 500, 0)),
              (QList<double> {20, 30, 50, 80, 125, 200, 315, 500}));
    EXPECT_EQ(luxWerte(isolux::stufen(0, 700, 0)),
              (QList<double> {100, 200, 300, 400, 500, 600, 700}));
    // every candidate rounds to 0: only the target is left
    const auto dunkel = isolux::stufen(0.5, 2.4, 300);
    ASSERT_EQ(dunkel.size(), 1);
    EXPECT_TRUE(dunkel.first().istSollwert);
    // a target equal to a candidate is one level, marked as the target
    const auto mitSoll = isolux::stufen(0, 700, 300);
    EXPECT_EQ(mitSoll.size(), 7);
    EXPECT_TRUE(mitSoll[2].istSollwert);
    EXPECT_EQ(std::count_if(mitSoll.begin(), mitSoll.end(), [](auto s) { return s.istSollwert; }),
              1);
}

TEST(Isolux, SegmenteEinerZelle)
{
    const isolux::LuxRaster r {{}, {10, 20}, 4, 2, {{0, 0}, {100, 100}}, 0};
    const auto s = isolux::segmente(r, 50);
    ASSERT_EQ(s.size(), 1);
    EXPECT_NEAR(s[0].von.x(), 10, isoluxToleranz);
    EXPECT_NEAR(s[0].von.y(), 21, 1e-6);
    EXPECT_NEAR(s[0].bis.x(), 14, isoluxToleranz);
    // the saddle of case 10 makes two pieces that keep the inside corners apart
    const isolux::LuxRaster sattel {{}, {}, 1, 1, {{100, 0}, {0, 100}}, 0};
    EXPECT_EQ(isolux::segmente(sattel, 50).size(), 2);
    // one row or one column draws nothing
    EXPECT_TRUE(isolux::segmente({{}, {}, 1, 1, {{1, 2, 3}}, 0}, 2).isEmpty());
    EXPECT_TRUE(isolux::berechne({{}, {}, 1, 1, {{1}, {2}}, 0}).linien.isEmpty());
}

TEST(Isolux, VerkettenNachAbstand)
{
    struct Fall
    {
        double luecke;
        qsizetype konturen;
    };
    for (const Fall f : {Fall {0.4, 1}, Fall {0.6, 2}}) {
        SCOPED_TRACE(f.luecke);
        const QList<isolux::Segment> s {{{0, 0}, {10, 0}}, {{10 + f.luecke, 0}, {20, 0}}};
        EXPECT_EQ(isolux::verketten(s).size(), f.konturen);
    }
    // a piece joined by its far end is turned round
    const auto k = isolux::verketten({{{0, 0}, {10, 0}}, {{20, 0}, {10, 0}}, {{-5, 0}, {0, 0}}});
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k.first(), (isolux::Kontur {{-5, 0}, {0, 0}, {10, 0}, {20, 0}}));
}

TEST(Isolux, VerkettenGleichDerReferenz)
{
    const auto raster = wellenRaster(60, 80);
    for (const double lux : {200.0, 400.0, 555.0}) {
        SCOPED_TRACE(lux);
        const auto teile = isolux::segmente(raster, lux);
        ASSERT_FALSE(teile.isEmpty());
        EXPECT_EQ(isolux::verketten(teile), verkettenReferenz(teile));
    }
}

TEST(Isolux, GlaettenSchliesstNaheEnden)
{
    const auto ende = [](const QPainterPath &p) { return p.elementAt(p.elementCount() - 1); };
    const QPainterPath zu = isolux::glaettePfad({{0, 0}, {10, 0}, {10, 10}, {0, 0.8}});
    EXPECT_NEAR(ende(zu).x, 0, isoluxToleranz);
    EXPECT_NEAR(ende(zu).y, 0, isoluxToleranz);
    const QPainterPath offen = isolux::glaettePfad({{0, 0}, {10, 0}, {10, 10}, {0, 1.2}});
    EXPECT_NEAR(ende(offen).y, 1.2, isoluxToleranz);
    // three open points: two curves of three elements each after the move
    EXPECT_EQ(isolux::glaettePfad({{0, 0}, {10, 0}, {10, 10}}).elementCount(), 7);
    EXPECT_EQ(isolux::glaettePfad({{0, 0}, {10, 0}}).elementCount(), 2);
}

TEST(Isolux, LabelsAufSegmenten)
{
    struct Fall
    {
        qsizetype segmente;
        QList<qsizetype> indizes;
    };
    const Fall faelle[] = {{3, {1}}, {20, {3, 10, 17}}, {100, {16, 49, 82}}, {1, {0}}, {0, {}}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.segmente);
        EXPECT_EQ(isolux::labelIndizes(f.segmente), f.indizes);
    }
    // a piece pointing left gets its text turned upright
    const isolux::LuxRaster r {{}, {}, 10, 10, {{100, 100}, {0, 0}}, 0};
    const auto bild = isolux::berechne(r);
    ASSERT_FALSE(bild.beschriftungen.isEmpty());
    for (const auto &b : bild.beschriftungen)
        EXPECT_LE(std::abs(b.winkelRad), M_PI / 2 + isoluxToleranz);
}

TEST(Isolux, NichtEndlicheWerte)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // no finite value at all: no levels instead of rounding infinity
    const isolux::LuxRaster leer {{}, {}, 1, 1, {{nan, nan}, {nan, nan}}, 500};
    EXPECT_FALSE(isolux::minMax(leer));
    EXPECT_TRUE(isolux::berechne(leer).linien.isEmpty());
    // single bad nodes are outside; every drawn point stays finite
    const isolux::LuxRaster gemischt {{}, {}, 1, 1, {{100, inf, 300}, {nan, 200, -inf}}, 0};
    const auto mm = isolux::minMax(gemischt);
    ASSERT_TRUE(mm);
    EXPECT_EQ(mm->first, 100);
    EXPECT_EQ(mm->second, 300);
    for (const auto &linie : isolux::berechne(gemischt).linien)
        for (const auto &pfad : linie.pfade)
            for (int i = 0; i < pfad.elementCount(); ++i) {
                EXPECT_TRUE(std::isfinite(pfad.elementAt(i).x));
                EXPECT_TRUE(std::isfinite(pfad.elementAt(i).y));
            }
}
