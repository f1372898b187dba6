#pragma once

#include "provider/kollaboration/Sperren.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class DokumentSperre;
class KollaborationsBereich;
class OeffnungsHalt;
class QGraphicsOpacityEffect;

// Wraps a document's page body: while someone else holds the document's lock the body is shown
// dimmed and closed to the pointer and to typing, and a click or key on it says why. Free and own
// locks leave it as it is, and so does a lock state that has not arrived yet.
class LockGuard final : public QWidget
{
public:
    LockGuard(KollaborationsBereich &bereich,
              DokumentArt art,
              const QString &id,
              QWidget *inhalt,
              QWidget *parent = nullptr);
    ~LockGuard() override;

    [[nodiscard]] bool gesperrt() const;
    // A part of the page outside the body, such as the app bar's actions: closed while the body
    // is, so that no way round the lock is left open, and a click on it says why as one on the
    // body does.
    void mitSperren(QWidget *teil);

protected:
    void resizeEvent(QResizeEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void aktualisieren();
    void beobachte(QWidget *w);

    // Built before the banner around it: it opens the document's lock for the page itself.
    std::unique_ptr<OeffnungsHalt> m_halt;
    QPointer<DokumentSperre> m_sperre;
    QWidget *m_inhalt;
    QWidget *m_schicht;
    QList<QPointer<QWidget>> m_weitere;
};
