#pragma once

#include <QStyledItemDelegate>

// Paints a document list's row from its model's tile (`BelegListenModell::Kachel`): number,
// state chip and amount; the counterparty; the date with its details; a warning line where
// there is one.
class BelegKachelZeile final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
