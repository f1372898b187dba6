#include "logik/grosshandel/KonditionText.h"

#include "logik/grosshandel/Verbindungstest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(KonditionText, LesenUndSchreiben)
{
    struct Fall
    {
        QString text;
        double prozent;
        double umsatz;
    };
    const Fall faelle[] = {{u"2,5"_s, 2.5, 2.5},
                           {u" 2.5 "_s, 2.5, 2.5},
                           {u"1.500"_s, 1.5, 1500},
                           {u"1.500,00"_s, 0, 1500},
                           {u"abc"_s, 0, 0},
                           {u""_s, 0, 0},
                           {u"inf"_s, 0, 0},
                           {u"-3"_s, -3, -3}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_DOUBLE_EQ(konditiontext::prozent(f.text), f.prozent);
        EXPECT_DOUBLE_EQ(konditiontext::umsatz(f.text), f.umsatz);
    }
    EXPECT_EQ(konditiontext::feldText(0), QString());
    EXPECT_EQ(konditiontext::feldText(5.0), u"5"_s);
    EXPECT_EQ(konditiontext::feldText(12.345), u"12,345"_s);
    EXPECT_EQ(konditiontext::feldText(250000), u"250000"_s);
    // every value shown reads back as itself
    for (const double w : {12.345, 0.1, 0.125, 99.99, 250000.5})
        EXPECT_DOUBLE_EQ(konditiontext::prozent(konditiontext::feldText(w)), w);
}

TEST(KonditionText, ZusammenfassungUndGrenzen)
{
    EXPECT_EQ(konditiontext::zusammenfassung({}), u"noch keine Werte"_s);
    EXPECT_EQ(konditiontext::zusammenfassung({0, 0, 0, 500, 0, 0}),
              u"1.R %· 2.R %· Bon %· vBon %"_s);
    EXPECT_EQ(konditiontext::zusammenfassung({30, 0, 2.5, 0, 1, 100000}),
              u"1.R 30%· 2.R %· Bon 2,5%· vBon 1%"_s);
    EXPECT_FALSE(konditiontext::problem({100, 0, 0, 0, 0, 0}));
    EXPECT_EQ(konditiontext::problem({0, 100.5, 0, 0, 0, 0}),
              u"2. Rabatt % muss zwischen 0 und 100 liegen."_s);
    EXPECT_EQ(konditiontext::problem({0, 0, 0, 0, -1, 0}),
              u"Verst. Bonus % muss zwischen 0 und 100 liegen."_s);
    EXPECT_EQ(konditiontext::problem({0, 0, 0, -1, 0, 0}),
              u"Bonus ab € Umsatz darf nicht negativ sein."_s);
}

TEST(Verbindungstest, AdresseUndChip)
{
    for (const QString &t : {u"shop.nord.de/ids"_s, u"https://"_s, u"mailto:a@b.de"_s, u""_s})
        EXPECT_EQ(std::get<verbindungstest::Ergebnis>(verbindungstest::adresse(t)).nachricht,
                  u"Ungültige URL: "_s + t);
    EXPECT_EQ(std::get<QUrl>(verbindungstest::adresse(u"http://127.0.0.1:8080/x"_s)).host(),
              u"127.0.0.1"_s);
    EXPECT_EQ(verbindungstest::kanalChip(false, false, false, BestellKanal::ugl), u"keiner"_s);
    EXPECT_EQ(verbindungstest::kanalChip(true, false, false, BestellKanal::manuell),
              u"1 aktiv · PDF"_s);
    EXPECT_EQ(verbindungstest::kanalChip(true, false, true, BestellKanal::ugl), u"2 aktiv · UGL"_s);
    EXPECT_EQ(verbindungstest::kanalChip(true, true, true, BestellKanal::oci), u"3 aktiv · OCI"_s);
    // an empty version stands between its quotes as nothing
    EXPECT_EQ(verbindungstest::uglVorpruefung(u"a@b.de"_s, {}, {})->nachricht,
              u"UGL-Version \"\" sieht ungewöhnlich aus (üblich sind 4.0 oder 5.0)."_s);
    EXPECT_FALSE(verbindungstest::uglVorpruefung(u"a@b.de"_s, {}, u"5"_s));
}

} // namespace
