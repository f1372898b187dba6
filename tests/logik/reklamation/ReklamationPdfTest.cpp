#include "logik/reklamation/ReklamationPdf.h"

#include "hilfen/TestHilfen.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reklamationpdftest {

// The PDF's text as poppler's pdftotext reads it, an independent reader; empty without it.
QString text(const Ergebnis<QByteArray> &pdf)
{
    EXPECT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const QString programm = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (!pdf.ok() || programm.isEmpty())
        return {};
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"beleg.pdf"_s);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(*pdf.wert);
    f.close();
    QProcess p;
    p.start(programm, {u"-layout"_s, datei, u"-"_s});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

pdf::Absender absender()
{
    pdf::Absender a;
    a.firma = u"Lichtwerk Elektro GmbH"_s;
    a.ort = u"Berlin"_s;
    return a;
}

} // namespace reklamationpdftest

// The complaint letter on the document frame: the receipt date (else the creation date), only
// the invoice as reference, quantities 2 and 2.5, an empty number cell for an unnumbered line,
// only notes meant for the customer's complaint, the value as the page names it, and the page
// count in every footer of a long complaint.
TEST(ReklamationPdf, ReklamationSeitenUndInhalt)
{
    using namespace reklamationpdftest;
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext fehlt: scripts/install-deps.sh installiert poppler-utils";
    ReklamationModel r;
    r.id = u"r1"_s;
    r.nummer = u"REK-2025-0000007"_s;
    r.erstelltAm = QDateTime(QDate(2025, 3, 7), QTime(9, 0));
    r.geaendertAm = r.erstelltAm;
    r.kundenname = u"Huber GmbH"_s;
    r.kundenAnsprechpartner = u"Frau Huber"_s;
    r.bezugRechnungsnummer = u"RE-2025-0000042"_s;
    r.hauptgrund = ReklamationGrund::transportSchaden;
    r.hauptloesung = ReklamationLoesung::gutschrift;
    r.kopfNotizen = {
        BelegNotiz {u"a"_s, {BelegNotizZielgruppe::kundeReklamation}, u"Fotos liegen vor"_s},
        BelegNotiz {u"b"_s, {BelegNotizZielgruppe::kundeRechnung}, u"Nur Rechnung"_s},
        BelegNotiz {u"c"_s, {BelegNotizZielgruppe::kundeReklamation}, {}}};
    ReklamationPosition p = ReklamationPosition::neu(u"Kabelkanal"_s);
    p.positionsNummer = 0;
    p.menge = 2;
    p.einheit = u"m"_s;
    p.notizen = {BelegNotiz {u"n"_s, {BelegNotizZielgruppe::kundeReklamation}, u"Bruch an Ecke"_s}};
    // the value the page shows under the same name: 2 m at 4,50 €
    p.vkProEinheitInCent = 450;
    ReklamationPosition q = ReklamationPosition::neu(u"Leuchte"_s);
    q.positionsNummer = 20;
    q.menge = 2.5;
    q.einheit = u"m"_s;
    r.positionen = {p, q};
    const QString t = text(pdf::reklamationPdf(r, absender()));
    for (const QString &erwartet : {u"Reklamation REK-2025-0000007"_s,
                                    u"Datum: 07.03.2025"_s,
                                    u"Bezug: Rechnung RE-2025-0000042"_s,
                                    u"KUNDE"_s,
                                    u"z.Hd. Frau Huber"_s,
                                    u"Transport-Schaden"_s,
                                    u"Gutschrift"_s,
                                    u"Hinweise"_s,
                                    u"• Fotos liegen vor"_s,
                                    u"› Bruch an Ecke"_s,
                                    u"Gutschrift-Wert (VK × Menge):"_s,
                                    u"9,00 €"_s,
                                    u"Mit freundlichen Grüßen"_s,
                                    u"Seite 1 / 1"_s}) {
        SCOPED_TRACE(erwartet.toStdString());
        EXPECT_TRUE(t.contains(erwartet)) << t.toStdString();
    }
    // the reader may close up the blank before the unit of a short cell
    EXPECT_TRUE(t.contains(QRegularExpression(u"\\s2 ?m\\s"_s))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(u"\\s2,5 ?m\\s"_s)));
    EXPECT_FALSE(t.contains(u"2.0"_s));
    EXPECT_FALSE(t.contains(u"Nur Rechnung"_s));
    EXPECT_FALSE(t.contains(u"Auftrag "_s));

    ReklamationModel lang = r;
    lang.kopfNotizen.clear();
    lang.bezugRechnungsnummer.clear();
    lang.positionen.clear();
    for (int i = 1; i <= 120; ++i) {
        ReklamationPosition z = ReklamationPosition::neu(u"Position "_s + QString::number(i));
        z.positionsNummer = i * 10;
        lang.positionen << z;
    }
    const QString l = text(pdf::reklamationPdf(lang, absender()));
    const int seiten = static_cast<int>(l.count(u"Seite "_s));
    ASSERT_GE(seiten, 3) << l.toStdString();
    for (int s = 1; s <= seiten; ++s)
        EXPECT_TRUE(l.contains(u"Seite %1 / %2"_s.arg(s).arg(seiten)));
    // the letterhead opens the letter as on every paper of the house; the footer is on each page
    EXPECT_EQ(l.count(u"Huber GmbH"_s), 1);
    EXPECT_FALSE(l.contains(u"Bezug:"_s));
    EXPECT_FALSE(l.contains(u"Hinweise"_s));

    ReklamationModel leer = r;
    leer.positionen.clear();
    const QString e = text(pdf::reklamationPdf(leer, {}));
    EXPECT_TRUE(e.contains(u"Keine Positionen."_s)) << e.toStdString();
    EXPECT_FALSE(e.contains(u"Gutschrift-Wert"_s));

    // settled internally, the value bears the page's other name
    ReklamationModel intern = r;
    intern.auszahlungArt = ReklamationAuszahlungArt::intern;
    EXPECT_TRUE(text(pdf::reklamationPdf(intern, absender()))
                    .contains(u"Verrechnungswert (VK × Menge):"_s));
}

// The return letter: the supplier's customer number, the expected credit 37,50 € of 3 × 12,50,
// "—" for a line without price, no complaint reference printed.
TEST(ReklamationPdf, RetoureMitErwarteterGutschrift)
{
    using namespace reklamationpdftest;
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext fehlt: scripts/install-deps.sh installiert poppler-utils";
    RetoureModel r;
    r.id = u"t1"_s;
    r.nummer = u"RET-2025-0000003"_s;
    r.erstelltAm = QDateTime(QDate(2025, 4, 1), QTime(8, 0));
    r.geaendertAm = r.erstelltAm;
    r.lieferantenname = u"Elektro-Großhandel Süd"_s;
    r.lieferantenAdresse = u"Ring 5, 80000 München"_s;
    r.lieferantenKundennummer = u"K-4711"_s;
    r.bezugBestellnummer = u"BE-2025-0000002"_s;
    r.bezugReklamationsnummer = u"REK-2025-0000007"_s;
    r.hauptgrund = RetoureGrund::fehlbestellung;
    RetourePosition a = RetourePosition::neu(u"Panel 60x60"_s);
    a.positionsNummer = 10;
    a.menge = 3;
    a.ekProEinheitInCent = 1250;
    RetourePosition b = RetourePosition::neu(u"Schraubenset"_s);
    b.positionsNummer = 20;
    r.positionen = {a, b};
    const QString t = text(pdf::retourePdf(r, absender()));
    for (const QString &erwartet : {u"Retoure RET-2025-0000003"_s,
                                    u"LIEFERANT"_s,
                                    u"Unsere Kundennummer:"_s,
                                    u"K-4711"_s,
                                    u"Bezug: Bestellung BE-2025-0000002"_s,
                                    u"Fehlbestellung (unsere Schuld)"_s,
                                    u"Erwartete Gutschrift:"_s,
                                    u"37,50 €"_s,
                                    u"12,50"_s,
                                    u"—"_s}) {
        SCOPED_TRACE(erwartet.toStdString());
        EXPECT_TRUE(t.contains(erwartet)) << t.toStdString();
    }
    EXPECT_FALSE(t.contains(u"REK-2025-0000007"_s));
    r.positionen = {b};
    EXPECT_FALSE(text(pdf::retourePdf(r, absender())).contains(u"Erwartete Gutschrift"_s));
}
