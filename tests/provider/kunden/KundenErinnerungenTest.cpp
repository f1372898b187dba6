/*
 * Checks when a contact's birthday and a customer's follow-up date give a reminder, passing the
 * current time in as an argument so that no clock is needed.
 */
#include "provider/kunden/KundenErinnerungen.h"

#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KundenErinnerungen, GeburtstagUndWiedervorlage)
{
    const QDate heute(2025, 3, 7);
    struct Fall
    {
        QDate geburtstag;
        QTime um;
        bool gezeigt;
    };
    // Seen from 7 March, the time of day decides at both ends: that day's birthday counts at 7:30
    // but not at 9:00, one on 9 March at 10:00 but not at 7:00. The birth year plays no part.
    const Fall geburtstage[] = {
        {QDate(1980, 3, 7), QTime(7, 30), true},
        {QDate(1980, 3, 7), QTime(9, 0), false},
        {QDate(1980, 3, 8), QTime(20, 0), true},
        {QDate(1980, 3, 9), QTime(10, 0), true},
        {QDate(1980, 3, 9), QTime(7, 0), false},
    };
    for (const auto &f : geburtstage) {
        SCOPED_TRACE(f.geburtstag.toString().toStdString() + " " + f.um.toString().toStdString());
        AnsprechpartnerModel a = AnsprechpartnerModel::neu(u"Anna"_s, {}, {});
        a.geburtstag = QDateTime(f.geburtstag, QTime(0, 0));
        a.rolle = u"Einkauf"_s;
        const auto e = kunden::geburtstag(a, QDateTime(heute, f.um));
        EXPECT_EQ(e.has_value(), f.gezeigt);
        if (e) {
            EXPECT_EQ(e->text, u"Einkauf hat heute Geburtstag"_s);
        }
    }

    KundeModel k;
    k.firma = u"Huber"_s;
    const QDateTime neun(heute, QTime(9, 0));
    k.naechsterKontakt = QDateTime(heute, QTime(15, 0));
    EXPECT_EQ(kunden::wiedervorlage(k, neun)->titel, u"Wiedervorlage: Huber"_s);
    k.naechsterKontakt = QDateTime(heute, QTime(8, 0));
    EXPECT_FALSE(kunden::wiedervorlage(k, neun));
    // Still ahead, but 25 hours away, so no reminder is due yet.
    k.naechsterKontakt = QDateTime(heute.addDays(1), QTime(10, 0));
    EXPECT_FALSE(kunden::wiedervorlage(k, neun));
}
