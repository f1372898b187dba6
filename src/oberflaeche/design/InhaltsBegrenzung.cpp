#include "oberflaeche/design/InhaltsBegrenzung.h"

#include <QResizeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

InhaltsBegrenzung::InhaltsBegrenzung(QWidget *inhalt, int maxBreite, QWidget *parent)
    : QWidget(parent)
    , m_inhalt(inhalt)
    , m_maxBreite(maxBreite)
{
    setObjectName(u"inhaltsBegrenzung"_s);
    inhalt->setParent(this);
    // A scroll area asks the size policy, not the virtual, whether the height depends on the
    // width; without it wrapped texts get the height of one line and cards are squeezed.
    QSizePolicy politik(QSizePolicy::Expanding, QSizePolicy::Expanding);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

QSize InhaltsBegrenzung::sizeHint() const
{
    const QSize s = m_inhalt->sizeHint();
    return {std::min(s.width(), m_maxBreite), s.height()};
}

QSize InhaltsBegrenzung::minimumSizeHint() const
{
    const QSize s = m_inhalt->minimumSizeHint();
    return {std::min(s.width(), m_maxBreite), s.height()};
}

bool InhaltsBegrenzung::hasHeightForWidth() const
{
    return true;
}

int InhaltsBegrenzung::heightForWidth(int breite) const
{
    const int innen = std::min(breite, m_maxBreite);
    return m_inhalt->hasHeightForWidth() ? m_inhalt->heightForWidth(innen)
                                         : m_inhalt->sizeHint().height();
}

void InhaltsBegrenzung::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    // Top centre, at most maxBreite wide; a narrower page gives the body its full width.
    const int breite = std::min(width(), m_maxBreite);
    m_inhalt->setGeometry((width() - breite) / 2, 0, breite, height());
}
