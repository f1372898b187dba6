#include "logik/anfragen/AnfrageZuAngebot.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AnfragePosition azZeile(const QString &text, AnfrageKategorie k, qint64 ek)
{
    AnfragePosition p = AnfragePosition::neu(text, AnfragePositionsTyp::stueckliste, k);
    p.ekProEinheitInCent = ek;
    p.menge = 2;
    return p;
}

AnfrageModel azAnfrage(const QString &nummer, const QString &lieferant)
{
    AnfrageModel a;
    a.id = nummer;
    a.nummer = nummer;
    a.lieferantenname = lieferant;
    a.status = AnfrageStatus::antwortErhalten;
    return a;
}

struct AzZeile
{
    AngebotPositionsTyp typ;
    QString text;
    double aufschlag;
};

QList<AzZeile> azZeilen(const QList<AngebotPosition> &l)
{
    QList<AzZeile> z;
    for (const AngebotPosition &p : l)
        z << AzZeile {p.typ, p.bezeichnung, p.aufschlagProzent};
    return z;
}

} // namespace

// AF-1 of Elektro Nord with a cable and two luminaires and no profile: the inquiry's heading,
// then per trade a heading and its lines with the trade's markup. A second inquiry starts its
// trade headings anew; a blank row stays out, a subtotal too, and a line without price comes
// over at 0.
TEST(AnfrageZuAngebot, UeberschriftenUndAufschlagJeGewerk)
{
    AnfrageModel af1 = azAnfrage(u"AF-1"_s, u"Elektro Nord"_s);
    af1.positionen = {azZeile(u"NYM-J 3x1,5"_s, AnfrageKategorie::kabel, 80),
                      azZeile(u"Panel"_s, AnfrageKategorie::leuchten, 9000),
                      azZeile(u"Downlight"_s, AnfrageKategorie::leuchten, 0),
                      AnfragePosition::neu(QString(), AnfragePositionsTyp::zwischensumme),
                      AnfragePosition::neu(QString())};
    AnfrageModel af2 = azAnfrage(u"AF-2"_s, QString());
    af2.positionen = {azZeile(u"Strahler"_s, AnfrageKategorie::leuchten, 100)};
    using T = AngebotPositionsTyp;
    const auto l = anfragezuangebot::positionen({af1, af2}, std::nullopt);
    const QList<AzZeile> erwartet = {
        {T::ueberschrift, u"Elektro Nord (Anfrage AF-1)"_s, 0},
        {T::ueberschrift, u"  Leuchten"_s, 0},
        {T::stueckliste, u"Panel"_s, 25},
        {T::stueckliste, u"Downlight"_s, 25},
        {T::ueberschrift, u"  Kabel & Leitungen"_s, 0},
        {T::stueckliste, u"NYM-J 3x1,5"_s, 15},
        {T::ueberschrift, u"Anfrage AF-2"_s, 0},
        {T::ueberschrift, u"  Leuchten"_s, 0},
        {T::stueckliste, u"Strahler"_s, 25},
    };
    const auto ist = azZeilen(l);
    ASSERT_EQ(ist.size(), erwartet.size());
    for (qsizetype i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ist[i].typ, erwartet[i].typ);
        EXPECT_EQ(ist[i].text, erwartet[i].text);
        EXPECT_EQ(ist[i].aufschlag, erwartet[i].aufschlag);
    }
    EXPECT_EQ(l[2].vkProEinheitInCent(), 11250);
    EXPECT_EQ(l[3].vkProEinheitInCent(), 0);
    EXPECT_EQ(l[2].kategorie, AngebotKategorie::leuchten);

    NutzerprofilModel p;
    p.aufschlagElektro = 30;
    p.aufschlagKabel = 12;
    EXPECT_EQ(anfragezuangebot::aufschlag(AnfrageKategorie::sensoren, p), 30);
    EXPECT_EQ(anfragezuangebot::aufschlag(AnfrageKategorie::sonstiges, p), 30);
    EXPECT_EQ(anfragezuangebot::aufschlag(AnfrageKategorie::kabel, p), 12);
}

// More than 33 lines of one trade keep the inquiry's order.
TEST(AnfrageZuAngebot, ReihenfolgeBleibtAuchLang)
{
    AnfrageModel a = azAnfrage(u"AF-3"_s, u"Süd"_s);
    for (int i = 0; i < 60; ++i)
        a.positionen << azZeile(u"Z%1"_s.arg(i, 2, 10, QLatin1Char('0')),
                                i % 2 ? AnfrageKategorie::kabel : AnfrageKategorie::leuchten,
                                100);
    const auto l = anfragezuangebot::positionen({a}, std::nullopt);
    QStringList leuchten;
    for (const AngebotPosition &p : l)
        if (p.kategorie == AngebotKategorie::leuchten && p.typ == AngebotPositionsTyp::stueckliste)
            leuchten << p.bezeichnung;
    QStringList sortiert = leuchten;
    sortiert.sort();
    EXPECT_EQ(leuchten, sortiert);
    EXPECT_EQ(leuchten.size(), 30);
}

// The quote's head comes from the first inquiry; only notes meant for customers travel, each
// with its customer tags alone; an empty list gives no quote.
TEST(AnfrageZuAngebot, KopfUndKundennotizen)
{
    EXPECT_FALSE(anfragezuangebot::angebot({}, std::nullopt, QDateTime(QDate(2026, 2, 1), {})));
    AnfrageModel a = azAnfrage(u"AF-4"_s, u"Nord"_s);
    a.projektId = u"P7"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.kommission = u"Halle 3"_s;
    a.versandArt = u"Spedition"_s;
    a.kopfNotizen = {{u"n1"_s, {BelegNotizZielgruppe::intern}, u"nur intern"_s},
                     {u"n2"_s,
                      {BelegNotizZielgruppe::intern, BelegNotizZielgruppe::kundeAngebot},
                      u"Lieferung KW 12"_s}};
    NutzerprofilModel p;
    p.name = u"M. Berg"_s;
    const auto q = anfragezuangebot::angebot({a}, p, QDateTime(QDate(2026, 2, 1), {}));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->projektId, u"P7"_s);
    EXPECT_EQ(q->kundenname, u"Huber GmbH"_s);
    EXPECT_EQ(q->kommission, u"Halle 3"_s);
    EXPECT_EQ(q->versandArt, u"Spedition"_s);
    EXPECT_EQ(q->verkaeuferIntern, u"M. Berg"_s);
    ASSERT_EQ(q->kopfNotizen.size(), 1);
    EXPECT_EQ(q->kopfNotizen[0].tags, BelegNotizTags {BelegNotizZielgruppe::kundeAngebot});
    EXPECT_NE(q->kopfNotizen[0].id, u"n2"_s);

    EXPECT_TRUE(anfragezuangebot::istKonvertierungsbereit(a));
    a.positionen = {azZeile(u"offen"_s, AnfrageKategorie::kabel, 0)};
    EXPECT_FALSE(anfragezuangebot::istKonvertierungsbereit(a));
    a.positionen[0].ekProEinheitInCent = 10;
    a.status = AnfrageStatus::versendet;
    EXPECT_FALSE(anfragezuangebot::istKonvertierungsbereit(a));
}
