#include "models/datanorm/DatanormArtikelZeile.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datanormzeiletest {

TEST(DatanormArtikelZeile, PreisJeStueckUndSeinText)
{
    struct Fall
    {
        qint64 preis;
        DatanormPreisEinheit einheit;
        std::optional<qint64> aktion;
        qint64 jeStueck;
        QString text;
    };
    const QList<Fall> faelle {
        {1999, DatanormPreisEinheit::hundert, std::nullopt, 20, u"0,20 €"_s},
        {1999, DatanormPreisEinheit::hundert, 1500, 15, u"0,15 €"_s},
        {1235, DatanormPreisEinheit::zehn, std::nullopt, 124, u"1,24 €"_s},
        {1234, DatanormPreisEinheit::stueck, std::nullopt, 1234, u"12,34 €"_s},
        {5, DatanormPreisEinheit::stueck, std::nullopt, 5, u"0,05 €"_s},
        {100000, DatanormPreisEinheit::stueck, std::nullopt, 100000, u"1000,00 €"_s},
        {499, DatanormPreisEinheit::tausend, std::nullopt, 0, u"–"_s},
        {500, DatanormPreisEinheit::tausend, std::nullopt, 1, u"0,01 €"_s},
    };
    for (const Fall &f : faelle) {
        DatanormArtikelZeile a;
        a.preisInCent = f.preis;
        a.preisEinheit = f.einheit;
        a.aktionspreisInCent = f.aktion;
        EXPECT_EQ(a.effektiverPreisProStueckInCent(), f.jeStueck) << f.preis;
        EXPECT_EQ(a.stueckpreisFormatiert(), f.text) << f.preis;
    }
}

TEST(DatanormArtikelZeile, CodesUndBezeichnung)
{
    EXPECT_EQ(datanormpreis::einheitVonRohwert(u" 3 "_s), DatanormPreisEinheit::tausend);
    EXPECT_EQ(datanormpreis::einheitVonRohwert(u"9"_s), DatanormPreisEinheit::stueck);
    EXPECT_EQ(datanormpreis::einheitVonRohwert(QString()), DatanormPreisEinheit::stueck);
    EXPECT_EQ(datanormpreis::kennzeichenVonRohwert(QString()), DatanormPreisKennzeichen::netto);
    EXPECT_EQ(datanormpreis::kennzeichenVonRohwert(u"1"_s), DatanormPreisKennzeichen::brutto);
    EXPECT_EQ(datanormpreis::bezeichnung(DatanormPreisEinheit::hundert), u"je 100 Stück"_s);
    EXPECT_EQ(datanormpreis::bezeichnung(DatanormPreisEinheit::stueck), u"je Stück"_s);
    DatanormArtikelZeile a;
    a.bezeichnung2 = u"3x1,5"_s;
    EXPECT_EQ(a.bezeichnungVoll(), u"3x1,5"_s);
    a.bezeichnung1 = u"Kabel"_s;
    EXPECT_EQ(a.bezeichnungVoll(), u"Kabel – 3x1,5"_s);
}

} // namespace datanormzeiletest
