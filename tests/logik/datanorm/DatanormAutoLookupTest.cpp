#include "logik/datanorm/DatanormAutoLookup.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datanormlookuptest {

DatanormArtikelZeile treffer(const QString &nummer,
                             const QString &zugang,
                             qint64 preis,
                             DatanormPreisEinheit einheit = DatanormPreisEinheit::stueck)
{
    DatanormArtikelZeile t;
    t.artikelNummer = nummer;
    t.zugangId = zugang;
    t.preisInCent = preis;
    t.preisEinheit = einheit;
    return t;
}

AngebotPosition zeile(const QString &nummer)
{
    AngebotPosition p;
    p.id = u"p-"_s + nummer;
    p.quellArtikelnummer = nummer;
    p.vkProEinheitInCentOverride = 999;
    return p;
}

TEST(DatanormAutoLookup, WahlDesTreffers)
{
    const auto a = treffer(u"4711-A"_s, u"z1"_s, 500);
    const auto b = treffer(u"4711"_s, u"z1"_s, 500);
    EXPECT_EQ(datanormlookup::waehle({a, b}, u"4711"_s, false)->artikelNummer, u"4711"_s);
    EXPECT_EQ(datanormlookup::waehle({a}, u"4711"_s, false)->artikelNummer, u"4711-A"_s);
    // several accesses: the cheapest per piece of the same number, 7,50 € per 10 before 0,80 €
    const auto zehn = treffer(u"4711"_s, u"z1"_s, 750, DatanormPreisEinheit::zehn);
    const auto stueck = treffer(u"4711"_s, u"z2"_s, 80);
    EXPECT_EQ(datanormlookup::waehle({stueck, zehn}, u"4711"_s, true)->zugangId, u"z1"_s);
    const auto ohne1 = treffer(u"4711"_s, u"z1"_s, 0);
    const auto ohne2 = treffer(u"4711"_s, u"z2"_s, 0);
    EXPECT_EQ(datanormlookup::waehle({ohne1, ohne2}, u"4711"_s, true)->zugangId, u"z1"_s);
    // a cheaper hit of another number is another article
    EXPECT_EQ(datanormlookup::waehle({treffer(u"4711-A"_s, u"z2"_s, 1), stueck}, u"4711"_s, true)
                  ->zugangId,
              u"z2"_s);
    EXPECT_FALSE(datanormlookup::waehle({a}, u"4711"_s, true));
    EXPECT_FALSE(datanormlookup::waehle({}, u"4711"_s, false));
}

TEST(DatanormAutoLookup, VerknuepftZeileFuerZeile)
{
    QList<std::pair<QString, int>> suchen;
    datanormlookup::Dienste d;
    d.suche = [&suchen](const QString &text, int limit) {
        suchen.append({text, limit});
        if (text == u"kaputt"_s)
            throw Fehler(u"Datenbank weg"_s);
        return QList<DatanormArtikelZeile> {treffer(text, u"z2"_s, 120)};
    };
    d.eigenerArtikel = [](const DatanormArtikelZeile &t) {
        if (t.artikelNummer == u"ohneEigenen"_s)
            throw Fehler(u"Katalog weg"_s);
        return datanormlookup::EigenerArtikel {u"eigen-"_s + t.artikelNummer, 118, u"lief"_s};
    };
    AngebotPosition verknuepft = zeile(u"1"_s);
    verknuepft.appArtikelId = u"schon"_s;
    const AngebotPosition ohneNummer = zeile(QString());
    AngebotPosition mitLieferant = zeile(u"815"_s);
    mitLieferant.lieferantId = u"eigener"_s;
    const QList<AngebotPosition> ein {verknuepft,
                                      ohneNummer,
                                      zeile(u"kaputt"_s),
                                      zeile(u"ohneEigenen"_s),
                                      mitLieferant,
                                      zeile(u"816"_s)};
    // every line counts, the skipped and the failed ones too, and the last report is the end
    QList<std::pair<qsizetype, qsizetype>> schritte;
    d.fortschritt = [&schritte](qsizetype fertig, qsizetype gesamt) {
        schritte.append({fertig, gesamt});
    };
    const QList<AngebotPosition> aus = datanormlookup::verknuepfe(ein, 1, d);
    EXPECT_EQ(
        schritte,
        (QList<std::pair<qsizetype, qsizetype>> {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}));
    d.fortschritt = {};
    ASSERT_EQ(aus.size(), ein.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(aus[i], ein[i]) << i;
    EXPECT_EQ(aus[4].appArtikelId, u"eigen-815"_s);
    EXPECT_EQ(aus[4].ekProEinheitInCent, 118);
    EXPECT_EQ(aus[4].lieferantId, u"eigener"_s);
    EXPECT_FALSE(aus[4].vkProEinheitInCentOverride);
    // one access: the line keeps its own preferred access
    EXPECT_EQ(aus[4].bevorzugterZugangId, QString());
    EXPECT_EQ(aus[5].lieferantId, u"lief"_s);
    EXPECT_EQ(suchen.size(), 4);
    for (const auto &[text, limit] : suchen)
        EXPECT_EQ(limit, 10);

    suchen.clear();
    const QList<AngebotPosition> viele = datanormlookup::verknuepfe({zeile(u"815"_s)}, 2, d);
    EXPECT_EQ(viele[0].bevorzugterZugangId, u"z2"_s);
    ASSERT_EQ(suchen.size(), 1);
    EXPECT_EQ(suchen[0].second, 60);
}

} // namespace datanormlookuptest
