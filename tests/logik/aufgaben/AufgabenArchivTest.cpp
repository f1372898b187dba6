#include "logik/aufgaben/AufgabenArchiv.h"

#include "hilfen/TestHilfen.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace aufgabenarchivtest {

AufgabenEreignis ereignis(const QString &titel, AufgabenEreignisTyp typ, const QDateTime &zeit)
{
    AufgabenEreignis e;
    e.id = titel + zeit.toString(Qt::ISODate);
    e.aufgabeTitel = titel;
    e.typ = typ;
    e.zeitpunkt = zeit;
    return e;
}

// Quotes inside any field are doubled, the user name and project id included, so a name with
// a quote cannot shift the columns; every line ends with a line feed, and no byte-order mark.
TEST(AufgabenArchiv, CsvFelderUndZeilen)
{
    AufgabenEreignis a = ereignis(u"Schalter \"Bad\" tauschen"_s,
                                  AufgabenEreignisTyp::anhangHinzugefuegt,
                                  QDateTime(QDate(2026, 3, 5), QTime(14, 7, 33)));
    a.nutzerName = u"Max \"Mäx\" Muster"_s;
    a.details = u"Foto: \"Vorher\""_s;
    a.projektId = u"P\"1"_s;
    const AufgabenEreignis b = ereignis(
        u"Ohne alles"_s, AufgabenEreignisTyp::erstellt, QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    const QByteArray text = aufgabenarchiv::csv({a, b});
    EXPECT_EQ(QString::fromUtf8(text),
              u"Zeitpunkt;Typ;Aufgabe;Nutzer;Details;ProjektId\n"
              "\"05.03.2026 14:07\";\"Anhang/Nachtrag hinzugefügt\";\"Schalter \"\"Bad\"\" "
              "tauschen\";\"Max \"\"Mäx\"\" Muster\";\"Foto: \"\"Vorher\"\"\";\"P\"\"1\"\n"
              "\"02.01.2026 09:00\";\"Erstellt\";\"Ohne alles\";\"\";\"\";\"\"\n"_s);
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
}

TEST(AufgabenArchiv, CsvDateiErsetztUndMeldetFehler)
{
    QTemporaryDir tmp;
    const auto e =
        ereignis(u"A"_s, AufgabenEreignisTyp::erledigt, QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    QFile alt(tmp.filePath(u"aufgaben_archiv.csv"_s));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write(QByteArray(500, 'x'));
    alt.close();
    const auto g = aufgabenarchiv::speichereCsv(tmp.path(), {e});
    EXPECT_TRUE(g.fehler.isEmpty());
    EXPECT_EQ(g.pfad, tmp.filePath(u"aufgaben_archiv.csv"_s));
    QFile neu(g.pfad);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(neu.readAll(), aufgabenarchiv::csv({e}));

    // a file where the folder should be: a reason, no path
    const auto f = aufgabenarchiv::speichereCsv(g.pfad, {e});
    EXPECT_TRUE(f.pfad.isEmpty());
    EXPECT_FALSE(f.fehler.isEmpty());
}

// Days by local calendar day, the later day first, events within a day in list order; the
// search finds the title whatever the letter case of either.
TEST(AufgabenArchiv, TageUndSuche)
{
    const QList<AufgabenEreignis> liste = {
        ereignis(u"Kabel verlegen"_s,
                 AufgabenEreignisTyp::erledigt,
                 QDateTime(QDate(2026, 3, 6), QTime(0, 1))),
        ereignis(u"Zähler"_s,
                 AufgabenEreignisTyp::titelGeaendert,
                 QDateTime(QDate(2026, 3, 5), QTime(23, 59))),
        ereignis(u"kabelkanal"_s,
                 AufgabenEreignisTyp::erstellt,
                 QDateTime(QDate(2026, 3, 5), QTime(8, 0))),
    };
    const auto tage = aufgabenarchiv::nachTagen(liste, {});
    ASSERT_EQ(tage.size(), 2);
    EXPECT_EQ(tage[0].tag, QDate(2026, 3, 6));
    EXPECT_EQ(tage[1].ereignisse.size(), 2);
    EXPECT_EQ(tage[1].ereignisse[0].aufgabeTitel, u"Zähler"_s);

    for (const QString &begriff : {u"KABEL"_s, u"kabel"_s, u"KaBeL"_s}) {
        SCOPED_TRACE(begriff.toStdString());
        const auto treffer = aufgabenarchiv::nachTagen(liste, begriff);
        ASSERT_EQ(treffer.size(), 2);
        EXPECT_EQ(treffer[0].ereignisse[0].aufgabeTitel, u"Kabel verlegen"_s);
        EXPECT_EQ(treffer[1].ereignisse[0].aufgabeTitel, u"kabelkanal"_s);
    }
    EXPECT_TRUE(aufgabenarchiv::nachTagen(liste, u"Zaun"_s).isEmpty());
    EXPECT_EQ(aufgabenarchiv::tagUeberschrift(QDate(2026, 3, 5)), u"05. März 2026"_s);
}

TEST(AufgabenArchiv, ZweiteZeile)
{
    AufgabenEreignis e =
        ereignis(u"X"_s, AufgabenEreignisTyp::wiedergeoeffnet, QDateTime::currentDateTime());
    EXPECT_EQ(aufgabenarchiv::zweiteZeile(e), u"Wieder geöffnet"_s);
    e.nutzerName = u"Anna"_s;
    e.details = u"Foto"_s;
    EXPECT_EQ(aufgabenarchiv::zweiteZeile(e), u"Wieder geöffnet · Anna · Foto"_s);
}

} // namespace aufgabenarchivtest
