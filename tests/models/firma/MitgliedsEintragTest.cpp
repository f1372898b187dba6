#include "models/firma/MitgliedsEintrag.h"

#include "hilfen/TestHilfen.h"
#include "hilfen/TestZone.h"
#include "kern/json/Schema.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MitgliedsEintrag, LeeresDokumentGibtDieStandardwerte)
{
    const auto e = json::lese<MitgliedsEintrag>(json::Json::object());
    EXPECT_EQ(e.slotNr, 0);
    EXPECT_EQ(e.lizenzSchluessel, u""_s);
    EXPECT_EQ(e.email, u""_s);
    EXPECT_EQ(e.status, std::nullopt);
    EXPECT_EQ(e.rolle, Rolle::eigene);
    EXPECT_TRUE(e.rechte.isEmpty());
    EXPECT_EQ(e.urlaubsanspruchProJahr, 24);
    EXPECT_EQ(e.wochenArbeitstage, 5.0);
    EXPECT_EQ(e.land, u"DE"_s);
    EXPECT_EQ(e.staatsangehoerigkeit, u"DE"_s);
    EXPECT_EQ(e.konfession, u"keine"_s);
    EXPECT_EQ(e.versicherungsstatusKv, u"gesetzlich"_s);
    EXPECT_EQ(e.beschaeftigungsart, u"vollzeit"_s);
    EXPECT_TRUE(e.rentenversicherungsPflichtig);
    EXPECT_FALSE(e.pflegeversicherungZuschlagKinderlos);
    EXPECT_FALSE(e.kindergeldBerechtigt);
    EXPECT_TRUE(e.stammdatenAenderungsAntrag.isEmpty());
    EXPECT_EQ(e, MitgliedsEintrag {});
    // Null counts as missing.
    EXPECT_EQ(json::lese<MitgliedsEintrag>(json::Json::parse(R"({"land":null,"rechte":null})")),
              MitgliedsEintrag {});
}

TEST(MitgliedsEintrag, ZahlenZeitenRolleUndRechte)
{
    const auto e = json::lese<MitgliedsEintrag>(json::Json::parse(R"({
        "slotNr": 3.9,
        "wochenArbeitstage": 4,
        "steuerklasse": 1.0,
        "aktiviertAm": "2026-02-01T08:30:00.000Z",
        "rolle": "chef",
        "rechte": {"lager": {"ansehen": true}},
        "onboardingPunkte": {"vertrag": true},
        "passwortGeaendert": false
    })"));
    EXPECT_EQ(e.slotNr, 3);
    EXPECT_EQ(e.wochenArbeitstage, 4.0);
    EXPECT_EQ(e.steuerklasse, 1);
    ASSERT_TRUE(e.aktiviertAm);
    EXPECT_EQ(e.aktiviertAm->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(e.aktiviertAm->toUTC(), QDateTime(QDate(2026, 2, 1), QTime(8, 30), Qt::UTC));
    // An unknown role key reads as own role and keeps the stored rights.
    EXPECT_EQ(e.rolle, Rolle::eigene);
    EXPECT_EQ(e.rechteFuer(Modul::lager), RechteSet::nurAnsehen());
    EXPECT_EQ(e.rechteFuer(Modul::kunden), RechteSet {});
    EXPECT_EQ(e.effektiveRechte(Modul::lager), e.rechteFuer(Modul::lager));
    EXPECT_EQ(e.onboardingPunkte.value(u"vertrag"_s), json::Json(true));
    EXPECT_EQ(e.extras.wert()["passwortGeaendert"], json::Json(false));
}

TEST(MitgliedsEintrag, EinFalschesFeldFaelltNachsichtigAufDenStandardZurueck)
{
    const json::Json daten = json::Json::parse(R"({
        "slotNr": 2,
        "email": "max@firma.de",
        "urlaubsanspruchProJahr": "dreißig",
        "eingeladenAm": "gestern",
        "rolle": "verkaeufer",
        "rechte": {"kunden": {"ansehen": true, "anlegen": "ja"}},
        "schichtPlan": [8, 8]
    })");
    EXPECT_THROW((void)json::lese<MitgliedsEintrag>(daten), json::LeseFehler);

    Warnungen warnungen;
    const auto e = json::leseNachsichtig<MitgliedsEintrag>(daten, warnungen);
    EXPECT_EQ(e.slotNr, 2);
    EXPECT_EQ(e.email, u"max@firma.de"_s);
    EXPECT_EQ(e.rolle, Rolle::verkaeufer);
    EXPECT_EQ(e.urlaubsanspruchProJahr, 24);
    EXPECT_EQ(e.eingeladenAm, std::nullopt);
    EXPECT_EQ(e.rechteFuer(Modul::kunden), RechteSet::nurAnsehen());
    EXPECT_TRUE(e.schichtPlan.isEmpty());
    QStringList orte;
    for (const Warnung &w : warnungen)
        orte << w.ort;
    EXPECT_EQ(orte,
              (QStringList {u"$.eingeladenAm"_s,
                            u"$.rechte.kunden.anlegen"_s,
                            u"$.urlaubsanspruchProJahr"_s,
                            u"$.schichtPlan"_s}));
}

TEST(MitgliedsEintrag, AnzeigeName)
{
    const struct
    {
        QString vorname;
        QString nachname;
        QString email;
        QString anzeige;
    } faelle[] = {
        {u"Max"_s, u"Muster"_s, u"m@x.de"_s, u"Max Muster"_s},
        {u"Max"_s, u""_s, u"m@x.de"_s, u"Max"_s},
        {u" "_s, u"  "_s, u"max.muster@firma.de"_s, u"max.muster"_s},
        {u""_s, u""_s, u"@firma.de"_s, u"@firma.de"_s},
        {u""_s, u""_s, u"ohne-at"_s, u"ohne-at"_s},
        {u""_s, u""_s, u""_s, u""_s},
    };
    for (const auto &fall : faelle) {
        MitgliedsEintrag e;
        e.vorname = fall.vorname;
        e.nachname = fall.nachname;
        e.email = fall.email;
        EXPECT_EQ(e.anzeigeName(), fall.anzeige);
    }
}

TEST(MitgliedsEintrag, SchreibenUndLesenGibtDenSelbenEintrag)
{
    MitgliedsEintrag e;
    e.slotNr = 4;
    e.lizenzSchluessel = u"K1"_s;
    e.status = u"aktiv"_s;
    e.eingeladenAm = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    e.rolle = Rolle::lagerist;
    e.rechte = firma::defaultMatrix(Rolle::lagerist);
    e.sollStundenProTag = 7.5;
    e.schichtPlan.insert(u"mo"_s, 8);
    EXPECT_EQ(json::lese<MitgliedsEintrag>(json::schreibe(e)), e);
}

// When a member was invited and became active are instants another device shows: written in
// Berlin they are the same instants read in UTC; a text of an earlier build without zone reads
// as the local time it was. An entry date is a day and is written as the instant of its midnight.
TEST(MitgliedsEintrag, EinladungUndAktivierungTragenIhreZone)
{
    const QDateTime eingeladen = QDateTime(QDate(2027, 1, 4), QTime(23, 30), Qt::UTC);
    const QDateTime aktiviert = QDateTime(QDate(2027, 6, 30), QTime(22, 30), Qt::UTC);
    json::Json geschrieben;
    {
        const TestZone berlin("Europe/Berlin");
        MitgliedsEintrag e;
        e.eingeladenAm = eingeladen.toLocalTime();
        e.aktiviertAm = aktiviert.toLocalTime();
        e.eintrittsDatum = QDate(2027, 2, 1);
        geschrieben = json::schreibe(e);
    }
    EXPECT_EQ(json::textOder(geschrieben, "eingeladenAm"), u"2027-01-04T23:30:00.000Z"_s);
    EXPECT_EQ(json::textOder(geschrieben, "aktiviertAm"), u"2027-06-30T22:30:00.000Z"_s);
    EXPECT_EQ(json::textOder(geschrieben, "eintrittsDatum"), u"2027-01-31T23:00:00.000Z"_s);
    {
        const TestZone utc("UTC");
        const auto e = json::lese<MitgliedsEintrag>(geschrieben);
        ASSERT_TRUE(e.eingeladenAm && e.aktiviertAm);
        EXPECT_EQ(e.eingeladenAm->toMSecsSinceEpoch(), eingeladen.toMSecsSinceEpoch());
        EXPECT_EQ(e.aktiviertAm->toMSecsSinceEpoch(), aktiviert.toMSecsSinceEpoch());
    }

    const TestZone berlin("Europe/Berlin");
    const auto alt = json::lese<MitgliedsEintrag>(json::Json::parse(
        R"({"eingeladenAm":"2026-01-02T10:00:00.000","aktiviertAm":"2026-08-03T07:45:00"})"));
    ASSERT_TRUE(alt.eingeladenAm && alt.aktiviertAm);
    EXPECT_EQ(alt.eingeladenAm->toUTC(), QDateTime(QDate(2026, 1, 2), QTime(9, 0), Qt::UTC));
    EXPECT_EQ(alt.aktiviertAm->toUTC(), QDateTime(QDate(2026, 8, 3), QTime(5, 45), Qt::UTC));
}

// Birth, entry and leaving dates are stored as the instant of the day's midnight where they were
// set. Set in Berlin, that instant lies on the day before in UTC and New York; the day read is the
// one that was set in every zone, for the tree and the tape reader alike. A text without zone (an
// earlier build's own form, a date alone) names its day wherever it is read.
TEST(MitgliedsEintrag, TageSindInJederZoneDieselben)
{
    const struct
    {
        const char *fall;
        const char *text;
        QDate tag;
    } faelle[] {
        // midnight in Berlin in winter (UTC+1) and in summer (UTC+2)
        {"Berlin, Winter", "1988-02-28T23:00:00.000Z", QDate(1988, 2, 29)},
        {"Berlin, Sommer", "1990-06-14T22:00:00.000Z", QDate(1990, 6, 15)},
        // the day the clocks go forward starts at 00:00 CET
        {"Berlin, Umstellung", "2026-03-28T23:00:00.000Z", QDate(2026, 3, 29)},
        {"New York", "2027-01-05T05:00:00.000Z", QDate(2027, 1, 5)},
        {"UTC", "2027-01-05T00:00:00Z", QDate(2027, 1, 5)},
        {"mit Versatz", "2027-01-05T00:00:00+01:00", QDate(2027, 1, 5)},
        {"ohne Zone", "2027-02-01T00:00:00.000", QDate(2027, 2, 1)},
        {"nur Datum", "1975-12-31", QDate(1975, 12, 31)},
    };
    for (const char *zone : {"Europe/Berlin", "UTC", "America/New_York"}) {
        const TestZone hier(zone);
        for (const auto &f : faelle) {
            SCOPED_TRACE(std::string(zone) + ", " + f.fall);
            json::Json j = json::Json::object();
            for (const char *feld : {"geburtsdatum", "eintrittsDatum", "austrittsdatum"})
                j[feld] = f.text;
            for (const auto &e :
                 {json::lese<MitgliedsEintrag>(j),
                  json::leseText<MitgliedsEintrag>(QByteArray::fromStdString(j.dump()))}) {
                EXPECT_EQ(e.geburtsdatum, f.tag);
                EXPECT_EQ(e.eintrittsDatum, f.tag);
                EXPECT_EQ(e.austrittsdatum, f.tag);
            }
        }
    }
}

// A day written in Berlin reads as the same day in UTC and in New York, and written there again
// stays that day; a missing day stays missing and text that is no date is refused.
TEST(MitgliedsEintrag, TagUeberZonenHinUndZurueck)
{
    json::Json geschrieben;
    {
        const TestZone berlin("Europe/Berlin");
        MitgliedsEintrag e;
        e.geburtsdatum = QDate(1988, 2, 29);
        e.eintrittsDatum = QDate(2027, 1, 5);
        geschrieben = json::schreibe(e);
        EXPECT_FALSE(geschrieben.contains("austrittsdatum"));
    }
    EXPECT_EQ(json::textOder(geschrieben, "eintrittsDatum"), u"2027-01-04T23:00:00.000Z"_s);
    for (const char *zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        const TestZone dort(zone);
        const auto e = json::lese<MitgliedsEintrag>(geschrieben);
        EXPECT_EQ(e.geburtsdatum, QDate(1988, 2, 29));
        EXPECT_EQ(e.eintrittsDatum, QDate(2027, 1, 5));
        EXPECT_FALSE(e.austrittsdatum);
        EXPECT_EQ(json::lese<MitgliedsEintrag>(json::schreibe(e)), e);
    }
    EXPECT_FALSE(
        json::lese<MitgliedsEintrag>(json::Json::parse(R"({"geburtsdatum":null})")).geburtsdatum);
    Warnungen w;
    const auto kaputt = json::leseNachsichtig<MitgliedsEintrag>(
        json::Json::parse(R"({"geburtsdatum":"29.02.1988","vorname":"Vera"})"), w);
    EXPECT_FALSE(kaputt.geburtsdatum);
    EXPECT_EQ(kaputt.vorname, u"Vera"_s);
    EXPECT_FALSE(w.isEmpty());
}
