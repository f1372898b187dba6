#include "logik/belege/ProjektZuAngebot.h"

#include <gtest/gtest.h>

namespace projektzuangebottest {

using namespace Qt::StringLiterals;

// Each group of the bill of materials opens with its heading; every kind is a line with its
// count, numbered 10, 20, 30 … across the quote; headings are no positions of their own.
TEST(ProjektZuAngebot, GruppenAlsUeberschriftenUndZeilen)
{
    projektseiten::Stueckliste s;
    s.leuchten = {{u"Lumo Panel 600"_s, u"31,6 W · DALI"_s, 12}};
    s.notleuchten = {{u"Notleuchte"_s, {}, 2}};
    s.sensoren = 3;
    const QList<AngebotPosition> p = projektzuangebot::positionen(s);
    ASSERT_EQ(p.size(), 6);
    const struct
    {
        AngebotPositionsTyp typ;
        QString text;
        double menge;
        AngebotKategorie kategorie;
    } soll[] = {
        {AngebotPositionsTyp::ueberschrift, u"Leuchten"_s, 0, AngebotKategorie::sonstiges},
        {AngebotPositionsTyp::stueckliste, u"Lumo Panel 600"_s, 12, AngebotKategorie::leuchten},
        {AngebotPositionsTyp::ueberschrift, u"Notbeleuchtung"_s, 0, AngebotKategorie::sonstiges},
        {AngebotPositionsTyp::stueckliste, u"Notleuchte"_s, 2, AngebotKategorie::notbeleuchtung},
        {AngebotPositionsTyp::ueberschrift, u"Sensoren"_s, 0, AngebotKategorie::sonstiges},
        {AngebotPositionsTyp::stueckliste, u"Deckensensor"_s, 3, AngebotKategorie::sensoren},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p[i].typ, soll[i].typ) << i;
        EXPECT_EQ(p[i].bezeichnung, soll[i].text) << i;
        EXPECT_EQ(p[i].positionsNummer, (i + 1) * 10);
        if (soll[i].typ != AngebotPositionsTyp::ueberschrift) {
            EXPECT_EQ(p[i].menge, soll[i].menge) << i;
            EXPECT_EQ(p[i].kategorie, soll[i].kategorie) << i;
            EXPECT_EQ(p[i].ekProEinheitInCent, 0) << "prices stay open";
        }
    }
    EXPECT_EQ(p[1].beschreibung, u"31,6 W · DALI"_s);
    EXPECT_EQ(projektzuangebot::anzahlPositionen(p), 3);
    EXPECT_TRUE(projektzuangebot::positionen({}).isEmpty());

    ProjektModel projekt;
    projekt.kundenname = u"Huber GmbH"_s;
    projekt.strasse = u"Ringstraße 5"_s;
    projekt.ort = u"Bonn"_s;
    EXPECT_EQ(projektzuangebot::adresse(projekt), u"Ringstraße 5\nBonn"_s);
}

} // namespace projektzuangebottest
