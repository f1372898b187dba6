#include "provider/sync/VollSync.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "provider/sync/SyncRegister.h"

#include <QFutureWatcher>
#include <QPromise>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The state of one run, shared by the continuations of its modules.
struct VollSyncLauf
{
    QPromise<SyncErgebnis> versprechen;
    SyncErgebnis ergebnis;
    qsizetype offen = 0;
    qint64 startMs = 0;
};

QString vollSyncFehlerText(std::exception_ptr fehler)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const CloudFehler &e) {
        return e.text();
    } catch (const std::exception &e) {
        return fehlerText(e);
    } catch (...) {
        return u"unbekannter Fehler"_s;
    }
}

} // namespace

int SyncErgebnis::erfolgreich() const
{
    return static_cast<int>(std::count_if(
        ergebnisse.begin(), ergebnisse.end(), [](const SyncModulErgebnis &e) { return e.erfolg; }));
}

int SyncErgebnis::fehlgeschlagen() const
{
    return static_cast<int>(ergebnisse.size()) - erfolgreich();
}

VollSync::VollSync(const SyncRegister &syncs, Uhr &uhr, QObject *parent)
    : QObject(parent)
    , m_syncs(syncs)
    , m_uhr(uhr)
{}

QFuture<SyncErgebnis> VollSync::syncAlle()
{
    const auto module = m_syncs.vollSyncs();
    auto lauf = std::make_shared<VollSyncLauf>();
    lauf->versprechen.start();
    QFuture<SyncErgebnis> zukunft = lauf->versprechen.future();
    lauf->startMs = m_uhr.monotonMs();
    lauf->offen = module.size();
    lauf->ergebnis.ergebnisse.resize(module.size());
    Uhr *uhr = &m_uhr;
    const auto fertig = [lauf, uhr] {
        if (--lauf->offen > 0)
            return;
        lauf->ergebnis.dauerMs = uhr->monotonMs() - lauf->startMs;
        lauf->versprechen.addResult(lauf->ergebnis);
        lauf->versprechen.finish();
    };
    const auto eintragen =
        [lauf,
         uhr](qsizetype i, const QString &modul, qint64 modulStart, std::exception_ptr fehler) {
            SyncModulErgebnis &e = lauf->ergebnis.ergebnisse[i];
            e.modul = modul;
            e.erfolg = !fehler;
            e.dauerMs = uhr->monotonMs() - modulStart;
            if (fehler) {
                e.fehler = vollSyncFehlerText(fehler);
                logbuch::zeile(u"[GlobalSync] "_s + modul + u": "_s + *e.fehler);
            }
        };
    if (module.isEmpty()) {
        lauf->versprechen.addResult(lauf->ergebnis);
        lauf->versprechen.finish();
        return zukunft;
    }
    // All start before any is waited for, so their cloud calls interleave.
    for (qsizetype i = 0; i < module.size(); ++i) {
        const QString modul = module[i].first;
        const qint64 modulStart = m_uhr.monotonMs();
        QFuture<void> f;
        try {
            f = module[i].second();
        } catch (...) {
            eintragen(i, modul, modulStart, std::current_exception());
            fertig();
            continue;
        }
        fortsetzung::wennFertig(f, this, [=](QFuture<void> beendet) {
            std::exception_ptr fehler;
            try {
                beendet.waitForFinished();
            } catch (...) {
                fehler = std::current_exception();
            }
            eintragen(i, modul, modulStart, fehler);
            fertig();
        });
    }
    return zukunft;
}
