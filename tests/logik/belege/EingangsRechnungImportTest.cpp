#include "logik/belege/EingangsRechnungImport.h"

#include "hilfen/TestHilfen.h"
#include "models/lieferanten/LieferantModel.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace eingangsimporttest {

LieferantModel nord()
{
    LieferantModel l;
    l.id = u"L-NORD"_s;
    l.name = u"Elektro Nord GmbH"_s;
    l.umsatzsteuerId = u"de123456789"_s;
    l.strasse = u"Hafenweg 3"_s;
    l.plz = u"20457"_s;
    l.ort = u"Hamburg"_s;
    l.kundennummer = u"K-77"_s;
    l.datevKreditorenkonto = 70001;
    l.skontoProzent = 2;
    l.skontoFristTage = 14;
    return l;
}

erechnung::ImportErgebnis zweiSaetze()
{
    erechnung::ImportErgebnis e;
    e.rechnungsnummer = u"RE-9"_s;
    e.rechnungsdatum = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    e.lieferantName = u"Unbekannt AG"_s;
    e.lieferantAdresse = u"Weg 1, 10115 Berlin"_s;
    e.lieferantUstId = u"DE 999"_s;
    e.nettoInCent = 20000;
    e.mwstInCent = 2600;
    e.bruttoInCent = 22600;
    e.steuerAufteilung = {{7.0, {10000, 700}}, {19.0, {10000, 1900}}};
    e.format = u"CII"_s;
    return e;
}

} // namespace eingangsimporttest

// The official test suite's first UBL case read through the reader: its seller's VAT id
// "DE 123456789" (written with a blank, tests/daten/erechnung/testsuite) finds the supplier
// stored as "de123456789"; the supplier's master data fills the empty fields, the file's totals
// the amounts (336,90 € gross as the file states), and the discount deadline runs from the
// file's invoice date (4 April 2016 plus the supplier's 14 days).
TEST(EingangsRechnungImport, TestsuiteRechnungFindetLieferantenNachUstId)
{
    QFile f(testDatei(u"erechnung/testsuite/01.01a-INVOICE_ubl.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const erechnung::ImportErgebnis datei = erechnung::ausXml(f.readAll());
    ASSERT_EQ(datei.fehler, QString());
    EingangsRechnungModel r =
        EingangsRechnungModel::entwurf({}, QDateTime(QDate(2026, 3, 2), QTime(15, 30)));
    r.faelligAm = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    const auto u = eingangsimport::uebernimm(
        r, datei, {LieferantModel {}, eingangsimporttest::nord()}, u"XRechnung"_s);
    EXPECT_EQ(u.meldung, u"XRechnung (UBL) übernommen"_s);
    EXPECT_FALSE(u.warnung);
    EXPECT_EQ(u.lieferantId, u"L-NORD"_s);
    const EingangsRechnungModel &n = u.rechnung;
    EXPECT_EQ(n.lieferantId, u"L-NORD"_s);
    EXPECT_EQ(n.lieferantenname, u"Elektro Nord GmbH"_s);
    EXPECT_EQ(n.lieferantenAdresse, u"Hafenweg 3, 20457 Hamburg"_s);
    EXPECT_EQ(n.lieferantenKundennummer, u"K-77"_s);
    EXPECT_EQ(n.lieferantenKreditorenkonto, 70001);
    EXPECT_EQ(n.lieferantenUstId, u"DE 123456789"_s);
    EXPECT_EQ(n.lieferantenRechnungsnummer, u"123456XX"_s);
    EXPECT_EQ(n.bruttoSummeInCent, 33690);
    EXPECT_EQ(n.nettoSummeInCent, 31486);
    EXPECT_EQ(n.mwstInCent, 2204);
    EXPECT_EQ(n.rechnungsdatum.date(), QDate(2016, 4, 4));
    // a due date already entered stays
    EXPECT_EQ(n.faelligAm, r.faelligAm);
    ASSERT_TRUE(n.skontoFristAm);
    EXPECT_EQ(n.skontoFristAm->date(), QDate(2016, 4, 18));
    EXPECT_EQ(n.skontoBetragInCent, 674); // 2 % of 336,90 €, half away from zero
    EXPECT_EQ(n.id, r.id);
    EXPECT_EQ(n.status, EingangsRechnungStatus::entwurf);
}

// A supplier not in the master data: name, address and VAT id from the file, no supplier id,
// an orange notice naming the VAT id as written; two rates fill the split by rate, keep the
// record's rate and are named highest first. What the user entered stays, a second import
// changes nothing more.
TEST(EingangsRechnungImport, UnbekannterLieferantUndZweiSaetze)
{
    EingangsRechnungModel r =
        EingangsRechnungModel::entwurf({}, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    r.lieferantenRechnungsnummer = u"selbst"_s;
    r.netto7InCent = 1;
    const auto u = eingangsimport::uebernimm(
        r, eingangsimporttest::zweiSaetze(), {eingangsimporttest::nord()}, u"XRechnung"_s);
    EXPECT_EQ(u.meldung,
              u"XRechnung (CII) übernommen — USt-Id DE 999 nicht im Lieferanten-Stamm, "
              "2 Steuersätze (19 % + 7 %)"_s);
    EXPECT_TRUE(u.warnung);
    const EingangsRechnungModel &n = u.rechnung;
    EXPECT_TRUE(n.lieferantId.isEmpty());
    EXPECT_EQ(n.lieferantenname, u"Unbekannt AG"_s);
    EXPECT_EQ(n.lieferantenAdresse, u"Weg 1, 10115 Berlin"_s);
    EXPECT_EQ(n.lieferantenRechnungsnummer, u"selbst"_s);
    EXPECT_EQ(n.mehrwertsteuerProzent, 19.0);
    EXPECT_EQ(n.netto19InCent, 10000);
    EXPECT_EQ(n.mwst19InCent, 1900);
    EXPECT_EQ(n.netto7InCent, 1);
    EXPECT_EQ(n.mwst7InCent, 700);
    EXPECT_EQ(n.skontoBetragInCent, 0);
    EXPECT_FALSE(n.skontoFristAm);

    const auto nochmal = eingangsimport::uebernimm(
        n, eingangsimporttest::zweiSaetze(), {eingangsimporttest::nord()}, u"XRechnung"_s);
    EXPECT_EQ(nochmal.rechnung, n);

    // without a VAT id in the file no supplier is looked for and none is missed
    erechnung::ImportErgebnis ohne = eingangsimporttest::zweiSaetze();
    ohne.lieferantUstId.clear();
    ohne.steuerAufteilung.clear();
    EXPECT_EQ(
        eingangsimport::uebernimm(r, ohne, {eingangsimporttest::nord()}, u"XRechnung"_s).meldung,
        u"XRechnung (CII) übernommen"_s);
    EXPECT_EQ(eingangsimport::ustIdSchluessel(u" DE 123 456 789 "_s), u"de123456789"_s);
}
