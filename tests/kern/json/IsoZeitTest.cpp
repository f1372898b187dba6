#include "kern/json/IsoZeit.h"

#include "hilfen/TestHilfen.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct Stempel
{
    Zeitpunkt zeit;
    QDateTime datum;
    bool operator==(const Stempel &) const = default;
};

const json::Schema<Stempel> &jsonSchema(const Stempel *)
{
    static const json::Schema<Stempel> s = [] {
        json::Schema<Stempel> s;
        s.feld<Zeitpunkt, json::MikroZeit>("zeit", &Stempel::zeit);
        s.feld<QDateTime, json::IsoZeit>("datum", &Stempel::datum);
        return s;
    }();
    return s;
}

struct Termine
{
    QDateTime streng;
    QDateTime nachsichtig;
    std::optional<QDateTime> lokal;
    std::optional<QDateTime> vielleicht;
    bool operator==(const Termine &) const = default;
};

const json::Schema<Termine> &jsonSchema(const Termine *)
{
    static const json::Schema<Termine> s = [] {
        using T = Termine;
        json::Schema<T> s;
        s.feld<QDateTime, json::IsoZeit>("streng", &T::streng);
        s.feld<QDateTime, json::IsoZeitForm<json::isoUngueltigBeiFehler>>("nachsichtig",
                                                                          &T::nachsichtig);
        s.feld<std::optional<QDateTime>, json::OptionaleIsoZeit<json::isoLokal>>("lokal", &T::lokal)
            .nurWennVorhanden();
        s.feld<std::optional<QDateTime>, json::OptionaleIsoZeit<json::isoUngueltigBeiFehler>>(
             "vielleicht", &T::vielleicht)
            .nurWennVorhanden();
        return s;
    }();
    return s;
}
} // namespace

TEST(JsonIsoZeit, OptionenBestimmenWasAusSchlechtemTextWird)
{
    struct Fall
    {
        const char *text;
        // empty: a read error at this path
        QString fehlerPfad;
    };
    const Fall faelle[] = {
        {R"({"streng":"bald"})", u"$.streng"_s},
        {R"({"streng":17})", u"$.streng"_s},
        {R"({"nachsichtig":17})", u"$.nachsichtig"_s},
        {R"({"lokal":"bald"})", u"$.lokal"_s},
        {R"({"nachsichtig":"bald","vielleicht":"bald"})", {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text);
        try {
            const auto t = json::lese<Termine>(json::lies(fall.text));
            EXPECT_TRUE(fall.fehlerPfad.isEmpty());
            EXPECT_FALSE(t.nachsichtig.isValid());
            EXPECT_EQ(t.vielleicht, std::nullopt);
            // an invalid time is written as null, never as an empty text
            EXPECT_TRUE(json::schreibe(t)["nachsichtig"].is_null());
        } catch (const json::LeseFehler &f) {
            EXPECT_EQ(f.pfad(), fall.fehlerPfad);
        }
    }
}

TEST(JsonIsoZeit, LokaleZeitUndRundreise)
{
    const auto t = json::lese<Termine>(json::lies(
        R"({"streng":"2026-03-05T14:30:00.250Z","nachsichtig":"2026-03-05","lokal":"2026-03-05T14:30:00Z"})"));
    EXPECT_EQ(t.streng, QDateTime(QDate(2026, 3, 5), QTime(14, 30, 0, 250), QTimeZone::utc()));
    ASSERT_TRUE(t.lokal);
    EXPECT_EQ(t.lokal->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(t.lokal->toUTC(), QDateTime(QDate(2026, 3, 5), QTime(14, 30), QTimeZone::utc()));
    EXPECT_EQ(json::lese<Termine>(json::schreibe(t)), t);
}

// What the strict reader takes is written in a form it takes again, for both kinds of time; what
// could not be written so is refused with the reader's error.
TEST(JsonIsoZeit, RundreiseUeberDieRaender)
{
    struct Fall
    {
        QString text;
        bool gelesen;
    };
    const Fall faelle[] = {
        {u"2026-01-01T00:00:00+14:00"_s, true},
        {u"2026-01-01T00:00:00-14:00"_s, true},
        {u"2026-01-01T00:00:00+14:01"_s, false},
        {u"2026-01-01T00:00:00-1401"_s, false},
        {u"2026-01-01T00:00:00+99:99"_s, false},
        {u"0001-01-01T00:00:00Z"_s, true},
        {u"0001-01-01T00:00:00-01:00"_s, true},
        {u"0001-01-01T00:30:00+01:00"_s, false},
        {u"0000-12-31T23:59:59Z"_s, false},
        {u"9999-12-31T23:59:59.999999Z"_s, true},
        {u"9999-12-31T23:00:00+01:00"_s, true},
        {u"9999-12-31T23:00:00-02:00"_s, false},
        {u"9999-12-31T23:59:59.999999"_s, true},
        {u"0001-01-01"_s, true},
        {u"2024-02-29T23:59:59.9999999Z"_s, true},
        {u"2023-02-29"_s, false},
        {u"2026-03-29T02:30:00"_s, true},
        {u"2026-10-25T02:30:00"_s, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        for (const char *feld : {"zeit", "datum"}) {
            SCOPED_TRACE(feld);
            json::Json j = json::Json::object();
            j["zeit"] = "2026-01-01T00:00:00Z";
            j["datum"] = "2026-01-01T00:00:00Z";
            j[feld] = json::utf8(fall.text);
            try {
                const Stempel s = json::lese<Stempel>(j);
                EXPECT_TRUE(fall.gelesen);
                const json::Json geschrieben = json::schreibe(s);
                ASSERT_TRUE(geschrieben[feld].is_string());
                EXPECT_FALSE(geschrieben[feld].get<std::string>().empty());
                EXPECT_EQ(json::lese<Stempel>(geschrieben), s);
                EXPECT_EQ(json::schreibe(json::lese<Stempel>(geschrieben)), geschrieben);
            } catch (const json::LeseFehler &f) {
                EXPECT_FALSE(fall.gelesen) << f.what();
                EXPECT_EQ(f.pfad(), u"$."_s + QString::fromLatin1(feld));
            }
        }
    }
}
