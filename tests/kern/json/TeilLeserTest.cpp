#include "kern/json/TeilLeser.h"

#include "kern/json/Json.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <typeinfo>

using json::Json;

namespace {

// The whole parse as the reference: its dump, or empty when it refuses the text.
std::optional<std::string> ganz(const QByteArray &text)
{
    try {
        return Json::parse(text.constBegin(), text.constEnd()).dump();
    } catch (const Json::exception &) {
        return std::nullopt;
    }
}

// What a parse gave: the dump, or the kind and text of its exception (with the byte it stopped at).
template <typename Lesen> std::string ausgang(Lesen lesen)
{
    try {
        return lesen().dump();
    } catch (const Json::exception &e) {
        return typeid(e).name() + std::string(": ") + e.what();
    }
}

// Our own builder of the whole tree gives what nlohmann's gives, errors included.
void vergleicheGanz(const QByteArray &text)
{
    const char *von = text.constBegin();
    const char *bis = text.constEnd();
    EXPECT_EQ(ausgang([&] { return json::intern::parseGanz(von, bis); }),
              ausgang([&] { return Json::parse(von, bis); }));
}

// Split as finely as possible and as coarsely as a small document allows: the result must be the
// whole parse's, and nothing where the whole parse refuses or the text is no object or array. The
// dump tells key order and 2 from 2.0 apart.
void vergleiche(const QByteArray &text)
{
    SCOPED_TRACE(text.toStdString());
    vergleicheGanz(text);
    const std::optional<std::string> erwartet = ganz(text);
    for (const qsizetype teil : {1, 2, 7, 40, 1 << 20}) {
        SCOPED_TRACE(teil);
        const std::optional<Json> wert = json::intern::liesInTeilen(text, teil);
        if (!erwartet) {
            EXPECT_FALSE(wert.has_value());
        } else if (const QByteArray t = text.trimmed(); t.startsWith('{') || t.startsWith('[')) {
            ASSERT_TRUE(wert.has_value());
            EXPECT_EQ(wert->dump(), *erwartet);
        } else {
            EXPECT_FALSE(wert.has_value());
        }
    }
}

} // namespace

TEST(JsonTeilLeser, GleichtDemGanzenLesen)
{
    const char *faelle[] = {
        R"({})",
        R"([])",
        R"( { "a" : [ ] , "b" : { } } )",
        R"({"a":1,"b":2.0,"c":-0,"d":1e5,"e":true,"f":null,"g":"x"})",
        // separators and brackets inside keys and texts
        R"({"a,b:c":"[{,:}]","k\"e}y":"\\","x":["]\"[",{"}":"{"}]})",
        R"({"\u00e4":"\ud83d\ude00","ü":"ö"})",
        // a repeated key keeps its first place and takes the last value, also across pieces
        R"({"a":1,"b":[1,2,3],"a":{"z":[4]},"c":2,"b":0})",
        R"([[[[[[[[[[[1,[2,{"tief":[3]}]]]]]]]]]]],4,[],{}])",
        "{\n\t\"a\" :\r\n [1 ,2\t,3 ] }\n",
        R"([1,2,3,4,5,6,7,8,9,10,11,12])",
        // texts that are not split at all: a plain value, a byte order mark
        R"( 1 )",
        "\xEF\xBB\xBF[1]",
    };
    for (const char *text : faelle)
        vergleiche(QByteArray(text));
    // an object too large for a search per key, with keys repeated far apart
    QByteArray gross = "{";
    for (int i = 0; i < 120; ++i)
        gross += "\"k" + QByteArray::number(i % 45) + "\":[" + QByteArray::number(i) + "],";
    gross += "\"k0\":{\"k0\":1,\"k0\":2}}";
    vergleiche(gross);
}

TEST(JsonTeilLeser, FehlerhafterTextGibtNieEinenWert)
{
    const char *faelle[] = {
        R"({"a":1,})",        R"([1,,2])",       R"([,1])",       R"({"a" 1})",
        R"({"a":1 "b":2})",   R"({1:2})",        R"({"a":[1]x})", R"([1] [2])",
        R"({"a":1}})",        R"([1,2)",         R"({"a":"x)",    R"([1e999])",
        R"({"a":tru})",       R"({"a":{"b":}})", R"({"a":[1,]})", "[\"a\x01\"]",
        R"(["\x"])",          R"({"a"::1})",     R"({,})",        R"({"a":[1],"b"})",
        R"([{"a":1},{"b"}])",
    };
    for (const char *text : faelle)
        vergleiche(QByteArray(text));
}

// What surrounds a split member (its key, its value) must be read exactly as the whole text would
// be: the parser stops at a NUL byte and skips a byte order mark, which a piece read on its own
// must not let through.
TEST(JsonTeilLeser, UmgebungGeteilterGliederWieImGanzenText)
{
    using namespace std::string_view_literals;
    const std::string_view faelle[] = {
        // refused by the whole parse
        "{\"a\"\0 xyz :[1,2,3]}"sv,
        "{\"a\"\0:[1,2,3]}"sv,
        "{\xEF\xBB\xBF\"a\":[1,2,3]}"sv,
        "{\"a\"\xEF\xBB\xBF:[1,2,3]}"sv,
        "{\"x\":1,\0\"a\":[1,2,3]}"sv,
        "{\"a\0\":[1,2,3]}"sv,
        R"({"a" "b":[1,2,3]})"sv,
        R"({"a""b":[1,2,3]})"sv,
        R"({a:[1,2,3]})"sv,
        R"({"x":1,"a"x:[1,2,3]})"sv,
        R"({"a\q":[1,2,3]})"sv,
        "{\"a\":\0[1,2,3]}"sv,
        "{\"a\":[1,2,3]\0}"sv,
        "[\0[1,2,3]]"sv,
        "[[1,2,3]\0]"sv,
        "[[1,2,3],\xEF\xBB\xBF[4,5,6]]"sv,
        // read alike
        "{ \n\"a\"\t :[1,2,3]}"sv,
        R"({"a\u0000":[1,2,3]})"sv,
        R"({"\"":[1,2,3],"\\":[4,5,6]})"sv,
        R"({"\ud83d\ude00":[1,2,3]})"sv,
    };
    for (const std::string_view text : faelle)
        vergleiche(QByteArray(text.data(), qsizetype(text.size())));
}

// The same faults in a text large enough that `lies` reads it in pieces.
TEST(JsonTeilLeser, GrosserTextMitFremdemSchluesselWirdAbgelehnt)
{
    using namespace std::string_view_literals;
    std::string liste = "[0";
    while (liste.size() < size_t(5 * json::intern::standardTeilGroesse))
        liste += ",12345";
    liste += ']';
    for (const std::string_view schluessel :
         {"\"a\"\0 xyz "sv, "\xEF\xBB\xBF\"a\""sv, "\"a\"\0"sv, "\"a\" \"b\""sv}) {
        SCOPED_TRACE(std::string(schluessel));
        const std::string text = "{\"x\":1," + std::string(schluessel) + ":" + liste + "}";
        const QByteArray bytes = QByteArray::fromStdString(text);
        ASSERT_GE(bytes.size(), 4 * json::intern::standardTeilGroesse);
        EXPECT_FALSE(json::intern::liesInTeilen(bytes).has_value());
        EXPECT_THROW(json::lies(bytes), json::LeseFehler);
    }
    const QByteArray gut = QByteArray::fromStdString("{\"x\":1, \"a\" :" + liste + "}");
    EXPECT_TRUE(json::intern::liesInTeilen(gut).has_value());
    EXPECT_EQ(json::lies(gut)["a"].size(), (liste.size() - 2) / 6 + 1);
}

// Random documents, made valid and then damaged by a byte here and there: every result must be
// the whole parse's and no damaged text may come back as a value.
TEST(JsonTeilLeser, ZufaelligeTexteGleichenDemGanzenLesen)
{
    std::mt19937 zufall(20261217);
    const std::string zeichen = R"({}[],:"\ a1.-eE0)";
    const auto wert = [&](auto &&selbst, int tiefe) -> Json {
        switch (zufall() % (tiefe > 5 ? 4 : 6)) {
        case 0:
            return Json(int(zufall() % 2000) - 1000);
        case 1:
            return Json(double(zufall() % 10000) / 8.0);
        case 2: {
            std::string t;
            for (unsigned i = zufall() % 6; i > 0; --i)
                t += zeichen[zufall() % zeichen.size()];
            return Json(t);
        }
        case 3:
            return zufall() % 2 ? Json(nullptr) : Json(true);
        case 4: {
            Json liste = Json::array();
            for (unsigned i = zufall() % 6; i > 0; --i)
                liste.push_back(selbst(selbst, tiefe + 1));
            return liste;
        }
        default: {
            Json objekt = Json::object();
            for (unsigned i = zufall() % 6; i > 0; --i)
                objekt[std::string(1, zeichen[zufall() % zeichen.size()])] =
                    selbst(selbst, tiefe + 1);
            return objekt;
        }
        }
    };
    int beschaedigt = 0;
    for (int fall = 0; fall < 3000; ++fall) {
        Json dokument = Json::array();
        dokument.push_back(wert(wert, 1));
        dokument.push_back(wert(wert, 1));
        std::string text = dokument.dump(fall % 3 == 0 ? 1 : -1);
        if (fall % 2) {
            for (unsigned i = 1 + zufall() % 2; i > 0; --i) {
                const size_t stelle = zufall() % text.size();
                if (zufall() % 2)
                    text.erase(stelle, 1);
                else
                    text.insert(stelle, 1, zeichen[zufall() % zeichen.size()]);
            }
            ++beschaedigt;
        }
        vergleiche(QByteArray::fromStdString(text));
        if (HasFailure())
            break;
    }
    EXPECT_GT(beschaedigt, 1000);
}

TEST(JsonTeilLeser, GrosserTextWirdInTeilenGelesen)
{
    // grids of numbers in rooms on floors, as a project with calculated results has them
    Json projekt = {{"id", "p1"}, {"etagen", Json::array()}};
    for (int e = 0; e < 40; ++e) {
        Json etage = {{"id", "e" + std::to_string(e)}, {"raeume", Json::array()}};
        for (int r = 0; r < 8; ++r) {
            Json gitter = Json::array();
            for (int z = 0; z < 20; ++z) {
                Json zeile = Json::array();
                for (int s = 0; s < 20; ++s)
                    zeile.push_back(300.25 + z * 1.5 + s);
                gitter.push_back(zeile);
            }
            etage["raeume"].push_back({{"id", "r" + std::to_string(r)}, {"gitter", gitter}});
        }
        projekt["etagen"].push_back(etage);
    }
    const QByteArray text = QByteArray::fromStdString(projekt.dump());
    ASSERT_GT(text.size(), 4 * json::intern::standardTeilGroesse);
    const std::optional<Json> geteilt = json::intern::liesInTeilen(text);
    ASSERT_TRUE(geteilt.has_value());
    EXPECT_EQ(geteilt->dump(), projekt.dump());
    EXPECT_EQ(json::lies(text).dump(), projekt.dump());
}
