#include "oberflaeche/design/KurzText.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A cut that ends right after a separator ("Halle A ·…") reads as if a part were missing, not
// as cut: the separator goes with what it led to.
QString ohneLoseTrenner(QString gezeigt)
{
    const QChar auslassung(0x2026);
    if (!gezeigt.endsWith(auslassung))
        return gezeigt;
    gezeigt.chop(1);
    const auto trenner = [](QChar c) {
        return c.isSpace() || c == QChar(0x00B7) || c == QChar(0x2013) || c == u'-' || c == u'/'
            || c == u',' || c == u':' || c == u';' || c == u'|';
    };
    while (!gezeigt.isEmpty() && trenner(gezeigt.back()))
        gezeigt.chop(1);
    return gezeigt + auslassung;
}

} // namespace

KurzText::KurzText(const QString &text, QWidget *eltern, int mindestZeichen)
    : QLabel(text, eltern)
    , m_mindestZeichen(mindestZeichen)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QString KurzText::gekuerzt(const QFontMetrics &fm, const QString &text, int breite)
{
    return ohneLoseTrenner(fm.elidedText(text, Qt::ElideRight, breite));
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
    const QString gezeigt = gekuerzt(fontMetrics(), text(), flaeche.width());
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
