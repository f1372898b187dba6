#include "provider/DebugFlags.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DebugFlags, ErsterStartAllesAusUndSetzenBleibtErhalten)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"e.db"_s);
    {
        Einstellungen einstellungen(pfad);
        DebugFlags flags(einstellungen);
        flags.laden();
        for (const auto &d : DebugFlags::definitionen())
            EXPECT_FALSE(flags.wert(d.schluessel));

        int meldungen = 0;
        QObject::connect(&flags, &DebugFlags::geaendert, [&] { ++meldungen; });
        flags.setze(u"radiosityShadows"_s, true);
        EXPECT_EQ(meldungen, 1);
        EXPECT_EQ(einstellungen.flag(u"debug_flag_radiosityShadows"_s), true);

        // Same value, unknown key: nothing written, nobody notified.
        flags.setze(u"radiosityShadows"_s, true);
        flags.setze(u"gibtEsNicht"_s, true);
        EXPECT_EQ(meldungen, 1);
        EXPECT_FALSE(flags.wert(u"gibtEsNicht"_s));
        EXPECT_FALSE(einstellungen.enthaelt(u"debug_flag_gibtEsNicht"_s));
    }
    Einstellungen einstellungen(pfad);
    DebugFlags flags(einstellungen);
    flags.laden();
    EXPECT_TRUE(flags.radiosityShadows());
    EXPECT_FALSE(flags.lightmap());
    EXPECT_EQ(DebugFlags::definitionen().size(), 4);
}
