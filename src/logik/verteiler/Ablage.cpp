#include "logik/verteiler/Ablage.h"

#include "logik/verteiler/ElementTypen.h"

using namespace Qt::StringLiterals;

namespace verteiler {

AblageErgebnis ablegen(const MalEingaben &stand, const SchaltschrankElement &e, QPointF p)
{
    const SchrankGeometrie g(stand);
    Besteckung ohne = stand.besteckung;
    if (const qsizetype i = indexVon(ohne, e.id); i >= 0)
        ohne.removeAt(i);
    const bool zaehler = istZaehler(e.typ);
    const bool narArt = istSls(e.typ) || (istUss(e.typ) && stand.istZaehlerkasten);

    if (const std::optional<ZonenTreffer> zone = g.zoneAnPosition(p)) {
        if (zone->art == ZonenTreffer::Art::zaehlerPlatz && zaehler) {
            // a three-phase meter sits on its field's even place
            const int platz =
                e.typ == Typ::zaehlerPlatz3P ? zone->platz - zone->platz % 2 : zone->platz;
            if (!zaehlerPlatzFrei(ohne, platz, e.typ))
                return {std::nullopt, u"Dieser Zählerplatz ist belegt"_s};
            SchaltschrankElement neu = e;
            neu.reiheIndex = reiheZaehler;
            neu.slotIndex = platz;
            return {neu, {}};
        }
        if (zone->art == ZonenTreffer::Art::nar && narArt) {
            SchaltschrankElement neu = e;
            neu.reiheIndex = reiheNar;
            neu.slotIndex = zone->platz;
            return {neu, {}};
        }
    }
    if (zaehler)
        return {std::nullopt, u"Zähler nur auf Zählerfelder platzierbar"_s};
    if (!info(e.typ).aufSchiene)
        return {std::nullopt, u"Dieses Element gehört nicht auf eine Hutschiene"_s};
    const std::optional<ReiheSlot> ziel = g.positionZuReiheSlot(p);
    if (!ziel)
        return {std::nullopt, u"Hier ist kein Platz auf einer Hutschiene"_s};
    // the field the target lies in bounds the search
    int erste = 0;
    int bis = g.boardReihen();
    if (stand.istZaehlerkasten) {
        const std::optional<int> feld = g.felder().feldVonReihe(ziel->reihe);
        if (!feld)
            return {std::nullopt, u"Hier ist kein Platz auf einer Hutschiene"_s};
        erste = g.felder().felder()[*feld].ersteReihe;
        bis = erste + g.felder().felder()[*feld].reihen;
    } else if (ziel->reihe >= bis) {
        return {std::nullopt, u"Hier ist kein Platz auf einer Hutschiene"_s};
    }
    std::optional<ReiheSlot> platz;
    if (ziel->slot + e.teGroesse <= teProReihe
        && istSlotFrei(ohne, ziel->reihe, ziel->slot, e.teGroesse))
        platz = ziel;
    else
        platz = flowPlatzierung(ohne, bis, e.teGroesse, std::max(ziel->reihe, erste));
    // a full sub-distribution board grows by a row, as its housing would
    if (!platz && !stand.istZaehlerkasten && bis < uvReihenHoechstens)
        platz = flowPlatzierung(ohne, uvReihenHoechstens, e.teGroesse, bis);
    if (!platz)
        return {std::nullopt,
                u"Kein freier Platz für "_s + QString::number(e.teGroesse)
                    + u" TE in diesem Feld"_s};
    SchaltschrankElement neu = e;
    neu.reiheIndex = platz->reihe;
    neu.slotIndex = platz->slot;
    return {neu, {}};
}

} // namespace verteiler
