#include "oberflaeche/design/SpaltenPaar.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include <algorithm>

namespace design {

SpaltenPaar::SpaltenPaar(QWidget *links, QWidget *rechts, int abstand, QWidget *eltern)
    : QWidget(eltern)
    , m_links(links)
    , m_rechts(rechts)
    , m_reihe(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_abstand(abstand)
{
    m_reihe->setContentsMargins(0, 0, 0, 0);
    m_reihe->setSpacing(abstand);
    m_reihe->addWidget(links, 1, Qt::AlignTop);
    m_reihe->addWidget(rechts, 1, Qt::AlignTop);
}

bool SpaltenPaar::nebeneinander() const
{
    return m_reihe->direction() == QBoxLayout::LeftToRight;
}

QSize SpaltenPaar::minimumSizeHint() const
{
    // stacked, the pair needs no more width than its wider section
    const QSize l = m_links->minimumSizeHint();
    const QSize r = m_rechts->minimumSizeHint();
    const int hoehe =
        nebeneinander() ? std::max(l.height(), r.height()) : l.height() + m_abstand + r.height();
    return {std::max(l.width(), r.width()), hoehe};
}

void SpaltenPaar::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    ordne(ereignis->size().width());
}

void SpaltenPaar::ordne(int breite)
{
    // each half must hold the wider section's least width
    const int haelfte =
        std::max(m_links->minimumSizeHint().width(), m_rechts->minimumSizeHint().width());
    const auto richtung =
        breite >= 2 * haelfte + m_abstand ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (richtung == m_reihe->direction())
        return;
    m_reihe->setDirection(richtung);
    updateGeometry();
}

} // namespace design
