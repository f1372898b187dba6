#include "oberflaeche/design/KurzText.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

KurzText::KurzText(const QString &text, QWidget *eltern, int mindestZeichen)
    : QLabel(text, eltern)
    , m_mindestZeichen(mindestZeichen)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize KurzText::minimumSizeHint() const
{
    const QSize voll = QLabel::minimumSizeHint();
    const int kurz = fontMetrics().horizontalAdvance(u"M"_s) * m_mindestZeichen;
    return {std::min(voll.width(), kurz), voll.height()};
}

void KurzText::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.setPen(palette().color(foregroundRole()));
    const QRect flaeche = contentsRect();
    const QString gezeigt = fontMetrics().elidedText(text(), Qt::ElideRight, flaeche.width());
    maler.drawText(flaeche, Qt::AlignLeft | Qt::AlignVCenter, gezeigt);
    // a new text at the same size is only seen here
    merkeTooltip();
}

void KurzText::resizeEvent(QResizeEvent *ereignis)
{
    QLabel::resizeEvent(ereignis);
    merkeTooltip();
}

void KurzText::merkeTooltip()
{
    const bool gekuerzt = fontMetrics().horizontalAdvance(text()) > contentsRect().width();
    const QString tipp = gekuerzt ? text() : QString();
    if (toolTip() != tipp)
        setToolTip(tipp);
}
