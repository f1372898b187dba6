#include "kern/json/Aufteilung.h"

#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "kern/json/Schema.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using json::Json;
using json::intern::Aufteilung;

namespace {

// An object of about `laenge` bytes whose text holds what a scan of brackets must not count.
std::string glied(int nr, std::size_t laenge = 40)
{
    std::string text = R"({"nr":)" + std::to_string(nr) + R"(,"t":"[{\"\\",)";
    text += R"("f":[)";
    while (text.size() < laenge)
        text += std::to_string(nr % 7) + ".25,";
    text += R"(0],"u":"}]\\"})";
    return text;
}

std::vector<std::string> gliederText(const std::string &text, const Aufteilung &a)
{
    std::vector<std::string> g;
    for (const Aufteilung::Glied &x : a.glieder)
        g.push_back(text.substr(std::size_t(x.von), std::size_t(x.bis - x.von + 1)));
    return g;
}

std::optional<Aufteilung> finde(const std::string &text)
{
    return json::intern::aufteilungFinden(text.data(), qsizetype(text.size()));
}

} // namespace

// The list that holds the bulk is found with its members, past brackets, quotes and backslashes
// inside strings; a list of one member is looked into; anything but containers with one comma
// between them, or text whose brackets do not pair, gives no split.
TEST(JsonAufteilung, FindetDieListeDerMasse)
{
    const std::string a = glied(1, 300);
    const std::string b = glied(2, 300);
    const std::string c = glied(3, 300);
    struct Fall
    {
        std::string text;
        // levels above the list, containers before it, its members; empty: no split
        std::optional<std::pair<int, qsizetype>> ort;
        std::vector<std::string> glieder;
    };
    const Fall faelle[] = {
        {R"({"kopf":[null,null],"etagen":[)" + a + "," + b + " ,\n\t" + c + R"(],"ende":1})",
         std::pair(1, qsizetype(2)),
         {a, b, c}},
        {"[" + a + "," + b + "]", std::pair(0, qsizetype(0)), {a, b}},
        {R"( {"s":"[[[","g":[{"e":[)" + a + "," + b + R"(]}]} )",
         std::pair(3, qsizetype(3)),
         {a, b}},
        {"[[" + a + "],[" + b + "]]", std::pair(0, qsizetype(0)), {"[" + a + "]", "[" + b + "]"}},
        {R"({"l":[)" + a + ",1," + b + "]}", std::nullopt, {}},
        {R"({"l":[)" + a + "," + b + ",null]}", std::nullopt, {}},
        {R"({"l":[)" + a + ",," + b + "]}", std::nullopt, {}},
        {R"({"l":[)" + a + " " + b + "]}", std::nullopt, {}},
        {R"({"l":[)" + a + "]}", std::nullopt, {}},
        {R"({"o":{"a":)" + a + R"(,"b":)" + b + "}}", std::nullopt, {}},
        {R"({"l":[)" + a + "," + b, std::nullopt, {}},
        {R"({"l":[)" + a + "," + b + "}}", std::nullopt, {}},
        {R"({"l":[)" + a + "," + b + "]]", std::nullopt, {}},
        {R"({"l":[)" + a + "," + b + R"(],"s":"offen})", std::nullopt, {}},
        {"\"" + a + "\"", std::nullopt, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 80));
        const std::optional<Aufteilung> gefunden = finde(f.text);
        ASSERT_EQ(gefunden.has_value(), f.ort.has_value());
        if (!gefunden)
            continue;
        EXPECT_EQ(gefunden->tiefe, f.ort->first);
        EXPECT_EQ(gefunden->vorher, f.ort->second);
        EXPECT_EQ(f.text[std::size_t(gefunden->auf)], '[');
        EXPECT_EQ(f.text[std::size_t(gefunden->zu)], ']');
        EXPECT_EQ(gliederText(f.text, *gefunden), f.glieder);
        // the frame is the text with a null for each member
        std::string rahmen;
        json::intern::rahmenText(f.text.data(), qsizetype(f.text.size()), *gefunden, rahmen);
        std::size_t ohneGlieder = f.text.size();
        for (const std::string &g : f.glieder)
            ohneGlieder -= g.size() - 4;
        EXPECT_EQ(rahmen.size(), ohneGlieder);
        EXPECT_NO_THROW((void)json::lies(QByteArray::fromStdString(rahmen)));
    }

    // Wherever the escapes and brackets fall in the scan's blocks of 64 bytes, the same members.
    const std::string kern = R"({"a":"\\\"[","l":[)" + a + "," + b + "]}";
    const std::optional<Aufteilung> ohne = finde(kern);
    ASSERT_TRUE(ohne.has_value());
    for (std::size_t vorn = 1; vorn < 140; ++vorn) {
        const std::string text = std::string(vorn, ' ') + kern;
        const std::optional<Aufteilung> mit = finde(text);
        ASSERT_TRUE(mit.has_value()) << vorn;
        EXPECT_EQ(mit->auf, ohne->auf + qsizetype(vorn)) << vorn;
        EXPECT_EQ(gliederText(text, *mit), gliederText(kern, *ohne)) << vorn;
    }
}

namespace {

// A text of some megabytes: a list of floors in a frame that holds a list of nulls before it, a
// repeated key and a key past the list.
std::string grosserText(int glieder, const std::string &einschub = {}, int einschubBei = -1)
{
    std::string text = R"({"id":"p","kopf":[null,null],"a":1,"etagen":[)";
    for (int i = 0; i < glieder; ++i) {
        if (i > 0)
            text += ",";
        text += R"({"id":"e)" + std::to_string(i) + R"(","raeume":[)";
        for (int r = 0; r < 40; ++r)
            text += (r ? "," : "") + glied(i * 40 + r, 1000);
        if (i == einschubBei)
            text += einschub;
        text += "]}";
    }
    text += R"(],"a":2,"ende":{"x":[1,2]}})";
    return text;
}

// What a read of `text` gives: the value, short, or the error.
std::string ausgang(const std::function<Json()> &lesen)
{
    try {
        const std::string wert = lesen().dump();
        return "Wert von " + std::to_string(wert.size()) + " Zeichen, "
            + std::to_string(std::hash<std::string>()(wert));
    } catch (const json::LeseFehler &f) {
        return "Fehler: " + f.meldung().toStdString();
    }
}

} // namespace

// A large text read in parts gives the value the tree reader builds; the members lie on other
// tapes than the frame, reached through the frame's list as through any other.
TEST(JsonAufteilung, GrosserTextInTeilenWieDerBaum)
{
    const QByteArray text = QByteArray::fromStdString(grosserText(60));
    ASSERT_GT(text.size(), 2'000'000);
    json::Dokument dokument;
    ASSERT_TRUE(dokument.lies(text));
    EXPECT_GE(dokument.teile(), 2u);
    const Json baum = json::lies(text);
    EXPECT_EQ(dokument.wurzel().alsJson(), baum);
    const json::KnotenObjekt wurzel(dokument.wurzel());
    ASSERT_NE(wurzel.finde("etagen"), nullptr);
    EXPECT_EQ(wurzel.finde("etagen")->groesse(), 60u);
    EXPECT_EQ(wurzel.finde("a")->zahl(), 2.0);

    // The same document reads a small text whole, then a large one of other members.
    ASSERT_TRUE(dokument.lies(QByteArray(R"([{"a":1},{"b":2}])")));
    EXPECT_EQ(dokument.teile(), 0u);
    EXPECT_EQ(dokument.wurzel().alsJson(), Json::parse(R"([{"a":1},{"b":2}])"));
    const QByteArray anderer = QByteArray::fromStdString(grosserText(37));
    ASSERT_TRUE(dokument.lies(anderer));
    EXPECT_GE(dokument.teile(), 2u);
    EXPECT_EQ(dokument.wurzel().alsJson(), json::lies(anderer));
}

// A fault inside one member, a cut text or text after the value is refused by the part or the
// frame; the whole read then gives the tree reader's value or error, as without parts.
TEST(JsonAufteilung, FehlerInEinemTeilWieImGanzen)
{
    const std::string gut = grosserText(30);
    struct Fall
    {
        const char *name;
        std::string text;
    };
    // five levels lie above the inserted value: 251 more are the most a text may nest
    const auto verschachtelt = [](std::size_t n) {
        return ",{\"z\":" + std::string(n, '[') + std::string(n, ']') + "}";
    };
    const Fall faelle[] = {
        {"Zahl mit führender Null", grosserText(30, R"(,{"z":01})", 17)},
        {"kein UTF-8", grosserText(30, ",{\"z\":\"\xC3\x28\"}", 17)},
        {"Ganzzahl über 64 Bit", grosserText(30, R"(,{"z":18446744073709551616})", 17)},
        {"Zahl außerhalb double", grosserText(30, R"(,{"z":1e999})", 3)},
        {"so tief wie erlaubt", grosserText(30, verschachtelt(251), 17)},
        {"eine Ebene zu tief", grosserText(30, verschachtelt(252), 17)},
        {"abgeschnitten im Glied", gut.substr(0, gut.size() / 2)},
        {"abgeschnitten am Ende", gut.substr(0, gut.size() - 1)},
        {"Text nach dem Wert", gut + " x"},
        {"zweiter Wert", gut + " {}"},
        {"Glied ist null", grosserText(30).replace(gut.find("{\"id\":\"e5\""), 1, "null,{")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray text = QByteArray::fromStdString(f.text);
        EXPECT_EQ(ausgang([&] { return json::leseText<Json>(text); }),
                  ausgang([&] { return json::lies(text); }));
    }
}
