#include "logik/scan/PdfAnalyse.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pdfanalysetest {

using namespace Qt::StringLiterals;

namespace {

// A PDF with one page per text, each line drawn as text the reader gets back.
QString schreibePdf(const QTemporaryDir &ordner, const QString &name, const QStringList &seiten)
{
    const QString pfad = ordner.filePath(name);
    QPdfWriter schreiber(pfad);
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    QPainter maler(&schreiber);
    maler.setFont(QFont(u"DejaVu Sans"_s, 11));
    for (int i = 0; i < seiten.size(); ++i) {
        if (i > 0)
            schreiber.newPage();
        int y = 400;
        for (const QString &zeile : seiten.at(i).split(u'\n')) {
            maler.drawText(300, y, zeile);
            y += 300;
        }
    }
    maler.end();
    return pfad;
}

template <typename F> PdfAnalyseErgebnis erg(F setze)
{
    PdfAnalyseErgebnis e;
    setze(e);
    return e;
}

} // namespace

// The six searches on plain text: the order of the patterns decides, not the place in the text;
// a labelled amount or date that cannot be read leaves the field empty.
TEST(PdfAnalyse, FeldsucheAufText)
{
    struct Fall
    {
        const char *name;
        QString text;
        PdfAnalyseErgebnis erwartet;
    };
    const QList<Fall> faelle {
        {"kundennummer nach Musterfolge",
         u"Kundennummer: 555\nIhr Zeichen K-2024-00123"_s,
         erg([](auto &e) { e.kundennummer = u"K-2024-00123"_s; })},
        {"kundennummer mit Komma", u"Kundennummer: 10023,"_s, erg([](auto &e) {
             e.kundennummer = u"10023"_s;
         })},
        {"kd-nr", u"Kd-Nr.: 4711"_s, erg([](auto &e) { e.kundennummer = u"4711"_s; })},
        {"KD mit Label", u"KD 12345"_s, erg([](auto &e) { e.kundennummer = u"KD 12345"_s; })},
        {"Firma nach Label", u"Kunde: Elektro Huber\nSonst"_s, erg([](auto &e) {
             e.firma = u"Elektro Huber"_s;
         })},
        {"Firma nach Rechtsform", u"Sehr geehrte Damen\nLicht & Bau GmbH\n"_s, erg([](auto &e) {
             e.firma = u"Licht & Bau GmbH"_s;
         })},
        {"Rechtsform in einem Wort", u"Liefertermin: Montag"_s, erg([](auto &e) {
             e.firma = u"Liefertermin: Montag"_s;
         })},
        {"Ansprechpartner", u"z. Hd. Maria Schmidt"_s, erg([](auto &e) {
             e.ansprechpartner = u"Maria Schmidt"_s;
         })},
        // the legal forms match inside words too: "Gesamtbetrag" ends in "ag"
        {"Betrag mit Label", u"Gesamtbetrag: 1.234,56 €"_s, erg([](auto &e) {
             e.wert = 1234.56;
             e.firma = u"Gesamtbetrag: 1.234,56 €"_s;
         })},
        {"EUR statt Eurozeichen", u"Gesamtsumme: 1.234,56 EUR"_s, PdfAnalyseErgebnis {}},
        {"groesster Betrag", u"€ 99,00\n1.500,00 €\n200,00 €"_s, erg([](auto &e) {
             e.wert = 1500.0;
         })},
        {"Label unlesbar", u"Gesamt: ,,, €\n1.500,00 €"_s, PdfAnalyseErgebnis {}},
        {"Datum kurz", u"Datum: 7.3.24"_s, erg([](auto &e) { e.datum = QDate(2024, 3, 7); })},
        {"Datum mit Label unlesbar", u"Datum: 45.03.2024\nam 01.02.2024"_s, PdfAnalyseErgebnis {}},
        {"Datum ohne Label", u"Köln, 15.04.2023"_s, erg([](auto &e) {
             e.datum = QDate(2023, 4, 15);
         })},
        {"Jahr zuerst", u"2023-04-15"_s, PdfAnalyseErgebnis {}},
        {"Betreff", u"Betreff: Neubau Halle 3"_s, erg([](auto &e) {
             e.projekttitel = u"Neubau Halle 3"_s;
         })},
        {"Betreff 121 Zeichen", u"Betreff: "_s + QString(121, u'x'), PdfAnalyseErgebnis {}},
        {"Betreff 120 Zeichen", u"Betreff: "_s + QString(120, u'x'), erg([](auto &e) {
             e.projekttitel = QString(120, u'x');
         })},
        // the extractor's line ends and no-break spaces do not reach into the values
        {"CRLF und geschützte Leerzeichen",
         u"Kunde:\u00a0Elektro Huber\r\nGesamtbetrag:\u00a0980,00\u00a0€\r\n"_s,
         erg([](auto &e) {
             e.firma = u"Elektro Huber"_s;
             e.wert = 980.0;
         })},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const PdfAnalyseErgebnis e = scan::parseText(f.text);
        EXPECT_EQ(e.firma, f.erwartet.firma);
        EXPECT_EQ(e.ansprechpartner, f.erwartet.ansprechpartner);
        EXPECT_EQ(e.kundennummer, f.erwartet.kundennummer);
        EXPECT_EQ(e.wert, f.erwartet.wert);
        EXPECT_EQ(e.datum, f.erwartet.datum);
        EXPECT_EQ(e.projekttitel, f.erwartet.projekttitel);
    }
    // a label of 80 characters or more falls through to the legal form
    const auto lang = scan::parseText(u"Kunde: "_s + QString(80, u'y') + u"\nHuber Licht KG"_s);
    EXPECT_EQ(lang.firma, u"Huber Licht KG"_s);
}

TEST(PdfAnalyse, BetraegeUndDaten)
{
    EXPECT_EQ(scan::parseEuroBetrag(u"12.345,67"_s), 12345.67);
    EXPECT_EQ(scan::parseEuroBetrag(u"1.250"_s), 1250.0);
    EXPECT_EQ(scan::parseEuroBetrag(u",5"_s), 0.5);
    EXPECT_FALSE(scan::parseEuroBetrag(u""_s));
    EXPECT_FALSE(scan::parseEuroBetrag(u"1,2,3"_s));
    EXPECT_EQ(scan::parseDatum(u"31.4.2024"_s), QDate(2024, 5, 1));
    EXPECT_EQ(scan::parseDatum(u"7/3/99"_s), QDate(2099, 3, 7));
    EXPECT_EQ(scan::parseDatum(u"7-3-123"_s), QDate(123, 3, 7));
    EXPECT_FALSE(scan::parseDatum(u"0.3.2024"_s));
    EXPECT_FALSE(scan::parseDatum(u"1.13.2024"_s));
    EXPECT_FALSE(scan::parseDatum(u"1.3"_s));
}

// A real PDF read page by page: its text is searched, progress is reported per page and a
// cancel stops the reading; a page of pictures only gives nothing.
TEST(PdfAnalyse, GeschriebenesPdfGelesenMitFortschrittUndAbbruch)
{
    QTemporaryDir ordner;
    const QString pfad =
        schreibePdf(ordner,
                    u"angebot.pdf"_s,
                    {u"Elektro Huber GmbH\nKundennummer: 10023\nBetreff: Neubau Halle 3"_s,
                     u"Datum: 07.03.2026\nGesamtbetrag: 12.345,67 €"_s});
    QList<int> gemeldet;
    const auto gelesen = scan::analysiere(pfad, [&](int seite, int seiten) {
        EXPECT_EQ(seiten, 2);
        gemeldet << seite;
        return true;
    });
    ASSERT_TRUE(std::holds_alternative<PdfAnalyseErgebnis>(gelesen))
        << std::get<QString>(gelesen).toStdString();
    const auto &e = std::get<PdfAnalyseErgebnis>(gelesen);
    EXPECT_EQ(e.firma, u"Elektro Huber GmbH"_s);
    EXPECT_EQ(e.kundennummer, u"10023"_s);
    EXPECT_EQ(e.projekttitel, u"Neubau Halle 3"_s);
    EXPECT_EQ(e.datum, QDate(2026, 3, 7));
    EXPECT_EQ(e.wert, 12345.67);
    EXPECT_EQ(gemeldet, (QList<int> {1, 2}));

    const auto abgebrochen = scan::analysiere(pfad, [](int, int) { return false; });
    EXPECT_EQ(std::get<QString>(abgebrochen), scan::abgebrochenText);

    const QString bild = ordner.filePath(u"scan.pdf"_s);
    {
        QPdfWriter schreiber(bild);
        QPainter maler(&schreiber);
        QImage punkte(200, 100, QImage::Format_RGB32);
        punkte.fill(Qt::gray);
        maler.drawImage(QRect(300, 300, 4000, 2000), punkte);
    }
    const auto leer = scan::analysiere(bild);
    ASSERT_TRUE(std::holds_alternative<PdfAnalyseErgebnis>(leer));
    EXPECT_TRUE(std::get<PdfAnalyseErgebnis>(leer).leer());
}

// Files from outside that are no PDF, broken, too large or too long give a German reason and
// no result.
TEST(PdfAnalyse, FremdeDateienBegrenztUndAbgewiesen)
{
    QTemporaryDir ordner;
    const auto fehler = [](const QString &pfad) {
        const auto r = scan::analysiere(pfad);
        return std::holds_alternative<QString>(r) ? std::get<QString>(r) : QString();
    };
    EXPECT_EQ(fehler(ordner.filePath(u"fehlt.pdf"_s)), u"Die Datei wurde nicht gefunden."_s);

    QFile text(ordner.filePath(u"text.pdf"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Dies ist kein PDF.\n");
    text.close();
    EXPECT_EQ(fehler(text.fileName()), u"Die Datei ist kein lesbares PDF."_s);

    // a valid start and a cut-off rest
    QFile gut(schreibePdf(ordner, u"gut.pdf"_s, {u"Betreff: x"_s}));
    ASSERT_TRUE(gut.open(QIODevice::ReadOnly));
    const QByteArray anfang = gut.read(gut.size() / 3);
    QFile kaputt(ordner.filePath(u"kaputt.pdf"_s));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write(anfang);
    kaputt.close();
    const auto r = scan::analysiere(kaputt.fileName());
    // the reader either refuses the file or recovers the page it can: never a crash
    if (std::holds_alternative<QString>(r)) {
        EXPECT_EQ(std::get<QString>(r), u"Die Datei ist kein lesbares PDF."_s);
    }

    QFile gross(ordner.filePath(u"gross.pdf"_s));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(scan::hoechsteDateiBytes + 1));
    gross.close();
    EXPECT_EQ(fehler(gross.fileName()), u"Die Datei ist zu groß (höchstens 50 MB)."_s);

    const QString viele =
        schreibePdf(ordner, u"viele.pdf"_s, QStringList(scan::hoechsteSeiten + 1, u"x"_s));
    EXPECT_EQ(fehler(viele), u"Das PDF hat 501 Seiten; gelesen werden höchstens 500."_s);
}

} // namespace pdfanalysetest
