#include "oberflaeche/design/AppDesign.h"

#include <QApplication>
#include <QWidget>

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
                0.15,
                akzent,
                akzent,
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
            primaer,
            primaer,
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
    setze(QPalette::Link, farbe::akzent);
    setze(QPalette::ToolTipBase, w.flaecheErhoben);
    setze(QPalette::ToolTipText, w.text);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(w.textSekundaer));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgba(w.textSekundaer));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(w.textSekundaer));
    return p;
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
    s += u"QWidget#appBar { background: %1; }"_s.arg(css(w.appBar));
    s +=
        u"QWidget#appBar QLabel, QWidget#appBar QToolButton { color: %1; background: transparent; }"_s
            .arg(css(w.appBarText));
    s +=
        u"QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit {"
        " background: %1; border: 1px solid %2; border-radius: 10px; padding: %3px; }"_s.arg(
            css(w.flaeche), css(w.eingabeRand, w.eingabeRandDeckkraft), dunkel ? u"14"_s : u"10"_s);
    s += u"QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus {"
         " border: 2px solid %1; }"_s.arg(css(farbe::primaer));
    s += u"QLabel[feldLabel=\"true\"] { color: %1; }"_s.arg(css(w.label));
    s += u"QPushButton { background: %1; color: %2; border: none; border-radius: 10px;"
         " padding: 14px 20px; font-weight: 600; }"_s.arg(css(farbe::primaer), css(farbe::weiss));
    s += u"QPushButton:disabled { background: %1; color: %2; }"_s.arg(css(farbe::primaer, 0.35),
                                                                      css(farbe::weiss, 0.6));
    s +=
        u"QPushButton[kontur=\"true\"] { background: transparent; color: %1; border: 1px solid %2; }"_s
            .arg(css(w.konturKnopf), css(farbe::primaer));
    s +=
        u"QPushButton[textKnopf=\"true\"] { background: transparent; color: %1; padding: 6px 8px; }"_s
            .arg(css(farbe::akzent));
    s +=
        u"QFrame[trenner=\"true\"] { background: %1; max-height: 1px; min-height: 1px; border: none; }"_s
            .arg(w.trenner);
    s += u"QWidget#appBar QToolButton { border: none; border-radius: 20px; }"_s;
    s += u"QWidget#appBar QToolButton:hover { background: %1; }"_s.arg(css(farbe::weiss, 0.12));
    s += u"QScrollArea { background: transparent; border: none; }"_s;
    s += u"QScrollArea > QWidget > QWidget { background: transparent; }"_s;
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

void AppDesign::anwenden(QApplication &anwendung, const DesignThema &thema)
{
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

QFont AppDesign::schrift(TextStil stil, const QFont &basis)
{
    struct Form
    {
        int punkte;
        QFont::Weight gewicht;
        double abstand;
    };
    Form f {14, QFont::Normal, 0};
    switch (stil) {
    case TextStil::headlineLarge:
        f = {28, QFont::Bold, -0.5};
        break;
    case TextStil::headlineMedium:
        f = {22, QFont::Bold, -0.3};
        break;
    case TextStil::titleLarge:
        f = {18, QFont::DemiBold, 0};
        break;
    case TextStil::titleMedium:
        f = {16, QFont::DemiBold, 0};
        break;
    case TextStil::bodyLarge:
        f = {16, QFont::Normal, 0};
        break;
    case TextStil::bodyMedium:
        f = {14, QFont::Normal, 0};
        break;
    case TextStil::bodySmall:
        f = {12, QFont::Normal, 0};
        break;
    }
    QFont schrift = basis;
    schrift.setPixelSize(f.punkte);
    schrift.setWeight(f.gewicht);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, f.abstand);
    return schrift;
}

QColor AppDesign::textFarbe(TextStil stil, bool dunkel)
{
    const bool sekundaer = stil == TextStil::bodyMedium || stil == TextStil::bodySmall;
    if (dunkel)
        return QColor::fromRgba(sekundaer ? farbe::textSekundaerAufDunkel : farbe::textAufDunkel);
    return QColor::fromRgba(sekundaer ? farbe::textSekundaerAufHell : farbe::textAufHell);
}
