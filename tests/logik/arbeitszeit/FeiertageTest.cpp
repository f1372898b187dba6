#include "logik/arbeitszeit/Feiertage.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <utility>

using namespace Qt::StringLiterals;
using feiertage::Feiertag;

namespace feiertage {
void PrintTo(const Feiertag &f, std::ostream *aus)
{
    *aus << f.datum.toString(Qt::ISODate).toStdString() << " " << f.name.toStdString();
}
} // namespace feiertage

namespace {

// Easter Sunday as published in the Physikalisch-Technische Bundesanstalt's table of Easter
// dates ("Ostertermine", ptb.de), the years of the table below plus the extremes 2008 (earliest
// of the century's first half) and 2038 (latest possible date, 25 April).
TEST(Feiertage, OstersonntagNachVeroeffentlichtenTerminen)
{
    const std::pair<int, QDate> termine[] = {
        {2008, QDate(2008, 3, 23)},
        {2024, QDate(2024, 3, 31)},
        {2025, QDate(2025, 4, 20)},
        {2026, QDate(2026, 4, 5)},
        {2027, QDate(2027, 3, 28)},
        {2028, QDate(2028, 4, 16)},
        {2029, QDate(2029, 4, 1)},
        {2030, QDate(2030, 4, 21)},
        {2038, QDate(2038, 4, 25)},
        {2285, QDate(2285, 3, 22)},
    };
    for (const auto &[jahr, ostern] : termine)
        EXPECT_EQ(feiertage::ostersonntag(jahr), ostern) << jahr;
}

// The movable dates of each year written out by hand from the published Easter dates, not
// computed, so that an error in the day offsets shows: Karfreitag, Ostermontag, Christi
// Himmelfahrt, Pfingstmontag, Fronleichnam, Buß- und Bettag.
struct Jahr
{
    int jahr;
    QDate karfreitag, ostermontag, himmelfahrt, pfingstmontag, fronleichnam, bussUndBettag;
};

const Jahr jahre[] = {
    {2026,
     QDate(2026, 4, 3),
     QDate(2026, 4, 6),
     QDate(2026, 5, 14),
     QDate(2026, 5, 25),
     QDate(2026, 6, 4),
     QDate(2026, 11, 18)},
    {2027,
     QDate(2027, 3, 26),
     QDate(2027, 3, 29),
     QDate(2027, 5, 6),
     QDate(2027, 5, 17),
     QDate(2027, 5, 27),
     QDate(2027, 11, 17)},
    {2028,
     QDate(2028, 4, 14),
     QDate(2028, 4, 17),
     QDate(2028, 5, 25),
     QDate(2028, 6, 5),
     QDate(2028, 6, 15),
     QDate(2028, 11, 22)},
    {2029,
     QDate(2029, 3, 30),
     QDate(2029, 4, 2),
     QDate(2029, 5, 10),
     QDate(2029, 5, 21),
     QDate(2029, 5, 31),
     QDate(2029, 11, 21)},
    {2030,
     QDate(2030, 4, 19),
     QDate(2030, 4, 22),
     QDate(2030, 5, 30),
     QDate(2030, 6, 10),
     QDate(2030, 6, 20),
     QDate(2030, 11, 20)},
};

// Each state's own statewide holidays, in the order the calendar lists them, after the
// Länder's Sonn- und Feiertagsgesetze as in force for 2026–2030 (summary: Bundesministerium des
// Innern, "Gesetzliche Feiertage"). Where a law names a day only for part of a state, the
// calendar keeps to whole states: Mariä Himmelfahrt for all of Bayern, Fronleichnam not for
// the Catholic parishes of Sachsen and Thüringen, no Augsburger Friedensfest. Easter and Whit
// Sunday, holidays by law in Brandenburg, are Sundays and not listed.
const std::map<QString, QStringList> landesFeiertage = {
    {u"BW"_s, {u"Heilige Drei Könige"_s, u"Fronleichnam"_s, u"Allerheiligen"_s}},
    {u"BY"_s,
     {u"Heilige Drei Könige"_s, u"Fronleichnam"_s, u"Mariä Himmelfahrt"_s, u"Allerheiligen"_s}},
    {u"BE"_s, {u"Internationaler Frauentag"_s}},
    {u"BB"_s, {u"Reformationstag"_s}},
    {u"HB"_s, {u"Reformationstag"_s}},
    {u"HH"_s, {u"Reformationstag"_s}},
    {u"HE"_s, {u"Fronleichnam"_s}},
    {u"MV"_s, {u"Internationaler Frauentag"_s, u"Reformationstag"_s}},
    {u"NI"_s, {u"Reformationstag"_s}},
    {u"NW"_s, {u"Fronleichnam"_s, u"Allerheiligen"_s}},
    {u"RP"_s, {u"Fronleichnam"_s, u"Allerheiligen"_s}},
    {u"SL"_s, {u"Fronleichnam"_s, u"Mariä Himmelfahrt"_s, u"Allerheiligen"_s}},
    {u"SN"_s, {u"Reformationstag"_s, u"Buß- und Bettag"_s}},
    {u"ST"_s, {u"Heilige Drei Könige"_s, u"Reformationstag"_s}},
    {u"SH"_s, {u"Reformationstag"_s}},
    {u"TH"_s, {u"Weltkindertag"_s, u"Reformationstag"_s}},
};

QList<Feiertag> erwartet(const Jahr &j, const QStringList &eigene)
{
    const int y = j.jahr;
    QList<Feiertag> liste = {
        {QDate(y, 1, 1), u"Neujahr"_s},
        {j.karfreitag, u"Karfreitag"_s},
        {j.ostermontag, u"Ostermontag"_s},
        {QDate(y, 5, 1), u"Tag der Arbeit"_s},
        {j.himmelfahrt, u"Christi Himmelfahrt"_s},
        {j.pfingstmontag, u"Pfingstmontag"_s},
        {QDate(y, 10, 3), u"Tag der Deutschen Einheit"_s},
        {QDate(y, 12, 25), u"1. Weihnachtstag"_s},
        {QDate(y, 12, 26), u"2. Weihnachtstag"_s},
    };
    const std::map<QString, QDate> daten = {
        {u"Heilige Drei Könige"_s, QDate(y, 1, 6)},
        {u"Internationaler Frauentag"_s, QDate(y, 3, 8)},
        {u"Fronleichnam"_s, j.fronleichnam},
        {u"Mariä Himmelfahrt"_s, QDate(y, 8, 15)},
        {u"Weltkindertag"_s, QDate(y, 9, 20)},
        {u"Reformationstag"_s, QDate(y, 10, 31)},
        {u"Allerheiligen"_s, QDate(y, 11, 1)},
        {u"Buß- und Bettag"_s, j.bussUndBettag},
    };
    for (const QString &name : eigene)
        liste.append({daten.at(name), name});
    return liste;
}

TEST(Feiertage, AlleLaender2026Bis2030NachDenFeiertagsgesetzen)
{
    ASSERT_EQ(landesFeiertage.size(), 16u);
    for (const Jahr &j : jahre)
        for (const auto &[land, eigene] : landesFeiertage) {
            const QList<Feiertag> soll = erwartet(j, eigene);
            EXPECT_EQ(feiertage::feiertageMap(j.jahr, land), soll)
                << j.jahr << " " << land.toStdString();
            // the code is compared without regard to case
            EXPECT_EQ(feiertage::feiertageMap(j.jahr, land.toLower()), soll) << j.jahr;
            for (const Feiertag &f : soll)
                EXPECT_TRUE(feiertage::istFeiertag(f.datum, land)) << f.name.toStdString();
            // the day before Christmas and the Sunday of Easter are ordinary days
            EXPECT_FALSE(feiertage::istFeiertag(QDate(j.jahr, 12, 24), land));
            EXPECT_FALSE(feiertage::istFeiertag(j.ostermontag.addDays(-1), land));
        }
}

TEST(Feiertage, UnbekannteOderUngetrimmteCodesGebenNurBundesweite)
{
    const QList<Feiertag> bundesweit = erwartet(jahre[0], {});
    for (const QString &code : {QString(), u" BY"_s, u"BY "_s, u"B"_s, u"BYX"_s, u"DE"_s})
        EXPECT_EQ(feiertage::feiertageMap(2026, code), bundesweit) << code.toStdString();
}

TEST(Feiertage, SpaeterEintragBenenntGleichenTagUm)
{
    // Easter 23 March 2008 puts Christi Himmelfahrt on 1 May: one day, the later name, the
    // first place
    const QList<Feiertag> liste = feiertage::feiertageMap(2008, u"HE"_s);
    ASSERT_EQ(liste.size(), feiertage::feiertageMap(2026, u"HE"_s).size() - 1);
    EXPECT_EQ(liste[3], (Feiertag {QDate(2008, 5, 1), u"Christi Himmelfahrt"_s}));
    EXPECT_EQ(liste[4].name, u"Pfingstmontag"_s);
}

TEST(Feiertage, EinzelneTageUndJahreDerGesetze)
{
    const QTimeZone berlin("Europe/Berlin");
    // 1 April 2024 is Easter Monday and follows the night the clocks went forward
    EXPECT_TRUE(
        feiertage::istFeiertag(QDateTime(QDate(2024, 4, 1), QTime(0, 30), berlin), u"BY"_s));
    const QDateTime dreiKoenige(QDate(2026, 1, 6), QTime(14, 30), berlin);
    EXPECT_TRUE(feiertage::istFeiertag(dreiKoenige, u"by"_s));
    EXPECT_FALSE(feiertage::istFeiertag(dreiKoenige, u"NW"_s));
    EXPECT_FALSE(feiertage::istFeiertag(dreiKoenige, QString()));
    EXPECT_FALSE(feiertage::istFeiertag(QDateTime(), u"BY"_s));

    EXPECT_TRUE(feiertage::istFeiertag(QDate(2024, 11, 20), u"SN"_s));
    EXPECT_TRUE(feiertage::istFeiertag(QDate(2025, 11, 19), u"SN"_s));
    EXPECT_TRUE(feiertage::istFeiertag(QDate(2026, 10, 31), u"SN"_s));
    EXPECT_FALSE(feiertage::istFeiertag(QDate(2026, 10, 31), u"BY"_s));
    EXPECT_TRUE(feiertage::istFeiertag(QDate(2026, 11, 1), u"BY"_s));
    EXPECT_FALSE(feiertage::istFeiertag(QDate(2026, 11, 1), u"SN"_s));

    // days a state's law added later: Berlin's Frauentag 2019, Mecklenburg-Vorpommern's 2023,
    // Thüringen's Weltkindertag 2019; the four northern states kept the Reformationstag of 2017,
    // then a holiday everywhere once
    EXPECT_FALSE(feiertage::istFeiertag(QDate(2018, 3, 8), u"BE"_s));
    EXPECT_TRUE(feiertage::istFeiertag(QDate(2019, 3, 8), u"BE"_s));
    EXPECT_FALSE(feiertage::istFeiertag(QDate(2022, 3, 8), u"MV"_s));
    EXPECT_TRUE(feiertage::istFeiertag(QDate(2023, 3, 8), u"MV"_s));
    EXPECT_FALSE(feiertage::istFeiertag(QDate(2018, 9, 20), u"TH"_s));
    EXPECT_TRUE(feiertage::istFeiertag(QDate(2019, 9, 20), u"TH"_s));
    EXPECT_FALSE(feiertage::istFeiertag(QDate(2016, 10, 31), u"HH"_s));
    EXPECT_TRUE(feiertage::istFeiertag(QDate(2017, 10, 31), u"HH"_s));
    EXPECT_TRUE(feiertage::istFeiertag(QDate(2016, 10, 31), u"BB"_s));
}

} // namespace
