#include "provider/backup/KundenSicherung.h"

#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "models/kunden/KundeModel.h"
#include "provider/backup/BackupBereich.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QPointer>
#include <QSet>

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
        for (const KundeModel &k : liste->liste())
            j.push_back(json::schreibe(k));
        return j;
    };
    teil.pruefen = [](const json::Json &j) {
        for (const json::Json &k : j)
            (void)json::lese<KundeModel>(k);
    };
    BackupWiederherstellung zurueck;
    zurueck.schluessel = teil.schluessel;
    zurueck.bezeichnung = u"Kunde(n)"_s;
    zurueck.hinzufuegen = [liste, b = &bereich](const json::Json &j) -> QFuture<int> {
        QSet<QString> ids;
        for (const KundeModel &k : liste->liste())
            ids.insert(k.id);
        auto anzahl = std::make_shared<int>(0);
        QList<Schritt> schritte;
        for (const json::Json &roh : j) {
            const KundeModel k = json::lese<KundeModel>(roh);
            if (ids.contains(k.id))
                continue;
            ids.insert(k.id);
            schritte.append([liste, k, anzahl] {
                return liste->kundeHinzufuegen(k).then([anzahl] { ++*anzahl; });
            });
        }
        return nacheinander(b, std::move(schritte))
            .then([anzahl](const std::optional<QString> &fehler) {
                if (fehler)
                    throw Fehler(*fehler);
                return *anzahl;
            });
    };
    bereich.registriere(std::move(teil), std::move(zurueck));
}

} // namespace backup
