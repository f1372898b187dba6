#pragma once

#include <QStyledItemDelegate>

// Draws one project tile of the list: selection mark, status dot, name, customer and address,
// and at the right the distance and the status label in the status colour.
class ProjektKachelDelegat final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
};
