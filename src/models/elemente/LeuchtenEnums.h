#pragma once

#include "kern/NamensTabelle.h"

#include <QString>

// The enumerations a luminaire placement refers to, stored by value name.

enum class LeuchtenKontext { allgemein, notbeleuchtung, rettungszeichen };
enum class LichtbandMontageArt { decke, kettenabhaengung, seilabhaengung };
// Rated operating duration of a self-contained emergency unit, or a central battery system.
enum class RzlBetriebsdauer { h1, h3, h8, zentralbatterie };
enum class MontageArt { anbau, einbau, pendel, wand, mastaufsatz };
enum class RettungszeichenPiktogramm {
    fluchtLinks,
    fluchtRechts,
    fluchtGeradeaus,
    // The stair variants are stored with this spelling; files depend on it.
    fluchtLinksTrappe,
    fluchtRechtsTrappe,
    fluchtRunterLinks,
    fluchtRunterRechts,
    notausgang,
    sammelstelle,
    rettungsweg,
    feuerschutz,
    feuerschutzLoescher,
    feuerschutzSchlauch,
    brandmelder,
    brandmelderAutomatisch,
    ersteHilfe,
    ersteHilfeAed,
    notruf,
    augenspuelstation,
    notdusche,
};

const NamensTabelle<LeuchtenKontext> &namensTabelle(LeuchtenKontext);
const NamensTabelle<LichtbandMontageArt> &namensTabelle(LichtbandMontageArt);
const NamensTabelle<RzlBetriebsdauer> &namensTabelle(RzlBetriebsdauer);
const NamensTabelle<MontageArt> &namensTabelle(MontageArt);
const NamensTabelle<RettungszeichenPiktogramm> &namensTabelle(RettungszeichenPiktogramm);

namespace elemente {
// As the luminaire information bar shows it.
[[nodiscard]] QString anzeige(MontageArt art);
} // namespace elemente
