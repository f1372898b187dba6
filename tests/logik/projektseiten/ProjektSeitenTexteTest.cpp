#include "logik/projektseiten/ProjektSeitenTexte.h"

#include "hilfen/TestHilfen.h"
#include "models/projekt/ProjektModel.h"

#include <gtest/gtest.h>

namespace projektseitentextetest {

using namespace Qt::StringLiterals;

TEST(ProjektSeitenTexte, HausnummerAbtrennen)
{
    struct Fall
    {
        QString ein;
        QString aus;
    };
    const Fall faelle[] = {
        {u"Hauptstraße 5"_s, u"Hauptstraße"_s},
        {u"Hauptstraße 5a"_s, u"Hauptstraße"_s},
        {u"Am Ring 12-14 "_s, u"Am Ring"_s},
        {u"Weg 3/1"_s, u"Weg"_s},
        {u"Hauptstraße"_s, u"Hauptstraße"_s},
        {u"Straße des 17. Juni"_s, u"Straße des 17. Juni"_s},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(projektseiten::ohneHausnummer(f.ein), f.aus) << f.ein.toStdString();
}

TEST(ProjektSeitenTexte, KarteAdresseZaehlerStart)
{
    ProjektModel p;
    EXPECT_EQ(projektseiten::kartenAdresse(p), QString());
    p.ort = u"Ulm"_s;
    EXPECT_EQ(projektseiten::kartenAdresse(p), u"Ulm"_s);
    p.strasse = u"Weg 1"_s;
    p.plz = u"89073"_s;
    EXPECT_EQ(projektseiten::kartenAdresse(p), u"Weg 1, 89073 Ulm"_s);
    EXPECT_EQ(projektseiten::koordinatenText(52.52, 13.405, 5), u"52.52000, 13.40500"_s);
    EXPECT_EQ(projektseiten::projektZaehler(1), u"1 Projekt"_s);
    EXPECT_EQ(projektseiten::projektZaehler(3), u"3 Projekte"_s);

    EXPECT_FALSE(projektseiten::kartenStart({}));
    EXPECT_EQ(projektseiten::kartenStart({{48, 11}}), (KartenStart {{48, 11}, 15}));
    EXPECT_EQ(projektseiten::kartenStart({{48, 10}, {50, 12}}), (KartenStart {{49, 11}, 11}));
}

TEST(ProjektSeitenTexte, DauerUndDateiname)
{
    EXPECT_EQ(projektseiten::formatDauer(75'000), u"01:15"_s);
    EXPECT_EQ(projektseiten::formatDauer(3'725'000), u"62:05"_s);
    EXPECT_EQ(projektseiten::bestelllistenDateiname(u"Büro Süd 2"_s),
              u"Bestellliste_Bro_Sd_2.csv"_s);
    EXPECT_EQ(projektseiten::bestelllistenDateiname(u"a/b:c-d_e"_s), u"Bestellliste_abc-d_e.csv"_s);
}

} // namespace projektseitentextetest
