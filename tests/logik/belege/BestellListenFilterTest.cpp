#include "logik/belege/BestellListenFilter.h"

#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

BestellungModel blOrder(const QString &nummer,
                        BestellungStatus status,
                        const QDateTime &datum,
                        const QString &eigentuemer = u"u1"_s,
                        const QString &auftrag = {},
                        const QString &lieferant = u"Elektro Nord"_s)
{
    BestellungModel b = BestellungModel::entwurf(u"L1"_s, lieferant, datum);
    b.id = nummer;
    b.nummer = nummer;
    b.status = status;
    b.datum = datum;
    b.eigentuemerId = eigentuemer;
    b.auftragNummer = auftrag;
    return b;
}

QStringList blNummern(const QList<BestellungModel> &l, const QList<qsizetype> &treffer)
{
    QStringList n;
    for (qsizetype i : treffer)
        n << l[i].nummer;
    return n;
}

} // namespace

// Each filter alone and together over one fixed set, newest order date first: a blank search
// keeps all, lower case finds an upper-case customer-order number, "Nur meine" keeps only the
// user's and nothing without a user, a one-day range holds its 00:00 order and not the next
// day's 00:00, and a status keeps only that status.
TEST(BestellListenFilter, FilterUndReihenfolge)
{
    using bestellung::ListenFilter;
    const QDate tag(2026, 3, 10);
    const QList<BestellungModel> l {
        blOrder(u"BE-1"_s, BestellungStatus::entwurf, QDateTime(tag, QTime(0, 0))),
        blOrder(u"BE-2"_s,
                BestellungStatus::bestellt,
                QDateTime(tag, QTime(23, 59, 59)),
                u"u2"_s,
                u"AU-2026-0007"_s),
        blOrder(u"BE-3"_s, BestellungStatus::storniert, QDateTime(tag.addDays(1), QTime(0, 0))),
        blOrder(u"BE-4"_s,
                BestellungStatus::bestellt,
                QDateTime(tag.addDays(-1), QTime(12, 0)),
                u"u1"_s,
                {},
                u"Großhandel Süd"_s),
    };
    struct Fall
    {
        const char *name;
        ListenFilter filter;
        QString nutzer;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"ohne Filter, neueste zuerst", {}, u"u1"_s, {u"BE-3"_s, u"BE-2"_s, u"BE-1"_s, u"BE-4"_s}},
        {"nur Leerzeichen",
         {.suche = u"   "_s},
         u"u1"_s,
         {u"BE-3"_s, u"BE-2"_s, u"BE-1"_s, u"BE-4"_s}},
        {"Auftragsnummer klein", {.suche = u" au-2026 "_s}, u"u1"_s, {u"BE-2"_s}},
        {"Lieferant mit Umlaut", {.suche = u"SÜD"_s}, u"u1"_s, {u"BE-4"_s}},
        {"Nummer", {.suche = u"be-3"_s}, u"u1"_s, {u"BE-3"_s}},
        {"nur meine", {.nurMeine = true}, u"u2"_s, {u"BE-2"_s}},
        {"nur meine ohne Nutzer",
         {.nurMeine = true},
         {},
         {u"BE-3"_s, u"BE-2"_s, u"BE-1"_s, u"BE-4"_s}},
        {"ein Tag", {.von = tag, .bis = tag}, u"u1"_s, {u"BE-2"_s, u"BE-1"_s}},
        {"Status", {.status = BestellungStatus::bestellt}, u"u1"_s, {u"BE-2"_s, u"BE-4"_s}},
        {"zusammen",
         {.status = BestellungStatus::bestellt,
          .nurMeine = true,
          .von = tag.addDays(-1),
          .bis = tag},
         u"u1"_s,
         {u"BE-4"_s}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(blNummern(l, bestellung::filtere(l, f.filter, f.nutzer)), f.erwartet) << f.name;
}

// The range chip writes both days without the year; the picker's proposal is the same day a
// month back, a day February lacks running on into March as calendar arithmetic does.
TEST(BestellListenFilter, ZeitraumTextUndVorschlag)
{
    EXPECT_EQ(bestellung::zeitraumText(std::nullopt, std::nullopt), u"Datum"_s);
    EXPECT_EQ(bestellung::zeitraumText(QDate(2026, 3, 3), QDate(2026, 4, 14)),
              u"03.03. – 14.04."_s);
    EXPECT_EQ(bestellung::zeitraumVorschlagVon(QDate(2026, 3, 31)), QDate(2026, 3, 3));
    EXPECT_EQ(bestellung::zeitraumVorschlagVon(QDate(2028, 3, 31)), QDate(2028, 3, 2));
    EXPECT_EQ(bestellung::zeitraumVorschlagVon(QDate(2026, 1, 15)), QDate(2025, 12, 15));
}
