#pragma once

#include "models/elemente/TextAnnotationInstanz.h"
#include "provider/zeichnen/PanelInhalt.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The property panel's content for one selected text annotation: text, size, colour, angle
// and delete. Annotations make no undo steps; every edit is one write of the open floor.
namespace panel {

struct TextDienste
{
    // where the edits are written; the panel lives no longer than the canvas holding it
    QPointer<ZeichenZustandNotifier> notifier;
    // the annotation as the project holds it now; none when it is gone
    std::function<std::optional<TextAnnotationInstanz>(const QString &id)> finde;
    // the host's editor for the text, which writes through `textAendern`
    std::function<void(const TextAnnotationInstanz &)> textBearbeiten;
};

// The colours offered, in their order.
inline constexpr std::array<QRgb, 5> textFarben {
    0xFFE5E5E5, 0xFFFFAB40, 0xFF4FC3F7, 0xFFFF7043, 0xFF66BB6A};
inline constexpr double textGroesseMin = 8;
inline constexpr double textGroesseMax = 64;

// One change of the annotation, applied to the record as stored when the write runs: two quick
// rotations make 30°, and an edit never brings back a value another edit just wrote.
[[nodiscard]] QFuture<SchreibErgebnis>
textAendern(ZeichenZustandNotifier &notifier,
            const QString &id,
            std::function<void(TextAnnotationInstanz &)> aenderung);
// Removes the annotation from the open floor as one undo step and clears its selection.
[[nodiscard]] QFuture<SchreibErgebnis> textLoeschen(ZeichenZustandNotifier &notifier,
                                                    const QString &id);

// The one-line form of a text: line breaks as " / ".
[[nodiscard]] QString einzeilig(const QString &text);
// An angle turned by `schritt` degrees, within 0 up to but excluding 360.
[[nodiscard]] double gedreht(double grad, double schritt);

[[nodiscard]] std::optional<QList<PanelZeile>> textInhalt(const Kontext &k, const TextDienste &d);
[[nodiscard]] Eintrag textEintrag(TextDienste dienste);

} // namespace panel
