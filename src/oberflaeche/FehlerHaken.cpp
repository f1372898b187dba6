#include "oberflaeche/FehlerHaken.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Stapel.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace fehlerhaken {
namespace {

struct Bericht
{
    QString text;
    QString stapel;
};

Bericht bericht(std::exception_ptr fehler)
{
    try {
        if (fehler)
            std::rethrow_exception(fehler);
    } catch (const Fehler &f) {
        return {f.meldung(), f.stapel()};
    } catch (const std::exception &e) {
        return {fehlerText(e), aktuellerStapel(2)};
    } catch (...) {
        return {u"Unbekannter Fehler"_s, aktuellerStapel(2)};
    }
    return {u"Unbekannter Fehler"_s, aktuellerStapel(2)};
}

} // namespace

bool istToolkitEreignis(QEvent::Type typ)
{
    switch (typ) {
    case QEvent::Paint:
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::Show:
    case QEvent::UpdateRequest:
    case QEvent::StyleChange:
        return true;
    default:
        return false;
    }
}

void meldeEreignisFehler(QEvent::Type typ, std::exception_ptr fehler)
{
    const Bericht b = bericht(fehler);
    if (istToolkitEreignis(typ)) {
        logbuch::block(QString::fromLatin1(toolkitWort), b.text, b.stapel);
        // The toolkit's own report on the console, as for any warning it prints itself.
        qWarning(
            "Fehler bei der Ereignisbehandlung (Typ %d): %s", int(typ), qUtf8Printable(b.text));
        return;
    }
    logbuch::block(u"ZoneError"_s, b.text, b.stapel);
}

void meldeZonenFehler(std::exception_ptr fehler)
{
    const Bericht b = bericht(fehler);
    logbuch::block(u"ZoneError"_s, b.text, b.stapel);
}

} // namespace fehlerhaken
