#pragma once

#include <QList>
#include <QRgb>
#include <QString>

// One line of a bill of materials as the project page's card and the bill-of-materials tabs
// paint it. Each tab is a pure function from the project to such lines, so what a tab shows is
// tested without widgets.
namespace stueckliste {

struct Zeile
{
    enum class Art {
        // a section's head: the title in its colour and a badge ("12 Pos.")
        abschnitt,
        // a card line: title, detail below it (may be empty), count at the right
        position,
        // a small line of a light band's or strip's parts
        teil,
        // a totals line: label left, value right
        summe,
        // a floor's head
        etage,
        // the whole tab's empty notice
        leer,
        // a small grey note
        hinweis,
        // a note in the warning colour
        warnung,
    };
    Art art = Art::position;
    QString titel;
    QString detail;
    // "3×", "12 Pos.", "40 Stk."
    QString wert;
    QRgb farbe = 0;
    // below the count: a length or a module sum
    QString mengeText;

    bool operator==(const Zeile &) const = default;
};

using Zeilen = QList<Zeile>;

namespace farbe {
inline constexpr QRgb orange = 0xFFF39C12;
inline constexpr QRgb gruen = 0xFF2ECC71;
inline constexpr QRgb rot = 0xFFE74C3C;
inline constexpr QRgb cyan = 0xFF00ACC1;
inline constexpr QRgb gelb = 0xFFF1C40F;
inline constexpr QRgb petrol = 0xFF00838F;
inline constexpr QRgb grau = 0xFF95A5B5;
} // namespace farbe

// The row pieces every tab shares.
[[nodiscard]] Zeile abschnittKopf(const QString &titel, int anzahl, QRgb farbe);
[[nodiscard]] Zeile zeile(const QString &titel,
                          const QString &detail,
                          int anzahl,
                          QRgb farbe,
                          const QString &mengeText = {});
[[nodiscard]] Zeile etageKopf(const QString &name);
[[nodiscard]] Zeile summeFuss(const QString &label, const QString &wert);
[[nodiscard]] Zeile leerHinweis(const QString &text);
[[nodiscard]] Zeile hinweis(const QString &text);
[[nodiscard]] Zeile warnung(const QString &text);

} // namespace stueckliste
