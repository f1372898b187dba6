/*
 * Works out a board's equipment from the special consumers and control types of the rooms it
 * serves, and holds the choices made in its dialog. The input stays unchanged after construction,
 * and berechnet() derives the proposal from it anew on each call. One flag decides whether
 * angezeigt() returns the stored configuration or that proposal; weichtAb() compares the two and
 * ergebnis() packs the shown one. The flag starts set only if a configuration is stored, and
 * berechneteUebernehmen() clears it for good.
 */
#include "provider/zeichnen/UvKonfiguration.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/PlanungsEnums.h"
#include "models/projekt/RaumModel.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int hlakGewerbe = 63;

// Whether the room's consumers and controls belong to this board.
bool versorgt(const RaumModel &raum, const UvKonfigEingabe &e)
{
    // An explicit assignment decides alone; a board without an id never matches one.
    if (raum.zustaendigeUvId)
        return e.uvId && *raum.zustaendigeUvId == *e.uvId;
    // a room assigned to no board belongs to the floor's one board, and to none while there are
    // several
    return std::ranges::none_of(e.etage->unterverteilungen, [&](const UnterverteilungInstanz &uv) {
        // With A as the floor's only board, A serves the unassigned rooms; with A and B neither
        // does. A board without an id serves them only while the floor has none.
        return !e.uvId || uv.id != *e.uvId;
    });
}

} // namespace

UvKonfigZustand::UvKonfigZustand(UvKonfigEingabe eingabe)
    : m_eingabe(std::move(eingabe))
    , m_montageArt(m_eingabe.montageArt)
    , m_istHak(m_eingabe.istHakErsatz)
    , m_gespeicherteBehalten(m_eingabe.konfiguration.has_value())
{}

void UvKonfigZustand::hakUmschalten()
{
    if (m_istHak || hakWaehlbar())
        m_istHak = !m_istHak;
}

UnterverteilungKonfiguration UvKonfigZustand::berechnet() const
{
    UnterverteilungKonfiguration k;
    if (m_eingabe.konfiguration)
        k.hlakGroesse = m_eingabe.konfiguration->hlakGroesse;
    else if (m_eingabe.nutzungstyp
             && (*m_eingabe.nutzungstyp == GebaeudeNutzungstyp::gewerbe
                 || *m_eingabe.nutzungstyp == GebaeudeNutzungstyp::industrie
                 || *m_eingabe.nutzungstyp == GebaeudeNutzungstyp::buero))
        k.hlakGroesse = hlakGewerbe;

    QList<SonderverbraucherInstanz> verbraucher;
    if (m_eingabe.etage)
        for (const RaumModel &r : m_eingabe.etage->raeume) {
            if (!versorgt(r, m_eingabe))
                continue;
            verbraucher += r.sonderverbraucher;
            if (r.steuerungsTyp) {
                const SteuerungsTyp t = *r.steuerungsTyp;
                // Flags accumulate over the rooms, so one room is enough; daliMitKnxGateway sets
                // all three.
                k.daliNetzteil |= t == SteuerungsTyp::dali || t == SteuerungsTyp::daliMitKnxGateway;
                k.knxNetzteil |= t == SteuerungsTyp::knx || t == SteuerungsTyp::daliMitKnxGateway;
                k.daliKnxGateway |= t == SteuerungsTyp::daliMitKnxGateway;
            }
        }
    verbraucher += m_eingabe.eigeneSonderverbraucher;

    int fi = 0, alle = 0;
    for (const SonderverbraucherInstanz &v : verbraucher) {
        const int n = std::max(v.anzahl, 0);
        alle += n;
        if (v.rcdPflicht)
            fi += n;
    }
    // At least two, then rounded up to even: 0 gives 2, 3 gives 4.
    fi = std::max(fi, 2);
    k.anzahlFiSchutzschalter = fi % 2 ? fi + 1 : fi;
    k.anzahlLsSchalter = alle;
    k.anzahlReihenklemmen = alle;
    return k;
}

UnterverteilungKonfiguration UvKonfigZustand::angezeigt() const
{
    // The flag implies a stored configuration, so the dereference holds.
    return m_gespeicherteBehalten ? *m_eingabe.konfiguration : berechnet();
}

bool UvKonfigZustand::weichtAb() const
{
    if (!m_gespeicherteBehalten)
        return false;
    UnterverteilungKonfiguration neu = berechnet();
    // what is kept besides the counts and flags is not compared
    neu.extras = m_eingabe.konfiguration->extras;
    return neu != *m_eingabe.konfiguration;
}

UvKonfigErgebnis UvKonfigZustand::ergebnis() const
{
    UvKonfigErgebnis e;
    e.montageArt = m_montageArt;
    e.konfiguration = angezeigt();
    // berechnet() does not fill extras, so taking the calculated counts would otherwise lose the
    // stored ones.
    if (!m_gespeicherteBehalten && m_eingabe.konfiguration)
        e.konfiguration.extras = m_eingabe.konfiguration->extras;
    e.sonderverbraucher = m_eingabe.eigeneSonderverbraucher;
    e.istHakErsatz = m_istHak;
    if (m_istHak)
        e.hakKonfiguration = m_eingabe.hakKonfiguration;
    return e;
}
