#include "logik/scan/KiScanService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kiscanservicetest {

using namespace Qt::StringLiterals;

namespace {

template <typename T> QString fehlerVon(QFuture<T> f)
{
    try {
        f.waitForFinished();
        (void)f.result();
    } catch (const scan::KiScanFehler &e) {
        return e.meldung();
    }
    return {};
}

} // namespace

// Every operation fails here: the two analyses at once, the transcription after checking its
// file; the first two messages send the scan page to its offline reading.
TEST(KiScanService, AllesScheitertMitDeutscherMeldung)
{
    const auto &dienst = scan::KiScanService::instanz();
    EXPECT_EQ(fehlerVon(dienst.analysierePdfAngebot("%PDF")), scan::nichtVerfuegbarText);
    EXPECT_EQ(fehlerVon(dienst.analysiereArtikelFoto({})), scan::nichtVerfuegbarText);
    EXPECT_TRUE(scan::offlineWeiter(scan::KiScanFehler(scan::nichtVerfuegbarText)));
    EXPECT_TRUE(scan::offlineWeiter(scan::KiScanFehler(u"Kein Internet"_s)));
    EXPECT_FALSE(scan::offlineWeiter(scan::KiScanFehler(u"Kontingent erschöpft"_s)));
    EXPECT_EQ(scan::KiScanFehler(u"x"_s).text(), u"KiScanFehler: x"_s);

    QTemporaryDir ordner;
    EXPECT_EQ(fehlerVon(dienst.transkribierAudio(ordner.filePath(u"fehlt.m4a"_s))),
              u"Audio-Datei nicht gefunden."_s);
    QFile leer(ordner.filePath(u"leer.m4a"_s));
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    leer.close();
    EXPECT_EQ(fehlerVon(dienst.transkribierAudio(leer.fileName())), u"Audio-Datei ist leer."_s);
    QFile voll(ordner.filePath(u"voll.m4a"_s));
    ASSERT_TRUE(voll.open(QIODevice::WriteOnly));
    voll.write("abc");
    voll.close();
    const QString schluessel = fehlerVon(dienst.transkribierAudio(voll.fileName()));
    const QStringList zeilen = schluessel.split(u'\n');
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0], u"Desktop-Transkription: Kein API-Key konfiguriert."_s);
    EXPECT_TRUE(zeilen[1].contains(u"GEMINI_DESKTOP_API_KEY"_s));
}

TEST(KiScanService, AnweisungNenntTeilnehmer)
{
    const QString mit = scan::KiScanService::audioPromptErstellen({u"Anna"_s, u"Ben"_s});
    EXPECT_TRUE(mit.endsWith(u'\n'));
    const QStringList zeilen = mit.split(u'\n');
    EXPECT_EQ(zeilen[2], u"Sprecher-Bezeichnungen: \"Anna\", \"Ben\""_s);
    EXPECT_EQ(zeilen[4],
              u"{\"sprecher\":[\"Anna\"],\"segmente\":[{\"sprecher\":\"Anna\",\"text\":\"...\","
              u"\"startMs\":0,\"endeMs\":5000}]}"_s);
    EXPECT_EQ(zeilen[5], QString());
    EXPECT_EQ(zeilen[9],
              u"- Wenn nur ein Sprecher erkennbar: alle Segmente mit sprecher:\"Anna\"."_s);
    EXPECT_TRUE(zeilen[11].startsWith(u"  Steuerung: DALI, KNX"_s));
    EXPECT_EQ(zeilen[17], u"- Keine Erklärungen, NUR JSON."_s);
    const QString ohne = scan::KiScanService::audioPromptErstellen({});
    EXPECT_TRUE(ohne.contains(u"Sprecher-Bezeichnungen: \"A\", \"B\", \"C\" usw.\n"_s));
    EXPECT_TRUE(ohne.contains(u"[{\"sprecher\":\"A\","_s));
}

// The two texts a read quote is filed under.
TEST(KiScanService, TitelUndBeschreibung)
{
    scan::PdfAngebotsErgebnis e;
    e.firma = u"Huber GmbH"_s;
    e.ansprechpartner = u"Maria Schmidt"_s;
    e.betrag = 1234.5;
    EXPECT_EQ(scan::titelText(e), u"Angebot: Huber GmbH 1234,50 €"_s);
    e.firma.clear();
    EXPECT_EQ(scan::titelText(e), u"Angebot: Maria Schmidt 1234,50 €"_s);
    EXPECT_EQ(scan::titelText({}), u"Angebot: Unbekannt"_s);
    EXPECT_EQ(scan::beschreibungsText({}), u"📄 Automatisch eingelesen via KI-Scan"_s);
    scan::PdfAngebotsErgebnis voll;
    voll.firma = u"Huber GmbH"_s;
    voll.kundennummer = u"K-1"_s;
    voll.kommission = u"Halle 3"_s;
    voll.betrag = 1000000.0;
    voll.datum = QDate(2026, 3, 7);
    EXPECT_EQ(scan::beschreibungsText(voll),
              u"📄 Automatisch eingelesen via KI-Scan\n\nFirma: Huber GmbH\nKundennr.: K-1\n"
              u"Kommission: Halle 3\nBetrag: 1000000,00 €\nDatum: 07.03.2026"_s);
}

} // namespace kiscanservicetest
