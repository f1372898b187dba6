#pragma once

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SatzIdentitaet.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/bereich/BereichsAbgleich.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsStoreBasis.h"
#include "provider/sync/FirmenMirrorSyncHelper.h"

#include <QAnyStringView>
#include <QDateTime>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
#include <QUtf8StringView>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a load brought: the records, and the rows that could not be read.
template <typename T> struct BereichsLadung
{
    QList<T> liste;
    QStringList warnungen;
    QString fehler;
};

// The store of one area's records: the visible list as state, loaded off the UI thread on a
// connection of its own; operations in one serial queue that take change functions and read
// the stored record when they run; every write local first, then the cloud copy and the
// company copy, never awaited; the per-id sync with the cloud.
template <typename T> class BereichsStore : public BereichsStoreBasis
{
public:
    using Aenderung = std::function<void(T &)>;

    using Dienste = BereichsDienste;

    BereichsStore(BereichsArt<T> art, Dienste dienste, QObject *parent = nullptr);

    // A load still running finishes first; its result is dropped, and whoever waits for the
    // load sees it cancelled.
    ~BereichsStore() override;

    [[nodiscard]] const QList<T> &liste() const { return m_liste; }
    [[nodiscard]] const BereichsArt<T> &art() const { return m_art; }
    [[nodiscard]] const BereichsCodec<T> &codec() const { return m_codec; }
    [[nodiscard]] Datenbank &datenbank() const { return m_dienste.datenbank; }
    [[nodiscard]] Dokumente &dokumente() const { return m_dienste.dokumente; }
    [[nodiscard]] BereichsNutzer nutzer() const { return m_dienste.nutzer(); }
    [[nodiscard]] QDateTime jetzt() const { return m_dienste.uhr.jetzt(); }

    [[nodiscard]] std::optional<T> finde(const QString &id) const;

    // Reads the visible rows; a row that cannot be read is skipped with a warning and never
    // fails the list. Runs on any thread, on a connection of its own.
    [[nodiscard]] static BereichsLadung<T>
    lade(const BereichsArt<T> &art, const QString &pfad, const BereichsNutzer &nutzer);

    // Loads the list in the background; operations wait in the queue until it is there.
    QFuture<void> laden();

    // A table of a few rows is read at once, so that the list is there as soon as its area is
    // built; a large one in the background, as the UI thread would wait for it, with operations
    // held in the queue until it is there. So is a file not opened here yet: at a start, the
    // UI thread opens none of the areas' files to look at their size.
    QFuture<void> ladeNachGroesse();

    // Loads on the calling thread through the store's own connection (tests, start-up).
    void ladeJetzt();
    // The area's file is not there and nothing has asked for it: nobody has written to the area.
    [[nodiscard]] bool ohneDatei() const;

    // Stores a new record. `pruefe` runs in the queue on the current state and may refuse
    // by throwing Fehler (a number already taken).
    // `danach` runs in the same step once the record is stored.
    QFuture<void> fuegeHinzu(T satz,
                             std::function<void(const T &)> pruefe = {},
                             std::function<void(const T &)> danach = {});

    // Stores many new records in one step and one transaction, in their order (a restore).
    // `pruefe` and the unique column are checked record by record; the first refusal stores
    // the records before it and fails the operation with it. The cloud copies go in batches.
    // `danach` learns how many were stored: always the first ones of `saetze`.
    QFuture<void> fuegeAlleHinzu(QList<T> saetze,
                                 std::function<void(const T &)> pruefe = {},
                                 std::function<void(qsizetype)> danach = {});

    // A change log beside a changed record: it gets the record before and after and writes its
    // rows in the record's own transaction, so a write that fails leaves none behind; what it
    // returns runs once both are stored (the rows' cloud copies).
    using Protokoll = std::function<std::function<void()>(const T &alt, const T &neu)>;

    // Changes the record as it is stored when the operation runs, stamps its change time,
    // stores it with its change log and mirrors it.
    QFuture<void> aendere(const QString &id,
                          Aenderung aenderung,
                          Protokoll protokoll = {},
                          const QString &nichtGefunden = {},
                          std::function<void(const T &)> danach = {});

    // Stores without stamping and without cloud copy (a field the sync must not carry).
    QFuture<void> speichereNurLokal(const QString &id, Aenderung aenderung);

    // What a change of many records does in its worker, on the records as stored: changes them
    // in place (a record left equal is not written) and may write rows beside them through the
    // worker's connection, inside the step's transaction and before the records.
    using StapelAenderung = std::function<void(Datenbank &, QList<T> &)>;

    // Changes many stored records in one step, one transaction and one `geaendert` (data moved
    // out of thousands of records after a restore): `aenderung` runs in a worker on a connection
    // of its own, on those of `ids` still stored, while the queue waits. A record `nurLokal`
    // names changes on this device only, as with `speichereNurLokal`; the others are stamped and
    // mirrored as with `aendere`, their cloud copies in batches. A failure writes nothing and
    // fails the operation. `danach` gets the records written, as stored, on the store's thread.
    QFuture<void> aendereAlle(QStringList ids,
                              StapelAenderung aenderung,
                              std::function<bool(const T &)> nurLokal = {},
                              std::function<void(const QList<T> &)> danach = {});

    // Deletes the record; with tombstones the next sync deletes the cloud copies. `pruefe`
    // runs in the queue on the record as stored and may refuse by throwing Fehler; with it, a
    // record that is not stored fails with `nichtGefunden`.
    QFuture<void> entferne(const QString &id,
                           std::function<void(const T &)> pruefe = {},
                           const QString &nichtGefunden = {});

    // Runs `arbeit` in the queue, after every operation started before it.
    QFuture<void> inReihe(std::function<void()> arbeit);

    // The two-way sync: pull and merge per id, store what is newer there, push what is newer
    // here (stamping owner and key), turn tombstones into cloud tombstones. Never fails; an
    // unchanged sync writes nothing. The merge, the decoding, the local writes and the reload
    // run in a worker on a connection of its own while the queue waits, so the UI thread only
    // starts the uploads and takes the new list.
    QFuture<void> synchronisiere();

    // Empties the list and the table (another account signs in on this device).
    void leeren();

    // Applies a merge on the calling thread and the store's connection; public so that tests
    // can run it directly.
    void fuehreAbgleichAus(const QHash<QString, Fassung<T>> &remote, const BereichsNutzer &n);

    // What a merge did in the worker: what to upload and report, and the list read after it.
    struct AbgleichLauf
    {
        Abgleich<T> abgleich;
        QHash<QString, QString> geloeschtAm;
        bool geschrieben = false;
        // the records as the merge stored them (after `macheEindeutig`)
        QList<T> gespeichert;
        std::optional<BereichsLadung<T>> ladung;
        QStringList protokoll;
        QString fehler;
    };

    // The cloud copies offered, one per id, as the merge needs them, read from their text: a
    // living copy whose change time is the stored row's own text is not decoded (an unchanged
    // sync decodes nothing); it stands for the row with the row's time (`unveraendert`). Later
    // times win; on equal times the first offered stays. A copy that cannot be read, or names
    // another id than its document, is skipped with a line in `protokoll`; an own copy under
    // another company's key than `lizenzSchluessel` is left out. A copy that would lose to an
    // earlier one of the same time is not decoded, so its faults go unnoticed.
    [[nodiscard]] static Fassungen<T>
    fasseZusammen(const BereichsArt<T> &art,
                  const BereichsCodec<T> &codec,
                  const FirmenMirrorSyncHelper::AngeboteText &angebote,
                  const QString &lizenzSchluessel,
                  const QHash<QString, QString> &zeiten,
                  const QHash<QString, QDateTime> &lokaleZeiten,
                  QStringList &protokoll);

    // One offered copy as read from its text.
    struct Angebot
    {
        // fremd: an own copy of another company's key; unveraendert: living, with the stored
        // row's change time, not decoded; gelesen: the record read from the text's parsed tape
        // (the tree reader's result and errors)
        enum class Art { fremd, unveraendert, gelesen };
        Art art = Art::gelesen;
        // only when read: no record is made for the others
        std::optional<Fassung<T>> fassung;
    };
    // For each copy offered, the next copy of the same record and change time, or -1: such a
    // copy is read only when all before it failed to.
    [[nodiscard]] static std::vector<qsizetype>
    gleichZeitigeKopien(const FirmenMirrorSyncHelper::AngeboteText &angebote,
                        const QHash<QString, QString> &zeiten);
    [[nodiscard]] static Angebot liesAngebot(const BereichsArt<T> &art,
                                             const BereichsCodec<T> &codec,
                                             const DokumentText &d,
                                             const QString *lizenzSchluessel,
                                             const QHash<QString, QString> &zeiten,
                                             json::Dokument &band);

    // Merges with the rows of `db` and stores the result there; any thread, with a connection
    // of its own.
    [[nodiscard]] static AbgleichLauf gleicheAbAuf(Datenbank &db,
                                                   const BereichsArt<T> &art,
                                                   const BereichsCodec<T> &codec,
                                                   const QList<T> &lokal,
                                                   const QHash<QString, Fassung<T>> &remote,
                                                   const BereichsNutzer &n,
                                                   const QDateTime &jetzt);
    // `zeiten`: bereich::aenderungsZeiten of `db` as it is now.
    [[nodiscard]] static AbgleichLauf gleicheAbAuf(Datenbank &db,
                                                   const BereichsArt<T> &art,
                                                   const BereichsCodec<T> &codec,
                                                   const QList<T> &lokal,
                                                   const Fassungen<T> &remote,
                                                   const BereichsNutzer &n,
                                                   const QDateTime &jetzt,
                                                   const QHash<QString, QString> &zeiten);

protected:
    // The record as stored now; throws Fehler when there is none.
    T gespeichert(const QString &id, const QString &nichtGefunden) const;

    void pruefeEindeutig(const T &satz) const;

    // Writes the cloud copy and the company copy; nothing is awaited, a failure is logged.
    void schreibeCloud(const T &satz) { schreibeCloud(satz, nutzer()); }
    void schreibeCloud(const T &satz, const BereichsNutzer &n);

    // The cloud copies and company copies of many records, in batches; nothing is awaited, a
    // failed batch is logged and its records go up with the next sync.
    void schreibeCloudStapel(const QList<T> &saetze, const BereichsNutzer &n);

    // What a worker's batch write of many records hands back.
    struct StapelSchreiben
    {
        std::optional<QString> fehler;
        QList<SchreibStapel> cloud;
        QList<T> sortiert;
        QSet<QString> ids;
    };

    // The batches of cloud and company copies of `saetze` the user may upload; any thread.
    // `nurEigene`: records added as they came (a restore, an import) carry their old change
    // times, so another's record among them goes up only from its owner's devices.
    [[nodiscard]] static QList<SchreibStapel> cloudStapel(const BereichsArt<T> &art,
                                                          const BereichsCodec<T> &codec,
                                                          const QList<T> &saetze,
                                                          const BereichsNutzer &n,
                                                          bool nurEigene = false);

    void sendeCloudStapel(const QList<SchreibStapel> &alle);

    // Logs a failed upload; where the cloud refused a copy as older than its own, the records
    // of `fassungen` (id and the change time of the copy sent) that still stand here as sent
    // are read back.
    void beobachteUpload(QFuture<void> zukunft,
                         const QString &operation,
                         const QString &pfad,
                         const QHash<QString, QDateTime> &fassungen);
    // One sync reads the cloud's newer copies of `ids` (their change times as the cloud refused
    // them are remembered) and tells of each it took.
    void holeNeuereFassungen(const QStringList &ids);

private:
    // Many records into the visible list at once, already in the list's order (stably sorted)
    // with their ids: merged once instead of one insertion each, in the order single
    // insertions would have given.
    void setzeAlleInListe(QList<T> sortiert, const QSet<QString> &ids);
    // The same for stored records changed in one step: those that keep their sort key are
    // replaced where they stand (the place a reload gives them, as their rows keep their rowid),
    // a pass over the list instead of moving all of it.
    void ersetzeAlleInListe(QList<T> sortiert, const QSet<QString> &ids);

    // A large table is read in rowid ranges on connections of their own, each range read and
    // decoded on a thread of the pool, and put into the list's order afterwards; a small one, a
    // file in memory, or a read that another connection's commit may have split, row by row.
    static void liesSichtbare(const Datenbank &db,
                              const BereichsArt<T> &art,
                              const BereichsCodec<T> &codec,
                              const BereichsNutzer &n,
                              BereichsLadung<T> &ladung);

    // Reading the rows is serial; reading the records from them is most of the work, so it runs
    // in batches on the thread pool while the next rows are read, joined in row order.
    static void liesNacheinander(const Datenbank &db,
                                 const BereichsTabelle &tabelle,
                                 const BereichsCodec<T> &codec,
                                 const BereichsNutzer &n,
                                 BereichsLadung<T> &ladung);

    // The records of one rowid range, with the rowid of each and of each row skipped.
    // What a range's reader found besides the records it read into their places.
    struct Bereichsteil
    {
        // each row that could not be read: its place in the list and its warning
        std::vector<std::pair<qsizetype, QString>> warnungen;
        qsizetype gelesen = 0;
        // a row without a place: the table changed since its order was taken
        bool fremd = false;
    };

    // Reads the rows of rowids `von`..`bis` into `liste` at the places `platz` gives, on a
    // connection of its own; `liste` holds default records there.
    static Bereichsteil liesBereich(const QString &pfad,
                                    const BereichsArt<T> &art,
                                    const BereichsCodec<T> &codec,
                                    const BereichsNutzer &n,
                                    qint64 von,
                                    qint64 bis,
                                    const std::vector<std::pair<qint64, qsizetype>> &platz,
                                    T *liste);

    // False when the table is to be read row by row instead. Throws only before any range is
    // started.
    static bool liesVerteilt(const Datenbank &db,
                             const BereichsArt<T> &art,
                             const BereichsCodec<T> &codec,
                             const BereichsNutzer &n,
                             BereichsLadung<T> &ladung);

    // A row that cannot be read is skipped with its id, never failing the list.
    static BereichsLadung<T> lies(const BereichsCodec<T> &codec,
                                  const bereich::ZeilenStapel &zeilen);

    void uebernimm(const BereichsLadung<T> &ladung);

    // Returns the records it stored, as stored.
    static QList<T> speichereAbgleich(Datenbank &db,
                                      const BereichsArt<T> &art,
                                      const BereichsCodec<T> &codec,
                                      const Abgleich<T> &abgleich,
                                      QStringList &protokoll);

    // The list a full read of `db` would give after the merge `lauf` stored, put together from
    // `lokal` and the stored records in the order of the table, so that a pull decodes each
    // record once. Nothing when the file may hold anything else: a visible row that is neither,
    // or a row of `lokal` whose stored change time is no longer its own (`zeiten`: the file's
    // before the merge), or a stored record that its row may not give back as it is. The stored
    // records are moved out of `lauf`.
    [[nodiscard]] static std::optional<QList<T>>
    listeNachAbgleich(const Datenbank &db,
                      const BereichsArt<T> &art,
                      const BereichsCodec<T> &codec,
                      const QList<T> &lokal,
                      AbgleichLauf &lauf,
                      const QHash<QString, QString> &zeiten,
                      const BereichsNutzer &n);

    // Runs `teil(anfang, ende)` over [0, anzahl) in batches on the thread pool and waits for
    // every batch; a failure is raised once all have ended, as they use the caller's data.
    template <typename F> static void inStapeln(qsizetype anzahl, const F &teil);

    // A pulled record whose unique value another local row holds keeps both rows: the
    // pulled one is stored under a marked value for the user to sort out.
    static void macheEindeutig(const BereichsArt<T> &art,
                               T &satz,
                               QHash<QString, QString> &belegt,
                               QStringList &protokoll);

    // One step of the queue: holds it while the worker merges, stores and reads the list
    // again, then uploads and takes the list on the UI thread.
    void starteAbgleich(FirmenMirrorSyncHelper::AngeboteText angebote,
                        const BereichsNutzer &n,
                        const std::shared_ptr<fortsetzung::GehaltenesVersprechen<void>> &fertig);

    // The list as the worker read it after the merge's writes; nothing else wrote meanwhile,
    // as the queue waited.
    void uebernimmAbgleich(BereichsLadung<T> ladung);

    // The cloud keeps a tombstone instead of nothing, so that every other device deletes its
    // copy at its next sync instead of bringing the record back.
    void meldeGrabstein(const QString &id, const QString &geloeschtAm, const BereichsNutzer &n);

    void setzeInListe(const T &satz, bool melden = true);

    void entferneAusListe(const QString &id, bool melden = true);

    BereichsArt<T> m_art;
    BereichsCodec<T> m_codec;
    Dienste m_dienste;
    QList<T> m_liste;
    QHash<QString, std::shared_ptr<T>> m_waehrendLaden;
    QFuture<BereichsLadung<T>> m_arbeit;
    // Only the newest load's answer is taken.
    quint64 m_ladeLauf = 0;
    std::shared_ptr<QPromise<void>> m_ladeVersprechen;
    QFuture<void> m_ladeZukunft;
    bool m_nochmalLaden = false;
    // records the cloud refused as older, by the change time they had here then
    QHash<QString, QDateTime> m_veraltet;
    // records read back after a refusal: a second refusal right after fetches nothing again
    QSet<QString> m_nachgeholt;
    // records deleted here while their newer version was being read back: whether that deletion
    // stands its own answer tells (a deletion that gives way is told once the record is back)
    QSet<QString> m_hierGeloescht;
    bool m_holtNeuere = false;
};
