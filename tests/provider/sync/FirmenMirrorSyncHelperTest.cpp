/*
 * Runs the loaders of FirmenMirrorSyncHelper against a scripted Dokumente that answers from
 * memory. The tests fill in answers and failures, start a load, mostly through lade(), and check
 * which copy of a record survived, which queries were asked and what was logged. A load can draw
 * on owned, shared and full-access records, records found by licence key, and the company mirror.
 * The fake keeps its state between loads, so a second load in a test builds on the earlier script.
 */
#include "provider/sync/FirmenMirrorSyncHelper.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers queries from a script keyed by collection and first filter; other calls are unused.
class SkriptDokumente final : public Dokumente
{
public:
    // A query without an entry succeeds with an empty list, since QHash::value() returns a default
    // for an unknown key; tests script only the sources they need.
    QHash<QString, QList<Dokument>> antworten;
    // Checked before antworten, so a key listed here fails even if records are scripted for it.
    QSet<QString> fehlschlaege;
    QStringList gefragt;

    static QString schluessel(const Abfrage &a)
    {
        // Only the first condition's field counts, not its value or later conditions: filtering
        // auftraege by eigentuemerId gives "auftraege:eigentuemerId".
        return a.bedingungen.isEmpty() ? a.sammlung : a.sammlung + u':' + a.bedingungen[0].feld;
    }

    QFuture<QList<Dokument>> abfragen(const Abfrage &abfrage) override
    {
        const QString s = schluessel(abfrage);
        gefragt.append(s);
        QPromise<QList<Dokument>> p;
        p.start();
        if (fehlschlaege.contains(s))
            p.setException(std::make_exception_ptr(CloudFehler(u"unavailable"_s, u"weg"_s)));
        else
            p.addResult(antworten.value(s));
        p.finish();
        return p.future();
    }

    // Fails at once instead of staying pending, so a load that strayed into one of these calls
    // would get an error rather than wait forever.
    template <typename T> static QFuture<T> nie()
    {
        QPromise<T> p;
        p.start();
        p.setException(std::make_exception_ptr(CloudFehler(u"unimplemented"_s)));
        p.finish();
        return p.future();
    }
    QFuture<Dokument> lies(const QString &, Quelle) override { return nie<Dokument>(); }
    QFuture<qint64> zaehle(const Abfrage &) override { return nie<qint64>(); }
    QFuture<void> setze(const QString &, const CloudMap &, Schreibart) override
    {
        return nie<void>();
    }
    QFuture<void> aktualisiere(const QString &, const CloudMap &) override { return nie<void>(); }
    QFuture<void> loesche(const QString &) override { return nie<void>(); }
    QFuture<void> schreibe(const SchreibStapel &) override { return nie<void>(); }
    QFuture<void> fuehreTransaktionAus(std::function<void(Transaktion &)>) override
    {
        return nie<void>();
    }
    std::unique_ptr<Beobachtung>
    beobachte(const QString &, QObject *, DokumentAntwort, FehlerAntwort) override
    {
        return {};
    }
    std::unique_ptr<Beobachtung>
    beobachte(const Abfrage &, QObject *, AbfrageAntwort, FehlerAntwort) override
    {
        return {};
    }
    std::unique_ptr<Beobachtung>
    beobachteSynchron(QObject *, std::function<void()>, FehlerAntwort) override
    {
        return {};
    }
};

// Minimal record for the loader template. herkunft names the source a copy was scripted for, which
// shows the winner when several sources deliver the same id.
struct Satz
{
    QString id;
    QDateTime geaendertAm;
    QString herkunft;
};

Dokument
dok(const QString &id, const QString &zeit, const QString &herkunft, const QString &schluessel = {})
{
    CloudMap daten = {{u"id"_s, id}, {u"geaendertAm"_s, zeit}, {u"herkunft"_s, herkunft}};
    // Without a key the field is absent, not empty. An owned record like that is kept even when
    // loading with K1, as A2 in the first test shows.
    if (!schluessel.isEmpty())
        daten.insert(u"lizenzSchluessel"_s, schluessel);
    return {u"x/"_s + id, id, true, daten};
}

QHash<QString, Satz> lade(SkriptDokumente &d, const QString &firmaId, const QString &schluessel)
{
    // Has to live until the load is done; warte() returns before this local is destroyed.
    QObject kontext;
    return cloudtest::warte(FirmenMirrorSyncHelper::ladeRemoteEintraege<Satz>(
        d,
        u"u1"_s,
        {u"auftraege"_s, firmaId, u"auftraege"_s, u"AuftragSync"_s, schluessel},
        &kontext,
        [](const json::Json &j) {
            // Unparsable text yields an invalid QDateTime, not an exception, hence the explicit
            // throw. For "kaputt" in A4 the loader logs the message and drops just that record.
            const auto zeit = QDateTime::fromString(json::textOder(j, "geaendertAm"), Qt::ISODate);
            if (!zeit.isValid())
                throw Fehler(u"geaendertAm fehlt"_s);
            return Satz {json::textOder(j, "id"), zeit, json::textOder(j, "herkunft")};
        },
        [](const Satz &s) { return s.geaendertAm; },
        [](const Satz &s) { return s.id; }));
}

// These must equal what schluessel() builds, or the fake would quietly answer with empty lists.
// The mirror query has no filter, so its key is the bare collection.
const QString eigene = u"auftraege:eigentuemerId"_s;
const QString geteilt = u"auftraege:freigegebeneUids"_s;
const QString voll = u"auftraege:vollzugriffUids"_s;
const QString lizenz = u"auftraege:lizenzSchluessel"_s;
const QString spiegel = u"firmen/F1/auftraege"_s;

} // namespace

TEST(FirmenMirrorSyncHelper, SpaetereAenderungGewinntGleicheZeitBehaeltDieEigeneKopie)
{
    SkriptDokumente d;
    d.antworten[eigene] = {dok(u"A1"_s, u"2026-01-15T10:00:00"_s, u"eigen"_s),
                           dok(u"A2"_s, u"2026-01-15T10:00:00"_s, u"eigen"_s)};
    d.antworten[spiegel] = {dok(u"A1"_s, u"2026-01-15T10:05:00"_s, u"firma"_s),
                            dok(u"A2"_s, u"2026-01-15T10:00:00"_s, u"firma"_s)};
    d.antworten[lizenz] = {dok(u"A2"_s, u"2026-01-15T10:00:00"_s, u"lizenz"_s, u"K1"_s)};
    const auto r = lade(d, u"F1"_s, u"K1"_s);
    // For A1 the mirror's 10:05 beats the owner's 10:00. All three copies of A2 say 10:00, and an
    // equal time replaces nothing, so the owned copy stays.
    EXPECT_EQ(r.value(u"A1"_s).herkunft, u"firma"_s);
    EXPECT_EQ(r.value(u"A2"_s).herkunft, u"eigen"_s);
    EXPECT_EQ(d.gefragt, (QStringList {eigene, geteilt, voll, lizenz, spiegel}));
}

TEST(FirmenMirrorSyncHelper, EigeneSaetzeEinerAnderenFirmaNurUeberAndereWege)
{
    SkriptDokumente d;
    d.antworten[eigene] = {dok(u"A1"_s, u"2026-01-15T10:00:00"_s, u"eigen"_s, u"K2"_s),
                           dok(u"A3"_s, u"2026-01-15T10:00:00"_s, u"eigen"_s, u"K1"_s)};
    EXPECT_EQ(lade(d, {}, u"K1"_s).keys(), QList<QString> {u"A3"_s});
    // With the default empty key every owned record with a key is skipped.
    EXPECT_TRUE(lade(d, {}, {}).isEmpty());
    // The same A1 with the foreign key K2 is accepted once it arrives through sharing; the key
    // check above concerns owned records.
    d.antworten[geteilt] = {dok(u"A1"_s, u"2026-01-15T10:00:00"_s, u"geteilt"_s, u"K2"_s)};
    EXPECT_EQ(lade(d, {}, u"K1"_s).value(u"A1"_s).herkunft, u"geteilt"_s);
}

TEST(FirmenMirrorSyncHelper, TeilausfallIstKeineLoeschung)
{
    logbuch::Mitschnitt log;
    SkriptDokumente d;
    d.antworten[eigene] = {dok(u"A1"_s, u"2026-01-15T10:00:00"_s, u"eigen"_s)};
    d.antworten[lizenz] = {dok(u"A2"_s, u"2026-01-15T10:00:00"_s, u"lizenz"_s, u"K1"_s)};
    d.antworten[spiegel] = {dok(u"A3"_s, u"2026-01-15T10:00:00"_s, u"firma"_s),
                            dok(u"A4"_s, u"kaputt"_s, u"firma"_s)};
    d.fehlschlaege = {geteilt};
    const auto r = lade(d, u"F1"_s, u"K1"_s);
    // The failed read-list query costs the owner's records too; key and mirror still count.
    EXPECT_FALSE(r.contains(u"A1"_s));
    EXPECT_TRUE(r.contains(u"A2"_s));
    EXPECT_TRUE(r.contains(u"A3"_s));
    EXPECT_FALSE(r.contains(u"A4"_s));
    // The user's three queries run one after another, so the failure of geteilt ends that group
    // before voll is asked.
    EXPECT_FALSE(d.gefragt.contains(voll));
    EXPECT_TRUE(
        log.enthaelt(u"[AuftragSync] Pull eigene/geteilt/voll Fehler: [unavailable] weg"_s));
    EXPECT_TRUE(log.enthaelt(u"[AuftragSync] Parse-Fehler doc A4: geaendertAm fehlt"_s));

    // Replaces the failure set: geteilt works again, which brings A1 back, while key and mirror
    // now fail separately.
    d.fehlschlaege = {lizenz, spiegel};
    const auto s = lade(d, u"F1"_s, u"K1"_s);
    EXPECT_TRUE(s.contains(u"A1"_s));
    EXPECT_TRUE(log.enthaelt(u"[AuftragSync] Pull lizenz Fehler: [unavailable] weg"_s));
    EXPECT_TRUE(log.enthaelt(u"[AuftragSync] Pull firma-Mirror Fehler: [unavailable] weg"_s));
}

// A document whose data name another record than the document is no copy of that record: a
// forged PB1 shared with the user, or a mirror copy under another id, never replaces it.
TEST(FirmenMirrorSyncHelper, DatenMitFremderIdZaehlenNicht)
{
    logbuch::Mitschnitt log;
    SkriptDokumente d;
    // An hour newer than the real A1, so it would win on time alone; the mismatch between document
    // id X and data id A1 is what keeps it out.
    Dokument gefaelscht = dok(u"A1"_s, u"2026-01-15T11:00:00"_s, u"gefälscht"_s);
    gefaelscht.pfad = u"auftraege/X"_s;
    gefaelscht.id = u"X"_s;
    d.antworten[eigene] = {dok(u"A1"_s, u"2026-01-15T10:00:00"_s, u"eigen"_s)};
    d.antworten[geteilt] = {gefaelscht};
    d.antworten[spiegel] = {gefaelscht};
    const auto r = lade(d, u"F1"_s, {});
    EXPECT_EQ(r.keys(), QList<QString> {u"A1"_s});
    EXPECT_EQ(r.value(u"A1"_s).herkunft, u"eigen"_s);
    EXPECT_TRUE(log.enthaelt(u"[AuftragSync] Parse-Fehler doc X: Datensatz-ID \"A1\""_s));
}

TEST(FirmenMirrorSyncHelper, OhneFirmaNurDreiAbfragenUndAbgemeldetKeine)
{
    SkriptDokumente d;
    (void)lade(d, {}, {});
    EXPECT_EQ(d.gefragt, (QStringList {eigene, geteilt, voll}));
    d.gefragt.clear();
    QObject kontext;
    // The empty user id prevents every query, although company and key are both given.
    const auto leer = cloudtest::warte(FirmenMirrorSyncHelper::ladeAngebote(
        d, {}, {u"auftraege"_s, u"F1"_s, u"auftraege"_s, u"AuftragSync"_s, u"K1"_s}, &kontext));
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_TRUE(d.gefragt.isEmpty());
}
