#include "../FensterBlaettern.h"
#include "../FensterDruck.h"
#include "../FensterEingabe.h"
#include "../GestaltPruefung.h"
#include "../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace seitenbausteinetest {

// Rows in, values out by name: amounts as cents read exactly, numbers as decimals, required
// and unreadable fields named in the complaint.
TEST(FormularBauer, LiestWerteNachNamen)
{
    Formular f({{u"Bezeichnung"_s, u"bez"_s, FeldArt::text, u"Wartung"_s, {}, {}, true},
                {u"Preis"_s, u"preis"_s, FeldArt::geld, qint64(1240)},
                {u"Menge"_s, u"menge"_s, FeldArt::zahl, 2.5},
                {u"Notiz"_s, u"notiz"_s, FeldArt::mehrzeilig, u"a"_s},
                {u"Einheit"_s, u"einheit"_s, FeldArt::auswahl, u"m"_s, {}, {u"Stk"_s, u"m"_s}},
                {u"Pauschal"_s, u"pauschal"_s, FeldArt::schalter, true}});
    auto w = f.werte();
    EXPECT_EQ(w.value(u"bez"_s).toString(), u"Wartung"_s);
    EXPECT_EQ(w.value(u"preis"_s).toLongLong(), 1240);
    EXPECT_DOUBLE_EQ(w.value(u"menge"_s).toDouble(), 2.5);
    EXPECT_EQ(w.value(u"einheit"_s).toString(), u"m"_s);
    EXPECT_TRUE(w.value(u"pauschal"_s).toBool());
    EXPECT_EQ(f.pruefe(), std::nullopt);

    auto *preis = qobject_cast<QLineEdit *>(f.feld(u"preis"_s));
    ASSERT_TRUE(preis);
    EXPECT_EQ(preis->text(), u"12,40"_s);
    fensterdruck::ersetze(preis, u"1.234,56"_s);
    EXPECT_EQ(f.werte().value(u"preis"_s).toLongLong(), 123456);
    fensterdruck::ersetze(preis, u"zwölf"_s);
    EXPECT_FALSE(f.werte().contains(u"preis"_s));
    EXPECT_EQ(f.pruefe(), u"Preis: Betrag eingeben"_s);
    fensterdruck::ersetze(preis, {});
    fensterdruck::ersetze(qobject_cast<QLineEdit *>(f.feld(u"bez"_s)), u"  "_s);
    EXPECT_EQ(f.pruefe(), u"Bezeichnung: Pflichtfeld"_s);
}

// Loading only while nothing is there, an error over everything, the empty state, the list;
// chips and search report what the page filters by; a row click reports its row.
TEST(ListenBauer, ZustaendeFilterUndAktivierung)
{
    QStandardItemModel modell;
    ListenAnsicht ansicht({u"test"_s,
                           {u"description"_s, u"Noch nichts."_s, {}},
                           u"Lädt …"_s,
                           u"Suchen"_s,
                           {{u"alle"_s, u"Alle"_s}, {u"offen"_s, u"Offen"_s}}},
                          &modell,
                          new QStyledItemDelegate);
    ansicht.setzeZustand(true, {});
    EXPECT_EQ(ansicht.zustand(), ListenAnsicht::Zustand::laedt);
    ansicht.setzeZustand(false, {});
    EXPECT_EQ(ansicht.zustand(), ListenAnsicht::Zustand::leer);
    modell.appendRow(new QStandardItem(u"AN-1"_s));
    ansicht.setzeZustand(true, {});
    EXPECT_EQ(ansicht.zustand(), ListenAnsicht::Zustand::liste);
    ansicht.setzeZustand(false, u"Datei gesperrt"_s);
    EXPECT_EQ(ansicht.zustand(), ListenAnsicht::Zustand::fehler);

    QStringList gemeldet;
    QObject::connect(
        &ansicht, &ListenAnsicht::filterGeaendert, [&](const QString &f) { gemeldet << f; });
    QObject::connect(
        &ansicht, &ListenAnsicht::suchtextGeaendert, [&](const QString &t) { gemeldet << t; });
    int aktiviert = -1;
    QObject::connect(&ansicht, &ListenAnsicht::aktiviert, [&](int z) { aktiviert = z; });
    EXPECT_EQ(ansicht.filter(), u"alle"_s);
    ansicht.resize(800, 600);
    ansicht.show();
    QApplication::processEvents();
    fenstereingabe::blaettereUndKlicke(ansicht.findChild<QPushButton *>(u"filter_offen"_s));
    fensterdruck::ersetze(ansicht.findChild<QLineEdit *>(u"testSuche"_s), u"Huber"_s);
    // the search follows every key
    EXPECT_EQ(gemeldet,
              (QStringList {u"offen"_s, u"H"_s, u"Hu"_s, u"Hub"_s, u"Hube"_s, u"Huber"_s}));
    EXPECT_EQ(ansicht.filter(), u"offen"_s);
    // a row is pressed where the list shows, not behind the error
    ansicht.setzeZustand(true, {});
    fensterdruck::drueckeZeile(ansicht.liste(), 0);
    EXPECT_EQ(aktiviert, 0);
    aktiviert = -1;
    fensterdruck::taste(ansicht.liste(), Qt::Key_Return);
    EXPECT_EQ(aktiviert, 0);
}

// A search without hits says so in place of the list's first-use text, under the same name,
// and the page can clear the search it no longer applies.
TEST(ListenBauer, LeerzustandWechseltMitDemGrund)
{
    QStandardItemModel modell;
    ListenAnsicht ansicht(
        {u"test"_s, {u"people"_s, u"Noch nichts."_s, u"Lege etwas an."_s}, {}, u"Suchen"_s, {}},
        &modell,
        new QStyledItemDelegate);
    ansicht.setzeZustand(false, {});
    const auto texte = [&] {
        QStringList t;
        const auto *leer = ansicht.findChild<QWidget *>(u"testLeer"_s);
        if (leer && leer->isVisibleTo(&ansicht))
            for (const QLabel *l : leer->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    t << l->text();
        return t;
    };
    EXPECT_EQ(texte(), (QStringList {u"Noch nichts."_s, u"Lege etwas an."_s}));
    ansicht.setzeLeer({u"search"_s, u"Nichts gefunden."_s, {}});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ansicht.zustand(), ListenAnsicht::Zustand::leer);
    EXPECT_EQ(texte(), QStringList {u"Nichts gefunden."_s});
    EXPECT_EQ(ansicht.findChildren<QWidget *>(u"testLeer"_s).size(), 1);

    fensterdruck::ersetze(ansicht.findChild<QLineEdit *>(u"testSuche"_s), u"Huber"_s);
    EXPECT_EQ(ansicht.suchText(), u"Huber"_s);
    ansicht.setzeSuchText({});
    EXPECT_EQ(ansicht.suchText(), QString());
}

// The cancellation dialog stays open without a reason and hands the trimmed reason on.
TEST(StornoDialog, GrundIstPflicht)
{
    StornoDialog dialog(u"Angebot AN-2025-0000001"_s);
    QString grund;
    QObject::connect(&dialog, &StornoDialog::bestaetigt, [&](const QString &g) { grund = g; });
    dialog.open();
    auto *primaer = dialog.findChild<QPushButton *>(u"dialogPrimaer"_s);
    ASSERT_TRUE(primaer);
    fenstereingabe::blaettereUndKlicke(primaer);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.findChild<QLabel *>(u"dialogFehler"_s)->text(),
              u"Storno-Grund ist Pflicht."_s);
    fensterdruck::ersetze(dialog.findChild<QPlainTextEdit *>(u"stornoGrund"_s),
                          u"  Kunde abgesprungen "_s);
    fenstereingabe::blaettereUndKlicke(primaer);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(grund, u"Kunde abgesprungen"_s);
}

// Every kind of notice carries text that reads on its ground (4.5 : 1) in both themes: white on
// the green and red ones reached 2.1 and 3.8 : 1; the orange one keeps its dark text.
TEST(Hinweisleiste, SchriftLiestAufJederArt)
{
    QWidget fenster;
    fenster.resize(700, 200);
    auto *leiste = new Hinweisleiste(&fenster);
    fenster.show();
    const QString text = u"Tür gesetzt · kein angrenzender Raum gefunden"_s;
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    struct Fall
    {
        Hinweisleiste::Art art;
        const char *name;
        QRgb grund;
    };
    const Fall faelle[] = {{Hinweisleiste::Art::info, "info", farbe::appBarHell},
                           {Hinweisleiste::Art::erfolg, "erfolg", farbe::erfolg},
                           {Hinweisleiste::Art::fehler, "fehler", farbe::fehler},
                           {Hinweisleiste::Art::warnung, "warnung", farbe::warnung}};
    for (const bool dunkel : {true, false})
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(testing::Message() << (dunkel ? "dunkel " : "hell ") << fall.name);
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            leiste->zeige(text, fall.art);
            QApplication::processEvents();
            EXPECT_EQ(leiste->text(), text);
            const QImage bild = leiste->grab().toImage();
            // a corner inside the rounded frame, away from the text
            const QColor grund = bild.pixelColor(bild.width() - 6, bild.height() / 2);
            EXPECT_EQ(grund.rgb(), QColor::fromRgba(fall.grund).rgb());
            // the text's own colour, and the pixel of the drawn text farthest from the ground
            auto *schrift = leiste->findChild<QLabel *>(u"hinweisText"_s);
            ASSERT_TRUE(schrift);
            EXPECT_GE(AppDesign::kontrast(schrift->palette().color(QPalette::WindowText), grund),
                      4.5);
            double staerkster = 1;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    staerkster =
                        std::max(staerkster, AppDesign::kontrast(bild.pixelColor(x, y), grund));
            EXPECT_GE(staerkster, 4.5);
            if (!ordner.isEmpty()) {
                QDir().mkpath(ordner);
                fenster.grab().save(ordner + u"/hinweis_%1_"_s.arg(QLatin1String(fall.name))
                                    + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s);
            }
        }
    testthema::anwenden();
}

// Badges and buttons filled in a tone carry text and symbols that read on the fill (4.5 : 1), for
// every tone in both themes: white stays where it reads, dark text takes the bright tones.
TEST(TonFlaechen, SchriftLiestAufJedemTon)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    const Ton toene[] = {
        Ton::neutral, Ton::primaer, Ton::akzent, Ton::warnung, Ton::fehler, Ton::erfolg};
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        QWidget seite;
        auto *spalte = new QVBoxLayout(&seite);
        QList<std::pair<Ton, QWidget *>> teile;
        for (const Ton ton : toene) {
            auto *m = design::marke(u"OFFEN"_s, ton, &seite);
            auto *knopf = design::primaerKnopf(u"Speichern"_s, &seite, u"check"_s, ton);
            // a chosen tile: an outline button filled in its tone
            auto *kachel = design::konturKnopf(u"Gewählt"_s, &seite);
            design::setzeTon(kachel, ton);
            for (QWidget *w : {static_cast<QWidget *>(m),
                               static_cast<QWidget *>(knopf),
                               static_cast<QWidget *>(kachel)}) {
                spalte->addWidget(w);
                teile.append({ton, w});
            }
        }
        seite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
        for (const auto &[ton, w] : std::as_const(teile)) {
            SCOPED_TRACE(testing::Message()
                         << (dunkel ? "dunkel " : "hell ") << AppDesign::name(ton).toStdString()
                         << " " << w->metaObject()->className());
            const QImage bild = w->grab().toImage();
            // inside the rounded fill, left of the text
            const QColor grund = bild.pixelColor(5, bild.height() / 2);
            const QColor schrift = w->palette().color(w->foregroundRole());
            EXPECT_GE(AppDesign::kontrast(schrift, grund), 4.5)
                << schrift.name().toStdString() << " on " << grund.name().toStdString();
            EXPECT_EQ(schrift.rgb(), AppDesign::textAufTon(ton, dunkel).rgb());
            if (auto *knopf = qobject_cast<QPushButton *>(w); knopf && !knopf->icon().isNull()) {
                const auto symbol = gestalt::symbolFarbe(knopf->icon(), knopf->iconSize());
                ASSERT_TRUE(symbol);
                EXPECT_GE(AppDesign::kontrast(*symbol, grund), gestalt::mindestKontrastSymbol);
            }
        }
        if (!ordner.isEmpty()) {
            QDir().mkpath(ordner);
            seite.grab().save(ordner + u"/toene_"_s + (dunkel ? u"dunkel"_s : u"hell"_s)
                              + u".png"_s);
        }
    }
    testthema::anwenden();
}

} // namespace seitenbausteinetest

// A slim text button beside tall outlined ones sits on their middle line, in the first line and in
// a wrapped one alike.
TEST(UmbruchReihe, SchmalesTeilSitztAufDerMitteDerZeile)
{
    QWidget flaeche;
    auto *reihe = new design::UmbruchReihe(8, &flaeche);
    const auto teil = [&](int breite, int hoehe) {
        auto *w = new QWidget(&flaeche);
        w->setFixedSize(breite, hoehe);
        reihe->addWidget(w);
        return w;
    };
    QWidget *hoch = teil(120, 48);
    QWidget *flach = teil(80, 20);
    QWidget *hochZwei = teil(120, 48);
    QWidget *flachZwei = teil(80, 20);
    flaeche.resize(240, reihe->heightForWidth(240));
    reihe->setGeometry(QRect(0, 0, 240, flaeche.height()));

    EXPECT_EQ(flach->geometry().center().y(), hoch->geometry().center().y());
    EXPECT_GT(hochZwei->y(), hoch->geometry().bottom());
    EXPECT_EQ(flachZwei->geometry().center().y(), hochZwei->geometry().center().y());
    EXPECT_EQ(flaeche.height(), 48 + 8 + 48);
}

// A wrapping row in a form, the window made narrower and wider again: at every width the row is
// as high as its lines there, so the row below neither covers its last line nor leaves an empty
// band where a line was.
TEST(UmbruchReihe, ZeileImFormularFolgtIhrerBreite)
{
    QWidget fenster;
    auto *form = new QFormLayout(&fenster);
    auto *zeile = new QWidget(&fenster);
    auto *reihe = new design::UmbruchReihe(8, zeile);
    for (int i = 0; i < 6; ++i) {
        auto *teil = new QWidget(zeile);
        teil->setFixedSize(120, 40);
        reihe->addWidget(teil);
    }
    auto *darunter = new QLineEdit(&fenster);
    form->addRow(QStringLiteral("Knöpfe"), zeile);
    form->addRow(QStringLiteral("Darunter"), darunter);
    fenster.show();
    for (const int breite : {900, 400, 1000, 300, 700, 1200}) {
        SCOPED_TRACE(breite);
        fenster.resize(breite, 600);
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        EXPECT_EQ(zeile->height(), reihe->heightForWidth(zeile->width()));
        EXPECT_GT(darunter->y(), zeile->geometry().bottom());
    }
}

// A chip of a wrapping row (the fitters of an appointment) is as wide as its bold label asks:
// chosen, its label is drawn whole, and choosing it does not make it jump wider.
TEST(UmbruchReihe, GewaehlterSegmentknopfZeigtSeineFetteBeschriftungGanz)
{
    QWidget fenster;
    auto *reihe = new design::UmbruchReihe(8, &fenster);
    QPushButton *chip = design::segmentKnopf(u"Jonas Berger"_s, &fenster);
    reihe->addWidget(chip);
    fenster.resize(600, 120);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const int breiteVorher = chip->width();

    fensterdruck::druecke(chip);
    ASSERT_TRUE(chip->isChecked());
    QApplication::processEvents();
    QFont fett = chip->font();
    fett.setWeight(QFont::Bold);
    // the style sheet's padding of 12 px and border of 1 px on either side
    EXPECT_GE(chip->width(), QFontMetrics(fett).horizontalAdvance(chip->text()) + 2 * 12 + 2);
    EXPECT_EQ(chip->width(), breiteVorher);
}
