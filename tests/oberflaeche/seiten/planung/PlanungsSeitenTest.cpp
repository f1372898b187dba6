#include "oberflaeche/seiten/planung/PlanungsSeiten.h"

#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/seiten/planung/KiWarteDialog.h"
#include "oberflaeche/seiten/planung/StripeAbschlussDialog.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PlanungsUmgebung : SeitenUmgebung
{
    PlanungsUmgebung()
    {
        EXPECT_TRUE(cloudtest::warte(
            kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
        cloudtest::warteBis(
            [&] { return kontext->firma().rechte().darf(Modul::projekte, Recht::anlegen); });
        cloudtest::warteBis([&] { return liste().listeGehalten(); });
        planungsseiten::registriereSeiten(*router, liste(), &kontext->leuchten().store());
    }
    ~PlanungsUmgebung()
    {
        router.reset();
        while (stapel->count() > 0)
            delete stapel->widget(0);
        liste().schreibenAbwarten();
    }
    ProjektListeNotifier &liste() const { return kontext->projekte().liste(); }

    QWidget *gehe(const QString &ort, int breite = 1000)
    {
        fenster.resize(breite, 900);
        fenster.show();
        router->push(ort);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return router->aktuelleSeite();
    }

    void inBeidenThemen(const QString &name, const std::function<void()> &pruefen)
    {
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            pruefen();
            foto(name + (dunkel ? u"_dunkel"_s : u"_hell"_s));
        }
    }

    // Two offices on one floor, one with a window, each with two luminaires of a catalogue type
    // of 40 W; no coordinates.
    QString projekt()
    {
        ProjektModel p = neuesProjekt(u"Verwaltung Nord"_s, kontext->uhr().jetzt());
        EtageModel e;
        e.id = u"e"_s;
        e.bezeichnung = u"EG"_s;
        for (int i = 0; i < 2; ++i) {
            RaumModel r;
            r.id = u"r%1"_s.arg(i);
            r.bezeichnung = i == 0 ? u"Büro 1"_s : u"Flur"_s;
            r.normBereich = i == 0 ? u"Büro – Schreiben, Lesen"_s : u"Flur"_s;
            r.laengeM = 5;
            r.breiteM = 4;
            r.polygon = {{0, 0}, {200, 0}, {200, 250}, {0, 250}};
            if (i == 0) {
                WandOeffnung o;
                o.typ = WandOeffnungsTyp::fenster;
                o.kanteIndex = 2;
                o.breiteM = 2.5;
                r.oeffnungen = {o};
            }
            for (int j = 0; j < 2; ++j) {
                LeuchtenInstanz l;
                l.id = u"l%1%2"_s.arg(i).arg(j);
                l.leuchtenId = u"p40"_s;
                r.leuchten.append(l);
            }
            e.raeume.append(r);
        }
        GebaeudeModel b;
        b.id = u"b"_s;
        b.bezeichnung = u"Haus A"_s;
        b.etagen = {e};
        GrundstueckModel g;
        g.id = u"g"_s;
        g.gebaeude = {b};
        p.grundstuecke = {g};
        cloudtest::warte(liste().projektHinzufuegen(p));
        return p.id;
    }
};

QString textVon(QWidget *seite, const QString &name)
{
    auto *l = seite->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

} // namespace

TEST(PlanungsSeiten, NotbeleuchtungUrteiltNachMinimum)
{
    PlanungsUmgebung u;
    QWidget *seite = u.gehe(u"/werkzeuge-rechner/notbeleuchtung"_s, 720);
    ASSERT_EQ(seite->objectName(), u"NotbeleuchtungCheckSeite"_s);
    // under a luminaire 5.81 lx, yet 0.18 lx at the route's ends
    EXPECT_EQ(textVon(seite, u"urteil"_s), u"Anforderungen nicht erfüllt"_s);
    EXPECT_EQ(textVon(seite, u"wertRettungsweg"_s), u"Emin 0.18 lx"_s);
    u.inBeidenThemen(u"notbeleuchtung"_s, [] {});

    seite->findChild<QLineEdit *>(u"montagehoehe"_s)->setText(u"0"_s);
    QApplication::processEvents();
    EXPECT_TRUE(seite->findChild<QLabel *>(u"ohneErgebnis"_s));
    seite->findChild<QLineEdit *>(u"montagehoehe"_s)->setText(u"Infinity"_s);
    QApplication::processEvents();
    EXPECT_TRUE(seite->findChild<QLabel *>(u"ohneErgebnis"_s));
}

TEST(PlanungsSeiten, EnergiebewertungUndTageslicht)
{
    PlanungsUmgebung u;
    LeuchteModel l;
    l.id = u"p40"_s;
    l.hersteller = u"Test"_s;
    l.modellName = u"Panel 40"_s;
    l.leistungW = 40;
    LeuchtenStore &store = u.kontext->leuchten().store();
    // the standard types are seeded at start; a write beside that seeding may be refused
    cloudtest::warteBis([&] { return !store.laedt(); });
    ASSERT_TRUE(store.hinzufuegen(l)) << store.fehler().value_or(QString()).toStdString();
    cloudtest::warteBis([&] { return store.finde(l.id).has_value(); });
    const QString id = u.projekt();

    QWidget *energie = u.gehe(u"/projekt/"_s + id + u"/energie"_s);
    ASSERT_EQ(energie->objectName(), u"EnergiebewertungSeite"_s);
    EXPECT_EQ(energie->findChildren<QWidget *>(u"raum"_s).size(), 2);
    // the office's window gives TQ 4.8 %, so F_O 0.65; the smallest F_O is shown
    EXPECT_TRUE(textVon(energie, u"foKleinstes"_s).contains(u"F_O = 0.65"_s));
    energie->findChild<QPushButton *>(u"methodik"_s)->click();
    QApplication::processEvents();
    const QString fo = textVon(energie, u"formel_F_O"_s);
    EXPECT_FALSE(fo.contains(u"Aktuell wird F_O = 1,0 verwendet"_s));
    EXPECT_TRUE(fo.contains(u"Tageslichtquotienten"_s));
    u.inBeidenThemen(u"energiebewertung"_s, [] {});

    QWidget *tageslicht = u.gehe(u"/projekt/"_s + id + u"/tageslicht-pro"_s);
    ASSERT_EQ(tageslicht->objectName(), u"TageslichtProSeite"_s);
    EXPECT_EQ(tageslicht->findChildren<QWidget *>(u"raumZeile"_s).size(), 6);
    EXPECT_TRUE(tageslicht->findChild<QLabel *>(u"ohneGps"_s));
    u.inBeidenThemen(u"tageslicht_pro"_s, [] {});
    tageslicht->findChild<QTabWidget *>(u"tageslichtTabs"_s)->setCurrentIndex(1);
    u.inBeidenThemen(u"tageslicht_sonne"_s, [] {});

    EXPECT_EQ(u.gehe(u"/projekt/unbekannt/energie"_s)->findChild<QLabel *>()->text().isEmpty(),
              false);
}

TEST(PlanungsSeiten, StripeAbschlussDialog)
{
    PlanungsUmgebung u;
    u.fenster.resize(800, 700);
    u.fenster.show();
    auto *dialog = new StripeAbschlussDialog(2.5, 2.8, 1000, &u.fenster);
    dialog->open();
    QApplication::processEvents();
    EXPECT_EQ(textVon(dialog, u"lichtstromGesamt"_s), u"Effektiver Lichtstrom: ~2500 lm gesamt"_s);
    dialog->findChild<QPushButton *>(u"cct3000"_s)->click();
    EXPECT_EQ(textVon(dialog, u"lichtstromGesamt"_s), u"Effektiver Lichtstrom: ~2300 lm gesamt"_s);
    dialog->findChild<QLineEdit *>(u"montagehoehe"_s)->setText(u"2,4"_s);
    EXPECT_DOUBLE_EQ(dialog->wahl().ergebnis().montagehoeheM, 2.4);
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            dialog->grab().save(
                ordner + (dunkel ? u"/stripe_dialog_dunkel.png"_s : u"/stripe_dialog_hell.png"_s));
    }
    dialog->close();
}

// The waiting dialog closes when the request ends, also when the part that opened it is gone.
TEST(PlanungsSeiten, WarteDialogSchliesstImmer)
{
    PlanungsUmgebung u;
    u.fenster.show();
    QPointer<KiWarteDialog> dialog = new KiWarteDialog(&u.fenster);
    dialog->open();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    {
        auto panel = std::make_unique<QWidget>();
        WarteDialogWache wache(dialog);
        // the panel that asked is rebuilt while the request runs
        panel.reset();
    }
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}
