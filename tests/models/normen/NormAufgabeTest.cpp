#include "models/normen/NormAufgabe.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/normen/NormBereich.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

NormAufgabe normTestLies(const char *text)
{
    return json::lese<NormAufgabe>(json::lies(QByteArray(text)));
}

} // namespace

// Hand-edited tables: numbers as text are read, unreadable numbers take the usual value, and
// the defaults of a sparse task are those of an ordinary indoor task.
TEST(NormAufgabe, LiestNachsichtigeZahlenUndStandards)
{
    const NormAufgabe a = normTestLies(R"({"bezeichnung":"Lager","emSoll":"750"})");
    EXPECT_EQ(a.emSoll, 750);
    EXPECT_EQ(a.ugrMax, 19);
    EXPECT_DOUBLE_EQ(a.uoMin, 0.4);
    EXPECT_EQ(a.raMin, 80);
    EXPECT_DOUBLE_EQ(a.nutzebeneM, 0.85);
    EXPECT_EQ(a.system, NormSystem::din);
    EXPECT_FALSE(a.hinweis);

    const NormAufgabe b = normTestLies(
        R"({"emSoll":300.9,"uoMin":"0.6","raMin":"viel","emWandOverride":"120","emDeckeOverride":true,"system":"asr"})");
    EXPECT_EQ(b.emSoll, 300);
    EXPECT_DOUBLE_EQ(b.uoMin, 0.6);
    EXPECT_EQ(b.raMin, 80);
    EXPECT_EQ(b.emWand(), 120);
    EXPECT_FALSE(b.emDeckeOverride);
    EXPECT_EQ(b.system, NormSystem::asr);
    // the system's name is matched exactly
    EXPECT_EQ(normTestLies(R"({"system":"ASR"})").system, NormSystem::din);
}

TEST(NormAufgabe, TexteUndFlagsFalscherArtSindFehler)
{
    for (const char *text : {R"({"bezeichnung":7})",
                             R"({"istNassraum":"ja"})",
                             R"({"hinweis":1})",
                             R"({"stichworte":["a"]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)normTestLies(text), json::LeseFehler);
    }
    EXPECT_THROW((void)json::lese<NormBereich>(json::lies(R"({"aufgaben":[1]})")),
                 json::LeseFehler);
}

TEST(NormAufgabe, SchreibtOptionaleSchluesselNurWennGesetzt)
{
    NormAufgabe a;
    a.bezeichnung = u"Flur"_s;
    a.emSoll = 100;
    const json::Json j = json::schreibe(a);
    EXPECT_FALSE(j.contains("hinweis"));
    EXPECT_FALSE(j.contains("emWandOverride"));
    EXPECT_EQ(j.at("system"), "din");
    a.hinweis = u"Notiz"_s;
    a.emDeckeOverride = 40;
    EXPECT_EQ(json::lese<NormAufgabe>(json::schreibe(a)), a);

    const NormBereich b = json::lese<NormBereich>(json::lies(R"({"id":"x"})"));
    EXPECT_EQ(b.icon, u"📋"_s);
    EXPECT_TRUE(b.aufgaben.isEmpty());
}

// The surface targets are the table's own: a task without them has none, whatever its target,
// and is never given a third of it.
TEST(NormAufgabe, FlaechenZieleNurAusDerTabelle)
{
    for (const qint64 em : {500, 100, 1}) {
        SCOPED_TRACE(em);
        NormAufgabe a;
        a.emSoll = em;
        EXPECT_FALSE(a.emWand());
        EXPECT_FALSE(a.emDecke());
        EXPECT_FALSE(a.emZylindrisch());
    }
    NormAufgabe buero;
    buero.emSoll = 500;
    buero.emWandOverride = 150;
    buero.emDeckeOverride = 100;
    buero.emZylindrischOverride = 150;
    EXPECT_EQ(buero.emWand(), 150);
    EXPECT_EQ(buero.emDecke(), 100);
    EXPECT_EQ(buero.emZylindrisch(), 150);
}
