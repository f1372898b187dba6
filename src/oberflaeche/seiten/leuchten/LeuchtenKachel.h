#pragma once

#include <QStyledItemDelegate>

// The card of one own luminaire type: compact polar diagram, model and maker, power, flux and
// efficacy tags, a review mark and the delete symbol at the right.
class LeuchtenKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Where the delete symbol of a row drawn in `zeile` lies.
    [[nodiscard]] static QRect loeschFeld(const QRect &zeile);
};
