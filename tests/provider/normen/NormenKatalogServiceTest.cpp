#include "provider/normen/NormenKatalogService.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "logik/normen/DinNormenDaten.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/leuchten/KatalogTestDateien.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace normenkatalogservicetest {

using namespace Qt::StringLiterals;

namespace {

const QByteArray normenZweiBereiche =
    R"({"bereiche":[{"id":"a","bezeichnung":"Halle","aufgaben":[{"bezeichnung":"Lager","emSoll":150}]},{"id":"b","bezeichnung":"Hof","aufgaben":[]}]})";
const QByteArray normenEinBereich =
    R"([{"id":"c","bezeichnung":"Keller","aufgaben":[{"bezeichnung":"Gang","emSoll":"60"}]}])";

// The service on a fake file storage and real preferences; the baseline is active again
// after every test.
struct NormenAufbau
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2026, 3, 10), QTime(8, 0))};
    KatalogTestDateien dateien;
    std::unique_ptr<Einstellungen> einstellungen;
    std::unique_ptr<NormenKatalogService> service;

    NormenAufbau()
    {
        DinNormenDaten::cloudDatenSetzen({});
        einstellungen = std::make_unique<Einstellungen>(tmp.filePath(u"einstellungen.db"_s));
        service = std::make_unique<NormenKatalogService>(
            NormenKatalogService::Dienste {dateien, *einstellungen, uhr});
    }
    ~NormenAufbau() { DinNormenDaten::cloudDatenSetzen({}); }

    void cache(const QByteArray &body, const QDateTime &wann)
    {
        einstellungen->setzeText(NormenKatalogService::cacheSchluessel, QString::fromUtf8(body));
        einstellungen->setzeText(NormenKatalogService::datumSchluessel,
                                 wann.toString(Qt::ISODateWithMs));
    }
    void cacheDatum(const QString &text)
    {
        einstellungen->setzeText(NormenKatalogService::datumSchluessel, text);
    }
    [[nodiscard]] qsizetype abrufe() const
    {
        return dateien.abrufe.count(NormenKatalogService::objektPfad);
    }
    bool lade() { return cloudtest::warte(service->ladeUndAnwenden()); }
};

} // namespace

TEST(NormenKatalogService, FrischerCacheSpartDenAbruf)
{
    NormenAufbau a;
    a.dateien.dateien.insert(NormenKatalogService::objektPfad, normenEinBereich);
    a.cache(normenZweiBereiche, a.uhr.jetzt().addSecs(-23 * 3600));
    EXPECT_TRUE(a.lade());
    EXPECT_EQ(a.abrufe(), 0);
    EXPECT_EQ(DinNormenDaten::alleBereiche().size(), 2);
    EXPECT_EQ(DinNormenDaten::emSollFuer(u"Halle – Lager"_s), 150);

    a.cache(normenZweiBereiche, a.uhr.jetzt().addSecs(-24 * 3600));
    EXPECT_TRUE(a.lade());
    EXPECT_EQ(a.abrufe(), 1);
    EXPECT_EQ(DinNormenDaten::emSollFuer(u"Keller – Gang"_s), 60);
    EXPECT_EQ(a.einstellungen->text(NormenKatalogService::cacheSchluessel),
              QString::fromUtf8(normenEinBereich));
    EXPECT_EQ(a.einstellungen->text(NormenKatalogService::datumSchluessel),
              a.uhr.jetzt().toString(Qt::ISODateWithMs));
}

// A stored time that cannot be read, or one in the future, must not stop the download for
// good: both count as stale.
TEST(NormenKatalogService, UnlesbaresOderKuenftigesDatumLaedtNeu)
{
    for (const QString &datum :
         {u"gestern"_s, QDateTime(QDate(2026, 3, 12), QTime(8, 0)).toString(Qt::ISODateWithMs)}) {
        SCOPED_TRACE(datum.toStdString());
        NormenAufbau a;
        a.dateien.dateien.insert(NormenKatalogService::objektPfad, normenEinBereich);
        a.cache(normenZweiBereiche, a.uhr.jetzt());
        a.cacheDatum(datum);
        EXPECT_TRUE(a.lade());
        EXPECT_EQ(a.abrufe(), 1);
        EXPECT_EQ(DinNormenDaten::alleBereiche().size(), 1);
    }
}

TEST(NormenKatalogService, AntwortenOhneTabelle)
{
    struct Fall
    {
        const char *name;
        std::optional<QString> fehler;
        bool mitCache;
        bool ergebnis;
        qsizetype bereiche;
        const char *logzeile;
    };
    const Fall faelle[] = {
        {"404 mit Cache", u"not-found"_s, true, false, 76, "keine Cloud-Tabelle (404) → Baseline."},
        {"500 mit Cache", u"internal"_s, true, true, 2, "veralteten Cache als Fallback."},
        {"500 ohne Cache", u"internal"_s, false, false, 76, "ladeUndAnwenden: HTTP 500"},
        {"offline mit Cache", u"unavailable"_s, true, true, 2, "veralteten Cache als Fallback."},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        NormenAufbau a;
        logbuch::Mitschnitt log;
        if (f.mitCache)
            a.cache(normenZweiBereiche, a.uhr.jetzt().addDays(-3));
        a.dateien.fehler.insert(NormenKatalogService::objektPfad, *f.fehler);
        EXPECT_EQ(a.lade(), f.ergebnis);
        EXPECT_EQ(DinNormenDaten::alleBereiche().size(), f.bereiche);
        EXPECT_TRUE(log.enthaelt(QString::fromUtf8(f.logzeile)))
            << log.zeilen().join(u'\n').toStdString();
    }
}

TEST(NormenKatalogService, ZeitlimitNimmtDenCache)
{
    NormenAufbau a;
    a.cache(normenZweiBereiche, a.uhr.jetzt().addDays(-2));
    a.dateien.haengt.insert(NormenKatalogService::objektPfad);
    auto laden = a.service->ladeUndAnwenden();
    QCoreApplication::processEvents();
    a.uhr.vorspulen(NormenKatalogService::zeitlimitMs);
    EXPECT_TRUE(cloudtest::warte(laden));
    EXPECT_EQ(DinNormenDaten::alleBereiche().size(), 2);
}

TEST(NormenKatalogService, LeereTabelleWirdGecachtAberNichtAngewendet)
{
    for (const QByteArray &body : {QByteArray("[]"), QByteArray(R"({"version":2})")}) {
        NormenAufbau a;
        logbuch::Mitschnitt log;
        a.dateien.dateien.insert(NormenKatalogService::objektPfad, body);
        EXPECT_FALSE(a.lade());
        EXPECT_TRUE(log.enthaelt(u"leere Tabelle → Baseline."_s));
        EXPECT_EQ(a.einstellungen->text(NormenKatalogService::cacheSchluessel),
                  QString::fromUtf8(body));
        EXPECT_EQ(DinNormenDaten::alleBereiche().size(), 76);
    }
}

// An unreadable answer leaves the last good copy in the cache and falls back to it.
TEST(NormenKatalogService, UnlesbareAntwortUeberschreibtDenCacheNicht)
{
    NormenAufbau a;
    logbuch::Mitschnitt log;
    a.cache(normenZweiBereiche, a.uhr.jetzt().addDays(-2));
    a.dateien.dateien.insert(NormenKatalogService::objektPfad,
                             R"({"bereiche":[{"id":5,"bezeichnung":"X"}]})");
    EXPECT_TRUE(a.lade());
    EXPECT_TRUE(log.enthaelt(u"NormenKatalogService._anwenden: Parse-Fehler"_s));
    EXPECT_EQ(a.einstellungen->text(NormenKatalogService::cacheSchluessel),
              QString::fromUtf8(normenZweiBereiche));
    EXPECT_EQ(DinNormenDaten::alleBereiche().size(), 2);
}

TEST(NormenKatalogService, ParseFehlerBehaeltDieAktiveTabelle)
{
    NormenAufbau a;
    ASSERT_TRUE(a.service->anwenden(QString::fromUtf8(normenEinBereich)));
    EXPECT_FALSE(a.service->anwenden(u"{kaputt"_s));
    EXPECT_FALSE(a.service->anwenden(u"[{\"aufgaben\":[1]}]"_s));
    EXPECT_EQ(DinNormenDaten::alleBereiche().size(), 1);
}

} // namespace normenkatalogservicetest
