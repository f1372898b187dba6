#include "logik/arbeitszeit/Jubilaeen.h"

#include "hilfen/TestZone.h"
#include "kern/json/Schema.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace jubilaeentest {

QDateTime um(int j, int m, int t, int stunde = 9)
{
    return QDateTime(QDate(j, m, t), QTime(stunde, 0), QTimeZone("Europe/Berlin"));
}

MitgliedsEintrag mitglied(const QString &vorname,
                          std::optional<QDate> geboren,
                          std::optional<QDate> eingetreten = std::nullopt,
                          const QString &email = u"x@firma.de"_s)
{
    MitgliedsEintrag m;
    m.email = email;
    m.vorname = vorname;
    m.nachname = u"Berg"_s;
    m.geburtsdatum = geboren;
    m.eintrittsDatum = eingetreten;
    return m;
}

// Anniversaries count every full five years: 5, 10, 15 yes; 6 and 0 (joined this year) no.
TEST(Jubilaeen, DienstjubilaeumNurAlleFuenfJahre)
{
    const QList<MitgliedsEintrag> team {
        mitglied(u"Jan"_s, std::nullopt, QDate(2021, 3, 1)),
        mitglied(u"Neu"_s, std::nullopt, QDate(2026, 3, 1)),
    };
    const struct
    {
        QDateTime jetzt;
        QStringList zeilen;
    } faelle[] {
        {um(2026, 3, 1), {u"🎉 Heute: Jan Berg — 5-jähriges Dienstjubiläum"_s}},
        {um(2027, 3, 1), {}},
        {um(2036, 3, 1),
         {u"🎉 Heute: Jan Berg — 15-jähriges Dienstjubiläum"_s,
          u"🎉 Heute: Neu Berg — 10-jähriges Dienstjubiläum"_s}},
    };
    for (const auto &f : faelle) {
        QStringList zeilen;
        for (const auto &e : jubilaeen::heute(team, f.jetzt))
            zeilen << jubilaeen::heuteZeile(e);
        EXPECT_EQ(zeilen, f.zeilen) << f.jetzt.toString(Qt::ISODate).toStdString();
    }
}

// Born 2 January 1990, seen on 22 December 2026: the age reached on 2 January 2027, over the
// turn of the year.
TEST(Jubilaeen, GeburtstagUeberDenJahreswechsel)
{
    const QList<MitgliedsEintrag> team {mitglied(u"Anna"_s, QDate(1990, 1, 2))};
    const auto liste = jubilaeen::faellige(team, um(2026, 12, 22), 14);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].jahre, 37);
    EXPECT_FALSE(liste[0].istJubilaeum);
    EXPECT_EQ(jubilaeen::demnaechstZeile(liste[0], um(2026, 12, 22)),
              u"02.01.: Anna Berg — 37. Geburtstag"_s);
    // a day beyond the two weeks is not yet due
    EXPECT_TRUE(jubilaeen::faellige(team, um(2026, 12, 18), 14).isEmpty());
}

// A birthday and an entry set in Berlin are stored as the instant of Berlin's midnight, which
// in New York and in UTC lies on the evening before: there too the day is the one set, and the
// list names it on that day and not on the one before.
TEST(Jubilaeen, GesetztInBerlinGefeiertAmSelbenTagUeberall)
{
    // 15 March 1986 and 1 April 2017 at 00:00 in Berlin (UTC+1, UTC+2)
    const auto daten = json::Json::parse(
        R"({"email":"vera@firma.de","vorname":"Vera","nachname":"Kauf",)"
        R"("geburtsdatum":"1986-03-14T23:00:00.000Z","eintrittsDatum":"2017-03-31T22:00:00.000Z"})");
    for (const char *zone : {"Europe/Berlin", "UTC", "America/New_York"}) {
        SCOPED_TRACE(zone);
        const TestZone hier(zone);
        const QList<MitgliedsEintrag> team {json::lese<MitgliedsEintrag>(daten)};
        const auto morgens = [](int j, int m, int t) {
            return QDateTime(QDate(j, m, t), QTime(8, 0));
        };
        QStringList zeilen;
        for (const auto &e : jubilaeen::heute(team, morgens(2026, 3, 15)))
            zeilen << jubilaeen::heuteZeile(e);
        EXPECT_EQ(zeilen, QStringList {u"🎉 Heute: Vera Kauf — 40. Geburtstag"_s});
        EXPECT_TRUE(jubilaeen::heute(team, morgens(2026, 3, 14)).isEmpty());
        const auto bald = jubilaeen::demnaechst(team, morgens(2027, 3, 25));
        ASSERT_EQ(bald.size(), 1);
        EXPECT_EQ(jubilaeen::demnaechstZeile(bald[0], morgens(2027, 3, 25)),
                  u"01.04.: Vera Kauf — 10-jähriges Dienstjubiläum"_s);
    }
}

// Today's birthday is today's even late in the evening, and not among the coming ones; members
// without an e-mail address (free member numbers) never have an entry.
TEST(Jubilaeen, HeuteUndDemnaechstGetrennt)
{
    const QList<MitgliedsEintrag> team {
        mitglied(u"Heute"_s, QDate(1980, 5, 4)),
        mitglied(u"Frei"_s, QDate(1980, 5, 4), std::nullopt, QString()),
        mitglied(u"Bald"_s, QDate(1985, 5, 10)),
    };
    const QDateTime spaet = um(2026, 5, 4, 23);
    const auto heute = jubilaeen::heute(team, spaet);
    ASSERT_EQ(heute.size(), 1);
    EXPECT_EQ(jubilaeen::heuteZeile(heute[0]), u"🎉 Heute: Heute Berg — 46. Geburtstag"_s);
    const auto bald = jubilaeen::demnaechst(team, spaet);
    ASSERT_EQ(bald.size(), 1);
    EXPECT_EQ(bald[0].mitglied.vorname, u"Bald"_s);
}

// Five birthdays in the coming two weeks: the three earliest, in date order.
TEST(Jubilaeen, DemnaechstHoechstensDreiFruehesteZuerst)
{
    QList<MitgliedsEintrag> team;
    for (int tag : {12, 6, 9, 7, 14})
        team << mitglied(QString::number(tag), QDate(1990, 6, tag));
    QStringList namen;
    for (const auto &e : jubilaeen::demnaechst(team, um(2026, 6, 1)))
        namen << e.mitglied.vorname;
    EXPECT_EQ(namen, (QStringList {u"6"_s, u"7"_s, u"9"_s}));
    EXPECT_TRUE(jubilaeen::heute(team, um(2026, 6, 1)).isEmpty());
}

// Born on 29 February, in a year without one: on 28 February it is coming, dated 01.03.; on
// 1 March it is not today's (its date is 29 February) but still shown as coming on 01.03.
TEST(Jubilaeen, NeunundzwanzigsterFebruar)
{
    const QList<MitgliedsEintrag> team {mitglied(u"Lea"_s, QDate(1996, 2, 29))};
    for (const QDateTime &jetzt : {um(2027, 2, 28), um(2027, 3, 1)}) {
        EXPECT_TRUE(jubilaeen::heute(team, jetzt).isEmpty());
        const auto bald = jubilaeen::demnaechst(team, jetzt);
        ASSERT_EQ(bald.size(), 1);
        EXPECT_EQ(jubilaeen::demnaechstZeile(bald[0], jetzt),
                  u"01.03.: Lea Berg — 31. Geburtstag"_s);
    }
    // in a leap year it is due on its own day
    ASSERT_EQ(jubilaeen::heute(team, um(2028, 2, 29)).size(), 1);
}

} // namespace jubilaeentest
