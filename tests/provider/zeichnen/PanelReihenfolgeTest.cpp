#include "provider/zeichnen/PanelReihenfolge.h"

#include "provider/zeichnen/AnnotationsPanelInhalt.h"
#include "provider/zeichnen/BauwerkPanelInhalt.h"
#include "provider/zeichnen/GruppenPanelInhalt.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/KnxTasterPanelInhalt.h"
#include "provider/zeichnen/LeuchtenPanelInhalt.h"
#include "provider/zeichnen/NotlichtPanelInhalt.h"
#include "provider/zeichnen/ObjektPanelInhalt.h"
#include "provider/zeichnen/OeffnungsPanelInhalt.h"
#include "provider/zeichnen/RzlPanelInhalt.h"
#include "provider/zeichnen/TextPanelInhalt.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>

namespace panelreihenfolgetest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

QStringList namenVon(const QList<panel::Eintrag> &eintraege)
{
    QStringList namen;
    for (const auto &e : eintraege)
        namen.append(e.name);
    return namen;
}

panel::Eintrag leer(const QString &name)
{
    return {name,
            [](const panel::Kontext &) { return true; },
            [](const panel::Kontext &) { return std::optional<QList<panel::PanelZeile>>(); }};
}

} // namespace

// Every content the canvas page builds has one place in the order, and the order names none it
// does not build: a new content with no place would fall to the end behind the zone.
TEST(PanelReihenfolge, NenntJedenInhaltDerLeinwandEinmal)
{
    ZeichenUmgebung u;
    const QList<panel::Eintrag> alle = panel::installationsEintraege(u.n, {})
        + panel::annotationsEintraege({}) + panel::moebelEintraege({})
        + panel::architekturEintraege({}) + panel::rettungsEintraege() + panel::bauwerkEintraege({})
        + panel::inhaltsTabelle({}, {}, &u.n)
        + QList<panel::Eintrag> {panel::schildEintrag({}),
                                 panel::dachEintrag({}),
                                 panel::knxTasterEintrag(u.n),
                                 panel::notleuchtenEintrag({}),
                                 panel::mehrfachEintrag({}),
                                 panel::gruppenEintrag({}),
                                 panel::textEintrag({}),
                                 panel::oeffnungsEintrag({}),
                                 panel::rzlEintrag({})};
    QStringList gebaut = namenVon(alle);
    QStringList reihenfolge = panel::leinwandReihenfolge();
    EXPECT_EQ(QSet<QString>(reihenfolge.cbegin(), reihenfolge.cend()).size(), reihenfolge.size());
    EXPECT_EQ(namenVon(panel::geordnet(alle)), reihenfolge);
    std::sort(gebaut.begin(), gebaut.end());
    std::sort(reihenfolge.begin(), reihenfolge.end());
    EXPECT_EQ(gebaut, reihenfolge);
}

// The order decides, not the order the entries came in; a content the page was built without
// leaves no gap, and one the order does not know is kept, behind the named ones.
TEST(PanelReihenfolge, OrdnetNachNamenUndVerliertKeinen)
{
    const QList<panel::Eintrag> eintraege {leer(u"c"_s), leer(u"fremd"_s), leer(u"a"_s)};
    EXPECT_EQ(namenVon(panel::geordnet(eintraege, {u"a"_s, u"b"_s, u"c"_s})),
              (QStringList {u"a"_s, u"c"_s, u"fremd"_s}));
    EXPECT_TRUE(panel::geordnet({}, {u"a"_s}).isEmpty());
}

} // namespace panelreihenfolgetest
