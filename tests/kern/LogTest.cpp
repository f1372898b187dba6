#include "kern/Log.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Log, CloudZeilen)
{
    EXPECT_EQ(logbuch::regelBlockiert(
                  u"AuftragSync"_s, u"Upload"_s, u"auftraege/A1"_s, u"Missing permissions"_s),
              u"[AuftragSync] 🚫 RULES BLOCKIEREN Upload → auftraege/A1 — Missing permissions"_s);
    EXPECT_EQ(logbuch::fehlschlag(u"AuftragSync"_s, u"Upload"_s, u"auftraege/A1"_s, u"timeout"_s),
              u"[AuftragSync] ✗ Upload auftraege/A1: timeout"_s);
}

TEST(Log, FehlerBlockHatVierZeilenMitRahmenVon28Zeichen)
{
    const QStringList asyncBlock = logbuch::fehlerBlock(u"AsyncError"_s, u"kaputt"_s, u"#0 f()"_s);
    ASSERT_EQ(asyncBlock.size(), 4);
    EXPECT_EQ(asyncBlock[0], u"═══════ AsyncError ═════════"_s);
    EXPECT_EQ(asyncBlock[1], u"kaputt"_s);
    EXPECT_EQ(asyncBlock[2], u"#0 f()"_s);
    EXPECT_EQ(asyncBlock[3], u"════════════════════════════"_s);
    EXPECT_EQ(logbuch::fehlerBlock(u"ZoneError"_s, {}, {})[0], u"═══════ ZoneError ══════════"_s);
    for (const QString &wort : {u"AsyncError"_s, u"ZoneError"_s, u"QtError"_s})
        EXPECT_EQ(logbuch::fehlerBlock(wort, {}, {})[0].size(), logbuch::blockBreite);
}

TEST(Log, MitschnittFaengtZeilenUndGibtDieSenkeZurueck)
{
    {
        logbuch::Mitschnitt aussen;
        {
            logbuch::Mitschnitt innen;
            logbuch::eintrag(u"ProjektSync"_s, u"3 Projekte"_s);
            EXPECT_EQ(innen.zeilen(), QStringList {u"[ProjektSync] 3 Projekte"_s});
        }
        logbuch::zeile(u"danach"_s);
        EXPECT_EQ(aussen.zeilen(), QStringList {u"danach"_s});
    }
}
