#include "provider/AppKontext.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "provider/DebugFlags.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppKontext, BautAllesUnterDemTestordner)
{
    QTemporaryDir tmp;
    {
        AppKontext kontext(AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
        EXPECT_TRUE(kontext.pfade().datenbankOrdner().startsWith(tmp.path()));
        EXPECT_TRUE(QDir(kontext.pfade().datenbankOrdner()).exists());
        EXPECT_TRUE(kontext.pfade().datenbankOrdner().endsWith(u"/torvalumen_pro"_s));
        EXPECT_EQ(kontext.pfade().bereichsDatenbank(u"firma"_s),
                  QDir(kontext.pfade().dokumente).filePath(u"torvalumen_firma.db"_s));
        kontext.einstellungen().setzeFlag(u"debug_flag_lightmap"_s, true);

        bool bereit = false;
        kontext.starteCloud([&] { bereit = true; });
        QCoreApplication::processEvents();
        EXPECT_TRUE(bereit);
    }
    // Debug flags are loaded from the preferences when the context is built.
    AppKontext wieder(AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
    EXPECT_TRUE(wieder.debugFlags().lightmap());
}
