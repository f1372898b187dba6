#include "logik/szene/SzenenSignatur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SzenenCache, BautNurBeiNeuerSignatur)
{
    SzenenCache cache;
    int gebaut = 0;
    auto bauen = [&gebaut] {
        ++gebaut;
        return Szene3D {};
    };
    SzenenSchluessel s;
    s.etagenVersionen = {3, 7};
    s.gebaeudeId = u"haus"_s;
    (void)cache.szene(s, bauen);
    (void)cache.szene(s, bauen);
    EXPECT_EQ(gebaut, 1);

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
        const int vorher = gebaut;
        (void)cache.szene(anders, bauen);
        EXPECT_EQ(gebaut, vorher + 1);
        (void)cache.szene(s, bauen);
    }
    // an empty room id is a room id, not "no room"
    SzenenSchluessel leer = s;
    leer.raumId = QString();
    EXPECT_NE(szene::signatur(leer), szene::signatur(s));
}
