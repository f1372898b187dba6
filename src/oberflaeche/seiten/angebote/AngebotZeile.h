#pragma once

#include <QStyledItemDelegate>

// One quote in the list: number, customer and commission on the left, state and gross amount
// on the right, on a card.
class AngebotZeile final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
