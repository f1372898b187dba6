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
#include <QString>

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
// The list is kept in the preferences, one entry per user, and mirrored to the cloud.
// Whole-project operations save at once; edits of the tree save 300 ms after the last change.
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

    // Puts the project first, saves and pushes at once, uploads its title image. A failed save
    // restores the list before and fails the future.
    QFuture<void> projektHinzufuegen(const ProjektModel &projekt);
    // Replaces the project of its id; a change to "abgeschlossen" closes its tasks, back to
    // "inBearbeitung" reopens them, before anything is saved.
    QFuture<void> projektAktualisieren(const ProjektModel &projekt);
    QFuture<void> projektStatusBeauftragt(const QString &projektId);
    QFuture<void> projektArchivieren(const QString &projektId);
    // Delayed save, no push; then uploads the recordings that have no address yet.
    void besprechungsNotizenAktualisieren(const QString &projektId, const json::Json &notizen);
    // Pushes the project now if an edit put its push off.
    void firestoreSyncAusfuehrenFuerProjekt(const QString &projektId);
    // The state update of the tree's editing operations: never pushes at once, queues the
    // named project's push instead. Throws Fehler when a save at once fails.
    void internalZustandAktualisieren(const QList<ProjektModel> &liste,
                                      const std::optional<ProjektModel> &firestoreUpdate = {},
                                      bool sofortSpeichern = false);

    // Two-way sync with the cloud; never fails.
    QFuture<void> firestoreSyncAusfuehren();
    // Takes the project's cloud document when it is strictly newer; never fails.
    QFuture<void> einzelnesProjektSyncen(const QString &projektId);
    // True when the server holds a newer version of the project; false on every failure.
    QFuture<bool> konfliktPruefen(const QString &etageId, const QString &projektId);
    // A copy the live listener received: taken when its server version is higher.
    void projektAusServerUebernehmen(const ProjektModel &projekt);

signals:
    void geaendert();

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

    void bauen();
    void zustandSetzen(ProjektListeZustand zustand);
    // Publishes `liste` and saves it. A failed save at once restores the state before and
    // throws; the push then does not happen.
    void zustandAktualisieren(const QList<ProjektModel> &liste,
                              Sicherung sicherung,
                              const std::optional<ProjektModel> &push = std::nullopt,
                              PushArt pushArt = PushArt::sofort);
    void pullAnwenden(const QList<ProjektModel> &cloud, bool beimBauen);

    Uhr &m_uhr;
    ProjektAufgaben *m_aufgaben = nullptr;

    ProjektListeZustand m_zustand;
    QList<ProjektModel> m_liste;
    // Operations work on the list read from disk while the first pull runs, so that nothing
    // saved meanwhile replaces the stored list by a shorter one.
    bool m_gehalten = false;
    std::optional<QString> m_letzteUid;
    // raised with every change of user; a cloud answer for an earlier user is dropped
    quint64 m_generation = 0;

    // Destroyed before the state they read: the syncs end first, then the saver writes a
    // pending edit.
    ProjektListeSpeicher m_speicher;
    ProjektListeSync m_cloud;
    ProjektAnhangSync m_anhaenge;
};
