// Feeds mutated price lists to the price list reader, for a sanitizer build:
//   preislisten_fuzz <executions>
// Delimited text, and workbooks whose parts were mutated before they were packed (so that the
// sheet's reading is reached, not only the archive's checksums) or whose packed bytes were:
// every input must end in a table or in the reader's own German error, never in a crash or
// undefined behaviour; the columns proposed lie in the header, and every price cell ends in
// cents or a German reason, the cents never negative.

#include "Mutation.h"
#include "kern/Fehler.h"
#include "logik/austausch/ZipSchreiber.h"
#include "logik/preislisten/Preislisten.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {

const QList<QByteArray> &csvStuecke()
{
    static const QList<QByteArray> s {";",
                                      ",",
                                      "\t",
                                      "\"",
                                      "\"\"",
                                      "\r\n",
                                      "\r",
                                      "\n",
                                      "Artikelnummer;Bezeichnung;Listenpreis;Einheit\r\n",
                                      "1.234,56 €",
                                      "1,234.56",
                                      "-3,20",
                                      "1e308",
                                      "nan",
                                      "inf",
                                      "99999999999999999999",
                                      "\xEF\xBB\xBF",
                                      "\xc3",
                                      "\xe4",
                                      "\xff",
                                      " ",
                                      QByteArray(1, '\0')};
    return s;
}

const QList<QByteArray> &xmlStuecke()
{
    static const QList<QByteArray> s {"<row>",
                                      "</row>",
                                      "<c r=\"A1\" t=\"s\"><v>0</v></c>",
                                      "<c r=\"XFD1\"><v>1</v></c>",
                                      "<c r=\"ZZZZZZZZZ1\"><v>1</v></c>",
                                      "<c t=\"s\"><v>99999999999</v></c>",
                                      "<c t=\"s\"><v>-1</v></c>",
                                      "<c t=\"inlineStr\"><is><t>x</t></is></c>",
                                      "<c><v>1.5E-2</v></c>",
                                      "<c><v>1E999</v></c>",
                                      "<si><t>Preis</t></si>",
                                      "<si><r><t>a</t></r><r><t>b</t></r></si>",
                                      "<sheet r:id=\"rId1\"/>",
                                      "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>",
                                      "&a;",
                                      "&amp;",
                                      "<![CDATA[x]]>",
                                      "\xc3",
                                      "\xff",
                                      " "};
    return s;
}

[[noreturn]] void fund(const char *was, const QByteArray &eingabe)
{
    std::fprintf(stderr, "preislisten: %s\n", was);
    QFile f(QStringLiteral("preislisten-fuzz-fund.bin"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(eingabe);
        f.close();
    }
    std::abort();
}

void pruefe(const QString &name, const QByteArray &eingabe)
{
    preislisten::Tabelle t;
    try {
        t = preislisten::ausDatei(name, eingabe);
    } catch (const Fehler &f) {
        if (f.meldung().isEmpty())
            fund("Fehler ohne Meldung", eingabe);
        return;
    }
    const preislisten::Zuordnung z = preislisten::vorschlag(t.kopfzeile);
    for (const int spalte : {z.artikelnr,
                             z.bezeichnung,
                             z.ean,
                             z.listenpreis,
                             z.rabattgruppe,
                             z.einheit,
                             z.hersteller})
        if (spalte < -1 || spalte >= t.kopfzeile.size())
            fund("Spalte außerhalb der Kopfzeile", eingabe);
    for (const QStringList &zeile : std::as_const(t.zeilen)) {
        (void)preislisten::wert(zeile, z.bezeichnung);
        for (const int spalte : {z.listenpreis, 0, int(zeile.size()) - 1}) {
            const auto preis = preislisten::euroZuCent(preislisten::wert(zeile, spalte));
            if (const qint64 *cent = std::get_if<qint64>(&preis); cent && *cent < 0)
                fund("negativer Preis", eingabe);
            if (const QString *warum = std::get_if<QString>(&preis); warum && warum->isEmpty())
                fund("Ablehnung ohne Grund", eingabe);
        }
    }
}

const QByteArray mappeXml =
    R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Preise" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const QByteArray bezuegeXml =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
const QByteArray texteXml =
    R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Artikelnummer</t></si><si><t>Bezeichnung</t></si><si><t>Listenpreis</t></si><si><t>Mantelleitung NYM-J 3x1,5</t></si></sst>)";
const QByteArray blattXml =
    R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row><row r="2"><c r="A2"><v>4711</v></c><c r="B2" t="s"><v>3</v></c><c r="C2"><v>1.2345E2</v></c></row><row r="4"><c r="C4" t="inlineStr"><is><t>12,50</t></is></c></row></sheetData></worksheet>)";

QByteArray mappe(const QByteArray &mappeTeil,
                 const QByteArray &bezuege,
                 const QByteArray &texte,
                 const QByteArray &blatt)
{
    return austausch::schreibeZip({{QStringLiteral("xl/workbook.xml"), mappeTeil},
                                   {QStringLiteral("xl/_rels/workbook.xml.rels"), bezuege},
                                   {QStringLiteral("xl/sharedStrings.xml"), texte},
                                   {QStringLiteral("xl/worksheets/sheet1.xml"), blatt}},
                                  QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 laeufeSoll = argc > 1 ? std::atoll(argv[1]) : 100000;
    QList<QByteArray> csv {
        QByteArray("Artikelnummer;Bezeichnung;EAN;Listenpreis;Rabattgruppe;Einheit;Hersteller\r\n"
                   "4711;\"Schalter; 1-fach\";4006381333931;1.234,56 \xe2\x82\xac;R1;ST;Gira\r\n"
                   "4712;Steckdose \"\"Schuko\"\";;12,5;;;\r\n;;;;;;\r\n"),
        QByteArray("Art-Nr\tBenennung\tUVP\tME\n1\tLeitung\t1,234.56\tm\n2\tDose\t-3,20\tST\n"),
        QByteArray("\xEF\xBB\xBF"
                   "artnr,name,preis\n1,Kabel f\xc3\xbcr au\xc3\x9f"
                   "en,\"1,50\"\n")};
    QList<QByteArray> blaetter {blattXml};
    QList<QByteArray> texte {texteXml};
    QRandomGenerator z(20270102);
    QElapsedTimer uhr;
    uhr.start();
    const auto waechst = [&z](QList<QByteArray> &pool, const QByteArray &neu, qsizetype saaten) {
        // a small share of the mutants is kept to grow from, the seeds stay
        if (z.bounded(64) != 0)
            return;
        if (pool.size() < 128)
            pool << neu.left(16 * 1024);
        else
            pool[saaten + qsizetype(z.bounded(quint64(pool.size() - saaten)))] =
                neu.left(16 * 1024);
    };
    const qsizetype csvSaaten = csv.size();
    for (qint64 lauf = 0; lauf < laeufeSoll; ++lauf) {
        switch (z.bounded(4)) {
        case 0:
        case 1: {
            const QByteArray e = fuzz::mutiere(
                csv[qsizetype(z.bounded(quint64(csv.size())))], z, csvStuecke(), 64, 256);
            pruefe(z.bounded(2) ? QStringLiteral("liste.csv") : QStringLiteral("liste.txt"), e);
            waechst(csv, e, csvSaaten);
            break;
        }
        case 2: {
            const QByteArray b = fuzz::mutiere(
                blaetter[qsizetype(z.bounded(quint64(blaetter.size())))], z, xmlStuecke(), 64, 256);
            const QByteArray t = z.bounded(2)
                ? fuzz::mutiere(
                    texte[qsizetype(z.bounded(quint64(texte.size())))], z, xmlStuecke(), 64, 256)
                : texteXml;
            const QByteArray m =
                z.bounded(8) ? mappeXml : fuzz::mutiere(mappeXml, z, xmlStuecke(), 32, 64);
            const QByteArray r =
                z.bounded(8) ? bezuegeXml : fuzz::mutiere(bezuegeXml, z, xmlStuecke(), 32, 64);
            pruefe(QStringLiteral("liste.xlsx"), mappe(m, r, t, b));
            waechst(blaetter, b, 1);
            waechst(texte, t, 1);
            break;
        }
        default:
            pruefe(QStringLiteral("liste.xlsx"),
                   fuzz::mutiere(mappe(mappeXml, bezuegeXml, texteXml, blattXml),
                                 z,
                                 {QByteArray("PK\x03\x04", 4), QByteArray("PK\x01\x02", 4)},
                                 64,
                                 256));
            break;
        }
    }
    std::printf("preislisten_fuzz: %lld Eingaben in %lld s, kein Fund\n",
                static_cast<long long>(laeufeSoll),
                static_cast<long long>(uhr.elapsed() / 1000));
    return 0;
}
