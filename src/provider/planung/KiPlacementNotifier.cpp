/*
 * Leads one room through the assisted placement and keeps its progress in a single state object
 * that listeners read after geaendert. A request gathers the room and the luminaires through the
 * injected functions, converts them to the service's terms, and lets the validator check the
 * answer before it enters the state. Accepting writes the held proposal to the address noted at
 * the request and clears it only once the write was applied. All changes of the state go through
 * setze.
 */
#include "provider/planung/KiPlacementNotifier.h"

#include "logik/planung/KiPlacementValidator.h"
#include "plattform/Fortsetzung.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Room corners are stored in drawing units, 50 to the metre: an x of 225 becomes 4.5 m.
constexpr double kiEinheitenJeMeter = 50;
// Stands in as the target when emSoll has no value for the room's lighting task.
constexpr int kiZielLuxOhneNorm = 500;

// Rounds to three decimals by way of text: 1.23456 becomes "1.235" and then 1.235. Both
// conversions use the decimal point whatever the user's locale, so the round trip holds on a
// German system too.
double aufTausendstel(double wert)
{
    return QString::number(wert, 'f', 3).toDouble();
}

// Indexed by the numeric value of the usage type, so the order here must follow that enum. An
// entry inserted in the middle of only one of them would give all later usages the wrong name.
const QString kiNutzungen[] = {u"Wohnzimmer"_s,
                               u"Schlafzimmer"_s,
                               u"Kinderzimmer"_s,
                               u"Arbeitszimmer (Wohnen)"_s,
                               u"Küche"_s,
                               u"Bad / Dusche (mit Fenster)"_s,
                               u"Bad / Dusche (innenliegend)"_s,
                               u"WC (innenliegend)"_s,
                               u"Flur / Diele"_s,
                               u"Abstellraum"_s,
                               u"Hauswirtschaftsraum"_s,
                               u"Büro (Einzelplatz)"_s,
                               u"Großraumbüro"_s,
                               u"Besprechungsraum"_s,
                               u"Klassenzimmer"_s,
                               u"Hörsaal"_s,
                               u"Labor (mittlere Belastung)"_s,
                               u"Werkstatt (mittlere Belastung)"_s,
                               u"Verkaufsraum"_s,
                               u"Restaurant / Gastraum"_s,
                               u"Hotelzimmer"_s,
                               u"Krankenzimmer"_s,
                               u"Warteraum"_s,
                               u"Treppenhaus"_s,
                               u"Archiv / Lager"_s,
                               u"Serverraum"_s};

} // namespace

KiPlacementNotifier::KiPlacementNotifier(KiAutoPlacementService &service,
                                         Dienste dienste,
                                         QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_dienste(std::move(dienste))
{}

void KiPlacementNotifier::setze(KiPlacementState neu)
{
    // An equal state ends without a signal, so listeners are not woken for nothing.
    if (neu == m_zustand)
        return;
    m_zustand = std::move(neu);
    emit geaendert();
}

KiPlacementRaumKontext KiPlacementNotifier::raumKontext(const RaumModel &raum,
                                                        std::optional<int> emSoll)
{
    KiPlacementRaumKontext k;
    k.bezeichnung = raum.bezeichnung;
    k.normBereich = raum.normBereich;
    for (const QPointF &p : raum.polygon)
        k.polygonM.append({aufTausendstel(p.x() / kiEinheitenJeMeter),
                           aufTausendstel(p.y() / kiEinheitenJeMeter)});
    k.deckenhoeheM = raum.deckenhoehe;
    k.nutzebeneM = raum.nutzebeneM;
    k.reflexionsgradDecke = raum.reflexionsgradDecke;
    k.reflexionsgradWand = raum.reflexionsgradWand;
    k.reflexionsgradBoden = raum.reflexionsgradBoden;
    k.wartungsfaktor = raum.wartungsfaktor;
    k.zielLuxEm = emSoll.value_or(kiZielLuxOhneNorm);
    if (raum.nutzungsProfil) {
        // The cast to an unsigned type lets one comparison cover both ends: a negative value
        // becomes huge and fails it too. With 26 names, 25 gives "Serverraum" and 26 already
        // "Benutzerdefiniert". A room without a usage profile leaves the field at its default.
        const auto i = static_cast<std::size_t>(raum.nutzungsProfil->typ);
        k.nutzung = i < std::size(kiNutzungen) ? kiNutzungen[i] : u"Benutzerdefiniert"_s;
    }
    return k;
}

KiPlacementLeuchtenKandidat KiPlacementNotifier::kandidat(const LeuchteModel &l)
{
    KiPlacementLeuchtenKandidat k;
    k.id = l.id;
    k.hersteller = l.hersteller;
    k.modell = l.modellName;
    k.watt = l.leistungW;
    k.lumen = l.lichtstromLm;
    k.cctK = l.cctK;
    k.cri = l.cri;
    k.laengeM = l.laengeM;
    k.breiteM = l.breiteM;
    k.durchmesserM = l.durchmesserM;
    k.symmetrie = l.isym;
    return k;
}

QFuture<void> KiPlacementNotifier::vorschlagFuerRaum(const KiPlacementRaumAdresse &adresse)
{
    KiPlacementState laedt = m_zustand;
    laedt.status = KiPlacementStatus::laedt;
    laedt.raumKontext = adresse;
    laedt.fehlerMeldung.reset();
    setze(laedt);

    // Starts from the state as it is when the failure happens, not from a copy made at the start
    // of the request. The continuation below keeps its own copy of this lambda, as it runs after
    // the method has returned.
    const auto scheitern = [this](const QString &meldung) {
        KiPlacementState s = m_zustand;
        s.status = KiPlacementStatus::fehler;
        s.fehlerMeldung = meldung;
        setze(s);
    };
    // The room is looked up at the time of the request, so the service is told of its current
    // shape; a room that is gone ends the request here.
    const std::optional<RaumModel> raum = m_dienste.findeRaum(adresse);
    if (!raum) {
        scheitern(u"Raum nicht gefunden — bitte Projekt neu laden."_s);
        return QtFuture::makeReadyFuture();
    }
    KiPlacementAnfrage anfrage;
    anfrage.raumKontext = raumKontext(*raum, m_dienste.emSoll(raum->normBereich));
    for (const LeuchteModel &l : m_dienste.leuchten())
        anfrage.leuchten.append(kandidat(l));
    if (anfrage.leuchten.isEmpty()) {
        scheitern(u"Leuchten-Datenbank ist leer — bitte zuerst Leuchten importieren."_s);
        return QtFuture::makeReadyFuture();
    }
    // The request is captured by value because the continuation outlives this call, and because
    // the validator must judge the answer against exactly the room and luminaires that were sent.
    return fortsetzung::wennFertig(
        m_service.vorschlageFuerRaum(anfrage, this),
        this,
        [this, anfrage, scheitern](const KiVorschlagErgebnis &e) {
            if (!e.vorschlag) {
                scheitern(e.fehler);
                return;
            }
            const KiPlacementVorschlag geprueft =
                KiPlacementValidator::validiere(*e.vorschlag, anfrage);
            // The service may have proposed positions of which none passed the validation. The
            // first hint is then added to the message; value(0) gives an empty text when there is
            // no hint.
            if (geprueft.positionen.isEmpty()) {
                scheitern(u"KI-Vorschlag enthielt keine gültigen Positionen. "_s
                          + geprueft.hinweise.value(0));
                return;
            }
            KiPlacementState s = m_zustand;
            s.status = KiPlacementStatus::erfolg;
            s.vorschlag = geprueft;
            s.fehlerMeldung.reset();
            setze(s);
        });
}

QFuture<Aenderung> KiPlacementNotifier::anwenden()
{
    if (!m_zustand.vorschlag || !m_zustand.raumKontext)
        return QtFuture::makeReadyFuture(Aenderung {
            Ausgang::fehlgeschlagen, u"Kein Vorschlag aktiv — bitte zuerst KI-Vorschlag holen."_s});
    // Address and proposal are copied, since the state can change before the write has ended.
    const KiPlacementRaumAdresse adresse = *m_zustand.raumKontext;
    const KiPlacementVorschlag vorschlag = *m_zustand.vorschlag;
    return fortsetzung::wennFertig(m_dienste.schreibe(adresse, vorschlag.alsLeuchten()),
                                   this,
                                   [this, vorschlag](const Aenderung &a) {
                                       // The state is cleared only if it still holds the proposal
                                       // that was written. One that replaced it in the meantime
                                       // stays, and the caller gets the outcome of the write
                                       // unchanged either way.
                                       if (a.ausgang == Ausgang::angewendet
                                           && m_zustand.vorschlag == vorschlag) {
                                           KiPlacementState s = m_zustand;
                                           s.status = KiPlacementStatus::idle;
                                           s.vorschlag.reset();
                                           s.fehlerMeldung.reset();
                                           setze(s);
                                       }
                                       return a;
                                   });
}

void KiPlacementNotifier::zuruecksetzen()
{
    // Goes through setze, so resetting an already empty state sends no signal.
    setze({});
}
