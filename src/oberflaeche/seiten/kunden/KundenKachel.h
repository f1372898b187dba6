#pragma once

#include <QStyledItemDelegate>

// Paints one customer of the list: icon square with rating, company with the overdue mark,
// number and industry, main contact, tags or the archiving reason, project count.
class KundenKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
};
