#include "oberflaeche/seiten/sperren/LockGuard.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/OeffnungsHalt.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr double gesperrtDeckkraft = 0.6;
constexpr int gesperrtHinweisMs = 3000;

void gesperrtMelden(QWidget *wo)
{
    Hinweisleiste::zeigeIn(wo,
                           u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s,
                           Hinweisleiste::Art::info,
                           gesperrtHinweisMs);
}

// Lies over the blocked body and turns every click into the notice.
class SperrSchicht final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent *ereignis) override
    {
        ereignis->accept();
        gesperrtMelden(this);
    }
    void mouseReleaseEvent(QMouseEvent *ereignis) override { ereignis->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *ereignis) override { ereignis->accept(); }
    void wheelEvent(QWheelEvent *ereignis) override { ereignis->ignore(); }
};

// Drawn as the body is while locked. A part that draws an effect of its own (a shadow) keeps
// it: a widget holds one effect, and replacing it would lose the shadow for good.
void dimme(QWidget *w, bool zu)
{
    const auto *eigen = qobject_cast<QGraphicsOpacityEffect *>(w->graphicsEffect());
    const bool unserer = eigen && eigen->objectName() == u"lockGuardMatt"_s;
    if (w->graphicsEffect() && !unserer)
        return;
    if (zu && !unserer) {
        auto *effekt = new QGraphicsOpacityEffect(w);
        effekt->setObjectName(u"lockGuardMatt"_s);
        effekt->setOpacity(gesperrtDeckkraft);
        w->setGraphicsEffect(effekt);
    } else if (!zu && unserer) {
        w->setGraphicsEffect(nullptr);
    }
}

} // namespace

LockGuard::LockGuard(KollaborationsBereich &bereich,
                     DokumentArt art,
                     const QString &id,
                     QWidget *inhalt,
                     QWidget *parent)
    : QWidget(parent)
    , m_halt(bereich.dokumentOeffnen(art, id))
    , m_sperre(bereich.dokumentSperre(art, id))
    , m_inhalt(inhalt)
{
    setObjectName(u"lockGuard"_s);
    auto *spalte = design::spalte(this, {});
    if (m_inhalt) {
        spalte->addWidget(m_inhalt);
        // The layer takes the pointer; keys typed into a field focused before, or reached with
        // Tab, are held back here.
        beobachte(m_inhalt);
    }
    m_schicht = new SperrSchicht(this);
    m_schicht->setObjectName(u"lockGuardSchicht"_s);
    m_schicht->hide();
    if (m_sperre)
        connect(m_sperre, &DokumentSperre::geaendert, this, &LockGuard::aktualisieren);
    aktualisieren();
}

LockGuard::~LockGuard() = default;

bool LockGuard::gesperrt() const
{
    return m_sperre && !m_sperre->darfBearbeiten();
}

void LockGuard::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    m_schicht->setGeometry(rect());
}

void LockGuard::mitSperren(QWidget *teil)
{
    if (!teil)
        return;
    m_weitere.append(teil);
    teil->setEnabled(!gesperrt());
    // A closed button takes the press itself and hands it to no parent: each widget of the part
    // is watched, those added later too.
    beobachte(teil);
}

void LockGuard::beobachte(QWidget *w)
{
    w->installEventFilter(this);
    for (QWidget *kind : w->findChildren<QWidget *>())
        kind->installEventFilter(this);
}

bool LockGuard::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::ChildAdded) {
        if (auto *kind = qobject_cast<QWidget *>(static_cast<QChildEvent *>(ereignis)->child()))
            beobachte(kind);
    } else if (ereignis->type() == QEvent::MouseButtonPress && gesperrt()) {
        gesperrtMelden(this);
        return true;
    } else if (ereignis->type() == QEvent::KeyPress && gesperrt()) {
        // moving through the page stays possible; typing and pressing do not
        const int taste = static_cast<QKeyEvent *>(ereignis)->key();
        if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab)
            return QWidget::eventFilter(objekt, ereignis);
        gesperrtMelden(this);
        return true;
    } else if (ereignis->type() == QEvent::InputMethod && gesperrt()) {
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void LockGuard::aktualisieren()
{
    const bool zu = gesperrt();
    for (const QPointer<QWidget> &teil : std::as_const(m_weitere))
        if (teil) {
            teil->setEnabled(!zu);
            dimme(teil, zu);
        }
    m_schicht->setVisible(zu);
    if (zu) {
        m_schicht->setGeometry(rect());
        m_schicht->raise();
    }
    if (m_inhalt)
        dimme(m_inhalt, zu);
}
