#include "logik/belege/AuftragAusSnapshot.h"

#include "hilfen/TestHilfen.h"
#include "kern/Datum.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/projekt/ProjektModel.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The old project file as the project reader of this build takes it in.
ProjektModel asAltesProjekt(const QString &name)
{
    QFile f(testDatei(u"auftraege/"_s + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return json::lese<ProjektModel>(json::lies(f.readAll()));
}

const QDateTime asJetzt(QDate(2026, 5, 4), QTime(11, 0));

} // namespace

// A well-kept snapshot: confirmed at its order date, the project's customer where the snapshot
// names none, euro prices to cents on their decimal digits, lines numbered in file order with
// the entry that is no object skipped, and a copied line id made unique.
TEST(AuftragAusSnapshot, AltesProjektWirdBestaetigterAuftrag)
{
    const ProjektModel p = asAltesProjekt(u"alt_projekt_mit_auftrag.json"_s);
    ASSERT_TRUE(p.legacyAuftragSnapshotJson);
    const AuftragModel a =
        altauftrag::ausSnapshotJson(*p.legacyAuftragSnapshotJson, p.kundenname, p.id, asJetzt);

    EXPECT_EQ(a.status, AuftragStatus::bestaetigt);
    EXPECT_EQ(a.projektId, u"projekt-halle"_s);
    EXPECT_TRUE(a.nummer.isEmpty());
    EXPECT_EQ(a.kundenname, u"Brandl Elektro KG"_s);
    EXPECT_EQ(a.kundenAdresse, u"Hafenstr. 4\n28217 Bremen"_s);
    EXPECT_EQ(a.kundenBestellnummer, u"BN-77"_s);
    EXPECT_EQ(a.interneNotiz, u"Montage im April"_s);
    const auto beauftragt = datum::ausIso(u"2021-03-10T09:30:00.000"_s);
    EXPECT_EQ(a.erstelltAm, beauftragt);
    EXPECT_EQ(a.geaendertAm, beauftragt);
    EXPECT_EQ(a.bestaetigtAm, beauftragt);
    EXPECT_EQ(a.mehrwertsteuerProzent, 19.0);
    EXPECT_EQ(a.zahlungszielTage, 14);
    EXPECT_TRUE(a.eigentuemerId.isEmpty());
    EXPECT_TRUE(a.lizenzSchluessel.isEmpty());
    EXPECT_FALSE(a.id.isEmpty());

    ASSERT_EQ(a.positionen.size(), 3);
    const AuftragPosition &leuchte = a.positionen[0];
    EXPECT_EQ(leuchte.id, u"alt-1"_s);
    EXPECT_EQ(leuchte.artikelNummer, u"LN-120"_s);
    EXPECT_EQ(leuchte.menge, 12.0);
    // 12.345 € has no exact binary form; the visible digits round half up
    EXPECT_EQ(leuchte.vkProEinheitInCent, 1235);
    EXPECT_EQ(leuchte.ekProEinheitInCent, 9850);
    ASSERT_EQ(leuchte.notizen.size(), 1);
    EXPECT_EQ(leuchte.notizen[0].text, u"Lieferung mit Abhängung"_s);
    EXPECT_EQ(leuchte.notizen[0].tags, BelegNotizTags {BelegNotizZielgruppe::intern});

    const AuftragPosition &montage = a.positionen[1];
    EXPECT_NE(montage.id, u"alt-1"_s);
    EXPECT_EQ(montage.einheit, u"h"_s);
    EXPECT_TRUE(montage.notizen.isEmpty());
    // 333 ct × 1.5 = 499.5, away from zero
    EXPECT_EQ(montage.gesamtSummeInCent(), 500);

    const AuftragPosition &material = a.positionen[2];
    EXPECT_FALSE(material.id.isEmpty());
    EXPECT_EQ(material.menge, 1.0);
    EXPECT_EQ(material.einheit, u"Stk"_s);
    EXPECT_EQ(material.vkProEinheitInCent, 0);

    for (int i = 0; i < a.positionen.size(); ++i) {
        EXPECT_EQ(a.positionen[i].positionsNummer, 10 * (i + 1));
        EXPECT_EQ(a.positionen[i].typ, AuftragPositionsTyp::uebernommen);
        EXPECT_EQ(a.positionen[i].kategorie, AngebotKategorie::sonstiges);
    }
}

// Keys of the wrong type read as absent: the project's customer, the conversion time for an
// unreadable date, no lines from a line list that is no array; the number it had stays.
TEST(AuftragAusSnapshot, VerbogeneSchluesselGeltenAlsFehlend)
{
    const ProjektModel p = asAltesProjekt(u"alt_projekt_snapshot_verbogen.json"_s);
    ASSERT_TRUE(p.legacyAuftragSnapshotJson);
    const AuftragModel a =
        altauftrag::ausSnapshotJson(*p.legacyAuftragSnapshotJson, p.kundenname, p.id, asJetzt);
    EXPECT_EQ(a.nummer, u"AB-2020-0000007"_s);
    EXPECT_EQ(a.kundenname, u"Wohnbau Süd eG"_s);
    EXPECT_EQ(a.erstelltAm, asJetzt);
    EXPECT_EQ(a.bestaetigtAm, asJetzt);
    EXPECT_TRUE(a.interneNotiz.isEmpty());
    EXPECT_TRUE(a.positionen.isEmpty());

    // a snapshot that is no object at all still gives the bare confirmed order
    const AuftragModel leer =
        altauftrag::ausSnapshotJson(json::Json::array(), u"X"_s, u"P"_s, asJetzt);
    EXPECT_EQ(leer.kundenname, u"X"_s);
    EXPECT_EQ(leer.status, AuftragStatus::bestaetigt);
    EXPECT_TRUE(leer.positionen.isEmpty());
}

// Prices no cent amount can hold are dropped instead of wrapping round.
TEST(AuftragAusSnapshot, UnmoeglichePreiseWerdenNull)
{
    const json::Json s = json::lies(
        R"({"positionen":[{"einzelpreisVk":1e300,"einzelpreisEk":-1e17},{"einzelpreisVk":-2.5}]})");
    const AuftragModel a = altauftrag::ausSnapshotJson(s, {}, u"P"_s, asJetzt);
    ASSERT_EQ(a.positionen.size(), 2);
    EXPECT_EQ(a.positionen[0].vkProEinheitInCent, 0);
    EXPECT_EQ(a.positionen[0].ekProEinheitInCent, 0);
    EXPECT_EQ(a.positionen[1].vkProEinheitInCent, -250);
}
