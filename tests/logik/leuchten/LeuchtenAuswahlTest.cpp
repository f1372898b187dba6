/*
 * Checks which luminaires the selection panel shows for a given filter. The same filter is applied
 * through two overloads of passt, one for own luminaires and one for catalogue entries, and the
 * tests record where their answers agree and differ. They also cover the emergency modes, the chip
 * that switches two dimming types at once, and what counts as an active filter.
 */
#include "logik/leuchten/LeuchtenAuswahl.h"

#include "hilfen/TestHilfen.h"
#include "models/leuchte/LeuchteModel.h"

#include <functional>
#include <gtest/gtest.h>

namespace leuchtenauswahltest {

using namespace Qt::StringLiterals;

namespace {

// Forms a pair with the entry below: manufacturer, model, Bauart, dimming type and 4000 K are
// equal, so a differing answer comes from the rule or from the row's change. The differences are
// that only this one has an article number and a second mounting type.
LeuchteModel eigene()
{
    LeuchteModel l;
    l.id = u"l1"_s;
    l.hersteller = u"Lumo"_s;
    l.modellName = u"Panel 600"_s;
    l.artikelNummer = u"A-77"_s;
    l.bauart = Bauart::ledPanel;
    l.montageArten = {MontageArt::einbau, MontageArt::anbau};
    l.dimmTyp = DimmTyp::dali;
    l.cctK = 4000;
    return l;
}

KatalogIndexEintrag eintrag()
{
    KatalogIndexEintrag e;
    e.pfad = u"leuchten_katalog/lumo/panel.ldt"_s;
    e.dateiname = u"panel_QV.ldt"_s;
    e.hersteller = u"Lumo"_s;
    e.modellName = u"Panel 600"_s;
    e.bauart = Bauart::ledPanel;
    e.montageArt = MontageArt::einbau;
    e.dimmTyp = DimmTyp::dali;
    e.cctK = 4000;
    e.manuellUgr = 19;
    return e;
}

} // namespace

// Each chip narrows own luminaires and catalogue entries by its own rule; the rows name the
// cases where the two lists deliberately differ (missing UGR, a colour temperature of 0).
TEST(LeuchtenAuswahl, ChipsGeltenFuerBeideListen)
{
    // A row first sets the filter, then changes the pair, and states one expected answer for each
    // list. Functions are used because each row touches different fields.
    struct Fall
    {
        const char *name;
        std::function<void(LeuchtenAuswahlFilter &)> setze;
        std::function<void(LeuchteModel &, KatalogIndexEintrag &)> aendere;
        bool eigenePasst;
        bool katalogPasst;
    };
    using F = LeuchtenAuswahlFilter;
    using L = LeuchteModel;
    using K = KatalogIndexEintrag;
    // Without any filter both must pass, which shows that the pair itself is not the reason when a
    // later row fails.
    const Fall faelle[] = {
        {"ohne Filter", [](F &) {}, [](L &, K &) {}, true, true},
        {"ugr >= 22 ohne Wert",
         [](F &f) { f.ugr = UgrFilter::ab22; },
         [](L &l, K &k) {
             // The manual value and the table are both cleared, so the own luminaire has no UGR
             // left from either. It still passes, while the entry without a value is hidden.
             l.manuellUgr.reset();
             l.ugrTabelle = {};
             k.manuellUgr.reset();
         },
         true,
         false},
        {"ugr < 19 mit 19",
         [](F &f) { f.ugr = UgrFilter::unter19; },
         [](L &l, K &) { l.manuellUgr = 19; },
         true,
         true},
        {"warm mit cct 0",
         [](F &f) { f.farbe = FarbtemperaturFilter::warm; },
         [](L &l, K &k) {
             // An own luminaire with 0 still passes the warm chip, but an entry without a colour
             // temperature does not.
             l.cctK = 0;
             k.cctK.reset();
         },
         true,
         false},
        {"neutral mit 4000",
         [](F &f) { f.farbe = FarbtemperaturFilter::neutral; },
         [](L &, K &) {},
         true,
         true},
        {"tunable white passt jeder Farbe",
         [](F &f) { f.farbe = FarbtemperaturFilter::tageslicht; },
         [](L &l, K &k) {
             // Tunable white is held in the channel type on one side and in a flag on the other.
             // Both keep their 4000 K, which counts as neutral, so the daylight match can only
             // come from these two settings.
             l.lichtKanalTyp = LichtKanalTyp::tunableWhite;
             k.kannTunableWhite = true;
         },
         true,
         true},
        {"bauart aus der Menge",
         [](F &f) {
             // Several choices within one group are alternatives: the pair is no downlight but
             // passes as ledPanel.
             f.bauarten = {Bauart::downlight, Bauart::ledPanel};
         },
         [](L &, K &) {},
         true,
         true},
        {"bauart nicht in der Menge",
         [](F &f) { f.bauarten = {Bauart::downlight}; },
         [](L &, K &) {},
         false,
         false},
        {"eine der Montagearten genuegt",
         [](F &f) { f.montagen = {MontageArt::anbau}; },
         [](L &, K &) {},
         true,
         false},
        {"katalog ohne Montageart",
         [](F &f) { f.montagen = {MontageArt::einbau}; },
         [](L &, K &k) { k.montageArt.reset(); },
         true,
         false},
        {"1-10 V nur ohne Dimmfilter",
         [](F &f) { leuchtenauswahl::phasenUmschalten(f.dimmung); },
         [](L &l, K &k) {
             // The phase chip is on and 1-10 V is neither of its two types, so both are hidden.
             l.dimmTyp = DimmTyp::einsZehnV;
             k.dimmTyp = DimmTyp::einsZehnV;
         },
         false,
         false},
        {"phasendimmbar findet Abschnitt",
         [](F &f) { leuchtenauswahl::phasenUmschalten(f.dimmung); },
         [](L &l, K &k) {
             // The two sides get different phase types on purpose, because the one chip has to
             // find both.
             l.dimmTyp = DimmTyp::phasenabschnitt;
             k.dimmTyp = DimmTyp::phasenanschnitt;
         },
         true,
         true},
        {"aussen verbirgt innen",
         [](F &f) { f.bereich = LeuchtenBereich::aussen; },
         [](L &, K &) {},
         false,
         false},
        {"andere Art", [](F &f) { f.art = LeuchteTyp::notleuchte; }, [](L &, K &) {}, false, false},
        {"suche Artikelnummer nur eigene",
         [](F &f) { f.suche = u"a-77"_s; },
         [](L &, K &) {},
         true,
         false},
        {"suche Dateiname nur katalog",
         [](F &f) { f.suche = u"PANEL_qv"_s; },
         [](L &, K &) {},
         false,
         true},
        {"suche Dimmtyp findet nichts",
         [](F &f) { f.suche = u"dali"_s; },
         [](L &, K &) {},
         false,
         false},
        {"gecachter Eintrag nie im Katalog",
         [](F &) {},
         [](L &, K &k) { k.istGecacht = true; },
         true,
         false},
    };
    // Filter and pair are created anew in each round, so no row can influence the next.
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        LeuchtenAuswahlFilter f;
        fall.setze(f);
        LeuchteModel l = eigene();
        KatalogIndexEintrag k = eintrag();
        fall.aendere(l, k);
        EXPECT_EQ(leuchtenauswahl::passt(f, l), fall.eigenePasst);
        EXPECT_EQ(leuchtenauswahl::passt(f, k), fall.katalogPasst);
    }
}

// In an emergency mode the duration narrows the catalogue alone and the chips of the panel are
// not applied to catalogue entries.
TEST(LeuchtenAuswahl, BetriebsdauerNurImKatalog)
{
    // The own luminaire has no duration set and passes all the same. In the catalogue only h3
    // passes: h1 is the wrong duration, and an entry without one is hidden too.
    LeuchtenAuswahlFilter f;
    f.art = LeuchteTyp::notleuchte;
    f.betriebsdauer = RzlBetriebsdauer::h3;
    LeuchteModel l = eigene();
    l.leuchteTyp = LeuchteTyp::notleuchte;
    KatalogIndexEintrag drei = eintrag();
    drei.leuchteTyp = LeuchteTyp::notleuchte;
    drei.betriebsdauer = RzlBetriebsdauer::h3;
    KatalogIndexEintrag eins = drei;
    eins.betriebsdauer = RzlBetriebsdauer::h1;
    KatalogIndexEintrag keine = drei;
    keine.betriebsdauer.reset();
    EXPECT_TRUE(leuchtenauswahl::passt(f, l));
    EXPECT_TRUE(leuchtenauswahl::passt(f, drei));
    EXPECT_FALSE(leuchtenauswahl::passt(f, eins));
    EXPECT_FALSE(leuchtenauswahl::passt(f, keine));
    // The entry is a ledPanel, so in normal mode this chip would hide it. With notleuchte chosen
    // it still passes.
    f.bauarten = {Bauart::downlight};
    EXPECT_TRUE(leuchtenauswahl::passt(f, drei));
    EXPECT_TRUE(f.aktiv());
}

TEST(LeuchtenAuswahl, PhasendimmbarSchaltetBeideUndAktivZaehltBereich)
{
    // Dali is in the set from the start and must survive both switches, since the chip may only
    // touch the two phase types.
    QSet<DimmTyp> d {DimmTyp::dali};
    leuchtenauswahl::phasenUmschalten(d);
    EXPECT_EQ(d,
              (QSet<DimmTyp> {DimmTyp::dali, DimmTyp::phasenanschnitt, DimmTyp::phasenabschnitt}));
    // With one of the two types left, the chip still counts as chosen, so the next switch removes
    // the remainder instead of adding the missing type.
    d.remove(DimmTyp::phasenanschnitt);
    EXPECT_TRUE(leuchtenauswahl::phasenGewaehlt(d));
    leuchtenauswahl::phasenUmschalten(d);
    EXPECT_EQ(d, QSet<DimmTyp> {DimmTyp::dali});

    LeuchtenAuswahlFilter f;
    // Search text alone does not make the filter active, but a chosen Bereich does, even innen.
    f.suche = u"x"_s;
    EXPECT_FALSE(f.aktiv());
    f.bereich = LeuchtenBereich::innen;
    EXPECT_TRUE(f.aktiv());
}

} // namespace leuchtenauswahltest
