#include "logik/belege/Mahnuebersicht.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

namespace mahnuebersichttest {

using namespace Qt::StringLiterals;

namespace {

const QDateTime muJetzt(QDate(2026, 6, 15), QTime(9, 0));

RechnungModel muRechnung(const QString &kunde,
                         RechnungStatus status,
                         qint64 stufe,
                         std::optional<int> faelligVorTagen)
{
    RechnungModel::Entwurf e;
    e.kundenname = kunde;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 1, u"Stk"_s, 10000)};
    RechnungModel r = RechnungModel::entwurf(e, muJetzt.addDays(-60));
    r.id = kunde;
    r.nummer = u"RE-"_s + kunde;
    r.status = status;
    r.mahnstufe = stufe;
    r.faelligAm =
        faelligVorTagen ? std::optional(muJetzt.addDays(-*faelligVorTagen)) : std::nullopt;
    return r;
}

EingangsRechnungModel muEingang(const QString &lieferant,
                                EingangsRechnungStatus status,
                                qint64 stufe,
                                std::optional<int> faelligVorTagen)
{
    EingangsRechnungModel r;
    r.id = lieferant;
    r.nummer = u"ER-"_s + lieferant;
    r.lieferantenname = lieferant;
    r.status = status;
    r.mahnstufeLieferant = stufe;
    r.faelligAm =
        faelligVorTagen ? std::optional(muJetzt.addDays(-*faelligVorTagen)) : std::nullopt;
    return r;
}

template <typename T> QStringList muIds(const QList<T> &liste)
{
    QStringList ids;
    for (const T &r : liste)
        ids << r.id;
    return ids;
}

} // namespace

// Which of our invoices each level chip keeps, and in which order.
TEST(Mahnuebersicht, AusgehendJeStufe)
{
    const QList<RechnungModel> alle = {
        // dunned at level 1, then paid: still a dunned invoice
        muRechnung(u"bezahltGemahnt"_s, RechnungStatus::bezahlt, 1, 40),
        // never issued but past its due date
        muRechnung(u"entwurf"_s, RechnungStatus::entwurf, 0, 3),
        muRechnung(u"storniert"_s, RechnungStatus::storniert, 0, 30),
        muRechnung(u"bezahlt"_s, RechnungStatus::bezahlt, 0, 30),
        muRechnung(u"nochNichtFaellig"_s, RechnungStatus::versendet, 0, -5),
        muRechnung(u"ohneFaelligkeit"_s, RechnungStatus::versendet, 2, std::nullopt),
        muRechnung(u"zweite"_s, RechnungStatus::teilbezahlt, 2, 50),
        muRechnung(u"ueberfaellig"_s, RechnungStatus::versendet, 0, 10),
        muRechnung(u"dritte"_s, RechnungStatus::versendet, 3, 80),
    };
    const struct
    {
        int stufe;
        QStringList erwartet;
    } faelle[] = {
        {0,
         {u"dritte"_s,
          u"zweite"_s,
          u"bezahltGemahnt"_s,
          u"ueberfaellig"_s,
          u"entwurf"_s,
          u"ohneFaelligkeit"_s}},
        {1, {u"bezahltGemahnt"_s}},
        {2, {u"zweite"_s, u"ohneFaelligkeit"_s}},
        {3, {u"dritte"_s}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(muIds(mahnuebersicht::ausgehend(alle, f.stufe, muJetzt)), f.erwartet)
            << "Stufe " << f.stufe;
}

// Which supplier invoices each level chip keeps: a paid one that the supplier never dunned
// drops out however late it was.
TEST(Mahnuebersicht, EingehendJeStufe)
{
    const QList<EingangsRechnungModel> alle = {
        muEingang(u"bezahlt"_s, EingangsRechnungStatus::bezahlt, 0, 20),
        muEingang(u"offen"_s, EingangsRechnungStatus::freigegeben, 0, 5),
        muEingang(u"storniert"_s, EingangsRechnungStatus::storniert, 0, 20),
        muEingang(u"gemahnt2"_s, EingangsRechnungStatus::mahnstufe2, 2, std::nullopt),
        muEingang(u"gemahnt1"_s, EingangsRechnungStatus::bezahlt, 1, 30),
        muEingang(u"nichtFaellig"_s, EingangsRechnungStatus::erfasst, 0, -3),
    };
    EXPECT_EQ(muIds(mahnuebersicht::eingehend(alle, 0, muJetzt)),
              (QStringList {u"gemahnt1"_s, u"offen"_s, u"gemahnt2"_s}));
    EXPECT_EQ(muIds(mahnuebersicht::eingehend(alle, 1, muJetzt)), QStringList {u"gemahnt1"_s});
    EXPECT_EQ(muIds(mahnuebersicht::eingehend(alle, 2, muJetzt)), QStringList {u"gemahnt2"_s});
    EXPECT_TRUE(mahnuebersicht::eingehend(alle, 3, muJetzt).isEmpty());
}

// What a card says: the badge, the grey line and the open amount.
TEST(Mahnuebersicht, KartenText)
{
    EXPECT_EQ(mahnuebersicht::marke(0), u"überfällig"_s);
    EXPECT_EQ(mahnuebersicht::marke(2), u"M2"_s);

    RechnungModel r = muRechnung(u"huber"_s, RechnungStatus::teilbezahlt, 1, 10);
    r.faelligAm = QDateTime(QDate(2026, 3, 1), QTime(12, 0));
    EXPECT_EQ(mahnuebersicht::zeile(r), u"RE-huber · fällig 01.03.2026"_s);
    r.faelligAm.reset();
    EXPECT_EQ(mahnuebersicht::zeile(r), u"RE-huber"_s);
    // 100,00 € at 19 % of which 40,00 € arrived; the dunning fee stays outside
    r.bezahlterBetragInCent = 4000;
    r.mahnungen << MahnungModel::neu(r.id, 1, std::nullopt, 500, muJetzt);
    EXPECT_EQ(mahnuebersicht::offen(r), 7900);

    EingangsRechnungModel e = muEingang(u"Sonepar"_s, EingangsRechnungStatus::teilbezahlt, 1, 0);
    e.nummer = u"ER-2026-0007"_s;
    e.lieferantenRechnungsnummer = u"4711"_s;
    e.faelligAm = QDateTime(QDate(2026, 6, 1), QTime(0, 0));
    e.bruttoSummeInCent = 119000;
    e.bezahlterBetragInCent = 19000;
    EXPECT_EQ(mahnuebersicht::zeile(e), u"ER-2026-0007 · Lief.-Nr 4711 · fällig 01.06.2026"_s);
    EXPECT_EQ(mahnuebersicht::offen(e), 100000);
}

} // namespace mahnuebersichttest
