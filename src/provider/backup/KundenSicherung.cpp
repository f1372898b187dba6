#include "provider/backup/KundenSicherung.h"

#include "kern/json/Schema.h"
#include "models/kunden/KundeModel.h"
#include "provider/backup/BackupBereich.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QSet>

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
    BackupEintrag eintrag {std::move(teil), u"Kunde(n)"_s, {}, {}};
    eintrag.hinzufuegen = [liste, b = &bereich](const json::Json &j) -> QFuture<int> {
        QSet<QString> ids;
        for (const KundeModel &k : liste->liste())
            ids.insert(k.id);
        QList<Datensatz> datensaetze;
        for (const json::Json &roh : j) {
            const KundeModel k = json::lese<KundeModel>(roh);
            datensaetze.append({k.id, [liste, k] { return liste->kundeHinzufuegen(k); }});
        }
        return fuegeFehlendeHinzu(b, datensaetze, std::move(ids));
    };
    bereich.registriere(std::move(eintrag));
}

} // namespace backup
