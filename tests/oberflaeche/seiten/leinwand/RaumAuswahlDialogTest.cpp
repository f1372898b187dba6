#include "oberflaeche/seiten/leinwand/RaumAuswahlDialog.h"

#include "../../../provider/zeichnen/ZeichenTestUmgebung.h"
#include "../../FensterDruck.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/zeichnen/ZeichenArten.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <optional>

namespace raumauswahldialogtest {

using namespace Qt::StringLiterals;

namespace {

CadPolygon umriss(const QString &id, std::optional<QString> name)
{
    CadPolygon p;
    p.id = id;
    p.bezeichnung = std::move(name);
    p.punkte = {{0, 0}, {100, 0}, {100, 100}};
    return p;
}

void warte()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Both themes of `was` under QV_BILDSCHIRMFOTOS, as "<name>_dunkel.png" and "<name>_hell.png".
void fotos(QWidget &was, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = app->styleSheet();
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*app, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        warte();
        was.grab().save(QDir(ordner).filePath(name + (dunkel ? u"_dunkel.png"_s : u"_hell.png"_s)));
    }
    QApplication::setPalette(altePalette);
    app->setStyleSheet(altesBlatt);
}

} // namespace

// No outline and a single one are answered at once without a dialog.
TEST(RaumAuswahlDialog, OhneWahlKeinDialog)
{
    QWidget eltern;
    int antworten = 0;
    std::optional<QString> antwort = u"x"_s;
    zeigeRaumAuswahlDialog(&eltern, {}, [&](std::optional<QString> a) {
        ++antworten;
        antwort = a;
    });
    EXPECT_EQ(antworten, 1);
    EXPECT_FALSE(antwort);
    zeigeRaumAuswahlDialog(&eltern, {umriss(u"r1"_s, u"Büro"_s)}, [&](std::optional<QString> a) {
        ++antworten;
        antwort = a;
    });
    EXPECT_EQ(antworten, 2);
    EXPECT_EQ(antwort, u"r1"_s);
    EXPECT_FALSE(eltern.findChild<QDialog *>(u"raumAuswahlDialog"_s));
}

// The entries in the order given, an unnamed outline as "Raum"; a tap answers its id, every
// other way of closing answers none, each once.
TEST(RaumAuswahlDialog, EintraegeUndAntworten)
{
    const QList<CadPolygon> raeume = {umriss(u"a"_s, u"Büro 1"_s),
                                      umriss(u"b"_s, std::nullopt),
                                      umriss(u"c"_s, u"  "_s),
                                      umriss(u"d"_s, u"Flur"_s)};
    EXPECT_EQ(RaumAuswahlDialog::eintrag(raeume[1]), u"Raum"_s);
    EXPECT_EQ(RaumAuswahlDialog::eintrag(raeume[2]), u"Raum"_s);

    enum class Weg { eintrag, abbrechen, escape };
    for (const Weg weg : {Weg::eintrag, Weg::abbrechen, Weg::escape}) {
        QWidget eltern;
        eltern.resize(800, 600);
        eltern.show();
        QList<std::optional<QString>> antworten;
        zeigeRaumAuswahlDialog(
            &eltern, raeume, [&](std::optional<QString> a) { antworten.append(a); });
        auto *d = eltern.findChild<QDialog *>(u"raumAuswahlDialog"_s);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u"Raum zuordnen"_s);
        QStringList titel;
        for (int i = 0; i < raeume.size(); ++i) {
            auto *z = d->findChild<ListenZeile *>(u"raum%1"_s.arg(i));
            ASSERT_TRUE(z);
            titel.append(z->titel());
        }
        EXPECT_EQ(titel, (QStringList {u"Büro 1"_s, u"Raum"_s, u"Raum"_s, u"Flur"_s}));
        warte();
        if (weg == Weg::eintrag) {
            fotos(*d, u"raum_auswahl_dialog"_s);
            QTest::mouseClick(d->findChild<ListenZeile *>(u"raum3"_s), Qt::LeftButton);
        } else if (weg == Weg::abbrechen) {
            fensterdruck::druecke(d->findChild<QPushButton *>(u"raumAbbrechen"_s));
        } else {
            QTest::keyClick(d, Qt::Key_Escape);
        }
        warte();
        ASSERT_EQ(antworten.size(), 1);
        EXPECT_EQ(antworten[0],
                  weg == Weg::eintrag ? std::optional(u"d"_s) : std::optional<QString>());
    }
}

// On the canvas: a row drawn from one room into the other asks which room takes it, then the
// row dialog; the chosen room gets the row as one undo step.
TEST(RaumAuswahlDialog, ReiheUeberZweiRaeumeAufDerLeinwand)
{
    zeichentest::ZeichenUmgebung u;
    ZeichenLeinwand l(u.n);
    l.resize(900, 500);
    l.show();
    l.setzeAnsicht({{50, 50}, 1});
    warte();
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {u.n}.leuchteVorbereitenFuerPlatzierung(u"kat"_s);
    u.n.aendere([](ZeichenZustand &z) { z.leuchtenLinearModus = true; });
    const auto bild = [&](QPointF welt) { return l.ansicht().zuBildschirm(welt).toPoint(); };
    QTest::mouseClick(&l, Qt::LeftButton, {}, bild({100, 75}));
    warte();
    ASSERT_EQ(u.z().linearStartpunkt, QPointF(100, 75));
    QTest::mouseClick(&l, Qt::LeftButton, {}, bild({400, 75}));
    warte();
    auto *wahl = l.findChild<QDialog *>(u"raumAuswahlDialog"_s);
    ASSERT_TRUE(wahl);
    EXPECT_FALSE(l.findChild<QDialog *>(u"reihenDialog"_s));
    QTest::mouseClick(wahl->findChild<ListenZeile *>(u"raum1"_s), Qt::LeftButton);
    warte();
    auto *reihe = l.findChild<QDialog *>(u"reihenDialog"_s);
    ASSERT_TRUE(reihe);
    fensterdruck::druecke(reihe->findChild<QPushButton *>(u"reiheSetzen"_s));
    u.abwarten();
    EXPECT_EQ(u.z().leuchtenProRaum.value(u"r2"_s).size(), 3);
    EXPECT_TRUE(u.z().leuchtenProRaum.value(u"r1"_s).isEmpty());
    EXPECT_EQ(u.raum(1).leuchten.size(), 3);
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.z().leuchtenProRaum.value(u"r2"_s).isEmpty());
}

} // namespace raumauswahldialogtest
