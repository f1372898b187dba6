#include "plattform/audio/QtAudiospieler.h"

#include "kern/Log.h"
#include "plattform/audio/AudioModul.h"
#include "plattform/cloud/CloudWarten.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two seconds of silence as 16-bit mono PCM at 8 kHz in a RIFF WAVE file.
void schreibeStille(const QString &pfad, int sekunden)
{
    constexpr quint32 rate = 8000;
    const quint32 daten = rate * 2 * static_cast<quint32>(sekunden);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    f.write("RIFF");
    s << quint32(36 + daten);
    f.write("WAVEfmt ");
    s << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
      << quint16(16);
    f.write("data");
    s << daten;
    f.write(QByteArray(static_cast<qsizetype>(daten), '\0'));
}

} // namespace

TEST(QtAudiospieler, OhneDateiOderModulSpieltNichtsUndSagtWarum)
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(u"doku_1.wav"_s);
    schreibeStille(datei, 2);
    {
        logbuch::Mitschnitt log;
        QtAudiospieler spieler;
        EXPECT_FALSE(spieler.laden(tmp.filePath(u"fehlt.m4a"_s)));
        EXPECT_TRUE(log.enthaelt(u"[Audio] Datei zum Abspielen fehlt: "_s));
        EXPECT_EQ(spieler.zustand(), Audiospieler::Zustand::gestoppt);
        EXPECT_EQ(spieler.dauerMs(), 0);
        // without a file loaded the controls do nothing
        spieler.spielen();
        spieler.springeZu(500);
        EXPECT_EQ(spieler.positionMs(), 0);
    }
    {
        logbuch::Mitschnitt log;
        QtAudiospieler spieler(tmp.filePath(u"fehlt/quorvane_audio.so"_s));
        EXPECT_FALSE(spieler.laden(datei));
        EXPECT_TRUE(log.enthaelt(u"[Audio] Audiomodul nicht geladen: "_s));
    }
}

// The module's player opens a file and learns its length. Without any output device it plays
// nothing and says so, where the media backend would crash building its pipeline.
TEST(QtAudiospieler, LaedtEineDateiUndKenntIhreLaenge)
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(u"doku_2.wav"_s);
    schreibeStille(datei, 2);
    const audio::Modul *modul = audio::ladeModul(audio::modulPfad());
    ASSERT_TRUE(modul);
    logbuch::Mitschnitt log;
    QtAudiospieler spieler;
    if (!modul->hatAusgang()) {
        EXPECT_FALSE(spieler.laden(datei));
        EXPECT_TRUE(log.enthaelt(u"[Audio] Kein Audioausgang zum Abspielen"_s));
        EXPECT_EQ(spieler.zustand(), Audiospieler::Zustand::gestoppt);
        return;
    }
    int meldungen = 0;
    bool fehler = false;
    QObject::connect(&spieler, &Audiospieler::geaendert, [&] { ++meldungen; });
    QObject::connect(&spieler, &Audiospieler::fehlgeschlagen, [&] { fehler = true; });
    ASSERT_TRUE(spieler.laden(datei));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return spieler.dauerMs() > 0 || fehler; }));
    EXPECT_FALSE(fehler);
    EXPECT_NEAR(static_cast<double>(spieler.dauerMs()), 2000.0, 50.0);
    EXPECT_GT(meldungen, 0);
    EXPECT_NE(spieler.zustand(), Audiospieler::Zustand::spielt);
}
