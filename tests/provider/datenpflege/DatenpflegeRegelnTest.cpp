#include "provider/datenpflege/DatenpflegeRegeln.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

namespace datenpflegeregelntest {

using namespace Qt::StringLiterals;
using namespace datenpflege;
using namespace belegsammlung;

namespace {

Dokument regelDok(const QString &id, const CloudMap &daten)
{
    return {u"rechnungen/"_s + id, id, true, daten};
}

const Belegsammlung &regelArt(const QString &typ)
{
    return *finde(typ);
}

} // namespace

// The end of the retention is 31 December of the document's year plus the kind's years,
// 23:59:59 local time; the date comes from the kind's field, a timestamp or ISO text.
TEST(DatenpflegeRegeln, FristEndeUndDatum)
{
    const Belegsammlung &rechnung = regelArt(u"rechnungen"_s);
    const CloudMap juni2014 = {{u"datum"_s, u"2014-06-15"_s}};
    const auto datum = belegDatum(juni2014, rechnung);
    ASSERT_TRUE(datum);
    const QDateTime letzte(QDate(2024, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(aufbewahrungsEnde(*datum, 10), letzte);
    EXPECT_FALSE(fristAbgelaufen(datum, 10, letzte));
    EXPECT_TRUE(fristAbgelaufen(datum, 10, letzte.addMSecs(1)));
    EXPECT_TRUE(fristAbgelaufen(datum, 10, QDateTime(QDate(2025, 1, 1), QTime(0, 0))));

    const struct
    {
        const char *fall;
        QString typ;
        CloudMap daten;
        std::optional<QDate> tag;
    } faelle[] = {
        {"ISO mit Zeit",
         u"angebote"_s,
         {{u"datum"_s, u"2024-03-07T10:15:00.000"_s}},
         QDate(2024, 3, 7)},
        {"Zeitstempel",
         u"auftraege"_s,
         {{u"datum"_s, Zeitstempel::aus(QDateTime(QDate(2023, 5, 2), QTime(12, 0)))}},
         QDate(2023, 5, 2)},
        {"Wartung liest startDatum",
         u"wartungsvertraege"_s,
         {{u"datum"_s, u"2010-01-01"_s}, {u"startDatum"_s, u"2019-09-09"_s}},
         QDate(2019, 9, 9)},
        {"Ersatzfeld der Stores",
         u"angebote"_s,
         {{u"erstelltAm"_s, u"2021-02-03"_s}},
         QDate(2021, 2, 3)},
        {"unlesbar", u"angebote"_s, {{u"datum"_s, u"gestern"_s}}, std::nullopt},
        {"Zahl", u"angebote"_s, {{u"datum"_s, 20240101}}, std::nullopt},
        {"fehlt", u"angebote"_s, {}, std::nullopt},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto d = belegDatum(f.daten, regelArt(f.typ));
        EXPECT_EQ(d ? std::optional(d->date()) : std::nullopt, f.tag);
    }
    // Undated: kept whatever the time.
    EXPECT_FALSE(fristAbgelaufen(std::nullopt, 6, QDateTime(QDate(2999, 1, 1), QTime(0, 0))));
}

// More than 30 user ids: in runs of 30, each id once; a document that two runs return is
// counted and listed once.
TEST(DatenpflegeRegeln, UidLaeufeUndZusammenfuehren)
{
    QStringList uids;
    for (int i = 0; i < 65; ++i)
        uids << u"u%1"_s.arg(i);
    uids << u"u3"_s << u"u40"_s;
    const QList<QStringList> laeufe = uidChunks(uids);
    ASSERT_EQ(laeufe.size(), 3);
    EXPECT_EQ(laeufe[0].size(), 30);
    EXPECT_EQ(laeufe[1].size(), 30);
    EXPECT_EQ(laeufe[2], (QStringList {u"u60"_s, u"u61"_s, u"u62"_s, u"u63"_s, u"u64"_s}));
    EXPECT_TRUE(uidChunks({}).isEmpty());

    const Dokument a = regelDok(u"a"_s, {{u"datum"_s, u"2010-01-01"_s}});
    const Dokument b = regelDok(u"b"_s, {{u"datum"_s, u"2030-01-01"_s}});
    const Dokument c = regelDok(u"c"_s, {});
    const QList<Dokument> alle = zusammenfuehren({{a, b}, {b, c}});
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle[2].id, u"c"_s);
    EXPECT_EQ(
        statistik(alle, regelArt(u"rechnungen"_s), QDateTime(QDate(2026, 1, 15), QTime(9, 0))),
        (BelegStats {3, 1, 2}));
}

TEST(DatenpflegeRegeln, TitelUndMonatsgruppen)
{
    const struct
    {
        CloudMap daten;
        QString titel;
        QString kurz;
    } faelle[] = {
        {{{u"nummer"_s, u"R-1"_s}, {u"kundeName"_s, u"Huber"_s}}, u"R-1 · Huber"_s, u"R-1"_s},
        {{{u"nummer"_s, CloudWert()}, {u"belegnummer"_s, u"B-7"_s}}, u"B-7"_s, u"B-7"_s},
        {{{u"lieferantName"_s, u"Großhandel"_s}}, u"Großhandel"_s, u"abcdefgh…"_s},
        {{{u"kundeName"_s, u""_s}}, u""_s, u"abcdefgh…"_s},
        {{}, u"abcdefghijk"_s, u"abcdefgh…"_s},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(anzeigeTitel(f.daten, u"abcdefghijk"_s), f.titel);
        EXPECT_EQ(kurzTitel(f.daten, u"abcdefghijk"_s), f.kurz);
    }

    const QList<MonatsGruppe> gruppen =
        monatsGruppen({regelDok(u"a"_s, {{u"datum"_s, u"2024-03-02"_s}}),
                       regelDok(u"b"_s, {}),
                       regelDok(u"c"_s, {{u"datum"_s, u"2024-03-20"_s}}),
                       regelDok(u"d"_s, {{u"datum"_s, u"2025-01-05"_s}})},
                      regelArt(u"rechnungen"_s));
    ASSERT_EQ(gruppen.size(), 3);
    EXPECT_EQ(gruppen[0].titel, u"Januar 2025"_s);
    EXPECT_EQ(gruppen[1].titel, u"März 2024"_s);
    EXPECT_EQ(gruppen[1].schluessel, u"2024-03"_s);
    ASSERT_EQ(gruppen[1].eintraege.size(), 2);
    EXPECT_EQ(gruppen[1].eintraege[0].belegId, u"c"_s);
    EXPECT_EQ(gruppen[2].titel, u"Datum unbekannt"_s);
}

TEST(DatenpflegeRegeln, WerDatenpflegenDarf)
{
    const struct
    {
        const char *fall;
        BerechtigungsEingaben e;
        bool darf;
    } faelle[] = {
        {"nicht angemeldet", {u""_s, false, false, {}, {}}, false},
        {"Firma lädt", {u"a@x.de"_s, true, true, {}, {}}, false},
        {"ohne Firma", {u"a@x.de"_s, false, false, {}, {}}, true},
        {"Inhaber", {u"A@x.de "_s, false, true, u"a@x.de"_s, {}}, true},
        {"Admin, Schreibweise anders",
         {u"a@x.de"_s, false, true, u"chef@x.de"_s, {{u" A@X.de"_s, u"admin"_s}}},
         true},
        {"Datenpfleger",
         {u"a@x.de"_s, false, true, u"c@x.de"_s, {{u"a@x.de"_s, u"datenpfleger"_s}}},
         true},
        {"Monteur", {u"a@x.de"_s, false, true, u"c@x.de"_s, {{u"a@x.de"_s, u"monteur"_s}}}, false},
        {"kein Eintrag",
         {u"a@x.de"_s, false, true, u"c@x.de"_s, {{u"b@x.de"_s, u"admin"_s}}},
         false},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(darfDatenpflegen(f.e), f.darf) << f.fall;
}

// Without a company the log asks for the user's own 50 newest entries, never for all.
TEST(DatenpflegeRegeln, AuditAbfrage)
{
    const Abfrage firma = auditAbfrage(u"K1"_s, u"u1"_s);
    EXPECT_EQ(firma.grenze, 200);
    ASSERT_EQ(firma.bedingungen.size(), 1);
    EXPECT_EQ(firma.bedingungen[0].wert, CloudWert(u"K1"_s));
    const Abfrage allein = auditAbfrage({}, u"u1"_s);
    EXPECT_EQ(allein.grenze, 50);
    ASSERT_EQ(allein.bedingungen.size(), 2);
    EXPECT_EQ(allein.bedingungen[1].feld, u"aufruferUid"_s);
    EXPECT_EQ(allein.bedingungen[1].wert, CloudWert(u"u1"_s));

    const CloudMap eintrag = {{u"aktion"_s, u"belegLoeschen"_s},
                              {u"belegTyp"_s, u"rechnungen"_s},
                              {u"belegId"_s, u"r1"_s},
                              {u"aufruferEmail"_s, u"a@x.de"_s}};
    EXPECT_EQ(auditTitel(eintrag), u"belegLoeschen · rechnungen · r1"_s);
    EXPECT_EQ(auditUntertitel(eintrag), u"? · a@x.de (?)\n"_s);
}

} // namespace datenpflegeregelntest
