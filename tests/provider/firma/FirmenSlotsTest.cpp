/*
 * Checks how FirmenSlots hands out one FirmenSlotsStore per licence key and how that store loads,
 * sorts and reports errors. Asking for a key starts the load, abarbeiten() lets it finish, and
 * invalidieren() makes the same store read again.
 */
#include "provider/firma/FirmenSlots.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "provider/firma/FirmaTestHilfen.h"
#include "provider/firma/FirmenSlotsStore.h"
#include "provider/firma/ProtokollDokumente.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void legeMitglied(ProtokollDokumente &d,
                  const QString &schluessel,
                  int slotNr,
                  const CloudMap &extra = {})
{
    MitgliedsEintrag e;
    e.slotNr = slotNr;
    e.lizenzSchluessel = schluessel;
    e.email = u"m%1@firma.de"_s.arg(slotNr);
    CloudMap daten = alsDokument(e);
    // Extra fields go in last, so they replace the valid value of the same name; this is how a
    // test plants a wrong type.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        daten.insert(it.key(), it.value());
    d.lege(u"mitgliedsEintraege/%1_%2"_s.arg(schluessel).arg(slotNr), daten);
}

QList<int> slotNummern(const FirmenSlotsStore &store)
{
    QList<int> nummern;
    for (const auto &e : store.liste())
        nummern << e.slotNr;
    return nummern;
}

} // namespace

TEST(FirmenSlots, NachMitgliedsnummerSortiertEinFalschesFeldVerdirbtNichtDieListe)
{
    logbuch::Mitschnitt log;
    ProtokollDokumente d;
    legeMitglied(d, u"K1"_s, 5);
    // The rights are text instead of a map: they must come out empty and be logged, while the role
    // beside them is still read.
    legeMitglied(d, u"K1"_s, 1, {{u"rechte"_s, u"alle"_s}, {u"rolle"_s, u"verkaeufer"_s}});
    legeMitglied(d, u"K1"_s, 3);
    legeMitglied(d, u"K2"_s, 2);
    FirmenSlots familie(d);
    FirmenSlotsStore &k1 = familie.fuer(u"K1"_s);
    EXPECT_TRUE(k1.laedt());
    abarbeiten();
    EXPECT_TRUE(k1.geladen());
    // Laid as 5, 1, 3 and listed as 1, 3, 5; number 2 belongs to K2 and stays out.
    EXPECT_EQ(slotNummern(k1), (QList<int> {1, 3, 5}));
    EXPECT_EQ(k1.liste()[0].id, u"K1_1"_s);
    EXPECT_EQ(k1.liste()[0].rolle, Rolle::verkaeufer);
    EXPECT_TRUE(k1.liste()[0].rechte.isEmpty());
    EXPECT_TRUE(log.enthaelt(u"[MitgliedsEintrag] mitgliedsEintraege/K1_1: $.rechte: "_s));
    // The same object comes back for a key, so k1 remains usable after later calls.
    EXPECT_EQ(&familie.fuer(u"K1"_s), &k1);

    // Read again only when an operation asks for it.
    legeMitglied(d, u"K1"_s, 2);
    abarbeiten();
    EXPECT_EQ(slotNummern(k1), (QList<int> {1, 3, 5}));
    familie.invalidieren(u"K1"_s);
    abarbeiten();
    EXPECT_EQ(slotNummern(k1), (QList<int> {1, 2, 3, 5}));
}

TEST(FirmenSlots, FehlerZustandBisZumNaechstenLaden)
{
    logbuch::Mitschnitt log;
    ProtokollDokumente d;
    legeMitglied(d, u"K1"_s, 1);
    // Set before fuer(), because that call already starts the first load.
    d.stoerung = [](const QString &) { return CloudFehler(u"permission-denied"_s); };
    FirmenSlots familie(d);
    FirmenSlotsStore &k1 = familie.fuer(u"K1"_s);
    abarbeiten();
    EXPECT_FALSE(k1.laedt());
    EXPECT_FALSE(k1.geladen());
    EXPECT_EQ(k1.fehler(), u"[permission-denied] "_s);
    EXPECT_TRUE(k1.liste().isEmpty());
    d.stoerung = nullptr;
    // Lifting the fault reloads nothing by itself; this call triggers the read that clears the
    // error and fills the list.
    familie.invalidieren(u"K1"_s);
    abarbeiten();
    EXPECT_EQ(k1.fehler(), std::nullopt);
    EXPECT_EQ(k1.liste().size(), 1);
}
