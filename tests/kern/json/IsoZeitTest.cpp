#include "kern/json/IsoZeit.h"

#include "hilfen/TestHilfen.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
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
