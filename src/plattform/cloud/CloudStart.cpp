#include "plattform/cloud/CloudStart.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Stapel.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"

#include <QFutureWatcher>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

struct Warten
{
    std::function<void()> weiter;
    std::unique_ptr<Wecker> zeitlimit;
    bool erledigt = false;

    void fertig(const QString &fehler, const QString &stapel)
    {
        if (erledigt)
            return;
        erledigt = true;
        zeitlimit.reset();
        if (!fehler.isNull())
            logbuch::zeile(u"Firebase init: "_s + fehler + u'\n' + stapel);
        weiter();
    }
};

} // namespace

void starteCloudMitZeitlimit(CloudStarter &starter,
                             Uhr &uhr,
                             QObject *kontext,
                             std::function<void()> weiter)
{
    auto warten = std::make_shared<Warten>();
    warten->weiter = std::move(weiter);
    QFuture<void> start;
    try {
        start = starter.starte();
    } catch (const std::exception &e) {
        const auto *f = dynamic_cast<const Fehler *>(&e);
        warten->fertig(fehlerText(e), f ? f->stapel() : aktuellerStapel());
        return;
    }
    warten->zeitlimit = uhr.einmal(cloudStartZeitlimitMs, [warten] {
        warten->fertig(u"Zeitüberschreitung nach 5 Sekunden: der Cloud-Client antwortet nicht"_s,
                       aktuellerStapel());
    });
    fortsetzung::wennFertig(start, kontext, [warten](QFuture<void> z) {
        QString fehler;
        QString stapel;
        try {
            z.waitForFinished();
        } catch (const std::exception &e) {
            fehler = fehlerText(e);
            const auto *f = dynamic_cast<const Fehler *>(&e);
            stapel = f ? f->stapel() : aktuellerStapel();
        }
        if (z.isCanceled() && fehler.isNull())
            fehler = u"Cloud-Start abgebrochen"_s;
        warten->fertig(fehler, stapel);
    });
}
