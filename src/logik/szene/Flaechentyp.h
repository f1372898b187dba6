#pragma once

// Kind of a scene face. Consumers compare kinds by value only: whether a face is cut away in the
// focus view, honours its hide direction or is drawn unshaded follows from its kind.
enum class Flaechentyp {
    boden,
    wand,
    decke,
    fenster,
    tuer,
    durchbruch,
    dach,
    gelaende,
    moebel,
    lightmap,
    schatten,
    leuchte,
};
