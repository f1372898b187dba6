#include "logik/lager/Bestand.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace bestandtest {

LagerBuchungModel buchung(const QString &id,
                          LagerBuchungTyp typ,
                          double menge,
                          int minute,
                          const QString &artikel = u"L1"_s)
{
    LagerBuchungModel b;
    b.id = id;
    b.lagerArtikelId = artikel;
    b.typ = typ;
    b.menge = menge;
    b.datum = QDateTime(QDate(2026, 3, 5), QTime(9, minute));
    b.erstelltAm = b.datum;
    return b;
}

} // namespace bestandtest

using namespace bestandtest;

// Each kind's effect on a stock of 3 or 7, whatever order the list holds the bookings in.
TEST(LagerBestand, JedeArtWirktInBuchungsreihenfolge)
{
    using T = LagerBuchungTyp;
    struct Fall
    {
        const char *name;
        QList<LagerBuchungModel> buchungen;
        double erwartet;
    };
    const QList<Fall> faelle = {
        {"leer", {}, 0},
        {"Abgang 5 auf 3",
         {buchung(u"b"_s, T::abgang, 5, 2), buchung(u"a"_s, T::zugang, 3, 1)},
         -2},
        {"Inventur 12 auf 7",
         {buchung(u"c"_s, T::inventur, 12, 3), buchung(u"a"_s, T::zugang, 7, 1)},
         12},
        {"Zugang nach Inventur",
         {buchung(u"a"_s, T::inventur, 12, 1), buchung(u"c"_s, T::zugang, 2.5, 3)},
         14.5},
        {"Archivierung bleibt",
         {buchung(u"a"_s, T::zugang, 7, 1), buchung(u"b"_s, T::archivierung, 4, 2)},
         7},
        {"Inventur 0", {buchung(u"a"_s, T::zugang, 7, 1), buchung(u"b"_s, T::inventur, 0, 2)}, 0},
        {"gleichzeitig +5 und -3 auf 10",
         {buchung(u"y"_s, T::abgang, 3, 2),
          buchung(u"a"_s, T::inventur, 10, 1),
          buchung(u"x"_s, T::zugang, 5, 2)},
         12},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(lager::bestand(f.buchungen), f.erwartet);
        EXPECT_DOUBLE_EQ(lager::bestaende(f.buchungen).value(u"L1"_s), f.erwartet);
    }
    const auto beide = lager::bestaende(
        {buchung(u"a"_s, T::zugang, 2, 1, u"A"_s), buchung(u"b"_s, T::zugang, 3, 1, u"B"_s)});
    EXPECT_EQ(beide.value(u"A"_s), 2);
    EXPECT_EQ(beide.value(u"B"_s), 3);
}

// The fold of all articles orders as the fold of one: by instant across time zones, a booking
// without a date before every dated one, then by creation, then by id.
TEST(LagerBestand, AlleArtikelOrdnenWieEiner)
{
    using T = LagerBuchungTyp;
    struct Fall
    {
        const char *name;
        QList<LagerBuchungModel> buchungen;
        double erwartet;
    };
    LagerBuchungModel ohneDatum = buchung(u"z"_s, T::inventur, 50, 1);
    ohneDatum.datum = {};
    // 09:05 in UTC is after 09:10 local in Berlin's winter, and before it at UTC itself
    LagerBuchungModel utc = buchung(u"u"_s, T::inventur, 4, 5);
    utc.datum = QDateTime(QDate(2026, 3, 5), QTime(9, 5), Qt::UTC);
    const bool utcSpaeter = utc.datum > buchung(u"l"_s, T::zugang, 1, 10).datum;
    LagerBuchungModel frueherErstellt = buchung(u"e"_s, T::zugang, 1, 2);
    frueherErstellt.erstelltAm = frueherErstellt.datum.addSecs(-60);
    const QList<Fall> faelle = {
        {"ohne Datum zuerst",
         {buchung(u"a"_s, T::zugang, 3, 1), ohneDatum, buchung(u"c"_s, T::abgang, 1, 2)},
         52},
        {"Zeitpunkt über Zeitzonen",
         {utc, buchung(u"l"_s, T::zugang, 1, 10)},
         utcSpaeter ? 4.0 : 5.0},
        {"gleiches Datum: Erstellung, dann Id",
         {buchung(u"c"_s, T::inventur, 7, 2), frueherErstellt, buchung(u"d"_s, T::zugang, 2, 2)},
         9},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(lager::bestand(f.buchungen), f.erwartet);
        EXPECT_DOUBLE_EQ(lager::bestaende(f.buchungen).value(u"L1"_s), f.erwartet);
    }
}

TEST(LagerBestand, MindestbestandNurStrengDarunter)
{
    EXPECT_FALSE(lager::unterMindestbestand(0, -3));
    EXPECT_FALSE(lager::unterMindestbestand(10, 10));
    EXPECT_TRUE(lager::unterMindestbestand(10, 9.5));
}

// What the sheet reads from the quantity field as a German user means it ("1.250" is 1250, an
// exponent or more than a line total can carry is no quantity), why it refuses, and the
// notice after booking; a stock beyond 64 bits synced in from elsewhere shows as a number.
TEST(LagerBestand, MengeAusEingabeUndMeldung)
{
    using T = LagerBuchungTyp;
    for (const QString &falsch :
         {u"0"_s, u"-1"_s, u"abc"_s, u"1e300"_s, u"100.000.000"_s, u""_s, u"inf"_s})
        EXPECT_FALSE(lager::mengeAusEingabe(falsch, T::zugang)) << falsch.toStdString();
    EXPECT_EQ(lager::mengeAusEingabe(u"1.250"_s, T::zugang), 1250.0);
    EXPECT_EQ(lager::mengeAusEingabe(u"1.000,5"_s, T::zugang), 1000.5);
    EXPECT_EQ(lager::mengeMeldung(u"1e300"_s, T::zugang),
              u"Bitte eine Zahl eingeben, z. B. 2,5 oder 1.250."_s);
    EXPECT_EQ(lager::mengeMeldung(u"0"_s, T::abgang), u"Die Menge muss größer als 0 sein."_s);
    EXPECT_EQ(lager::mengeMeldung(u"-1"_s, T::inventur), u"Die Menge darf nicht negativ sein."_s);
    EXPECT_EQ(lager::mengeMeldung(u"4"_s, T::zugang), QString());
    EXPECT_EQ(lager::mengeText(1e20), u"100000000000000000000"_s);
    EXPECT_EQ(lager::mengeAusEingabe(u" 2,5 "_s, T::abgang), 2.5);
    EXPECT_EQ(lager::mengeAusEingabe(u"0"_s, T::inventur), 0.0);
    EXPECT_FALSE(lager::mengeAusEingabe(u"-1"_s, T::inventur));
    EXPECT_EQ(lager::gebuchtMeldung(T::zugang, 2.5, u"Stk"_s), u"Zugang gebucht: 2,50 Stk"_s);
    EXPECT_EQ(lager::mengeText(12), u"12"_s);
    EXPECT_EQ(lager::mengeText(-3), u"-3"_s);
}
