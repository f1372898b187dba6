#include "plattform/Fortsetzung.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "plattform/Warten.h"
#include "plattform/cloud/CloudFehler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QPromise>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Runs the event loop until the future is finished or two seconds passed.
template <typename T> void warteAuf(const QFuture<T> &zukunft)
{
    (void)warten::bis([&] { return zukunft.isFinished(); }, 2000);
}

void lassEreignisseLaufen()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

template <typename T> QFuture<T> fertig(T wert)
{
    QPromise<T> p;
    p.start();
    p.addResult(std::move(wert));
    p.finish();
    return p.future();
}

template <typename T, typename E> QFuture<T> gescheitert(const E &fehler)
{
    QPromise<T> p;
    p.start();
    p.setException(std::make_exception_ptr(fehler));
    p.finish();
    return p.future();
}

// The text of the failure that ended the future, empty when it brought its value.
template <typename T> QString fehlerVon(QFuture<T> zukunft)
{
    try {
        zukunft.waitForFinished();
    } catch (...) {
        return fortsetzung::fehlerTextVon(std::current_exception());
    }
    return {};
}

} // namespace

TEST(Fortsetzung, LaeuftAuchNachEinerSchonFertigenZukunft)
{
    QObject kontext;
    // Each form a continuation may take: the future, its value, nothing.
    auto mitZukunft = fortsetzung::wennFertig(
        fertig(20), &kontext, [](const QFuture<int> &z) { return z.result() + 1; });
    auto mitWert = fortsetzung::wennFertig(fertig(20), &kontext, [](int x) { return x * 2; });
    QPromise<void> leer;
    leer.start();
    leer.finish();
    auto ohneWert = fortsetzung::wennFertig(leer.future(), &kontext, [] { return 7; });
    warteAuf(ohneWert);
    warteAuf(mitZukunft);
    warteAuf(mitWert);
    EXPECT_EQ(mitZukunft.result(), 21);
    EXPECT_EQ(mitWert.result(), 40);
    EXPECT_EQ(ohneWert.result(), 7);
}

TEST(Fortsetzung, FehlerUndAbbruchGehenAnEinerWertFortsetzungVorbeiWeiter)
{
    QObject kontext;
    bool gerufen = false;
    auto nachFehler = fortsetzung::wennFertig(gescheitert<int>(std::runtime_error("kaputt")),
                                              &kontext,
                                              [&gerufen](int) { gerufen = true; });
    QPromise<int> abgebrochen;
    abgebrochen.start();
    abgebrochen.future().cancel();
    abgebrochen.finish();
    auto nachAbbruch = fortsetzung::wennFertig(abgebrochen.future(), &kontext, [&gerufen](int x) {
        gerufen = true;
        return x;
    });
    warteAuf(nachFehler);
    warteAuf(nachAbbruch);
    EXPECT_FALSE(gerufen);
    EXPECT_EQ(fehlerVon(nachFehler), u"kaputt"_s);
    // Failed, not only cancelled: Qt 6.4's failure handlers read a cancelled future's missing
    // value.
    EXPECT_THROW(nachAbbruch.waitForFinished(), std::runtime_error);
}

TEST(Fortsetzung, WasDieFortsetzungWirftBeendetIhreZukunft)
{
    QObject kontext;
    auto z = fortsetzung::wennFertig(
        fertig(1), &kontext, [](int) -> int { throw CloudFehler(u"not-found"_s, u"fehlt"_s); });
    warteAuf(z);
    EXPECT_EQ(fehlerVon(z), u"[not-found] fehlt"_s);
}

TEST(Fortsetzung, NachDemEndeDesKontextsLaeuftNichtsUndDieZukunftScheitert)
{
    auto kontext = std::make_unique<QObject>();
    QPromise<int> spaeter;
    spaeter.start();
    bool gerufen = false;
    auto z = fortsetzung::wennFertig(
        spaeter.future(), kontext.get(), [&gerufen](int) { gerufen = true; });
    kontext.reset();
    spaeter.addResult(3);
    spaeter.finish();
    lassEreignisseLaufen();
    EXPECT_FALSE(gerufen);
    ASSERT_TRUE(z.isFinished());
    EXPECT_THROW(z.waitForFinished(), std::runtime_error);
}

TEST(Fortsetzung, EineGelieferteZukunftLaesstSichAuspacken)
{
    QObject kontext;
    QPromise<int> innen;
    innen.start();
    auto z = fortsetzung::wennFertig(fertig(2), &kontext, [&innen](int) {
                 return innen.future();
             }).unwrap();
    lassEreignisseLaufen();
    EXPECT_FALSE(z.isFinished());
    innen.addResult(5);
    innen.finish();
    warteAuf(z);
    EXPECT_EQ(z.result(), 5);
}

TEST(Fortsetzung, FrageRuftGutOderSchlechtUndProtokolliertWasDieseWerfen)
{
    QObject kontext;
    std::optional<int> wert;
    QString fehler;
    fortsetzung::frage(
        &kontext,
        u"Test"_s,
        [] { return fertig(4); },
        [&](int w) { wert = w; },
        [&](const QString &f) { fehler = f; });
    fortsetzung::frage(
        &kontext,
        u"Test"_s,
        []() -> QFuture<int> { throw CloudFehler(u"unavailable"_s); },
        [&](int w) { wert = w * 100; },
        [&](const QString &f) { fehler = f; });
    logbuch::Mitschnitt log;
    fortsetzung::frage(
        &kontext,
        u"Test"_s,
        [] { return fertig(1); },
        [](int) { throw std::runtime_error("im Handler"); },
        [](const QString &) {});
    lassEreignisseLaufen();
    EXPECT_EQ(wert, 4);
    EXPECT_EQ(fehler, u"[unavailable] "_s);
    ASSERT_EQ(log.zeilen().size(), 1);
    EXPECT_TRUE(log.zeilen().constFirst().contains(u"im Handler"_s));
}

TEST(Fortsetzung, AufgerufenAusEinemArbeiterLaeuftSieImFadenDesKontexts)
{
    QObject kontext;
    QThread *faden = nullptr;
    auto aussen = QtConcurrent::run([&kontext, &faden] {
        return fortsetzung::wennFertig(fertig(1), &kontext, [&faden](int x) {
            faden = QThread::currentThread();
            return x + 1;
        });
    });
    aussen.waitForFinished();
    auto z = aussen.result();
    warteAuf(z);
    ASSERT_TRUE(z.isFinished());
    EXPECT_EQ(z.result(), 2);
    EXPECT_EQ(faden, kontext.thread());
}

// A JSON document converts from any range, a future included; the value is what it gets.
TEST(Fortsetzung, EinJsonWertKommtAlsWertNichtAlsZukunft)
{
    QObject kontext;
    json::Json antwort = json::Json::object();
    antwort["uids"] = json::Json::array({"a", "b"});
    auto z = fortsetzung::wennFertig(fertig(antwort), &kontext, [](const json::Json &j) {
        return j.contains("uids") ? int(j.at("uids").size()) : -1;
    });
    warteAuf(z);
    EXPECT_EQ(z.result(), 2);
}

// A failure handler goes on as `wennFertig` does: the handler's value for the failure it takes,
// other failures and values passed on, and nothing once its context is gone: Qt 6.4's own
// handler asserted there when the program closed while an upload failed.
TEST(Fortsetzung, BeiFehlerNimmtNurSeinenFehlerUndUeberlebtDenKontext)
{
    QObject kontext;
    auto ersetzt = fortsetzung::beiFehler(gescheitert<int>(Fehler(u"kaputt"_s)),
                                          &kontext,
                                          [](const Fehler &f) { return int(f.meldung().size()); });
    auto fremd = fortsetzung::beiFehler(
        gescheitert<int>(std::runtime_error("anders")), &kontext, [](const Fehler &) { return 1; });
    auto jeder = fortsetzung::beiFehler(
        gescheitert<int>(std::runtime_error("anders")), &kontext, [] { return 2; });
    bool gerufen = false;
    auto wert = fortsetzung::beiFehler(fertig(5), &kontext, [&gerufen] {
        gerufen = true;
        return 0;
    });
    for (const auto &z : {ersetzt, fremd, jeder, wert})
        warteAuf(z);
    EXPECT_EQ(ersetzt.result(), 6);
    EXPECT_EQ(fehlerVon(fremd), u"anders"_s);
    EXPECT_EQ(jeder.result(), 2);
    EXPECT_EQ(wert.result(), 5);
    EXPECT_FALSE(gerufen);

    QPromise<void> spaet;
    spaet.start();
    bool behandelt = false;
    QFuture<void> danach;
    {
        QObject kurz;
        danach = fortsetzung::beiFehler(spaet.future(), &kurz, [&behandelt] { behandelt = true; });
        lassEreignisseLaufen();
    }
    spaet.setException(std::make_exception_ptr(std::runtime_error("Cloud beendet")));
    spaet.finish();
    lassEreignisseLaufen();
    EXPECT_FALSE(behandelt);
    ASSERT_TRUE(danach.isFinished());
    EXPECT_FALSE(fehlerVon(danach).isEmpty());
}
