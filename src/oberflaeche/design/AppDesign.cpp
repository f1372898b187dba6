#include "oberflaeche/design/AppDesign.h"

#include "oberflaeche/design/DatumTippen.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace farbe {

QString css(QRgb argb)
{
    return QColor::fromRgba(argb).name(QColor::HexRgb);
}

QString css(QRgb argb, double deckkraft)
{
    const QColor c = QColor::fromRgba(argb);
    return u"rgba(%1, %2, %3, %4)"_s.arg(c.red()).arg(c.green()).arg(c.blue()).arg(
        qRound(deckkraft * 255));
}

} // namespace farbe

namespace {

// The error text on the dark theme: the error red lightened until it reads on the dark surface.
constexpr QRgb fehlerAufDunkel = 0xFFEF7A6D;
// Orange and green texts on the light page: the palette's shades darkened to a contrast of
// about 4.5 : 1, where the bright ones reach 2 : 1.
constexpr QRgb warnungAufHell = 0xFFA65E00;
constexpr QRgb erfolgAufHell = 0xFF1E8449;

// normal text, WCAG 2.1 level AA
constexpr double textKontrast = 4.5;

// `wunsch` as it is where it reads on `grund`, else mixed in small steps towards white or black,
// whichever the ground leaves more room to, so it keeps its hue as far as the ground allows.
QRgb lesbar(QRgb wunsch, QRgb grund)
{
    const QColor g = QColor::fromRgba(grund);
    const int ziel =
        AppDesign::kontrast(Qt::white, g) >= AppDesign::kontrast(Qt::black, g) ? 255 : 0;
    QRgb farbe = wunsch;
    for (int schritt = 1;
         schritt <= 64 && AppDesign::kontrast(QColor::fromRgba(farbe), g) < textKontrast;
         ++schritt) {
        const auto mische = [&](int k) { return k + (ziel - k) * schritt / 64; };
        farbe = qRgba(mische(qRed(wunsch)), mische(qGreen(wunsch)), mische(qBlue(wunsch)), 255);
    }
    return farbe;
}

// A tone as the text form it takes where it stands on the theme's page or on a card, neither
// tinted: the light teal of links reached 2.5 : 1 on the light page, the deep one 4.1 : 1.
// Page and card are both light or both dark, so the second step only goes further the same way.
QRgb textForm(QRgb ton, bool dunkel)
{
    const QRgb seite = dunkel ? farbe::seiteDunkel : farbe::seiteHell;
    const QRgb karte = dunkel ? farbe::flaecheDunkel : farbe::weiss;
    return lesbar(lesbar(ton, seite), karte);
}

struct Werte
{
    QRgb seite;
    QRgb flaeche;
    QRgb flaecheErhoben;
    QRgb text;
    QRgb textSekundaer;
    QRgb appBar;
    QRgb appBarText;
    QRgb eingabeRand;
    double eingabeRandDeckkraft;
    QRgb label;
    QRgb konturKnopf;
    QString kartenRand;
    QString trenner;
};

Werte werte(bool dunkel)
{
    using namespace farbe;
    if (dunkel)
        return {seiteDunkel,
                flaecheDunkel,
                flaecheDunkelErhoben,
                textAufDunkel,
                textSekundaerAufDunkel,
                seiteDunkel,
                textAufDunkel,
                weiss,
                // a field's edge against the dark page: at 0.15 it reached 1.7 : 1, below the 3 : 1
                // an input's boundary needs
                0.4,
                textForm(akzent, true),
                textForm(akzent, true),
                css(weiss, 0.06),
                css(weiss, 0.08)};
    return {seiteHell,
            weiss,
            seiteHell,
            textAufHell,
            textSekundaerAufHell,
            appBarHell,
            weiss,
            primaer,
            1.0,
            textForm(primaer, false),
            textForm(primaer, false),
            css(textAufHell, 0.08),
            css(textAufHell, 0.12)};
}

QPalette palette(bool dunkel)
{
    const Werte w = werte(dunkel);
    QPalette p;
    const auto setze = [&p](QPalette::ColorRole rolle, QRgb argb) {
        p.setColor(QPalette::All, rolle, QColor::fromRgba(argb));
    };
    setze(QPalette::Window, w.seite);
    setze(QPalette::WindowText, w.text);
    setze(QPalette::Base, w.flaeche);
    setze(QPalette::AlternateBase, w.flaecheErhoben);
    setze(QPalette::Text, w.text);
    setze(QPalette::PlaceholderText, w.textSekundaer);
    setze(QPalette::Button, w.flaeche);
    setze(QPalette::ButtonText, w.text);
    setze(QPalette::Highlight, farbe::primaer);
    setze(QPalette::HighlightedText, farbe::weiss);
    setze(QPalette::Link, AppDesign::tonFarbe(Ton::akzent, dunkel).rgba());
    setze(QPalette::ToolTipBase, w.flaecheErhoben);
    setze(QPalette::ToolTipText, w.text);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(w.textSekundaer));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgba(w.textSekundaer));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(w.textSekundaer));
    return p;
}

struct TonWerte
{
    Ton ton;
    const char16_t *name;
    QRgb grund;
};

// The base colour of each tone; neutral is the theme's secondary text colour.
constexpr TonWerte tonTabelle[] = {
    {Ton::neutral, u"neutral", 0},
    {Ton::primaer, u"primaer", farbe::primaer},
    {Ton::akzent, u"akzent", farbe::akzent},
    {Ton::warnung, u"warnung", farbe::warnung},
    {Ton::fehler, u"fehler", farbe::fehler},
    {Ton::erfolg, u"erfolg", farbe::erfolg},
};

QRgb tonGrund(const TonWerte &t, const Werte &w)
{
    return t.ton == Ton::neutral ? w.textSekundaer : t.grund;
}

// The rules of the page vocabulary: texts by style, tinted boxes, toned buttons and bars, the
// error box and list rows. Widgets carry properties; the theme gives the look.
QString bausteinRegeln(bool dunkel, const Werte &w)
{
    using farbe::css;
    QString s;
    s += u"QLabel { background: transparent; }"_s;
    s += u"QLabel[textStil=\"hinweis\"], QLabel[textStil=\"klein\"] { color: %1; }"_s.arg(
        css(w.textSekundaer));
    for (const TonWerte &t : tonTabelle) {
        const QString n = QString::fromUtf16(t.name);
        const QRgb grund = tonGrund(t, w);
        const QString schrift = css(AppDesign::tonFarbe(t.ton, dunkel).rgba());
        s += u"QLabel[ton=\"%1\"] { color: %2; }"_s.arg(n, schrift);
        // the bar is dark in both themes: a toned text there takes the shade for a dark ground
        s += u"QWidget#appBar QLabel[ton=\"%1\"] { color: %2; }"_s.arg(
            n, css(AppDesign::tonFarbeAufLeiste(t.ton, dunkel).rgba()));
        // the app bar clears its labels' ground: a badge there must outrank that rule
        // white reads on the deep tones only: orange, green and the light teal take dark text
        const QString aufTon = css(AppDesign::textAufTon(t.ton, dunkel).rgba());
        s += u"QLabel[marke=\"%1\"], QWidget#appBar QLabel[marke=\"%1\"] { background: %2; color: "
             u"%3; border-radius: 4px;"
             " padding: 2px 6px; }"_s.arg(n, css(grund), aufTon);
        s +=
            u"QFrame[kasten=\"%1\"] { background: %2; border: 1px solid %3; border-radius: 12px; }"_s
                .arg(n, css(grund, t.ton == Ton::neutral ? 0.08 : 0.12), css(grund, 0.4));
        s += u"QPushButton[knopfTon=\"%1\"] { background: %2; color: %3; }"_s.arg(
            n, css(grund), aufTon);
        // an outline button given a tone (a chosen tile) is filled: its outline colour, the
        // light theme's petrol, would vanish on the fill
        s +=
            u"QPushButton[kontur=\"true\"][knopfTon=\"%1\"] { color: %2; border-color: %3; }"_s.arg(
                n, aufTon, css(grund));
        s += u"QPushButton[knopfTon=\"%1\"]:disabled { background: %2; color: %3; }"_s.arg(
            n, css(grund, 0.45), css(AppDesign::textAufTon(t.ton, dunkel).rgba(), 0.6));
        // an outline button that stays an outline in a tone (a channel's own action): frame and
        // label in the tone, the ground it stands on showing through
        s += u"QPushButton[kontur=\"true\"][konturTon=\"%1\"] { background: transparent; color: %2;"
             " border: 1px solid %3; }"_s.arg(n, schrift, css(grund));
        s += u"QPushButton[kontur=\"true\"][konturTon=\"%1\"]:disabled { background: transparent;"
             " color: %2; border: 1px solid %3; }"_s.arg(
                 n, css(AppDesign::tonFarbe(t.ton, dunkel).rgba(), 0.6), css(grund, 0.45));
        s +=
            u"QPushButton[textKnopf=\"true\"][knopfTon=\"%1\"] { background: transparent; color: %2; }"_s
                .arg(n, schrift);
        s += u"QFrame[balken=\"%1\"] { background: %2; border: none; border-radius: 2px; }"_s.arg(
            n, css(grund, t.ton == Ton::neutral ? 0.35 : 1.0));
        s += u"QProgressBar[balken=\"%1\"]::chunk { background: %2; border-radius: 2px; }"_s.arg(
            n, css(grund));
        s += u"QCheckBox[knopfTon=\"%1\"]::indicator:checked { background: %2; border-radius: 4px;"
             " image: url(:/assets/oberflaeche/haken.svg); }"_s.arg(n, css(grund));
    }
    s += u"QFrame[punkt=\"true\"] { border-radius: 4px; }"_s;
    // one of a row of segments: the chosen one orange and bold on a light orange ground
    s += u"QPushButton[segment=\"true\"] { background: transparent; color: %1;"
         " border: 1px solid %2; border-radius: 8px; padding: 10px 12px; font-weight: 400; }"_s.arg(
             css(w.textSekundaer), css(w.textSekundaer, 0.25));
    s += u"QPushButton[segment=\"true\"]:checked { background: %1; color: %2;"
         " border: 1px solid %3; font-weight: 700; }"_s.arg(
             css(farbe::warnung, 0.15),
             css(AppDesign::tonFarbe(Ton::warnung, dunkel).rgba()),
             css(farbe::warnung));
    s +=
        u"QTextBrowser[lesetext=\"true\"] { background: transparent; border: none; padding: 8px; }"_s;
    s += u"QProgressBar { background: %1; border: none; border-radius: 2px; }"_s.arg(
        css(w.textSekundaer, 0.2));
    // a list of tiles marks the chosen one faintly: the tile's own coloured texts stay readable
    s += u"QListWidget[kacheln=\"true\"]::item:selected { background: %1; }"_s.arg(
        css(farbe::primaer, dunkel ? 0.28 : 0.14));
    s += u"QPushButton[textKnopf=\"true\"] { font-weight: 400; }"_s;
    s += u"QPushButton[textKnopf=\"true\"][leise=\"true\"] { color: %1; }"_s.arg(
        css(w.textSekundaer));
    s += u"QPushButton[textKnopf=\"true\"]:hover { text-decoration: underline; }"_s;
    s += u"QLabel[fehlerBox=\"true\"] { background: %1; border: 1px solid %2; border-radius: 8px;"
         " padding: 8px 12px; color: %3; }"_s.arg(
             css(farbe::fehler, 0.12),
             css(farbe::fehler, 0.4),
             css(dunkel ? fehlerAufDunkel : farbe::fehlerHinweis));
    s +=
        u"QFrame[listenZeile=\"true\"] { background: %1; border: 1px solid %2; border-radius: 12px; }"_s
            .arg(css(w.flaeche), w.kartenRand);
    s += u"QFrame[listenZeile=\"true\"]:hover, QFrame[listenZeile=\"true\"]:focus {"
         " background: %1; border: 1px solid %2; }"_s.arg(css(w.flaecheErhoben),
                                                          css(farbe::primaer));
    // A small outlined pill of a tree's head line; one that chooses what shows beside the tree
    // stays filled while its node shows there. Here and not in a sheet of each pill's own: a
    // large project's tree holds hundreds, and each own sheet is parsed and cached apart.
    const QColor akzent = AppDesign::tonFarbe(Ton::akzent, dunkel);
    const auto akzentMit = [&akzent](double deckkraft) {
        QColor c = akzent;
        c.setAlphaF(deckkraft);
        return c.name(QColor::HexArgb);
    };
    s += u"QToolButton[baumChip=\"true\"] { color: %1; background: transparent;"
         " border: 1px solid %2; border-radius: 11px; padding: 2px 6px; }"_s.arg(akzent.name(),
                                                                                 akzentMit(0.5));
    s += u"QToolButton[baumChip=\"true\"]:hover { background: %1; }"_s.arg(akzentMit(0.12));
    s += u"QToolButton[baumChip=\"true\"]:checked { background: %1; border-color: %2; }"_s.arg(
        akzentMit(0.3), akzent.name());
    return s;
}

QString stilBlatt(bool dunkel)
{
    const Werte w = werte(dunkel);
    using farbe::css;
    QString s;
    s += u"QWidget { color: %1; }"_s.arg(css(w.text));
    s += u"QMainWindow, QStackedWidget#seitenStapel { background: %1; }"_s.arg(css(w.seite));
    s += u"QFrame[karte=\"true\"] { background: %1; border-radius: 16px; border: 1px solid %2; }"_s
             .arg(css(w.flaeche), w.kartenRand);
    // a line without its own article stands out in its document
    s += u"QFrame[karte=\"true\"][ohneArtikel=\"true\"] { border: 1px solid %1; }"_s.arg(
        css(farbe::fehler, 0.4));
    s += u"QWidget#appBar { background: %1; }"_s.arg(css(w.appBar));
    s +=
        u"QWidget#appBar QLabel, QWidget#appBar QToolButton { color: %1; background: transparent; }"_s
            .arg(css(w.appBarText));
    s +=
        u"QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit,"
        " QTimeEdit, QDateTimeEdit {"
        " background: %1; border: 1px solid %2; border-radius: 10px; padding: %3px; }"_s.arg(
            css(w.flaeche), css(w.eingabeRand, w.eingabeRandDeckkraft), dunkel ? u"14"_s : u"10"_s);
    // the drop-down button of a date or choice field sits inside the rounded field, without the
    // desktop's separate dark box
    s += u"QComboBox::drop-down, QDateEdit::drop-down, QTimeEdit::drop-down,"
         " QDateTimeEdit::drop-down { border: none;"
         " background: transparent; width: 28px; }"_s;
    s += u"QComboBox::down-arrow, QDateEdit::down-arrow, QTimeEdit::down-arrow,"
         " QDateTimeEdit::down-arrow {"
         " image: url(:/assets/oberflaeche/pfeil_%1.svg); width: 12px; height: 12px; }"_s.arg(
             dunkel ? u"dunkel"_s : u"hell"_s);
    // A list to choose from is an input like the fields around it and takes their boundary: the
    // desktop's own frame all but vanished on the light page (1.7 : 1). Lists drawn without a
    // frame (card lists, a choice's drop-down) stay as they are.
    s += u"QListView, QTreeView { background: %1; border: 1px solid %2; border-radius: 10px;"
         " padding: 4px; }"_s.arg(css(w.flaeche), css(w.eingabeRand, w.eingabeRandDeckkraft));
    s += u"QListView[frameShape=\"NoFrame\"], QTreeView[frameShape=\"NoFrame\"] {"
         " background: palette(base); border: none; border-radius: 0px; padding: 0px; }"_s;
    s += u"QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus {"
         " border: 2px solid %1; }"_s.arg(css(farbe::primaer));
    s += u"QLabel[feldLabel=\"true\"] { color: %1; }"_s.arg(css(w.label));
    // An editor inside a table cell has a row's height, not a form field's: the form padding
    // would leave no room for the text.
    s += u"QAbstractItemView QLineEdit, QAbstractItemView QSpinBox, QAbstractItemView "
         u"QDoubleSpinBox,"
         " QAbstractItemView QComboBox { padding: 0px 4px; border-radius: 4px; }"_s;
    s += u"QPushButton { background: %1; color: %2; border: none; border-radius: 10px;"
         " padding: 14px 20px; font-weight: 600; }"_s.arg(css(farbe::primaer), css(farbe::weiss));
    s += u"QPushButton:disabled { background: %1; color: %2; }"_s.arg(css(farbe::primaer, 0.35),
                                                                      css(farbe::weiss, 0.6));
    s +=
        u"QPushButton[kontur=\"true\"] { background: transparent; color: %1; border: 1px solid %2; }"_s
            .arg(css(w.konturKnopf), css(farbe::primaer));
    // a filter chip that is chosen
    s += u"QPushButton[kontur=\"true\"]:checked { background: %1; color: %2; }"_s.arg(
        css(farbe::primaer), css(farbe::weiss));
    s +=
        u"QPushButton[textKnopf=\"true\"] { background: transparent; color: %1; padding: 6px 8px; }"_s
            .arg(css(AppDesign::tonFarbe(Ton::akzent, dunkel).rgba()));
    // after every other button rule: a symbol alone needs no room for a label beside it
    s += u"QPushButton[nurSymbol=\"true\"] { padding-left: 4px; padding-right: 4px; }"_s;
    // Qt would draw its menu arrow over the button's lower right corner, across the border
    s += u"QPushButton[ohneMenuePfeil=\"true\"]::menu-indicator { image: none; width: 0px; }"_s;
    s +=
        u"QFrame[trenner=\"true\"] { background: %1; max-height: 1px; min-height: 1px; border: none; }"_s
            .arg(w.trenner);
    s += u"QFrame[trennerSenkrecht=\"true\"] { background: %1; max-width: 1px; min-width: 1px;"
         " border: none; }"_s.arg(w.trenner);
    s += u"QToolButton[auswahlMenue=\"true\"] { background: transparent; color: %1;"
         " border: 1px solid %2; border-radius: 10px; padding: 6px 30px 6px 14px;"
         " font-weight: 600; }"_s.arg(css(w.konturKnopf), css(farbe::primaer));
    s += u"QToolButton[auswahlMenue=\"true\"]::menu-indicator {"
         " image: url(:/assets/oberflaeche/pfeil_%1.svg); width: 12px; height: 12px;"
         " subcontrol-origin: padding; subcontrol-position: center right; right: 10px; }"_s.arg(
             dunkel ? u"dunkel"_s : u"hell"_s);
    s += u"QWidget#appBar QToolButton { border: none; border-radius: 20px; }"_s;
    s += u"QWidget#appBar QPushButton { background: transparent; color: %1; border: 1px solid %2;"
         " padding: 8px 16px; }"_s.arg(css(w.appBarText), css(farbe::weiss, 0.45));
    s += u"QWidget#appBar QPushButton:hover { background: %1; }"_s.arg(css(farbe::weiss, 0.12));
    s += u"QWidget#appBar QToolButton:hover { background: %1; }"_s.arg(css(farbe::weiss, 0.12));
    s += u"QScrollArea { background: transparent; border: none; }"_s;
    s += u"QScrollArea > QWidget > QWidget { background: transparent; }"_s;
    // Slim bars in the theme's colours: the desktop's wide boxed bars with arrows look foreign on
    // both themes' cards.
    for (const QString &r : {u"vertical"_s, u"horizontal"_s}) {
        const bool senkrecht = r == u"vertical"_s;
        s +=
            u"QScrollBar:%1 { %2: 8px; background: transparent; margin: 2px; border: none; }"_s.arg(
                r, senkrecht ? u"width"_s : u"height"_s);
        s += u"QScrollBar::handle:%1 { background: %2; border-radius: 3px; %3: 32px; }"_s.arg(
            r, css(w.textSekundaer, 0.45), senkrecht ? u"min-height"_s : u"min-width"_s);
        s += u"QScrollBar::handle:%1:hover { background: %2; }"_s.arg(r, css(farbe::primaer));
        s +=
            u"QScrollBar::add-line:%1, QScrollBar::sub-line:%1 { width: 0; height: 0; border: none; }"_s
                .arg(r);
        s += u"QScrollBar::add-page:%1, QScrollBar::sub-page:%1 { background: transparent; }"_s.arg(
            r);
    }
    // Tabs as an underlined row on the page's own ground, not the desktop's raised boxes.
    s += u"QTabWidget::pane { border: none; border-top: 1px solid %1; background: transparent; }"_s
             .arg(w.trenner);
    s += u"QTabBar::tab { background: transparent; color: %1; border: none;"
         " border-bottom: 2px solid transparent; padding: 10px 16px; font-weight: 600; }"_s.arg(
             css(w.textSekundaer));
    s += u"QTabBar::tab:hover { color: %1; }"_s.arg(css(w.text));
    s += u"QTabBar::tab:selected { color: %1; border-bottom: 2px solid %1; }"_s.arg(
        css(farbe::primaer));
    s += u"QHeaderView::section { background: %1; color: %2; border: none;"
         " border-bottom: 1px solid %3; border-right: 1px solid %3; padding: 6px 8px;"
         " font-weight: 600; }"_s.arg(css(w.flaecheErhoben), css(w.textSekundaer), w.trenner);
    s += u"QTableView { background: %1; gridline-color: %2; border: 1px solid %2;"
         " border-radius: 8px; }"_s.arg(css(w.flaeche), w.trenner);
    s += bausteinRegeln(dunkel, w);
    return s;
}

DesignThema thema(bool dunkel)
{
    return {dunkel, palette(dunkel), stilBlatt(dunkel)};
}

} // namespace

DesignThema AppDesign::hellTheme()
{
    return thema(false);
}

DesignThema AppDesign::dunkelTheme()
{
    return thema(true);
}

namespace {

// A wheel turned to scroll a long page or sheet must scroll it, not change the choice (a combo
// box, a date or number field, a slider) that happens to pass under the pointer: such a field takes
// the wheel only once the user went into it. Across the whole application, so no page has to
// remember it. A wheel ignored here passes on to the fields' parents, the scroll area among them.
class RadNurMitFokusUeberall final : public QObject
{
public:
    using QObject::QObject;

    static void einstellen(QWidget *auswahl)
    {
        // a wheel would hand the focus to the field before any filter sees the turn
        if (auswahl->focusPolicy() == Qt::WheelFocus)
            auswahl->setFocusPolicy(Qt::StrongFocus);
    }
    [[nodiscard]] static QWidget *auswahl(QObject *o)
    {
        return qobject_cast<QComboBox *>(o)
                || qobject_cast<QAbstractSpinBox *>(o)
                // a scroll bar is what the page's scroll area hands the wheel to
                || (qobject_cast<QAbstractSlider *>(o) && !qobject_cast<QScrollBar *>(o))
            ? static_cast<QWidget *>(o)
            : nullptr;
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Polish) {
            if (QWidget *w = auswahl(ziel))
                einstellen(w);
        } else if (ereignis->type() == QEvent::Wheel) {
            if (QWidget *w = auswahl(ziel); w && !w->hasFocus()) {
                ereignis->ignore();
                return true;
            }
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

// A button that shows only its symbol is named by its tooltip for screen readers and for
// whatever drives the application by its accessible names: a nameless "button" tells the user
// nothing. Across the whole application, so no page has to remember it; a name a page gave
// stays, one taken from an earlier tooltip follows the new one.
class SymbolKnoepfeBenannt final : public QObject
{
public:
    using QObject::QObject;

    static void benenne(QAbstractButton *knopf)
    {
        static const char *ausTipp = "qvNameAusTipp";
        const bool eigenerName = !knopf->accessibleName().isEmpty()
            && knopf->accessibleName() != knopf->property(ausTipp).toString();
        if (eigenerName || !knopf->text().isEmpty() || knopf->toolTip().isEmpty())
            return;
        knopf->setAccessibleName(knopf->toolTip());
        knopf->setProperty(ausTipp, knopf->toolTip());
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::ToolTipChange || ereignis->type() == QEvent::Polish)
            if (auto *knopf = qobject_cast<QAbstractButton *>(ziel))
                benenne(knopf);
        return QObject::eventFilter(ziel, ereignis);
    }
};

void symbolKnoepfeBenennen(QApplication &anwendung)
{
    const QString name = u"symbolKnoepfeBenannt"_s;
    if (anwendung.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new SymbolKnoepfeBenannt(&anwendung);
    filter->setObjectName(name);
    anwendung.installEventFilter(filter);
    for (QWidget *w : QApplication::allWidgets())
        if (auto *knopf = qobject_cast<QAbstractButton *>(w))
            SymbolKnoepfeBenannt::benenne(knopf);
}

void radNurMitFokusEinrichten(QApplication &anwendung)
{
    const QString name = u"radNurMitFokus"_s;
    if (anwendung.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new RadNurMitFokusUeberall(&anwendung);
    filter->setObjectName(name);
    anwendung.installEventFilter(filter);
    for (QWidget *w : QApplication::allWidgets())
        if (QWidget *feld = RadNurMitFokusUeberall::auswahl(w))
            RadNurMitFokusUeberall::einstellen(feld);
}

} // namespace

void AppDesign::anwenden(QApplication &anwendung, const DesignThema &thema)
{
    radNurMitFokusEinrichten(anwendung);
    symbolKnoepfeBenennen(anwendung);
    datumtippen::einrichten(anwendung);
    (void)desktopPalette();
    // Qt polishes every widget anew for a style sheet set again, even an unchanged one
    if (anwendung.styleSheet() == thema.stilBlatt && QApplication::palette() == thema.palette)
        return;
    anwendung.setPalette(thema.palette);
    anwendung.setStyleSheet(thema.stilBlatt);
}

bool AppDesign::istDunkel(const QWidget *kontext)
{
    const QPalette p = kontext ? kontext->palette() : QApplication::palette();
    return p.color(QPalette::Window).lightness() < 128;
}

QColor AppDesign::textPrimaer(const QWidget *kontext)
{
    return QColor::fromRgba(istDunkel(kontext) ? farbe::textAufDunkel : farbe::textAufHell);
}

QColor AppDesign::textSekundaer(const QWidget *kontext)
{
    return QColor::fromRgba(istDunkel(kontext) ? farbe::textSekundaerAufDunkel
                                               : farbe::textSekundaerAufHell);
}

namespace {

struct TextForm
{
    TextStil stil;
    const char16_t *name;
    int pixel;
    QFont::Weight gewicht;
    double abstand;
    bool sekundaer;
};

constexpr TextForm textTabelle[] = {
    {TextStil::gross, u"gross", 28, QFont::Bold, -0.5, false},
    {TextStil::titel, u"titel", 22, QFont::Bold, -0.3, false},
    {TextStil::untertitel, u"untertitel", 18, QFont::DemiBold, 0, false},
    {TextStil::abschnitt, u"abschnitt", 16, QFont::DemiBold, 0, false},
    {TextStil::koerper, u"koerper", 15, QFont::Normal, 0, false},
    {TextStil::hinweis, u"hinweis", 14, QFont::Normal, 0, true},
    {TextStil::klein, u"klein", 12, QFont::Normal, 0, true},
};

const TextForm &form(TextStil stil)
{
    for (const TextForm &f : textTabelle)
        if (f.stil == stil)
            return f;
    Q_UNREACHABLE();
}

} // namespace

QFont AppDesign::schrift(TextStil stil, const QFont &basis)
{
    const TextForm &f = form(stil);
    QFont schrift = basis;
    schrift.setPixelSize(f.pixel);
    schrift.setWeight(f.gewicht);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, f.abstand);
    return schrift;
}

QColor AppDesign::textFarbe(TextStil stil, bool dunkel)
{
    const bool sekundaer = form(stil).sekundaer;
    if (dunkel)
        return QColor::fromRgba(sekundaer ? farbe::textSekundaerAufDunkel : farbe::textAufDunkel);
    return QColor::fromRgba(sekundaer ? farbe::textSekundaerAufHell : farbe::textAufHell);
}

QString AppDesign::name(TextStil stil)
{
    return QString::fromUtf16(form(stil).name);
}

QString AppDesign::name(Ton ton)
{
    for (const TonWerte &t : tonTabelle)
        if (t.ton == ton)
            return QString::fromUtf16(t.name);
    Q_UNREACHABLE();
}

namespace {
QColor mitDeckkraft(QRgb argb, double deckkraft)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlpha(qRound(deckkraft * 255));
    return c;
}
} // namespace

// the same shades as the style sheet's cards and boxes
AppDesign::Flaeche AppDesign::karte(bool dunkel)
{
    const Werte w = werte(dunkel);
    return {QColor::fromRgba(w.flaeche),
            dunkel ? mitDeckkraft(farbe::weiss, 0.06) : mitDeckkraft(farbe::textAufHell, 0.08)};
}

AppDesign::Flaeche AppDesign::kasten(Ton ton, bool dunkel)
{
    const Werte w = werte(dunkel);
    for (const TonWerte &t : tonTabelle)
        if (t.ton == ton) {
            const QRgb grund = tonGrund(t, w);
            return {mitDeckkraft(grund, ton == Ton::neutral ? 0.08 : 0.12),
                    mitDeckkraft(grund, 0.4)};
        }
    Q_UNREACHABLE();
}

QColor AppDesign::tonFarbe(Ton ton, bool dunkel)
{
    const auto schatten = [&]() -> QRgb {
        switch (ton) {
        case Ton::neutral:
            return dunkel ? farbe::textSekundaerAufDunkel : farbe::textSekundaerAufHell;
        case Ton::primaer:
        case Ton::akzent:
            // The deep teal vanishes on the dark page, the light one on the light page.
            return dunkel ? farbe::akzent : farbe::primaer;
        case Ton::warnung:
            return dunkel ? farbe::warnung : warnungAufHell;
        case Ton::fehler:
            return dunkel ? fehlerAufDunkel : farbe::fehlerHinweis;
        case Ton::erfolg:
            return dunkel ? farbe::erfolg : erfolgAufHell;
        }
        Q_UNREACHABLE();
    };
    return QColor::fromRgba(textForm(schatten(), dunkel));
}

double AppDesign::kontrast(const QColor &a, const QColor &b)
{
    const auto leuchtdichte = [](QRgb c) {
        const auto linear = [](int k) {
            const double x = k / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = leuchtdichte(a.rgba());
    const double lb = leuchtdichte(b.rgba());
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor AppDesign::tonFarbeAufLeiste(Ton ton, bool dunkel)
{
    // The light theme's teal bar is lighter than the dark page the dark shades were chosen for:
    // the red number of a complaint reached 2.7 : 1 there.
    return QColor::fromRgba(lesbar(tonFarbe(ton, true).rgba(), werte(dunkel).appBar));
}

QColor AppDesign::textAufGrund(const QColor &grund)
{
    // White on the bright tones reached 2.1 : 1 (green) to 3.8 : 1 (red); the dark text is the
    // one that reads there.
    const QColor weiss = QColor::fromRgba(farbe::weiss);
    const QColor dunkel = QColor::fromRgba(farbe::textAufHell);
    const QColor wunsch = kontrast(weiss, grund) >= kontrast(dunkel, grund) ? weiss : dunkel;
    return QColor::fromRgba(lesbar(wunsch.rgba(), grund.rgba()));
}

QColor AppDesign::textAufTon(Ton ton, bool dunkel)
{
    const Werte w = werte(dunkel);
    for (const TonWerte &t : tonTabelle)
        if (t.ton == ton)
            return textAufGrund(QColor::fromRgba(tonGrund(t, w)));
    Q_UNREACHABLE();
}

QColor AppDesign::appBarVordergrund(bool dunkel)
{
    return QColor::fromRgba(werte(dunkel).appBarText);
}

bool AppDesign::istDunkel(const QPalette &desktop)
{
    return desktop.color(QPalette::Window).lightness()
        < desktop.color(QPalette::WindowText).lightness();
}

namespace {

// Qt 6.4 has no colour-scheme query; the platform theme's palette, which the application
// palette is until a theme of ours replaces it, is the desktop's choice.
std::optional<QPalette> &gemerkteDesktopPalette()
{
    static std::optional<QPalette> palette;
    return palette;
}

} // namespace

QPalette AppDesign::desktopPalette()
{
    auto &gemerkt = gemerkteDesktopPalette();
    if (!gemerkt)
        gemerkt = QApplication::palette();
    return *gemerkt;
}
