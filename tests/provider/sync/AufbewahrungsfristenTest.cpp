/*
 * Checks that the ten-year retention period is counted from the end of the document's year, and
 * that the hint shown to the user names the same last day.
 */
#include "provider/sync/Aufbewahrungsfristen.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Aufbewahrungsfristen, EndeIstDerLetzteTagDesZehntenJahres)
{
    const QDateTime ende2030(QDate(2030, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(aufbewahrungsfristen::aufbewahrungEnde(QDateTime(QDate(2020, 1, 1), QTime(0, 0))),
              ende2030);
    EXPECT_EQ(aufbewahrungsfristen::aufbewahrungEnde(QDateTime(QDate(2020, 12, 31), QTime(12, 0))),
              ende2030);
    // One minute before the new year still belongs to 2019, so the period ends a full year earlier
    // than for 1 January 2020.
    EXPECT_EQ(aufbewahrungsfristen::aufbewahrungEnde(QDateTime(QDate(2019, 12, 31), QTime(23, 59))),
              QDateTime(QDate(2029, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(aufbewahrungsfristen::aufbewahrungsHinweis(QDateTime(QDate(2020, 6, 1), QTime(8, 0))),
              u"Aufbewahrungspflicht 10 Jahre (§147 Abs.1 Nr.4 AO). Frist läuft bis 31.12.2030. "
              "Statt löschen bitte archivieren oder als storniert kennzeichnen."_s);
}
