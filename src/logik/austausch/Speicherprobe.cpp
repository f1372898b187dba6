#include "logik/austausch/Speicherprobe.h"

#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/austausch/FormatFehler.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace austausch {

namespace {

template <typename T> T rueckgelesen(const T &wert, const QString &was)
{
    try {
        return json::leseText<T>(json::schreibe(json::schreibe(wert)));
    } catch (const std::exception &f) {
        throw FormatFehler(was + u" lässt sich so nicht speichern: "_s + fehlerText(f));
    }
}

} // namespace

ProjektModel wieGespeichert(const ProjektModel &projekt)
{
    return rueckgelesen(projekt, u"Das Projekt"_s);
}

LeuchteModel wieGespeichert(const LeuchteModel &leuchte)
{
    return rueckgelesen(leuchte, u"Der Leuchtentyp „"_s + leuchte.modellName + u"“"_s);
}

} // namespace austausch
