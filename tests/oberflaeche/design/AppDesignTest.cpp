#include "oberflaeche/design/AppDesign.h"

#include "../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/HoehenSpalte.h"
#include "oberflaeche/design/HoehenSpeicher.h"
#include "oberflaeche/design/InhaltsBegrenzung.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

TEST(AppDesign, TextfarbenFolgenDemThemaAmKontext)
{
    QWidget hell;
    hell.setPalette(AppDesign::hellTheme().palette);
    QWidget dunkel;
    dunkel.setPalette(AppDesign::dunkelTheme().palette);
    auto *kind = new QLabel(&dunkel);
    EXPECT_EQ(AppDesign::textPrimaer(&hell).rgba(), 0xFF1A1A2Eu);
    EXPECT_EQ(AppDesign::textSekundaer(&hell).rgba(), 0xFF5D6D7Eu);
    EXPECT_EQ(AppDesign::textPrimaer(kind).rgba(), 0xFFECF0F1u);
    EXPECT_EQ(AppDesign::textSekundaer(kind).rgba(), 0xFF95A5B5u);
    EXPECT_EQ(AppDesign::dunkelTheme().palette.color(QPalette::Window).rgba(), 0xFF1A1F2Eu);
    EXPECT_EQ(AppDesign::hellTheme().palette.color(QPalette::Window).rgba(), 0xFFF0F4F8u);
}

TEST(AppDesign, InhaltsBegrenzungZentriertOben)
{
    auto *inhalt = new QLabel(u"Inhalt"_s);
    auto begrenzungBesitz = std::make_unique<InhaltsBegrenzung>(inhalt, InhaltsBegrenzung::schmal);
    auto *begrenzung = begrenzungBesitz.get();
    begrenzung->resize(1600, 900);
    begrenzung->show();
    QApplication::processEvents();
    EXPECT_EQ(inhalt->width(), 1100);
    EXPECT_EQ(inhalt->x(), 250);
    EXPECT_EQ(inhalt->y(), 0);
    begrenzung->resize(800, 900);
    QApplication::processEvents();
    EXPECT_EQ(inhalt->width(), 800);
}

// A body that grows after it was shown (a text filled in, a card folded open, a list of
// suggestions appearing) gets the height it needs; its parts never end up laid over one another.
TEST(AppDesign, SeiteWaechstMitIhremInhalt)
{
    SeitenRahmen seite({u"Seite"_s, InhaltsBegrenzung::schmal, {}, true});
    auto *titel = design::text(u"Jetzt sichern"_s, TextStil::abschnitt);
    auto *untertitel = design::text({}, TextStil::klein);
    auto *unten = design::text(u"Darunter"_s, TextStil::koerper);
    seite.inhalt()->addWidget(titel);
    seite.inhalt()->addWidget(untertitel);
    seite.inhalt()->addWidget(unten);
    seite.resize(480, 800);
    seite.show();
    QApplication::processEvents();
    untertitel->setText(u"Letztes Backup: 18.12.2026 04:12 · qv_backup_20261218_0412.qvz, "
                        u"gesichert in den Dokumenten-Ordner. "_s.repeated(4));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_GE(untertitel->height(), untertitel->heightForWidth(untertitel->width()));
    EXPECT_FALSE(untertitel->geometry().intersects(unten->geometry()));
    EXPECT_FALSE(untertitel->geometry().intersects(titel->geometry()));
}

// A card of wrapped text that records the widths it is measured at.
class GemessenesTeil final : public QWidget
{
public:
    int hinweisBreite = 300;
    mutable QList<int> gefragt;

    [[nodiscard]] QSize sizeHint() const override { return {hinweisBreite, 40}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int breite) const override
    {
        gefragt.append(breite);
        return 12000 / std::max(breite, 1);
    }
};

// One card of a long page growing wider (a longer operator name) measures that card again,
// never the others at the new widest hint: the page is laid out at its own width only.
TEST(AppDesign, BreitereKarteMisstDieAnderenNichtNeu)
{
    SeitenRahmen seite({u"Seite"_s, 900, {}, true});
    auto *spalte = new HoehenSpalte;
    auto *s = new QVBoxLayout(spalte);
    QList<GemessenesTeil *> teile;
    for (int i = 0; i < 3; ++i) {
        teile.append(new GemessenesTeil);
        s->addWidget(new HoehenSpeicher(teile.last(), spalte));
    }
    seite.inhalt()->addWidget(spalte);
    seite.resize(1000, 700);
    seite.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (GemessenesTeil *t : teile)
        t->gefragt.clear();

    teile[0]->hinweisBreite = 520;
    teile[0]->updateGeometry();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(teile[0]->gefragt.isEmpty());
    EXPECT_TRUE(teile[1]->gefragt.isEmpty()) << teile[1]->gefragt.value(0);
    EXPECT_TRUE(teile[2]->gefragt.isEmpty()) << teile[2]->gefragt.value(0);
    // and the grown card has the height its width asks for
    EXPECT_GE(teile[0]->height(), teile[0]->heightForWidth(teile[0]->width()));
}

// "&" in a button's text is shown, never turned into an underlined shortcut letter.
TEST(AppDesign, KnoepfeZeigenDasUndZeichen)
{
    QWidget eltern;
    for (QPushButton *knopf : {design::primaerKnopf(u"Projekt erstellen & öffnen"_s, &eltern),
                               design::konturKnopf(u"Räume & Lichtberechnung"_s, &eltern),
                               design::textKnopf(u"Backup & Datenaustausch"_s, &eltern)}) {
        SCOPED_TRACE(knopf->text().toStdString());
        EXPECT_TRUE(QKeySequence::mnemonic(knopf->text()).isEmpty());
        EXPECT_TRUE(knopf->text().contains(u" && "_s));
    }
    EXPECT_EQ(design::ohneKuerzel(u"A && B & C"_s), u"A &&&& B && C"_s);
}

TEST(AppDesign, SystemThemaFolgtDerDesktopPalette)
{
    const auto palette = [](QRgb fenster, QRgb text) {
        QPalette p;
        p.setColor(QPalette::Window, QColor::fromRgba(fenster));
        p.setColor(QPalette::WindowText, QColor::fromRgba(text));
        return p;
    };
    struct DesktopFall
    {
        const char *name;
        QPalette palette;
        bool dunkel;
    };
    const DesktopFall faelle[] = {
        {"Breeze hell", palette(0xFFEFF0F1, 0xFF232629), false},
        {"Breeze dunkel", palette(0xFF31363B, 0xFFEFF0F1), true},
        {"Adwaita dunkel", palette(0xFF353535, 0xFFFFFFFF), true},
        {"Kontrast dunkel", palette(0xFF000000, 0xFFFFFF00), true},
        {"Kontrast hell", palette(0xFFFFFFFF, 0xFF000000), false},
        {"eigenes dunkles Thema", AppDesign::dunkelTheme().palette, true},
        {"eigenes helles Thema", AppDesign::hellTheme().palette, false},
    };
    for (const DesktopFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(AppDesign::istDunkel(fall.palette), fall.dunkel);
    }
}

TEST(AppDesign, DesktopPaletteBleibtNachEigenemThema)
{
    const QPalette alt = QApplication::palette();
    const QString altesBlatt = qApp->styleSheet();
    const QPalette desktop = AppDesign::desktopPalette();
    AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    EXPECT_EQ(AppDesign::desktopPalette().color(QPalette::Window), desktop.color(QPalette::Window))
        << "the theme of ours does not count as the desktop's choice";
    QApplication::setPalette(alt);
    qApp->setStyleSheet(altesBlatt);
}

namespace {
struct AppDesignStilZaehler final : QObject
{
    int wechsel = 0;
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::StyleChange)
            ++wechsel;
        return false;
    }
};
} // namespace

// The theme in force, applied again, leaves the widgets alone; the other theme reaches them.
TEST(AppDesign, DasGeltendeThemaErneutLaesstDieWidgetsInRuhe)
{
    const QPalette alt = QApplication::palette();
    const QString altesBlatt = qApp->styleSheet();
    AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    QWidget w;
    auto *text = design::text(u"Text"_s, TextStil::koerper, &w);
    w.ensurePolished();
    text->ensurePolished();
    AppDesignStilZaehler zaehler;
    text->installEventFilter(&zaehler);

    AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    EXPECT_EQ(zaehler.wechsel, 0);

    AppDesign::anwenden(*qApp, AppDesign::hellTheme());
    EXPECT_GT(zaehler.wechsel, 0);
    EXPECT_EQ(qApp->styleSheet(), AppDesign::hellTheme().stilBlatt);
    EXPECT_FALSE(AppDesign::istDunkel(nullptr));
    QApplication::setPalette(alt);
    qApp->setStyleSheet(altesBlatt);
}

// A button that shows only its symbol is read out by its tooltip, and follows it when it
// changes; a button's text and a name a page gave are kept. Asked as a screen reader asks.
TEST(AppDesign, SymbolKnoepfeHeissenWieIhrTooltip)
{
    AppDesign::anwenden(*qApp, AppDesign::hellTheme());
    QWidget w;
    auto *spalte = new QVBoxLayout(&w);
    auto *symbol = new QToolButton(&w);
    symbol->setToolTip(u"PDF anzeigen / drucken"_s);
    auto *mitText = new QPushButton(u"Speichern"_s, &w);
    mitText->setToolTip(u"Beleg speichern"_s);
    auto *benannt = new QToolButton(&w);
    benannt->setAccessibleName(u"Mehr"_s);
    benannt->setToolTip(u"Weitere Aktionen"_s);
    for (QWidget *k : {static_cast<QWidget *>(symbol),
                       static_cast<QWidget *>(mitText),
                       static_cast<QWidget *>(benannt)})
        spalte->addWidget(k);
    w.show();
    QApplication::processEvents();
    const auto name = [](QWidget *k) {
        return QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(symbol), u"PDF anzeigen / drucken"_s);
    EXPECT_EQ(name(mitText), u"Speichern"_s);
    EXPECT_EQ(name(benannt), u"Mehr"_s);

    symbol->setToolTip(u"PDF teilen / per E-Mail"_s);
    EXPECT_EQ(name(symbol), u"PDF teilen / per E-Mail"_s);
    // made before the application's look was set: named once it is
    QToolButton frueh;
    frueh.setToolTip(u"Belegfluss"_s);
    AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    frueh.ensurePolished();
    EXPECT_EQ(name(&frueh), u"Belegfluss"_s);
    testthema::anwenden();
}

// Every tone as text and the links read on the page and on a card in both themes, where nothing
// tints the ground behind them: the light teal of text buttons ("+ Hinzufügen") reached 2.5 : 1
// on the light page, the deep teal of outline buttons and field labels 4.1 : 1.
TEST(AppDesign, TonTexteLesenSichAufSeiteUndKarte)
{
    const Ton toene[] = {
        Ton::neutral, Ton::primaer, Ton::akzent, Ton::warnung, Ton::fehler, Ton::erfolg};
    const QString ordner = qEnvironmentVariable("QV_FOTO_ORDNER");
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        QWidget seite;
        auto *spalte = new QVBoxLayout(&seite);
        auto *karte = new Karte(&seite);
        spalte->addWidget(karte);
        QList<std::pair<QWidget *, QColor>> texte;
        const auto auf = [&](QWidget *grund, const QColor &farbe) {
            const auto dazu = [&](QWidget *w) {
                if (grund == karte)
                    karte->fuegeHinzu(w);
                else
                    spalte->addWidget(w);
                texte.append({w, farbe});
            };
            dazu(design::textKnopf(u"+ Hinzufügen"_s, grund));
            dazu(design::konturKnopf(u"Exportieren"_s, grund));
            auto *feld = new QLabel(u"Bezeichnung"_s, grund);
            feld->setProperty("feldLabel", true);
            dazu(feld);
            for (const Ton ton : toene) {
                auto *text = new QLabel(AppDesign::name(ton), grund);
                design::setzeTon(text, ton);
                dazu(text);
                auto *verweis = design::textKnopf(u"Hotel Baltic, 1 Nacht"_s, grund);
                design::setzeTon(verweis, ton);
                dazu(verweis);
                auto *kontur = design::konturKnopf(u"Kanal"_s, grund);
                design::setzeKonturTon(kontur, ton);
                dazu(kontur);
            }
        };
        const QColor seitenGrund = thema.palette.color(QPalette::Window);
        const QColor kartenGrund = AppDesign::karte(dunkel).grund;
        auf(&seite, seitenGrund);
        auf(karte, kartenGrund);
        seite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
        const QImage bild = seite.grab().toImage();
        EXPECT_EQ(
            bild.pixelColor(karte->geometry().center().x(), karte->geometry().top() + 4).rgb(),
            kartenGrund.rgb())
            << "the card's ground as it is drawn";
        for (const auto &[w, grund] : std::as_const(texte)) {
            const QColor schrift = w->palette().color(w->foregroundRole());
            SCOPED_TRACE(testing::Message()
                         << w->metaObject()->className() << " "
                         << w->property("ton").toString().toStdString()
                         << w->property("knopfTon").toString().toStdString()
                         << w->property("konturTon").toString().toStdString() << " "
                         << schrift.name().toStdString() << " on " << grund.name().toStdString());
            EXPECT_GE(AppDesign::kontrast(schrift, grund), 4.5);
        }
        for (const QColor &grund : {seitenGrund, kartenGrund}) {
            EXPECT_GE(AppDesign::kontrast(thema.palette.color(QPalette::Link), grund), 4.5);
            for (const Ton ton : toene)
                EXPECT_GE(AppDesign::kontrast(AppDesign::tonFarbe(ton, dunkel), grund), 4.5)
                    << AppDesign::name(ton).toStdString();
        }
        if (!ordner.isEmpty()) {
            QDir().mkpath(ordner);
            bild.save(ordner + u"/tontexte_"_s + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s);
        }
    }
    testthema::anwenden();
}
