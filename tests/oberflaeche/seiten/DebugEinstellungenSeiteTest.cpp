#include "oberflaeche/seiten/DebugEinstellungenSeite.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "provider/DebugFlags.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DebugEinstellungenSeite, SchalterUndAllesAus)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"e.db"_s));
    DebugFlags flags(einstellungen);
    flags.laden();
    int zurueck = 0;
    DebugEinstellungenSeite seite(flags, [&] { ++zurueck; });
    auto *alleAus = seite.findChild<QPushButton *>(u"alleAus"_s);
    ASSERT_TRUE(alleAus);
    EXPECT_FALSE(alleAus->isEnabled());

    seite.findChild<QCheckBox *>(u"schalter_radiosityShadows"_s)->setChecked(true);
    seite.findChild<QCheckBox *>(u"schalter_lightmap"_s)->setChecked(true);
    EXPECT_EQ(einstellungen.flag(u"debug_flag_radiosityShadows"_s), true);
    EXPECT_TRUE(alleAus->isEnabled());

    alleAus->click();
    EXPECT_EQ(einstellungen.flag(u"debug_flag_radiosityShadows"_s), false);
    EXPECT_EQ(einstellungen.flag(u"debug_flag_lightmap"_s), false);
    // Flags that were already off are not written.
    EXPECT_FALSE(einstellungen.enthaelt(u"debug_flag_radiosityPatches"_s));
    EXPECT_FALSE(alleAus->isEnabled());
    EXPECT_FALSE(seite.findChild<QCheckBox *>(u"schalter_lightmap"_s)->isChecked());
}
