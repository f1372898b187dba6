#pragma once

#include "logik/verteiler/SchrankMaler.h"

#include <QWidget>

#include <functional>

// The drawing of the board on screen, scaled to fit. Pointer input is turned into painter
// coordinates and handed to the editor; the widget itself decides nothing.
class SchrankLeinwand final : public QWidget
{
    Q_OBJECT

public:
    explicit SchrankLeinwand(QWidget *parent = nullptr);

    void setzeStand(verteiler::MalEingaben stand);
    [[nodiscard]] const verteiler::MalEingaben &stand() const { return m_stand; }
    // painter coordinates of a widget point and back
    [[nodiscard]] QPointF zuMaler(QPointF widget) const;
    [[nodiscard]] QPointF zuWidget(QPointF maler) const;
    // the widget point at the centre of a rail module, for tests and the placement sheet
    [[nodiscard]] std::optional<QPoint> slotMitte(int reihe, int slot) const;

signals:
    void gedrueckt(QPointF maler);
    void gezogen(QPointF maler);
    void losgelassen(QPointF maler);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    [[nodiscard]] QSize sizeHint() const override;

private:
    [[nodiscard]] double massstab() const;

    verteiler::MalEingaben m_stand;
    bool m_gedrueckt = false;
};
