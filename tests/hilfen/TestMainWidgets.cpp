#include "../oberflaeche/TestThema.h"
#include "hilfen/TestOrdner.h"
#include "kern/Nachrang.h"
#include "oberflaeche/QuorvaneAnwendung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

// A case that switched themes for its pictures leaves the next case of the process in the
// process's theme; unchanged, putting it back costs two comparisons.
class ThemaJeFall final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { testthema::anwenden(); }
};

} // namespace

int main(int argc, char **argv)
{
    temporaereOrdnerImSpeicher();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The offscreen platform notes every window hint it cannot follow.
    if (qgetenv("QT_LOGGING_RULES").isEmpty())
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QuorvaneAnwendung anwendung(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Once for the process, as the application does at start: every case then sees the theme's
    // fonts, paddings and colours without paying for another polish of its widgets.
    testthema::anwenden();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ThemaJeFall);
    const int ergebnis = RUN_ALL_TESTS();
    // Work a test left running in the pool ends while what it reads still exists, not during
    // the program's own tear-down.
    QThreadPool::globalInstance()->waitForDone(30'000);
    nachrang::pool()->waitForDone(30'000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ergebnis;
}
