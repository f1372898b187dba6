#include "oberflaeche/seiten/projekte/BaumKnoepfe.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSizePolicy>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolTip>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A hidden button of the tree whose style draws the rows' buttons; what a button puts in its
// style option is read through it.
class Vorlage final : public QToolButton
{
public:
    using QToolButton::initStyleOption;
    using QToolButton::QToolButton;
};

} // namespace

BaumKnoepfe::Vorlagen::Vorlagen(QWidget *baum)
{
    const auto neu = [baum] {
        auto *k = new Vorlage(baum);
        k->hide();
        k->setAttribute(Qt::WA_DontShowOnScreen);
        // never in the tab order the tree puts its rows in
        k->setFocusPolicy(Qt::NoFocus);
        return k;
    };
    m_symbol = neu();
    m_symbol->setObjectName(u"baumKnopfVorlage"_s);
    m_symbol->setAutoRaise(true);
    m_pill = neu();
    m_pill->setObjectName(u"baumPillVorlage"_s);
    m_pill->setFont(AppDesign::schrift(TextStil::klein, m_pill->font()));
    // outline, fill when chosen: the theme's rule for the tree's pills
    m_pill->setProperty("baumChip", true);
}

QToolButton *BaumKnoepfe::Vorlagen::fuer(const Knopf &k) const
{
    QToolButton *v = k.art == Art::pill ? m_pill.data() : m_symbol.data();
    if (!v)
        return nullptr;
    v->ensurePolished();
    v->setIcon(k.symbol);
    if (k.art == Art::pill) {
        v->setText(k.text);
        v->setToolButtonStyle(k.nurSymbol ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
    return v;
}

QSize BaumKnoepfe::Vorlagen::groesse(const Knopf &k) const
{
    // every symbol is as large as the others: only a pill's text changes the size
    const QString schluessel = k.art == Art::symbol ? QString()
        : k.nurSymbol                               ? u"pill"_s
                                                    : u"pill:"_s + k.text;
    if (const auto gemessen = m_groessen.constFind(schluessel); gemessen != m_groessen.cend())
        return *gemessen;
    QToolButton *v = fuer(k);
    const QSize g = v ? v->sizeHint() : QSize();
    m_groessen.insert(schluessel, g);
    return g;
}

BaumKnoepfe::BaumKnoepfe(const Vorlagen &vorlagen, QWidget *parent)
    : QWidget(parent)
    , m_vorlagen(vorlagen)
{
    // as a tool button takes the keyboard: by Tab, not by a click
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void BaumKnoepfe::fuegeHinzu(Knopf knopf)
{
    m_groessen.append(m_vorlagen.groesse(knopf));
    m_knoepfe.append(std::move(knopf));
    updateGeometry();
    update();
}

qsizetype BaumKnoepfe::index(const QString &name) const
{
    for (qsizetype i = 0; i < m_knoepfe.size(); ++i)
        if (m_knoepfe[i].name == name)
            return i;
    return -1;
}

QSize BaumKnoepfe::sizeHint() const
{
    int breite = 0;
    int hoehe = 0;
    for (const QSize &g : m_groessen) {
        breite += g.width();
        hoehe = std::max(hoehe, g.height());
    }
    if (!m_groessen.isEmpty())
        breite += abstaende::eng * int(m_groessen.size() - 1);
    return {breite, hoehe};
}

QRect BaumKnoepfe::ort(qsizetype i) const
{
    // side by side at the row's spacing, each centred in the row's height as a layout centres
    // a widget
    int x = 0;
    for (qsizetype j = 0; j < i; ++j)
        x += m_groessen[j].width() + abstaende::eng;
    const QSize g = m_groessen[i];
    return {x, (height() - g.height()) / 2, g.width(), g.height()};
}

QRect BaumKnoepfe::ort(const QString &name) const
{
    const qsizetype i = index(name);
    return i < 0 ? QRect() : ort(i);
}

qsizetype BaumKnoepfe::unter(const QPoint &punkt) const
{
    for (qsizetype i = 0; i < m_knoepfe.size(); ++i)
        if (ort(i).contains(punkt))
            return i;
    return -1;
}

void BaumKnoepfe::setzeUnter(qsizetype i)
{
    if (i == m_unter)
        return;
    m_unter = i;
    // a pill shows a hand, as its own button did
    if (i >= 0 && m_knoepfe[i].art == Art::pill)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void BaumKnoepfe::paintEvent(QPaintEvent *ereignis)
{
    Q_UNUSED(ereignis)
    QPainter maler(this);
    for (qsizetype i = 0; i < m_knoepfe.size(); ++i) {
        auto *v = static_cast<Vorlage *>(m_vorlagen.fuer(m_knoepfe[i]));
        if (!v)
            return;
        const QRect r = ort(i);
        v->resize(r.size());
        QStyleOptionToolButton opt;
        v->initStyleOption(&opt);
        opt.rect = QRect(QPoint(), r.size());
        // the states the button would have had itself: hovered, held down, focused
        opt.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        const bool unterMaus = i == m_unter && underMouse();
        const bool gedrueckt = i == m_gedrueckt && (unterMaus || hasFocus());
        if (unterMaus)
            opt.state |= QStyle::State_MouseOver;
        if (gedrueckt) {
            opt.state |= QStyle::State_Sunken;
            opt.state &= ~QStyle::State_Raised;
            opt.activeSubControls |= QStyle::SC_ToolButton;
        }
        if (hasFocus() && i == m_fokus)
            opt.state |= QStyle::State_HasFocus;
        maler.save();
        maler.translate(r.topLeft());
        // within its own box, as a button is: the outline's soft edge stays inside
        maler.setClipRect(opt.rect);
        maler.setFont(v->font());
        maler.setPen(QPen(v->palette().brush(v->foregroundRole()), 1));
        v->style()->drawComplexControl(QStyle::CC_ToolButton, &opt, &maler, v);
        maler.restore();
    }
}

bool BaumKnoepfe::event(QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::ToolTip: {
        auto *hilfe = static_cast<QHelpEvent *>(ereignis);
        const qsizetype i = unter(hilfe->pos());
        if (i < 0 || m_knoepfe[i].tipp.isEmpty()) {
            QToolTip::hideText();
            ereignis->ignore();
            return true;
        }
        QToolTip::showText(hilfe->globalPos(), m_knoepfe[i].tipp, this, ort(i));
        return true;
    }
    case QEvent::HoverLeave:
    case QEvent::Leave:
        setzeUnter(-1);
        break;
    default:
        break;
    }
    return QWidget::event(ereignis);
}

void BaumKnoepfe::mouseMoveEvent(QMouseEvent *ereignis)
{
    setzeUnter(unter(ereignis->position().toPoint()));
    QWidget::mouseMoveEvent(ereignis);
}

void BaumKnoepfe::mousePressEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(ereignis);
        return;
    }
    setzeUnter(unter(ereignis->position().toPoint()));
    m_gedrueckt = m_unter;
    update();
    // a press beside the buttons goes to the row below, as it did between buttons
    if (m_gedrueckt < 0)
        ereignis->ignore();
}

void BaumKnoepfe::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(ereignis);
        return;
    }
    const qsizetype gedrueckt = std::exchange(m_gedrueckt, -1);
    update();
    if (gedrueckt >= 0 && gedrueckt == unter(ereignis->position().toPoint()))
        druecke(gedrueckt);
}

void BaumKnoepfe::druecke(qsizetype i)
{
    update();
    // the action may rebuild the page and delete this row: nothing of it is touched after
    const std::function<void()> aktion = m_knoepfe[i].gedrueckt;
    if (aktion)
        aktion();
}

void BaumKnoepfe::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Space && !ereignis->isAutoRepeat() && m_fokus >= 0
        && m_fokus < m_knoepfe.size()) {
        m_gedrueckt = m_fokus;
        update();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void BaumKnoepfe::keyReleaseEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Space && !ereignis->isAutoRepeat() && m_gedrueckt >= 0) {
        const qsizetype i = std::exchange(m_gedrueckt, -1);
        druecke(i);
        return;
    }
    QWidget::keyReleaseEvent(ereignis);
}

void BaumKnoepfe::focusInEvent(QFocusEvent *ereignis)
{
    // coming back with Shift+Tab the last button takes the keyboard, else the first
    if (ereignis->reason() == Qt::BacktabFocusReason)
        m_fokus = m_knoepfe.size() - 1;
    else if (ereignis->reason() == Qt::TabFocusReason || m_fokus >= m_knoepfe.size())
        m_fokus = 0;
    update();
    QWidget::focusInEvent(ereignis);
}

void BaumKnoepfe::focusOutEvent(QFocusEvent *ereignis)
{
    m_gedrueckt = -1;
    update();
    QWidget::focusOutEvent(ereignis);
}

bool BaumKnoepfe::focusNextPrevChild(bool vor)
{
    const qsizetype naechster = m_fokus + (vor ? 1 : -1);
    if (hasFocus() && naechster >= 0 && naechster < m_knoepfe.size()) {
        m_fokus = naechster;
        update();
        return true;
    }
    return QWidget::focusNextPrevChild(vor);
}
