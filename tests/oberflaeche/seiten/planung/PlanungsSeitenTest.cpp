#include "oberflaeche/seiten/planung/PlanungsSeiten.h"

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "logik/planung/TageslichtEngine.h"
#include "models/elemente/AkzentflaecheInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "oberflaeche/seiten/planung/DaliTopologieDialog.h"
#include "oberflaeche/seiten/planung/EnergieRaumListe.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
#include "oberflaeche/seiten/planung/FlaechenBeleuchtungSeite.h"
#include "oberflaeche/seiten/planung/InstallationsDialoge.h"
#include "oberflaeche/seiten/planung/KiPlacementVorschauDialog.h"
#include "oberflaeche/seiten/planung/KiWarteDialog.h"
#include "oberflaeche/seiten/planung/NotlichtErgebnisKarte.h"
#include "oberflaeche/seiten/planung/SchnellRaumplanungSeite.h"
#include "oberflaeche/seiten/planung/StripeAbschlussDialog.h"
#include "oberflaeche/seiten/planung/TageslichtPanel.h"
#include "oberflaeche/seiten/planung/UvKonfigDialog.h"
#include "oberflaeche/seiten/planung/WandauslassKonfigDialog.h"
#include "oberflaeche/seiten/planung/WerkzeugeRechnerSeite.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/projekte/TechnikOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <utility>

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
        planungsseiten::registriereSeiten(
            *router, liste(), &kontext->leuchten().store(), &kontext->projekte().operationen(), [] {
                return QList<NormaufgabeEintrag> {
                    {u"Schreiben, Lesen, Datenverarbeitung"_s, u"Büro"_s, 500},
                    {u"Verkehrsflächen"_s, u"Flure"_s, 100},
                    {u"Technisches Zeichnen"_s, u"Büro"_s, 750},
                };
            });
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
        // A page redrawn by a late store signal leaves its old cards to deferred deletion;
        // counting them would depend on when the sync answered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

// A downlight of 3000 lm with a cosine distribution, 30 W, 0.2 m round.
LeuchteModel planungsDownlight()
{
    LeuchteModel l;
    l.id = u"dl"_s;
    l.hersteller = u"Lumo"_s;
    l.modellName = u"Downlight 30"_s;
    l.lichtstromLm = 3000;
    l.leistungW = 30;
    l.cctK = 3000;
    l.form = LeuchteForm::rund;
    l.durchmesserM = 0.2;
    l.lorl = 1;
    l.isym = 1;
    l.lichtaustrittLaengeM = 0.2;
    l.lichtaustrittBreiteM = 0.2;
    for (int c = 0; c <= 360; c += 90)
        l.cAngles.append(c);
    for (double g = 0; g <= 180; g += 2.5)
        l.gAngles.append(g);
    for (qsizetype i = 0; i < l.cAngles.size(); ++i) {
        QList<double> zeile;
        for (const double g : std::as_const(l.gAngles))
            zeile.append(g < 90 ? 1000.0 / std::numbers::pi * std::cos(g * std::numbers::pi / 180)
                                : 0.0);
        l.candelaMatrix.append(zeile);
    }
    return l;
}

void leuchteAnlegen(SeitenUmgebung &u, const LeuchteModel &l)
{
    LeuchtenStore &store = u.kontext->leuchten().store();
    // the standard types are seeded at start; a write beside that seeding may be refused
    cloudtest::warteBis([&] { return !store.laedt(); });
    ASSERT_TRUE(store.hinzufuegen(l)) << store.fehler().value_or(QString()).toStdString();
    cloudtest::warteBis([&] { return store.finde(l.id).has_value(); });
}

void klickeEintrag(QListWidget *liste, const QString &beginn)
{
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->text().startsWith(beginn)) {
            emit liste->itemClicked(liste->item(i));
            return;
        }
    ADD_FAILURE() << "kein Eintrag " << beginn.toStdString();
}

QString hinweisText(SeitenUmgebung &u)
{
    // the notice area has no meta object of its own; its text label has a name
    return u.fenster.findChild<QLabel *>(u"hinweisText"_s)->text();
}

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
    EXPECT_EQ(textVon(seite, u"wertRettungsweg"_s), u"Emin 0,18 lx"_s);
    u.inBeidenThemen(u"notbeleuchtung"_s, [] {});

    seite->findChild<QLineEdit *>(u"montagehoehe"_s)->setText(u"0"_s);
    QApplication::processEvents();
    EXPECT_TRUE(seite->findChild<QLabel *>(u"ohneErgebnis"_s));
    seite->findChild<QLineEdit *>(u"montagehoehe"_s)->setText(u"Infinity"_s);
    QApplication::processEvents();
    EXPECT_TRUE(seite->findChild<QLabel *>(u"ohneErgebnis"_s));
}

TEST(PlanungsSeiten, WerkzeugeRechnerOeffnetRechnerUeberDemHub)
{
    PlanungsUmgebung u;
    u.gehe(u"/"_s, 760);
    QWidget *hub = u.gehe(u"/werkzeuge-rechner"_s, 760);
    ASSERT_EQ(hub->objectName(), u"WerkzeugeRechnerSeite"_s);
    u.inBeidenThemen(u"werkzeuge_rechner"_s, [] {});

    const QStringList titel {u"Schnell-Auslegung"_s,
                             u"Wirtschaftlichkeit & ROI"_s,
                             u"Elektro-Toolbox"_s,
                             u"DALI 2 Last-Rechner"_s,
                             u"Einschaltstrom-Check"_s,
                             u"Flächen-/Akzentbeleuchtung"_s,
                             u"Notbeleuchtung Schnellcheck"_s};
    const auto werkzeuge = WerkzeugeRechnerSeite::werkzeuge();
    ASSERT_EQ(werkzeuge.size(), titel.size());
    for (int i = 0; i < titel.size(); ++i) {
        SCOPED_TRACE(i);
        QWidget *kachel = hub->findChild<QWidget *>(u"werkzeug_%1"_s.arg(i + 1));
        ASSERT_TRUE(kachel);
        EXPECT_EQ(kachel->findChild<QLabel *>(u"kachelTitel"_s)->text(), titel.at(i));
        EXPECT_EQ(kachel->findChild<QLabel *>(u"kachelVerfuegbar"_s)->text(), u"Verfügbar"_s);
        EXPECT_TRUE(werkzeuge.at(i).pfad.startsWith(u"/werkzeuge-rechner/"_s));
        // only the emergency check stands out in red
        EXPECT_EQ(werkzeuge.at(i).ton == Ton::fehler, i == titel.size() - 1);
    }

    const auto zurueck = [&u] {
        fensterdruck::druecke(
            u.router->aktuelleSeite()->findChild<QToolButton *>(u"zurueckKnopf"_s));
        QApplication::processEvents();
    };
    // a calculator opens on top of the hub and its back arrow returns there
    for (const auto &[nr, seite] : {std::pair {7, u"NotbeleuchtungCheckSeite"_s},
                                    std::pair {6, u"FlaechenBeleuchtungSeite"_s}}) {
        QWidget *kachel = hub->findChild<QWidget *>(u"werkzeug_%1"_s.arg(nr));
        QTest::mouseClick(kachel, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(u.router->aktuelleSeite()->objectName(), seite);
        zurueck();
        EXPECT_EQ(u.router->aktuelleSeite(), hub);
    }
    // the keyboard reaches a tile as well
    hub->findChild<QWidget *>(u"werkzeug_7"_s)->setFocus();
    QTest::keyClick(hub->findChild<QWidget *>(u"werkzeug_7"_s), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(u.router->aktuelleSeite()->objectName(), u"NotbeleuchtungCheckSeite"_s);
    zurueck();

    // the hub's own back arrow leaves it
    zurueck();
    EXPECT_EQ(u.router->ort(), u"/"_s);
}

TEST(PlanungsSeiten, SeitenRahmenOhneProjektUndZurueckOhneSeiteDarunter)
{
    PlanungsUmgebung u;
    const QString id = u.projekt();
    // an unknown id: each page says so, the energy rating under its own title
    struct Fall
    {
        QString ort;
        QString titel;
    };
    for (const Fall &f : {Fall {u"/projekt/unbekannt/energie"_s, u"Nicht gefunden"_s},
                          Fall {u"/projekt/unbekannt/tageslicht-pro"_s, u"Tageslicht-Pro"_s}}) {
        SCOPED_TRACE(f.ort.toStdString());
        QWidget *seite = u.gehe(f.ort);
        EXPECT_EQ(textVon(seite, u"seitenTitel"_s), f.titel);
        EXPECT_EQ(textVon(seite, u"projektNichtGefunden"_s), u"Projekt nicht gefunden."_s);
    }
    // the project appears under the open page: the page fills, its title comes back
    QWidget *energie = u.gehe(u"/projekt/"_s + id + u"/energie"_s);
    EXPECT_EQ(textVon(energie, u"seitenTitel"_s), u"Energiebewertung"_s);
    EXPECT_FALSE(energie->findChild<QLabel *>(u"projektNichtGefunden"_s));

    // opened by its path alone, the back arrow leads to the project instead of staying put
    u.router->gehe(u"/projekt/"_s + id + u"/energie"_s);
    QApplication::processEvents();
    ASSERT_FALSE(u.router->kannZurueck());
    fensterdruck::druecke(u.router->aktuelleSeite()->findChild<QToolButton *>(u"zurueckKnopf"_s));
    QApplication::processEvents();
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + id);
}

TEST(PlanungsSeiten, ErgebnisDialogGibtNurBestaetigtesWeiter)
{
    PlanungsUmgebung u;
    u.fenster.show();
    struct Fall
    {
        const char *name;
        bool bestaetigen;
        bool kontextWeg;
        int erwartet;
    };
    for (const Fall &f : {Fall {"bestätigt", true, false, 1},
                          Fall {"abgebrochen", false, false, 0},
                          Fall {"Fragender weg", true, true, 0}}) {
        SCOPED_TRACE(f.name);
        auto *kontext = new QObject;
        int aufrufe = 0;
        QPointer<QDialog> d = ergebnisdialog::oeffne(
            new QDialog(&u.fenster),
            kontext,
            [](const QDialog &dialog) { return dialog.objectName(); },
            [&aufrufe](const QString &ergebnis) {
                EXPECT_EQ(ergebnis, u"wahl"_s);
                ++aufrufe;
            });
        d->setObjectName(u"wahl"_s);
        EXPECT_TRUE(d->isVisible());
        if (f.kontextWeg)
            delete kontext;
        f.bestaetigen ? d->accept() : d->reject();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(aufrufe, f.erwartet);
        EXPECT_TRUE(d.isNull());
        if (!f.kontextWeg)
            delete kontext;
    }

    // a choice that must be answered stays open on Escape and on the window's close button
    int antworten = 0;
    QPointer<QDialog> pflicht = ergebnisdialog::oeffne(
        new QDialog(&u.fenster),
        nullptr,
        [](const QDialog &) { return 1; },
        [&antworten](int) { ++antworten; },
        {false});
    QTest::keyClick(pflicht, Qt::Key_Escape);
    pflicht->close();
    QApplication::processEvents();
    ASSERT_TRUE(pflicht);
    EXPECT_TRUE(pflicht->isVisible());
    pflicht->accept();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(antworten, 1);
    EXPECT_TRUE(pflicht.isNull());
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
    auto *raeume = energie->findChild<EnergieRaumListe *>(u"raumKarten"_s);
    ASSERT_TRUE(raeume);
    EXPECT_EQ(raeume->anzahl(), 2);
    // the office's window gives TQ 4.8 %, so F_O 0.65; the smallest F_O is shown
    EXPECT_TRUE(textVon(energie, u"foKleinstes"_s).contains(u"F_O = 0,65"_s));
    u.inBeidenThemen(u"energie_karten"_s, [] {});
    fensterdruck::druecke(energie->findChild<QPushButton *>(u"methodik"_s));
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
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"cct3000"_s));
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

// A stored board opens with its own counts; the calculated ones are offered, not forced, and
// a second house connection in the building is refused with its note.
TEST(PlanungsSeiten, UvKonfigDialog)
{
    PlanungsUmgebung u;
    u.fenster.resize(800, 800);
    u.fenster.show();
    UnterverteilungKonfiguration gespeichert;
    UvKonfigEingabe e;
    e.uvId = u"uv"_s;
    e.konfiguration = gespeichert;
    EtageModel etage;
    RaumModel raum;
    SonderverbraucherInstanz herd;
    herd.rcdPflicht = true;
    raum.sonderverbraucher = {herd};
    etage.raeume = {raum};
    e.etage = etage;
    e.hakErlaubt = false;
    auto *dialog = new UvKonfigDialog(e, &u.fenster);
    dialog->open();
    QApplication::processEvents();
    EXPECT_EQ(textVon(dialog, u"uvLs"_s), u"12"_s);
    EXPECT_EQ(textVon(dialog, u"uvFi"_s), u"2"_s);
    EXPECT_TRUE(dialog->findChild<QLabel *>(u"uvAbweichung"_s)->isVisible());
    EXPECT_TRUE(dialog->findChild<QLabel *>(u"uvHakGesperrt"_s));
    EXPECT_FALSE(dialog->findChild<QWidget *>(u"uvHak"_s));
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"uvAufputz"_s));
    EXPECT_EQ(dialog->zustand().ergebnis().montageArt, UvMontageArt::aufputz);
    EXPECT_EQ(dialog->zustand().ergebnis().konfiguration.anzahlLsSchalter, 12);
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            dialog->grab().save(ordner
                                + (dunkel ? u"/uv_dialog_dunkel.png"_s : u"/uv_dialog_hell.png"_s));
    }
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"uvUebernehmen"_s));
    EXPECT_EQ(textVon(dialog, u"uvLs"_s), u"1"_s);
    EXPECT_FALSE(dialog->findChild<QLabel *>(u"uvAbweichung"_s)->isVisible());
    EXPECT_EQ(dialog->zustand().ergebnis().konfiguration.anzahlLsSchalter, 1);
    delete dialog;

    // the host's opener runs the content's intent only on "Speichern"
    QList<UvKonfigErgebnis> ergebnisse;
    int ausgefuehrt = 0;
    const auto weiter = [&](const UvKonfigErgebnis &r) {
        ergebnisse.append(r);
        return panel::Absicht {};
    };
    for (const bool speichern : {false, true}) {
        oeffneUvKonfigDialog(&u.fenster, e, weiter, [&](const panel::Absicht &) { ++ausgefuehrt; });
        QApplication::processEvents();
        auto *offen = u.fenster.findChild<UvKonfigDialog *>();
        ASSERT_TRUE(offen);
        if (speichern)
            fensterdruck::druecke(offen->primaerKnopf());
        else
            offen->reject();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(ausgefuehrt, 1);
    ASSERT_EQ(ergebnisse.size(), 1);
    EXPECT_EQ(ergebnisse[0].konfiguration.anzahlLsSchalter, 12);
}

// The panel host's choice and laying dialogs hand the picked value's intent over only when
// something was picked.
TEST(PlanungsSeiten, WandauslassKonfigDialog)
{
    PlanungsUmgebung u;
    u.fenster.resize(800, 700);
    u.fenster.show();
    using T = WandauslassFeldTyp;

    // a new outlet: sockets only, "Fertig" hands the default socket back
    auto *neu =
        new WandauslassKonfigDialog({u"WA 3"_s, std::nullopt, std::nullopt, false}, &u.fenster);
    neu->setAttribute(Qt::WA_DeleteOnClose);
    neu->open();
    QApplication::processEvents();
    EXPECT_EQ(textVon(neu, u"waTitel"_s), u"WA 3 konfigurieren"_s);
    EXPECT_TRUE(neu->findChild<QPushButton *>(u"ebeneUnten"_s)->isChecked());
    EXPECT_FALSE(neu->findChild<QWidget *>(u"hoeheOben"_s));
    EXPECT_EQ(neu->findChild<QComboBox *>(u"feldUnten0"_s)->currentText(), u"Steckdose 230V"_s);
    EXPECT_TRUE(neu->findChild<QPushButton *>(u"waWeitere"_s));
    EXPECT_EQ(neu->findChild<QPushButton *>(u"waFertig"_s)->text(), u"Fertig"_s);

    // both heights; the upper chip "Medien" makes the next field a coax outlet
    fensterdruck::druecke(neu->findChild<QPushButton *>(u"ebeneBeide"_s));
    QApplication::processEvents();
    fensterdruck::druecke(neu->findChild<QPushButton *>(u"filterOben_7"_s));
    QApplication::processEvents();
    fensterdruck::druecke(neu->findChild<QPushButton *>(u"feldHinzuOben"_s));
    QApplication::processEvents();
    EXPECT_EQ(neu->findChild<QComboBox *>(u"feldOben0"_s)->currentText(), u"TV/SAT (Koax)"_s);
    for (int i = 0; i < 4; ++i) {
        fensterdruck::druecke(neu->findChild<QPushButton *>(u"feldHinzuUnten"_s));
        QApplication::processEvents();
    }
    // five fields: no add control any more
    EXPECT_FALSE(neu->findChild<QPushButton *>(u"feldHinzuUnten"_s));
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            neu->grab().save(ordner
                             + (dunkel ? u"/wandauslass_dialog_dunkel.png"_s
                                       : u"/wandauslass_dialog_hell.png"_s));
    }
    fensterdruck::druecke(neu->findChild<QToolButton *>(u"entfernenUnten4"_s));
    QApplication::processEvents();
    EXPECT_EQ(neu->zustand().ergebnis().first, QList<T> {T::koaxAnschluss});
    EXPECT_EQ(neu->zustand().ergebnis().second.size(), 4);
    fensterdruck::druecke(neu->findChild<QPushButton *>(u"waWeitere"_s));
    EXPECT_TRUE(neu->weitere());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // the panel's "Konfigurieren": an edit with "Speichern", the blind kept shown, not
    // dismissed by Escape, and its confirm runs the write once
    ZeichenZustandNotifier n(u"p"_s, u.kontext->projekte().operationen());
    int geschrieben = 0;
    const auto r =
        installationsRueckrufe(&u.fenster, n, [&](const panel::Absicht &) { ++geschrieben; }, {});
    r.wandauslassKonfigurieren(u"r"_s, u"wa"_s, u"WA 1"_s, {T::jalousieMotor}, {});
    QApplication::processEvents();
    QPointer<WandauslassKonfigDialog> edit = u.fenster.findChild<WandauslassKonfigDialog *>();
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->findChild<QPushButton *>(u"waWeitere"_s));
    EXPECT_EQ(edit->findChild<QPushButton *>(u"waFertig"_s)->text(), u"Speichern"_s);
    EXPECT_TRUE(edit->findChild<QPushButton *>(u"ebeneOben"_s)->isChecked());
    EXPECT_EQ(edit->findChild<QComboBox *>(u"feldOben0"_s)->currentText(), u"Jalousie"_s);
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->isVisible());
    fensterdruck::druecke(edit->findChild<QPushButton *>(u"waFertig"_s));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(geschrieben, 1);
    EXPECT_TRUE(edit.isNull());
}

TEST(PlanungsSeiten, InstallationsDialoge)
{
    PlanungsUmgebung u;
    u.fenster.resize(800, 700);
    u.fenster.show();
    ZeichenZustandNotifier n(u"p"_s, u.kontext->projekte().operationen());
    QStringList gelaufen;
    const auto r =
        installationsRueckrufe(&u.fenster, n, [&](const panel::Absicht &a) { a.leinwand(); }, {});

    panel::AuswahlFrage frage {u"Reichweite"_s, {u"4 m"_s, u"6 m"_s}, 1, [&](int i) {
                                   panel::Absicht a;
                                   a.leinwand = [&gelaufen, i] {
                                       gelaufen.append(QString::number(i));
                                   };
                                   return a;
                               }};
    r.auswahl(frage);
    QApplication::processEvents();
    auto *auswahl = u.fenster.findChild<AuswahlDialog *>();
    ASSERT_TRUE(auswahl);
    EXPECT_TRUE(auswahl->findChild<QRadioButton *>(u"auswahl1"_s)->isChecked());
    auswahl->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.auswahl(frage);
    QApplication::processEvents();
    fensterdruck::druecke(
        u.fenster.findChild<AuswahlDialog *>()->findChild<QRadioButton *>(u"auswahl0"_s));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gelaufen, QStringList {u"0"_s});

    QList<KabelVerlegungsWahl::Ergebnis> ergebnisse;
    r.kabelVerlegungWaehlen(KabelVerlegungsWahl {}, [&](const KabelVerlegungsWahl::Ergebnis &e) {
        ergebnisse.append(e);
        panel::Absicht a;
        a.leinwand = [] {};
        return a;
    });
    QApplication::processEvents();
    auto *verlegung = u.fenster.findChild<KabelVerlegungsartDialog *>();
    ASSERT_TRUE(verlegung);
    EXPECT_TRUE(verlegung->findChild<QPushButton *>(u"leerrohr1"_s)->isChecked());
    EXPECT_FALSE(verlegung->findChild<QPushButton *>(u"dialogAbbrechen"_s)->isVisible());
    fensterdruck::druecke(verlegung->findChild<QPushButton *>(u"verlegung2"_s));
    fensterdruck::druecke(verlegung->findChild<QPushButton *>(u"kanal4"_s));
    fensterdruck::druecke(verlegung->findChild<QPushButton *>(u"verlegung5"_s));
    EXPECT_TRUE(verlegung->findChild<QPushButton *>(u"pritsche3"_s)->isVisible());
    EXPECT_FALSE(verlegung->findChild<QPushButton *>(u"kanal4"_s)->isVisible());
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            verlegung->grab().save(
                ordner
                + (dunkel ? u"/verlegung_dialog_dunkel.png"_s : u"/verlegung_dialog_hell.png"_s));
    }
    // back to the duct: the size chosen before is still there
    fensterdruck::druecke(verlegung->findChild<QPushButton *>(u"verlegung2"_s));
    fensterdruck::druecke(verlegung->primaerKnopf());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ergebnisse.size(), 1);
    EXPECT_EQ(ergebnisse[0].art, KabelVerlegungsart::kabelkanal);
    EXPECT_EQ(ergebnisse[0].kanal, KabelkanalGroesse::k100x60);
    EXPECT_FALSE(ergebnisse[0].leerrohr || ergebnisse[0].pritsche);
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

TEST(PlanungsSeiten, SchnellRaumplanungEingabenUndBerechnung)
{
    PlanungsUmgebung u;
    leuchteAnlegen(u, planungsDownlight());
    const QString id = u.projekt();
    auto *seite = dynamic_cast<SchnellRaumplanungSeite *>(
        u.gehe(u"/projekt/"_s + id + u"/schnell-raumplanung"_s, 900));
    ASSERT_TRUE(seite);
    EXPECT_EQ(textVon(seite, u"projektName"_s), u"Verwaltung Nord"_s);
    auto *berechnen = seite->findChild<QPushButton *>(u"berechnen"_s);

    // refused entries name their rule under the field and calculate nothing
    auto *laenge = seite->findChild<QLineEdit *>(u"laenge"_s);
    struct Fall
    {
        QString feld, eingabe, meldung;
    };
    for (const Fall &f : {Fall {u"laenge"_s, u""_s, u"Pflicht"_s},
                          Fall {u"laenge"_s, u"sechs"_s, u"Ungültig"_s},
                          Fall {u"laenge"_s, u"NaN"_s, u"Ungültig"_s},
                          Fall {u"laenge"_s, u"200.5"_s, u"0.5–200.0"_s},
                          Fall {u"hoehe"_s, u"1.4"_s, u"1.5–20.0"_s},
                          Fall {u"nutzebene"_s, u"-0.1"_s, u"0.0–2.0"_s}}) {
        auto *feld = seite->findChild<QLineEdit *>(f.feld);
        const QString vorher = feld->text();
        feld->setText(f.eingabe);
        fensterdruck::druecke(berechnen);
        EXPECT_EQ(textVon(seite, f.feld + u"Fehler"_s), f.meldung) << f.eingabe.toStdString();
        feld->setText(vorher);
    }
    seite->findChild<QLineEdit *>(u"raumName"_s)->setText(u"   "_s);
    fensterdruck::druecke(berechnen);
    EXPECT_EQ(textVon(seite, u"raumNameFehler"_s), u"Pflichtfeld"_s);
    seite->findChild<QLineEdit *>(u"raumName"_s)->setText(u" Besprechung "_s);
    fensterdruck::druecke(berechnen);
    EXPECT_EQ(hinweisText(u), u"Bitte zuerst eine Leuchte wählen."_s);
    EXPECT_FALSE(seite->rechnet());

    // the task chosen under a filter stays chosen when the filter is cleared
    auto *suche = seite->findChild<QLineEdit *>(u"aufgabeSuche"_s);
    auto *aufgaben = seite->findChild<QListWidget *>(u"aufgabenListe"_s);
    suche->setText(u"büro"_s);
    EXPECT_EQ(aufgaben->count(), 2);
    klickeEintrag(aufgaben, u"Technisches Zeichnen"_s);
    suche->clear();
    EXPECT_EQ(aufgaben->count(), 3);
    EXPECT_EQ(textVon(seite, u"aufgabe"_s), u"Technisches Zeichnen"_s);
    EXPECT_EQ(textVon(seite, u"aufgabeLux"_s), u"750 lx"_s);
    suche->setText(u"verkehr"_s);
    klickeEintrag(aufgaben, u"Verkehrsflächen"_s);
    suche->clear();

    fensterdruck::druecke(seite->findChild<QPushButton *>(u"leuchteWaehlen"_s));
    seite->findChild<QLineEdit *>(u"leuchteSuche"_s)->setText(u"lumo down"_s);
    auto *leuchten = seite->findChild<QListWidget *>(u"leuchtenListe"_s);
    ASSERT_EQ(leuchten->count(), 1);
    klickeEintrag(leuchten, u"Lumo Downlight 30"_s);
    EXPECT_FALSE(seite->findChild<QWidget *>(u"leuchtenAuswahl"_s)->isVisible());
    EXPECT_EQ(textVon(seite, u"leuchteInfo"_s), u"3000 lm  ·  30 W  ·  3000 K"_s);

    // a decimal comma is a decimal point
    laenge->setText(u"6,5"_s);
    fensterdruck::druecke(berechnen);
    EXPECT_TRUE(seite->rechnet());
    EXPECT_FALSE(berechnen->isEnabled());
    cloudtest::warteBis([&] { return !seite->rechnet(); });
    ASSERT_TRUE(seite->ergebnis().has_value());
    const SchnellRaumplanungErgebnis e = *seite->ergebnis();
    EXPECT_EQ(e.raum.laengeM, 6.5);
    EXPECT_EQ(e.raum.bezeichnung, u"Besprechung"_s);
    EXPECT_EQ(e.raum.normBereich, u"Verkehrsflächen"_s);
    EXPECT_EQ(e.emSoll, 100);
    EXPECT_GT(e.anzahlLeuchten, 0);
    EXPECT_TRUE(seite->ungespeichert());
    EXPECT_EQ(textVon(seite, u"urteil"_s),
              e.emMittel >= 100 ? u"Norm erfüllt"_s : u"Unter Norm-Anforderung"_s);
    EXPECT_EQ(textVon(seite, u"anzahl"_s), QString::number(e.anzahlLeuchten) + u" Stk."_s);
    EXPECT_EQ(textVon(seite, u"leistung"_s), QString::number(e.anzahlLeuchten * 30) + u" W"_s);
    EXPECT_TRUE(textVon(seite, u"zusammenfassung"_s)
                    .startsWith(QString::number(e.anzahlLeuchten) + u" Leuchten  ·  "_s));
    u.inBeidenThemen(u"schnell_raumplanung"_s, [] {});
    for (QScrollArea *rollen : seite->findChildren<QScrollArea *>())
        rollen->verticalScrollBar()->setValue(rollen->verticalScrollBar()->maximum());
    u.inBeidenThemen(u"schnell_raumplanung_ergebnis"_s, [] {});

    // a room too low for the luminaires above the work plane: the error, the old result stays
    seite->findChild<QLineEdit *>(u"hoehe"_s)->setText(u"1.5"_s);
    seite->findChild<QLineEdit *>(u"nutzebene"_s)->setText(u"2"_s);
    fensterdruck::druecke(berechnen);
    cloudtest::warteBis([&] { return !seite->rechnet(); });
    EXPECT_TRUE(hinweisText(u).startsWith(u"Berechnungsfehler: "_s));
    ASSERT_TRUE(seite->ergebnis().has_value());
    EXPECT_EQ(seite->ergebnis()->raum.id, e.raum.id);
    // changing a number or the task keeps the result, another layout drops it
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisBox"_s));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"anordnungLinear"_s));
    EXPECT_FALSE(seite->ergebnis().has_value());
    EXPECT_FALSE(seite->ungespeichert());

    // nothing unsaved: back leaves at once
    QPointer<QWidget> offen = seite;
    seite->zurueck();
    QApplication::processEvents();
    EXPECT_NE(u.router->aktuelleSeite(), offen.data());
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + id);
}

TEST(PlanungsSeiten, SchnellRaumplanungUebernahme)
{
    PlanungsUmgebung u;
    leuchteAnlegen(u, planungsDownlight());
    const QString id = u.projekt();
    ProjektModel ohneEtage = neuesProjekt(u"Leer"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(ohneEtage));

    const auto vorbereiten = [&](const QString &projektId) {
        auto *seite = dynamic_cast<SchnellRaumplanungSeite *>(
            u.gehe(u"/projekt/"_s + projektId + u"/schnell-raumplanung"_s, 900));
        fensterdruck::druecke(seite->findChild<QPushButton *>(u"leuchteWaehlen"_s));
        klickeEintrag(seite->findChild<QListWidget *>(u"leuchtenListe"_s), u"Lumo Downlight"_s);
        fensterdruck::druecke(seite->findChild<QPushButton *>(u"berechnen"_s));
        cloudtest::warteBis([&] { return !seite->rechnet(); });
        return seite;
    };

    // a project without a floor: the message, nothing written, the page stays
    SchnellRaumplanungSeite *leer = vorbereiten(ohneEtage.id);
    ASSERT_TRUE(leer->ergebnis().has_value());
    fensterdruck::druecke(leer->findChild<QPushButton *>(u"uebernehmen"_s));
    EXPECT_EQ(hinweisText(u),
              u"Bitte zuerst ein Grundstück → Gebäude → Etage im Projekt anlegen."_s);
    EXPECT_TRUE(leer->ungespeichert());
    EXPECT_EQ(u.router->aktuelleSeite(), leer);

    SchnellRaumplanungSeite *seite = vorbereiten(id);
    const SchnellRaumplanungErgebnis e = *seite->ergebnis();
    // unsaved: back asks, and "Weiter bearbeiten" stays
    seite->zurueck();
    auto *frage = seite->findChild<QMessageBox *>(u"ungespeichertDialog"_s);
    ASSERT_TRUE(frage);
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Weiter bearbeiten"_s));
    QApplication::processEvents();
    EXPECT_EQ(u.router->aktuelleSeite(), seite);

    QPointer<QWidget> offen = seite;
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"uebernehmen"_s));
    cloudtest::warteBis([&] { return offen.isNull() || u.router->aktuelleSeite() != offen; });
    EXPECT_EQ(hinweisText(u), u"Raum 'Neuer Raum' wurde dem Projekt hinzugefügt."_s);

    const ProjektModel *p = nullptr;
    for (const ProjektModel &k : u.liste().liste())
        if (k.id == id)
            p = &k;
    ASSERT_TRUE(p);
    const EtageModel &etage = p->grundstuecke[0].gebaeude[0].etagen[0];
    ASSERT_EQ(etage.raeume.size(), 3);
    const RaumModel &raum = etage.raeume.last();
    EXPECT_EQ(raum.id, e.raum.id);
    EXPECT_EQ(raum.parentId, u"e"_s);
    EXPECT_TRUE(raum.schnellErfasst);
    EXPECT_EQ(raum.flaeche, 30);
    EXPECT_EQ(raum.polygon, QList<QPointF>({{0, 0}, {250, 0}, {250, 300}, {0, 300}}));
    EXPECT_EQ(raum.leuchten.size(), e.leuchten.size());
    for (const ProjektModel &k : u.liste().liste())
        if (k.id == ohneEtage.id) {
            EXPECT_TRUE(k.grundstuecke.isEmpty());
        }
}

TEST(PlanungsSeiten, AkzentflaecheVariantenUndSpeichern)
{
    // the recommendation: highest score, of equal scores the one with more spotlights
    QList<beleuchtung::FlaechenBeleuchtungsVariante> v(4);
    for (int i = 0; i < 4; ++i)
        v[i].anzahlStrahler = i + 1;
    v[0].score = 0.9;
    v[2].score = 0.9;
    EXPECT_EQ(FlaechenBeleuchtungSeite::empfohlen(v), 2);

    PlanungsUmgebung u;
    const QString id = u.projekt();
    auto *seite = dynamic_cast<FlaechenBeleuchtungSeite *>(
        u.gehe(u"/projekt/"_s + id + u"/flaechen-beleuchtung"_s, 900));
    ASSERT_TRUE(seite);
    auto *berechnen = seite->findChild<QPushButton *>(u"berechnen"_s);
    auto *umgebung = seite->findChild<QLineEdit *>(u"umgebung"_s);
    struct Fall
    {
        QString feld, eingabe, meldung;
    };
    for (const Fall &f : {Fall {u"breite"_s, u""_s, u"Pflichtfeld"_s},
                          Fall {u"breite"_s, u"x"_s, u"Ungültig"_s},
                          Fall {u"breite"_s, u"50.1"_s, u"0.1 – 50.0"_s},
                          Fall {u"umgebung"_s, u"-1"_s, u"0.0 – 5000.0"_s}}) {
        auto *feld = seite->findChild<QLineEdit *>(f.feld);
        const QString vorher = feld->text();
        feld->setText(f.eingabe);
        fensterdruck::druecke(berechnen);
        EXPECT_EQ(textVon(seite, f.feld + u"Fehler"_s), f.meldung) << f.eingabe.toStdString();
        EXPECT_FALSE(seite->findChild<QFrame *>(u"variante1"_s));
        feld->setText(vorher);
    }

    // ambient light equal to the target covers it; one lux less needs spotlights
    umgebung->setText(u"300"_s);
    fensterdruck::druecke(berechnen);
    EXPECT_EQ(textVon(seite, u"zielGedeckt"_s),
              u"Grundbeleuchtung (300 lx) deckt das Ziel von 300 lx bereits ab."_s);
    umgebung->setText(u"299"_s);
    fensterdruck::druecke(berechnen);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(seite->findChild<QLabel *>(u"zielGedeckt"_s));
    // redrawn parts go at the next turn of the event loop; only the shown ones count
    const auto sichtbar = [&](const QString &name) -> QWidget * {
        for (QWidget *k : seite->findChildren<QWidget *>(name))
            if (k->isVisibleTo(seite))
                return k;
        return nullptr;
    };
    // four spotlights first
    ASSERT_TRUE(sichtbar(u"variante1"_s) && sichtbar(u"variante4"_s));
    EXPECT_LT(sichtbar(u"variante4"_s)->mapTo(seite, QPoint()).y(),
              sichtbar(u"variante3"_s)->mapTo(seite, QPoint()).y());
    EXPECT_LT(sichtbar(u"variante2"_s)->mapTo(seite, QPoint()).y(),
              sichtbar(u"variante1"_s)->mapTo(seite, QPoint()).y());
    // the target drop-down changes the heading at once
    seite->findChild<QComboBox *>(u"ziel"_s)->setCurrentIndex(2);
    QApplication::processEvents();
    ASSERT_TRUE(sichtbar(u"fuerEm"_s));
    EXPECT_EQ(static_cast<QLabel *>(sichtbar(u"fuerEm"_s))->text(),
              u"Für Em = 500 lx  auf 3,0 × 2,5 m"_s);
    umgebung->setText(u"100"_s);
    fensterdruck::druecke(berechnen);
    QApplication::processEvents();

    const auto tippe = [&](int n) {
        QWidget *karte = sichtbar(u"variante%1"_s.arg(n));
        ASSERT_TRUE(karte);
        QTest::mouseClick(karte, Qt::LeftButton);
        QApplication::processEvents();
    };
    tippe(2);
    EXPECT_TRUE(seite->findChild<QWidget *>(u"speicherPanel"_s)->isVisibleTo(seite));
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"speichern"_s)->isEnabled());
    seite->waehleRaum(u"r1"_s);
    seite->findChild<QLineEdit *>(u"name"_s)->setText(u"  "_s);
    u.inBeidenThemen(u"akzentflaeche"_s, [] {});
    for (QScrollArea *rollen : seite->findChildren<QScrollArea *>())
        rollen->verticalScrollBar()->setValue(rollen->verticalScrollBar()->maximum());
    u.inBeidenThemen(u"akzentflaeche_varianten"_s, [] {});
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"speichern"_s));
    cloudtest::warteBis([&] { return !seite->geaendert(); });
    EXPECT_EQ(hinweisText(u), u"„Akzentfläche\" in Raum „Flur\" gespeichert."_s);
    EXPECT_FALSE(seite->findChild<QWidget *>(u"speicherPanel"_s)->isVisibleTo(seite));

    // a second variant into the same room keeps the first
    tippe(4);
    seite->findChild<QLineEdit *>(u"name"_s)->setText(u"Bild"_s);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"speichern"_s));
    cloudtest::warteBis([&] { return !seite->geaendert(); });
    QList<AkzentflaecheInstanz> gespeichert;
    for (const ProjektModel &p : u.liste().liste())
        if (p.id == id) {
            Warnungen w;
            gespeichert = elemente::akzentflaechenAus(
                p.grundstuecke[0].gebaeude[0].etagen[0].raeume[1].akzentflaechen, w);
        }
    ASSERT_EQ(gespeichert.size(), 2);
    EXPECT_EQ(gespeichert[0].bezeichnung, u"Akzentfläche"_s);
    EXPECT_EQ(gespeichert[0].anzahlStrahler, 2);
    EXPECT_EQ(gespeichert[1].bezeichnung, u"Bild"_s);
    EXPECT_EQ(gespeichert[1].anzahlStrahler, 4);
    EXPECT_EQ(gespeichert[1].raumId, u"r1"_s);
    EXPECT_DOUBLE_EQ(gespeichert[1].flaechenBreiteM, 3.0);

    // as a calculator the cards take no taps and there is nothing to save
    auto *rechner = dynamic_cast<FlaechenBeleuchtungSeite *>(
        u.gehe(u"/werkzeuge-rechner/flaechen-beleuchtung"_s, 900));
    ASSERT_TRUE(rechner);
    fensterdruck::druecke(rechner->findChild<QPushButton *>(u"berechnen"_s));
    QApplication::processEvents();
    QTest::mouseClick(rechner->findChild<QFrame *>(u"variante1"_s), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(rechner->findChild<QWidget *>(u"speicherPanel"_s)->isVisibleTo(rechner));
    EXPECT_FALSE(rechner->findChild<QWidget *>(u"gewaehlt"_s));
    // a changed field asks before leaving
    rechner->findChild<QLineEdit *>(u"breite"_s)->setText(u"4"_s);
    QTest::keyClick(rechner->findChild<QLineEdit *>(u"breite"_s), Qt::Key_0);
    EXPECT_TRUE(rechner->geaendert());
    rechner->zurueck();
    EXPECT_TRUE(rechner->findChild<QMessageBox *>(u"verwerfenDialog"_s));
}

// The preview's colours and lines: the confidence chip from 0.8 green and from 0.5 orange, the
// first four hints and a line for the rest, the result against 80 % of the target, and an
// outline on one line drawing nothing at all.
TEST(PlanungsSeiten, KiVorschauFarbenHinweiseUndPlan)
{
    EXPECT_EQ(kivorschau::konfidenzTon(0.8), Ton::erfolg);
    EXPECT_EQ(kivorschau::konfidenzTon(0.79), Ton::warnung);
    EXPECT_EQ(kivorschau::konfidenzTon(0.5), Ton::warnung);
    EXPECT_EQ(kivorschau::konfidenzTon(0.49), Ton::fehler);

    const QList<QString> fuenf {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
    EXPECT_EQ(kivorschau::hinweisZeilen(fuenf),
              QStringList({u"• a"_s, u"• b"_s, u"• c"_s, u"• d"_s, u"… und 1 weitere"_s}));
    EXPECT_EQ(kivorschau::hinweisZeilen(fuenf.mid(0, 4)).size(), 4);

    EXPECT_EQ(kivorschau::ergebnisTon(500, 500.0), Ton::erfolg);
    EXPECT_EQ(kivorschau::ergebnisTon(400, 500.0), Ton::warnung);
    EXPECT_EQ(kivorschau::ergebnisTon(399, 500.0), Ton::fehler);
    EXPECT_EQ(kivorschau::ergebnisTon(10, std::nullopt), Ton::primaer);
    EXPECT_EQ(kivorschau::ergebnisTon(10, 0.0), Ton::primaer);

    const auto male = [](const QList<QPointF> &umriss) {
        QImage bild(200, 160, QImage::Format_ARGB32);
        bild.fill(Qt::black);
        QPainter p(&bild);
        kivorschau::male(p, QRectF(0, 0, 200, 160), umriss, {{u"x"_s, {3, 2.5}, 0, 2.8}});
        p.end();
        return bild;
    };
    QImage leer(200, 160, QImage::Format_ARGB32);
    leer.fill(Qt::black);
    EXPECT_EQ(male({{0, 1}, {3, 1}, {6, 1}}), leer);
    const QImage raum = male({{0, 0}, {6, 0}, {6, 5}, {0, 5}});
    EXPECT_NE(raum, leer);
    // the position in the middle of the room is drawn orange
    const QColor mitte = raum.pixelColor(100, 80);
    EXPECT_GT(mitte.red(), 200);
    EXPECT_LT(mitte.blue(), 80);
}

// The daylight panel of one room: the class and three figures with one decimal and a point,
// the insufficient class marked, and a room with doors only told so.
TEST(PlanungsSeiten, TageslichtPanelEinesRaums)
{
    RaumModel r;
    r.breiteM = 4;
    r.laengeM = 5;
    r.polygon = {{0, 0}, {200, 0}, {200, 250}, {0, 250}};
    WandOeffnung f;
    f.typ = WandOeffnungsTyp::fenster;
    f.breiteM = 1.0;
    f.fensterhoeheM = 1.2;
    f.durchlassFaktor = 0.6;
    r.oeffnungen = {f};
    std::optional<tageslichtpanel::Inhalt> i = tageslichtpanel::inhalt(r);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->klasse, u"Tageslichtklasse "_s + tageslicht::anzeige(TageslichtKlasse::minimum));
    EXPECT_EQ(i->chips, QStringList({u"TQ 1,9%"_s, u"Fläche 0,7 m²"_s, u"Anteil 3,6%"_s}));
    EXPECT_TRUE(i->ausreichend);
    EXPECT_EQ(i->farbe, tageslicht::farbe(TageslichtKlasse::minimum));
    r.oeffnungen[0].verschattungsTyp = VerschattungsTyp::markise;
    i = tageslichtpanel::inhalt(r);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->chips.value(0), u"TQ 1,0%"_s);
    EXPECT_FALSE(i->ausreichend);

    r.oeffnungen[0].typ = WandOeffnungsTyp::tuer;
    EXPECT_FALSE(tageslichtpanel::inhalt(r));
    TageslichtPanelWidget ohne(r);
    auto *text = ohne.findChild<QLabel *>(u"tageslichtKeineFenster"_s);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), u"Keine Fenster erfasst"_s);
}

// The energy page's title carries the project's DALI topology; "Ändern" opens the dialog at
// that topology, "Später" changes nothing and "Übernehmen" stores the chosen one.
TEST(PlanungsSeiten, EnergiebewertungDaliTopologie)
{
    PlanungsUmgebung u;
    const QString id = u.projekt();
    QWidget *energie = u.gehe(u"/projekt/"_s + id + u"/energie"_s);
    EXPECT_FALSE(energie->findChild<QLabel *>(u"daliTopologie"_s));
    const auto topologie = [&] {
        const ProjektModel *p = projekte::findeProjekt(u.liste().liste(), id);
        return p ? p->daliTopologie : std::nullopt;
    };
    (void)cloudtest::warte(TechnikOperationen(u.kontext->projekte().operationen())
                               .daliTopologieAktualisieren(id, DaliTopologie::unterputzEinzelraum));
    cloudtest::warteBis([&] { return energie->findChild<QLabel *>(u"daliTopologie"_s); });
    ASSERT_TRUE(energie->findChild<QLabel *>(u"daliTopologie"_s));
    EXPECT_EQ(textVon(energie, u"daliTopologie"_s), u"Unterputz Einzelraum"_s);

    const auto offen = [&]() -> DaliTopologieDialog * {
        for (auto *d : energie->findChildren<DaliTopologieDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    fensterdruck::druecke(energie->findChild<QPushButton *>(u"daliTopologieAendern"_s));
    QApplication::processEvents();
    DaliTopologieDialog *dialog = offen();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->gewaehlt(), DaliTopologie::unterputzEinzelraum);
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"dialogAbbrechen"_s));
    QApplication::processEvents();
    EXPECT_FALSE(offen());
    EXPECT_EQ(topologie(), DaliTopologie::unterputzEinzelraum);
    // the page behind the dialog was cleared when it opened and stayed blank after "Abbrechen"
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QLabel *> chips = energie->findChildren<QLabel *>(u"daliTopologie"_s);
    EXPECT_TRUE(std::ranges::any_of(chips, [](const QLabel *c) { return !c->isHidden(); }));

    fensterdruck::druecke(energie->findChild<QPushButton *>(u"daliTopologieAendern"_s));
    QApplication::processEvents();
    dialog = offen();
    ASSERT_TRUE(dialog);
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"daliOption2"_s));
    EXPECT_EQ(dialog->gewaehlt(), DaliTopologie::daliMitKnxGateway);
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            dialog->grab().save(
                ordner
                + (dunkel ? u"/dali_topologie_dunkel.png"_s : u"/dali_topologie_hell.png"_s));
    }
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return topologie() == DaliTopologie::daliMitKnxGateway; });
    EXPECT_EQ(topologie(), DaliTopologie::daliMitKnxGateway);
    // the page is rebuilt from the stored project; the old content goes at the next turn
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(textVon(energie, u"daliTopologie"_s), u"DALI mit KNX-Gateway"_s);
    u.inBeidenThemen(u"energiebewertung_dali"_s, [] {});
}

// The page answers every change of the project list. A change of another project leaves it as
// it is; one of its own project that the rating does not read (the name) builds the page anew
// around the room cards it has; a changed room result builds that room's card anew.
// The painted room cards take the height their texts need: a hint box grows with its wrapped
// lines at a narrow width, so the next card never paints over it.
TEST(PlanungsSeiten, EnergieRaumKartenWachsenMitIhremHinweis)
{
    RaumEnergieergebnis buero;
    buero.raumBezeichnung = u"Büro"_s;
    buero.energieklasse = u"B"_s;
    buero.grenzwertEingehalten = true;
    RaumEnergieergebnis lager = buero;
    lager.raumBezeichnung = u"Lager"_s;
    lager.hinweis =
        u"LENI 380% über Normgrenze – effizientere Leuchten und Präsenzmelder empfohlen"_s;
    const int abstand = 12;
    EnergieRaumListe liste(abstand);
    liste.setzeRaeume({buero});
    const int ohne = liste.heightForWidth(1000);
    EXPECT_EQ(liste.heightForWidth(320), ohne);
    EXPECT_EQ(liste.texte(0).mid(0, 3),
              (QStringList {u"B"_s, u"Büro"_s, u"Keine Nutzung festgelegt"_s}));

    liste.setzeRaeume({buero, lager});
    const int breit = liste.heightForWidth(1000);
    EXPECT_GT(breit, 2 * ohne + abstand);
    EXPECT_GT(liste.heightForWidth(320), breit);
    EXPECT_EQ(liste.texte(1).last(), *lager.hinweis);
    EXPECT_TRUE(liste.texte(1).contains(u"✓ Norm erfüllt"_s));
}

TEST(PlanungsSeiten, EnergiebewertungBautNurNeuWasSichGeaendertHat)
{
    PlanungsUmgebung u;
    LeuchteModel l;
    l.id = u"p40"_s;
    l.modellName = u"Panel 40"_s;
    l.leistungW = 40;
    leuchteAnlegen(u, l);
    const QString id = u.projekt();
    const QString anderes = u.projekt();
    QWidget *energie = u.gehe(u"/projekt/"_s + id + u"/energie"_s);
    // the new luminaire's cloud step writes it once more, which is a change of the catalogue
    LeuchtenStore &store = u.kontext->leuchten().store();
    QTest::qWait(300);
    cloudtest::warteBis([&] { return !store.laedt(); });
    u.liste().schreibenAbwarten();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    auto *liste = energie->findChild<EnergieRaumListe *>(u"raumKarten"_s);
    ASSERT_TRUE(liste);
    // a card's number changes only when the card is built anew
    const auto karten = [&] { return liste->fassungen(); };
    const QList<quint64> vorher = karten();
    ASSERT_EQ(vorher.size(), 2);
    QPointer<QWidget> methodik = energie->findChild<QPushButton *>(u"methodik"_s);
    ASSERT_TRUE(methodik);
    const auto aendere = [&](const QString &projektId,
                             const std::function<void(ProjektModel &)> &f) {
        ProjektModel p = *projekte::findeProjekt(u.liste().liste(), projektId);
        f(p);
        cloudtest::warte(u.liste().projektAktualisieren(p));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };

    aendere(anderes, [](ProjektModel &p) { p.name = u"Lager Süd"_s; });
    EXPECT_TRUE(methodik && methodik->isVisible());
    EXPECT_EQ(karten(), vorher);

    aendere(id, [](ProjektModel &p) { p.name = u"Verwaltung Nord-Ost"_s; });
    EXPECT_FALSE(methodik);
    EXPECT_EQ(karten(), vorher);
    bool nameGezeigt = false;
    for (QLabel *t : energie->findChildren<QLabel *>())
        nameGezeigt = nameGezeigt || (t->isVisible() && t->text() == u"Verwaltung Nord-Ost"_s);
    EXPECT_TRUE(nameGezeigt);

    // one luminaire fewer in the office: its card shows the new power, the corridor's stays
    aendere(id, [](ProjektModel &p) {
        p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0].leuchten.removeLast();
    });
    const auto karteVon = [&](const QString &raum) -> qsizetype {
        for (qsizetype i = 0; i < liste->anzahl(); ++i)
            if (liste->texte(i).contains(raum))
                return i;
        return -1;
    };
    ASSERT_EQ(karten().size(), 2);
    const qsizetype buero = karteVon(u"Büro 1"_s);
    const qsizetype flur = karteVon(u"Flur"_s);
    ASSERT_TRUE(buero >= 0 && flur >= 0);
    EXPECT_FALSE(vorher.contains(karten()[buero]));
    EXPECT_TRUE(vorher.contains(karten()[flur]));
    EXPECT_TRUE(liste->texte(buero).contains(u"40 W"_s));
    // in the rooms' order
    EXPECT_EQ(buero, 0);

    // a room taken away: the cards are built anew in the rooms' order
    const quint64 flurVorher = karten()[flur];
    aendere(id,
            [](ProjektModel &p) { p.grundstuecke[0].gebaeude[0].etagen[0].raeume.removeFirst(); });
    ASSERT_EQ(karten().size(), 1);
    EXPECT_NE(karten().first(), flurVorher);
    EXPECT_TRUE(liste->texte(0).contains(u"Flur"_s));

    // no luminaire left: the empty state takes the cards' place
    aendere(id, [](ProjektModel &p) {
        for (RaumModel &r : p.grundstuecke[0].gebaeude[0].etagen[0].raeume)
            r.leuchten.clear();
    });
    EXPECT_TRUE(energie->findChild<QWidget *>(u"keineLeuchten"_s));
    const auto *rest = energie->findChild<EnergieRaumListe *>(u"raumKarten"_s);
    EXPECT_TRUE(!rest || rest->isHidden());
}

// The floor's emergency results: a route is judged on its least illuminance, so a route with a
// mean of 1.0 lx and a least of 0.03 lx fails where the mean alone passed it; a route without
// values is not calculated yet; alike exit signs are counted together.
TEST(PlanungsSeiten, NotlichtErgebnisseNachEn1838)
{
    EtageModel e;
    RettungswegModel schwach;
    schwach.id = u"w1"_s;
    schwach.bezeichnung = u"Flur Nord"_s;
    schwach.emMittelwert = 1.0;
    schwach.emMinimum = 0.03;
    RettungswegModel gut = schwach;
    gut.id = u"w2"_s;
    gut.bezeichnung = QString();
    gut.emMittelwert = 5.0;
    gut.emMinimum = 1.2;
    RettungswegModel offen;
    offen.id = u"w3"_s;
    offen.bezeichnung = u"Treppe"_s;
    e.rettungswege = {schwach, gut, offen};
    RaumModel r;
    r.bezeichnung = u"Halle"_s;
    r.hatAntipanikBereich = true;
    for (int i = 0; i < 3; ++i) {
        LeuchtenInstanz l;
        l.kontext = LeuchtenKontext::notbeleuchtung;
        l.rettungswegId = u"w1"_s;
        r.leuchten.append(l);
    }
    for (double weite : {20.0, 25.0}) {
        LeuchtenInstanz z;
        z.kontext = LeuchtenKontext::rettungszeichen;
        z.leuchtenId = u"exit"_s;
        z.piktogramm = RettungszeichenPiktogramm::fluchtRechts;
        z.erkennungsweiteM = weite;
        r.leuchten.append(z);
    }
    e.raeume = {r};

    const QList<notlichtergebnis::Zeile> z = notlichtergebnis::zeilen(e);
    ASSERT_EQ(z.size(), 4);
    EXPECT_EQ(z[0].titel, u"Flur Nord"_s);
    EXPECT_EQ(z[0].anzahl, 3);
    EXPECT_EQ(z[0].urteil.status, ergebnisstatus::Status::verfehlt);
    EXPECT_EQ(z[1].titel, u"Rettungsweg"_s);
    EXPECT_EQ(z[1].urteil.status, ergebnisstatus::Status::erfuellt);
    EXPECT_EQ(z[2].urteil.status, ergebnisstatus::Status::ohneWert);
    EXPECT_EQ(z[3].titel, u"Antipanik-Bereich · Halle"_s);
    EXPECT_EQ(notlichtergebnis::rettungszeichen(e), QStringList {u"2 × Flucht → · 25 m"_s});

    NotlichtErgebnisKarte karte(e);
    auto *urteil =
        karte.findChild<QWidget *>(u"notlichtZeile0"_s)->findChild<QLabel *>(u"notlichtUrteil"_s);
    ASSERT_TRUE(urteil);
    EXPECT_EQ(urteil->text(), u"Em 1,0 lx  ·  Emin 0,0 lx  ·  "_s + z[0].urteil.text);
    EXPECT_EQ(karte.findChild<QWidget *>(u"notlichtZeile2"_s)
                  ->findChild<QLabel *>(u"notlichtOhneWert"_s)
                  ->text(),
              u"Keine Leuchten"_s);
}
