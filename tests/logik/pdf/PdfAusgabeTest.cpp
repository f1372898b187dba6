#include "AngebotsFixture.h"
#include "hilfen/TestHilfen.h"
#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/Satz.h"
#include "logik/pdf/Seiten.h"

#include <QColor>
#include <QFile>
#include <QHashSeed>
#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime ausgabeZeit(QDate(2025, 3, 5), QTime(9, 30), Qt::UTC);
const QUuid ausgabeId(u"{6b1f3a52-0c7e-4d8a-9b52-2f1d6c0e9a11}"_s);

pdf::PdfAngaben angaben()
{
    return {u"Angebot AN-2025-0000042"_s, u"Jonas Brenner"_s, ausgabeZeit, ausgabeId};
}

QByteArray fixturePdf(int positionen)
{
    const auto ergebnis = pdf::alsPdf(
        pdf::setze(angebotsfixture::angebot(positionen, angebotsfixture::Positionstext::kurz)),
        angaben());
    EXPECT_TRUE(ergebnis.ok()) << ergebnis.fehler.toStdString();
    return ergebnis.wert.value_or(QByteArray());
}

struct Lauf
{
    int code = -1;
    QString ausgabe;
};

// Runs an independent PDF reader; nothing when it is not installed.
std::optional<Lauf> pruefe(const QString &programm, const QStringList &argumente)
{
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        return std::nullopt;
    QProcess prozess;
    prozess.start(pfad, argumente);
    prozess.waitForFinished(60000);
    return Lauf {prozess.exitCode(),
                 QString::fromUtf8(prozess.readAllStandardOutput())
                     + QString::fromUtf8(prozess.readAllStandardError())};
}

// The readers come from scripts/install-deps.sh; CI must have them, a developer may not yet.
#define PRUEFER_NOETIG(lauf, programm, paket)                                                      \
    if (!(lauf)) {                                                                                 \
        if (qEnvironmentVariableIsSet("CI"))                                                       \
            FAIL() << programm " fehlt in CI (Paket " paket ")";                                   \
        GTEST_SKIP() << programm " fehlt: scripts/install-deps.sh installiert " paket;             \
    }

class PdfLeser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        m_datei = m_ordner.filePath(u"angebot.pdf"_s);
        QFile f(m_datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixturePdf(40));
    }

    QTemporaryDir m_ordner;
    QString m_datei;
};

TEST_F(PdfLeser, TextMitSeitenzahlenUndUmlauten)
{
    const auto lauf = pruefe(u"pdftotext"_s, {u"-layout"_s, m_datei, u"-"_s});
    PRUEFER_NOETIG(lauf, "pdftotext", "poppler-utils");
    ASSERT_EQ(lauf->code, 0) << lauf->ausgabe.toStdString();
    const QString &text = lauf->ausgabe;
    for (const QString &erwartet : {u"Seite 1 / 2"_s,
                                    u"Seite 2 / 2"_s,
                                    u"Angebot AN-2025-0000042"_s,
                                    u"Gültig bis: 04.04.2025"_s,
                                    u"Huber & Söhne Bau GmbH"_s,
                                    u"Mit freundlichen Grüßen"_s,
                                    u"2 % Skonto bei Zahlung innerhalb 10 Tagen"_s,
                                    u"Präsenzmelder Decke, KNX, 360°"_s,
                                    u"Gesamtbetrag"_s}) {
        SCOPED_TRACE(erwartet.toStdString());
        EXPECT_TRUE(text.contains(erwartet));
    }
    EXPECT_FALSE(text.contains(u"Seite 3"_s));
    // the head row is repeated on the second page
    EXPECT_EQ(text.count(u"BEZEICHNUNG"_s), 2);
}

TEST_F(PdfLeser, BestehtQpdfPruefung)
{
    const auto lauf = pruefe(u"qpdf"_s, {u"--check"_s, m_datei});
    PRUEFER_NOETIG(lauf, "qpdf", "qpdf");
    EXPECT_EQ(lauf->code, 0) << lauf->ausgabe.toStdString();
    EXPECT_TRUE(lauf->ausgabe.contains(u"No syntax or stream encoding errors"_s));
}

TEST_F(PdfLeser, AlleSchriftenEingebettet)
{
    const auto lauf = pruefe(u"pdffonts"_s, {m_datei});
    PRUEFER_NOETIG(lauf, "pdffonts", "poppler-utils");
    ASSERT_EQ(lauf->code, 0);
    // name, type, (type), encoding, emb, sub, uni, object, generation
    const QStringList zeilen = lauf->ausgabe.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(zeilen.isEmpty());
    QStringList namen;
    for (const QString &zeile : zeilen) {
        const QStringList spalten = zeile.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(spalten.size(), 7) << zeile.toStdString();
        SCOPED_TRACE(zeile.toStdString());
        EXPECT_EQ(spalten[spalten.size() - 5], u"yes"_s) << "eingebettet";
        EXPECT_EQ(spalten[spalten.size() - 4], u"yes"_s) << "als Teilmenge";
        namen.append(spalten.first().mid(7));
    }
    EXPECT_TRUE(namen.contains(u"Roboto-Regular"_s));
    EXPECT_TRUE(namen.contains(u"Roboto-Bold"_s));
}

TEST_F(PdfLeser, SeitenformatA4UndAngaben)
{
    const auto lauf = pruefe(u"pdfinfo"_s, {u"-isodates"_s, m_datei});
    PRUEFER_NOETIG(lauf, "pdfinfo", "poppler-utils");
    ASSERT_EQ(lauf->code, 0);
    EXPECT_TRUE(lauf->ausgabe.contains(QRegularExpression(u"Pages:\\s+2\\n"_s)));
    EXPECT_TRUE(lauf->ausgabe.contains(u"595 x 842 pts (A4)"_s)) << lauf->ausgabe.toStdString();
    EXPECT_TRUE(lauf->ausgabe.contains(u"2025-03-05T09:30:00Z"_s)) << lauf->ausgabe.toStdString();
    EXPECT_TRUE(lauf->ausgabe.contains(u"Angebot AN-2025-0000042"_s));
}

TEST(PdfAusgabe, GleicheEingabeGibtGleicheBytes)
{
    // Qt orders the embedded fonts by a hash seeded per process; a second seed stands in for a
    // second run of the program.
    QHashSeed::setDeterministicGlobalSeed();
    const QByteArray erste = fixturePdf(40);
    QHashSeed::resetRandomGlobalSeed();
    const QByteArray zweite = fixturePdf(40);
    ASSERT_FALSE(erste.isEmpty());
    EXPECT_TRUE(erste == zweite);
    // the given identifier is the file's permanent one
    EXPECT_TRUE(erste.contains("/ID [<" + ausgabeId.toRfc4122().toHex() + ">"));
}

TEST(PdfAusgabe, AndereIdGibtAndereBytes)
{
    const pdf::GesetztesDokument dokument =
        pdf::setze(angebotsfixture::angebot(3, angebotsfixture::Positionstext::kurz));
    pdf::PdfAngaben zweite = angaben();
    zweite.dokumentId = QUuid(u"{00000000-0000-4000-8000-000000000001}"_s);
    const auto a = pdf::alsPdf(dokument, angaben());
    const auto b = pdf::alsPdf(dokument, zweite);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NE(*a.wert, *b.wert);
}

TEST(BildAusgabe, SeiteAlsBild)
{
    const pdf::GesetztesDokument dokument =
        pdf::setze(angebotsfixture::angebot(40, angebotsfixture::Positionstext::kurz));
    const QImage bild = pdf::alsBild(dokument, 0, 72);
    ASSERT_EQ(bild.size(), QSize(595, 842));
    // the title is set in the quote's orange somewhere on the first page
    bool orange = false;
    for (int y = 0; y < bild.height() && !orange; ++y)
        for (int x = 0; x < bild.width() && !orange; ++x)
            orange = bild.pixelColor(x, y) == QColor(0xF3, 0x9C, 0x12);
    EXPECT_TRUE(orange);
    EXPECT_TRUE(pdf::alsBild(dokument, 2, 72).isNull());
}

// A landscape sheet bound into a portrait file: the preview must show the page the PDF holds,
// paper portrait and the sheet's top edge down its right side, as a reader renders it.
TEST(BildAusgabe, GedrehtesBlattWieImPdf)
{
    pdf::GesetztesDokument dokument;
    dokument.groessePt = QPageSize(QPageSize::A4).size(QPageSize::Point).transposed();
    dokument.gedreht = true;
    pdf::GesetzteSeite seite;
    // a mark near the sheet's top left corner, 50 × 20 pt
    seite.elemente.append(pdf::FlaechenElement {QRectF(10, 10, 50, 20), QColor(Qt::black), {}});
    dokument.seiten = {seite};

    const QImage vorschau = pdf::alsBild(dokument, 0, 72);
    ASSERT_EQ(vorschau.size(), QSize(595, 842));
    // (x, y) on the sheet lies at (595 − y, x) on the paper
    const QPoint gedrehteMarke(595 - 20, 35);
    const QPoint ungedrehteMarke(35, 20);
    EXPECT_LT(qGray(vorschau.pixel(gedrehteMarke)), 64);
    EXPECT_GT(qGray(vorschau.pixel(ungedrehteMarke)), 192);

    const auto pdfDaten = pdf::alsPdf(dokument, angaben());
    ASSERT_TRUE(pdfDaten.ok());
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(u"blatt.pdf"_s));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(*pdfDaten.wert);
    datei.close();
    const QString ziel = ordner.filePath(u"blatt"_s);
    const auto lauf = pruefe(
        u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-png"_s, u"-singlefile"_s, datei.fileName(), ziel});
    PRUEFER_NOETIG(lauf, "pdftoppm", "poppler-utils");
    ASSERT_EQ(lauf->code, 0) << lauf->ausgabe.toStdString();
    const QImage gelesen(ziel + u".png"_s);
    ASSERT_EQ(gelesen.size(), vorschau.size());
    EXPECT_LT(qGray(gelesen.pixel(gedrehteMarke)), 64);
    EXPECT_GT(qGray(gelesen.pixel(ungedrehteMarke)), 192);
}

} // namespace
