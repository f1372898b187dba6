#pragma once

#include <QStyledItemDelegate>

// Paints one contract of the list: number and state badge in the state's colour, title,
// customer with interval and invoice count, the due text, and the amount per period.
class VertragsKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
};
