#include "logik/preislisten/Preislisten.h"

#include "kern/Fehler.h"
#include "logik/austausch/ZipSchreiber.h"
#include "logik/preislisten/Konditionen.h"

#include <QDateTime>

#include <gtest/gtest.h>
#include <variant>

using namespace Qt::StringLiterals;

namespace preislistentest {

// A workbook of the parts a spreadsheet program writes for one sheet.
QByteArray mappe(const QByteArray &blatt, const QByteArray &texte)
{
    const QByteArray mappeXml =
        R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Preise" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const QByteArray bezuege =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
    return austausch::schreibeZip({{u"xl/workbook.xml"_s, mappeXml},
                                   {u"xl/_rels/workbook.xml.rels"_s, bezuege},
                                   {u"xl/sharedStrings.xml"_s, texte},
                                   {u"xl/worksheets/sheet1.xml"_s, blatt}},
                                  QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
}

} // namespace preislistentest

using namespace preislistentest;

// German and English notations, a lone point or comma being the decimal mark; what is no
// amount is refused rather than imported as 0 €.
TEST(Preislisten, BetraegeInCent)
{
    const QList<std::pair<QString, qint64>> gut = {
        {u"1.234,56 €"_s, 123456},
        {u"1,234.56"_s, 123456},
        {u"12,5"_s, 1250},
        {u"12.50"_s, 1250},
        {u"1.234"_s, 123},
        {u"1,234"_s, 123},
        {u"1 234,56"_s, 123456},
        {u"0,125"_s, 13},
        {u"1,005"_s, 101},
        {u""_s, 0},
        {u"  "_s, 0},
    };
    for (const auto &[text, cent] : gut) {
        const auto r = preislisten::euroZuCent(text);
        ASSERT_TRUE(std::holds_alternative<qint64>(r)) << text.toStdString();
        EXPECT_EQ(std::get<qint64>(r), cent) << text.toStdString();
    }
    for (const QString &schlecht : {u"12,50 EUR"_s,
                                    u"abc"_s,
                                    u"-3,20"_s,
                                    u"1e300"_s,
                                    u"nan"_s,
                                    u"100000000,00"_s,
                                    u"1.2.3"_s})
        EXPECT_TRUE(std::holds_alternative<QString>(preislisten::euroZuCent(schlecht)))
            << schlecht.toStdString();
    EXPECT_EQ(std::get<QString>(preislisten::euroZuCent(u"-3,20"_s)), u"„-3,20“ ist negativ"_s);
}

TEST(Preislisten, TrennerUndZellen)
{
    EXPECT_EQ(preislisten::trenner(u"a\tb\tc;d;e"_s), u'\t');
    EXPECT_EQ(preislisten::trenner(u"a,b,c,d;e;f;g"_s), u';');
    EXPECT_EQ(preislisten::trenner(u"a,b,c;d"_s), u',');
    EXPECT_EQ(preislisten::trenner(u"nur eine Spalte"_s), u';');
    EXPECT_EQ(preislisten::zerlege(u"a;\"b;c\";d"_s, u';'),
              (QStringList {u"a"_s, u"b;c"_s, u"d"_s}));
    EXPECT_EQ(preislisten::zerlege(u"\"Zoll \"\"3/4\"\"\";x"_s, u';'),
              (QStringList {u"Zoll \"3/4\""_s, u"x"_s}));
    EXPECT_EQ(preislisten::zerlege(u"a;;b;"_s, u';'), (QStringList {u"a"_s, u""_s, u"b"_s, u""_s}));
    EXPECT_EQ(preislisten::zerlege(u"\"  innen  \";b"_s, u';'), (QStringList {u"innen"_s, u"b"_s}));
    EXPECT_EQ(preislisten::wert({u"a"_s}, -1), QString());
    EXPECT_EQ(preislisten::wert({u"a"_s}, 3), QString());
    EXPECT_EQ(preislisten::wert({u" a "_s}, 0), u"a"_s);
}

// The byte-order mark is not part of the first header; Latin-1 umlauts read as umlauts; blank
// lines are dropped and a header without rows counts as empty.
TEST(Preislisten, CsvKodierungenUndLeereZeilen)
{
    const auto utf8 = preislisten::ausCsv("\xEF\xBB\xBF"
                                          "Bezeichnung;Preis\r\nSchütz;12,50\r\n\r\n");
    EXPECT_EQ(utf8.kopfzeile, (QStringList {u"Bezeichnung"_s, u"Preis"_s}));
    EXPECT_EQ(utf8.zeilen, (QList<QStringList> {{u"Schütz"_s, u"12,50"_s}}));
    const auto latin1 = preislisten::ausCsv("Bezeichnung;Preis\nSch\xFCtz;1\rGr\xF6\xDF"
                                            "e;2\n");
    EXPECT_EQ(latin1.zeilen, (QList<QStringList> {{u"Schütz"_s, u"1"_s}, {u"Größe"_s, u"2"_s}}));
    EXPECT_TRUE(preislisten::ausCsv(" \n\t\n\n").kopfzeile.isEmpty());
    EXPECT_TRUE(preislisten::ausCsv("A;B\n").leer());
    EXPECT_FALSE(preislisten::ausCsv("A;B\n").kopfzeile.isEmpty());
}

TEST(Preislisten, SpaltenVorschlag)
{
    // "artikelnummer" holds "me", so the number column is also proposed as unit
    const auto a = preislisten::vorschlag({u"Artikelnummer"_s, u"Bezeichnung"_s, u"Einheit"_s});
    EXPECT_EQ(a.artikelnr, 0);
    EXPECT_EQ(a.einheit, 0);
    EXPECT_EQ(a.bezeichnung, 1);
    EXPECT_EQ(a.listenpreis, -1);
    const auto b = preislisten::vorschlag(
        {u"Hersteller-Artikelnummer"_s, u"EAN"_s, u"Listenpreis"_s, u"RG"_s});
    EXPECT_EQ(b.hersteller, 0);
    EXPECT_EQ(b.artikelnr, 0);
    EXPECT_EQ(b.ean, 1);
    EXPECT_EQ(b.listenpreis, 2);
    EXPECT_EQ(b.rabattgruppe, 3);
    const auto c = preislisten::vorschlag({u"Preiseinheit"_s, u"Preis"_s, u"ME"_s});
    EXPECT_EQ(c.listenpreis, 0);
    EXPECT_EQ(c.einheit, 0);
}

// Shared and inline texts, numbers in plain notation, a gap in the row's columns, an empty row
// skipped and an empty first row kept as header.
TEST(Preislisten, ExcelErstesBlatt)
{
    const QByteArray texte =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Bezeichnung</t></si><si><t>Preis</t></si><si><r><t>Wago </t></r><r><t>Klemme</t></r></si></sst>)";
    const QByteArray blatt =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>)"
        R"(<row r="2"><c r="A2" t="s"><v>2</v></c><c r="C2"><v>12.5</v></c></row>)"
        R"(<row r="3"><c r="A3"/></row>)"
        R"(<row r="4"><c r="A4" t="inlineStr"><is><t>Dose</t></is></c><c r="C4"><v>1.5E-2</v></c></row>)"
        R"(</sheetData></worksheet>)";
    const auto t = preislisten::ausDatei(u"Liste.XLSX"_s, mappe(blatt, texte));
    EXPECT_EQ(t.kopfzeile, (QStringList {u"Bezeichnung"_s, u""_s, u"Preis"_s}));
    EXPECT_EQ(t.zeilen,
              (QList<QStringList> {{u"Wago Klemme"_s, u""_s, u"12.5"_s},
                                   {u"Dose"_s, u""_s, u"0.015"_s}}));

    const QByteArray ohneKopf =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"></row><row r="2"><c r="B2" t="str"><v>x</v></c></row></sheetData></worksheet>)";
    const auto leerKopf = preislisten::ausXlsx(mappe(ohneKopf, "<sst/>"));
    EXPECT_TRUE(leerKopf.kopfzeile.isEmpty());
    EXPECT_EQ(leerKopf.zeilen, (QList<QStringList> {{u""_s, u"x"_s}}));
}

// A file that only claims to be a workbook, or the old binary format, gives a German reason;
// nothing half-read comes back.
TEST(Preislisten, KaputteDateienWerdenAbgelehnt)
{
    const auto meldung = [](const QString &name, const QByteArray &bytes) {
        try {
            (void)preislisten::ausDatei(name, bytes);
        } catch (const Fehler &f) {
            return f.meldung();
        }
        return QString();
    };
    EXPECT_TRUE(meldung(u"a.xlsx"_s, "Bezeichnung;Preis\n")
                    .startsWith(u"Die Datei ist keine lesbare Excel-Arbeitsmappe"_s));
    EXPECT_TRUE(meldung(u"a.xls"_s, "\xD0\xCF\x11\xE0").contains(u".xlsx"_s));
    const QByteArray kaputt = R"(<worksheet><sheetData><row><c t="s"><v>7</v></c></row>)";
    EXPECT_TRUE(meldung(u"a.xlsx"_s, mappe(kaputt, "<sst/>")).startsWith(u"Die Datei ist keine"_s));

    // a column beyond the workbook's last one ("XFD"), however many letters it has
    for (const QByteArray &bezug : {QByteArray("XFE1"), QByteArray("ZZZZZZZZZZ1")})
        EXPECT_TRUE(meldung(u"a.xlsx"_s,
                            mappe("<worksheet><sheetData><row><c r=\"" + bezug
                                      + "\"><v>1</v></c></row></sheetData></worksheet>",
                                  "<sst/>"))
                        .contains(u"Zellbezug außerhalb des Tabellenblatts"_s));
    // a few kilobytes of far cell references, or a line of separators, would be millions of
    // empty cells
    QByteArray weit = "<worksheet><sheetData>";
    for (int i = 1; i <= 700; ++i)
        weit += "<row><c r=\"XFD" + QByteArray::number(i) + "\"><v>1</v></c></row>";
    weit += "</sheetData></worksheet>";
    const QString zuGross =
        u"Die Preisliste hat mehr als 10.000.000 Zellen – so große Listen werden nicht gelesen."_s;
    EXPECT_EQ(meldung(u"a.xlsx"_s, mappe(weit, "<sst/>")), zuGross);
    EXPECT_EQ(meldung(u"a.csv"_s, "Bezeichnung;Preis\n" + QByteArray(10'000'000, ';')), zuGross);
    // up to the bound a list is read
    EXPECT_EQ(preislisten::ausCsv("a;b\n" + QByteArray(1000, ';')).zeilen.front().size(), 1001);
}

// Example of the conditions: 100,00 € less 10 %, 5 % and a 2 % bonus, multiplied in turn.
TEST(Preislisten, KonditionenRechnenNacheinander)
{
    const LieferantKondition k {10, 5, 2};
    EXPECT_EQ(preislisten::nettoEkCent(k, 10000), 8379);
    EXPECT_EQ(preislisten::konditionsText(k), u"  (−10% · −5% · −2% Bonus)"_s);
    EXPECT_EQ(preislisten::konditionsText({2.5, 0, 3}), u"  (−2.5% · −3% Bonus)"_s);
    EXPECT_EQ(preislisten::konditionsText({}), u"  (keine Konditionen)"_s);
    const LieferantKondition global {20};
    const QList<std::pair<QString, LieferantKondition>> gruppen {{u"A"_s, k}};
    EXPECT_EQ(preislisten::konditionFuer(global, {}, u"A"_s), global);
    EXPECT_EQ(preislisten::konditionFuer(global, gruppen, u"A"_s), k);
    EXPECT_EQ(preislisten::konditionFuer(global, gruppen, u"B"_s), LieferantKondition {});
}
