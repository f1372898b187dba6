/*
 * Checks how an invitation is written and read, with most weight on its times. All members are
 * written in a fixed order, unset ones as null. Reading is lenient: unknown names and unreadable
 * dates fall back to defaults instead of failing. Times are written in UTC and read back as the
 * same instant, whatever the local zone is, and texts without a zone count as local time.
 */
#include "models/firma/EinladungModel.h"

#include "hilfen/TestHilfen.h"
#include "hilfen/TestZone.h"
#include "kern/json/Schema.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EinladungModel, SchreibtDreizehnSchluesselInIhrerReihenfolge)
{
    EinladungModel e;
    e.id = u"E1"_s;
    e.typ = EinladungTyp::kunde;
    e.ressourceId = u"K1"_s;
    e.empfaengerEmail = u"kollege@lichtbau.de"_s;
    e.zugriffsLevel = ZugriffsLevel::vollzugriff;
    // This time is in the zone of the machine running the test. The final comparison still holds
    // because QDateTime equality compares instants, not the zone they are expressed in.
    e.erstelltAm = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    const json::Json j = json::schreibe(e);
    QStringList schluessel;
    // Walking the object shows the stored key order, which a lookup by name would not reveal.
    for (auto it = j.begin(); it != j.end(); ++it)
        schluessel.append(QString::fromStdString(it.key()));
    EXPECT_EQ(schluessel,
              (QStringList {u"id"_s,
                            u"typ"_s,
                            u"ressourceId"_s,
                            u"ressourceName"_s,
                            u"eingeladenVonUid"_s,
                            u"eingeladenVonName"_s,
                            u"eingeladenVonEmail"_s,
                            u"empfaengerEmail"_s,
                            u"empfaengerUid"_s,
                            u"zugriffsLevel"_s,
                            u"status"_s,
                            u"erstelltAm"_s,
                            u"beantwortetAm"_s}));
    EXPECT_EQ(json::textOder(j, "typ"), u"kunde"_s);
    EXPECT_EQ(json::textOder(j, "zugriffsLevel"), u"vollzugriff"_s);
    EXPECT_EQ(json::textOder(j, "status"), u"ausstehend"_s);
    // Unset optional members keep their key with null, so the number of keys does not depend on
    // the state of the invitation.
    EXPECT_TRUE(j.at("empfaengerUid").is_null());
    EXPECT_TRUE(j.at("beantwortetAm").is_null());
    EXPECT_EQ(json::lese<EinladungModel>(j), e);
}

TEST(EinladungModel, FehlendesUndUnbekanntesNimmtDieVorgaben)
{
    struct Fall
    {
        const char *json;
        EinladungTyp typ;
        ZugriffsLevel level;
        EinladungStatus status;
        bool erstelltBekannt;
    };
    // Each default is the most cautious choice offered here: an unknown access level such as
    // "alles" becomes lesen, not vollzugriff, and an unknown status stays ausstehend. "gestern" is
    // no date, so erstelltAm remains empty and the rest is still read.
    const Fall faelle[] = {
        {R"({})", EinladungTyp::projekt, ZugriffsLevel::lesen, EinladungStatus::ausstehend, false},
        {R"({"typ":"lager","zugriffsLevel":"alles","status":"vielleicht"})",
         EinladungTyp::projekt,
         ZugriffsLevel::lesen,
         EinladungStatus::ausstehend,
         false},
        {R"({"typ":"kunde","zugriffsLevel":"vollzugriff","status":"angenommen",
             "erstelltAm":"2026-03-01T09:30:00.000"})",
         EinladungTyp::kunde,
         ZugriffsLevel::vollzugriff,
         EinladungStatus::angenommen,
         true},
        {R"({"erstelltAm":"gestern"})",
         EinladungTyp::projekt,
         ZugriffsLevel::lesen,
         EinladungStatus::ausstehend,
         false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        const EinladungModel e = json::lese<EinladungModel>(json::lies(QByteArray(fall.json)));
        EXPECT_EQ(e.typ, fall.typ);
        EXPECT_EQ(e.zugriffsLevel, fall.level);
        EXPECT_EQ(e.status, fall.status);
        EXPECT_EQ(e.erstelltAm.has_value(), fall.erstelltBekannt);
        // a missing id becomes a new one, never the empty text
        EXPECT_FALSE(e.id.isEmpty());
    }
}

// The inviter and the invited may work in other zones: an invitation written in Berlin names the
// same instants read in UTC, and a text an earlier build wrote without zone is still the local
// time it was.
TEST(EinladungModel, ZeitenTragenIhreZone)
{
    // One instant lies in winter and one in summer, so both Berlin offsets, one and two hours, are
    // exercised. A conversion with a fixed offset would fail for one of them.
    const QDateTime erstellt = QDateTime(QDate(2027, 1, 4), QTime(9, 30), Qt::UTC);
    const QDateTime beantwortet = QDateTime(QDate(2027, 7, 1), QTime(22, 15), Qt::UTC);
    // Declared outside the block so that the text written under the Berlin zone can be read under
    // another one.
    json::Json geschrieben;
    {
        // The zone must be set before toLocalTime and schreibe run, as both depend on the local
        // zone; the object lives until the end of the block.
        const TestZone berlin("Europe/Berlin");
        EinladungModel e;
        e.id = u"E1"_s;
        e.erstelltAm = erstellt.toLocalTime();
        e.beantwortetAm = beantwortet.toLocalTime();
        geschrieben = json::schreibe(e);
    }
    EXPECT_EQ(json::textOder(geschrieben, "erstelltAm"), u"2027-01-04T09:30:00.000Z"_s);
    // In Berlin this instant is 00:15 on 2 July. The written text must go back to 1 July, so the
    // date has to be converted together with the time.
    EXPECT_EQ(json::textOder(geschrieben, "beantwortetAm"), u"2027-07-01T22:15:00.000Z"_s);
    {
        const TestZone utc("UTC");
        const auto e = json::lese<EinladungModel>(geschrieben);
        // Both values are dereferenced below, so the test has to stop here if either is empty.
        ASSERT_TRUE(e.erstelltAm && e.beantwortetAm);
        // Milliseconds since the epoch compare the bare instants, independent of the zone either
        // value carries.
        EXPECT_EQ(e.erstelltAm->toMSecsSinceEpoch(), erstellt.toMSecsSinceEpoch());
        EXPECT_EQ(e.beantwortetAm->toMSecsSinceEpoch(), beantwortet.toMSecsSinceEpoch());
    }

    // an invitation of an earlier build, written in Berlin in winter and in summer
    const TestZone berlin("Europe/Berlin");
    // The two texts also differ in form, one with milliseconds and one without; both must be
    // readable.
    const auto alt = json::lese<EinladungModel>(json::lies(QByteArray(
        R"({"id":"E2","erstelltAm":"2026-03-01T09:30:00.000","beantwortetAm":"2026-07-01T08:00:00"})")));
    ASSERT_TRUE(alt.erstelltAm && alt.beantwortetAm);
    EXPECT_EQ(alt.erstelltAm->timeSpec(), Qt::LocalTime);
    // Berlin is one hour ahead of UTC in March, so 09:30 becomes 08:30. In July it is two hours
    // ahead, so 08:00 becomes 06:00.
    EXPECT_EQ(alt.erstelltAm->toUTC(), QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC));
    EXPECT_EQ(alt.beantwortetAm->toUTC(), QDateTime(QDate(2026, 7, 1), QTime(6, 0), Qt::UTC));
    // written again, it names its zone
    EXPECT_EQ(json::textOder(json::schreibe(alt), "erstelltAm"), u"2026-03-01T08:30:00.000Z"_s);
}
