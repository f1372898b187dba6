#include "plattform/audio/QtAudiorekorder.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/TestUhr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Neither case reaches the media backend, so they hold with or without a microphone.

TEST(QtAudiorekorder, StoppOhneAufnahmeAntwortetEinmalOhnePfad)
{
    TestUhr uhr;
    QtAudiorekorder rekorder(uhr);
    QList<std::optional<QString>> antworten;
    QObject::connect(
        &rekorder, &Audiorekorder::gestoppt, [&](const auto &pfad) { antworten << pfad; });
    rekorder.stoppe();
    EXPECT_TRUE(antworten.isEmpty()) << "the answer comes from the event loop, as a real one";
    QCoreApplication::processEvents();
    ASSERT_EQ(antworten.size(), 1);
    EXPECT_FALSE(antworten.first());
}

TEST(QtAudiorekorder, ZielOrdnerNichtAnlegbar)
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(u"datei"_s);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    logbuch::Mitschnitt log;
    TestUhr uhr;
    QtAudiorekorder rekorder(uhr);
    EXPECT_FALSE(rekorder.starte({}, datei + u"/unter/stimm_snippet.m4a"_s));
    EXPECT_TRUE(log.enthaelt(u"[Audio] Ordner nicht angelegt: "_s));
}
