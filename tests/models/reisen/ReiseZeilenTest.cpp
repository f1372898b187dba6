/*
 * Checks how business trips and their expense items are turned into stored rows and cloud JSON and
 * read back, and how an item's net amount and account are worked out. Helpers build one filled-in
 * trip and one small item; the tests convert these, often spoil single fields, and compare what
 * comes back. Reading yields an optional: a spoiled essential field gives an empty result, a
 * lesser one a default. ASSERT_TRUE therefore stands before an optional is dereferenced for
 * several checks.
 */
#include "kern/json/Json.h"
#include "models/reisen/Geschaeftsreise.h"
#include "models/reisen/ReisePosition.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A moment in March 2026 at five past the hour: reiseZeit(2) is 2026-03-02 08:05, the text
// ZeileHinUndZurueck expects. The day must exist in March, or the QDateTime is invalid.
QDateTime reiseZeit(int tag, int stunde = 8)
{
    return QDateTime(QDate(2026, 3, tag), QTime(stunde, 5));
}

Geschaeftsreise volleReise()
{
    Geschaeftsreise r = reise::entwurf(reiseZeit(2),
                                       reiseZeit(3),
                                       u"Montage"_s,
                                       u"GR-2026-0000001"_s,
                                       u"u1"_s,
                                       u"K"_s,
                                       reiseZeit(1));
    // 07:05, an hour before the trip's start at 08:05, so mixing up the two times breaks the
    // comparison.
    r.abfahrtsZeit = reiseZeit(2, 7);
    r.kundeId = u"k9"_s;
    r.kundeName = u"Müller GmbH"_s;
    // Status and refund mode differ from entwurf and bank, the values unknown texts fall back to,
    // so losing either on the way shows.
    r.status = GeschaeftsreiseStatus::abrechnungsbereit;
    r.erstattungsModus = ReiseErstattungsModus::mitarbeiterVerrechnung;
    r.gesamtBetragInCent = 14700;
    return r;
}

// Only rate and amount vary; two calls with equal arguments build equal items, which the last
// comparison of this file relies on.
ReisePosition reisePos(double mwst, qint64 cent)
{
    ReisePosition p;
    p.id = u"p"_s;
    p.reiseId = u"r"_s;
    p.typ = ReisePositionTyp::beleg;
    p.kategorie = ReiseKategorie::nebenkosten;
    p.datum = reiseZeit(2);
    p.erstelltAm = p.datum;
    p.geaendertAm = p.datum;
    p.mwstProzent = mwst;
    p.betragInCent = cent;
    return p;
}

} // namespace

TEST(Geschaeftsreise, ZeileHinUndZurueck)
{
    const Geschaeftsreise r = volleReise();
    const auto wieder = reise::ausZeile(reise::zeile(r));
    ASSERT_TRUE(wieder);
    EXPECT_EQ(*wieder, r);
    // Equality alone would also pass if writing and reading shared a wrong format; this pins the
    // stored text, with milliseconds and no zone suffix.
    EXPECT_EQ(reise::zeile(r).value(u"von_iso"_s).toString(), u"2026-03-02T08:05:00.000"_s);
}

// Stored texts read by exact match; everything else takes the default rather than failing.
TEST(Geschaeftsreise, NachsichtigeZeilen)
{
    QVariantMap z = reise::zeile(volleReise());
    z[u"status"_s] = u"Genehmigt"_s;
    z[u"erstattungs_modus"_s] = u"karte"_s;
    // A typed null variant plays the database NULL: it reads as DE, while the empty text set
    // further down is kept.
    z[u"ziel_land"_s] = QVariant(QMetaType::fromType<QString>());
    z[u"abfahrts_iso"_s] = u"gestern"_s;
    // The fraction is cut off, not rounded: 12.9 reads as 12, not 13.
    z[u"gesamt_betrag_cent"_s] = 12.9;
    const auto r = reise::ausZeile(z);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, GeschaeftsreiseStatus::entwurf);
    EXPECT_EQ(r->erstattungsModus, ReiseErstattungsModus::bank);
    EXPECT_EQ(r->zielLand, u"DE"_s);
    EXPECT_FALSE(r->abfahrtsZeit);
    EXPECT_EQ(r->gesamtBetragInCent, 12);

    z[u"ziel_land"_s] = u""_s;
    EXPECT_EQ(reise::ausZeile(z)->zielLand, u""_s) << "an empty country stays empty";
    // Each round spoils one column of a fresh copy. The row z was just read successfully despite
    // its odd values, so the refusal comes from that column alone.
    for (const QString &spalte : {u"id"_s, u"von_iso"_s, u"bis_iso"_s, u"erstellt_iso"_s}) {
        QVariantMap kaputt = z;
        kaputt[spalte] = u"kein Datum"_s;
        // "kein Datum" would be a usable id, so the id is made null instead.
        if (spalte == u"id"_s)
            kaputt[spalte] = QVariant(QMetaType::fromType<QString>());
        EXPECT_FALSE(reise::ausZeile(kaputt)) << spalte.toStdString();
    }
}

TEST(Geschaeftsreise, CloudFormOhneUngesetzteFelder)
{
    const Geschaeftsreise r = reise::entwurf(
        reiseZeit(2), reiseZeit(2), u""_s, u"GR-2026-0000002"_s, u"u1"_s, u"K"_s, reiseZeit(1));
    const json::Json j = reise::alsJson(r);
    // Unset fields must be absent altogether: contains() is also true for a key that holds null.
    for (const char *k : {"abfahrtsZeit",
                          "rueckkehrZeit",
                          "kundeId",
                          "projektId",
                          "genehmigerUid",
                          "genehmigtAm",
                          "abgerechnetAm",
                          "eingangsRechnungId",
                          "syncStatus"})
        EXPECT_FALSE(j.contains(k)) << k;
    // Keys keep the order they were written in; a sorted object would put geaendertAm before id.
    EXPECT_EQ(j.begin().key(), "id");
    EXPECT_EQ(j["status"], "entwurf");
    // The counterpart: once set, the customer id is written under this very key, so its absence
    // above is no misspelling.
    EXPECT_TRUE(reise::alsJson(volleReise()).contains("kundeId"));
}

// Another device reads the trip and its item back from their cloud forms as they were written;
// a copy without its change time, or no object at all, is refused rather than half read.
TEST(Geschaeftsreise, CloudFormenHinUndZurueck)
{
    Geschaeftsreise r = volleReise();
    r.syncStatus = GeschaeftsreiseSyncStatus::synced;
    auto wieder = reise::ausJson(reise::alsJson(r));
    ASSERT_TRUE(wieder);
    EXPECT_EQ(*wieder, r);
    const Geschaeftsreise leer = reise::entwurf(
        reiseZeit(2), reiseZeit(2), u""_s, u"GR-2026-0000002"_s, u"u1"_s, u"K"_s, reiseZeit(1));
    wieder = reise::ausJson(reise::alsJson(leer));
    ASSERT_TRUE(wieder);
    EXPECT_FALSE(wieder->kundeId);
    EXPECT_FALSE(wieder->genehmigtAm);

    ReisePosition p = reisePos(7, 12345);
    // A fraction, so reading the quantity as a whole number would show.
    p.menge = 2.5;
    p.notiz = u"Hotel \"Zur Post\""_s;
    p.inklusiveFruehstueck = true;
    p.datevKonto = 4666;
    const auto pw = reiseposition::ausJson(reiseposition::alsJson(p));
    ASSERT_TRUE(pw);
    EXPECT_EQ(*pw, p);

    json::Json ohneZeit = reise::alsJson(r);
    ohneZeit.erase("geaendertAm");
    EXPECT_FALSE(reise::ausJson(ohneZeit));
    EXPECT_FALSE(reise::ausJson(json::Json::array()));
    json::Json posKaputt = reiseposition::alsJson(p);
    // A number where a date text belongs refuses the item.
    posKaputt["datum_iso"] = 17;
    EXPECT_FALSE(reiseposition::ausJson(posKaputt));
}

TEST(ReisePosition, NettoBetraege)
{
    struct Fall
    {
        double mwst;
        qint64 brutto;
        qint64 netto;
    };
    // Net is gross * 100 / (100 + rate), rounded to the nearest cent: 999 at 19 % is 839.50 short
    // of a hair, so 839, and 1 is 0.84, so 1. Negative amounts keep their sign.
    for (const Fall &f : {Fall {19, 11900, 10000},
                          Fall {7, 10700, 10000},
                          Fall {0, 1000, 1000},
                          Fall {19, 999, 839},
                          Fall {19, 1, 1},
                          Fall {19, -11900, -10000}}) {
        EXPECT_EQ(reiseposition::nettoInCent(reisePos(f.mwst, f.brutto)), f.netto)
            << f.brutto << " @ " << f.mwst;
    }
}

TEST(ReisePosition, KontoUndKategorieAusUnvollstaendigerZeile)
{
    ReisePosition p = reisePos(19, 100);
    p.datevKonto = 4650;
    EXPECT_EQ(reiseposition::effektivesDatevKonto(p), 4650);
    // A positive account on the item wins; -3 counts as none, and this item falls back to 4670.
    p.datevKonto = -3;
    EXPECT_EQ(reiseposition::effektivesDatevKonto(p), 4670);

    const QVariant null(QMetaType::fromType<QString>());
    struct Fall
    {
        QString typ;
        ReiseKategorie kategorie;
        double mwst;
    };
    // With category and rate missing, both follow from the type text: verpflegungGross gives 0 %
    // although the row was built with 19. The capital in "Beleg" matches no type, hence sonstiges.
    for (const Fall &f : {Fall {u"kmPauschale"_s, ReiseKategorie::fahrt, 19},
                          Fall {u"verpflegungGross"_s, ReiseKategorie::verpflegungPauschale, 0},
                          Fall {u"beleg"_s, ReiseKategorie::nebenkosten, 19},
                          Fall {u"Beleg"_s, ReiseKategorie::sonstiges, 19}}) {
        QVariantMap z = reiseposition::zeile(reisePos(19, 100));
        z[u"typ"_s] = f.typ;
        z[u"kategorie"_s] = u""_s;
        z[u"mwst_prozent"_s] = null;
        const auto gelesen = reiseposition::ausZeile(z);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->kategorie, f.kategorie) << f.typ.toStdString();
        EXPECT_EQ(gelesen->mwstProzent, f.mwst) << f.typ.toStdString();
    }

    QVariantMap z = reiseposition::zeile(reisePos(7, 100));
    // A flag is set by the number 1, even as the double 1.0; 2 does not count as true.
    z[u"inklusive_mittag"_s] = 2;
    z[u"inklusive_abend"_s] = 1.0;
    z[u"menge"_s] = null;
    z[u"einheit"_s] = null;
    const auto gelesen = reiseposition::ausZeile(z);
    ASSERT_TRUE(gelesen);
    EXPECT_FALSE(gelesen->inklusiveMittag);
    EXPECT_TRUE(gelesen->inklusiveAbend);
    EXPECT_EQ(gelesen->menge, 0) << "a NULL quantity reads 0, though the column default is 1";
    EXPECT_EQ(gelesen->einheit, u"Stk"_s);
    // An empty optional never equals a plain value, so this fails cleanly without a check
    // beforehand.
    EXPECT_EQ(reiseposition::ausZeile(reiseposition::zeile(reisePos(7, 100))), reisePos(7, 100));
}
