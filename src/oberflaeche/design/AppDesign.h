#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;
class QWidget;

// The palette of the system as 32-bit ARGB values.
namespace farbe {
inline constexpr QRgb primaer = 0xFF00838F;
inline constexpr QRgb appBarHell = 0xFF005F6A;
inline constexpr QRgb akzent = 0xFF00ACC1;
inline constexpr QRgb warnung = 0xFFF39C12;
inline constexpr QRgb fehler = 0xFFE74C3C;
inline constexpr QRgb fehlerHinweis = 0xFFC0392B;
inline constexpr QRgb erfolg = 0xFF2ECC71;
inline constexpr QRgb textAufDunkel = 0xFFECF0F1;
inline constexpr QRgb textSekundaerAufDunkel = 0xFF95A5B5;
inline constexpr QRgb textAufHell = 0xFF1A1A2E;
inline constexpr QRgb textSekundaerAufHell = 0xFF5D6D7E;
inline constexpr QRgb flaecheDunkel = 0xFF242B3E;
inline constexpr QRgb flaecheDunkelErhoben = 0xFF2D3550;
inline constexpr QRgb seiteDunkel = 0xFF1A1F2E;
inline constexpr QRgb hintergrundDunkel = 0xFF121212;
inline constexpr QRgb seiteHell = 0xFFF0F4F8;
inline constexpr QRgb weiss = 0xFFFFFFFF;

// "#RRGGBB" or, with transparency, "rgba(r, g, b, a)" for style sheets.
[[nodiscard]] QString css(QRgb argb);
[[nodiscard]] QString css(QRgb argb, double deckkraft);
} // namespace farbe

// The text styles of pages. Each has one size, weight and colour role (primary or secondary
// text of the theme in force), so a page names what a text is and never how it looks.
enum class TextStil {
    gross, // greetings and welcome headlines
    titel, // the headline of a page or a form
    untertitel, // the app bar's title, headlines of a step
    abschnitt, // headings of sections and cards, titles of list rows
    koerper, // running text
    hinweis, // explanations beside the running text, in the secondary colour
    klein // addresses, footnotes, subtitles of list rows
};

// The colour families of tinted boxes, buttons, bars and headings: the same name gives the
// readable shade for the theme in force.
enum class Ton { neutral, primaer, akzent, warnung, fehler, erfolg };

// One complete theme: palette, style sheet and text styles.
struct DesignThema
{
    bool dunkel = true;
    QPalette palette;
    QString stilBlatt;
};

// The design tokens every page shares. Static members only.
class AppDesign
{
public:
    AppDesign() = delete;

    [[nodiscard]] static DesignThema hellTheme();
    [[nodiscard]] static DesignThema dunkelTheme();
    // Installs a theme for the whole application; from the first call on, a choice under the
    // pointer takes the mouse wheel only once it has the focus (the page scrolls instead).
    static void anwenden(QApplication &anwendung, const DesignThema &thema);

    // The theme-dependent text colours, taken from the theme in force at `kontext`.
    [[nodiscard]] static QColor textPrimaer(const QWidget *kontext);
    [[nodiscard]] static QColor textSekundaer(const QWidget *kontext);
    [[nodiscard]] static bool istDunkel(const QWidget *kontext);

    [[nodiscard]] static QFont schrift(TextStil stil, const QFont &basis = QFont());
    [[nodiscard]] static QColor textFarbe(TextStil stil, bool dunkel);
    // The names the style sheet selects on (`textStil`, `ton` properties).
    [[nodiscard]] static QString name(TextStil stil);
    [[nodiscard]] static QString name(Ton ton);
    // The shade of a tone for texts, links and symbols on the page or a card: the deep teal turns
    // light on the dark theme, and every shade reads on both grounds (4.5 : 1).
    [[nodiscard]] static QColor tonFarbe(Ton ton, bool dunkel);
    // The shade of a tone for a title or symbol on the app bar: the dark theme's shade, lightened
    // where the theme's bar is too light for it to read (4.5 : 1).
    [[nodiscard]] static QColor tonFarbeAufLeiste(Ton ton, bool dunkel);
    // The texts and symbols on a ground filled in a tone (badges, toned buttons, notices): white
    // where it reads (4.5 : 1), else the dark text, deepened until it does.
    [[nodiscard]] static QColor textAufTon(Ton ton, bool dunkel);
    // The same for any opaque ground.
    [[nodiscard]] static QColor textAufGrund(const QColor &grund);
    // The contrast ratio of two opaque colours as WCAG 2.1 defines it.
    [[nodiscard]] static double kontrast(const QColor &a, const QColor &b);
    // The texts and symbols on the app bar, which is dark in both themes: the bar's actions take
    // their symbols in it, so none of them fades into the bar.
    [[nodiscard]] static QColor appBarVordergrund(bool dunkel);
    // The fill and border of a card and of a box tinted in a tone, for lists that paint them.
    struct Flaeche
    {
        QColor grund;
        QColor rand;
    };
    [[nodiscard]] static Flaeche karte(bool dunkel);
    [[nodiscard]] static Flaeche kasten(Ton ton, bool dunkel);

    // Whether a desktop palette is a dark one: its window darker than its text.
    [[nodiscard]] static bool istDunkel(const QPalette &desktop);
    // The desktop's own palette as it was before the first theme of ours replaced it.
    [[nodiscard]] static QPalette desktopPalette();
};
