#pragma once

#include "kern/Zeitpunkt.h"
#include "kern/json/Json.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/SatzIdentitaet.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <memory>
#include <utility>

class QObject;

// The cloud read side of every area's sync: collects each cloud copy of the area's records
// that the signed-in user may see and keeps one per record id, the most recently changed.
// It only reads; merging with the local rows and tombstones is the store's business.
class FirmenMirrorSyncHelper
{
public:
    struct Quelle
    {
        // the area's top-level collection ("auftraege")
        QString sammlung;
        // empty: no company, or the area has no company mirror
        QString firmaId;
        // the area's collection below the company document
        QString firmenSammlung;
        // the calling store's log tag ("AuftragSync")
        QString tag;
        QString lizenzSchluessel;
        // false: the member may not read the company's records of the area (see
        // `bereichsschutz::firmaLesbar`), so the company key's and the mirror's reads are left
        // out instead of being refused every round
        bool firmaLesbar = true;
        // Set where the area's module follows a field of the record (an attachment's kind):
        // the company key's and the mirror's reads ask only for these values of the field,
        // those whose module the member views.
        QString firmenFeld {};
        QStringList firmenWerte {};
    };

    // The documents in the order the merge considers them: the user's own (without those of
    // another company), the read list, the full-access list, the company key's, the company
    // mirror. A failed read is logged and skipped: a failure of one of the first three costs
    // all three; the last two fail alone. Nobody signed in (`uid` empty): nothing is read. The
    // last two are read only where `firmaLesbar` holds.
    [[nodiscard]] static QFuture<QList<Dokument>>
    ladeAngebote(Dokumente &dokumente, const QString &uid, const Quelle &quelle, QObject *kontext);

    // The same reads as text, for a reader that compares versions before it decodes anything.
    // `eigene` are the user's own documents including those of another company's key, which
    // the reader leaves out (`lizenzSchluessel` set and not the user's); `weitere` follow in
    // the order above.
    struct AngeboteText
    {
        QList<DokumentText> eigene;
        QList<DokumentText> weitere;
    };
    [[nodiscard]] static QFuture<AngeboteText> ladeAngeboteText(Dokumente &dokumente,
                                                                const QString &uid,
                                                                const Quelle &quelle,
                                                                QObject *kontext);

    // One record per id: a later `geaendertAm` replaces an earlier one, on equal times the one
    // offered first stays. A document the reader cannot read, or whose record names another id
    // than the document's, is logged and skipped.
    template <typename T>
    [[nodiscard]] static QHash<QString, T>
    fuehreZusammen(const QList<Dokument> &angebote,
                   const std::function<T(const json::Json &)> &leser,
                   const std::function<Zeitpunkt(const T &)> &geaendertAm,
                   const std::function<QString(const T &)> &idVon,
                   const QString &tag)
    {
        QHash<QString, T> ergebnis;
        ergebnis.reserve(angebote.size());
        for (const Dokument &d : angebote) {
            try {
                T satz = leser(cloud::zuJson(d.daten));
                const QString id = idVon(satz);
                cloud::pruefeSatzId(d.id, id);
                const auto it = ergebnis.constFind(id);
                if (it == ergebnis.cend() || geaendertAm(satz) > geaendertAm(it.value()))
                    ergebnis.insert(id, std::move(satz));
            } catch (const std::exception &e) {
                parseFehler(tag, d.id, e);
            }
        }
        return ergebnis;
    }

    // Reads and merges: the map id → record. Never fails while `kontext` lives (after, it
    // fails as every continuation of a gone context does). The decoding and merge run in a
    // worker (`leser` and the two accessors must touch no QObject): ten thousand records
    // would hold the UI thread for a third of a second.
    template <typename T>
    [[nodiscard]] static QFuture<QHash<QString, T>>
    ladeRemoteEintraege(Dokumente &dokumente,
                        const QString &uid,
                        const Quelle &quelle,
                        QObject *kontext,
                        std::function<T(const json::Json &)> leser,
                        std::function<Zeitpunkt(const T &)> geaendertAm,
                        std::function<QString(const T &)> idVon)
    {
        auto fertig = std::make_shared<fortsetzung::GehaltenesVersprechen<QHash<QString, T>>>();
        QFuture<QHash<QString, T>> ergebnis = fertig->versprechen.future();
        (void)fortsetzung::wennFertig(
            ladeAngebote(dokumente, uid, quelle, kontext),
            kontext,
            [fertig, leser, geaendertAm, idVon, tag = quelle.tag](QFuture<QList<Dokument>> f) {
                QList<Dokument> angebote;
                if (!f.isCanceled() && f.resultCount() > 0)
                    angebote = f.takeResult();
                // handed on, not copied: the documents are freed in the worker too
                (void)QtConcurrent::run([fertig,
                                         angebote = std::move(angebote),
                                         leser,
                                         geaendertAm,
                                         idVon,
                                         tag]() mutable {
                    fertig->versprechen.addResult(
                        fuehreZusammen<T>(angebote, leser, geaendertAm, idVon, tag));
                    angebote.clear();
                    fertig->gehalten = true;
                    fertig->versprechen.finish();
                });
            });
        return ergebnis;
    }

private:
    static void parseFehler(const QString &tag, const QString &docId, const std::exception &fehler);
};
