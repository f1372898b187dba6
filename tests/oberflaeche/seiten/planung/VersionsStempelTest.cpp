#include "HeizlastHaus.h"
#include "models/elemente/Waermeerzeuger.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The cloud stamps its version on a project after each upload of the user's own edits; the
// pages rebuild only on what they show, so an open choice and a typed entry survive the stamp.
namespace versionsstempeltest {

using namespace heizlasttest;

namespace {

struct Fall
{
    const char *seite;
    // the route, `%1` for the project
    QString pfad;
    QString steuerung;
    // a combo box whose list is opened, else a field typed into and not confirmed
    bool klappe;
};

void ruhe()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An edit that shows: the project's name, in every page's subtitle.
void umbenennen(PlanungsUmgebung &u, const QString &id)
{
    QList<ProjektModel> l = u.liste().liste();
    for (ProjektModel &p : l)
        if (p.id == id)
            p.name += u" (neu)"_s;
    cloudtest::warte(u.liste().internalZustandAktualisieren(l));
}

} // namespace

TEST(PlanungsSeite, VersionsstempelLaesstOffeneWahlUndEingabeStehen)
{
    const QList<Fall> faelle {
        {"Schallschutz", u"/projekt/%1/schallschutz"_s, u"schallschutzStufe"_s, true},
        {"Heizlast", u"/heizlast/%1/berechnung"_s, u"klimazoneWahl"_s, true},
        {"Heizung", u"/projekt/%1/heizung"_s, u"erzeugerFeld0"_s, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.seite);
        PlanungsUmgebung u;
        const QString id = haus(u);
        cloudtest::warte(
            u.kontext->projekte().operationen().aendereProjekt(id, {}, [](ProjektModel &p) {
                p.waermeerzeuger = {Waermeerzeuger::neu(WaermeerzeugerTyp::pelletKessel, 20)};
            }));
        u.gehe(f.pfad.arg(id));
        QPointer<QWidget> steuerung = nachRuhe<QWidget>(u, f.steuerung);
        ASSERT_TRUE(steuerung);
        QPointer<QWidget> klappe;
        if (f.klappe) {
            fensterdruck::druecke(steuerung);
            klappe = QApplication::activePopupWidget();
            ASSERT_TRUE(klappe);
        } else {
            fensterdruck::ersetze(steuerung, u"18"_s);
        }

        u.versionGestempelt(id);
        u.versionGestempelt(id);
        ruhe();
        ASSERT_TRUE(steuerung);
        EXPECT_TRUE(steuerung->isVisible());
        if (f.klappe) {
            EXPECT_EQ(QApplication::activePopupWidget(), klappe.data());
            QTest::keyClick(klappe->windowHandle(), Qt::Key_Escape);
        } else {
            EXPECT_EQ(qobject_cast<QLineEdit *>(steuerung)->text(), u"18"_s);
        }

        // what the page shows changed: it is built anew from it
        umbenennen(u, id);
        ruhe();
        EXPECT_TRUE(!steuerung || !steuerung->isVisible());
        QWidget *neu = u.router->aktuelleSeite()->findChild<QWidget *>(f.steuerung);
        ASSERT_TRUE(neu);
        EXPECT_TRUE(neu->isVisible());
    }
}

} // namespace versionsstempeltest
