#include "plattform/geo/Standortquelle.h"

#include "kern/Fehler.h"
#include "plattform/Uhr.h"

#include <QPromise>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QFuture<GeoPosition> standortFehler(const QString &text)
{
    QPromise<GeoPosition> versprechen;
    versprechen.start();
    versprechen.setException(std::make_exception_ptr(Fehler(text)));
    versprechen.finish();
    return versprechen.future();
}

// The position, or a failure when it takes longer than `fristMs`.
QFuture<GeoPosition> mitFrist(QFuture<GeoPosition> position, Uhr &uhr, int fristMs)
{
    struct Lauf
    {
        QPromise<GeoPosition> versprechen;
        std::unique_ptr<Wecker> wecker;
        bool fertig = false;
    };
    auto lauf = std::make_shared<Lauf>();
    lauf->versprechen.start();
    lauf->wecker = uhr.einmal(fristMs, [lauf] {
        if (lauf->fertig)
            return;
        lauf->fertig = true;
        lauf->versprechen.setException(std::make_exception_ptr(
            Fehler(u"Der Standort konnte nicht rechtzeitig ermittelt werden."_s)));
        lauf->versprechen.finish();
    });
    position.then([lauf](QFuture<GeoPosition> f) {
        if (lauf->fertig)
            return;
        lauf->fertig = true;
        lauf->wecker.reset();
        try {
            lauf->versprechen.addResult(f.result());
        } catch (...) {
            lauf->versprechen.setException(std::current_exception());
        }
        lauf->versprechen.finish();
    });
    return lauf->versprechen.future();
}

} // namespace

QFuture<GeoPosition> KeineStandortquelle::position()
{
    return standortFehler(u"Kein Standortdienst vorhanden."_s);
}

namespace geo {

QFuture<GeoPosition> standortHolen(Standortquelle &quelle, Uhr &uhr, int fristMs)
{
    using B = Standortquelle::Berechtigung;
    if (!quelle.dienstAktiv())
        return standortFehler(
            u"GPS ist deaktiviert. Bitte aktiviere den Standort in den Einstellungen."_s);
    const auto weiter = [&quelle, &uhr, fristMs](B stand, bool nachAnfrage) {
        if (stand == B::verweigert && nachAnfrage)
            return standortFehler(u"Standortfreigabe wurde verweigert."_s);
        if (stand == B::dauerhaftVerweigert)
            return standortFehler(
                u"Standortfreigabe dauerhaft verweigert. Bitte in den App-Einstellungen freigeben."_s);
        return mitFrist(quelle.position(), uhr, fristMs);
    };
    const B stand = quelle.berechtigung();
    if (stand != B::verweigert)
        return weiter(stand, false);
    return quelle.berechtigungAnfragen()
        .then([weiter](B neu) { return weiter(neu, true); })
        .unwrap();
}

} // namespace geo
