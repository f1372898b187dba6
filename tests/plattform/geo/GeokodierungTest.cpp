#include "plattform/geo/Geokodierung.h"

#include "hilfen/LoopbackHttp.h"
#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct GeoUmgebung
{
    explicit GeoUmgebung(std::function<LoopbackHttp::Antwort(const LoopbackHttp::Anfrage &)> a)
        : server(std::move(a))
        , geo(netz, uhr, {server.basis(), u"betrieb@example.org"_s})
    {}

    LoopbackHttp server;
    QNetworkAccessManager netz;
    TestUhr uhr;
    Geokodierung geo;
};

QString geoFehlerText(QFuture<GpsAdresseErgebnis> f)
{
    cloudtest::warteBis([&] { return f.isFinished(); });
    try {
        f.waitForFinished();
        (void)f.result();
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

} // namespace

TEST(Geokodierung, RueckwaertsLesenDerAdresse)
{
    struct Fall
    {
        const char *name;
        QByteArray antwort;
        GpsAdresseErgebnis erwartet;
    };
    const Fall faelle[] = {
        {"Straße und Nummer",
         R"({"address":{"road":"Weg","house_number":"3","postcode":"89073","city":"Ulm"}})",
         {48.5, 10.25, u"Weg"_s, u"3"_s, u"89073"_s, u"Ulm"_s}},
        {"Fußgängerzone, nur Landkreis",
         R"({"address":{"pedestrian":"Markt","county":"Kreis Alb"}})",
         {48.5, 10.25, u"Markt"_s, {}, {}, u"Kreis Alb"_s}},
        {"ohne Adresse", R"({"place_id":1})", {48.5, 10.25, {}, {}, {}, {}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        GeoUmgebung u([&](const auto &) { return LoopbackHttp::Antwort {200, f.antwort}; });
        const auto e = cloudtest::warte(u.geo.adresseVonKoordinaten(48.5, 10.25));
        EXPECT_EQ(e, f.erwartet);
        ASSERT_EQ(u.server.anfragen().size(), 1);
        EXPECT_EQ(u.server.anfragen()[0].pfad,
                  "/reverse?format=json&lat=48.5&lon=10.25&addressdetails=1");
        EXPECT_EQ(u.server.anfragen()[0].kopf.value("user-agent"),
                  "Quorvane/1.0 (betrieb@example.org)");
    }
    EXPECT_EQ((GpsAdresseErgebnis {0, 0, u"Weg"_s, u"3"_s, {}, {}}).strasseKomplett(), u"Weg 3"_s);
    EXPECT_EQ((GpsAdresseErgebnis {0, 0, {}, u"3"_s, {}, {}}).strasseKomplett(), u" 3"_s);
}

TEST(Geokodierung, FehlerDesDienstes)
{
    GeoUmgebung status([](const auto &) { return LoopbackHttp::Antwort {503, "x"}; });
    EXPECT_EQ(geoFehlerText(status.geo.adresseVonKoordinaten(1, 2)),
              u"Adresse konnte nicht ermittelt werden (HTTP 503)."_s);
    GeoUmgebung unlesbar([](const auto &) { return LoopbackHttp::Antwort {200, "[1,2"}; });
    EXPECT_EQ(geoFehlerText(unlesbar.geo.adresseVonKoordinaten(1, 2)),
              u"Unlesbare Antwort des Adressdienstes."_s);
    GeoUmgebung keinText([](const auto &) {
        return LoopbackHttp::Antwort {200, R"({"address":{"road":7}})"};
    });
    EXPECT_FALSE(geoFehlerText(keinText.geo.adresseVonKoordinaten(1, 2)).isEmpty());
}

TEST(Geokodierung, RueckwaertsHoechstensEinmalJeSekunde)
{
    GeoUmgebung u([](const auto &) { return LoopbackHttp::Antwort {200, "{}"}; });
    // the first look-up of the process does not wait
    cloudtest::warte(u.geo.adresseVonKoordinaten(1, 1));
    EXPECT_EQ(u.server.anfragen().size(), 1);

    u.uhr.vorspulen(300);
    auto zweite = u.geo.adresseVonKoordinaten(2, 2);
    QCoreApplication::processEvents();
    u.uhr.vorspulen(699);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(u.server.anfragen().size(), 1) << "vor Ablauf der Sekunde gesendet";
    u.uhr.vorspulen(1);
    cloudtest::warte(zweite);
    EXPECT_EQ(u.server.anfragen().size(), 2);

    // a second later nothing waits
    u.uhr.vorspulen(1000);
    cloudtest::warte(u.geo.adresseVonKoordinaten(3, 3));
    EXPECT_EQ(u.server.anfragen().size(), 3);
}

TEST(Geokodierung, SucheKodiertDenText)
{
    GeoUmgebung u([](const auto &) {
        return LoopbackHttp::Antwort {
            200,
            R"([{"lat":" 48.1 ","lon":"11.5","address":{"postcode":" 80331 ","town":"München"}}])"};
    });
    const auto t = cloudtest::warte(u.geo.suche(u"Marienplatz 1&x=ü"_s));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->plz, u"80331"_s);
    EXPECT_EQ(t->ort, u"München"_s);
    EXPECT_EQ(t->position, (GeoPosition {48.1, 11.5}));
    EXPECT_EQ(u.server.anfragen()[0].pfad,
              "/search?format=json&addressdetails=1&limit=1&countrycodes=de,at,ch&q="
              "Marienplatz%201%26x%3D%C3%BC");
    EXPECT_EQ(u.server.anfragen()[0].kopf.value("user-agent"), "Quorvane/1.0");

    GeoUmgebung leer([](const auto &) { return LoopbackHttp::Antwort {200, "[]"}; });
    EXPECT_FALSE(cloudtest::warte(leer.geo.suche(u"Nirgendwo"_s)));
}

TEST(Geokodierung, UngueltigeBasisadresseWirdNichtGefragt)
{
    QNetworkAccessManager netz;
    TestUhr uhr;
    Geokodierung geo(netz, uhr, {u"file:///etc"_s, {}});
    EXPECT_EQ(geoFehlerText(geo.adresseVonKoordinaten(1, 1)),
              u"Die Adresse des Adressdienstes ist ungültig."_s);
}
