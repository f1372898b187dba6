#include "logik/erechnung/RechnungsXmlLeser.h"

#include "hilfen/TestHilfen.h"
#include "logik/erechnung/Beispielrechnungen.h"
#include "logik/erechnung/CiiRechnung.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QTime>

#include <gtest/gtest.h>

namespace rechnungsxmllesertest {

using namespace Qt::StringLiterals;

namespace {

QByteArray datei(const QString &name)
{
    QFile f(testDatei(u"erechnung/testsuite/"_s + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

QByteArray cii(const QByteArray &abrechnung, const QByteArray &verkaeufer = {})
{
    return "<rsm:CrossIndustryInvoice xmlns:rsm=\"urn:un:unece:uncefact:data:standard:"
           "CrossIndustryInvoice:100\" xmlns:ram=\"r\" xmlns:udt=\"u\"><rsm:ExchangedDocument>"
           "<ram:ID>R-1</ram:ID><ram:IssueDateTime><udt:DateTimeString format=\"102\">20250131"
           "</udt:DateTimeString></ram:IssueDateTime></rsm:ExchangedDocument>"
           "<rsm:SupplyChainTradeTransaction><ram:ApplicableHeaderTradeAgreement>"
           "<ram:SellerTradeParty><ram:Name>Großhandel Nord</ram:Name>"
        + verkaeufer
        + "</ram:SellerTradeParty></ram:ApplicableHeaderTradeAgreement>"
          "<ram:ApplicableHeaderTradeSettlement>"
        + abrechnung
        + "</ram:ApplicableHeaderTradeSettlement></rsm:SupplyChainTradeTransaction>"
          "</rsm:CrossIndustryInvoice>";
}

QByteArray steuer(const char *basis, const char *betrag, const char *satz)
{
    return QByteArray("<ram:ApplicableTradeTax><ram:CalculatedAmount>") + betrag
        + "</ram:CalculatedAmount><ram:BasisAmount>" + basis
        + "</ram:BasisAmount><ram:RateApplicablePercent>" + satz
        + "</ram:RateApplicablePercent></ram:ApplicableTradeTax>";
}

} // namespace

// The official XRechnung test suite's standard cases, each in UBL and in CII, read with the
// totals the files state (tests/daten/erechnung/testsuite, values as written in
// GrandTotalAmount/TaxInclusiveAmount, TaxBasisTotalAmount/TaxExclusiveAmount and
// TaxTotalAmount); the split by rate adds up to net and tax.
TEST(RechnungsXmlLeser, TestsuiteStandardfaelle)
{
    struct Fall
    {
        const char *name;
        qint64 brutto, netto, mwst;
    };
    const QList<Fall> faelle {
        {"01.01a", 33690, 31486, 2204},      {"01.02a", 1260, 1178, 82},
        {"01.03a", 18220, 17028, 1192},      {"01.04a", 12000, 12000, 0},
        {"01.05a", 1055530, 887000, 168530}, {"01.06a", 2170170, 1823672, 346498},
        {"01.07a", 4522, 3800, 722},         {"01.08a", 282587, 237468, 45119},
        {"01.09a", 719712, 604800, 114912},  {"01.10a", 259420, 218000, 41420},
        {"01.11a", 27938, 23477, 4461},      {"01.12a", 30537, 25661, 4876},
        {"01.13a", 634270, 533000, 101270},  {"01.14a", 1282969, 1078125, 204844},
        {"01.15a", 1068620, 898000, 170620}, {"01.17a", 33690, 31486, 2204},
        {"01.18a", 1055530, 887000, 168530}, {"01.19a", 1055530, 887000, 168530},
        {"01.20a", 35700, 30000, 5700},      {"01.21a", 23300, 23300, 0}};
    for (const Fall &f : faelle) {
        for (const char *syntax : {"_ubl", "_uncefact"}) {
            const QString name = QString::fromLatin1(f.name) + u"-INVOICE"_s
                + QString::fromLatin1(syntax) + u".xml"_s;
            SCOPED_TRACE(name.toStdString());
            const erechnung::ImportErgebnis r = erechnung::ausXml(datei(name));
            EXPECT_EQ(r.fehler, QString());
            EXPECT_EQ(r.format, QString::fromLatin1(syntax) == u"_ubl"_s ? u"UBL"_s : u"CII"_s);
            EXPECT_EQ(r.bruttoInCent, f.brutto);
            EXPECT_EQ(r.nettoInCent, f.netto);
            EXPECT_EQ(r.mwstInCent, f.mwst);
            EXPECT_FALSE(r.rechnungsnummer.isEmpty());
            EXPECT_TRUE(r.rechnungsdatum.has_value());
            EXPECT_FALSE(r.lieferantName.isEmpty());
            qint64 netto = 0, mwst = 0;
            for (const QList<qint64> &t : r.steuerAufteilung) {
                netto += t[0];
                mwst += t[1];
            }
            if (f.netto > 0 && !r.steuerAufteilung.isEmpty()) {
                EXPECT_EQ(netto, f.netto);
                EXPECT_EQ(mwst, f.mwst);
            }
        }
    }
    // the same case in both syntaxes gives the same head data
    const auto ubl = erechnung::ausXml(datei(u"01.01a-INVOICE_ubl.xml"_s));
    auto ciiFall = erechnung::ausXml(datei(u"01.01a-INVOICE_uncefact.xml"_s));
    EXPECT_EQ(ubl.rechnungsnummer, ciiFall.rechnungsnummer);
    EXPECT_EQ(ubl.rechnungsdatum, ciiFall.rechnungsdatum);
    EXPECT_EQ(ubl.lieferantName, ciiFall.lieferantName);
    EXPECT_EQ(ubl.lieferantUstId, ciiFall.lieferantUstId);
    EXPECT_EQ(ubl.steuerAufteilung, ciiFall.steuerAufteilung);
}

// What our writer issues, the reader reads back with the same totals and split.
TEST(RechnungsXmlLeser, EigeneXRechnungZurueck)
{
    RechnungModel r = beispiel::standard();
    RechnungPosition buch = beispiel::zeile(u"Handbuch"_s, 1, u"Stk"_s, 2990);
    buch.mwstSatzProzent = 7.0;
    r.positionen << buch;
    r.bezahlterBetragInCent = 10000;
    const auto e = erechnung::ausXml(erechnung::xrechnungXml(beispiel::profil(), r));
    EXPECT_EQ(e.fehler, QString());
    EXPECT_EQ(e.rechnungsnummer, r.nummer);
    EXPECT_EQ(e.rechnungsdatum, QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    EXPECT_EQ(e.faelligAm, QDateTime(QDate(2026, 3, 16), QTime(0, 0)));
    EXPECT_EQ(e.nettoInCent, 74790);
    EXPECT_EQ(e.mwstInCent, 13642 + 209);
    EXPECT_EQ(e.bruttoInCent, 74790 + 13851);
    EXPECT_EQ(e.steuerAufteilung.value(19.0), (QList<qint64> {71800, 13642}));
    EXPECT_EQ(e.steuerAufteilung.value(7.0), (QList<qint64> {2990, 209}));
    EXPECT_EQ(e.mwstSatz, 0.0);
    EXPECT_EQ(e.lieferantName, u"Leitner Elektrotechnik GmbH"_s);
    EXPECT_EQ(e.lieferantAdresse, u"Lichtweg 4, 80331 München, DE"_s);
    EXPECT_EQ(e.lieferantUstId, u"DE123456789"_s);
}

TEST(RechnungsXmlLeser, BetraegeDatenUndSteuern)
{
    const QList<std::pair<QString, std::optional<qint64>>> betraege {{u"19.995"_s, 2000},
                                                                     {u"-0.005"_s, -1},
                                                                     {u"12"_s, 1200},
                                                                     {u"1e2"_s, 10000},
                                                                     {u"12,50"_s, std::nullopt},
                                                                     {u"abc"_s, std::nullopt},
                                                                     {u"NaN"_s, std::nullopt}};
    for (const auto &[text, cent] : betraege)
        EXPECT_EQ(erechnung::centAusText(text), cent) << text.toStdString();

    const QByteArray summe = "<ram:SpecifiedTradeSettlementHeaderMonetarySummation>"
                             "<ram:TaxBasisTotalAmount>300.00</ram:TaxBasisTotalAmount>"
                             "<ram:TaxTotalAmount>57.00</ram:TaxTotalAmount>"
                             "<ram:GrandTotalAmount>357,00</ram:GrandTotalAmount>"
                             "</ram:SpecifiedTradeSettlementHeaderMonetarySummation>";
    // two breakdowns at one rate add up instead of the later replacing the earlier
    const auto r = erechnung::ausXml(
        cii(steuer("100.00", "19.00", "19") + steuer("200", "38", "19.00") + summe));
    EXPECT_EQ(r.fehler, QString());
    EXPECT_EQ(r.rechnungsdatum, QDateTime(QDate(2025, 1, 31), QTime(0, 0)));
    EXPECT_EQ(r.steuerAufteilung, (QMap<double, QList<qint64>> {{19.0, {30000, 5700}}}));
    EXPECT_EQ(r.mwstSatz, 19.0);
    EXPECT_EQ(r.bruttoInCent, 0) << "a decimal comma is no amount";

    const auto zwei = erechnung::ausXml(cii(steuer("100", "19", "19") + steuer("100", "7", "7")));
    EXPECT_EQ(zwei.steuerAufteilung.size(), 2);
    EXPECT_EQ(zwei.mwstSatz, 0.0);

    QByteArray kurz = cii({});
    kurz.replace("20250131", "2025-1-3");
    EXPECT_FALSE(erechnung::ausXml(kurz).rechnungsdatum.has_value());

    // a tax number is not taken for the VAT identifier
    const QByteArray nurSteuernummer =
        "<ram:SpecifiedTaxRegistration><ram:ID schemeID=\"FC\">143/123/45678</ram:ID>"
        "</ram:SpecifiedTaxRegistration><ram:SpecifiedTaxRegistration>"
        "<ram:ID schemeID=\"VA\">DE111</ram:ID></ram:SpecifiedTaxRegistration>";
    EXPECT_EQ(erechnung::ausXml(cii({}, nurSteuernummer)).lieferantUstId, u"DE111"_s);
    EXPECT_EQ(erechnung::ausXml(cii({},
                                    nurSteuernummer.left(nurSteuernummer.indexOf(
                                        "<ram:SpecifiedTaxRegistration><ram:ID schemeID=\"VA\""))))
                  .lieferantUstId,
              QString());
}

TEST(RechnungsXmlLeser, Ubl)
{
    const QByteArray ubl =
        "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
        "xmlns:cac=\"a\" xmlns:cbc=\"b\"><cbc:ID>U-7</cbc:ID><cbc:IssueDate>2025-02-03"
        "</cbc:IssueDate><cbc:DueDate>2025-03-05</cbc:DueDate><cac:AccountingSupplierParty>"
        "<cac:Party><cac:PartyName><cbc:Name>Licht AG</cbc:Name></cac:PartyName>"
        "<cac:PostalAddress><cbc:StreetName>Hauptstr. 5</cbc:StreetName><cbc:CityName>Berlin"
        "</cbc:CityName><cbc:PostalZone>10115</cbc:PostalZone><cac:Country>"
        "<cbc:IdentificationCode>DE</cbc:IdentificationCode></cac:Country></cac:PostalAddress>"
        "<cac:PartyTaxScheme><cbc:CompanyID>201/113/40209</cbc:CompanyID><cac:TaxScheme>"
        "<cbc:ID>FC</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme><cac:PartyTaxScheme>"
        "<cbc:CompanyID>DE222</cbc:CompanyID><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme>"
        "</cac:PartyTaxScheme><cac:PartyLegalEntity><cbc:RegistrationName> </cbc:RegistrationName>"
        "</cac:PartyLegalEntity></cac:Party></cac:AccountingSupplierParty><cac:TaxTotal>"
        "<cbc:TaxAmount>38.00</cbc:TaxAmount></cac:TaxTotal><cac:LegalMonetaryTotal>"
        "<cbc:TaxExclusiveAmount>200.00</cbc:TaxExclusiveAmount><cbc:TaxInclusiveAmount>238.00"
        "</cbc:TaxInclusiveAmount><cbc:PrepaidAmount>100.00</cbc:PrepaidAmount>"
        "<cbc:PayableAmount>138.00</cbc:PayableAmount></cac:LegalMonetaryTotal></Invoice>";
    const auto r = erechnung::ausXml(ubl);
    EXPECT_EQ(r.format, u"UBL"_s);
    EXPECT_EQ(r.rechnungsnummer, u"U-7"_s);
    EXPECT_EQ(r.faelligAm, QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    EXPECT_EQ(r.lieferantName, u"Licht AG"_s);
    EXPECT_EQ(r.lieferantAdresse, u"Hauptstr. 5, 10115 Berlin, DE"_s);
    EXPECT_EQ(r.lieferantUstId, u"DE222"_s);
    // the total with tax, not what is left after the prepayment
    EXPECT_EQ(r.bruttoInCent, 23800);
    EXPECT_TRUE(r.steuerAufteilung.isEmpty());
    EXPECT_EQ(r.mwstSatz, 19.0);
}

TEST(RechnungsXmlLeser, Fehler)
{
    struct Fall
    {
        QByteArray xml;
        const char16_t *anfang;
    };
    const QList<Fall> faelle {
        {"<Invoice><cbc:ID>", u"Parse-Fehler: "},
        {"<CreditNote xmlns=\"x\"><ID>1</ID></CreditNote>", u"Unbekanntes XML-Format: CreditNote"},
        {"<ubl:Gutschrift xmlns:ubl=\"x\"/>", u"Unbekanntes XML-Format: ubl:Gutschrift"},
        {"<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY a SYSTEM \"file:///etc/passwd\">]>"
         "<Invoice><ID>&a;</ID></Invoice>",
         u"Parse-Fehler: Dokumenttyp-Deklaration (DTD) nicht erlaubt"},
        {"<Invoice><LegalMonetaryTotal><PayableAmount>Infinity</PayableAmount>"
         "</LegalMonetaryTotal></Invoice>",
         u"Parse-Fehler: Betrag ist keine endliche Zahl"},
        {QByteArray(300, '<'), u"Parse-Fehler: "},
    };
    for (const Fall &f : faelle) {
        const auto r = erechnung::ausXml(f.xml);
        EXPECT_TRUE(r.fehler.startsWith(QString::fromUtf16(f.anfang))) << r.fehler.toStdString();
        EXPECT_EQ(r.format, u"unbekannt"_s);
        EXPECT_EQ(r.bruttoInCent, 0);
    }
    QByteArray tief;
    for (int i = 0; i < 300; ++i)
        tief += "<a>";
    EXPECT_EQ(erechnung::ausXml(tief).fehler, u"Parse-Fehler: zu tief verschachtelt"_s);
    // a root without namespace is UBL too
    EXPECT_EQ(erechnung::ausXml("<Invoice><ID>9</ID></Invoice>").rechnungsnummer, u"9"_s);
}

} // namespace rechnungsxmllesertest
