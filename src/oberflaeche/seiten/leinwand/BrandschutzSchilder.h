#pragma once

#include "models/elemente/BrandschutzSymbolInstanz.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;

// Fire-safety signs on the open floor. They live in the project, not in the drawing state, and
// have no undo. Every write is a change of the floor as it is when the write runs, queued behind
// the writes before it, so a sign placed while a drag still writes is not lost.
class BrandschutzSchilder
{
public:
    explicit BrandschutzSchilder(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // The first sign in stored order whose inscribed circle holds `punkt` (drawing units).
    [[nodiscard]] static std::optional<BrandschutzSymbolInstanz>
    treffer(const QList<BrandschutzSymbolInstanz> &schilder, const QPointF &punkt);
    [[nodiscard]] std::optional<BrandschutzSymbolInstanz> unterPunkt(const QPointF &punkt) const;
    [[nodiscard]] std::optional<BrandschutzSymbolInstanz> unterId(const QString &id) const;
    // The open floor's id, empty without one.
    [[nodiscard]] QString etageId() const;

    void verschieben(const QString &id, const QPointF &positionM);
    void ersetzen(const BrandschutzSymbolInstanz &schild);
    void ausgewaehltesLoeschen();
    // Places the current sign type at `punkt` (drawing units): flat on a wall within 56 px, turned
    // along it, else projecting; one undo step. False without a current type, which the sign
    // picker chooses.
    bool setzen(const QPointF &punkt, double scale);

private:
    ZeichenZustandNotifier &m_n;
};
