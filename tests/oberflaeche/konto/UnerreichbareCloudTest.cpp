#include "kern/Log.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/StillerOeffner.h"
#include "oberflaeche/router/Router.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudStart.h"
#include "provider/AppKontext.h"

#include <QFuture>
#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A cloud client that never answers.
struct StummerStart final : CloudStarter
{
    QPromise<void> nie;
    QFuture<void> starte() override
    {
        nie.start();
        return nie.future();
    }
};

} // namespace

TEST(Ablauf, UnerreichbareCloudOeffnetDasFensterNachFuenfSekunden)
{
    QTemporaryDir tmp;
    auto uhr = std::make_unique<TestUhr>();
    TestUhr *zeit = uhr.get();
    auto optionen = AppKontextOptionen::unter(tmp.path(), std::move(uhr));
    optionen.cloudStarter = std::make_unique<StummerStart>();
    AppKontext kontext(std::move(optionen));
    StillerOeffner oeffner;
    logbuch::Mitschnitt log;
    std::unique_ptr<HauptFenster> fenster;
    kontext.starteCloud([&] {
        fenster = std::make_unique<HauptFenster>(kontext, &oeffner);
        fenster->show();
    });
    zeit->vorspulen(4'999);
    EXPECT_FALSE(fenster);
    zeit->vorspulen(1);
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(log.enthaelt(u"Firebase init: "_s));
    EXPECT_EQ(fenster->router().ort(), u"/login"_s);
}
