#pragma once

#include "logik/leuchten/KatalogIndexEintrag.h"
#include "logik/leuchten/LeuchtenFilter.h"
#include "models/leuchte/LeuchteEnums.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct LeuchteModel;

// What the luminaire picker of the drawing canvas narrows its two lists by. Unlike the library
// page, construction kinds, mountings and dimming types are sets: a luminaire passes when it
// has one of the chosen values.
struct LeuchtenAuswahlFilter
{
    // the kind of the tool that opened the picker; fixed while it is open
    LeuchteTyp art = LeuchteTyp::normal;
    QString suche;
    // none: both areas
    std::optional<LeuchtenBereich> bereich;
    std::optional<UgrFilter> ugr;
    std::optional<FarbtemperaturFilter> farbe;
    QSet<Bauart> bauarten;
    QSet<MontageArt> montagen;
    QSet<DimmTyp> dimmung;
    // only catalogue entries carry an operating duration
    std::optional<RzlBetriebsdauer> betriebsdauer;

    // An emergency or exit-sign tool: durations instead of the filter panel.
    [[nodiscard]] bool notModus() const { return art != LeuchteTyp::normal; }
    // Something beyond the search narrows the lists: the panel shows "Aktiv".
    [[nodiscard]] bool aktiv() const;

    bool operator==(const LeuchtenAuswahlFilter &) const = default;
};

namespace leuchtenauswahl {

// An own luminaire: kind, area, kinds, mountings, glare, colour, dimming, then the search over
// maker, model and article number. A luminaire without any UGR passes "UGR ≥ 22" (nothing is
// known against it), and a colour temperature of 0 stands for none and counts as warm.
[[nodiscard]] bool passt(const LeuchtenAuswahlFilter &filter, const LeuchteModel &leuchte);
// A catalogue entry not yet downloaded: kind, area, search over file, display and model name
// and maker; in an emergency mode only the duration counts after that. An entry without a
// data-sheet UGR fails every glare chip, one without a colour temperature every colour range.
[[nodiscard]] bool passt(const LeuchtenAuswahlFilter &filter, const KatalogIndexEintrag &eintrag);

[[nodiscard]] QList<LeuchteModel> gefiltert(const LeuchtenAuswahlFilter &filter,
                                            const QList<LeuchteModel> &liste);
[[nodiscard]] QList<KatalogIndexEintrag> gefiltert(const LeuchtenAuswahlFilter &filter,
                                                   const QList<KatalogIndexEintrag> &eintraege);

// "Phasendimmbar" stands for both phase types: chosen while either is, toggling sets or clears
// both.
[[nodiscard]] bool phasenGewaehlt(const QSet<DimmTyp> &dimmung);
void phasenUmschalten(QSet<DimmTyp> &dimmung);

// The labels of the picker's chips and rows.
[[nodiscard]] QString bauartText(Bauart art);
[[nodiscard]] QString montageText(MontageArt art);
[[nodiscard]] QString dimmText(DimmTyp typ);
[[nodiscard]] QString dauerText(RzlBetriebsdauer dauer);

} // namespace leuchtenauswahl
