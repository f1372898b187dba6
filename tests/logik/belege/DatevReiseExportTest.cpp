#include "logik/belege/DatevExport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace datevreisetest {

using namespace Qt::StringLiterals;

namespace {

Geschaeftsreise reise(const QString &nummer,
                      ReiseErstattungsModus modus = ReiseErstattungsModus::bank)
{
    const QDateTime von(QDate(2026, 3, 2), QTime(7, 0));
    Geschaeftsreise r = reise::entwurf(von, von.addDays(1), u"Montage"_s, nummer, u"u1"_s, {}, von);
    r.erstattungsModus = modus;
    return r;
}

ReisePosition posten(ReiseKategorie k, qint64 cent, double mwst = 19, int tag = 2)
{
    ReisePosition p;
    p.id = u"p"_s + QString::number(cent);
    p.typ = ReisePositionTyp::beleg;
    p.kategorie = k;
    p.betragInCent = cent;
    p.mwstProzent = mwst;
    p.datum = QDateTime(QDate(2026, 3, tag), QTime(12, 0));
    p.bezeichnung = u"Beleg"_s;
    return p;
}

ReisePosition pauschale(qint64 cent)
{
    ReisePosition p = posten(ReiseKategorie::verpflegungPauschale, cent, 0);
    p.typ = ReisePositionTyp::verpflegungGross;
    return p;
}

// The booking lines, each split into its fields (amount, side, currency, three empty, account,
// contra account, tax key, date, document fields 1 and 2, discount, text), quotes removed.
QList<QStringList> buchungen(const QList<datev::ReiseBuchung> &reisen)
{
    datev::Stapel s;
    s.erzeugtAm = QDateTime(QDate(2026, 3, 31), QTime(10, 0));
    const QByteArray csv = datev::reiseJournal(reisen, datev::Konten(), s);
    EXPECT_TRUE(csv.endsWith("\r\n"));
    QStringList z = QString::fromLatin1(csv).split(u"\r\n"_s);
    z.removeLast();
    EXPECT_TRUE(z.first().startsWith(u"\"EXTF\";700;21;\"Buchungsstapel\";13;"_s))
        << z.first().toStdString();
    QList<QStringList> felder;
    for (const QString &zeile : z.mid(2))
        felder << QString(zeile).remove(u'"').split(u';');
    return felder;
}

} // namespace

// Input tax keys as DATEV's SKR03 tax keys define them ("9" 19 % input tax, "8" 7 %; DATEV
// help document 1003038 "Steuerschlüssel"); per-diem allowances carry none. The meal cut of
// a breakfast at home is 20 % of the full-day rate of 28 euros, 5,60, and of a lunch or dinner
// 40 %, 11,20 (§ 9 Abs. 4a Satz 8 EStG); it never takes off more than the allowances claimed.
TEST(DatevReiseExport, AufwandSteuerschluesselUndKuerzung)
{
    ReisePosition hotel = posten(ReiseKategorie::uebernachtung, 9630, 7);
    hotel.inklusiveFruehstueck = true;
    const auto z = buchungen({{reise(u"GR-2026-0000001"_s), {hotel, pauschale(2800)}}});
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].mid(0, 3), (QStringList {u"96,30"_s, u"S"_s, u"EUR"_s}));
    EXPECT_EQ(z[0].mid(6, 6),
              (QStringList {u"4666"_s, u"1700"_s, u"8"_s, u"0203"_s, u"GR-2026-0000001"_s, {}}));
    EXPECT_EQ(z[0][13], u"Reise GR-2026-0000001 · Übernachtung · Beleg"_s);
    EXPECT_EQ(z[1].mid(0, 2), (QStringList {u"5,60"_s, u"H"_s}));
    EXPECT_EQ(z[1].mid(6, 3), (QStringList {u"4664"_s, u"1700"_s, {}}));
    EXPECT_EQ(z[1][13], u"Frühstücks-Kürzung §9 Abs.4a EStG"_s);
    EXPECT_EQ(z[2].mid(0, 2), (QStringList {u"28,00"_s, u"S"_s}));
    EXPECT_EQ(z[2].mid(6, 3), (QStringList {u"4664"_s, u"1700"_s, {}}));

    // breakfast, lunch and dinner would cut 28,00 from an allowance of 14,00: 14,00 is cut
    hotel.inklusiveMittag = true;
    hotel.inklusiveAbend = true;
    const auto gekappt =
        buchungen({{reise(u"GR-2026-0000002"_s, ReiseErstattungsModus::mitarbeiterVerrechnung),
                    {hotel, pauschale(1400)}}});
    qint64 kuerzung = 0;
    for (const QStringList &f : gekappt) {
        EXPECT_EQ(f[7], u"1755"_s) << "settled through the wage account";
        if (f[1] == u"H"_s)
            kuerzung += QString(f[0]).remove(u',').toLongLong();
    }
    EXPECT_EQ(kuerzung, 1400);
    EXPECT_EQ(gekappt.size(), 4) << "breakfast 5,60, lunch the rest of 8,40, no dinner line";
}

// Business entertainment: 70 % of the partners' share deductible, 30 % not (§ 4 Abs. 5 Satz 1
// Nr. 2 EStG), the employees' share in full; the suffix survives a text cut to the field's 60.
TEST(DatevReiseExport, BewirtungNachAnteilen)
{
    struct Fall
    {
        qint64 partner;
        qint64 mitarbeiter;
        QList<std::pair<QString, QString>> zeilen;
    };
    const Fall faelle[] = {
        {3, 1, {{u"52,50"_s, u"4674"_s}, {u"22,50"_s, u"4675"_s}, {u"25,00"_s, u"4980"_s}}},
        {2, 0, {{u"70,00"_s, u"4674"_s}, {u"30,00"_s, u"4675"_s}}},
        {0, 2, {{u"70,00"_s, u"4674"_s}, {u"30,00"_s, u"4675"_s}}},
    };
    for (const Fall &f : faelle) {
        ReisePosition p = posten(ReiseKategorie::bewirtung, 10000);
        p.bewirtungAnzahlGeschaeftspartner = f.partner;
        p.bewirtungAnzahlMitarbeiter = f.mitarbeiter;
        p.bewirtungAnlass = u"Abnahme"_s;
        p.bezeichnung = QString(80, u'x');
        const auto z = buchungen({{reise(u"GR-2026-0000003"_s), {p}}});
        ASSERT_EQ(z.size(), f.zeilen.size()) << f.partner << "/" << f.mitarbeiter;
        for (qsizetype i = 0; i < z.size(); ++i) {
            EXPECT_EQ(z[i][0], f.zeilen[i].first);
            EXPECT_EQ(z[i][6], f.zeilen[i].second);
            EXPECT_EQ(z[i][8], u"9"_s);
            EXPECT_EQ(z[i][11], u"Abnahme"_s);
            EXPECT_EQ(z[i][13].size(), 60);
            if (f.partner >= 1 && f.mitarbeiter > 0) {
                EXPECT_TRUE(z[i][13].endsWith(u" [GP 3/MA 1]"_s)) << z[i][13].toStdString();
            }
        }
        EXPECT_TRUE(z[0][13].contains(u" (70% abziehbar)"_s));
    }
}

// Trips by number whatever order they come in; within a trip fares first, the lower rate
// before the higher, then accommodation.
TEST(DatevReiseExport, ReihenfolgeUndDateiname)
{
    const QList<ReisePosition> posten1 = {posten(ReiseKategorie::uebernachtung, 5000, 7),
                                          posten(ReiseKategorie::fahrt, 1900, 19),
                                          posten(ReiseKategorie::fahrt, 700, 7)};
    const auto z =
        buchungen({{reise(u"GR-2026-0000009"_s), {posten(ReiseKategorie::nebenkosten, 100)}},
                   {reise(u"GR-2026-0000004"_s), posten1}});
    QStringList folge;
    for (const QStringList &f : z)
        folge << f[10] + u' ' + f[0];
    EXPECT_EQ(folge,
              (QStringList {u"GR-2026-0000004 7,00"_s,
                            u"GR-2026-0000004 19,00"_s,
                            u"GR-2026-0000004 50,00"_s,
                            u"GR-2026-0000009 1,00"_s}));

    EXPECT_EQ(datev::reiseDateiname(u"GR-2026-0000004"_s), u"datev_reise_GR-2026-0000004.csv"_s);
    // a number that came from another device never leads out of the documents folder
    EXPECT_EQ(datev::reiseDateiname(u"../../x"_s), u"datev_reise_______x.csv"_s);
    EXPECT_EQ(datev::sammelReiseDateiname(QDate(2026, 3, 31)),
              u"datev_reisekosten_lauf_2026-03-31.csv"_s);

    EXPECT_EQ(datev::reiseZeitraumProblem({{reise(u"GR-1"_s), {}}}).value_or(QString()),
              u"Keine Positionen vorhanden — nichts zu exportieren."_s);
    ReisePosition silvester = posten(ReiseKategorie::fahrt, 100);
    silvester.datum = QDateTime(QDate(2025, 12, 31), QTime(20, 0));
    EXPECT_TRUE(datev::reiseZeitraumProblem({{reise(u"GR-1"_s), posten1 + QList {silvester}}}));
    EXPECT_FALSE(datev::reiseZeitraumProblem({{reise(u"GR-1"_s), posten1}}));
}

} // namespace datevreisetest
