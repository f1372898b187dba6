#pragma once

#include "models/leuchte/LeuchteModel.h"

#include <QWidget>

// The polar intensity diagram of one luminaire type as a widget, or a faint chart symbol for a
// type without intensity table. The compact form is the thumbnail of list rows.
class LvkPolarBild final : public QWidget
{
public:
    LvkPolarBild(LeuchteModel leuchte, bool kompakt, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    LeuchteModel m_leuchte;
    bool m_kompakt;
};

namespace lvkbild {
// Paints the diagram or the placeholder into `rechteck`; list delegates share it with the widget.
void male(QPainter &maler, const LeuchteModel &leuchte, bool kompakt, const QRectF &rechteck);
} // namespace lvkbild
