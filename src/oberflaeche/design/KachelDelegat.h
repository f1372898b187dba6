#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemModel;
class QListView;
class QString;

// The delegate of a list painted by hand: a kind gives how one row is painted and how high it
// is, the row spans the view's width. One class serves every such list; a kind paints with
// antialiasing on a painter whose state is given back after the row.
class KachelDelegat final : public QStyledItemDelegate
{
public:
    using Maler = void (*)(QPainter *, const QStyleOptionViewItem &, const QModelIndex &);
    using Hoehe = int (*)(const QModelIndex &);

    KachelDelegat(Maler maler, int hoehe, QObject *eltern);
    // a row whose height depends on what it shows
    KachelDelegat(Maler maler, Hoehe hoehe, QObject *eltern);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    Maler m_maler;
    Hoehe m_hoehe = nullptr;
    int m_festeHoehe = 0;
};

namespace design {

// A list of rows of one height painted by `maler`: rows as wide as the list, long texts cut and
// never scrolled sideways, scrolled by pixels; a click or Enter on a row hands its number to
// `waehle`.
QListView *kachelListe(QWidget *eltern,
                       const QString &name,
                       QAbstractItemModel *modell,
                       KachelDelegat::Maler maler,
                       int hoehe,
                       std::function<void(int)> waehle);

} // namespace design
