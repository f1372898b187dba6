#pragma once

#include "logik/plan/Ansicht.h"
#include "provider/zeichnen/ObjektZentrum.h"
#include "provider/zeichnen/ZeichenEnums.h"

#include <QMap>
#include <QPoint>
#include <QWidget>

class QToolButton;

// The chip floating above the selected element: whether a drag moves, turns or scales it. Only
// the choices the element allows are offered; the one in force is marked.
class TransformModeChip final : public QWidget
{
    Q_OBJECT

public:
    // The chip is this wide; its anchor is its middle.
    static constexpr int breite = 176;
    static constexpr int hoehe = 36;

    explicit TransformModeChip(QWidget *parent);

    void zeige(TransformMode aktiv, const zeichnen::TransformWahl &wahl);
    // None for a choice not offered.
    [[nodiscard]] QToolButton *knopf(TransformMode modus) const;

    // Top left corner of the chip: in the plan above the element's upper half-size, in a
    // section above the element's box on the screen.
    [[nodiscard]] static QPoint eckeImPlan(const zeichnen::ObjektZentrum &zentrum,
                                           const plan::Ansicht &ansicht);
    [[nodiscard]] static QPoint eckeImSchnitt(const zeichnen::ObjektZentrum &zentrum);

signals:
    void gewaehlt(TransformMode modus);

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    QMap<TransformMode, QToolButton *> m_knoepfe;
};
