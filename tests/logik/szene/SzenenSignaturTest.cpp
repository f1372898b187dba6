#include "logik/szene/SzenenSignatur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The scene build (dreid::SzenenBau) rebuilds exactly when the signature of its key differs.
TEST(SzenenSignatur, AendertSichMitJedemTeilDesSchluessels)
{
    SzenenSchluessel s;
    s.etagenVersionen = {3, 7};
    s.gebaeudeId = u"haus"_s;
    EXPECT_EQ(szene::signatur(s), szene::signatur(SzenenSchluessel(s)));

    struct Aenderung
    {
        const char *name;
        void (*anwenden)(SzenenSchluessel &);
    };
    const Aenderung aenderungen[] = {
        {"Qualitaet", [](SzenenSchluessel &k) { k.qualitaet = DreiDQualitaet::hoch; }},
        {"Etage geaendert", [](SzenenSchluessel &k) { k.etagenVersionen[1] = 8; }},
        {"Raum gewaehlt", [](SzenenSchluessel &k) { k.raumId = u"r1"_s; }},
        // signs built as boxes before their pictograms arrived are rebuilt once they are there
        {"Piktogramme geladen", [](SzenenSchluessel &k) { k.piktogrammVersion = 1; }},
        {"Material geaendert", [](SzenenSchluessel &k) { k.materialVersion = 1; }},
        {"Lichteffekte aus", [](SzenenSchluessel &k) { k.lichteffekteAktiv = false; }},
    };
    for (const auto &a : aenderungen) {
        SCOPED_TRACE(a.name);
        SzenenSchluessel anders = s;
        a.anwenden(anders);
        EXPECT_NE(szene::signatur(anders), szene::signatur(s));
    }
    // an empty room id is a room id, not "no room"
    SzenenSchluessel leer = s;
    leer.raumId = QString();
    EXPECT_NE(szene::signatur(leer), szene::signatur(s));
}
