#include "oberflaeche/design/KachelDelegat.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QListView>
#include <QPainter>
#include <QString>

#include <utility>

KachelDelegat::KachelDelegat(Maler maler, int hoehe, QObject *eltern)
    : QStyledItemDelegate(eltern)
    , m_maler(maler)
    , m_festeHoehe(hoehe)
{}

KachelDelegat::KachelDelegat(Maler maler, Hoehe hoehe, QObject *eltern)
    : QStyledItemDelegate(eltern)
    , m_maler(maler)
    , m_hoehe(hoehe)
{}

QSize KachelDelegat::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {option.rect.width(), m_hoehe ? m_hoehe(index) : m_festeHoehe};
}

void KachelDelegat::paint(QPainter *maler,
                          const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing);
    m_maler(maler, option, index);
    maler->restore();
}

namespace design {

QListView *kachelListe(QWidget *eltern,
                       const QString &name,
                       QAbstractItemModel *modell,
                       KachelDelegat::Maler maler,
                       int hoehe,
                       std::function<void(int)> waehle)
{
    auto *liste = new QListView(eltern);
    liste->setObjectName(name);
    liste->setModel(modell);
    liste->setItemDelegate(new KachelDelegat(maler, hoehe, liste));
    liste->setUniformItemSizes(true);
    liste->setFrameShape(QFrame::NoFrame);
    liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setResizeMode(QListView::Adjust);
    const auto gewaehlt = [waehle = std::move(waehle)](const QModelIndex &i) { waehle(i.row()); };
    QObject::connect(liste, &QListView::clicked, liste, gewaehlt);
    QObject::connect(liste, &QListView::activated, liste, gewaehlt);
    return liste;
}

} // namespace design
