#include "plattform/Einstellungen.h"

#include "hilfen/KindZeilen.h"
#include "hilfen/TestHilfen.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Einstellungen, ArtenUndPersistenz)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"einstellungen.db"_s);
    {
        Einstellungen e(pfad);
        e.setzeText(u"profil_name"_s, u"Müller"_s);
        e.setzeFlag(u"debug_flag_lightmap"_s, true);
        e.setzeGanz(u"backup_intervall"_s, 7);
        e.setzeListe(u"liste"_s, {u"a"_s, u"b \"c\""_s});
        e.setzeText(u"weg"_s, u"x"_s);
        e.entferne(u"weg"_s);
    }
    Einstellungen e(pfad);
    EXPECT_EQ(e.text(u"profil_name"_s), u"Müller"_s);
    EXPECT_EQ(e.flag(u"debug_flag_lightmap"_s), true);
    EXPECT_EQ(e.ganz(u"backup_intervall"_s), 7);
    EXPECT_EQ(e.liste(u"liste"_s), (QStringList {u"a"_s, u"b \"c\""_s}));
    EXPECT_FALSE(e.enthaelt(u"weg"_s));
    // A value of another kind reads as absent, never as a wrong value.
    EXPECT_EQ(e.flag(u"profil_name"_s), std::nullopt);
    EXPECT_EQ(e.text(u"backup_intervall"_s), std::nullopt);
    EXPECT_EQ(e.schluessel(u"debug_"_s), QStringList {u"debug_flag_lightmap"_s});
}

TEST(Einstellungen, WertIstNachAbbruchAltOderNeuNieHalb)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"einstellungen.db"_s);
    for (int runde = 0; runde < 3; ++runde) {
        QProcess schreiber;
        schreiber.start(QStringLiteral(EINSTELLUNGEN_SCHREIBER), {pfad});
        // killed during a later write each round: the first takes up to a round more
        ASSERT_TRUE(kindzeilen::warteAuf(schreiber, "bereit", 1));
        ASSERT_TRUE(kindzeilen::warteAuf(schreiber, "geschrieben", runde + 1));
        schreiber.kill();
        schreiber.waitForFinished();

        Einstellungen e(pfad);
        const auto wert = e.text(u"projekte_v2_test"_s);
        ASSERT_TRUE(wert);
        const bool ganzA = wert->size() == 4 * 1024 * 1024 && wert->count(u'a') == wert->size();
        const bool ganzB = wert->size() == 3 * 1024 * 1024 && wert->count(u'b') == wert->size();
        EXPECT_TRUE(ganzA || ganzB) << "Länge " << wert->size();
    }
}
