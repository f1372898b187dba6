/*
 * Writes calculated illuminance into a project's rooms and sites by handing m_rahmen a function
 * that alters the node, and returns the future it gives back. Both ways of saving a room end in
 * ergebnisUebernehmen; the one taking `stand` first compares the room's present calculation input
 * with the one the values came from. The functions hold copies of the path, state and values they
 * use, so they do not depend on the caller's arguments living on.
 */
#include "provider/projekte/ErgebnisOperationen.h"

#include "kern/Fehler.h"

using namespace Qt::StringLiterals;

namespace {

// Assigns the optional itself, but only when it holds a value; a plain assignment would carry none
// over and empty the target.
template <typename Ziel, typename T> void ergebnisWennDa(Ziel &ziel, const std::optional<T> &wert)
{
    if (wert)
        ziel = wert;
}

} // namespace

namespace projekte {

// For a new field, the form of assignment decides whether an old value survives a run that lacks
// it: `=` replaces it even with none, ergebnisWennDa keeps it.
void ergebnisUebernehmen(RaumModel &r, const RaumErgebnisWerte &w)
{
    r.emMittelwert = w.emMittelwert;
    r.emMinimum = w.emMinimum;
    r.emMaximum = w.emMaximum;
    r.uniformitaet = w.uniformitaet;
    // Glare and wall values belong to the run that made the illuminance: a run without them
    // must not leave those of an earlier, different layout beside its own numbers.
    r.ugr = w.ugr;
    r.ugrBerechnet = w.ugrBerechnet;
    r.wandEmMittel = w.wandEmMittel;
    r.wandEmMin = w.wandEmMin;
    r.wandEmMax = w.wandEmMax;
    // Cleared in the same change as the numbers, so the new values and the mark cannot disagree.
    r.ergebnisVeraltet = false;
    ergebnisWennDa(r.luxGitterDaten, w.luxGitterDaten);
    r.luxGitterOriginXM = w.luxGitterOriginXM;
    r.luxGitterOriginYM = w.luxGitterOriginYM;
    r.luxGitterSchrittXM = w.luxGitterSchrittXM;
    r.luxGitterSchrittYM = w.luxGitterSchrittYM;
    // Grid, origin and step are tested one by one. A run giving a grid without an origin leaves
    // the stored origin beside the new grid, so a caller replacing a grid has to supply its
    // placement as well.
    ergebnisWennDa(r.bodenLuxGitter, w.bodenLuxGitter);
    ergebnisWennDa(r.bodenLuxOriginXM, w.bodenLuxOriginXM);
    ergebnisWennDa(r.bodenLuxOriginYM, w.bodenLuxOriginYM);
    ergebnisWennDa(r.bodenLuxSchrittXM, w.bodenLuxSchrittXM);
    ergebnisWennDa(r.bodenLuxSchrittYM, w.bodenLuxSchrittYM);
    ergebnisWennDa(r.deckenLuxGitter, w.deckenLuxGitter);
    ergebnisWennDa(r.deckenLuxOriginXM, w.deckenLuxOriginXM);
    ergebnisWennDa(r.deckenLuxOriginYM, w.deckenLuxOriginYM);
    ergebnisWennDa(r.deckenLuxSchrittXM, w.deckenLuxSchrittXM);
    ergebnisWennDa(r.deckenLuxSchrittYM, w.deckenLuxSchrittYM);
    ergebnisWennDa(r.wandLuxGitter, w.wandLuxGitter);
    ergebnisWennDa(r.wandLuxOriginLaengeM, w.wandLuxOriginLaengeM);
    ergebnisWennDa(r.wandLuxOriginHoeheM, w.wandLuxOriginHoeheM);
    ergebnisWennDa(r.wandLuxSchrittLaengeM, w.wandLuxSchrittLaengeM);
    ergebnisWennDa(r.wandLuxSchrittHoeheM, w.wandLuxSchrittHoeheM);
    ergebnisWennDa(r.moebelLuxGitter, w.moebelLuxGitter);
}

} // namespace projekte

QFuture<Aenderung> ErgebnisOperationen::raumErgebnisseSpeichern(const projekte::KnotenPfad &pfad,
                                                                const RaumErgebnisWerte &werte)
{
    AenderungsArt art;
    art.konfliktEtageId = pfad.etageId.value_or(QString());
    return m_rahmen.aendereRaum(
        pfad, art, [werte](RaumModel &r) { projekte::ergebnisUebernehmen(r, werte); });
}

QFuture<Aenderung>
ErgebnisOperationen::raumErgebnisseSpeichern(const projekte::KnotenPfad &pfad,
                                             const projekte::RaumRechenEingabe &stand,
                                             const RaumErgebnisWerte &werte)
{
    AenderungsArt art;
    art.konfliktEtageId = pfad.etageId.value_or(QString());
    // the change runs on a copy of the list as it stands, so the stored floor is the room's own
    const ProjektOperationen *rahmen = &m_rahmen;
    // Captures the pointer to m_rahmen's object instead of `this`, so only that object has to
    // outlive the function.
    return m_rahmen.aendereRaum(pfad, art, [rahmen, pfad, stand, werte](RaumModel &r) {
        const EtageModel *etage = projekte::findeEtage(rahmen->projekte(), pfad);
        // A floor that is no longer found counts as changed, and testing it first keeps the null
        // pointer from being dereferenced. The throw comes before the first write, so a refusal
        // leaves `r` untouched.
        if (!etage || !stand.gleicheRechnung(projekte::raumRechenEingabe(*etage, r)))
            throw Fehler(u"Der Raum wurde während der Berechnung geändert – bitte erneut "
                         u"berechnen."_s);
        projekte::ergebnisUebernehmen(r, werte);
    });
}

QFuture<Aenderung>
ErgebnisOperationen::grundstueckGelaendeLuxSpeichern(const projekte::KnotenPfad &pfad,
                                                     const GelaendeErgebnis &e)
{
    // Grid, origin and step are replaced together, so a new grid is not paired with the placement
    // of an earlier run.
    return m_rahmen.aendereGrundstueck(pfad, {}, [e](GrundstueckModel &g) {
        g.gelaendeLuxGitter = e.gelaendeLuxGitter;
        g.gelaendeLuxOriginXM = e.gelaendeLuxOriginXM;
        g.gelaendeLuxOriginYM = e.gelaendeLuxOriginYM;
        g.gelaendeLuxSchrittXM = e.gelaendeLuxSchrittXM;
        g.gelaendeLuxSchrittYM = e.gelaendeLuxSchrittYM;
        g.fassadenPatchLux = e.fassadenPatchLux;
    });
}
