#include "plattform/cloud/CloudFehler.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

TEST(CloudFehlerLog, ZeilenFormen)
{
    struct Fall
    {
        std::exception_ptr fehler;
        QString zeile;
    };
    const Fall faelle[] = {
        {std::make_exception_ptr(
             CloudFehler(u"permission-denied"_s, u"Missing or insufficient permissions."_s)),
         u"[AuftragSync] 🚫 RULES BLOCKIEREN Upload → auftraege/A1 — Missing or insufficient permissions."_s},
        {std::make_exception_ptr(CloudFehler(u"permission-denied"_s)),
         u"[AuftragSync] 🚫 RULES BLOCKIEREN Upload → auftraege/A1 — permission-denied"_s},
        {std::make_exception_ptr(CloudFehler(u"unavailable"_s, u"offline"_s)),
         u"[AuftragSync] ✗ Upload auftraege/A1: [unavailable] offline"_s},
        {std::make_exception_ptr(std::runtime_error("Verbindung abgebrochen")),
         u"[AuftragSync] ✗ Upload auftraege/A1: Verbindung abgebrochen"_s},
    };
    for (const auto &fall : faelle) {
        logbuch::Mitschnitt log;
        firestoreFehlerLoggen(fall.fehler, u"Upload"_s, u"auftraege/A1"_s, u"AuftragSync"_s);
        EXPECT_EQ(log.zeilen(), QStringList {fall.zeile});
    }
}

// The upload failure's log line carries the stack where the error was raised;
// refusals map to the storage service's HTTP answers, failures without an answer to none.
TEST(CloudFehlerLog, StapelUndSpeicherStatus)
{
    const CloudFehler fehler(u"permission-denied"_s, u"nein"_s);
    EXPECT_TRUE(fehler.stapel().startsWith(u"#0 "_s));
    EXPECT_EQ(stapelVon(fehler), fehler.stapel());
    EXPECT_EQ(stapelVon(std::runtime_error("x")), QString());
    EXPECT_EQ(speicherStatus(fehler), 403);
    EXPECT_EQ(speicherStatus(CloudFehler(u"not-found"_s)), 404);
    EXPECT_EQ(speicherStatus(CloudFehler(u"unavailable"_s)), std::nullopt);
}
