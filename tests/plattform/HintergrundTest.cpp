#include "plattform/Hintergrund.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Hintergrund, FehlerImArbeiterWirdAlsAsyncErrorGeloggtUndProzessLaeuftWeiter)
{
    logbuch::Mitschnitt log;
    auto arbeit = hintergrund::lauf([]() -> int { throw Fehler(u"Arbeiter kaputt"_s); });
    // The future keeps the error for a continuation that wants to look at it.
    EXPECT_ANY_THROW(arbeit.waitForFinished());
    const QStringList zeilen = log.zeilen();
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], u"═══════ AsyncError ═════════"_s);
    EXPECT_EQ(zeilen[1], u"Arbeiter kaputt"_s);
    EXPECT_FALSE(zeilen[2].isEmpty());
    EXPECT_EQ(zeilen[3], QString(28, QChar(0x2550)));

    // The pool still works afterwards.
    EXPECT_EQ(hintergrund::lauf([] { return 6 * 7; }).result(), 42);
}
