#include "provider/backup/KundenSicherung.h"

#include "kern/Fehler.h"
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
    // The missing customers go in batches of one step each: one transaction and one sorting
    // of the list per batch, where one customer at a time took the whole list each.
    eintrag.hinzufuegen = [liste, b = &bereich](const json::Json &j) -> QFuture<int> {
        constexpr qsizetype stapelGroesse = 1000;
        QSet<QString> ids;
        for (const KundeModel &k : liste->liste())
            ids.insert(k.id);
        QList<QList<KundeModel>> stapel;
        for (const json::Json &roh : j) {
            KundeModel k = json::lese<KundeModel>(roh);
            if (ids.contains(k.id))
                continue;
            ids.insert(k.id);
            if (stapel.isEmpty() || stapel.last().size() == stapelGroesse)
                stapel.append(QList<KundeModel>());
            stapel.last().append(std::move(k));
        }
        auto anzahl = std::make_shared<int>(0);
        QList<backup::Schritt> schritte;
        for (const QList<KundeModel> &teil : std::as_const(stapel))
            schritte.append([liste, teil, anzahl] {
                return liste->kundenHinzufuegen(teil).then(
                    [anzahl, n = int(teil.size())] { *anzahl += n; });
            });
        return backup::nacheinander(b, std::move(schritte))
            .then([anzahl](const std::optional<QString> &fehler) {
                if (fehler)
                    throw Fehler(*fehler);
                return *anzahl;
            });
    };
    bereich.registriere(std::move(eintrag));
}

} // namespace backup
