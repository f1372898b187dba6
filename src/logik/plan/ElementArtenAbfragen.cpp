/*
 * Answers the canvas's questions about a selection or a point by looking up each kind's row and
 * reading one column of it, so no kind is named here except the outlines in `waehle`. Hit queries
 * run the rows' `trefferPlan` functions into a list, then fill, filter and sort it. Selection
 * queries walk `elemente()` and mostly stop at the first element whose row answers, so the
 * selection's order decides between several. The emptying functions turn a column into a
 * predicate, and `waehle` combines them before it sets the new element. Nothing is kept between
 * calls.
 */
#include "logik/plan/ElementArten.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <optional>

// The questions the canvas asks of the kind table, apart from the table itself.
namespace plan {

namespace {

// `rang` is a pointer to a column, so the arrow keys and the Delete key share this search. With
// ranks 3, 0, 2 and 2 the third element wins: 0 is passed over, and an equal rank does not replace
// an earlier one.
std::optional<ElementRef> abfrageErsteNachRang(const ElementAuswahl &auswahl,
                                               int ElementArtZeile::*rang)
{
    std::optional<ElementRef> bestes;
    // 0 means nothing found yet, which works because only ranks above 0 are accepted.
    int besterRang = 0;
    for (const ElementRef &e : auswahl.elemente()) {
        const int r = elementArt(e.art).*rang;
        if (r > 0 && (besterRang == 0 || r < besterRang)) {
            bestes = e;
            besterRang = r;
        }
    }
    return bestes;
}

} // namespace

QList<PlanTreffer> planTreffer(const TrefferQuelle &quelle,
                               QPointF punkt,
                               double toleranz,
                               const std::function<bool(const PlanTreffer &)> &zugelassen)
{
    QList<PlanTreffer> liste;
    for (const ElementArtZeile &z : elementArten()) {
        if (!z.trefferPlan)
            continue;
        // The hit tests append to one shared list; from `anfang` on the entries belong to this
        // row, and only those may take its rank and layer.
        const qsizetype anfang = liste.size();
        z.trefferPlan(quelle, punkt, toleranz, liste);
        for (qsizetype i = anfang; i < liste.size(); ++i) {
            PlanTreffer &t = liste[i];
            // A hit test that set its own rank keeps it: an emergency luminaire stays at 9, a door
            // at 16.
            if (t.rang == 0)
                t.rang = z.rangTreffer;
            if (!t.ebene)
                t.ebene = z.ebene;
        }
    }
    // Filtering waits until rank and layer are filled in, so that `zugelassen` can decide by the
    // layer.
    if (zugelassen)
        liste.removeIf([&](const PlanTreffer &t) { return !zugelassen(t); });
    // The sort must be stable: hits by area all carry distance 0, and their order in the list is
    // what puts the topmost text first.
    std::ranges::stable_sort(liste, [](const PlanTreffer &a, const PlanTreffer &b) {
        return a.rang != b.rang ? a.rang < b.rang : a.abstand < b.abstand;
    });
    return liste;
}

std::optional<ElementRef>
naechsterTreffer(ElementArt art, const TrefferQuelle &quelle, QPointF punkt, double toleranz)
{
    // Rank and layer stay as the hit test left them, since only the reference is returned.
    const auto f = elementArt(art).trefferPlan;
    if (!f)
        return std::nullopt;
    QList<PlanTreffer> liste;
    f(quelle, punkt, toleranz, liste);
    // the first of equal distances: a sign over another is the one stored first
    const auto it = std::ranges::min_element(liste, {}, &PlanTreffer::abstand);
    return it != liste.cend() ? std::optional(it->ref) : std::nullopt;
}

std::optional<ElementRef> pfeilZiel(const ElementAuswahl &auswahl)
{
    return abfrageErsteNachRang(auswahl, &ElementArtZeile::rangPfeil);
}

std::optional<ElementRef> entfZiel(const ElementAuswahl &auswahl)
{
    return abfrageErsteNachRang(auswahl, &ElementArtZeile::rangEntf);
}

std::optional<ObjektZentrum> objektZentrumPlan(const ElementAuswahl &auswahl,
                                               const ProjektModel *projekt)
{
    if (!projekt)
        return std::nullopt;
    // A kind without an anchor function, or an element the function does not find, passes the
    // question on to the next selected element.
    for (const ElementRef &ref : auswahl.elemente())
        if (const auto f = elementArt(ref.art).zentrumPlan)
            if (auto c = f(*projekt, ref))
                return c;
    return std::nullopt;
}

std::optional<ObjektZentrum> objektZentrumSchnitt(const ElementAuswahl &auswahl,
                                                  const ProjektModel *projekt,
                                                  schnitt::Richtung richtung,
                                                  const Ansicht &ansicht)
{
    if (!projekt)
        return std::nullopt;
    for (const ElementRef &ref : auswahl.elemente())
        if (const auto f = elementArt(ref.art).zentrumSchnitt)
            if (auto c = f(*projekt, ref, richtung, ansicht))
                return c;
    return std::nullopt;
}

TransformWahl transformWahlPlan(const ElementAuswahl &auswahl)
{
    // Starts with both allowed and can only lose scaling: one kind that does not scale takes it
    // from the whole selection. An empty selection yields both.
    TransformWahl wahl {true, true};
    for (const ElementRef &ref : auswahl.elemente())
        wahl.skalieren = wahl.skalieren && elementArt(ref.art).skalierbarImPlan;
    return wahl;
}

TransformWahl transformWahlSchnitt(const ElementAuswahl &auswahl)
{
    // The reverse of the plan's rule: nothing is offered until some selected kind has it, so an
    // empty selection yields neither.
    TransformWahl wahl;
    for (const ElementRef &ref : auswahl.elemente()) {
        wahl.drehen = wahl.drehen || elementArt(ref.art).imSchnitt.drehen;
        wahl.skalieren = wahl.skalieren || elementArt(ref.art).imSchnitt.skalieren;
    }
    return wahl;
}

std::optional<QString> schnittRahmenId(const ElementAuswahl &auswahl)
{
    for (const ElementRef &ref : auswahl.elemente())
        if (elementArt(ref.art).rahmtSchnitt)
            return ref.id;
    return std::nullopt;
}

void leere(ElementAuswahl &auswahl, Abwahl abwahl)
{
    // The comparison relies on the order of the enumerators: `mitUmrissen` also empties the
    // `mitObjekten` kinds, and `mitBauwerken` empties every kind.
    auswahl.leereWenn([abwahl](ElementArt art) { return elementArt(art).abwahl <= abwahl; });
}

void leere(ElementAuswahl &auswahl, AbwahlAnlass anlass)
{
    auswahl.leereWenn([anlass](ElementArt art) {
        const ElementArtZeile &zeile = elementArt(art);
        return anlass == AbwahlAnlass::ebenenwechsel ? zeile.mitEbenenwechsel
                                                     : zeile.mitSchnittTippen;
    });
}

void waehle(ElementAuswahl &auswahl, const ElementRef &element)
{
    const ElementArtZeile &zeile = elementArt(element.art);
    // Compares by enumerator order too, so the last two values of `Mitnahme` take the same branch.
    if (zeile.mitnahme >= Mitnahme::objekteUndUmrisse)
        leere(auswahl, Abwahl::mitUmrissen);
    else if (zeile.mitnahme != Mitnahme::nichts)
        leere(auswahl, Abwahl::mitObjekten);
    if (zeile.mitnahme == Mitnahme::objekteUndRaum)
        auswahl.leere(ElementArt::raum);
    else if (zeile.mitnahme == Mitnahme::objekteUndBauwerk)
        auswahl.leere({ElementArt::raum, ElementArt::gebaeude, ElementArt::gelaende});
    // Applies even with `Mitnahme::nichts`, where a row can still name single kinds to drop.
    auswahl.leere(zeile.nimmtMit);
    // Must come last, because the emptying above may include the element's own kind.
    auswahl.setze(element);
}

} // namespace plan
