#include "provider/rechnungen/Routenplaner.h"

#include "kern/Log.h"
#include "plattform/Fortsetzung.h"

using namespace Qt::StringLiterals;

namespace anfahrt {

QFuture<RouteErgebnis>
routeBerechnen(Routenplaner *planer, const Ort &start, const Ort &ziel, QObject *kontext)
{
    if (!planer)
        return QtFuture::makeReadyFuture(luftlinie(start, ziel));
    QFuture<std::optional<RouteErgebnis>> anfrage;
    try {
        anfrage = planer->route(start, ziel);
    } catch (...) {
        logbuch::eintrag(u"Anfahrt"_s,
                         u"AnfahrtBerechner Routing-Fehler: "_s
                             + fortsetzung::fehlerTextVon(std::current_exception()));
        return QtFuture::makeReadyFuture(luftlinie(start, ziel));
    }
    return fortsetzung::wennFertig(
        anfrage, kontext, [start, ziel](const QFuture<std::optional<RouteErgebnis>> &f) {
            try {
                if (const auto r = f.result())
                    return *r;
            } catch (...) {
                logbuch::eintrag(u"Anfahrt"_s,
                                 u"AnfahrtBerechner Routing-Fehler: "_s
                                     + fortsetzung::fehlerTextVon(std::current_exception()));
            }
            return luftlinie(start, ziel);
        });
}

} // namespace anfahrt
