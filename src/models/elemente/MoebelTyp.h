#pragma once

#include "kern/NamensTabelle.h"

#include <QString>

// Kinds of furniture, grouped into the catalogue's categories.
enum class MoebelTyp {
    bettEinzel,
    bettDoppel,
    bettKinder,
    nachttisch,
    kleiderschrank,
    kommode,
    sofa2sitzer,
    sofa3sitzer,
    ecksofa,
    sessel,
    couchtisch,
    tvmoebel,
    buecherregal,
    esstisch4,
    esstisch6,
    esstisch8,
    esszimmerstuhl,
    sideboard,
    kuechenzeile,
    kuecheninsel,
    spuele,
    herd,
    kuehlschrank,
    gefrierschrank,
    geschirrspueler,
    dunstabzug,
    schreibtisch,
    buerostuhl,
    aktenschrank,
    garderobenschrank,
    schuhschrank,
    spiegel,
    wickelkommode,
    spieltisch,
    gartenmoebel,
    sonnenliege,
    grill,
    heizkoerper,
    klimageraet,
    waschmaschine,
    trockner,
    kamin,
    staubsaugerroboter,
    custom,
};

// No furniture kind belongs to `bad`: bathroom objects are sanitary records.
enum class MoebelKategorie {
    schlafen,
    wohnen,
    essen,
    kueche,
    bad,
    buero,
    garderobe,
    kinder,
    aussen,
    sonstige,
};

const NamensTabelle<MoebelTyp> &namensTabelle(MoebelTyp);
const NamensTabelle<MoebelKategorie> &namensTabelle(MoebelKategorie);

namespace elemente {
[[nodiscard]] QString anzeige(MoebelTyp typ);
[[nodiscard]] MoebelKategorie kategorie(MoebelTyp typ);
[[nodiscard]] QString anzeige(MoebelKategorie kategorie);
} // namespace elemente
