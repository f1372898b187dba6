#include "provider/reisen/ReiseBelegeHochladen.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "provider/reisen/ReiseStore.h"
#include "provider/sync/StorageService.h"

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace reisebelege {

QString storagePfad(const Geschaeftsreise &reise, const ReisePosition &position)
{
    return u"users/"_s + reise.mitarbeiterUid + u"/reise_belege/"_s + reise.id + u'/' + position.id
        + StorageService::dateiendung(position.belegPfad);
}

namespace {

struct Lauf
{
    QPointer<QObject> kontext;
    StorageService &speicher;
    ReiseStore &store;
    Geschaeftsreise reise;
    QList<ReisePosition> offen;
    std::function<void()> fertig;
};

void weiter(const std::shared_ptr<Lauf> &lauf)
{
    if (!lauf->kontext)
        return;
    if (lauf->offen.isEmpty()) {
        lauf->fertig();
        return;
    }
    const ReisePosition p = lauf->offen.takeFirst();
    const auto zukunft = lauf->speicher.hochladen(p.belegPfad, storagePfad(lauf->reise, p));
    (void)fortsetzung::wennFertig(
        zukunft, lauf->kontext.data(), [lauf, p](const std::optional<QString> &adresse) {
            if (adresse) {
                ReisePosition mitAdresse = p;
                mitAdresse.belegStorageUrl = *adresse;
                try {
                    lauf->store.positionAendern(mitAdresse);
                } catch (const std::exception &e) {
                    logbuch::eintrag(u"Reisen"_s,
                                     u"Beleg-Adresse nicht gespeichert: "_s + fehlerText(e));
                }
            }
            weiter(lauf);
        });
}

} // namespace

void hochladen(QObject *kontext,
               StorageService &speicher,
               ReiseStore &store,
               const QString &reiseId,
               std::function<void()> fertig)
{
    const auto reise = store.reise(reiseId);
    auto lauf = std::make_shared<Lauf>(
        Lauf {kontext, speicher, store, reise.value_or(Geschaeftsreise {}), {}, std::move(fertig)});
    if (reise)
        for (const ReisePosition &p : store.positionen(reiseId))
            if (!p.belegPfad.isEmpty() && p.belegStorageUrl.isEmpty()
                && StorageService::istLokalerPfad(p.belegPfad) && QFileInfo::exists(p.belegPfad))
                lauf->offen.append(p);
    weiter(lauf);
}

} // namespace reisebelege
