#include "oberflaeche/seiten/projekte/StuecklistePanel.h"

#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/StripeGruppeModel.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"

#include <QPointF>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>

namespace stuecklistepaneltest {

using namespace Qt::StringLiterals;

// LED strips are listed with their parts and the floors' cable with its purpose, in metres.
TEST(StuecklistePanel, StripesUndKabel)
{
    RaumModel r;
    r.id = u"r"_s;
    r.polygon = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"typ"_s;
    l.position = QPointF(2, 1.5);
    r.leuchten = {l};
    StripeGruppeModel stripe;
    stripe.id = u"s"_s;
    stripe.stuetzpunkteM = {{0.5, 0.5}, {3.0, 0.5}};
    stripe.cctK = 3000;
    r.stripeGruppen = {stripe};
    EtageModel e;
    e.raeume = {r};
    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};

    StuecklistePanel panel(p, {});
    using Art = StuecklistePanel::Zeile::Art;
    QStringList abschnitte;
    QStringList positionen;
    for (const auto &z : panel.zeilen()) {
        if (z.art == Art::abschnitt)
            abschnitte << z.titel + u"|"_s + z.wert;
        if (z.art == Art::position)
            positionen << z.titel + u"|"_s + z.detail + u"|"_s + z.wert;
    }
    EXPECT_TRUE(abschnitte.contains(u"LED-Stripes|1 Pos."_s))
        << abschnitte.join(u';').toStdString();
    EXPECT_TRUE(positionen.contains(u"LED-Stripe 2,50 m|3000 K · Einfarbig|1×"_s))
        << positionen.join(u';').toStdString();
    EXPECT_TRUE(panel.texte(Art::teil).contains(u"  2,50 m  LED-Stripe (Meterware)"_s));
    EXPECT_TRUE(std::any_of(abschnitte.cbegin(), abschnitte.cend(), [](const QString &t) {
        return t.startsWith(u"Kabel und Verlegematerial (gesamt)|"_s);
    }));
    EXPECT_TRUE(std::any_of(positionen.cbegin(), positionen.cend(), [](const QString &t) {
        return t.startsWith(u"Leuchtenkreis (NYM-J 3×1,5)||"_s) && t.endsWith(u" m"_s);
    })) << positionen.join(u';').toStdString();
}

} // namespace stuecklistepaneltest
