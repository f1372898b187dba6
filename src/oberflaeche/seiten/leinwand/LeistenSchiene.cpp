#include "oberflaeche/seiten/leinwand/LeistenSchiene.h"

#include "oberflaeche/design/Symbol.h"

#include <QEasingCurve>
#include <QEvent>
#include <QResizeEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int fahrtMs = 220;
constexpr QSize griffGroesse(32, 96);
constexpr int griffOben = 96;

} // namespace

LeistenSchiene::LeistenSchiene(QWidget *leiste, Seite seite, QWidget *parent)
    : LeistenSchiene(seite, parent)
{
    nimm(leiste);
}

LeistenSchiene::LeistenSchiene(Seite seite, QWidget *parent)
    : QWidget(parent)
    , m_seite(seite)
{
    setObjectName(seite == Seite::links ? u"leistenSchieneLinks"_s : u"leistenSchieneRechts"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_fahrt.setDuration(fahrtMs);
    m_fahrt.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_fahrt, &QVariantAnimation::valueChanged, this, [this](const QVariant &wert) {
        m_anteil = wert.toDouble();
        anordnen();
    });
}

void LeistenSchiene::nimm(QWidget *leiste)
{
    if (m_leiste)
        m_leiste->removeEventFilter(this);
    m_leiste = leiste;
    if (leiste->parentWidget() != this)
        leiste->setParent(this);
    // the bar sets its own width (the toolbar's changes with the mode); the column follows
    leiste->installEventFilter(this);
    anordnen();
}

void LeistenSchiene::setzeAusgefahren(bool ausgefahren, bool sofort)
{
    m_ziel = ausgefahren;
    m_fahrt.stop();
    const double ziel = ausgefahren ? 1.0 : 0.0;
    if (sofort || !isVisible()) {
        m_anteil = ziel;
        anordnen();
        return;
    }
    m_fahrt.setStartValue(m_anteil);
    m_fahrt.setEndValue(ziel);
    m_fahrt.start();
}

bool LeistenSchiene::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // only a new width of the bar moves the column; its height is the column's business
    if (objekt == m_leiste && ereignis->type() == QEvent::Resize) {
        const auto *groesse = static_cast<QResizeEvent *>(ereignis);
        if (groesse->size().width() != groesse->oldSize().width())
            anordnen();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void LeistenSchiene::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    anordnen();
}

void LeistenSchiene::anordnen()
{
    if (!m_leiste)
        return;
    // the bars fix their width; one that does not gets what it asks for
    const int voll =
        m_leiste->minimumWidth() > 0 ? m_leiste->minimumWidth() : m_leiste->sizeHint().width();
    const int sichtbar = static_cast<int>(std::lround(voll * m_anteil));
    if (width() != sichtbar || minimumWidth() != sichtbar)
        setFixedWidth(sichtbar);
    // the hidden part lies beyond the page's edge
    const int x = m_seite == Seite::links ? sichtbar - voll : 0;
    m_leiste->setGeometry(x, 0, voll, height());
    // A bar never hidden shows with its column: shown by hand before the page is, it would be
    // laid out for the column's first size and again for its real one.
    const bool verborgen =
        m_leiste->isHidden() && m_leiste->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (sichtbar == 0) {
        if (!verborgen)
            m_leiste->hide();
    } else if (verborgen || (isVisible() && !m_leiste->isVisible())) {
        m_leiste->show();
    }
}

LeistenUmschalter::LeistenUmschalter(LeistenSchiene &links,
                                     LeistenSchiene &rechts,
                                     QWidget &flaeche,
                                     QWidget &seite)
    : QObject(&seite)
    , m_links(links)
    , m_rechts(rechts)
    , m_flaeche(flaeche)
    , m_seite(seite)
    , m_griffLinks(new QToolButton(&flaeche))
    , m_griffRechts(new QToolButton(&flaeche))
{
    for (QToolButton *g : {m_griffLinks, m_griffRechts}) {
        g->setFixedSize(griffGroesse);
        g->setCursor(Qt::PointingHandCursor);
        g->setStyleSheet(u"QToolButton { background: rgba(0, 0, 0, 170); border: 1px solid "
                         u"rgba(255, 255, 255, 40); border-radius: 8px; } QToolButton:hover { "
                         u"background: rgba(0, 131, 143, 200); }"_s);
        g->hide();
        connect(g, &QToolButton::clicked, this, &LeistenUmschalter::umschalten);
    }
    m_griffLinks->setObjectName(u"leistenGriffLinks"_s);
    m_griffRechts->setObjectName(u"leistenGriffRechts"_s);
    flaeche.installEventFilter(this);
    seite.installEventFilter(this);
}

void LeistenUmschalter::umschalten()
{
    m_sichtbar = !m_sichtbar;
    m_links.setzeAusgefahren(m_sichtbar);
    m_rechts.setzeAusgefahren(m_sichtbar);
    griffeAnordnen();
}

bool LeistenUmschalter::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == &m_seite && ereignis->type() == QEvent::Show && !m_entschieden) {
        m_entschieden = true;
        const QWidget *fenster = m_seite.window();
        m_sichtbar = (fenster ? fenster->width() : m_seite.width()) >= schmalUnter;
        m_links.setzeAusgefahren(m_sichtbar, true);
        m_rechts.setzeAusgefahren(m_sichtbar, true);
        griffeAnordnen();
    } else if ((objekt == &m_flaeche || objekt == &m_seite) && ereignis->type() == QEvent::Resize) {
        griffeAnordnen();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void LeistenUmschalter::griffeAnordnen()
{
    const QWidget *fenster = m_seite.window();
    const bool schmal = (fenster ? fenster->width() : m_seite.width()) < schmalUnter;
    const QColor farbe(0xEC, 0xF0, 0xF1);
    // the arrows point where the bars go
    m_griffLinks->setIcon(
        symbol::icon(m_sichtbar ? u"chevron_left"_s : u"chevron_right"_s, farbe, 22));
    m_griffRechts->setIcon(
        symbol::icon(m_sichtbar ? u"chevron_right"_s : u"chevron_left"_s, farbe, 22));
    m_griffLinks->setToolTip(m_sichtbar ? u"Leisten ausblenden"_s : u"Leisten einblenden"_s);
    m_griffRechts->setToolTip(m_griffLinks->toolTip());
    m_griffLinks->move(0, griffOben);
    m_griffRechts->move(m_flaeche.width() - griffGroesse.width(), griffOben);
    // bars hidden on a window made wide since keep their handles, or they could not come back
    for (QToolButton *g : {m_griffLinks, m_griffRechts}) {
        g->setVisible(m_entschieden && (schmal || !m_sichtbar));
        g->raise();
    }
}
