#include "plattform/cloud/Funktionsaufruf.h"

#include "hilfen/TestHilfen.h"
#include "plattform/cloud/CloudFehler.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Funktionsaufruf, AnfrageUndAdresse)
{
    EXPECT_EQ(cloud::funktionsAnfrage({{"dryRun", false}}),
              QByteArray(R"({"data":{"dryRun":false}})"));
    EXPECT_EQ(cloud::funktionsAdresse(u"europe-west3"_s, u"qv"_s, u"cloudfunctions.net"_s, u"f"_s),
              u"https://europe-west3-qv.cloudfunctions.net/f"_s);
}

TEST(Funktionsaufruf, AntwortenWerdenZuErgebnisOderFehler)
{
    struct Fall
    {
        int status;
        QByteArray koerper;
        QString code;
        QString meldung;
    };
    const Fall fehler[] = {
        {403,
         R"({"error":{"status":"PERMISSION_DENIED","message":"Keine Berechtigung"}})",
         u"permission-denied"_s,
         u"Keine Berechtigung"_s},
        {500, "", u"internal"_s, u"Serverfehler (HTTP 500)"_s},
        {502, "<html>", u"internal"_s, u"Serverfehler (HTTP 502)"_s},
        {409,
         R"({"error":{"status":"ALREADY_EXISTS"}})",
         u"already-exists"_s,
         u"Serverfehler (HTTP 409)"_s},
    };
    for (const auto &f : fehler) {
        SCOPED_TRACE(f.status);
        try {
            (void)cloud::funktionsAntwort(f.status, f.koerper);
            ADD_FAILURE();
        } catch (const CloudFehler &e) {
            EXPECT_EQ(e.code(), f.code);
            EXPECT_EQ(e.meldung(), f.meldung);
        }
    }
    EXPECT_EQ(cloud::funktionsAntwort(200, R"({"result":{"uids":["a"]}})").at("uids").size(), 1u);
    EXPECT_EQ(cloud::funktionsAntwort(200, R"({"result":5})"), json::Json::object());
    EXPECT_EQ(cloud::funktionsAntwort(200, "kaputt"), json::Json::object());
}
