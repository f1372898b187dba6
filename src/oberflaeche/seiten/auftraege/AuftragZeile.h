#pragma once

#include <QStyledItemDelegate>

// One order in the list: number with its state, customer, date with the number of lines and
// the customer's order number, a warning for lines without article, and the gross amount.
class AuftragZeile final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
