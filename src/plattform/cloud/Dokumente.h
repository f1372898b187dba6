#pragma once

#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/SchreibStapel.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CloudFehler;
class QObject;

// One document as read: its full path ("kunden/K1"), its id (the last path segment) and its
// data; a missing document has `existiert` false and no data.
struct Dokument
{
    QString pfad;
    QString id;
    bool existiert = false;
    CloudMap daten;

    bool operator==(const Dokument &) const = default;
};

// One document of a query as text: its data as the JSON object cloud::zuJson makes of it, read
// without building the map (a sync compares versions before it decodes anything).
struct DokumentText
{
    QString pfad;
    QString id;
    QByteArray text;
};

// A live listener; destroying it cancels the listener, and nothing is delivered afterwards.
class Beobachtung
{
public:
    virtual ~Beobachtung() = default;
};

// The reads and writes of one transaction. Reads come first, then writes; the writes are
// applied together only when no document read has changed in the meantime.
class Transaktion
{
public:
    virtual ~Transaktion() = default;

    // Throws CloudFehler (a refused read, for instance).
    [[nodiscard]] virtual Dokument lies(const QString &pfad) = 0;
    virtual void setze(const QString &pfad, const CloudMap &daten, Schreibart art) = 0;
    virtual void aktualisiere(const QString &pfad, const CloudMap &felder) = 0;
    virtual void loesche(const QString &pfad) = 0;
};

// The cloud document store: documents in collections, addressed by slash-separated paths
// ("firmen/F1/kunden/K1"). Document ids are made by the client.
//
// Every operation answers asynchronously; a failure arrives as a CloudFehler in the future
// (codes "permission-denied", "not-found", "invalid-argument", "aborted", "unavailable",
// "unauthenticated", ...). A caller that must not wait for a write simply drops the future or
// attaches a continuation that logs the failure.
class Dokumente
{
public:
    // Where a read may be answered from; the hosted store can serve reads from its local
    // cache, `nurServer` insists on the server's answer.
    enum class Quelle { standard, nurServer };

    using DokumentAntwort = std::function<void(const Dokument &)>;
    using AbfrageAntwort = std::function<void(const QList<Dokument> &)>;
    using FehlerAntwort = std::function<void(const CloudFehler &)>;

    virtual ~Dokumente() = default;

    [[nodiscard]] virtual QFuture<Dokument> lies(const QString &pfad, Quelle quelle) = 0;
    [[nodiscard]] QFuture<Dokument> lies(const QString &pfad)
    {
        return lies(pfad, Quelle::standard);
    }
    [[nodiscard]] virtual QFuture<QList<Dokument>> abfragen(const Abfrage &abfrage) = 0;
    // The same documents as `abfragen`, as text. A store that keeps the text hands it on as it
    // is; the default writes the text of each map.
    [[nodiscard]] virtual QFuture<QList<DokumentText>> abfragenText(const Abfrage &abfrage);
    // The number of documents the query matches, with its limit applied.
    [[nodiscard]] virtual QFuture<qint64> zaehle(const Abfrage &abfrage) = 0;

    // Replaces the document, or merges the given fields into it (nested maps merge too);
    // either creates a missing document.
    virtual QFuture<void> setze(const QString &pfad, const CloudMap &daten, Schreibart art) = 0;
    // Changes the given fields; keys may be dotted paths ("onboardingPunkte.vertrag").
    // Fails with "not-found" when the document does not exist.
    virtual QFuture<void> aktualisiere(const QString &pfad, const CloudMap &felder) = 0;
    // Deleting a missing document is no error.
    virtual QFuture<void> loesche(const QString &pfad) = 0;
    // All writes of the batch, or none.
    virtual QFuture<void> schreibe(const SchreibStapel &stapel) = 0;

    // Runs `arbeit` and commits its writes; when a document it read changed before the commit,
    // `arbeit` runs again (a few times, then "aborted"). `arbeit` may run on another thread:
    // it touches nothing but the Transaktion and its own copies.
    template <typename T>
    [[nodiscard]] QFuture<T> transaktion(std::function<T(Transaktion &)> arbeit)
    {
        auto ergebnis = std::make_shared<std::optional<T>>();
        return fuehreTransaktionAus([arbeit = std::move(arbeit), ergebnis](Transaktion &t) {
                   *ergebnis = arbeit(t);
               })
            .then([ergebnis] { return std::move(**ergebnis); });
    }
    virtual QFuture<void> fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit) = 0;

    // Live listeners: the current state first, then every change, on `kontext`'s thread.
    // After an error the listener has ended. Nothing arrives once `kontext` is gone.
    [[nodiscard]] virtual std::unique_ptr<Beobachtung> beobachte(const QString &pfad,
                                                                 QObject *kontext,
                                                                 DokumentAntwort antwort,
                                                                 FehlerAntwort fehler) = 0;
    [[nodiscard]] virtual std::unique_ptr<Beobachtung> beobachte(const Abfrage &abfrage,
                                                                 QObject *kontext,
                                                                 AbfrageAntwort antwort,
                                                                 FehlerAntwort fehler) = 0;
    // Called each time every listener has received the store's latest state.
    [[nodiscard]] virtual std::unique_ptr<Beobachtung>
    beobachteSynchron(QObject *kontext, std::function<void()> imTakt, FehlerAntwort fehler) = 0;
};
