#pragma once

#include "models/belege/BelegSchemaFelder.h"

// What a complaint and a return store alike, each run at its place among the kind's keys,
// which keep the order the stored files have always had.
namespace rueckgabeschema {

// a line's id and number, the line it came with and its article number
template <typename P> void herkunft(const belegschema::Felder<P> &f)
{
    // the members stand in the line's frame: naming the type lets the pointer convert
    f.s.template feld<QString>("id", &P::id).pflicht();
    f.ganz("positionsNummer", &P::positionsNummer);
    f.text("bezugPositionId", &P::bezugPositionId);
    f.text("artikelNummer", &P::artikelNummer);
}

// a line's goods: what they are, how many, the own article they book and their purchase price
template <typename P> void ware(const belegschema::Felder<P> &f)
{
    f.text("bezeichnung", &P::bezeichnung);
    f.text("beschreibung", &P::beschreibung);
    f.mengeUndEinheit();
    f.text("appArtikelId", &P::appArtikelId);
    f.ganz("ekProEinheitInCent", &P::ekProEinheitInCent);
}

// a document's texts, internal note and head notes
template <typename A> void texte(const belegschema::Felder<A> &f)
{
    f.kopf("einleitungsText", "schlussText");
    f.kopf("interneNotiz", "interneNotiz");
    f.notizen("kopfNotizen", &A::kopfNotizen);
}

} // namespace rueckgabeschema
