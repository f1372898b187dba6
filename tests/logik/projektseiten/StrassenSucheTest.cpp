#include "logik/projektseiten/StrassenSuche.h"

#include "hilfen/LoopbackHttp.h"
#include "hilfen/TestHilfen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

namespace strassensuchetest {

using namespace Qt::StringLiterals;

namespace {

// The service knows a postcode only for the bare street "Hauptstraße".
LoopbackHttp::Antwort strassenDienst(const LoopbackHttp::Anfrage &a)
{
    const QString q = QUrl::fromPercentEncoding(a.pfad.mid(a.pfad.indexOf("&q=") + 3));
    if (q == u"Hauptstraße"_s)
        return {200,
                R"([{"lat":"48.1","lon":"11.1","address":{"postcode":"89073","city":"Ulm"}}])"};
    // held back until the test lets it go, after a look-up started later has answered
    if (q == u"Alte Gasse"_s)
        return {200, {}, "application/json", true};
    if (q == u"Hauptstraße 5"_s)
        return {200, R"([{"lat":"48.2","lon":"11.2","address":{}}])"};
    return {200, "[]"};
}

struct SucheUmgebung
{
    LoopbackHttp server {strassenDienst};
    QNetworkAccessManager netz;
    TestUhr uhr;
    Geokodierung geo {netz, uhr, {server.basis(), {}}};
    StrassenSuche suche {geo, uhr};
    QList<AdressTreffer> gefunden;

    SucheUmgebung()
    {
        QObject::connect(&suche, &StrassenSuche::gefunden, [this](const AdressTreffer &t) {
            gefunden.append(t);
        });
    }

    QStringList gefragt() const
    {
        QStringList q;
        for (const auto &a : server.anfragen())
            q << QUrl::fromPercentEncoding(a.pfad.mid(a.pfad.indexOf("&q=") + 3));
        return q;
    }
};

} // namespace

TEST(StrassenSuche, WartetAufDiePauseUndBrauchtFuenfZeichen)
{
    SucheUmgebung u;
    u.suche.strasseGeaendert(u"Haup"_s);
    u.uhr.vorspulen(5000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.server.anfragen().isEmpty());

    u.suche.strasseGeaendert(u"Haupts"_s);
    u.uhr.vorspulen(699);
    u.suche.strasseGeaendert(u" Hauptstraße "_s);
    u.uhr.vorspulen(699);
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.server.anfragen().isEmpty());
    u.uhr.vorspulen(1);
    cloudtest::warteBis([&] { return !u.gefunden.isEmpty(); });
    // one request for the trimmed text of the last change
    EXPECT_EQ(u.gefragt(), QStringList {u"Hauptstraße"_s});
    EXPECT_EQ(u.gefunden[0].plz, u"89073"_s);
    EXPECT_FALSE(u.suche.laeuft());
}

TEST(StrassenSuche, OhneHausnummerNochEinmal)
{
    SucheUmgebung u;
    u.suche.strasseGeaendert(u"Hauptstraße 5"_s);
    u.uhr.vorspulen(StrassenSuche::pauseMs);
    cloudtest::warteBis([&] { return !u.gefunden.isEmpty(); });
    EXPECT_EQ(u.gefragt(), (QStringList {u"Hauptstraße 5"_s, u"Hauptstraße"_s}));
    ASSERT_EQ(u.gefunden.size(), 1);
    EXPECT_EQ(u.gefunden[0].plz, u"89073"_s);
    EXPECT_EQ(u.gefunden[0].ort, u"Ulm"_s);
    // the coordinates of the first answer win
    EXPECT_EQ(u.gefunden[0].position, (GeoPosition {48.2, 11.2}));

    SucheUmgebung ohne;
    ohne.suche.strasseGeaendert(u"Gibtsnicht"_s);
    ohne.uhr.vorspulen(StrassenSuche::pauseMs);
    cloudtest::warteBis([&] { return !ohne.gefunden.isEmpty(); });
    EXPECT_EQ(ohne.gefragt(), QStringList {u"Gibtsnicht"_s});
    EXPECT_TRUE(ohne.gefunden[0].plz.isEmpty());
}

TEST(StrassenSuche, EineSpaeteAntwortUeberschreibtDieNeuereNicht)
{
    SucheUmgebung u;
    u.suche.strasseGeaendert(u"Alte Gasse"_s);
    u.uhr.vorspulen(StrassenSuche::pauseMs);
    cloudtest::warteBis([&] { return u.server.anfragen().size() == 1; });
    // the connection the older look-up waits on; the newer one needs a connection of its own
    const QList<QTcpSocket *> verbindungen = u.server.findChildren<QTcpSocket *>();
    ASSERT_EQ(verbindungen.size(), 1);
    const QPointer<QTcpSocket> alteVerbindung = verbindungen.first();
    u.suche.strasseGeaendert(u"Hauptstraße"_s);
    u.uhr.vorspulen(StrassenSuche::pauseMs);
    cloudtest::warteBis([&] { return !u.gefunden.isEmpty(); });
    EXPECT_TRUE(u.suche.laeuft());
    // now the older answer comes
    const QByteArray spaet =
        R"([{"lat":"47.0","lon":"9.0","address":{"postcode":"11111","city":"Alt"}}])";
    ASSERT_FALSE(alteVerbindung.isNull());
    alteVerbindung->write("HTTP/1.1 200 X\r\nContent-Type: application/json\r\nContent-Length: "
                          + QByteArray::number(spaet.size()) + "\r\n\r\n" + spaet);
    // the older look-up still ends, but says nothing
    cloudtest::warteBis([&] { return !u.suche.laeuft(); });
    ASSERT_EQ(u.gefunden.size(), 1);
    EXPECT_EQ(u.gefunden[0].plz, u"89073"_s);
}

} // namespace strassensuchetest
