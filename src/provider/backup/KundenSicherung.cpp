#include "provider/backup/KundenSicherung.h"

#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "models/kunden/KundeModel.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "provider/backup/BackupBereich.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QList>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <cstddef>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace backup {

namespace {

// The customers a restore adds, worked out against the list as it stood when it began.
struct KundenSicherungFehlende
{
    QList<KundeModel> neue;
    QList<KundeModel> stand;
};

// The backup's customers that `vorhanden` does not hold, each id once, in the backup's order.
QList<KundeModel> kundenSicherungOhne(QList<KundeModel> kunden, const QList<KundeModel> &vorhanden)
{
    QSet<QString> ids;
    ids.reserve(vorhanden.size() + kunden.size());
    for (const KundeModel &k : vorhanden)
        ids.insert(k.id);
    kunden.removeIf([&ids](const KundeModel &k) {
        if (ids.contains(k.id))
            return true;
        ids.insert(k.id);
        return false;
    });
    return kunden;
}

} // namespace

void registriereKunden(BackupBereich &bereich, KundenListeNotifier &kunden)
{
    KundenListeNotifier *liste = &kunden;
    BackupTeil teil;
    teil.schluessel = u"kunden"_s;
    teil.abVersion = 2;
    teil.sammeln = [liste] {
        json::Json j = json::Json::array();
        // a backup holds each meeting's transcript in its note, as earlier builds wrote it
        for (const KundeModel &k : liste->alleMitInhalten())
            j.push_back(json::schreibe(k));
        return j;
    };
    teil.pruefen = [](const json::Json &j) {
        for (const json::Json &k : j)
            (void)json::lese<KundeModel>(k);
    };
    BackupEintrag eintrag {std::move(teil), {u"Kunde"_s, u"Kunden"_s}, {}, {}};
    // The customers are decoded on all threads in a worker, which also drops those the list
    // holds and makes the customers' file when there is none yet; the missing ones go to the
    // list in one step, stored in one transaction off the UI thread. The UI thread only hands
    // them over: on a busy machine ten thousand customers compared and copied there held it
    // for 40 ms. A customer the backup holds twice is taken once.
    eintrag.hinzufuegen = [liste,
                           b = &bereich](std::shared_ptr<const json::Json> roh) -> QFuture<int> {
        const Datenbank &datei = liste->store().datenbank();
        QString neueDatei;
        if (!datei.vorhanden())
            neueDatei = datei.pfad();
        QFuture<KundenSicherungFehlende> gelesen =
            QtConcurrent::run([roh = std::move(roh),
                               stand = liste->liste(),
                               neueDatei,
                               schema = liste->store().art().schema]() mutable {
                QList<KundeModel> kunden;
                if (roh && roh->is_array()) {
                    kunden.resize(static_cast<qsizetype>(roh->size()));
                    json::detail::liesVerteilt(kunden.size(), [&](qsizetype i) {
                        kunden[i] = json::lese<KundeModel>((*roh)[static_cast<std::size_t>(i)]);
                    });
                }
                // the backup's tree goes here, off the UI thread
                roh.reset();
                if (!neueDatei.isEmpty() && !kunden.isEmpty())
                    (void)Datenbank::oeffne(neueDatei, schema);
                KundenSicherungFehlende f;
                f.neue = kundenSicherungOhne(std::move(kunden), stand);
                f.stand = std::move(stand);
                return f;
            });
        return fortsetzung::wennFertig(
                   gelesen,
                   b,
                   [liste](QFuture<KundenSicherungFehlende> f) -> QFuture<int> {
                       f.waitForFinished();
                       if (f.isCanceled() || f.resultCount() == 0)
                           throw Fehler(u"Abgebrochen"_s);
                       KundenSicherungFehlende fehlende = f.takeResult();
                       // The list changed while the worker read (a sync, the user): compared
                       // again with the list as it is now.
                       const QList<KundeModel> &jetzt = liste->liste();
                       if (jetzt.constData() != fehlende.stand.constData()
                           || jetzt.size() != fehlende.stand.size())
                           fehlende.neue = kundenSicherungOhne(std::move(fehlende.neue), jetzt);
                       if (fehlende.neue.isEmpty())
                           return QtFuture::makeReadyFuture(0);
                       const int anzahl = int(fehlende.neue.size());
                       return liste->kundenHinzufuegen(std::move(fehlende.neue)).then([anzahl] {
                           return anzahl;
                       });
                   })
            .unwrap();
    };
    bereich.registriere(std::move(eintrag));
}

} // namespace backup
