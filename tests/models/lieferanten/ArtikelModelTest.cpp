#include "models/lieferanten/ArtikelModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// How a stored row reads: a category outside the list, in another case too, as "sonstiges";
// a missing active flag as active; a missing preferred flag as false; a price date of NULL as
// none, written back as NULL. Every value survives the round trip.
TEST(ArtikelModel, ZeileLesenUndSchreiben)
{
    const QDateTime jetzt(QDate(2026, 12, 31), QTime(9, 0));
    const struct
    {
        QString gespeichert;
        ArtikelKategorie erwartet;
    } kategorien[] = {{u"kabel"_s, ArtikelKategorie::kabel},
                      {u"Leuchte"_s, ArtikelKategorie::sonstiges},
                      {u"lampe"_s, ArtikelKategorie::sonstiges},
                      {{}, ArtikelKategorie::sonstiges}};
    for (const auto &k : kategorien)
        EXPECT_EQ(
            ArtikelModel::ausZeile({{u"id"_s, u"a"_s}, {u"kategorie"_s, k.gespeichert}}, jetzt)
                .kategorie,
            k.erwartet)
            << k.gespeichert.toStdString();

    const ArtikelModel leer = ArtikelModel::ausZeile(
        {{u"id"_s, u"a"_s}, {u"preisStand"_s, QVariant()}, {u"erstelltAm"_s, u"kaputt"_s}}, jetzt);
    EXPECT_TRUE(leer.aktiv);
    EXPECT_FALSE(leer.bevorzugterLieferant);
    EXPECT_FALSE(leer.preisStand);
    EXPECT_EQ(leer.einheit, u"Stk"_s);
    EXPECT_EQ(leer.preisQuelle, u"manuell"_s);
    EXPECT_EQ(leer.verpackungseinheit, 1);
    EXPECT_EQ(leer.erstelltAm, jetzt);
    EXPECT_TRUE(leer.alsZeile().value(u"preisStand"_s).isNull());
    EXPECT_EQ(
        ArtikelModel::ausZeile({{u"aktiv"_s, 0}, {u"bevorzugterLieferant"_s, 1}}, jetzt).aktiv,
        false);
    EXPECT_FALSE(ArtikelModel::ausZeile({}, jetzt).id.isEmpty());

    ArtikelModel voll = ArtikelModel::neu(QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, 250)));
    voll.artikelnummer = u"N-1"_s;
    voll.bezeichnung = u"Downlight"_s;
    voll.lieferantId = u"l1"_s;
    voll.kategorie = ArtikelKategorie::leuchte;
    voll.preisStand = QDateTime(QDate(2026, 2, 1), QTime(8, 0));
    voll.listenpreisEur = 39.9;
    voll.rabattProzent = 12.5;
    voll.bevorzugterLieferant = true;
    voll.aktiv = false;
    voll.verpackungseinheit = 10;
    EXPECT_EQ(ArtikelModel::ausZeile(voll.alsZeile(), jetzt), voll);
}
