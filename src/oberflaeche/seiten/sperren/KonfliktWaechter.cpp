#include "oberflaeche/seiten/sperren/KonfliktWaechter.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/seiten/sperren/KonfliktDialog.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/KollaborationsNotifier.h"

#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

KonfliktWaechter::KonfliktWaechter(KollaborationsBereich &bereich,
                                   const QString &projektId,
                                   QWidget *inhalt,
                                   QWidget *parent)
    : QWidget(parent)
    , m_bereich(bereich)
    , m_projektId(projektId)
    , m_kollaboration(&bereich.projektOeffnen(projektId))
{
    setObjectName(u"konfliktWaechter"_s);
    auto *spalte = design::spalte(this, {});
    if (inhalt)
        spalte->addWidget(inhalt);
    if (m_kollaboration)
        connect(m_kollaboration,
                &KollaborationsNotifier::geaendert,
                this,
                &KonfliktWaechter::zustandGeaendert);
    zustandGeaendert();
}

KonfliktWaechter::~KonfliktWaechter() = default;

void KonfliktWaechter::zustandGeaendert()
{
    const bool konflikt = m_kollaboration && m_kollaboration->zustand().konflikt.has_value();
    const bool neu = konflikt && !m_hatteKonflikt;
    m_hatteKonflikt = konflikt;
    // Only the step from none to a conflict opens the dialog, after the change is laid out.
    if (neu && !m_dialog)
        QTimer::singleShot(0, this, &KonfliktWaechter::dialogOeffnen);
}

void KonfliktWaechter::dialogOeffnen()
{
    if (m_dialog || !m_kollaboration || !m_kollaboration->zustand().konflikt)
        return;
    m_dialog = new KonfliktDialog(*m_kollaboration->zustand().konflikt, this);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QDialog::finished, this, [this](int antwort) {
        // The answer applies to the conflict pending now, which later reports may have replaced.
        (void)m_bereich.konfliktLoesen(m_projektId, antwort == KonfliktDialog::serverLaden);
        m_hatteKonflikt = false;
    });
    m_dialog->open();
}
