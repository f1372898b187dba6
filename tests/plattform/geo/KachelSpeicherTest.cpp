#include "plattform/geo/KachelSpeicher.h"

#include "hilfen/LoopbackHttp.h"
#include "hilfen/TestHilfen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/geo/WebMercator.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray kachelBytes(const QByteArray &pfad)
{
    return "PNG:" + pfad + QByteArray(1000, 'x');
}

} // namespace

TEST(KachelSpeicher, EinmalGeholtDannAusDemCache)
{
    LoopbackHttp server([](const LoopbackHttp::Anfrage &a) {
        return LoopbackHttp::Antwort {200, kachelBytes(a.pfad), "image/png"};
    });
    QTemporaryDir ordner;
    QNetworkAccessManager netz;
    TestUhr uhr;
    KachelSpeicher kacheln(
        netz, uhr, {server.basis() + u"/tiles"_s, u"Quorvane/1.0"_s, ordner.path()});
    int geladen = 0;
    QObject::connect(&kacheln, &KachelSpeicher::geladen, [&](const KachelNr &) { ++geladen; });

    const KachelNr nr {12, 2176, 1420};
    EXPECT_FALSE(kacheln.ausCache(nr));
    kacheln.anfordern(nr);
    kacheln.anfordern(nr);
    cloudtest::warteBis([&] { return geladen == 1; });
    EXPECT_EQ(kacheln.ausCache(nr), kachelBytes("/tiles/12/2176/1420.png"));
    kacheln.anfordern(nr);
    QCoreApplication::processEvents();
    ASSERT_EQ(server.anfragen().size(), 1);
    EXPECT_EQ(server.anfragen()[0].kopf.value("user-agent"), "Quorvane/1.0");

    // a new store on the same folder finds it without asking
    KachelSpeicher wieder(
        netz, uhr, {server.basis() + u"/tiles"_s, u"Quorvane/1.0"_s, ordner.path()});
    EXPECT_TRUE(wieder.ausCache(nr));
    wieder.anfordern(nr);
    EXPECT_EQ(wieder.anfragenGesendet(), 0);
    // tiles outside the world are never asked for
    wieder.anfordern({3, 8, 0});
    wieder.anfordern({webmercator::maxServerZoom + 1, 0, 0});
    EXPECT_EQ(wieder.anfragenGesendet(), 0);
}

TEST(KachelSpeicher, GroessengrenzeWirftAlteKachelnZuerst)
{
    LoopbackHttp server([](const LoopbackHttp::Anfrage &a) {
        return LoopbackHttp::Antwort {200, kachelBytes(a.pfad), "image/png"};
    });
    QTemporaryDir ordner;
    QNetworkAccessManager netz;
    TestUhr uhr;
    // room for about three tiles
    KachelSpeicher kacheln(
        netz, uhr, {server.basis(), u"Quorvane/1.0"_s, ordner.path(), 3 * 1024 + 100});
    int geladen = 0;
    QObject::connect(&kacheln, &KachelSpeicher::geladen, [&](const KachelNr &) { ++geladen; });
    for (int x = 0; x < 5; ++x) {
        kacheln.anfordern({5, x, 1});
        cloudtest::warteBis([&] { return geladen == x + 1; });
        uhr.vorspulen(60'000);
    }
    EXPECT_LE(kacheln.belegteBytes(), 3 * 1024 + 100);
    EXPECT_FALSE(kacheln.ausCache({5, 0, 1}));
    EXPECT_TRUE(kacheln.ausCache({5, 4, 1}));
}

TEST(KachelSpeicher, OhneNetzBleibtDerCacheUndMeldetOffline)
{
    QTemporaryDir ordner;
    QNetworkAccessManager netz;
    TestUhr uhr;
    quint16 port;
    {
        LoopbackHttp weg([](const auto &) { return LoopbackHttp::Antwort {}; });
        port = weg.serverPort();
    }
    KachelSpeicher kacheln(
        netz, uhr, {u"http://127.0.0.1:%1"_s.arg(port), u"Quorvane/1.0"_s, ordner.path()});
    int offline = 0;
    QObject::connect(&kacheln, &KachelSpeicher::offlineGeaendert, [&](bool) { ++offline; });
    kacheln.anfordern({1, 0, 0});
    cloudtest::warteBis([&] { return kacheln.offline(); });
    EXPECT_EQ(offline, 1);
}

TEST(KachelSpeicher, VieleKachelnZugleich)
{
    LoopbackHttp server([](const LoopbackHttp::Anfrage &a) {
        return LoopbackHttp::Antwort {200, kachelBytes(a.pfad), "image/png"};
    });
    QTemporaryDir ordner;
    QNetworkAccessManager netz;
    TestUhr uhr;
    KachelSpeicher kacheln(netz, uhr, {server.basis(), u"Quorvane/1.0"_s, ordner.path()});
    int geladen = 0;
    QObject::connect(&kacheln, &KachelSpeicher::geladen, [&](const KachelNr &) { ++geladen; });
    for (int x = 0; x < 20; ++x)
        kacheln.anfordern({6, x, 3});
    cloudtest::warteBis([&] { return geladen == 20; });
    EXPECT_EQ(server.anfragen().size(), 20);
}
