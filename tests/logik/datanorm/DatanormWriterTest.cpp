#include "logik/datanorm/DatanormWriter.h"

#include "hilfen/TestHilfen.h"
#include "logik/datanorm/DatanormParser.h"
#include "logik/datanorm/DatanormZeichen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datanormwritertest {

const QDateTime jetzt(QDate(2026, 3, 5), QTime(14, 0));

DatanormExportArtikel artikel(const QString &nummer, double vpe, double euro)
{
    DatanormExportArtikel a;
    a.artikelnummer = nummer;
    a.bezeichnung = u"Artikel "_s + nummer;
    a.einheit = u"ST"_s;
    a.verpackungseinheit = vpe;
    a.einkaufspreisEur = euro;
    return a;
}

QStringList saetze(const QString &inhalt)
{
    EXPECT_TRUE(inhalt.endsWith(u"\r\n"_s));
    QStringList s = inhalt.split(u"\r\n"_s);
    s.removeLast();
    return s;
}

// Checked against the record layout itself, without the reader: field counts, the V record by
// character position, no line break inside a record.
TEST(DatanormWriter, SatzaufbauNachDemFormat)
{
    DatanormExportArtikel a = artikel(u"815"_s, 1, 12.345);
    a.ean = u"4006381333931"_s;
    a.beschreibung = u"Zeile 1\nZeile 2\nZeile 3"_s;
    const DatanormExportErgebnis e =
        datanorm::exportieren({a, artikel(u"816"_s, 1, 1)}, QString(), u"Elektro Süd"_s, jetzt);
    const QStringList s = saetze(e.inhalt);
    ASSERT_EQ(s.size(), 6);
    // the head record as the wholesalers' files in tests/daten/datanorm/ lay it out: 128
    // characters, the version "04" at 124-125 and the currency at 126-128
    EXPECT_EQ(s[0].size(), 128);
    EXPECT_EQ(s[0].mid(2, 6), u"050326"_s);
    EXPECT_EQ(s[0].mid(8, 40).trimmed(), u"Elektro Süd"_s);
    EXPECT_EQ(s[0].mid(123), u"04EUR"_s);
    EXPECT_EQ(s[1], u"A;N;815;;Artikel 815;;2;0;ST;1235;;;00000001"_s);
    EXPECT_EQ(s[2].split(u';').size(), 10);
    EXPECT_EQ(s[3], u"T;N;00000001;;1;;Zeile 1;2;;Zeile 2"_s);
    EXPECT_EQ(s[4], u"T;N;00000001;;3;;Zeile 3;4;;"_s);
    // no description, EAN or maker number: one A record, and the text counter stays
    EXPECT_EQ(s[5], u"A;N;816;;Artikel 816;;2;0;ST;100;;;"_s);
    EXPECT_EQ(e.anzahl, 2);
    EXPECT_EQ(e.dateiname, u"Elektro_S_d_20260305.001"_s);
    const QStringList mitIln =
        saetze(datanorm::exportieren({}, u"4012345000009"_s, u"Nord"_s, jetzt).inhalt);
    EXPECT_EQ(mitIln[0].size(), 128);
    EXPECT_EQ(mitIln[0].mid(88, 35).trimmed(), u"ILN 4012345000009"_s);
}

TEST(DatanormWriter, Dateinamen)
{
    const QDate d(2026, 3, 5);
    EXPECT_EQ(datanorm::exportDateiname(u"Elektrohaus Nord"_s, d), u"Elektrohaus__20260305.001"_s);
    EXPECT_EQ(datanorm::exportDateiname(QString(), d), u"DATANORM_20260305.001"_s);
    EXPECT_EQ(datanorm::exportDateiname(u"../../etc"_s, d), u"etc_20260305.001"_s);
}

// What the export writes, the reader reads back: the price per piece at every packing unit,
// texts with separators and line breaks, EAN and maker number, the long text.
TEST(DatanormWriter, ZurueckGelesenWieGeschrieben)
{
    struct Fall
    {
        double vpe;
        double euro;
        QString code;
        qint64 preisInCent;
        qint64 jeStueck;
    };
    const QList<Fall> faelle {{1, 12.345, u"0"_s, 1235, 1235},
                              {100, 0.04, u"2"_s, 400, 4},
                              // per ten pieces: the reader's price per piece is 1,00 €
                              {50, 1.00, u"1"_s, 1000, 100},
                              {1000, 0.015, u"3"_s, 1500, 2}};
    QList<DatanormExportArtikel> liste;
    for (qsizetype i = 0; i < faelle.size(); ++i)
        liste << artikel(QString::number(100 + i), faelle[i].vpe, faelle[i].euro);
    DatanormExportArtikel text = artikel(u"200"_s, 1, 2.5);
    text.bezeichnung = u"Abzweigdose a;b mit einem sehr langen Namen über vierzig Zeichen"_s;
    text.ean = u"4006381333931"_s;
    text.hbnNummer = u"HB-77"_s;
    text.beschreibung = u"Erste Zeile\nzweite; mit Semikolon\n\ndritte Zeile ist länger als "
                        u"vierzig Zeichen und wird umbrochen"_s;
    liste << text;

    const DatanormExportErgebnis e =
        datanorm::exportieren(liste, QString(), u"Elektro Süd"_s, jetzt);
    // the file in the format's own code page 850 (DATANORM 4), as other programs read it:
    // "ü" is 0x81, no UTF-8 sequence; what the page lacks becomes "?"
    const QByteArray datei = datanormzeichen::alsCp850(e.inhalt);
    EXPECT_TRUE(datei.contains("Elektro S\x81"
                               "d"));
    EXPECT_FALSE(datei.contains("\xc3"));
    EXPECT_EQ(datanormzeichen::alsCp850(u"ÄÖÜäöüß € ✓"_s),
              QByteArray("\x8e\x99\x9a\x84\x94\x81\xe1 ? ?"));
    const DatanormParseErgebnis p = datanorm::parse({{datei, e.dateiname}}, u"z"_s, jetzt);
    ASSERT_TRUE(p.fehler.isEmpty());
    ASSERT_EQ(p.artikel.size(), liste.size());
    EXPECT_EQ(p.lieferant, u"Elektro Süd"_s);
    EXPECT_EQ(p.parseFehler, 0);
    for (qsizetype i = 0; i < faelle.size(); ++i) {
        const DatanormArtikelZeile &a = p.artikel[i];
        EXPECT_EQ(datanormpreis::code(a.preisEinheit), faelle[i].code) << i;
        EXPECT_EQ(a.preisInCent, faelle[i].preisInCent) << i;
        EXPECT_EQ(a.effektiverPreisProStueckInCent(), faelle[i].jeStueck) << i;
        EXPECT_EQ(a.preisKennzeichen, DatanormPreisKennzeichen::netto);
    }
    const DatanormArtikelZeile &t = p.artikel.last();
    EXPECT_EQ(t.bezeichnung1, u"Abzweigdose a,b mit einem sehr langen"_s);
    EXPECT_EQ(t.bezeichnung2, u"Namen über vierzig Zeichen"_s);
    EXPECT_EQ(t.ean, u"4006381333931"_s);
    EXPECT_EQ(t.alternativeArtikelnummer, u"HB-77"_s);
    EXPECT_EQ(t.langText,
              u"Erste Zeile zweite, mit Semikolon dritte Zeile ist länger als vierzig Zeichen "
              u"und wird umbrochen"_s);
}

} // namespace datanormwritertest
