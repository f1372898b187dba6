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

enum class TextStil {
    headlineLarge,
    headlineMedium,
    titleLarge,
    titleMedium,
    bodyLarge,
    bodyMedium,
    bodySmall
};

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
    // Installs a theme for the whole application.
    static void anwenden(QApplication &anwendung, const DesignThema &thema);

    // The theme-dependent text colours, taken from the theme in force at `kontext`.
    [[nodiscard]] static QColor textPrimaer(const QWidget *kontext);
    [[nodiscard]] static QColor textSekundaer(const QWidget *kontext);
    [[nodiscard]] static bool istDunkel(const QWidget *kontext);

    [[nodiscard]] static QFont schrift(TextStil stil, const QFont &basis = QFont());
    [[nodiscard]] static QColor textFarbe(TextStil stil, bool dunkel);
};
