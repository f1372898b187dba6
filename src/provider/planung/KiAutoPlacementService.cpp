/*
 * Turns the placement request for one room into a single call to the text service, and the reply
 * into either a proposal or a German message. vorschlageFuerRaum refuses requests that cannot
 * succeed before anything is sent, then passes status and body of the reply to auswerten, which
 * logs and parses them. Failures travel as values in the result, so a caller tests the optional.
 */
#include "provider/planung/KiAutoPlacementService.h"

#include "kern/Log.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/planung/KiPlacementText.h"
#include "plattform/Fortsetzung.h"
#include "plattform/ki/KiTextDienst.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString kiTag = u"KiAutoPlacement"_s;

KiVorschlagErgebnis kiFehler(const QString &text)
{
    return {std::nullopt, text};
}

} // namespace

KiVorschlagErgebnis KiAutoPlacementService::auswerten(int status, const QByteArray &koerper)
{
    // Only 200 counts as an answer. A 503, for example, shows the user just its number, while the
    // body goes to the log.
    if (status != 200) {
        logbuch::eintrag(kiTag,
                         u"REST-Fehler: "_s + QString::number(status) + u' '
                             + QString::fromUtf8(koerper));
        return kiFehler(u"KI-Anfrage fehlgeschlagen (HTTP "_s + QString::number(status) + u")."_s);
    }
    json::Json wurzel;
    // Text that cannot be unwrapped or parsed as JSON gets its own message here; JSON that parses
    // but does not fit the proposal's model fails in the second block.
    try {
        const QString antwort = kiplacement::antwortText(koerper);
        logbuch::eintrag(kiTag, u"Antwort: "_s + antwort);
        wurzel = json::lies(kiplacement::bereinige(antwort).toUtf8());
    } catch (const Fehler &f) {
        return kiFehler(u"KI-Antwort konnte nicht gelesen werden: "_s + f.meldung());
    }
    try {
        KiPlacementVorschlag v = json::lese<KiPlacementVorschlag>(wurzel);
        // An empty list is turned into an error, so a result that carries a proposal has at least
        // one position.
        if (v.positionen.isEmpty())
            return kiFehler(
                u"KI hat keine Positionen vorgeschlagen — Raum ggf. zu klein oder Katalog ungeeignet."_s);
        return {std::move(v), {}};
    } catch (const Fehler &f) {
        logbuch::eintrag(kiTag, u"Unerwarteter Fehler: "_s + f.meldung());
        return kiFehler(u"KI-Anfrage fehlgeschlagen: "_s + f.meldung());
    } catch (const std::exception &f) {
        const QString text = QString::fromUtf8(f.what());
        logbuch::eintrag(kiTag, u"Unerwarteter Fehler: "_s + text);
        return kiFehler(u"KI-Anfrage fehlgeschlagen: "_s + text);
    }
}

QFuture<KiVorschlagErgebnis>
KiAutoPlacementService::vorschlageFuerRaum(const KiPlacementAnfrage &anfrage, QObject *kontext)
{
    if (!m_dienst.verfuegbar())
        return QtFuture::makeReadyFuture(
            kiFehler(u"Die KI-Leuchtenplatzierung ist auf diesem Gerät nicht verfügbar."_s));
    if (anfrage.leuchten.isEmpty())
        return QtFuture::makeReadyFuture(
            kiFehler(u"Leuchten-Katalog ist leer — bitte Leuchten in der Datenbank pflegen."_s));
    // Two corners make only a line; it takes three to enclose an area.
    if (anfrage.raumKontext.polygonM.size() < 3)
        return QtFuture::makeReadyFuture(
            kiFehler(u"Raum hat kein gültiges Polygon — bitte zuerst zeichnen."_s));
    const QByteArray koerper = kiplacement::anfrageKoerper(kiplacement::anfrageText(anfrage));
    return fortsetzung::wennFertig(m_dienst.sende(koerper), kontext, [](const KiTextAntwort &a) {
        if (a.keinNetz)
            return kiFehler(u"Kein Internet — bitte Verbindung prüfen."_s);
        // With status 0 there is no HTTP reply to evaluate, so the cause comes from netzFehler;
        // auswerten would report a meaningless "HTTP 0".
        if (a.status == 0) {
            logbuch::eintrag(kiTag, u"Unerwarteter Fehler: "_s + a.netzFehler);
            return kiFehler(u"KI-Anfrage fehlgeschlagen: "_s + a.netzFehler);
        }
        return auswerten(a.status, a.koerper);
    });
}
