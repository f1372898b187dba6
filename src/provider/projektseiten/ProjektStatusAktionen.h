#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projektseiten/ProjektSpeichern.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

class ProjektListeNotifier;
class ProjektOperationen;
class Uhr;

// Status changes of the project list page. Each future ends when the store has written the
// change and fails when it did not, so that a notice never reports a failure as success.
class ProjektStatusAktionen : public QObject
{
public:
    ProjektStatusAktionen(ProjektListeNotifier &liste,
                          ProjektOperationen &operationen,
                          Uhr &uhr,
                          RechtVerlangen verlange,
                          QObject *parent = nullptr);

    [[nodiscard]] QFuture<void> archivieren(const QString &projektId);
    // Back to work from the archive. Archiving closed no task, so taking the project up again
    // reopens none either: the status alone changes.
    [[nodiscard]] QFuture<void> reaktivieren(const QString &projektId);
    // One project after another in the given order; the first failure stops the rest.
    [[nodiscard]] QFuture<void> statusAendern(const QStringList &projektIds, ProjektStatus status);

private:
    [[nodiscard]] QFuture<void> einStatus(const QString &projektId, ProjektStatus status);

    ProjektListeNotifier &m_liste;
    ProjektOperationen &m_operationen;
    Uhr &m_uhr;
    RechtVerlangen m_verlange;
};
