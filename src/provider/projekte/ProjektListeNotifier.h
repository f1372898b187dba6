#pragma once

#include "kern/json/Json.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/sync/ProjektSyncService.h"
#include "provider/sync/StorageService.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Anmeldung;
class Dateien;
class Dokumente;
class Einstellungen;
class ProjektAufgaben;
class Uhr;
class Wecker;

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
// while the cloud answered is never lost.
class ProjektListeNotifier : public QObject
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
    // Stored entries this build cannot read; they stay in the stored list as they are.
    [[nodiscard]] const QList<UnlesbaresProjekt> &unlesbareProjekte() const { return m_unlesbar; }

    // The company key of the signed-in user; empty without a company.
    void setzeLizenzSchluessel(const QString &schluessel) { m_lizenzSchluessel = schluessel; }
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
    struct Ausstehend
    {
        QList<ProjektModel> liste;
        QString uid;
        QList<UnlesbaresProjekt> unlesbar;
    };

    void bauen();
    void zustandSetzen(ProjektListeZustand zustand);
    void zustandAktualisieren(const QList<ProjektModel> &liste,
                              const std::optional<ProjektModel> &firestoreUpdate,
                              bool firestoreSofort,
                              bool sofortSpeichern);
    void speichernPlanen(const QList<ProjektModel> &liste);
    void speicherTimerAbbrechen();
    void ausstehendesSpeichern();
    void ausstehendesSpeichernOderMelden();
    void speichern(const QList<ProjektModel> &liste,
                   const QString &uid,
                   const QList<UnlesbaresProjekt> &unlesbar);
    void migriereLegacyDaten(const QString &uid);
    void firestoreSchreiben(const ProjektModel &projekt);
    QFuture<QList<ProjektModel>> cloudProjekteLesen(const QString &uid);
    void pullAnwenden(const QList<ProjektModel> &cloud, bool beimBauen);
    void titelbildHochladen(const ProjektModel &projekt);
    void audioHochladen(const QString &projektId, const json::Json &notiz);
    QFuture<void> eigeneHochladen(const QString &uid,
                                  const QHash<QString, ProjektModel> &remote,
                                  const std::optional<QHash<QString, QDateTime>> &dateiZeiten);
    void dateiSyncNachSync(const QList<ProjektModel> &liste);
    QFuture<void> nacheinander(QList<std::function<QFuture<void>()>> schritte);
    [[nodiscard]] QString angemeldeteUid() const;
    [[nodiscard]] bool aktuell(quint64 generation) const { return generation == m_generation; }

    Einstellungen &m_einstellungen;
    Anmeldung &m_anmeldung;
    Dokumente &m_dokumente;
    Uhr &m_uhr;
    QString m_dokumenteOrdner;
    StorageService m_speicher;
    ProjektSyncService m_sync;
    ProjektAufgaben *m_aufgaben = nullptr;
    QString m_lizenzSchluessel;

    ProjektListeZustand m_zustand;
    QList<ProjektModel> m_liste;
    bool m_gehalten = false;
    QList<UnlesbaresProjekt> m_unlesbar;
    std::unique_ptr<Wecker> m_speicherTimer;
    std::optional<Ausstehend> m_ausstehend;
    std::optional<QString> m_letzteUid;
    // the user whose list is held
    QString m_uid;
    // raised with every change of user; a cloud answer for an earlier user is dropped
    quint64 m_generation = 0;
    QStringList m_ausstehendeUploads;
};
