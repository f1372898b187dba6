/*
 * Takes a change to records first into the local database, then into the sorted list in memory
 * and, where the operation uploads, on to the cloud; a database write that fails leaves the other
 * two untouched. Operations run as steps of m_schlange, so a step reads what the steps before it
 * wrote. The bulk operations hold that queue, let a worker prepare and write everything, and come
 * back to the store's thread for the list and the uploads. Uploads are not awaited: their answers
 * arrive later, and a copy refused as older leads to a sync that fetches the newer one.
 */
#pragma once

// How BereichsStore<T> writes: its operations, the visible list and the cloud copies.
// Only BereichsStoreInstanz.h includes this.

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SatzIdentitaet.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/bereich/BereichsStore.h"

#include <QAnyStringView>
#include <QFuture>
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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parameter is moved from before the codec is built, so the codec takes the column names from
// the member. Members are initialised in the order the class declares them, so m_art has to stand
// before m_codec there.
template <typename T>
BereichsStore<T>::BereichsStore(BereichsArt<T> art, Dienste dienste, QObject *parent)
    : BereichsStoreBasis(parent)
    , m_art(std::move(art))
    , m_codec(m_art.tabelle.spaltenNamen())
    , m_dienste(std::move(dienste))
{}

template <typename T> BereichsStore<T>::~BereichsStore()
{
    // Background work still running is waited for before the members go.
    m_arbeit.waitForFinished();
    // A load that was cut short would leave its future open; cancelling and finishing it lets
    // whoever waits on it go on.
    if (m_ladeVersprechen && !m_ladeVersprechen->future().isFinished()) {
        m_ladeVersprechen->future().cancel();
        m_ladeVersprechen->finish();
    }
}

// Searches the list in memory from front to back and returns a copy. A stored record that is not
// in the list gives nullopt, so code that needs the stored state uses gespeichert().
template <typename T> auto BereichsStore<T>::finde(const QString &id) const -> std::optional<T>
{
    for (const T &s : m_liste)
        if (s.*(m_art.id) == id)
            return s;
    return std::nullopt;
}

// The order carries the guarantees: an exception from pruefe or the uniqueness check ends the step
// with nothing written, and one from the database keeps the record out of the list and the cloud.
// When danach runs, the record is already stored, so an exception there fails the future but takes
// nothing back.
template <typename T>
auto BereichsStore<T>::fuegeHinzu(T satz,
                                  std::function<void(const T &)> pruefe,
                                  std::function<void(const T &)> danach) -> QFuture<void>
{
    return m_schlange.einreihen([this, satz = std::move(satz), pruefe, danach]() mutable {
        if (pruefe)
            pruefe(satz);
        // Asked before the write so that the caller gets a message naming the value, not a
        // constraint error from the table's unique index.
        pruefeEindeutig(satz);
        bereich::schreibe(datenbank(), m_art.tabelle, m_codec.zeile(satz));
        setzeInListe(satz);
        schreibeCloud(satz);
        if (danach)
            danach(satz);
    });
}

// Stores the records up to the first one refused and reports the refusal afterwards. With five
// records and the third refused, two are stored, danach receives 2 and the future still ends with
// the third one's exception. The returned future belongs to a promise of its own, because the
// queue step returns long before the worker is done.
template <typename T>
auto BereichsStore<T>::fuegeAlleHinzu(QList<T> saetze,
                                      std::function<void(const T &)> pruefe,
                                      std::function<void(qsizetype)> danach) -> QFuture<void>
{
    auto fertig = std::make_shared<fortsetzung::GehaltenesVersprechen<void>>();
    QFuture<void> ergebnis = fertig->versprechen.future();
    (void)m_schlange.einreihen(
        [this, saetze = std::move(saetze), pruefe, danach, fertig]() mutable {
            // Unique value to the id that holds it, read once for the whole batch. Accepted
            // records are added as the loop goes, so two new records with the same value collide
            // although neither is in the table yet.
            QHash<QString, QString> belegt;
            if (m_art.eindeutig)
                belegt = bereich::eindeutigeWerte(datenbank(), m_art.tabelle);
            qsizetype genommen = 0;
            std::exception_ptr abgelehnt;
            for (const T &satz : std::as_const(saetze)) {
                try {
                    if (pruefe)
                        pruefe(satz);
                    if (m_art.eindeutig) {
                        const QString &wert = satz.*(m_art.eindeutig);
                        const auto it = belegt.constFind(wert);
                        // An empty value may occur any number of times, and a record may keep a
                        // value it already holds under its own id.
                        if (!wert.isEmpty() && it != belegt.cend()
                            && it.value() != satz.*(m_art.id))
                            throw Fehler(QStringLiteral("Der Wert ") + wert
                                         + QStringLiteral(" ist bereits vergeben."));
                        if (!wert.isEmpty())
                            belegt.insert(wert, satz.*(m_art.id));
                    }
                } catch (...) {
                    // Kept, not thrown on: the records before this one are still to be written,
                    // and the exception is handed out at the end.
                    abgelehnt = std::current_exception();
                    break;
                }
                // Reached only by a record that passed both checks, so the count is also the
                // length of the accepted front part.
                ++genommen;
            }
            // The records taken are the first ones: handed on whole, not copied one by one on this
            // thread (and released here after the step).
            QList<T> angenommen = genommen == saetze.size() ? std::exchange(saetze, {})
                                                            : std::as_const(saetze).first(genommen);
            saetze = {};
            // Settles the promise on every way out. finish() is needed after an exception too,
            // since the future counts as finished only then.
            const auto beenden = [fertig](std::exception_ptr fehler) {
                if (fehler)
                    fertig->versprechen.setException(fehler);
                fertig->gehalten = true;
                fertig->versprechen.finish();
            };
            // Nothing to write, so no worker starts and the queue is not held. An empty input ends
            // well, as abgelehnt is null; a refused first record ends with its exception. danach
            // is not called in either case.
            if (angenommen.isEmpty()) {
                beenden(abgelehnt);
                return;
            }
            // The rows, their one transaction, the cloud copies and the list's order are made in a
            // worker on a connection of its own while the queue waits: thousands of records at once
            // (a restore) would hold the UI thread for seconds.
            m_schlange.halte();
            // The user is read here, on the store's thread. The worker gets copies of all it needs
            // and touches no member of the store.
            const BereichsNutzer n = nutzer();
            const qsizetype anzahl = angenommen.size();
            auto arbeit = QtConcurrent::run([art = m_art,
                                             codec = m_codec,
                                             pfad = datenbank().pfad(),
                                             angenommen = std::move(angenommen),
                                             n]() mutable {
                StapelSchreiben s;
                // The error crosses to the store's thread as text in the result, so taking the
                // result there does not throw it again.
                try {
                    QList<QVariantList> zeilen;
                    zeilen.reserve(angenommen.size());
                    for (const T &satz : std::as_const(angenommen))
                        zeilen << codec.zeile(satz);
                    const auto db = Datenbank::oeffne(pfad, art.schema);
                    db->stapel(bereich::upsertSql(art.tabelle), zeilen);
                    // Cloud copies and ids are taken while angenommen still holds the records; it
                    // is moved into the result at the end.
                    s.cloud = cloudStapel(art, codec, angenommen, n, true);
                    for (const T &satz : std::as_const(angenommen))
                        s.ids.insert(satz.*(art.id));
                    // setzeAlleInListe() merges and relies on the batch being sorted by the same
                    // comparison as the list.
                    if (art.vor)
                        std::stable_sort(angenommen.begin(), angenommen.end(), art.vor);
                    s.sortiert = std::move(angenommen);
                } catch (const std::exception &e) {
                    s.fehler = fehlerText(e);
                }
                return s;
            });
            (void)fortsetzung::wennFertig(
                arbeit,
                this,
                [this, anzahl, danach, abgelehnt, beenden](QFuture<StapelSchreiben> f) {
                    StapelSchreiben s = f.takeResult();
                    // The database error takes the place of an earlier refusal, because in this
                    // case not even the accepted records were stored.
                    if (s.fehler) {
                        m_schlange.gibFrei();
                        beenden(std::make_exception_ptr(Fehler(*s.fehler)));
                        return;
                    }
                    // Starts with the refusal, if there was one. An exception from the list, the
                    // upload or danach replaces it, but the rows stay written.
                    std::exception_ptr fehler = abgelehnt;
                    try {
                        setzeAlleInListe(std::move(s.sortiert), s.ids);
                        sendeCloudStapel(s.cloud);
                        if (danach)
                            danach(anzahl);
                    } catch (...) {
                        fehler = std::current_exception();
                    }
                    // The queue must be released on the failing path as well as here, or later
                    // operations would wait forever. It comes before the promise is settled, so
                    // whoever reacts to the future finds the queue free.
                    m_schlange.gibFrei();
                    beenden(fehler);
                });
        });
    return ergebnis;
}

// Changes one record, starting from the stored row and not from the list, and reads it inside the
// queue step so that changes queued earlier are included. A missing record ends the future with
// nichtGefunden.
template <typename T>
auto BereichsStore<T>::aendere(const QString &id,
                               Aenderung aenderung,
                               Protokoll protokoll,
                               const QString &nichtGefunden,
                               std::function<void(const T &)> danach) -> QFuture<void>
{
    return m_schlange.einreihen([this, id, aenderung, protokoll, nichtGefunden, danach] {
        const T alt = gespeichert(id, nichtGefunden);
        T neu = alt;
        aenderung(neu);
        // Set after aenderung, so a time the callback sets itself is overwritten. It follows from
        // the former time as well as the clock, because uploads and the sync compare these times
        // to tell which copy is the later one.
        neu.*(m_art.geaendertAm) = bereich::folgeZeit(alt.*(m_art.geaendertAm), jetzt());
        pruefeEindeutig(neu);
        std::function<void()> protokollGespeichert;
        // The log entry and the record share one transaction, so neither is kept without the
        // other. What protokoll returns is called further down, after the commit, when the entry
        // is really stored.
        datenbank().transaktion([&] {
            if (protokoll)
                protokollGespeichert = protokoll(alt, neu);
            bereich::schreibe(datenbank(), m_art.tabelle, m_codec.zeile(neu));
        });
        setzeInListe(neu);
        schreibeCloud(neu);
        if (protokollGespeichert)
            protokollGespeichert();
        if (danach)
            danach(neu);
    });
}

// Leaves geaendertAm to the callback and uploads nothing, so the change does not pass for a newer
// version of the record. It also skips the uniqueness check, so aenderung should leave the unique
// field alone.
template <typename T>
auto BereichsStore<T>::speichereNurLokal(const QString &id, Aenderung aenderung) -> QFuture<void>
{
    return m_schlange.einreihen([this, id, aenderung] {
        T neu = gespeichert(id, {});
        aenderung(neu);
        bereich::schreibe(datenbank(), m_art.tabelle, m_codec.zeile(neu));
        setzeInListe(neu);
    });
}

// Unlike fuegeAlleHinzu(), this is all or nothing: an exception for one record rolls back the
// whole batch. aenderung and nurLokal run in the worker, so they must not touch the store or the
// UI, and aenderung has to use the database it is given.
template <typename T>
auto BereichsStore<T>::aendereAlle(QStringList ids,
                                   StapelAenderung aenderung,
                                   std::function<bool(const T &)> nurLokal,
                                   std::function<void(const QList<T> &)> danach) -> QFuture<void>
{
    auto fertig = std::make_shared<fortsetzung::GehaltenesVersprechen<void>>();
    QFuture<void> ergebnis = fertig->versprechen.future();
    (void)m_schlange.einreihen([this,
                                ids = std::move(ids),
                                aenderung = std::move(aenderung),
                                nurLokal = std::move(nurLokal),
                                danach = std::move(danach),
                                fertig]() mutable {
        const auto beenden = [fertig](std::exception_ptr fehler) {
            if (fehler)
                fertig->versprechen.setException(fehler);
            fertig->gehalten = true;
            fertig->versprechen.finish();
        };
        if (ids.isEmpty()) {
            beenden(nullptr);
            return;
        }
        // Reading, changing and writing thousands of records would hold the UI thread for
        // seconds; the worker does it under the file's write lock while the queue waits, so
        // the records it reads are the ones it replaces.
        m_schlange.halte();
        // The clock is read once here, so all records of the batch are stamped from the same
        // moment.
        auto arbeit = QtConcurrent::run([art = m_art,
                                         codec = m_codec,
                                         pfad = datenbank().pfad(),
                                         ids = std::move(ids),
                                         aenderung = std::move(aenderung),
                                         nurLokal = std::move(nurLokal),
                                         n = nutzer(),
                                         jetzt = jetzt()] {
            StapelSchreiben s;
            try {
                const auto db = Datenbank::oeffne(pfad, art.schema);
                const QString lies =
                    QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(art.tabelle.tabelle);
                QList<T> geschrieben;
                QList<T> zuSenden;
                db->gesperrteTransaktion([&] {
                    QList<T> alt;
                    alt.reserve(ids.size());
                    // An id without a row is passed over without an error.
                    for (const QString &id : std::as_const(ids))
                        if (const auto z = db->eine(lies, {id}))
                            alt.append(codec.ausZeile(*z));
                    QList<T> neu = alt;
                    // Old and new records are paired by index, so aenderung may edit the records
                    // in place but must keep their order and number.
                    aenderung(*db, neu);
                    for (qsizetype i = 0; i < neu.size() && i < alt.size(); ++i) {
                        T &satz = neu[i];
                        // A record the callback left as it was is not written, gets no new time
                        // and is not uploaded.
                        if (satz == alt.at(i))
                            continue;
                        // Asked of the changed record, so one batch can mix both kinds: a local
                        // one keeps its time and stays out of zuSenden, but is written and shown
                        // like the others.
                        const bool lokal = nurLokal && nurLokal(satz);
                        if (!lokal)
                            satz.*(art.geaendertAm) =
                                bereich::folgeZeit(alt.at(i).*(art.geaendertAm), jetzt);
                        // Looks through the same connection and so sees the rows this transaction
                        // has already written. If the first record gives up the value 7 and the
                        // second takes it, that passes; in the reverse order the check throws.
                        if (art.eindeutig
                            && bereich::belegtVon(
                                *db, art.tabelle, satz.*(art.eindeutig), satz.*(art.id)))
                            throw Fehler(QStringLiteral("Der Wert ") + satz.*(art.eindeutig)
                                         + QStringLiteral(" ist bereits vergeben."));
                        bereich::schreibe(*db, art.tabelle, codec.zeile(satz));
                        geschrieben.append(satz);
                        if (!lokal)
                            zuSenden.append(satz);
                    }
                });
                s.cloud = cloudStapel(art, codec, zuSenden, n);
                for (const T &satz : std::as_const(geschrieben))
                    s.ids.insert(satz.*(art.id));
                if (art.vor)
                    std::stable_sort(geschrieben.begin(), geschrieben.end(), art.vor);
                s.sortiert = std::move(geschrieben);
            } catch (const std::exception &e) {
                s.fehler = fehlerText(e);
            }
            return s;
        });
        (void)fortsetzung::wennFertig(
            arbeit, this, [this, danach, beenden](QFuture<StapelSchreiben> f) {
                StapelSchreiben s = f.takeResult();
                if (s.fehler) {
                    m_schlange.gibFrei();
                    beenden(std::make_exception_ptr(Fehler(*s.fehler)));
                    return;
                }
                // Kept for danach, because the next call moves the records out of s.sortiert.
                const QList<T> geschrieben = s.sortiert;
                std::exception_ptr fehler;
                try {
                    ersetzeAlleInListe(std::move(s.sortiert), s.ids);
                    sendeCloudStapel(s.cloud);
                    if (danach && !geschrieben.isEmpty())
                        danach(geschrieben);
                } catch (...) {
                    fehler = std::current_exception();
                }
                m_schlange.gibFrei();
                beenden(fehler);
            });
    });
    return ergebnis;
}

// Without pruefe the record is not looked up in the table, so deleting an unknown id is no error
// and nichtGefunden goes unused. No cloud call is made here; the tombstone is what records the
// deletion.
template <typename T>
auto BereichsStore<T>::entferne(const QString &id,
                                std::function<void(const T &)> pruefe,
                                const QString &nichtGefunden) -> QFuture<void>
{
    return m_schlange.einreihen([this, id, pruefe, nichtGefunden] {
        if (pruefe)
            pruefe(gespeichert(id, nichtGefunden));
        // the deletion is the record's last version: later than the one it removes
        const std::optional<T> alt = finde(id);
        const QDateTime zeit =
            bereich::folgeZeit(alt ? (*alt).*(m_art.geaendertAm) : QDateTime(), jetzt());
        // Row and tombstone go together: a deletion without its tombstone would leave no trace
        // that the record was removed on purpose.
        datenbank().transaktion([&] {
            bereich::loesche(datenbank(), m_art.tabelle, id);
            if (m_art.grabsteine)
                datenbank().merkeGrabstein(m_art.tabelle.tabelle, id, zeit);
        });
        entferneAusListe(id);
        // Lets holeNeuereFassungen() tell a record deleted here during its sync from one that the
        // sync took away.
        if (m_holtNeuere)
            m_hierGeloescht.insert(id);
    });
}

template <typename T> auto BereichsStore<T>::inReihe(std::function<void()> arbeit) -> QFuture<void>
{
    return m_schlange.einreihen(std::move(arbeit));
}

// Empties the whole table, including rows the list does not show, without writing tombstones or
// telling the cloud.
template <typename T> auto BereichsStore<T>::leeren() -> void
{
    (void)m_schlange.einreihen([this] {
        datenbank().ausfuehren(QStringLiteral("DELETE FROM ") + m_art.tabelle.tabelle);
        m_liste.clear();
        emit geaendert();
    });
}

template <typename T>
auto BereichsStore<T>::gespeichert(const QString &id, const QString &nichtGefunden) const -> T
{
    // Read from its cells as a load reads it: through a value tree of its row, a large record
    // (an order of hundreds of lines) cost half its save. Only a row with columns this build
    // does not know is read whole, so the record keeps their values.
    std::optional<T> satz;
    // False means that the file has a column this build does not know: with 12 known columns and
    // 13 in the file, nothing is read here and the whole row is fetched below. A missing row still
    // gives true and leaves satz empty.
    const bool gelesen =
        bereich::liesZeile(datenbank(), m_art.tabelle, id, [&](const ZeilenSicht &z) {
            bereich::ZeilenLeser leser;
            satz = m_codec.ausZeile(z, leser);
        });
    if (!gelesen)
        if (const auto z = datenbank().eine(
                QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(m_art.tabelle.tabelle), {id}))
            satz = m_codec.ausZeile(*z);
    if (!satz)
        throw Fehler(nichtGefunden.isEmpty()
                         ? QStringLiteral("Datensatz ") + id + QStringLiteral(" nicht gefunden")
                         : nichtGefunden);
    return *std::move(satz);
}

// Asks the table and not the list, since a row the current user does not see can hold the value
// too. An empty value counts as free. The field m_art.eindeutig and the column named in
// m_art.tabelle must be the same one.
template <typename T> auto BereichsStore<T>::pruefeEindeutig(const T &satz) const -> void
{
    if (!m_art.eindeutig)
        return;
    if (const auto anderer = bereich::belegtVon(
            datenbank(), m_art.tabelle, satz.*(m_art.eindeutig), satz.*(m_art.id)))
        throw Fehler(QStringLiteral("Der Wert ") + satz.*(m_art.eindeutig)
                     + QStringLiteral(" ist bereits vergeben."));
}

template <typename T>
auto BereichsStore<T>::schreibeCloud(const T &satz, const BereichsNutzer &n) -> void
{
    if (!bereich::darfHochladen(m_art, satz, n))
        return;
    // The owner is filled in on a copy, so the local row and the list keep their empty owner.
    T kopie = satz;
    if ((kopie.*(m_art.eigentuemerId)).isEmpty())
        kopie.*(m_art.eigentuemerId) = n.uid;
    const CloudMap daten = m_codec.cloud(kopie);
    const QString pfad = m_art.sammlung + u'/' + kopie.*(m_art.id);
    const QString tag = m_art.tag;
    beobachteUpload(m_dienste.dokumente.setze(pfad, daten, Schreibart::zusammenfuehren),
                    QStringLiteral("Upload"),
                    pfad,
                    {{kopie.*(m_art.id), kopie.*(m_art.geaendertAm)}});
    // The company's copy is a second, independent write. Its failure is only logged; refusals are
    // handled through the answer to the record's own copy above.
    if (!n.firmaId.isEmpty()) {
        const QString spiegel = sammlungen::firmen + u'/' + n.firmaId + u'/' + m_art.firmenSammlung
            + u'/' + kopie.*(m_art.id);
        m_dienste.dokumente.setze(spiegel, daten, Schreibart::zusammenfuehren)
            .onFailed([spiegel, tag](const std::exception &e) {
                firestoreFehlerLoggen(e, QStringLiteral("Firmen-Kopie"), spiegel, tag);
            });
    }
}

// Logs a failed upload and sorts the failures: a missing permission is signalled for each record,
// a refusal as older may fetch the newer copy, and the rest ends with the log. fassungen holds the
// change time each id was sent with.
template <typename T>
auto BereichsStore<T>::beobachteUpload(QFuture<void> zukunft,
                                       const QString &operation,
                                       const QString &pfad,
                                       const QHash<QString, QDateTime> &fassungen) -> void
{
    const QString tag = m_art.tag;
    zukunft.onFailed([operation, pfad, tag](const std::exception &e) {
        firestoreFehlerLoggen(e, operation, pfad, tag);
    });
    (void)fortsetzung::wennFertig(zukunft, this, [this, fassungen](const QFuture<void> &f) {
        try {
            // Rethrows the upload's exception; if it returns normally, the copy was taken and
            // nothing is left to do.
            QFuture<void>(f).waitForFinished();
        } catch (const std::exception &e) {
            if (!cloud::istNeuereFassungVorhanden(e)) {
                if (const auto *f = dynamic_cast<const CloudFehler *>(&e);
                    f && f->code() == QStringLiteral("permission-denied"))
                    for (auto it = fassungen.cbegin(); it != fassungen.cend(); ++it)
                        emit hochladenAbgelehnt(it.key(), f->meldung().value_or(QString()));
                return;
            }
            // Uploads are not awaited, so a record's next version may reach the cloud before
            // the one before it, which is then refused as older: that change is not lost, it
            // went up within the later one, whose own answer tells. Only a copy that is still
            // the record's version here is a change the cloud did not take.
            QStringList ids;
            for (auto it = fassungen.cbegin(); it != fassungen.cend(); ++it) {
                const auto satz = finde(it.key());
                // Sent with 10:00 while the record here is at 10:05: a later version is on its
                // way, so this refusal is ignored. If the record is still at 10:00, it is fetched.
                // An id missing from the list or sent without a valid time is fetched as well.
                if (satz && it.value().isValid() && it.value() < (*satz).*(m_art.geaendertAm))
                    continue;
                ids << it.key();
            }
            if (!ids.isEmpty())
                holeNeuereFassungen(ids);
        }
    });
}

// Gathers refused records and fetches them with one sync at a time. Ids that arrive during a sync
// wait in m_veraltet, and the call with an empty list at the end starts the next round for them.
template <typename T> auto BereichsStore<T>::holeNeuereFassungen(const QStringList &ids) -> void
{
    for (const QString &id : ids) {
        // Read back once: a copy refused again right after is not fetched in a loop.
        if (m_nachgeholt.remove(id))
            continue;
        if (const auto satz = finde(id))
            m_veraltet.insert(id, (*satz).*(m_art.geaendertAm));
    }
    if (m_holtNeuere || m_veraltet.isEmpty())
        return;
    m_holtNeuere = true;
    // Emptied before the sync starts, so that refusals arriving meanwhile are collected apart from
    // this round.
    const QHash<QString, QDateTime> veraltet = std::exchange(m_veraltet, {});
    // The sync takes the cloud's copy wherever it is the later one, which it is for these.
    (void)fortsetzung::wennFertig(synchronisiere(), this, [this, veraltet] {
        m_holtNeuere = false;
        for (auto it = veraltet.cbegin(); it != veraltet.cend(); ++it) {
            // With 10:00 noted, a record now at 10:07 was replaced and is announced, while one
            // still at 10:00 is not. One that has gone without being deleted here is announced if
            // a valid time was noted.
            const auto satz = finde(it.key());
            if (!satz && m_hierGeloescht.remove(it.key()))
                continue;
            // a deletion given way (remembered without a time) is told of once the record is
            // back
            if (satz ? !((*satz).*(m_art.geaendertAm) > it.value()) : !it.value().isValid())
                continue;
            m_nachgeholt.insert(it.key());
            emit neuereFassungUebernommen(it.key());
        }
        if (!m_veraltet.isEmpty())
            holeNeuereFassungen({});
        else
            m_hierGeloescht.clear();
    });
}

template <typename T>
auto BereichsStore<T>::schreibeCloudStapel(const QList<T> &saetze, const BereichsNutzer &n) -> void
{
    sendeCloudStapel(cloudStapel(m_art, m_codec, saetze, n));
}

// Builds the batches without sending them. The workers call it off the store's thread, so
// everything comes in as a parameter and no member is used. Without a signed-in user the result is
// empty.
template <typename T>
auto BereichsStore<T>::cloudStapel(const BereichsArt<T> &art,
                                   const BereichsCodec<T> &codec,
                                   const QList<T> &saetze,
                                   const BereichsNutzer &n,
                                   bool nurEigene) -> QList<SchreibStapel>
{
    QList<SchreibStapel> alle;
    if (n.uid.isEmpty())
        return alle;
    // Counts records, not writes: with a company each record is written twice, so a full batch
    // holds 500 writes. 600 uploadable records give batches of 250, 250 and 100.
    constexpr qsizetype stapelGroesse = 250;
    SchreibStapel stapel;
    qsizetype imStapel = 0;
    for (const T &satz : saetze) {
        if (!bereich::darfHochladen(art, satz, n, !nurEigene))
            continue;
        T kopie = satz;
        if ((kopie.*(art.eigentuemerId)).isEmpty())
            kopie.*(art.eigentuemerId) = n.uid;
        const CloudMap daten = codec.cloud(kopie);
        stapel.setze(art.sammlung + u'/' + kopie.*(art.id), daten, Schreibart::zusammenfuehren);
        if (!n.firmaId.isEmpty())
            stapel.setze(sammlungen::firmen + u'/' + n.firmaId + u'/' + art.firmenSammlung + u'/'
                             + kopie.*(art.id),
                         daten,
                         Schreibart::zusammenfuehren);
        if (++imStapel == stapelGroesse) {
            alle.append(std::move(stapel));
            stapel = SchreibStapel();
            imStapel = 0;
        }
    }
    if (!stapel.istLeer())
        alle.append(std::move(stapel));
    return alle;
}

template <typename T>
auto BereichsStore<T>::sendeCloudStapel(const QList<SchreibStapel> &alle) -> void
{
    // The trailing slash makes the rest of the path the bare id and keeps out collections whose
    // names merely begin the same.
    const QString eigene = m_art.sammlung + u'/';
    for (const SchreibStapel &stapel : alle) {
        // the copy's change time under the key a tombstone carries it too
        QHash<QString, QDateTime> fassungen;
        // The company copies in the batch are passed over, as they concern the same records. A
        // time that cannot be read becomes an invalid one, which beobachteUpload() treats as still
        // current.
        for (const Schreibvorgang &v : stapel.vorgaenge())
            if (v.pfad.startsWith(eigene))
                fassungen.insert(
                    v.pfad.mid(eigene.size()),
                    datum::ausIso(v.daten.value(QStringLiteral("geaendertAm")).textOder())
                        .value_or(QDateTime()));
        beobachteUpload(m_dienste.dokumente.schreibe(stapel),
                        QStringLiteral("Upload"),
                        QStringLiteral("Stapel"),
                        fassungen);
    }
}

// Expects sortiert in the order of m_art.vor. Old versions are removed first because a changed
// record may belong elsewhere. The list A, C, E with the batch B, C becomes A, E, then A, E, B, C,
// and the merge at position 2 gives A, B, C, E.
template <typename T>
auto BereichsStore<T>::setzeAlleInListe(QList<T> sortiert, const QSet<QString> &ids) -> void
{
    if (sortiert.isEmpty())
        return;
    // Changes made during a load are noted by id, with null standing for a removed record.
    if (m_laedt)
        for (const T &satz : std::as_const(sortiert))
            m_waehrendLaden.insert(satz.*(m_art.id), std::make_shared<T>(satz));
    m_liste.removeIf([&](const T &s) { return ids.contains(s.*(m_art.id)); });
    const qsizetype alt = m_liste.size();
    if (alt == 0)
        m_liste = std::move(sortiert);
    else
        m_liste.append(std::move(sortiert));
    if (m_art.vor && alt > 0)
        std::inplace_merge(m_liste.begin(), m_liste.begin() + alt, m_liste.end(), m_art.vor);
    emit geaendert();
}

// Swaps records in place when each one is already in the list and keeps its sort position, which
// spares removing and merging. Otherwise setzeAlleInListe() does the work.
template <typename T>
auto BereichsStore<T>::ersetzeAlleInListe(QList<T> sortiert, const QSet<QString> &ids) -> void
{
    QHash<QString, qsizetype> imStapel;
    imStapel.reserve(sortiert.size());
    for (qsizetype i = 0; i < sortiert.size(); ++i)
        imStapel.insert(sortiert.at(i).*(m_art.id), i);
    // (place in the list, place in the batch)
    std::vector<std::pair<qsizetype, qsizetype>> stellen;
    stellen.reserve(std::size_t(sortiert.size()));
    const QList<T> &liste = m_liste;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const auto it = imStapel.constFind(liste.at(i).*(m_art.id));
        if (it == imStapel.cend())
            continue;
        const T &alt = liste.at(i);
        const T &neu = sortiert.at(*it);
        // Neither sorts before the other, so the new version may stand where the old one stood. If
        // one does, the place may be wrong and the whole batch is merged anew.
        if (m_art.vor && (m_art.vor(alt, neu) || m_art.vor(neu, alt))) {
            setzeAlleInListe(std::move(sortiert), ids);
            return;
        }
        stellen.emplace_back(i, *it);
    }
    // Fewer places than records means that some are not in the list yet; the merge adds them.
    if (qsizetype(stellen.size()) != sortiert.size()) {
        setzeAlleInListe(std::move(sortiert), ids);
        return;
    }
    if (m_laedt)
        for (const T &satz : std::as_const(sortiert))
            m_waehrendLaden.insert(satz.*(m_art.id), std::make_shared<T>(satz));
    // Moved only after all records were checked, so the fallbacks above still receive a complete
    // batch.
    for (const auto &[inListe, inStapel] : stellen)
        m_liste[inListe] = std::move(sortiert[inStapel]);
    emit geaendert();
}

template <typename T> auto BereichsStore<T>::setzeInListe(const T &satz, bool melden) -> void
{
    const QString &id = satz.*(m_art.id);
    if (m_laedt)
        m_waehrendLaden.insert(id, std::make_shared<T>(satz));
    // Called with false for two reasons: listeners do not see the list without the record, and the
    // entry just noted for a running load is not overwritten with null.
    entferneAusListe(id, false);
    // upper_bound puts the record behind those with an equal sort key; without a comparison it
    // goes to the end.
    const auto pos = m_art.vor ? std::upper_bound(m_liste.begin(), m_liste.end(), satz, m_art.vor)
                               : m_liste.end();
    m_liste.insert(pos, satz);
    if (melden)
        emit geaendert();
}

template <typename T>
auto BereichsStore<T>::entferneAusListe(const QString &id, bool melden) -> void
{
    // melden also tells a real deletion from the removal inside setzeInListe(), and only the
    // former is noted as removed.
    if (m_laedt && melden)
        m_waehrendLaden.insert(id, nullptr);
    for (qsizetype i = 0; i < m_liste.size(); ++i) {
        if (m_liste[i].*(m_art.id) == id) {
            m_liste.removeAt(i);
            break;
        }
    }
    if (melden)
        emit geaendert();
}
