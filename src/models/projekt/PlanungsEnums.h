#pragma once

#include "kern/NamensTabelle.h"
#include "models/elemente/GebaeudeKlasse.h"

// Enumerations of neighbouring planning areas (DALI and KNX, electrical, building services) that
// the records of the project tree store by name.

// How the DALI buses of a building are laid out.
enum class DaliTopologie { zentral, unterputzEinzelraum, daliMitKnxGateway };
[[nodiscard]] const NamensTabelle<DaliTopologie> &namensTabelle(DaliTopologie);

// The DALI controller chosen for a project.
enum class DaliControllerTyp {
    keiner,
    ledvanceDaliPcu,
    ledvanceDaliPcuG2Tw,
    giraDaliPower3000,
    giraDaliDrehdimmer,
    jung1713Dste,
    lunatone,
    casambi,
    steinelLivelink,
    helvar920,
    osramDaliPro2,
    tridonicScenecom,
    generisch
};
[[nodiscard]] const NamensTabelle<DaliControllerTyp> &namensTabelle(DaliControllerTyp);

// How the DALI bus of a wall-outlet field is supplied.
enum class DaliVersorgungsart { einzelraumBroadcast, zentral };
[[nodiscard]] const NamensTabelle<DaliVersorgungsart> &namensTabelle(DaliVersorgungsart);

// How the lighting of a room is controlled.
enum class SteuerungsTyp {
    wippschalter,
    serienschalter,
    phasendimmer,
    einZehnV,
    dali,
    daliMitKnxGateway,
    knx
};
[[nodiscard]] const NamensTabelle<SteuerungsTyp> &namensTabelle(SteuerungsTyp);

// Area category of a room after DIN 277.
enum class Din277Kategorie {
    nutzungsflaeche,
    technikflaeche,
    verkehrsflaeche,
    konstruktionsGrundflaeche
};
[[nodiscard]] const NamensTabelle<Din277Kategorie> &namensTabelle(Din277Kategorie);
