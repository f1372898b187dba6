#pragma once

#include <QStyledItemDelegate>

// One document of the flow: the kind's symbol, the kind chip where the kind changes, the
// number, partner, date and state, the amount and a chevron.
class BelegflussKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
