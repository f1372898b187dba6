#include "logik/belege/EingangsBetraege.h"

#include "hilfen/TestHilfen.h"
#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/LieferantAngebotModel.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Net and gross into each other: 100 € at 19 % is 119 € (19 € VAT), and back; an empty rate
// is 19 %, 0 % leaves both equal; a German thousands figure is read as written, text that is no
// amount is refused instead of becoming 0.
TEST(EingangsBetraege, NettoUndBrutto)
{
    using eingangsbetrag::Betraege;
    struct Fall
    {
        const char *name;
        bool ausNetto;
        QString betrag;
        QString satz;
        std::variant<Betraege, QString> erwartet;
    };
    const Fall faelle[] = {
        {"netto 100 zu 19", true, u"100"_s, u"19"_s, Betraege {10000, 1900, 11900, 1900}},
        {"brutto 119,00 zu 19", false, u"119,00"_s, u"19"_s, Betraege {10000, 1900, 11900, 1900}},
        {"leerer Satz ist 19", true, u"100"_s, u""_s, Betraege {10000, 1900, 11900, 1900}},
        {"netto 250 zu 7", true, u"250"_s, u"7"_s, Betraege {25000, 1750, 26750, 700}},
        {"7,5 bleibt 7,5", true, u"100"_s, u"7,5"_s, Betraege {10000, 750, 10750, 750}},
        {"0 Prozent", false, u"50"_s, u"0"_s, Betraege {5000, 0, 5000, 0}},
        {"Tausenderpunkt", true, u"1.234,56"_s, u"19"_s, Betraege {123456, 23457, 146913, 1900}},
        {"leer ist 0", true, u""_s, u"19"_s, Betraege {0, 0, 0, 1900}},
        // 10,00 € gross at 19 % is 8,403… € net: net and VAT add up to the gross
        {"krummer Rückweg", false, u"10"_s, u"19"_s, Betraege {840, 160, 1000, 1900}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto ist = f.ausNetto ? eingangsbetrag::ausNetto(f.betrag, f.satz)
                                    : eingangsbetrag::ausBrutto(f.betrag, f.satz);
        EXPECT_EQ(ist, f.erwartet);
    }
    EXPECT_TRUE(std::holds_alternative<QString>(eingangsbetrag::ausNetto(u"12,3,4"_s, u"19"_s)));
    EXPECT_TRUE(std::holds_alternative<QString>(eingangsbetrag::ausNetto(u"100"_s, u"abc"_s)));
    EXPECT_TRUE(std::holds_alternative<QString>(eingangsbetrag::ausBrutto(u"-5"_s, u"19"_s)));
}

// 2 % of 119,00 € is 2,38 €; the window runs through the whole of its last day in calendar
// days, from an invoice of any time of day and across the change to summer time; an invoice
// due on 10 March is on time that day.
TEST(EingangsBetraege, SkontoUndFaelligkeit)
{
    EXPECT_EQ(eingangsbetrag::skontoBetrag(11900, 200), 238);
    EXPECT_EQ(eingangsbetrag::skontoBetrag(11900, 0), 0);
    EXPECT_EQ(eingangsbetrag::skontoBetrag(125, 200), 3); // 2,5 ct half away from zero

    EXPECT_FALSE(eingangsbetrag::skontoLetzterTag(QDate(2026, 3, 1), 0));
    const QDate letzter = *eingangsbetrag::skontoLetzterTag(QDate(2026, 3, 1), 14);
    EXPECT_EQ(letzter, QDate(2026, 3, 15));
    const QTimeZone berlin("Europe/Berlin");
    struct Zeitpunkt
    {
        QDateTime wann;
        bool drin;
    };
    const Zeitpunkt zeiten[] = {
        {QDateTime(QDate(2026, 3, 15), QTime(0, 0), berlin), true},
        {QDateTime(QDate(2026, 3, 15), QTime(23, 59, 59), berlin), true},
        {QDateTime(QDate(2026, 3, 16), QTime(0, 0), berlin), false},
    };
    for (const Zeitpunkt &z : zeiten)
        EXPECT_EQ(eingangsbetrag::imSkontoFenster(letzter, z.wann), z.drin)
            << z.wann.toString(Qt::ISODate).toStdString();
    // 29 March 2026 is the change to summer time
    const QDate ueberSommerzeit = *eingangsbetrag::skontoLetzterTag(QDate(2026, 3, 20), 10);
    EXPECT_EQ(ueberSommerzeit, QDate(2026, 3, 30));

    EXPECT_FALSE(eingangsbetrag::ueberfaellig(QDate(2026, 3, 10), QDate(2026, 3, 10)));
    EXPECT_TRUE(eingangsbetrag::ueberfaellig(QDate(2026, 3, 10), QDate(2026, 3, 11)));
    EXPECT_FALSE(eingangsbetrag::ueberfaellig(QDate(), QDate(2026, 3, 11)));
}

// The record's markers: an invoice at 2 % with its deadline on 10 March is in the window all
// that day and out from 11 March; at 0 %, paid, paid with discount or cancelled it never is (a
// cancelled invoice has nothing left to pay). Overdue needs an open state and a past due day.
TEST(EingangsBetraege, MarkenDerRechnung)
{
    using S = EingangsRechnungStatus;
    const QDateTime zehnter(QDate(2026, 3, 10), QTime(0, 0));
    EingangsRechnungModel r = EingangsRechnungModel::entwurf(u"L1"_s, zehnter.addDays(-14));
    r.skontoProzent = 2;
    r.skontoFristAm =
        eingangsbetrag::skontoFristAm(QDateTime(QDate(2026, 2, 24), QTime(15, 0)), 14);
    ASSERT_TRUE(r.skontoFristAm);
    EXPECT_EQ(*r.skontoFristAm, zehnter);
    r.faelligAm = zehnter;
    struct Fall
    {
        const char *name;
        S status;
        double prozent;
        QDateTime jetzt;
        bool skonto;
        bool ueberfaellig;
    };
    const QDateTime spaet(QDate(2026, 3, 10), QTime(23, 59));
    const QDateTime elfter(QDate(2026, 3, 11), QTime(0, 0));
    const Fall faelle[] = {
        {"Entwurf am letzten Tag", S::entwurf, 2, spaet, true, false},
        {"erfasst am Tag danach", S::erfasst, 2, elfter, false, true},
        {"ohne Satz", S::erfasst, 0, zehnter, false, false},
        {"bezahlt", S::bezahlt, 2, zehnter, false, false},
        {"mit Skonto bezahlt", S::mitSkonto, 2, zehnter, false, false},
        {"storniert", S::storniert, 2, zehnter, false, false},
        {"storniert und fällig", S::storniert, 2, elfter, false, false},
        {"Mahnstufe", S::mahnstufe1, 2, elfter, false, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        r.status = f.status;
        r.skontoProzent = f.prozent;
        EXPECT_EQ(eingangsbetrag::imSkontoFenster(r, f.jetzt), f.skonto);
        EXPECT_EQ(eingangsbetrag::ueberfaellig(r, f.jetzt), f.ueberfaellig);
    }
    r.faelligAm.reset();
    r.status = S::erfasst;
    EXPECT_FALSE(eingangsbetrag::ueberfaellig(r, elfter));
    EXPECT_FALSE(eingangsbetrag::skontoFristAm(zehnter, 0));
}

// The typed amounts onto either supplier document: net and rate give VAT and gross, the gross
// gives the net, an emptied net empties the gross too (no document keeps a gross without a net,
// and no discount is taken from a stale one), a text that is no amount is named and changes
// nothing; the discount follows the gross where the document keeps its amount and deadline.
template <typename T> void eingabenFaelle(const char *art, T b)
{
    SCOPED_TRACE(art);
    eingangsbetrag::Eingaben e = eingangsbetrag::eingabenAus(b);
    EXPECT_EQ(e.satz, u"19"_s);
    EXPECT_TRUE(e.netto.isEmpty() && e.brutto.isEmpty());
    e.skonto = u"2"_s;
    e.frist = u"14"_s;
    struct Schritt
    {
        QString netto, satz, brutto;
        bool ausNetto;
        qint64 n, m, g;
        QString nettoDanach, bruttoDanach, fehler;
    };
    const QString kein = u"kein Betrag"_s;
    const Schritt schritte[] = {
        {u"100"_s, u"19"_s, {}, true, 10000, 1900, 11900, u"100"_s, u"119,00"_s, {}},
        {u"100"_s, u"7,5"_s, u"119,00"_s, true, 10000, 750, 10750, u"100"_s, u"107,50"_s, {}},
        {u"100"_s, u"19"_s, u"238"_s, false, 20000, 3800, 23800, u"200,00"_s, u"238"_s, {}},
        {u"1,2,3"_s, u"19"_s, u"238"_s, true, 20000, 3800, 23800, u"1,2,3"_s, u"238"_s, kein},
        {QString(), u"19"_s, u"238"_s, true, 0, 0, 0, QString(), QString(), {}},
    };
    for (const Schritt &s : schritte) {
        SCOPED_TRACE(s.netto.toStdString() + " / " + s.brutto.toStdString());
        e.netto = s.netto;
        e.satz = s.satz;
        e.brutto = s.brutto;
        eingangsbetrag::betraegeIn(e, b, s.ausNetto);
        EXPECT_EQ(b.nettoSummeInCent, s.n);
        EXPECT_EQ(b.mwstInCent, s.m);
        EXPECT_EQ(b.bruttoSummeInCent, s.g);
        EXPECT_EQ(e.netto, s.nettoDanach);
        EXPECT_EQ(e.brutto, s.bruttoDanach);
        EXPECT_EQ(e.betragFehler.isEmpty(), s.fehler.isEmpty()) << e.betragFehler.toStdString();
        EXPECT_DOUBLE_EQ(b.skontoProzent, 2.0);
        EXPECT_EQ(b.skontoFristTage, 14);
        if constexpr (requires { b.skontoBetragInCent; }) {
            // 2 % of the gross as it then stands
            EXPECT_EQ(b.skontoBetragInCent, (s.g * 2 + 50) / 100);
            ASSERT_TRUE(b.skontoFristAm);
            EXPECT_EQ(b.skontoFristAm->date(), b.rechnungsdatum.date().addDays(14));
        }
    }
    e.skonto = u"101"_s;
    eingangsbetrag::skontoIn(e, b);
    EXPECT_FALSE(e.skontoFehler.isEmpty());
    EXPECT_EQ(e.fehler(), e.skontoFehler);
    EXPECT_DOUBLE_EQ(b.skontoProzent, 2.0) << "a refused rate keeps the last one read";
}

TEST(EingangsBetraege, EingabenAufBeideBelegarten)
{
    const QDateTime tag(QDate(2026, 3, 5), QTime(10, 0));
    eingabenFaelle("Eingangsrechnung", EingangsRechnungModel::entwurf(u"L-1"_s, tag));
    eingabenFaelle("Lieferant-Angebot", LieferantAngebotModel::entwurf(u"L-1"_s, tag));
}
