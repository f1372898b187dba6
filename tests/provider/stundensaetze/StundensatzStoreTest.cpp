/*
 * Checks the hourly-rate store from the pure rules up to two devices syncing. gleicheAb() is
 * tested alone on fixed lists; the store tests build devices that each own a temporary company
 * file but share one cloud and one clock. A change therefore travels only when the writing device
 * runs synchronisiere() first and the reading device after it. The remaining tests cover the
 * defaults for incomplete cloud documents and the conversion between typed euros and stored cents.
 */
#include "provider/stundensaetze/StundensatzStore.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Pfade.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/FirmaDatenbank.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/stundensaetze/StundensatzRegeln.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

StundensatzModel satzMit(const QString &id, const QString &zeit)
{
    StundensatzModel s;
    s.id = id;
    s.firmenLizenzSchluessel = u"K"_s;
    s.geaendertAm = zeit;
    return s;
}

// One device: its own company file, the shared cloud and clock.
struct StundensatzGeraet
{
    // The store gets a callback instead of the key because schluessel is declared after store and
    // does not exist yet while store is built. laden() waits for the constructor body, when all
    // the members are ready.
    StundensatzGeraet(ProtokollDokumente &cloud, TestUhr &uhr, QString schluessel)
        : firma(Pfade::unter(tmp.path()))
        , store({firma, cloud, uhr, [this] { return this->schluessel; }})
        , schluessel(std::move(schluessel))
    {
        store.laden();
    }
    QStringList bezeichnungen() const
    {
        QStringList l;
        for (const auto &s : store.liste())
            l << s.bezeichnung;
        return l;
    }

    // Declared first, so the folder exists before firma opens its file in it and is removed only
    // after store and firma are gone.
    QTemporaryDir tmp;
    FirmaDatenbank firma;
    StundensatzStore store;
    QString schluessel;
};

} // namespace

TEST(StundensatzAbgleich, SpaeterGewinntGleichLaesstBeide)
{
    const QString zehn = u"2026-01-15T10:00:00.000"_s;
    const QString elf = u"2026-01-15T11:00:00.000"_s;
    const QList<StundensatzModel> lokal {satzMit(u"gleich"_s, zehn),
                                         satzMit(u"neuerHier"_s, elf),
                                         satzMit(u"nurHier"_s, zehn),
                                         satzMit(u"aelterHier"_s, zehn),
                                         satzMit(u"tot"_s, zehn),
                                         satzMit(u"ungezeitet"_s, {})};
    const QList<StundensatzFassung> remote {
        {satzMit(u"gleich"_s, zehn), false},
        {satzMit(u"neuerHier"_s, zehn), false},
        {satzMit(u"aelterHier"_s, elf), false},
        {satzMit(u"nurDort"_s, zehn), false},
        {satzMit(u"tot"_s, elf), true},
        {satzMit(u"ungezeitet"_s, zehn), false},
        // deleted here, not yet reported: never comes back
        {satzMit(u"hierGeloescht"_s, elf), false},
    };
    // The third argument holds the ids deleted on this device whose deletion the cloud has not
    // heard of yet.
    const StundensatzAbgleich a = stundensaetze::gleicheAb(lokal, remote, {u"hierGeloescht"_s});
    QStringList schreiben, hoch;
    for (const auto &s : a.lokalSchreiben)
        schreiben << s.id;
    for (const auto &s : a.hochladen)
        hoch << s.id;
    // The order follows the remote list. aelterHier loses 10:00 against 11:00, nurDort is missing
    // here, and ungezeitet has no local time, so the timed remote version wins.
    EXPECT_EQ(schreiben, (QStringList {u"aelterHier"_s, u"nurDort"_s, u"ungezeitet"_s}));
    // A remote deletion competes by time like an edit: the one of 11:00 beats the local row of
    // 10:00.
    EXPECT_EQ(a.lokalLoeschen, QStringList {u"tot"_s});
    // The order follows the local list. gleich has 10:00 on both sides and so appears in none of
    // the three results, which keeps an unchanged sync from writing.
    EXPECT_EQ(hoch, (QStringList {u"neuerHier"_s, u"nurHier"_s}));
}

TEST(StundensatzStore, VorlagenOrdnungUndAktive)
{
    ProtokollDokumente cloud;
    TestUhr uhr;
    StundensatzGeraet ohne(cloud, uhr, {});
    // Without a company key the templates are not inserted.
    ohne.store.standardVorlagenEinfuegen();
    EXPECT_TRUE(ohne.store.liste().isEmpty());

    StundensatzGeraet a(cloud, uhr, u"K1"_s);
    a.store.standardVorlagenEinfuegen();
    ASSERT_EQ(a.store.liste().size(), 5);
    EXPECT_EQ(a.store.liste()[0].verkaufspreisInCent, 9500);
    // Rereads the file, so the order below is the one loading produces and not the order of
    // insertion.
    a.store.laden();
    // by the stored qualification name, then label
    EXPECT_EQ(a.bezeichnungen(),
              (QStringList {u"Geselle Elektrotechnik"_s,
                            u"Hilfskraft"_s,
                            u"Auszubildender"_s,
                            u"Meister Elektrotechnik"_s,
                            u"Techniker"_s}));
    const QString id = a.store.liste()[1].id;
    a.store.deaktivieren(id);
    // A deactivated rate stays in liste() and leaves only aktive(), hence 5 against 4.
    EXPECT_EQ(a.store.liste().size(), 5);
    EXPECT_EQ(a.store.aktive().size(), 4);
    EXPECT_FALSE(a.store.nachId(u"fehlt"_s));
    // Loading again proves that the flag reached the file and not just the list in memory.
    a.store.laden();
    EXPECT_FALSE(a.store.nachId(id)->aktiv);
}

TEST(StundensatzStore, ZweiGeraeteEinLoeschenKommtNichtZurueck)
{
    ProtokollDokumente cloud;
    TestUhr uhr;
    StundensatzGeraet a(cloud, uhr, u"K1"_s);
    StundensatzGeraet b(cloud, uhr, u"K1"_s);
    a.store.standardVorlagenEinfuegen();
    cloudtest::warte(a.store.synchronisiere());
    cloudtest::warte(b.store.synchronisiere());
    ASSERT_EQ(b.store.liste().size(), 5);

    // Both devices read this clock. Without the step, the edit below would carry the same time as
    // the cloud's row, and equal times move nothing.
    uhr.vorspulen(60'000);
    const QString weg = b.store.liste()[0].id;
    b.store.loeschen(weg);
    // The deleted rate has already left the list, so index 0 is now a different one. The test
    // edits a copy and hands it back through aktualisieren().
    StundensatzModel geaendert = *b.store.nachId(b.store.liste()[0].id);
    geaendert.verkaufspreisInCent = 7000;
    b.store.aktualisieren(geaendert);
    // b has to go first: its round uploads the deletion and the new price, which a then fetches.
    cloudtest::warte(b.store.synchronisiere());
    cloudtest::warte(a.store.synchronisiere());
    EXPECT_EQ(a.store.liste().size(), 4);
    EXPECT_FALSE(a.store.nachId(weg));
    EXPECT_EQ(a.store.nachId(geaendert.id)->verkaufspreisInCent, 7000);
    // An unchanged sync changes nothing on either side.
    cloudtest::warte(a.store.synchronisiere());
    // If a still held the deleted rate and uploaded it, this round would bring it back to b as a
    // fifth row.
    cloudtest::warte(b.store.synchronisiere());
    EXPECT_EQ(b.store.liste().size(), 4);
}

TEST(StundensatzStore, CloudFormOhneIdUndAktiv)
{
    CloudMap daten;
    daten.insert(u"bezeichnung"_s, CloudWert(u"Geselle"_s));
    daten.insert(u"qualifikation"_s, CloudWert(u"unbekannt"_s));
    // The cloud holds the price in euros as a decimal number, the model in whole cents: 95.5
    // becomes 9550.
    daten.insert(u"verkaufspreis"_s, CloudWert(95.5));
    const StundensatzFassung f = stundensaetze::ausCloud(daten);
    // Missing fields get usable defaults: a fresh id, active, not deleted. An unknown
    // qualification falls back to sonstige instead of failing.
    EXPECT_FALSE(f.satz.id.isEmpty());
    EXPECT_TRUE(f.satz.aktiv);
    EXPECT_EQ(f.satz.qualifikation, Qualifikation::sonstige);
    EXPECT_EQ(f.satz.verkaufspreisInCent, 9550);
    EXPECT_FALSE(f.geloescht);
}

TEST(StundensatzRegeln, EingabenUndAnzeigen)
{
    struct Fall
    {
        QString text;
        qint64 cent;
    };
    // Comma and point both work as decimal separator, and a single decimal counts as tens of
    // cents. Unreadable or empty text yields 0, not an error.
    const Fall faelle[] = {{u"95,50"_s, 9550}, {u"41.6"_s, 4160}, {u"abc"_s, 0}, {{}, 0}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(stundensaetze::centAusEingabe(f.text), f.cent);
    }
    EXPECT_EQ(stundensaetze::eingabeText(4160), u"41,60"_s);
    // Rounds to the nearest euro instead of cutting off: 41.60 shows as 42.
    EXPECT_EQ(stundensaetze::ganzeEuro(4160), u"42€"_s);
    EXPECT_EQ(stundensaetze::standardArtikelNummer(Qualifikation::sonstige), u"STD-SON"_s);
    EXPECT_EQ(stundensaetze::standardArtikelNummer(Qualifikation::lehrling), u"STD-LEH"_s);
    EXPECT_EQ(stundensaetze::qualifikationsLabel(Qualifikation::geselle), u"Geselle"_s);
    EXPECT_TRUE(stundensaetze::pruefe(u"Geselle"_s, u"STD-GES"_s, u"95,50"_s).ok());
    // A label of blanks counts as empty, and a price of zero is refused. Each field carries its
    // own message, so all three appear together.
    const auto p = stundensaetze::pruefe(u" "_s, {}, u"0"_s);
    EXPECT_EQ(p.bezeichnung, u"Pflichtfeld"_s);
    EXPECT_EQ(p.artikelNummer, u"Pflichtfeld"_s);
    EXPECT_EQ(p.verkaufspreis, u"VK > 0"_s);
}
