#include "kern/json/Json.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
QByteArray verschachtelt(int tiefe, const char *auf, const char *zu)
{
    return QByteArray(auf).repeated(tiefe) + QByteArray(zu).repeated(tiefe);
}
} // namespace

TEST(JsonLies, GefaehrlicherTextWirdZumLeseFehler)
{
    struct Fall
    {
        const char *name;
        QByteArray text;
    };
    const Fall faelle[] = {
        {"Listen eine Ebene zu tief", verschachtelt(json::maxTiefe + 1, "[", "]")},
        {"Objekte eine Ebene zu tief", verschachtelt(json::maxTiefe + 1, "{\"a\":", "}")},
        // the size that once crashed writing, behind a harmless key
        {"tiefer unbekannter Schlüssel",
         "{\"id\":\"m\",\"zukunft\":" + verschachtelt(40000, "[", "]") + "}"},
        {"Zahl jenseits von double", "{\"hoehe\":1e999}"},
        {"negative Zahl jenseits von double", "[-1e999]"},
        {"kein JSON", "{\"a\":"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_THROW((void)json::lies(fall.text), json::LeseFehler);
    }
}

TEST(JsonLies, ErlaubteTiefeUndKlammernInTextenBleibenLesbar)
{
    const json::Json tief = json::lies(verschachtelt(json::maxTiefe, "[", "]"));
    // written and read again unchanged: the recursive writer copes with the allowed depth
    EXPECT_EQ(json::lies(json::schreibe(tief)), tief);
    // brackets inside a text (escaped quotes included) are no nesting
    const QByteArray text = "{\"t\":\"\\\"" + QByteArray("[{").repeated(1000) + "\"}";
    EXPECT_EQ(json::lies(text)["t"].get<std::string>().size(), 2001U);
}

TEST(JsonGanzOder, RealeZahlenAusserhalbDesBereichsGebenDenErsatz)
{
    struct Fall
    {
        const char *text;
        qint64 erwartet;
    };
    const Fall faelle[] = {
        {R"({"n":3.9})", 3},
        {R"({"n":-3.9})", -3},
        {R"({"n":1e300})", 7},
        {R"({"n":-1e300})", 7},
        {R"({"n":9.3e18})", 7},
        {R"({"n":9223372036854775807})", 9223372036854775807LL},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(json::ganzOder(json::lies(fall.text), "n", 7), fall.erwartet);
    }
}
