#include "oberflaeche/design/InhaltsBegrenzung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>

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
    // Qt would take the body's hinted height at its hinted width, which follows the widest
    // card: one card growing by a word measured every other text of the page again at a width
    // nobody lays out. Once laid out, the height is the one at the width the body has.
    const QLayout *l = m_inhalt->layout();
    if (l && l->hasHeightForWidth() && testAttribute(Qt::WA_Resized) && width() > 0)
        return {std::min(l->sizeHint().width(), m_maxBreite), heightForWidth(width())};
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

bool InhaltsBegrenzung::event(QEvent *ereignis)
{
    // The body's layout asks for another size (a text filled in, a card folded open, a list
    // shown): this widget has no layout to pass that on, so it tells its holder itself, and the
    // scroll area gives the body its new height instead of squeezing it into the old one.
    if (ereignis->type() == QEvent::LayoutRequest) {
        updateGeometry();
        if (auto *flaeche = qobject_cast<QScrollArea *>(
                parentWidget() ? parentWidget()->parentWidget() : nullptr);
            flaeche && flaeche->widget() == this)
            QCoreApplication::postEvent(flaeche, new QEvent(QEvent::LayoutRequest));
    }
    return QWidget::event(ereignis);
}

void InhaltsBegrenzung::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    // Top centre, at most maxBreite wide; a narrower page gives the body its full width.
    const int breite = std::min(width(), m_maxBreite);
    m_inhalt->setGeometry((width() - breite) / 2, 0, breite, height());
}
