#include "hilfen/TestOrdner.h"
#include "kern/Nachrang.h"
#include "oberflaeche/QuorvaneAnwendung.h"
#include "oberflaeche/design/AppDesign.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QThreadPool>

#include <gtest/gtest.h>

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
    // Pages are tested in the look the application starts in without a profile, not in the
    // toolkit's own: a layout that only the theme's paddings break was passed by every case run
    // alone, and failed only after a case that had set the theme.
    AppDesign::anwenden(anwendung, AppDesign::dunkelTheme());
    ::testing::InitGoogleTest(&argc, argv);
    const int ergebnis = RUN_ALL_TESTS();
    // Work a test left running in the pool ends while what it reads still exists, not during
    // the program's own tear-down.
    QThreadPool::globalInstance()->waitForDone(30'000);
    nachrang::pool()->waitForDone(30'000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ergebnis;
}
