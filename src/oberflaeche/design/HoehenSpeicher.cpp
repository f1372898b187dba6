#include "oberflaeche/design/HoehenSpeicher.h"

#include <QEvent>
#include <QResizeEvent>

HoehenSpeicher::HoehenSpeicher(QWidget *inhalt, QWidget *parent)
    : QWidget(parent)
    , m_inhalt(inhalt)
{
    inhalt->setParent(this);
    // not shown here: a held widget that was never hidden appears with its holder
    setSizePolicy(inhalt->sizePolicy());
}

QSize HoehenSpeicher::sizeHint() const
{
    return m_inhalt->sizeHint();
}

QSize HoehenSpeicher::minimumSizeHint() const
{
    return m_inhalt->minimumSizeHint();
}

bool HoehenSpeicher::hasHeightForWidth() const
{
    return m_inhalt->hasHeightForWidth();
}

int HoehenSpeicher::heightForWidth(int breite) const
{
    const auto gemerkt = m_hoehen.constFind(breite);
    if (gemerkt != m_hoehen.cend())
        return *gemerkt;
    const int hoehe = m_inhalt->hasHeightForWidth() ? m_inhalt->heightForWidth(breite)
                                                    : m_inhalt->sizeHint().height();
    // a column is asked at a handful of widths; more means the window is being resized
    if (m_hoehen.size() > 16)
        m_hoehen.clear();
    m_hoehen.insert(breite, hoehe);
    return hoehe;
}

void HoehenSpeicher::inhaltGeaendert()
{
    m_hoehen.clear();
    updateGeometry();
}

bool HoehenSpeicher::event(QEvent *ereignis)
{
    // the held widget's hints changed (it has no layout above it to tell): heights anew
    if (ereignis->type() == QEvent::LayoutRequest) {
        m_hoehen.clear();
        updateGeometry();
    }
    return QWidget::event(ereignis);
}

void HoehenSpeicher::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    m_inhalt->setGeometry(rect());
}
