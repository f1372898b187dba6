#include "logik/belege/AuftragZuLieferschein.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace auftragzulieferscheintest {

AuftragPosition zeile(const QString &id, AuftragPositionsTyp typ, const QString &text, double menge)
{
    AuftragPosition p;
    p.id = id;
    p.typ = typ;
    p.bezeichnung = text;
    p.menge = menge;
    return p;
}

AuftragModel azlAuftrag(const QString &id, AuftragStatus status, std::optional<QDate> termin)
{
    AuftragModel a;
    a.id = id;
    a.nummer = u"AB-2026-00000"_s + id;
    a.status = status;
    if (termin)
        a.liefertermin = QDateTime(*termin, QTime(14, 0));
    return a;
}

} // namespace auftragzulieferscheintest

// Heading, two articles (one with an own article), a cancelled line, a subtotal and the empty
// quick-entry row: two lines 10 and 20 with the ordered quantities, each naming its order line;
// the head takes customer, project, commission and the delivery address.
TEST(AuftragZuLieferschein, NurGelieferteZeilen)
{
    using namespace auftragzulieferscheintest;
    using T = AuftragPositionsTyp;
    AuftragModel a = azlAuftrag(u"1"_s, AuftragStatus::bestaetigt, std::nullopt);
    a.kundeId = u"K7"_s;
    a.projektId = u"P3"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.kommission = u"Halle 3"_s;
    a.lieferadresseAbweichend = true;
    a.lieferadresseName = u"Baustelle"_s;
    AuftragPosition leuchte = zeile(u"a1"_s, T::uebernommen, u"Leuchte"_s, 4);
    leuchte.appArtikelId = u"QV-1"_s;
    AuftragPosition kabel = zeile(u"a2"_s, T::manuell, u"Kabel"_s, 2.5);
    kabel.appArtikelId = QString();
    AuftragPosition storniert = zeile(u"a3"_s, T::uebernommen, u"Storniert"_s, 1);
    storniert.storniert = true;
    a.positionen = {zeile(u"h"_s, T::ueberschrift, u"Licht"_s, 0),
                    leuchte,
                    kabel,
                    storniert,
                    zeile(u"z"_s, T::zwischensumme, {}, 0),
                    zeile(u"leer"_s, T::manuell, {}, 1)};
    const QDateTime jetzt(QDate(2026, 3, 5), QTime(9, 0));
    const AusgangsLieferscheinModel n = lieferschein::ausAuftrag(a, jetzt, u"L1"_s);
    ASSERT_EQ(n.positionen.size(), 2);
    EXPECT_EQ(n.positionen[0].positionsNummer, 10);
    EXPECT_EQ(n.positionen[1].positionsNummer, 20);
    EXPECT_EQ(n.positionen[0].menge, 4);
    EXPECT_EQ(n.positionen[1].menge, 2.5);
    EXPECT_EQ(n.positionen[0].appArtikelId, std::optional(u"QV-1"_s));
    // an empty own article books nothing and is stored as none
    EXPECT_FALSE(n.positionen[1].appArtikelId);
    EXPECT_EQ(n.positionen[0].quellAuftragPositionId, u"a1"_s);
    EXPECT_NE(n.positionen[0].id, u"a1"_s);
    EXPECT_EQ(n.status, AusgangsLieferscheinStatus::entwurf);
    EXPECT_TRUE(n.nummer.isEmpty());
    EXPECT_EQ(n.kundeId, u"K7"_s);
    EXPECT_EQ(n.projektId, u"P3"_s);
    EXPECT_EQ(n.auftragId, u"1"_s);
    EXPECT_EQ(n.auftragNummer, a.nummer);
    EXPECT_EQ(n.kommission, u"Halle 3"_s);
    EXPECT_TRUE(n.lieferadresseAbweichend);
    EXPECT_EQ(n.lieferdatum, jetzt);
    // taken over again: new line ids, the same order lines, so nothing is booked twice
    const auto wieder = lieferschein::positionenAus(a);
    EXPECT_NE(wieder[0].id, n.positionen[0].id);
    EXPECT_EQ(wieder[0].buchungsSchluessel(), n.positionen[0].buchungsSchluessel());
    EXPECT_EQ(lieferschein::buchungsId(u"L1"_s, wieder[0].buchungsSchluessel()),
              lieferschein::buchungsId(u"L1"_s, n.positionen[0].buchungsSchluessel()));
    EXPECT_NE(lieferschein::buchungsId(u"L2"_s, wieder[0].buchungsSchluessel()),
              lieferschein::buchungsId(u"L1"_s, wieder[0].buchungsSchluessel()));
}

// Which orders get an automatic draft on 5 March 2026.
TEST(AuftragZuLieferschein, FaelligeAuftraege)
{
    using namespace auftragzulieferscheintest;
    const QDate heute(2026, 3, 5);
    AuftragModel geliefert = azlAuftrag(u"g"_s, AuftragStatus::bestaetigt, heute);
    geliefert.geliefertAm = QDateTime(heute, QTime(8, 0));
    const QList<AuftragModel> auftraege = {
        azlAuftrag(u"heute"_s, AuftragStatus::bestaetigt, heute),
        azlAuftrag(u"gestern"_s, AuftragStatus::bestaetigt, heute.addDays(-1)),
        azlAuftrag(u"morgen"_s, AuftragStatus::bestaetigt, heute.addDays(1)),
        azlAuftrag(u"ohne"_s, AuftragStatus::bestaetigt, std::nullopt),
        azlAuftrag(u"entwurf"_s, AuftragStatus::entwurf, heute),
        azlAuftrag(u"storniert"_s, AuftragStatus::storniert, heute),
        azlAuftrag(u"hatNote"_s, AuftragStatus::bestaetigt, heute),
        azlAuftrag(u"hatAuto"_s, AuftragStatus::bestaetigt, heute),
        geliefert,
    };
    AusgangsLieferscheinModel storniert;
    storniert.id = u"X"_s;
    storniert.auftragId = u"hatNote"_s;
    storniert.status = AusgangsLieferscheinStatus::storniert;
    // another device's draft, its order reference not known yet
    AusgangsLieferscheinModel auto_;
    auto_.id = lieferschein::autoEntwurfId(u"hatAuto"_s);
    QStringList ids;
    for (const AuftragModel &a :
         lieferschein::faelligeAuftraege(auftraege, {storniert, auto_}, heute))
        ids << a.id;
    EXPECT_EQ(ids, (QStringList {u"heute"_s, u"gestern"_s}));
    EXPECT_EQ(lieferschein::autoEntwurfId(u"heute"_s), lieferschein::autoEntwurfId(u"heute"_s));
    EXPECT_NE(lieferschein::autoEntwurfId(u"heute"_s), lieferschein::autoEntwurfId(u"gestern"_s));
}
