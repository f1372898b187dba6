#include "oberflaeche/seiten/DebugEinstellungenSeite.h"

#include "../FensterEingabe.h"
#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "provider/DebugFlags.h"

#include <QApplication>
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
    seite.resize(1000, 1400);
    seite.show();
    QApplication::processEvents();
    auto *alleAus = seite.findChild<QPushButton *>(u"alleAus"_s);
    ASSERT_TRUE(alleAus);
    EXPECT_FALSE(alleAus->isEnabled());

    fenstereingabe::klicke(seite.findChild<QCheckBox *>(u"schalter_radiosityShadows"_s));
    fenstereingabe::klicke(seite.findChild<QCheckBox *>(u"schalter_lightmap"_s));
    EXPECT_EQ(einstellungen.flag(u"debug_flag_radiosityShadows"_s), true);
    EXPECT_TRUE(alleAus->isEnabled());

    fenstereingabe::klicke(alleAus);
    EXPECT_EQ(einstellungen.flag(u"debug_flag_radiosityShadows"_s), false);
    EXPECT_EQ(einstellungen.flag(u"debug_flag_lightmap"_s), false);
    // Flags that were already off are not written.
    EXPECT_FALSE(einstellungen.enthaelt(u"debug_flag_radiosityPatches"_s));
    EXPECT_FALSE(alleAus->isEnabled());
    EXPECT_FALSE(seite.findChild<QCheckBox *>(u"schalter_lightmap"_s)->isChecked());
}
