#include "provider/backup/KundenSicherung.h"

#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "models/kunden/KundeModel.h"
#include "plattform/Fortsetzung.h"
#include "provider/backup/BackupBereich.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QList>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <cstddef>
#include <memory>

using namespace Qt::StringLiterals;

namespace backup {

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
    BackupEintrag eintrag {std::move(teil), u"Kunde(n)"_s, {}, {}};
    // The customers are decoded on all threads in a worker and the missing ones go to the list
    // in one step, stored in one transaction off the UI thread: the UI thread only hands them
    // over. A customer the backup holds twice is taken once.
    eintrag.hinzufuegen = [liste,
                           b = &bereich](std::shared_ptr<const json::Json> roh) -> QFuture<int> {
        QFuture<QList<KundeModel>> gelesen = QtConcurrent::run([roh = std::move(roh)]() mutable {
            QList<KundeModel> kunden;
            if (roh && roh->is_array()) {
                kunden.resize(static_cast<qsizetype>(roh->size()));
                json::detail::liesVerteilt(kunden.size(), [&](qsizetype i) {
                    kunden[i] = json::lese<KundeModel>((*roh)[static_cast<std::size_t>(i)]);
                });
            }
            // the backup's tree goes here, off the UI thread
            roh.reset();
            return kunden;
        });
        return fortsetzung::wennFertig(
                   gelesen,
                   b,
                   [liste](const QList<KundeModel> &kunden) -> QFuture<int> {
                       QSet<QString> ids;
                       for (const KundeModel &k : liste->liste())
                           ids.insert(k.id);
                       QList<KundeModel> neue;
                       neue.reserve(kunden.size());
                       for (const KundeModel &k : kunden) {
                           if (ids.contains(k.id))
                               continue;
                           ids.insert(k.id);
                           neue.append(k);
                       }
                       if (neue.isEmpty())
                           return QtFuture::makeReadyFuture(0);
                       const int anzahl = int(neue.size());
                       return liste->kundenHinzufuegen(std::move(neue)).then([anzahl] {
                           return anzahl;
                       });
                   })
            .unwrap();
    };
    bereich.registriere(std::move(eintrag));
}

} // namespace backup
