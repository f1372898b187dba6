#include "logik/belege/ProjektZuAngebot.h"

#include <gtest/gtest.h>

namespace projektzuangebottest {

using namespace Qt::StringLiterals;

// Headings and subtotals are no positions; the address drops the name and empty lines.
TEST(ProjektZuAngebot, PositionenUndAdresse)
{
    QList<AngebotPosition> p {AngebotPosition::ueberschrift(u"Leuchten"_s),
                              AngebotPosition::neu(u"Panel"_s, AngebotKategorie::leuchten, 12),
                              AngebotPosition::neu(u"Kabel"_s, AngebotKategorie::kabel, 30.5)};
    EXPECT_EQ(projektzuangebot::anzahlPositionen(p), 2);
    ProjektModel projekt;
    projekt.kundenname = u"Huber GmbH"_s;
    projekt.strasse = u"Ringstraße 5"_s;
    projekt.ort = u"Bonn"_s;
    EXPECT_EQ(projektzuangebot::adresse(projekt), u"Ringstraße 5\nBonn"_s);
}

} // namespace projektzuangebottest
