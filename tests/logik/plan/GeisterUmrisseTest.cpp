#include "logik/plan/GeisterUmrisse.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/RaumModel.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

EtageModel etage(const QString &id, int nummer, const QStringList &raeume)
{
    EtageModel e;
    e.id = id;
    e.etageNummer = nummer;
    for (const QString &r : raeume) {
        RaumModel m;
        m.id = r;
        if (!r.startsWith(u"leer"_s))
            m.polygon = {{0, 0}, {100, 0}, {100, 50}};
        e.raeume.append(m);
    }
    return e;
}

QStringList geisterIds(const QList<plan::Umriss> &umrisse)
{
    QStringList l;
    for (const plan::Umriss &u : umrisse)
        l.append(u.id);
    return l;
}

} // namespace

// Which floor lies under the open one: the next lower number, not the one stored before it, and
// of two with that number the first stored; the building's outline comes first; rooms without
// an outline stay out; the lowest floor, an unknown floor and a floor of a second building
// holding the same id get nothing or only what the first building holds.
TEST(GeisterUmrisse, EtageDarunterNachNummer)
{
    GebaeudeModel b;
    b.id = u"b"_s;
    CanvasPolygon haus;
    haus.id = u"haus"_s;
    haus.punkte = {{0, 0}, {400, 0}, {400, 300}};
    b.gebaeudePolygone = {haus};
    b.etagen = {etage(u"f2"_s, 2, {u"r2"_s}),
                etage(u"fm1"_s, -1, {u"rk"_s}),
                etage(u"f0"_s, 0, {u"r0a"_s, u"leer"_s, u"r0b"_s}),
                etage(u"f0b"_s, 0, {u"zweite"_s})};
    GebaeudeModel anderes;
    anderes.id = u"b2"_s;
    anderes.etagen = {etage(u"x0"_s, 0, {u"y"_s}), etage(u"f2"_s, 5, {u"falsch"_s})};
    GrundstueckModel g;
    g.gebaeude = {b, anderes};
    ProjektModel p;
    p.grundstuecke = {g};

    struct Fall
    {
        QString etage;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {u"f2"_s, {u"haus"_s, u"r0a"_s, u"r0b"_s}},
        {u"f0"_s, {u"haus"_s, u"rk"_s}},
        {u"f0b"_s, {u"haus"_s, u"rk"_s}},
        {u"fm1"_s, {}},
        {u"x0"_s, {}},
        {u"fehlt"_s, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.etage.toStdString());
        EXPECT_EQ(geisterIds(plan::geisterUnter(p, f.etage)), f.erwartet);
    }
    const QList<plan::Umriss> geister = plan::geisterUnter(p, u"f2"_s);
    EXPECT_EQ(geister[0].punkte, haus.punkte);
    EXPECT_TRUE(geister[1].bezeichnung.isEmpty());
}
