#pragma once

#include "kern/json/Json.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektAnhangSync.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeHalter.h"
#include "provider/projekte/ProjektListeSpeicher.h"
#include "provider/projekte/ProjektListeSync.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>

#include <memory>
#include <optional>

class Anmeldung;
class Dateien;
class Dokumente;
class Einstellungen;
class ProjektAufgaben;
class Uhr;

// What the pages see: the list once loaded, whether it is loading, or why loading failed.
struct ProjektListeZustand
{
    std::optional<QList<ProjektModel>> daten;
    bool laedt = false;
    std::optional<QString> fehler;

    bool operator==(const ProjektListeZustand &) const = default;
};

// Every project of the signed-in user with its whole tree: the one owner of project data.
// The list is kept one row per project and user, and mirrored to the cloud. It is read in the
// background: the store starts in the loading state and the pages show the list once it is
// there. Whole-project operations save at once, edits of the tree 300 ms after the last change;
// both write in the background.
// All results of cloud calls are applied to the list held when they arrive, so an edit made
// while the cloud answered is never lost. Saving, the cloud and the attachments are done by the
// parts it is composed of; the changes of the tree itself are in ProjektBaum.
class ProjektListeNotifier : public QObject, private ProjektListeHalter
{
    Q_OBJECT

public:
    // `dokumenteOrdner`: where downloaded title images and recordings are kept.
    ProjektListeNotifier(Einstellungen &einstellungen,
                         Anmeldung &anmeldung,
                         Dokumente &dokumente,
                         Dateien &dateien,
                         Uhr &uhr,
                         QString dokumenteOrdner,
                         QObject *parent = nullptr);
    ~ProjektListeNotifier() override;

    [[nodiscard]] const ProjektListeZustand &zustand() const { return m_zustand; }
    // The list held now, also while the first cloud pull runs; empty before any is loaded.
    [[nodiscard]] const QList<ProjektModel> &liste() const { return m_liste; }
    // False before a list was read and after reading failed: an edit then must not replace the
    // stored list.
    [[nodiscard]] bool listeGehalten() const { return m_gehalten; }
    // Stored entries this build cannot read; they stay in the stored list as they are.
    [[nodiscard]] const QList<UnlesbaresProjekt> &unlesbareProjekte() const
    {
        return m_speicher.unlesbar();
    }

    // The company key of the signed-in user; empty without a company.
    void setzeLizenzSchluessel(const QString &schluessel)
    {
        m_cloud.setzeLizenzSchluessel(schluessel);
    }
    // The task list, told about finished and reopened projects; may be null.
    void setzeAufgaben(ProjektAufgaben *aufgaben) { m_aufgaben = aufgaben; }

    // Puts the project first, saves and pushes at once, uploads its title image. Missing
    // creation and change times become now; a project the next start could not read back fails
    // the future with the reader's reason and is not listed. A failed save takes the project out
    // again and fails the future; edits made while the save was awaited stay.
    QFuture<void> projektHinzufuegen(const ProjektModel &projekt);
    // Many projects as projektHinzufuegen would add them one after the other (the last one
    // first), checked on all threads in a worker and saved in one write: a restore. The first
    // project the next start could not read back fails the future with the reader's reason;
    // those before it are added. Answers how many were added.
    QFuture<int> projekteHinzufuegen(const QList<ProjektModel> &projekte);
    // Replaces the project of its id; a change to "abgeschlossen" closes its tasks, back to
    // "inBearbeitung" reopens them, before anything is saved.
    QFuture<void> projektAktualisieren(const ProjektModel &projekt);
    QFuture<void> projektStatusBeauftragt(const QString &projektId);
    QFuture<void> projektArchivieren(const QString &projektId);
    // Saves at once, no push. The future fails when the project is gone or the list could not
    // be written; the change is then taken back. Once saved, the recordings without an address
    // go up, and those of notes no longer in the list are removed here and in the cloud.
    QFuture<void> besprechungsNotizenAktualisieren(const QString &projektId,
                                                   const json::Json &notizen);
    // Pushes the project now if an edit put its push off.
    void firestoreSyncAusfuehrenFuerProjekt(const QString &projektId);
    // The state update of the tree's editing operations: never pushes at once, queues the
    // named project's push instead. With `sofortSpeichern` the future ends when the list is
    // written and fails when that failed; the change is then taken back as far as nobody
    // changed the same projects since. Otherwise it is ready at once.
    QFuture<void>
    internalZustandAktualisieren(const QList<ProjektModel> &liste,
                                 const std::optional<ProjektModel> &firestoreUpdate = {},
                                 bool sofortSpeichern = false);

    // Two-way sync with the cloud, then the download of missing title images and recordings;
    // never fails. While the stored list is read it waits for it: the sync compares every cloud
    // copy with the list held, and against an empty one it would read every project's file.
    QFuture<void> firestoreSyncAusfuehren();
    // Takes the project's cloud document when it is strictly newer; never fails.
    QFuture<void> einzelnesProjektSyncen(const QString &projektId);
    // Takes in a project just shared with the user, without waiting for the next sync; fails
    // with the reason when it cannot be read.
    QFuture<void> geteiltesProjektHolen(const QString &projektId);
    // True when the server holds a newer version of the project; false on every failure.
    QFuture<bool> konfliktPruefen(const QString &etageId, const QString &projektId);
    // The account was deleted in the cloud: nothing of its projects stays on this device, not
    // the list, not the title images and recordings kept for them. Throws Fehler when the
    // stored list cannot be removed.
    void kontoEntfernen(const QString &uid);
    // A copy the live listener received: taken when its server version is higher.
    void projektAusServerUebernehmen(const ProjektModel &projekt);

    // How a newer server version of an open project was applied.
    enum class LiveStand {
        // nothing to do: unknown here, or no newer version
        unveraendert,
        // the list held the version last in step: the server's copy replaced it
        uebernommen,
        // edits here are not in the cloud yet: nothing was replaced, the caller asks the user
        konflikt,
    };
    // The live listener's copy with its `serverVersion`. Local edits that did not reach the
    // cloud are never replaced silently.
    LiveStand liveVersionAnwenden(const ProjektModel &server);
    // The user's answer to a write conflict: the server's copy replaces the local one, or the
    // local one goes up again, now counted as based on the server's version.
    QFuture<void> serverVersionLaden(const ProjektModel &server);
    QFuture<void> eigeneVersionDurchsetzen(const QString &projektId, qint64 serverVersion);

    // Blocks until every save handed to the background has been written or has failed.
    void schreibenAbwarten();

signals:
    void geaendert();
    // A project was changed here and on another machine since they were last in step; both
    // versions stay in the list. `hinweis` is the German notice for the page.
    void konfliktErkannt(const QString &hinweis);

private:
    // When a project handed on with a change goes to the cloud.
    enum class PushArt {
        sofort,
        // when its detail page is closed (firestoreSyncAusfuehrenFuerProjekt)
        vorgemerkt,
    };

    [[nodiscard]] const QList<ProjektModel> &gehalteneListe() const override { return m_liste; }
    [[nodiscard]] quint64 nutzerGeneration() const override { return m_generation; }
    void listeUebernehmen(const QList<ProjektModel> &liste, Sicherung sicherung) override;
    [[nodiscard]] std::optional<Abgleichstand> abgleich(const QString &projektId) const override;
    void abgleichMerken(const QString &projektId, const Abgleichstand &stand) override;
    void konfliktMelden(const ProjektKonflikt &konflikt) override;

    void bauen();
    void geladenUebernehmen(const QList<ProjektModel> &gelesen);
    void zustandSetzen(ProjektListeZustand zustand);
    // Publishes `liste` and saves it. A failed save at once takes the change back and fails the
    // future; the push then does not happen.
    QFuture<void> zustandAktualisieren(const QList<ProjektModel> &liste,
                                       Sicherung sicherung,
                                       const std::optional<ProjektModel> &push = std::nullopt,
                                       PushArt pushArt = PushArt::sofort);
    void aenderungZuruecknehmen(const QList<ProjektModel> &vorherListe,
                                const QList<ProjektModel> &neu,
                                bool vorherGehalten,
                                const ProjektListeZustand &vorher);
    // For saves nobody waits for: a failure goes to the background error log.
    void imHintergrundSpeichern(QFuture<void> speichern);
    void pullAnwenden(const QList<ProjektModel> &cloud, bool beimBauen);
    void nachDemLadenStarten();

    Uhr &m_uhr;
    ProjektAufgaben *m_aufgaben = nullptr;
    QString m_dokumenteOrdner;

    ProjektListeZustand m_zustand;
    QList<ProjektModel> m_liste;
    // Operations work on the list read from disk while the first pull runs, so that nothing
    // saved meanwhile replaces the stored list by a shorter one.
    bool m_gehalten = false;
    // the stored list is being read
    bool m_laedt = false;
    // syncs asked for while it was read: one runs once it is there, and answers them all
    QList<std::shared_ptr<QPromise<void>>> m_syncNachDemLaden;
    std::optional<QString> m_letzteUid;
    // raised with every change of user; a cloud answer for an earlier user is dropped
    quint64 m_generation = 0;

    // Destroyed before the state they read: the syncs end first, then the saver writes a
    // pending edit.
    ProjektListeSpeicher m_speicher;
    ProjektListeSync m_cloud;
    ProjektAnhangSync m_anhaenge;
};
