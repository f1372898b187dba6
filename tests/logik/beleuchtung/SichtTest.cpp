#include "logik/beleuchtung/Geometrie.h"
#include "logik/beleuchtung/RadiosityTransfer.h"
#include "logik/beleuchtung/SichtTafel.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace sichttest {
namespace {

using namespace beleuchtung;

struct Form
{
    const char *name;
    QList<QPointF> umriss;
};

// Rooms with inner corners, one far from the origin where the tests' tolerances meet large values.
std::vector<Form> nichtKonvexeFormen()
{
    return {
        {"L", {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}}},
        {"U im Uhrzeigersinn", {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {4, 2}, {4, 6}, {6, 6}, {6, 0}}},
        {"schräges T", {{0, 0}, {9, 0.5}, {9, 3}, {5.5, 3.2}, {5, 9}, {3, 9}, {3.2, 3}, {0, 3}}},
        {"L weit vom Ursprung",
         {{900, 900}, {908, 900}, {908, 904}, {904, 904}, {904, 908}, {900, 908}}},
    };
}

// Points of the room: inside, and on its edges as wall patch centres lie.
std::vector<Vec3> punkteImRaum(const QList<QPointF> &umriss, std::mt19937 &zufall)
{
    double maxX = 0;
    double maxY = 0;
    for (const QPointF &p : umriss) {
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    std::uniform_real_distribution<double> x(0, maxX);
    std::uniform_real_distribution<double> y(0, maxY);
    std::uniform_real_distribution<double> t(0, 1);
    const QPolygonF flaeche(umriss);
    std::vector<Vec3> punkte;
    while (punkte.size() < 150) {
        const QPointF p(x(zufall), y(zufall));
        if (flaeche.containsPoint(p, Qt::OddEvenFill))
            punkte.push_back({p.x(), p.y(), 0});
    }
    for (qsizetype i = 0; i < umriss.size(); ++i) {
        const QPointF a = umriss.at(i);
        const QPointF b = umriss.at((i + 1) % umriss.size());
        for (int k = 0; k < 6; ++k) {
            const double s = (k + 0.5) / 6;
            punkte.push_back({a.x() + (b.x() - a.x()) * s, a.y() + (b.y() - a.y()) * s, 1.5});
        }
        punkte.push_back({a.x(), a.y(), 0});
    }
    return punkte;
}

// The tests the room's calculation makes (its own edges, boxes, the table by plan position)
// answer as the sight line tested against every edge of the outline, for every pair of
// points of the room; and a box said to be free holds only free sight lines.
TEST(Sicht, GleicheAntwortWieDerTestGegenJedeKante)
{
    const std::vector<Form> formen = {
        {"L", {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}}},
        {"Stuetze an der Wand",
         {{0, 0}, {4.75, 0}, {4.75, 0.5}, {5.25, 0.5}, {5.25, 0}, {10, 0}, {10, 7.5}, {0, 7.5}}},
        {"U im Uhrzeigersinn", {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {4, 2}, {4, 6}, {6, 6}, {6, 0}}},
        {"schräges T", {{0, 0}, {9, 0.5}, {9, 3}, {5.5, 3.2}, {5, 9}, {3, 9}, {3.2, 3}, {0, 3}}},
    };
    std::mt19937 zufall(7);
    for (const Form &form : formen) {
        const Sicht sicht = Sicht::fuer(form.umriss);
        ASSERT_TRUE(sicht.pruefen) << form.name;
        std::vector<Vec3> punkte = punkteImRaum(form.umriss, zufall);
        // ceiling points above floor points: one plan position for two points
        for (std::size_t k = 0; k < 20; ++k)
            punkte.push_back({punkte[k].x, punkte[k].y, 2.8});
        std::vector<double> x;
        std::vector<double> y;
        for (const Vec3 &p : punkte) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        const SichtTafel tafel(sicht, x, y);
        ASSERT_TRUE(tafel.aktiv()) << form.name;
        // Both lines of a pair from one entry, asked in every order and mixed with single
        // lines: an answer stored for one direction never stands for the other.
        const SichtTafel paarweise(sicht, x, y);
        for (std::size_t i = 0; i < punkte.size(); ++i)
            for (std::size_t j = 0; j < punkte.size(); ++j) {
                if ((i + j) % 3 == 0) {
                    ASSERT_EQ(paarweise.frei(sicht, j, i, punkte[j], punkte[i]),
                              sichtlinieFreiXY(punkte[j], punkte[i], form.umriss));
                }
                const SichtTafel::Beide beide = paarweise.beide(sicht, i, j, punkte[i], punkte[j]);
                ASSERT_EQ(beide.hin, sichtlinieFreiXY(punkte[i], punkte[j], form.umriss))
                    << form.name << " " << i << " " << j;
                ASSERT_EQ(beide.zurueck, sichtlinieFreiXY(punkte[j], punkte[i], form.umriss))
                    << form.name << " " << i << " " << j;
            }
        int verdeckt = 0;
        for (std::size_t i = 0; i < punkte.size(); ++i)
            for (std::size_t j = 0; j < punkte.size(); ++j) {
                const bool erwartet = sichtlinieFreiXY(punkte[i], punkte[j], form.umriss);
                verdeckt += erwartet ? 0 : 1;
                ASSERT_EQ(sicht.frei(punkte[i], punkte[j]), erwartet)
                    << form.name << " " << i << " " << j;
                ASSERT_EQ(tafel.frei(sicht, i, j, punkte[i], punkte[j]), erwartet)
                    << form.name << " " << i << " " << j;
                const bool box = sicht.boxFrei(std::min(x[i], x[j]),
                                               std::max(x[i], x[j]),
                                               std::min(y[i], y[j]),
                                               std::max(y[i], y[j]));
                ASSERT_TRUE(!box || erwartet) << form.name << " " << i << " " << j;
            }
        // the forms hide part of the room from part of it
        EXPECT_GT(verdeckt, 100) << form.name;
    }
}

// A point and a box said to see each other see each other from every point of the box: its
// corners, its middle and points inside, for boxes all over the room and at its inner corners.
TEST(Sicht, FreieBoxHaeltNurFreieSichtlinien)
{
    const std::vector<Form> formen = {
        {"L", {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}}},
        {"U im Uhrzeigersinn", {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {4, 2}, {4, 6}, {6, 6}, {6, 0}}},
        {"schräges T", {{0, 0}, {9, 0.5}, {9, 3}, {5.5, 3.2}, {5, 9}, {3, 9}, {3.2, 3}, {0, 3}}},
    };
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> t(0, 1);
    std::uniform_real_distribution<double> seite(0.001, 1.5);
    for (const Form &form : formen) {
        const Sicht sicht = Sicht::fuer(form.umriss);
        const std::vector<Vec3> punkte = punkteImRaum(form.umriss, zufall);
        int frei = 0;
        for (std::size_t n = 0; n < 4000; ++n) {
            const Vec3 &von = punkte[n % punkte.size()];
            const Vec3 &ecke = punkte[(n * 7 + 3) % punkte.size()];
            const double minX = ecke.x, minY = ecke.y;
            const double maxX = minX + seite(zufall), maxY = minY + seite(zufall);
            if (!alleFreiZu(sicht, minX, maxX, minY, maxY, von.x, von.y))
                continue;
            ++frei;
            std::vector<Vec3> ziele = {{minX, minY, 0},
                                       {maxX, minY, 0},
                                       {maxX, maxY, 0},
                                       {minX, maxY, 0},
                                       {(minX + maxX) / 2, (minY + maxY) / 2, 0}};
            for (int k = 0; k < 6; ++k)
                ziele.push_back(
                    {minX + (maxX - minX) * t(zufall), minY + (maxY - minY) * t(zufall), 0});
            for (const Vec3 &ziel : ziele)
                ASSERT_TRUE(sicht.frei(von, ziel)) << form.name << " (" << von.x << ", " << von.y
                                                   << ") (" << ziel.x << ", " << ziel.y << ")";
        }
        // most such boxes lie in sight
        EXPECT_GT(frei, 1000) << form.name;
    }
}

// The room's test edge by edge as it reads: an edge whose box lies a millimetre beside the
// line's is passed over, the others are met by the line shortened a millimetre at each end.
bool kanteFuerKante(const Vec3 &a, const Vec3 &b, const std::vector<SichtKante> &kanten)
{
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    for (const SichtKante &k : kanten) {
        if (k.maxX < std::min(a.x, b.x) - 1e-3 || k.minX > std::max(a.x, b.x) + 1e-3
            || k.maxY < std::min(a.y, b.y) - 1e-3 || k.minY > std::max(a.y, b.y) + 1e-3)
            continue;
        if (l < 1e-6)
            return true;
        const QPointF u((b.x - a.x) / l * 0.001, (b.y - a.y) / l * 0.001);
        if (linienSchneidenSich(QPointF(a.x, a.y) + u, QPointF(b.x, b.y) - u, k.p, k.q))
            return false;
    }
    return true;
}

// Sight lines that graze an inner corner or run along the line of an edge off the hull, from
// points a fraction of a millimetre to a few millimetres beside it: where the tolerances of the
// test decide, the room's test answers as the edge-by-edge test.
TEST(Sicht, AmInnerenEckGleicheAntwort)
{
    const std::vector<Form> formen = {
        {"L", {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}}},
        {"U im Uhrzeigersinn", {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {4, 2}, {4, 6}, {6, 6}, {6, 0}}},
        {"L weit vom Ursprung",
         {{900, 900}, {908, 900}, {908, 904}, {904, 904}, {904, 908}, {900, 908}}},
    };
    const double versaetze[] = {0, 1e-9, 1e-7, 5e-4, 9e-4, 1e-3, 1.1e-3, 2e-3, 5e-3, 0.02};
    for (const Form &form : formen) {
        const Sicht sicht = Sicht::fuer(form.umriss);
        ASSERT_TRUE(sicht.pruefen) << form.name;
        std::vector<Vec3> punkte;
        // around every inner corner (both its edges off the hull), along the lines of both its
        // edges and beyond it, all within the hull
        const std::vector<SichtKante> kanten = sichtKanten(form.umriss);
        for (qsizetype i = 0; i < form.umriss.size(); ++i) {
            const QPointF ecke = form.umriss.at(i);
            const auto an = std::count_if(kanten.begin(), kanten.end(), [&](const SichtKante &k) {
                return k.p == ecke || k.q == ecke;
            });
            if (an < 2)
                continue;
            const QPointF vor = form.umriss.at((i + form.umriss.size() - 1) % form.umriss.size());
            const QPointF nach = form.umriss.at((i + 1) % form.umriss.size());
            for (const QPointF &nachbar : {vor, nach}) {
                const QPointF d =
                    (ecke - nachbar) / std::hypot(ecke.x() - nachbar.x(), ecke.y() - nachbar.y());
                const QPointF quer(-d.y(), d.x());
                for (const double v : versaetze)
                    for (const double seite : {-1.0, 1.0})
                        for (const double laengs : {-1.5, -0.3, 0.0, 0.3, 1.5}) {
                            const QPointF p = ecke + d * laengs + quer * (seite * v);
                            punkte.push_back({p.x(), p.y(), 0.75});
                        }
            }
        }
        ASSERT_GE(punkte.size(), 200u) << form.name;
        int verdeckt = 0;
        for (const Vec3 &a : punkte)
            for (const Vec3 &b : punkte) {
                const bool erwartet = kanteFuerKante(a, b, kanten);
                verdeckt += erwartet ? 0 : 1;
                ASSERT_EQ(sicht.frei(a, b), erwartet) << form.name << " (" << a.x << ", " << a.y
                                                      << ") (" << b.x << ", " << b.y << ")";
            }
        EXPECT_GT(verdeckt, 100) << form.name;
    }
}

// The runs of a wall's patches lie along the line of its edge: a box of them said to be in sight
// of a point holds only free sight lines, from points all over the room, from points just off the
// edge's line where the test's tolerances decide, and far from the origin; and boxes all over the
// room seen from a wall's centre. Along walls parallel
// to the axes most runs wholly in sight are said to be, as their lines leave the wall into the
// room (before, only those whose every line passed the other edges).
TEST(Sicht, WandlaufAufDerKantenlinie)
{
    const std::vector<Form> formen = nichtKonvexeFormen();
    const double versaetze[] = {1e-7, 5e-4, 2e-3, 9e-3, 0.011, 0.03, 0.4};
    std::mt19937 zufall(5);
    for (const Form &form : formen) {
        const Sicht sicht = Sicht::fuer(form.umriss);
        const std::vector<SichtKante> &kanten = *sicht.kanten;
        std::vector<Vec3> punkte = punkteImRaum(form.umriss, zufall);
        const QPolygonF flaeche(form.umriss);
        // beside every edge off the hull and beyond its ends, on both sides of its line
        for (const SichtKante &k : kanten) {
            const double l = std::hypot(k.ex, k.ey);
            const QPointF d(k.ex / l, k.ey / l);
            const QPointF quer(-d.y(), d.x());
            for (const double v : versaetze)
                for (const double seite : {-1.0, 1.0})
                    for (const double laengs : {-0.7, 0.1, 0.5, 0.9, 1.6}) {
                        const QPointF p = k.p + QPointF(k.ex, k.ey) * laengs + quer * (seite * v);
                        if (flaeche.containsPoint(p, Qt::OddEvenFill))
                            punkte.push_back({p.x(), p.y(), 0.75});
                    }
        }
        int laeufe = 0;
        int frei = 0;
        for (const SichtKante &k : kanten)
            for (const int teile : {7, 16, 29}) {
                // the centres as the wall's patches are laid, in runs of up to 16
                std::vector<Vec3> zentren;
                const double l = std::hypot(k.ex, k.ey);
                for (int j = 0; j < teile; ++j) {
                    const double o = (j + 0.5) * (l / teile);
                    zentren.push_back({k.p.x() + o / l * k.ex, k.p.y() + o / l * k.ey, 1.5});
                }
                for (std::size_t a = 0; a < zentren.size(); a += 16) {
                    const std::size_t e = std::min(zentren.size(), a + 16);
                    double minX = zentren[a].x, maxX = minX, minY = zentren[a].y, maxY = minY;
                    for (std::size_t j = a; j < e; ++j) {
                        minX = std::min(minX, zentren[j].x);
                        maxX = std::max(maxX, zentren[j].x);
                        minY = std::min(minY, zentren[j].y);
                        maxY = std::max(maxY, zentren[j].y);
                    }
                    for (const Vec3 &punkt : punkte) {
                        bool wirklich = true;
                        for (std::size_t j = a; j < e; ++j)
                            wirklich = wirklich && kanteFuerKante(zentren[j], punkt, kanten);
                        laeufe += wirklich ? 1 : 0;
                        if (!alleFreiZu(sicht, minX, maxX, minY, maxY, punkt.x, punkt.y))
                            continue;
                        ++frei;
                        for (std::size_t j = a; j < e; ++j) {
                            ASSERT_TRUE(kanteFuerKante(zentren[j], punkt, kanten))
                                << form.name << " (" << zentren[j].x << ", " << zentren[j].y
                                << ") (" << punkt.x << ", " << punkt.y << ")";
                            ASSERT_TRUE(sicht.frei(zentren[j], punkt)) << form.name;
                        }
                    }
                }
            }
        // the other way round: a wall's centre as the point, boxes all over the room
        std::uniform_real_distribution<double> t(0, 1);
        std::uniform_real_distribution<double> seite(0.001, 1.5);
        int boxenFrei = 0;
        for (const SichtKante &k : kanten)
            for (int j = 0; j < 16; ++j) {
                const double o = (j + 0.5) / 16;
                const Vec3 wand {k.p.x() + o * k.ex, k.p.y() + o * k.ey, 1.5};
                for (std::size_t n = 0; n < 60; ++n) {
                    const Vec3 &ecke = punkte[(n * 13 + j) % punkte.size()];
                    const double minX = ecke.x, maxX = minX + seite(zufall);
                    const double minY = ecke.y, maxY = minY + seite(zufall);
                    if (!alleFreiZu(sicht, minX, maxX, minY, maxY, wand.x, wand.y))
                        continue;
                    ++boxenFrei;
                    for (int m = 0; m < 6; ++m) {
                        const Vec3 ziel {
                            minX + (maxX - minX) * t(zufall), minY + (maxY - minY) * t(zufall), 0};
                        ASSERT_TRUE(kanteFuerKante(wand, ziel, kanten) && sicht.frei(ziel, wand))
                            << form.name << " (" << wand.x << ", " << wand.y << ") (" << ziel.x
                            << ", " << ziel.y << ")";
                    }
                }
            }
        EXPECT_GT(boxenFrei, 100) << form.name;
        std::printf("%s: %d of %d runs in sight told so\n", form.name, frei, laeufe);
        // a run along a slanting wall has a box off the wall's line: only the other rules hold
        const bool achsenparallel = std::all_of(
            kanten.begin(), kanten.end(), [](const auto &k) { return k.ex == 0 || k.ey == 0; });
        if (achsenparallel) {
            EXPECT_GT(frei, laeufe * 2 / 3) << form.name;
        }
    }
}

// The sight lines from many points to one told four at a time: where an answer is told it is the
// room's test's, for points all over the room, on its walls (as their patches lie on the edges'
// lines), a hair's breadth beside its inner corners and far from the origin, in lengths that leave
// each rest of the lanes; and most are told.
TEST(Sicht, VorabGleicheAntwortWieDerTest)
{
    const std::vector<Form> formen = nichtKonvexeFormen();
    std::mt19937 zufall(13);
    for (const Form &form : formen) {
        const Sicht sicht = Sicht::fuer(form.umriss);
        const std::vector<SichtKante> &kanten = *sicht.kanten;
        std::vector<Vec3> punkte = punkteImRaum(form.umriss, zufall);
        // on the walls off the hull and on their lines beyond them, and beside them in the room
        // by less than the tolerances
        const QPolygonF flaeche(form.umriss);
        for (const SichtKante &k : kanten)
            for (const double laengs : {-0.5, 0.0, 0.05, 0.5, 0.97, 1.0, 1.5})
                for (const double quer : {0.0, 1e-7, -1e-7, 2e-4, -2e-4, 8e-3, -8e-3}) {
                    const double l = std::hypot(k.ex, k.ey);
                    const QPointF p(k.p.x() + k.ex * laengs - k.ey / l * quer,
                                    k.p.y() + k.ey * laengs + k.ex / l * quer);
                    if ((quer == 0 && laengs >= 0 && laengs <= 1)
                        || flaeche.containsPoint(p, Qt::OddEvenFill))
                        punkte.push_back({p.x(), p.y(), 1.5});
                }
        std::vector<double> x;
        std::vector<double> y;
        for (const Vec3 &p : punkte) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        std::size_t erzaehlt = 0;
        std::size_t alle = 0;
        for (const Vec3 &b : punkte)
            for (const std::size_t anfang : {std::size_t {0}, std::size_t {3}}) {
                const std::size_t n = x.size() - anfang - (anfang == 0 ? 0 : 2);
                std::vector<std::uint8_t> antwort(n, 7);
                sichtlinienVorab(
                    kanten, x.data() + anfang, y.data() + anfang, n, b.x, b.y, antwort.data());
                for (std::size_t i = 0; i < n; ++i) {
                    const Vec3 &a = punkte[anfang + i];
                    ASSERT_LE(antwort[i], 2) << form.name;
                    ++alle;
                    if (antwort[i] == 2)
                        continue;
                    ++erzaehlt;
                    ASSERT_EQ(antwort[i] == 1, sicht.frei(a, b))
                        << form.name << " (" << a.x << ", " << a.y << ") (" << b.x << ", " << b.y
                        << ")";
                }
            }
        EXPECT_GT(erzaehlt, alle * 8 / 10) << form.name;
    }
}

} // namespace
} // namespace sichttest
