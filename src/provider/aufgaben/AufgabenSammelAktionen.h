#pragma once

#include "provider/backup/AufgabenSicherung.h"
#include "provider/projekte/ProjektAufgaben.h"

#include <QObject>

class AufgabenStore;
class Datenbank;
struct AufgabeModel;
template <typename T> class BereichsStore;

// What changes many tasks at once: the tasks of a project closed and reopened with it, the
// free tasks cleared from the list page, and the task list's part in backups and the device
// reset. None of it writes history, plans reminders or brings the next one of a series.
class AufgabenSammelAktionen final : public QObject, public ProjektAufgaben, public AufgabenBestand
{
public:
    AufgabenSammelAktionen(AufgabenStore &aufgaben,
                           BereichsStore<AufgabeModel> &bereich,
                           Datenbank &datenbank,
                           QObject *parent = nullptr);

    // Every open task of the project the user may change becomes done, stamped and mirrored
    // like any change, so the next pull does not take it back.
    QFuture<void> aufgabenFuerProjektErledigen(const QString &projektId) override;
    // Reopens the tasks the project's completion closed; tasks done before stay done.
    QFuture<void> aufgabenFuerProjektWiederoeffnen(const QString &projektId) override;

    // Every task without project, or only the done ones, deleted as one delete deletes one.
    QFuture<void> alleStandaloneAufgabenLoeschen();
    QFuture<void> erledigteStandaloneAufgabenLoeschen();

    [[nodiscard]] json::Json aufgabenAlsJson() const override;
    void pruefeAufgabe(const json::Json &aufgabe) const override;
    [[nodiscard]] QFuture<void> aufgabeHinzufuegen(const json::Json &aufgabe) override;
    // Removes the signed-in account's tasks from this device without tombstones, so the next
    // sync brings the cloud copies back; the rows of other accounts on this computer stay.
    [[nodiscard]] QFuture<void> alleAufgabenLoeschen() override;

private:
    QFuture<void> freieLoeschen(bool nurErledigte);

    AufgabenStore &m_aufgaben;
    BereichsStore<AufgabeModel> &m_bereich;
    Datenbank &m_datenbank;
};
