#include "oberflaeche/design/HoehenSpalte.h"

#include <QLayout>

HoehenSpalte::HoehenSpalte(QWidget *parent)
    : QWidget(parent)
{}

QSize HoehenSpalte::sizeHint() const
{
    QLayout *l = layout();
    if (!l || !l->hasHeightForWidth())
        return QWidget::sizeHint();
    const QSize hinweis = l->sizeHint();
    // before the first layout the column has no width of its own yet
    const int breite = testAttribute(Qt::WA_Resized) && width() > 0 ? width() : hinweis.width();
    return {hinweis.width(), l->totalHeightForWidth(breite)};
}
