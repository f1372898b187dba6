#include "plattform/cloud/CloudStart.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/TestUhr.h"

#include <QCoreApplication>
#include <QPromise>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class HaengenderStarter final : public CloudStarter
{
public:
    QFuture<void> starte() override
    {
        m_versprechen.start();
        return m_versprechen.future();
    }
    QPromise<void> m_versprechen;
};

class KaputterStarter final : public CloudStarter
{
public:
    QFuture<void> starte() override
    {
        QPromise<void> p;
        p.start();
        p.setException(std::make_exception_ptr(Fehler(u"Projekt-ID ungültig"_s)));
        p.finish();
        return p.future();
    }
};

} // namespace

TEST(CloudStart, ZeitlimitNachFuenfSekundenGehtOfflineWeiter)
{
    logbuch::Mitschnitt log;
    TestUhr uhr;
    HaengenderStarter starter;
    QObject kontext;
    int weiter = 0;
    starteCloudMitZeitlimit(starter, uhr, &kontext, [&] { ++weiter; });
    uhr.vorspulen(4999);
    QCoreApplication::processEvents();
    EXPECT_EQ(weiter, 0);
    uhr.vorspulen(1);
    EXPECT_EQ(weiter, 1);
    ASSERT_EQ(log.zeilen().size(), 1);
    EXPECT_TRUE(log.zeilen()[0].startsWith(u"Firebase init: Zeitüberschreitung"_s));
    EXPECT_TRUE(log.zeilen()[0].contains(u'\n'));
    // A late answer changes nothing.
    starter.m_versprechen.finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(weiter, 1);
}

TEST(CloudStart, FehlerWirdGeloggtUndStartGehtWeiter)
{
    logbuch::Mitschnitt log;
    TestUhr uhr;
    KaputterStarter starter;
    QObject kontext;
    int weiter = 0;
    starteCloudMitZeitlimit(starter, uhr, &kontext, [&] { ++weiter; });
    QCoreApplication::processEvents();
    EXPECT_EQ(weiter, 1);
    ASSERT_EQ(log.zeilen().size(), 1);
    EXPECT_TRUE(log.zeilen()[0].startsWith(u"Firebase init: Projekt-ID ungültig\n"_s));
    uhr.vorspulen(10000);
    EXPECT_EQ(weiter, 1);
}
