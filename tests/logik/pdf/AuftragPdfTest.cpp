#include "logik/pdf/AuftragPdf.h"

#include "hilfen/TestHilfen.h"
#include "kern/Geld.h"
#include "logik/pdf/PapierTeile.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace auftragpdftest {

using namespace Qt::StringLiterals;

namespace {

struct ApLauf
{
    int code = -1;
    QString ausgabe;
};

std::optional<ApLauf> apStarte(const QString &programm, const QStringList &argumente)
{
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        return std::nullopt;
    QProcess prozess;
    prozess.start(pfad, argumente);
    prozess.waitForFinished(60000);
    return ApLauf {prozess.exitCode(),
                   QString::fromUtf8(prozess.readAllStandardOutput())
                       + QString::fromUtf8(prozess.readAllStandardError())};
}

AuftragPosition apZeile(const QString &text, qint64 vk, double menge)
{
    AuftragPosition p;
    p.id = text;
    p.typ = AuftragPositionsTyp::manuell;
    p.bezeichnung = text;
    p.vkProEinheitInCent = vk;
    p.menge = menge;
    return p;
}

AuftragModel apAuftrag()
{
    AuftragModel a;
    a.id = u"A1"_s;
    a.nummer = u"AB-2025-0000058"_s;
    a.erstelltAm = QDateTime(QDate(2025, 3, 5), QTime(9, 0));
    a.geaendertAm = a.erstelltAm;
    a.bestaetigtAm = QDateTime(QDate(2025, 3, 6), QTime(10, 0));
    a.kundenname = u"Huber GmbH"_s;
    a.kundenAdresse = u"Hauptstr. 1\n80331 München"_s;
    AuftragPosition ueber;
    ueber.id = u"h"_s;
    ueber.typ = AuftragPositionsTyp::ueberschrift;
    ueber.bezeichnung = u"Beleuchtung"_s;
    AuftragPosition storno = apZeile(u"Strahler alt"_s, 9900, 2);
    storno.storniert = true;
    storno.stornoGrund = u"Kunde verzichtet"_s;
    AuftragPosition notiz = apZeile(u"Downlight"_s, 1250, 1.5);
    notiz.artikelNummer = u"DL-100"_s;
    notiz.notizen = {
        {u"n1"_s, {BelegNotizZielgruppe::kundeAuftragsbestaetigung}, u"Farbe weiß"_s},
        {u"n2"_s, {BelegNotizZielgruppe::lieferantBestellung}, u"Nur für den Lieferanten"_s}};
    AuftragPosition zwischen;
    zwischen.id = u"z"_s;
    zwischen.typ = AuftragPositionsTyp::zwischensumme;
    // the blank row kept for typing is no line of the confirmation
    AuftragPosition leer;
    leer.id = u"leer"_s;
    leer.typ = AuftragPositionsTyp::manuell;
    leer.bezeichnung.clear();
    a.positionen = {ueber, apZeile(u"Panel LED"_s, 10000, 3), notiz, storno, zwischen, leer};
    qint64 n = 0;
    for (AuftragPosition &p : a.positionen)
        p.positionsNummer = (n += 10);
    return a;
}

QString apText(const QByteArray &pdf, QTemporaryDir &ordner)
{
    const QString datei = ordner.filePath(u"auftrag.pdf"_s);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    f.close();
    const auto lauf = apStarte(u"pdftotext"_s, {u"-layout"_s, datei, u"-"_s});
    return lauf ? lauf->ausgabe : QString();
}

} // namespace

// The confirmation as independent readers see it: title, dates, lines with quantities and
// amounts written as on every other paper, the cancelled line with its reason and no amount, notes
// for the confirmation only, the sums with VAT; the file is sound and its fonts embedded.
TEST(AuftragPdf, TextSummenUndDatei)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext fehlt: scripts/install-deps.sh installiert poppler-utils";
    const AuftragModel a = apAuftrag();
    // 3 × 100.00 + 1.5 × 12.50 (18.75) = 318.75; VAT 60.5625 → 60.56
    ASSERT_EQ(a.nettoSummeInCent(), 31875);
    const auto pdf = pdf::papier::alsPdf(pdf::auftragPapier(), a, pdf::Absender {});
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    QTemporaryDir ordner;
    const QString text = apText(*pdf.wert, ordner);
    for (const QString &erwartet : {u"Auftragsbestätigung AB-2025-0000058"_s,
                                    u"06.03.2025"_s,
                                    u"Beleuchtung"_s,
                                    u"Panel LED"_s,
                                    u"100,00"_s,
                                    u"300,00"_s,
                                    u"1,50"_s,
                                    u"12,50"_s,
                                    u"18,75"_s,
                                    u"DL-100"_s,
                                    u"› Farbe weiß"_s,
                                    u"STORNIERT: Kunde verzichtet"_s,
                                    u"Zwischensumme"_s,
                                    u"Zwischensumme (netto)"_s,
                                    u"318,75 €"_s,
                                    u"zzgl. MwSt 19 %"_s,
                                    u"60,56 €"_s,
                                    u"Auftragssumme"_s,
                                    u"379,31 €"_s,
                                    u"Seite 1 / 1"_s}) {
        SCOPED_TRACE(erwartet.toStdString());
        EXPECT_TRUE(text.contains(erwartet)) << text.toStdString();
    }
    EXPECT_FALSE(text.contains(u"Nur für den Lieferanten"_s));
    EXPECT_FALSE(text.contains(u"§ 13b"_s));
    // the cancelled line keeps its price but adds nothing: 2 × 99.00 appears nowhere
    EXPECT_TRUE(text.contains(u"99,00"_s));
    EXPECT_FALSE(text.contains(u"198,00"_s));

    const QString datei = ordner.filePath(u"auftrag.pdf"_s);
    const auto check = apStarte(u"qpdf"_s, {u"--check"_s, datei});
    ASSERT_TRUE(check);
    EXPECT_EQ(check->code, 0) << check->ausgabe.toStdString();
    const auto fonts = apStarte(u"pdffonts"_s, {datei});
    ASSERT_TRUE(fonts);
    const QStringList zeilen = fonts->ausgabe.split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(zeilen.isEmpty());
    for (const QString &zeile : zeilen) {
        const QStringList spalten = zeile.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(spalten.size(), 7);
        EXPECT_EQ(spalten[spalten.size() - 5], u"yes"_s) << zeile.toStdString();
    }
}

// A line taken from a quote links its own article but carries no number of its own: the
// confirmation names the article as the quote did (the catalogue's number), a source article
// number stands where no own article is found, and a line with neither prints a dash.
TEST(AuftragPdf, ArtikelnummerWieImAngebot)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext fehlt";
    AuftragModel a = apAuftrag();
    AuftragPosition eigen = apZeile(u"Panel eigen"_s, 18000, 4);
    eigen.appArtikelId = u"art-1"_s;
    AuftragPosition quelle = apZeile(u"Panel Handel"_s, 5000, 1);
    quelle.quellArtikelnummer = u"GH-4711"_s;
    AuftragPosition fremd = apZeile(u"Panel unbekannt"_s, 5000, 1);
    fremd.appArtikelId = u"art-weg"_s;
    a.positionen = {eigen, quelle, fremd};
    const pdf::AngebotArtikelListe katalog {{u"art-1"_s, {u"QV-00001"_s, u"Lumatek"_s}}};

    QTemporaryDir ordner;
    const auto mit = pdf::papier::alsPdf(pdf::auftragPapier(katalog), a, pdf::Absender {});
    ASSERT_TRUE(mit.ok()) << mit.fehler.toStdString();
    const QStringList zeilen = apText(*mit.wert, ordner).split(u'\n');
    const auto zeile = [&zeilen](const QString &bezeichnung) {
        for (const QString &z : zeilen)
            if (z.contains(bezeichnung))
                return z;
        return QString();
    };
    EXPECT_TRUE(zeile(u"Panel eigen"_s).contains(u"QV-00001"_s))
        << zeilen.join(u'\n').toStdString();
    EXPECT_TRUE(zeile(u"Panel Handel"_s).contains(u"GH-4711"_s));
    EXPECT_TRUE(zeile(u"Panel unbekannt"_s).contains(u"—"_s));

    // without the catalogue (unreadable) the paper is made all the same, with a dash
    const auto ohne = pdf::papier::alsPdf(pdf::auftragPapier(), a, pdf::Absender {});
    ASSERT_TRUE(ohne.ok());
    EXPECT_FALSE(apText(*ohne.wert, ordner).contains(u"QV-00001"_s));
}

// VAT and the reverse-charge statement never print together: construction work is only a
// business-case line until the reverse charge is set; small businesses print no VAT.
TEST(AuftragPdf, SteuerTexte)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString hinweis13b = u"Steuerschuldnerschaft des Leistungsempfängers (§ 13b UStG)."_s;
    const struct
    {
        const char *name;
        AuftragBestelltyp typ;
        bool reverseCharge;
        bool klein;
        bool mwstZeile;
        bool mit13b;
        QString gesamt;
    } faelle[] = {
        {"Bauleistung mit MwSt",
         AuftragBestelltyp::bauleistung,
         false,
         false,
         true,
         false,
         u"Auftragssumme"_s},
        {"Bauleistung §13b",
         AuftragBestelltyp::bauleistung,
         true,
         false,
         false,
         true,
         u"Gesamt (§13b UStG)"_s},
        {"Kleinunternehmer",
         AuftragBestelltyp::standard,
         false,
         true,
         false,
         false,
         u"Gesamt (§19 UStG)"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        AuftragModel a = apAuftrag();
        a.bestelltyp = f.typ;
        a.reverseCharge = f.reverseCharge;
        a.kleinunternehmer = f.klein;
        const auto pdf = pdf::papier::alsPdf(pdf::auftragPapier(), a, pdf::Absender {});
        ASSERT_TRUE(pdf.ok());
        QTemporaryDir ordner;
        const QString text = apText(*pdf.wert, ordner).simplified();
        EXPECT_EQ(text.contains(u"zzgl. MwSt"_s), f.mwstZeile) << text.toStdString();
        EXPECT_EQ(text.contains(hinweis13b), f.mit13b) << text.toStdString();
        EXPECT_TRUE(text.contains(f.gesamt)) << text.toStdString();
        EXPECT_EQ(text.contains(u"Geschäftsvorfall: Bauleistung (§13b)"_s),
                  f.typ == AuftragBestelltyp::bauleistung);
        EXPECT_EQ(text.contains(u"Gemäß § 19 UStG wird keine Umsatzsteuer ausgewiesen."_s),
                  f.klein);
    }
    AuftragModel leer = apAuftrag();
    leer.positionen.clear();
    const auto pdf = pdf::papier::alsPdf(pdf::auftragPapier(), leer, pdf::Absender {});
    ASSERT_TRUE(pdf.ok());
    QTemporaryDir ordner;
    const QString text = apText(*pdf.wert, ordner);
    EXPECT_TRUE(text.contains(u"Keine Positionen."_s));
    EXPECT_TRUE(text.contains(u"0,00 €"_s));
}

// Quantities whole without decimals, else with two; amounts with a decimal comma.
TEST(AuftragPdf, ZahlenFormen)
{
    EXPECT_EQ(pdf::papier::menge(3), u"3"_s);
    EXPECT_EQ(pdf::papier::menge(1.5), u"1,50"_s);
    EXPECT_EQ(geld::formatiereOhneZeichen(1250), u"12,50"_s);
    EXPECT_EQ(geld::formatiereOhneZeichen(123456789), u"1.234.567,89"_s);
    EXPECT_EQ(geld::formatiereOhneZeichen(-5), u"-0,05"_s);
    EXPECT_EQ(geld::formatiereOhneZeichen(0), u"0,00"_s);
}

} // namespace auftragpdftest
