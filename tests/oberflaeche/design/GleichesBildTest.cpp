// Rows that a large project's page holds hundreds of are drawn with fewer widgets and without a
// style sheet of each widget's own: they look as the rows built the former way, pixel for pixel,
// in both themes.
#include "logik/projektseiten/ErgebnisUebersicht.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/projekte/BaumKnoepfe.h"
#include "oberflaeche/seiten/projekte/ErgebnisZeilenListe.h"

#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace gleichesbildtest {

using namespace Qt::StringLiterals;

namespace {

// The process's theme is put back after each case.
struct ImThema
{
    QPalette palette = QApplication::palette();
    QString blatt = qApp->styleSheet();
    explicit ImThema(bool dunkel)
    {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
    }
    ~ImThema()
    {
        QApplication::setPalette(palette);
        qApp->setStyleSheet(blatt);
    }
};

QImage bild(QWidget &w, QSize groesse)
{
    w.resize(groesse);
    w.ensurePolished();
    for (QWidget *k : w.findChildren<QWidget *>())
        k->ensurePolished();
    w.show();
    // laid out as shown, drawn without a screen
    w.grab();
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The row as it was built before: a label for the symbol and one for the arrow.
std::unique_ptr<QFrame> fruehereZeile(const ListenZeile::Optionen &o)
{
    auto z = std::make_unique<QFrame>();
    z->setProperty("listenZeile", true);
    z->setAttribute(Qt::WA_Hover);
    auto *zeile = new QHBoxLayout(z.get());
    zeile->setContentsMargins(16, 12, 12, 12);
    zeile->setSpacing(14);
    if (!o.symbolName.isEmpty())
        zeile->addWidget(design::symbolBild(o.symbolName, o.ton, 24, z.get()));
    auto *texte = new QVBoxLayout;
    texte->setSpacing(2);
    const auto text = [&](const QString &inhalt, TextStil stil) -> QLabel * {
        return o.einzeilig ? design::kurzText(inhalt, stil, z.get())
                           : design::text(inhalt, stil, z.get());
    };
    texte->addWidget(text(o.titel, TextStil::abschnitt));
    if (!o.untertitel.isEmpty())
        texte->addWidget(text(o.untertitel, TextStil::klein));
    zeile->addLayout(texte, 1);
    zeile->addWidget(design::symbolBild(u"chevron_right"_s, Ton::neutral, 20, z.get()));
    return z;
}

} // namespace

// Enabled as a project's tree has its rows: the same picture. Disabled, the row still greys its
// symbol and arrow.
TEST(GleichesBild, ListenZeileWieMitSymbolLabels)
{
    const ListenZeile::Optionen faelle[] = {
        {u"layers"_s, u"Etage 3"_s, u"30 Räume · 2,80 m"_s, Ton::akzent, true},
        {u"layers"_s, u"Etage 3"_s, u"30 Räume · 2,80 m"_s, Ton::akzent, true, true},
        {u"layers"_s,
         u"Obergeschoss Nord mit Galerie"_s,
         u"30 Räume · 2,80 m"_s,
         Ton::akzent,
         true,
         true},
        {u"terrain"_s, u"Grundstück"_s, {}, Ton::primaer, false},
        {{}, u"Ohne Symbol"_s, u"nur Texte"_s, Ton::neutral, false},
    };
    for (const bool dunkel : {true, false}) {
        const ImThema thema(dunkel);
        for (const ListenZeile::Optionen &o : faelle) {
            ListenZeile neu(o);
            const std::unique_ptr<QFrame> alt = fruehereZeile(o);
            EXPECT_EQ(neu.sizeHint(), alt->sizeHint()) << o.titel.toStdString();
            const QSize groesse(420, neu.sizeHint().height());
            const QImage an = bild(neu, groesse);
            EXPECT_EQ(an, bild(*alt, groesse))
                << o.titel.toStdString() << (dunkel ? " dunkel" : " hell");
            // a one-line row on a narrow window cuts its texts as the labels cut theirs
            if (o.einzeilig) {
                EXPECT_EQ(neu.minimumSizeHint(), alt->minimumSizeHint());
                const QSize eng(150, groesse.height());
                EXPECT_EQ(bild(neu, eng), bild(*alt, eng)) << o.titel.toStdString();
            }
            neu.setEnabled(false);
            // the fade of the whole row aside: the symbols alone are greyed
            neu.setGraphicsEffect(nullptr);
            const QImage aus = bild(neu, groesse);
            const QRect pfeil(groesse.width() - 12 - 20, 0, 20, groesse.height());
            EXPECT_NE(an.copy(pfeil), aus.copy(pfeil)) << o.titel.toStdString();
        }
    }
}

TEST(GleichesBild, BaumChipWieMitEigenemBlatt)
{
    for (const bool dunkel : {true, false}) {
        const ImThema thema(dunkel);
        // the tree's pill, plain and chosen
        for (const bool gewaehlt : {false, true}) {
            QWidget neuFlaeche;
            QWidget altFlaeche;
            auto *neu = new QToolButton(&neuFlaeche);
            auto *alt = new QToolButton(&altFlaeche);
            const QColor farbe = AppDesign::tonFarbe(Ton::akzent, dunkel);
            for (QToolButton *k : {neu, alt}) {
                k->setText(u"Kopie"_s);
                k->setIcon(symbol::icon(u"content_copy"_s, farbe, 16));
                k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                k->setCheckable(true);
                k->setChecked(gewaehlt);
                k->move(4, 4);
            }
            neu->setProperty("baumChip", true);
            QColor rand = farbe;
            rand.setAlphaF(0.5);
            const auto getoent = [&farbe](double deckkraft) {
                QColor h = farbe;
                h.setAlphaF(deckkraft);
                return h.name(QColor::HexArgb);
            };
            alt->setStyleSheet(
                u"QToolButton { color: %1; background: transparent; border: 1px solid %2;"
                " border-radius: 11px; padding: 2px 6px; }"
                " QToolButton:hover { background: %3; }"
                " QToolButton:checked { background: %4; border-color: %1; }"_s.arg(
                    farbe.name(), rand.name(QColor::HexArgb), getoent(0.12), getoent(0.3)));
            EXPECT_EQ(neu->sizeHint(), alt->sizeHint());
            EXPECT_EQ(bild(neuFlaeche, {120, 40}), bild(altFlaeche, {120, 40}))
                << (dunkel ? "dunkel" : "hell") << (gewaehlt ? " gewählt" : "");
        }
    }
}

namespace {

// A result's row as it was built before: a frame for the bar with a sheet of its own, labels
// for the names and chips, in layouts.
std::unique_ptr<QWidget> fruehereErgebnisZeile(const projektseiten::UebersichtZeile &z)
{
    auto zeile = std::make_unique<QWidget>();
    auto *l = new QHBoxLayout(zeile.get());
    l->setContentsMargins(0, abstaende::eng, 0, abstaende::eng);
    l->setSpacing(abstaende::weit);
    auto *balken = new QFrame(zeile.get());
    balken->setFixedWidth(4);
    const QRgb grund = z.veraltet ? farbe::warnung
        : !z.erfuellt             ? farbe::textSekundaerAufDunkel
        : *z.erfuellt             ? farbe::erfolg
                                  : farbe::fehler;
    balken->setStyleSheet(u"background: %1; border-radius: 2px;"_s.arg(farbe::css(grund)));
    l->addWidget(balken);
    auto *namen = new QVBoxLayout;
    namen->setSpacing(0);
    namen->addWidget(design::text(z.gebBez + u" · "_s + z.etageBez, TextStil::klein, zeile.get()));
    namen->addWidget(design::text(z.bezeichnung, TextStil::abschnitt, zeile.get()));
    l->addLayout(namen, 1);
    auto *werte = new QVBoxLayout;
    werte->setSpacing(abstaende::haar);
    if (z.veraltet) {
        auto *hinweis =
            design::text(u"Änderungen seit letzter Berechnung"_s, TextStil::hinweis, zeile.get());
        design::setzeTon(hinweis, Ton::warnung);
        werte->addWidget(hinweis, 0, Qt::AlignRight);
    } else {
        for (const projektseiten::WertChip &c : z.chips) {
            auto *w = design::text(c.label + u"  "_s + c.wert, TextStil::abschnitt, zeile.get());
            design::setzeTon(w,
                             !c.erfuellt       ? Ton::neutral
                                 : *c.erfuellt ? Ton::erfolg
                                               : Ton::fehler);
            w->setAlignment(Qt::AlignRight);
            werte->addWidget(w, 0, Qt::AlignRight);
        }
    }
    l->addLayout(werte);
    return zeile;
}

} // namespace

// A results overview's rows are drawn by the list: the picture the bar's frame and the labels
// in their layouts gave, for every verdict, an outdated room and a name that wraps.
TEST(GleichesBild, ErgebnisZeilenWieMitLabels)
{
    const auto raum = [](const QString &name, std::optional<bool> erfuellt, int chips) {
        projektseiten::UebersichtZeile z;
        z.raumId = name;
        z.gebBez = u"Haus A"_s;
        z.etageBez = u"EG"_s;
        z.bezeichnung = name;
        z.erfuellt = erfuellt;
        const projektseiten::WertChip alle[] = {{u"Em"_s, u"512 lx"_s, erfuellt},
                                                {u"U₀"_s, u"0,62"_s, true},
                                                {u"UGR"_s, u"19,0"_s, std::nullopt}};
        for (int i = 0; i < chips; ++i)
            z.chips.append(alle[i]);
        return z;
    };
    QList<projektseiten::UebersichtZeile> faelle = {
        raum(u"Büro 1"_s, true, 1),
        raum(u"Flur"_s, false, 3),
        raum(u"Lager ohne Ziel"_s, std::nullopt, 1),
        raum(u"Ein Raum mit einem Namen, der auf dieser Breite umbricht"_s, true, 2),
    };
    projektseiten::UebersichtZeile alt = raum(u"Küche"_s, true, 1);
    alt.veraltet = true;
    faelle.append(alt);
    for (const bool dunkel : {true, false}) {
        const ImThema thema(dunkel);
        for (const projektseiten::UebersichtZeile &z : faelle) {
            ErgebnisZeilenListe neu;
            neu.haengeAn({{z, {}, TextStil::koerper}});
            const std::unique_ptr<QWidget> frueher = fruehereErgebnisZeile(z);
            constexpr int breite = 300;
            ASSERT_EQ(neu.heightForWidth(breite), frueher->heightForWidth(breite))
                << z.bezeichnung.toStdString();
            const QSize groesse(breite, neu.heightForWidth(breite));
            EXPECT_EQ(bild(neu, groesse), bild(*frueher, groesse))
                << z.bezeichnung.toStdString() << (dunkel ? " dunkel" : " hell");
        }
        // a line of text, as a label of its style showed it
        for (const TextStil stil : {TextStil::koerper, TextStil::hinweis}) {
            const QString text = u"⌛ Haus A · OG · Besprechung – 2 Auslässe, 1 Sensor"_s;
            ErgebnisZeilenListe neu;
            neu.haengeAn({{std::nullopt, text, stil}});
            QWidget flaeche;
            auto *l = new QVBoxLayout(&flaeche);
            l->setContentsMargins({});
            l->addWidget(design::text(text, stil, &flaeche));
            constexpr int breite = 240;
            ASSERT_EQ(neu.heightForWidth(breite), flaeche.heightForWidth(breite));
            const QSize groesse(breite, neu.heightForWidth(breite));
            EXPECT_EQ(bild(neu, groesse), bild(flaeche, groesse)) << (dunkel ? "dunkel" : "hell");
        }
    }
}

// A floor's head line buttons drawn by the row as its tool buttons drew themselves: pills with
// text and as symbols only, the edit, delete and chevron symbols, at rest and under the pointer.
TEST(GleichesBild, BaumKnoepfeWieToolButtons)
{
    struct Art
    {
        bool pill;
        QString text;
        QString symbolName;
        bool nurSymbol;
    };
    const Art arten[] = {{true, u"Kopie"_s, u"content_copy"_s, false},
                         {true, u"Editor"_s, u"draw"_s, true},
                         {false, {}, u"edit"_s, false},
                         {false, {}, u"delete_outline"_s, false},
                         {false, {}, u"expand_more"_s, false}};
    for (const bool dunkel : {true, false}) {
        const ImThema thema(dunkel);
        const QColor akzent = AppDesign::tonFarbe(Ton::akzent, dunkel);
        const QColor sekundaer =
            QColor::fromRgba(dunkel ? farbe::textSekundaerAufDunkel : farbe::textSekundaerAufHell);
        for (int unter = -1; unter < int(std::size(arten)); ++unter) {
            QWidget altFlaeche;
            auto *altReihe = new QHBoxLayout(&altFlaeche);
            altReihe->setContentsMargins({});
            altReihe->setSpacing(abstaende::eng);
            QWidget neuFlaeche;
            auto *neuReihe = new QHBoxLayout(&neuFlaeche);
            neuReihe->setContentsMargins({});
            const BaumKnoepfe::Vorlagen vorlagen(&neuFlaeche);
            auto *neu = new BaumKnoepfe(vorlagen, &neuFlaeche);
            neuReihe->addWidget(neu);
            QList<QToolButton *> alte;
            for (const Art &a : arten) {
                auto *k = new QToolButton(&altFlaeche);
                BaumKnoepfe::Knopf knopf;
                knopf.name = a.symbolName;
                if (a.pill) {
                    knopf.art = BaumKnoepfe::Art::pill;
                    knopf.text = a.text;
                    knopf.nurSymbol = a.nurSymbol;
                    knopf.symbol = symbol::icon(a.symbolName, akzent, 16);
                    k->setText(a.text);
                    k->setIcon(knopf.symbol);
                    k->setToolButtonStyle(a.nurSymbol ? Qt::ToolButtonIconOnly
                                                      : Qt::ToolButtonTextBesideIcon);
                    k->setFont(AppDesign::schrift(TextStil::klein, k->font()));
                    k->setProperty("baumChip", true);
                } else {
                    knopf.symbol = symbol::icon(a.symbolName, sekundaer, 20);
                    k->setAutoRaise(true);
                    k->setIcon(knopf.symbol);
                }
                neu->fuegeHinzu(knopf);
                altReihe->addWidget(k, 0, Qt::AlignVCenter);
                alte.append(k);
            }
            const QSize groesse(neu->sizeHint().width(), 40);
            // under the pointer: the button's own attribute, and for the row a move onto it
            const QImage altBild = [&] {
                if (unter >= 0)
                    alte[unter]->setAttribute(Qt::WA_UnderMouse);
                return bild(altFlaeche, groesse);
            }();
            (void)bild(neuFlaeche, groesse);
            if (unter >= 0) {
                neu->setAttribute(Qt::WA_UnderMouse);
                const QPoint punkt = neu->ort(arten[unter].symbolName).center();
                QMouseEvent bewegt(QEvent::MouseMove,
                                   QPointF(punkt),
                                   QPointF(neu->mapToGlobal(punkt)),
                                   Qt::NoButton,
                                   Qt::NoButton,
                                   Qt::NoModifier);
                QApplication::sendEvent(neu, &bewegt);
            }
            EXPECT_EQ(bild(neuFlaeche, groesse), altBild)
                << (dunkel ? "dunkel" : "hell") << " unter " << unter;
        }
    }
}

} // namespace gleichesbildtest
