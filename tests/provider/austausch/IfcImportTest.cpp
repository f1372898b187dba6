#include "provider/austausch/IfcImport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The preview counts by the importer's entity keys, a missing key counting 0; doors and windows
// are one sum in the notice.
TEST(IfcImport, ZaehlungUndMeldung)
{
    const QHash<QString, int> statistik {{u"IfcSpace"_s, 12},
                                         {u"IfcWall"_s, 40},
                                         {u"IFCDOOR"_s, 4},
                                         {u"IFCWINDOW"_s, 6},
                                         {u"IFCOPENINGELEMENT"_s, 2},
                                         {u"IfcSlab"_s, 3}};
    const ifcimport::Zaehlung z = ifcimport::zaehle(statistik);
    EXPECT_EQ(z, (ifcimport::Zaehlung {12, 40, 4, 6, 0, 2}));
    EXPECT_EQ(ifcimport::importiertText(u"Halle"_s, z),
              u"IFC importiert: Halle (12 Räume, 40 Wände, 12 Öffnungen, 0 Leuchten)"_s);
    // one of each in the right number, as a small file gives them
    EXPECT_EQ(ifcimport::importiertText(u"Halle ü"_s, {1, 1, 1, 0, 1, 0}),
              u"IFC importiert: Halle ü (1 Raum, 1 Wand, 1 Öffnung, 1 Leuchte)"_s);
}

// Eight warnings are listed; more are summed up in one line.
TEST(IfcImport, WarnungenBisAchtUndRest)
{
    const struct
    {
        int anzahl;
        qsizetype zeilen;
        QString rest;
    } faelle[] = {{0, 0, {}}, {8, 8, {}}, {11, 8, u"… und 3 weitere"_s}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.anzahl);
        QStringList warnungen;
        for (int i = 1; i <= fall.anzahl; ++i)
            warnungen << u"Wand %1 ohne Höhe"_s.arg(i);
        const QStringList zeilen = ifcimport::warnungsZeilen(warnungen);
        EXPECT_EQ(zeilen.size(), fall.zeilen);
        if (!zeilen.isEmpty()) {
            EXPECT_EQ(zeilen.first(), u"• Wand 1 ohne Höhe"_s);
        }
        EXPECT_EQ(ifcimport::weitereWarnungen(warnungen), fall.rest);
    }
}
