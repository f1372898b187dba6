#pragma once

#include "provider/zeichnen/PanelInhalt.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The property panel's contents for a selected dimension line and a selected arrow or plain
// line: offset, side, text size, end marks and the manual measure of a dimension; position,
// stroke, head and colour of a line. Every edit made here is written to the open floor at once:
// an edit kept in the drawing state alone would be lost with the next load of the floor.
namespace panel {

struct AnnotationsDienste
{
    // the host's dialog for the text shown instead of the first span's measure
    std::function<void(const QString &bemassungId, const QString &bisher)> masszahlBearbeiten;
};

// The colours offered for lines, in their order; the first is the record's default.
inline constexpr std::array<QRgb, 6> linienFarben {
    0xFF1A3340, 0xFFE5E5E5, 0xFFFFAB40, 0xFF4FC3F7, 0xFFFF7043, 0xFF66BB6A};
// How far one tap of the chevrons moves a line, and one step of offset, text size and stroke.
inline constexpr double linieVerschiebungM = 0.1;
inline constexpr double abstandSchrittM = 0.1;
inline constexpr double schriftSchrittMm = 0.25;
inline constexpr double dickeSchrittMm = 0.5;

// What the manual-measure dialog's "OK" stores for a typed text: the text without surrounding
// blanks, or none (the measure again) when nothing is left.
[[nodiscard]] std::optional<QString> manuelleMasszahl(const QString &eingabe);

// Sets or (with none) removes the text of span 0 and writes the dimension to the floor.
[[nodiscard]] Absicht masszahlSetzen(const QString &bemassungId, std::optional<QString> text);

// The current measure of span 0 typed over by hand; empty when the measure is shown.
[[nodiscard]] QString manuellerText(const ZeichenZustand &z, const QString &bemassungId);

[[nodiscard]] std::optional<QList<PanelZeile>> bemassungInhalt(const Kontext &k,
                                                               const AnnotationsDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> pfeilLinieInhalt(const Kontext &k);

// The dimension's and the line's rows of the priority table, in that order.
[[nodiscard]] QList<Eintrag> annotationsEintraege(AnnotationsDienste dienste);

} // namespace panel
