#include "provider/lager/LagerAbgaenge.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"

#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QSet>

#include <exception>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Lauf
{
    QPointer<QObject> kontext;
    LagerBereich *lager = nullptr;
    QList<LagerAbgang> offen;
    qsizetype naechste = 0;
    int gebucht = 0;
    QList<QString> neuGebucht;
    QString logTag;
    std::function<QFuture<void>(const QList<QString> &)> vermerke;
    QPromise<int> versprechen;
};

void fertig(const std::shared_ptr<Lauf> &lauf)
{
    lauf->versprechen.addResult(lauf->gebucht);
    lauf->versprechen.finish();
}

void naechster(const std::shared_ptr<Lauf> &lauf)
{
    if (lauf->naechste >= lauf->offen.size()) {
        if (lauf->neuGebucht.isEmpty() || !lauf->kontext) {
            fertig(lauf);
            return;
        }
        (void)fortsetzung::wennFertig(
            lauf->vermerke(lauf->neuGebucht), lauf->kontext, [lauf](QFuture<void> f) {
                try {
                    f.waitForFinished();
                } catch (...) {
                    logbuch::eintrag(lauf->logTag,
                                     u"✗ gebuchte Positionen nicht vermerkt: "_s
                                         + fehlerText(std::current_exception()));
                }
                fertig(lauf);
            });
        return;
    }
    const LagerAbgang a = lauf->offen.at(lauf->naechste++);
    LagerBereich *lager = lauf->lager;
    const QFuture<bool> gebucht =
        fortsetzung::wennFertig(lager->lagerArtikelFuer(a.appArtikelId, a.artikelNotiz),
                                lauf->kontext,
                                [lager, w = a.wunsch](const QString &artikelId) mutable {
                                    w.lagerArtikelId = artikelId;
                                    return lager->bucheEinmal(w);
                                })
            .unwrap();
    (void)fortsetzung::wennFertig(
        gebucht, lauf->kontext, [lauf, id = a.positionId](const QFuture<bool> &f) {
            try {
                if (f.result())
                    ++lauf->gebucht;
                lauf->neuGebucht << id;
            } catch (...) {
                logbuch::eintrag(lauf->logTag,
                                 u"✗ Lager-Abgang Pos "_s + id + u" Fehler: "_s
                                     + fehlerText(std::current_exception()));
            }
            naechster(lauf);
        });
}

} // namespace

namespace lagerabgaenge {

QFuture<int> buche(QObject *kontext,
                   LagerBereich &lager,
                   QList<LagerAbgang> abgaenge,
                   QString logTag,
                   std::function<QFuture<void>(const QList<QString> &)> vermerke)
{
    auto lauf = std::make_shared<Lauf>();
    lauf->kontext = kontext;
    lauf->lager = &lager;
    lauf->offen = std::move(abgaenge);
    lauf->logTag = std::move(logTag);
    lauf->vermerke = std::move(vermerke);
    lauf->versprechen.start();
    QFuture<int> ergebnis = lauf->versprechen.future();
    naechster(lauf);
    return ergebnis;
}

void vermerke(QList<QString> &gebucht, const QList<QString> &neu)
{
    QSet<QString> da(gebucht.cbegin(), gebucht.cend());
    for (const QString &id : neu)
        if (!da.contains(id)) {
            da.insert(id);
            gebucht << id;
        }
}

} // namespace lagerabgaenge
