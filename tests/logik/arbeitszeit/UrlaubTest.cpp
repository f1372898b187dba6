#include "logik/arbeitszeit/Urlaub.h"

#include "hilfen/TestZone.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace urlaubtest {

UrlaubsAntrag antrag(const QString &von,
                     const QString &bis,
                     int tage,
                     UrlaubsArt art = UrlaubsArt::erholung,
                     UrlaubsStatus status = UrlaubsStatus::genehmigt)
{
    UrlaubsAntrag a;
    a.id = von + bis;
    a.mitarbeiterUid = u"u1"_s;
    a.mitarbeiterEmail = u"anna@x.de"_s;
    a.vonDatum = von;
    a.bisDatum = bis;
    a.arbeitstage = tage;
    a.art = art;
    a.status = status;
    return a;
}

// Holidays as the Länder's Feiertagsgesetze give them (summary: Bundesministerium des Innern,
// "Gesetzliche Feiertage"); Easter Sunday 2025 on 20 April after the Physikalisch-Technische
// Bundesanstalt's table of Easter dates.
TEST(Urlaub, ArbeitstageNachKalenderUndFeiertagen)
{
    struct Fall
    {
        QDate von;
        QDate bis;
        const char *land;
        int tage;
        const char *warum;
    };
    const Fall faelle[] = {
        {{2025, 4, 9}, {2025, 4, 9}, "", 1, "a Wednesday"},
        {{2025, 4, 12}, {2025, 4, 12}, "", 0, "a Saturday"},
        {{2025, 4, 10}, {2025, 4, 9}, "", 0, "last day before the first"},
        {{2025, 3, 24}, {2025, 4, 4}, "", 10, "across the change to summer time on 30 March"},
        {{2025, 10, 20}, {2025, 10, 31}, "BY", 10, "across the change back on 26 October"},
        {{2025, 10, 20}, {2025, 10, 31}, "SN", 9, "Reformationstag, Friday 31 October 2025"},
        {{2025, 4, 14}, {2025, 4, 25}, "", 8, "Karfreitag 18 and Ostermontag 21 April"},
        {{2025, 12, 29}, {2026, 1, 2}, "", 4, "New Year's Day of the next year"},
        {{2026, 1, 5}, {2026, 1, 9}, "BY", 4, "Heilige Drei Könige, Tuesday 6 January 2026"},
        {{2026, 1, 5}, {2026, 1, 9}, "", 5, "no state: only nationwide holidays"},
        {{2026, 1, 5}, {2026, 1, 9}, " BY", 5, "an untrimmed code names no state"},
        {{2026, 11, 16}, {2026, 11, 20}, "SN", 4, "Buß- und Bettag, 18 November 2026"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(urlaub::arbeitstageZwischen(f.von, f.bis, QString::fromUtf8(f.land)), f.tage)
            << f.warum;
}

TEST(Urlaub, ResturlaubAusKontoOderAnspruch)
{
    // no account: the entitlement given, minus approved leave of the year
    const QList<UrlaubsAntrag> zwei {antrag(u"2026-02-02"_s, u"2026-02-06"_s, 5),
                                     antrag(u"2026-05-04"_s, u"2026-05-06"_s, 3)};
    EXPECT_EQ(urlaub::saldo(2026, std::nullopt, 30, zwei, {}),
              (ResturlaubsSaldo {30, 8, 0, 22, std::nullopt}));

    // the year's account overrides it, carry-over included
    ResturlaubsKonto konto;
    konto.jahr = 2026;
    konto.anspruchTage = 28;
    konto.uebertragVorjahr = 2.5;
    const QList<UrlaubsAntrag> zehn {antrag(u"2026-07-06"_s, u"2026-07-17"_s, 10)};
    EXPECT_EQ(urlaub::saldo(2026, konto, 30, zehn, {}),
              (ResturlaubsSaldo {28, 10, 2.5, 20.5, std::nullopt}));

    // what was not approved, sick days and time off in lieu take nothing
    const QList<UrlaubsAntrag> nichts {
        antrag(u"2026-03-02"_s, u"2026-03-06"_s, 5, UrlaubsArt::erholung, UrlaubsStatus::abgelehnt),
        antrag(u"2026-03-09"_s,
               u"2026-03-13"_s,
               5,
               UrlaubsArt::erholung,
               UrlaubsStatus::zurueckgezogen),
        antrag(
            u"2026-03-16"_s, u"2026-03-20"_s, 5, UrlaubsArt::erholung, UrlaubsStatus::eingereicht),
        antrag(u"2026-03-23"_s, u"2026-03-27"_s, 5, UrlaubsArt::krankheit),
        antrag(u"2026-04-13"_s, u"2026-04-17"_s, 5, UrlaubsArt::freizeitausgleich),
        antrag(u"2025-06-02"_s, u"2025-06-06"_s, 5),
    };
    EXPECT_EQ(urlaub::saldo(2026, std::nullopt, 24, nichts, {}).genommenTage, 0);
    // unpaid leave counts as taken
    EXPECT_EQ(urlaub::saldo(2026,
                            std::nullopt,
                            24,
                            {antrag(u"2026-03-02"_s, u"2026-03-03"_s, 2, UrlaubsArt::unbezahlt)},
                            {})
                  .genommenTage,
              2);

    // more than there is leaves nothing, never a negative figure
    const QList<UrlaubsAntrag> zuviel {antrag(u"2026-08-03"_s, u"2026-08-28"_s, 20),
                                       antrag(u"2026-09-07"_s, u"2026-09-18"_s, 10)};
    EXPECT_EQ(urlaub::saldo(2026, std::nullopt, 24, zuviel, {}).restTage, 0);
}

// Leave is taken against the year of the day it is taken on: 29–31 December 2025 belong to
// 2025, 2 January to 2026, New Year's Day is no working day.
TEST(Urlaub, UrlaubUeberJahreswechselTeiltSich)
{
    const QList<UrlaubsAntrag> ueberNeujahr {antrag(u"2025-12-29"_s, u"2026-01-02"_s, 4)};
    EXPECT_EQ(urlaub::saldo(2025, std::nullopt, 30, ueberNeujahr, {}).genommenTage, 3);
    EXPECT_EQ(urlaub::saldo(2026, std::nullopt, 30, ueberNeujahr, {}).genommenTage, 1);
    // in Bayern 6 January is free too: 2, 5 and 7 January are left
    const UrlaubsAntrag bis6 = antrag(u"2025-12-29"_s, u"2026-01-07"_s, 6);
    EXPECT_EQ(urlaub::arbeitstageImJahr(bis6, 2026, u"BY"_s), 3);
    EXPECT_EQ(urlaub::arbeitstageImJahr(bis6, 2025, u"BY"_s), 3);
}

TEST(Urlaub, KrankheitstageDerLetzten365Tage)
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime jetzt(QDate(2026, 6, 15), QTime(10, 0), berlin);
    auto krank = [&](int vorTagen, int tage) {
        const QString von = urlaub::datumText(jetzt.date().addDays(-vorTagen));
        UrlaubsAntrag a = antrag(von, von, tage, UrlaubsArt::krankheit);
        a.mitarbeiterUid = u"Anna@X.de"_s;
        return a;
    };
    EXPECT_EQ(urlaub::krankheitsBilanz({krank(364, 3)}, u"anna@x.de"_s, jetzt).krankheitstage, 3);
    EXPECT_EQ(urlaub::krankheitsBilanz({krank(366, 3)}, u"anna@x.de"_s, jetzt).krankheitstage, 0);
    EXPECT_FALSE(urlaub::krankheitsBilanz({krank(10, 29)}, u"anna@x.de"_s, jetzt).bemPflichtig);
    EXPECT_TRUE(urlaub::krankheitsBilanz({krank(10, 29), krank(40, 1)}, u" ANNA@x.de "_s, jetzt)
                    .bemPflichtig);
    // another employee's and a rejected entry count nothing
    UrlaubsAntrag fremd = krank(5, 40);
    fremd.mitarbeiterUid = u"ben@x.de"_s;
    fremd.mitarbeiterEmail = u"ben@x.de"_s;
    UrlaubsAntrag abgelehnt = krank(5, 40);
    abgelehnt.status = UrlaubsStatus::abgelehnt;
    EXPECT_EQ(urlaub::krankheitsBilanz({fremd, abgelehnt}, u"anna@x.de"_s, jetzt).krankheitstage,
              0);
}

// An absence over a month's end counts in each month with the days that fall in it; unpaid
// leave and time off in lieu are no leave days.
TEST(Urlaub, AbwesenheitJeMonat)
{
    const QList<UrlaubsAntrag> antraege {
        antrag(u"2025-03-28"_s, u"2025-04-03"_s, 5),
        antrag(u"2025-03-17"_s, u"2025-03-18"_s, 2, UrlaubsArt::unbezahlt),
        antrag(u"2025-03-20"_s, u"2025-03-20"_s, 1, UrlaubsArt::freizeitausgleich),
        antrag(u"2025-03-03"_s, u"2025-03-05"_s, 3, UrlaubsArt::krankheit),
        antrag(u"2025-03-10"_s, u"2025-03-14"_s, 5, UrlaubsArt::erholung, UrlaubsStatus::abgelehnt),
    };
    EXPECT_EQ(urlaub::abwesenheitImMonat(antraege, 2025, 3, {}),
              (urlaub::MonatsAbwesenheit {2, 2, 1, 3}));
    EXPECT_EQ(urlaub::abwesenheitImMonat(antraege, 2025, 4, {}),
              (urlaub::MonatsAbwesenheit {3, 0, 0, 0}));
    EXPECT_EQ(urlaub::abwesenheitImMonat(antraege, 2025, 5, {}), urlaub::MonatsAbwesenheit {});
}

TEST(Urlaub, TageUndDatumAlsText)
{
    EXPECT_EQ(urlaub::tageText(20), u"20"_s);
    EXPECT_EQ(urlaub::tageText(20.5), u"20,5"_s);
    EXPECT_EQ(urlaub::tageText(-2.5), u"-2,5"_s);
    EXPECT_EQ(urlaub::anzeigeDatum(u"2026-01-02"_s), u"02.01.2026"_s);
    EXPECT_EQ(urlaub::anzeigeDatum(u"kaputt"_s), u"kaputt"_s);
    EXPECT_EQ(urlaub::datumText(QDate(987, 3, 4)), u"0987-03-04"_s);
    EXPECT_FALSE(urlaub::datumVon(u"2026-02-30"_s));
}

} // namespace urlaubtest

// What last year's rest carries into the new year under each of the member's rules.
TEST(Urlaub, UebertragNachRegel)
{
    const struct
    {
        double rest;
        std::optional<QString> regel;
        double tage;
        std::optional<QDate> verfaellt;
    } faelle[] = {
        {3.5, std::nullopt, 3.5, QDate(2027, 3, 31)},
        {3.5, QStringLiteral("verfaellt_31_03"), 3.5, QDate(2027, 3, 31)},
        {3.5, QStringLiteral("verfaellt_31_12"), 0, std::nullopt},
        {3.5, QStringLiteral("kein_verfall"), 3.5, std::nullopt},
        {0, std::nullopt, 0, std::nullopt},
        {-2, QStringLiteral("kein_verfall"), 0, std::nullopt},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.regel.value_or(QStringLiteral("-")).toStdString());
        const urlaub::Uebertrag u = urlaub::uebertrag(2027, f.rest, f.regel);
        EXPECT_EQ(u.tage, f.tage);
        EXPECT_EQ(u.verfaelltAm, f.verfaellt);
    }
}

// The day carried-over leave lapses on is stored as the instant of that day's midnight where the
// account was made, and kept so (the cloud refuses an account whose date a member's device writes
// back as another instant). Made in Berlin, it is the evening before in UTC and New York; the
// balance there still names the day that was set.
TEST(Urlaub, UebertragVerfaelltInJederZoneAmSelbenTag)
{
    // 31 March 2027, 00:00 in Berlin (UTC+2)
    const QString gespeichert = u"2027-03-30T22:00:00.000Z"_s;
    for (const char *name : {"Europe/Berlin", "UTC", "America/New_York"}) {
        SCOPED_TRACE(name);
        const TestZone hier(name);
        ResturlaubsKonto konto;
        konto.jahr = 2027;
        konto.uebertragVorjahr = 3;
        konto.uebertragVerfaelltAm = arbeitszeitform::liesZeit(gespeichert, QTimeZone(name));
        EXPECT_EQ(urlaub::saldo(2027, konto, 24, {}, {}).uebertragVerfaelltAm, QDate(2027, 3, 31));
        EXPECT_EQ(arbeitszeitform::zeitText(*konto.uebertragVerfaelltAm), gespeichert);
    }
}
