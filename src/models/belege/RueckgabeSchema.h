#pragma once

#include "models/belege/BelegEigeneSchluessel.h"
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

// The stored form of a kind's line: where it came from first, then the kind's own keys
// (`eigene`), its notes last, and the keys this build does not know kept for a newer one.
template <typename P>
[[nodiscard]] json::Schema<P> zeile(void (*eigene)(const belegschema::Felder<P> &f))
{
    json::Schema<P> s;
    const belegschema::Felder<P> f {s};
    herkunft(f);
    eigene(f);
    f.notizen("notizen", &P::notizen);
    s.extras(&P::extras);
    return s;
}

// A document's id, number and its references (id and number of each document it came from),
// which head every stored complaint and return.
template <auto... bezuege, typename A> void anfang(const belegschema::Felder<A> &f)
{
    f.id();
    belegschema::eigeneTexte<&A::nummer, bezuege...>(f);
}

// The project, the creation and change time, the dates of the kind's steps with the date it
// was settled last, and its state and main reason.
template <auto... daten, typename A> void stand(const belegschema::Felder<A> &f)
{
    f.optText("projektId", &A::projektId);
    f.zeiten();
    belegschema::eigeneZeiten<daten..., &A::erledigtAm>(f);
    f.s.template feld<typename A::Status>("status", &A::status).sonst(A::anfangsStatus);
    f.s.template feld<typename A::Grund>("hauptgrund", &A::hauptgrund).sonst(A::Grund::sonstiges);
}

// the owner and licence of the head, then the lines
template <typename A> void ende(const belegschema::Felder<A> &f)
{
    f.kopf("eigentuemerId", "lizenzSchluessel");
    f.positionen("positionen", &A::positionen);
}

// a document's texts, internal note and head notes
template <typename A> void texte(const belegschema::Felder<A> &f)
{
    f.kopf("einleitungsText", "schlussText");
    f.kopf("interneNotiz", "interneNotiz");
    f.notizen("kopfNotizen", &A::kopfNotizen);
}

} // namespace rueckgabeschema
