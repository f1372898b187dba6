#include "plattform/geo/Standortquelle.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/geo/WebMercator.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FakeStandort final : public Standortquelle
{
public:
    bool aktiv = true;
    Berechtigung stand = Berechtigung::waehrendNutzung;
    Berechtigung nachAnfrage = Berechtigung::verweigert;
    int anfragen = 0;
    // the position answers only when told
    QPromise<GeoPosition> antwort;

    [[nodiscard]] bool dienstAktiv() const override { return aktiv; }
    [[nodiscard]] Berechtigung berechtigung() const override { return stand; }
    [[nodiscard]] QFuture<Berechtigung> berechtigungAnfragen() override
    {
        ++anfragen;
        return QtFuture::makeReadyFuture(nachAnfrage);
    }
    [[nodiscard]] QFuture<GeoPosition> position() override
    {
        antwort.start();
        return antwort.future();
    }
};

QString standortErgebnis(QFuture<GeoPosition> f)
{
    cloudtest::warteBis([&] { return f.isFinished(); });
    try {
        const GeoPosition p = f.result();
        return u"%1,%2"_s.arg(p.breitengrad).arg(p.laengengrad);
    } catch (const Fehler &e) {
        return e.meldung();
    }
}

} // namespace

TEST(Standortquelle, DienstUndFreigabe)
{
    using B = Standortquelle::Berechtigung;
    struct Fall
    {
        const char *name;
        bool aktiv;
        B stand;
        B nachAnfrage;
        QString ergebnis;
        int anfragen;
    };
    const Fall faelle[] = {
        {"aus",
         false,
         B::immer,
         B::immer,
         u"GPS ist deaktiviert. Bitte aktiviere den Standort in den Einstellungen."_s,
         0},
        {"verweigert bleibt",
         true,
         B::verweigert,
         B::verweigert,
         u"Standortfreigabe wurde verweigert."_s,
         1},
        {"dauerhaft",
         true,
         B::dauerhaftVerweigert,
         B::immer,
         u"Standortfreigabe dauerhaft verweigert. Bitte in den App-Einstellungen freigeben."_s,
         0},
        {"nach Anfrage dauerhaft",
         true,
         B::verweigert,
         B::dauerhaftVerweigert,
         u"Standortfreigabe dauerhaft verweigert. Bitte in den App-Einstellungen freigeben."_s,
         1},
        {"freigegeben ohne Anfrage", true, B::waehrendNutzung, B::verweigert, u"48,11"_s, 0},
        {"nach Anfrage freigegeben", true, B::verweigert, B::immer, u"48,11"_s, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        FakeStandort quelle;
        TestUhr uhr;
        quelle.aktiv = f.aktiv;
        quelle.stand = f.stand;
        quelle.nachAnfrage = f.nachAnfrage;
        auto zukunft = geo::standortHolen(quelle, uhr);
        QCoreApplication::processEvents();
        if (quelle.antwort.future().isStarted()) {
            quelle.antwort.addResult(GeoPosition {48, 11});
            quelle.antwort.finish();
        }
        EXPECT_EQ(standortErgebnis(zukunft), f.ergebnis);
        EXPECT_EQ(quelle.anfragen, f.anfragen);
    }
}

TEST(Standortquelle, PositionHatEineFrist)
{
    FakeStandort quelle;
    TestUhr uhr;
    auto zukunft = geo::standortHolen(quelle, uhr, 5000);
    uhr.vorspulen(4999);
    QCoreApplication::processEvents();
    EXPECT_FALSE(zukunft.isFinished());
    uhr.vorspulen(1);
    EXPECT_EQ(standortErgebnis(zukunft),
              u"Der Standort konnte nicht rechtzeitig ermittelt werden."_s);
    // a late answer changes nothing
    quelle.antwort.addResult(GeoPosition {1, 2});
    quelle.antwort.finish();
    QCoreApplication::processEvents();
}

TEST(WebMercator, HinUndZurueck)
{
    constexpr double gradToleranz = 1e-9;
    const QPointF mitte = webmercator::weltPixel({0, 0}, 0);
    EXPECT_DOUBLE_EQ(mitte.x(), 128.0);
    EXPECT_DOUBLE_EQ(mitte.y(), 128.0);
    // Ulm at zoom 12 lies in tile 2161/1416
    const QPointF ulm = webmercator::weltPixel({48.4011, 9.9876}, 12);
    EXPECT_EQ(static_cast<int>(ulm.x()) / webmercator::kachelPixel, 2161);
    EXPECT_EQ(static_cast<int>(ulm.y()) / webmercator::kachelPixel, 1416);
    const GeoPosition zurueck = webmercator::ausWeltPixel(ulm, 12);
    EXPECT_NEAR(zurueck.breitengrad, 48.4011, gradToleranz);
    EXPECT_NEAR(zurueck.laengengrad, 9.9876, gradToleranz);
}
