/*
 * Drives the uploader of pending rows against a row source in memory and a write callback in place
 * of the cloud. In each pass the uploader asks the source for open rows, writes them by path and
 * marks the successful ones as uploaded; the tests read the result from the recorded paths, the
 * rows' flags, the signal and the log. Timers run on a TestUhr, so the schedule is checked to the
 * millisecond without waiting.
 */
#include "provider/sync/AusstehendUpload.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/sync/AusstehendeZeilen.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Time-clock rows in memory, as the company database would hand them over.
struct StempelZeilen final : AusstehendeZeilen
{
    struct Zeile
    {
        AusstehendeZeile daten;
        bool synced = false;
    };
    QList<Zeile> zeilen;
    int neuGeladen = 0;

    QString name() const override { return u"Stempel"_s; }
    QString sammlung() const override { return u"stempelzeiten"_s; }
    // Returns at most `grenze` rows in list order. Synced and excluded rows are skipped before the
    // limit counts, so rows the uploader has given up on take no places from those behind them.
    QList<AusstehendeZeile> offene(int grenze, const QSet<QString> &ausser) override
    {
        QList<AusstehendeZeile> liste;
        for (const Zeile &z : std::as_const(zeilen))
            if (!z.synced && !ausser.contains(z.daten.id) && liste.size() < grenze)
                liste << z.daten;
        return liste;
    }
    void alsHochgeladen(const QString &id) override
    {
        for (Zeile &z : zeilen)
            if (z.daten.id == id)
                z.synced = true;
    }
    // Only counts the calls, so a test can tell which passes asked for a reload.
    void neuLaden() override { ++neuGeladen; }

    [[nodiscard]] int ausstehend() const
    {
        return static_cast<int>(
            std::count_if(zeilen.begin(), zeilen.end(), [](const Zeile &z) { return !z.synced; }));
    }
};

AusstehendeZeile stempelZeile(const QString &id, const QString &schluessel = u"LIZ-1"_s)
{
    return {id, schluessel, CloudMap {{u"id"_s, id}}, {}};
}

// The uploader with one kind of rows and a cloud that answers at once, or with the error
// `verweigert` gives for a path.
struct UploadUmgebung
{
    TestUhr uhr;
    // The constructor hands this object to the uploader, which owns it from then on. The raw
    // pointer stays only so that tests can fill and inspect the rows, and is valid as long as
    // `upload` lives.
    StempelZeilen *stempel = new StempelZeilen;
    QStringList geschrieben;
    // Left empty, each write succeeds.
    std::function<std::optional<CloudFehler>(const QString &pfad)> stoerung;
    AusstehendUpload upload {uhr, [this](const QString &pfad, const CloudMap &) {
                                 // Recorded before the failure is decided, so `geschrieben` counts
                                 // attempts and not successes.
                                 geschrieben << pfad;
                                 QPromise<void> p;
                                 p.start();
                                 if (stoerung)
                                     if (auto f = stoerung(pfad))
                                         p.setException(std::make_exception_ptr(*f));
                                 p.finish();
                                 return p.future();
                             }};

    UploadUmgebung() { upload.registriere(std::unique_ptr<AusstehendeZeilen>(stempel)); }

    // Runs one pass to its end and returns how many writes it tried, refused ones included.
    int durchgang()
    {
        const qsizetype vorher = geschrieben.size();
        cloudtest::warte(upload.syncPending());
        return static_cast<int>(geschrieben.size() - vorher);
    }
};

} // namespace

TEST(AusstehendUpload, HundertZwanzigZeilenInFuenfzigFuenfzigZwanzig)
{
    UploadUmgebung u;
    for (int i = 0; i < 120; ++i)
        u.stempel->zeilen << StempelZeilen::Zeile {stempelZeile(u"s%1"_s.arg(i)), false};
    // One pass takes at most 50 rows. Uploaded rows are marked and no longer offered, so 120 rows
    // need passes of 50, 50 and 20.
    EXPECT_EQ(u.durchgang(), 50);
    EXPECT_EQ(u.durchgang(), 50);
    EXPECT_EQ(u.durchgang(), 20);
    EXPECT_EQ(u.durchgang(), 0);
    EXPECT_EQ(u.stempel->ausstehend(), 0);
    // The fourth pass found nothing to upload and therefore triggered no reload.
    EXPECT_EQ(u.stempel->neuGeladen, 3);
    EXPECT_EQ(u.geschrieben.first(), u"firmenLizenzen/LIZ-1/stempelzeiten/s0"_s);
}

// A row that can never reach the cloud is reported once with its reason and left out of later
// passes; it stays pending. A passing failure is tried again on every pass.
TEST(AusstehendUpload, NieHochladbarEinmalGemeldetNichtsVerworfen)
{
    UploadUmgebung u;
    AusstehendeZeile unlesbar = stempelZeile(u"kaputt"_s);
    // A row whose data could not be read arrives without a document and with the read error as its
    // reason.
    unlesbar.daten.reset();
    unlesbar.lesefehler = u"ende_iso unlesbar"_s;
    u.stempel->zeilen = {{stempelZeile(u"gut"_s), false},
                         {stempelZeile(u"ohneFirma"_s, {}), false},
                         {stempelZeile(u"fremd"_s, u"../andere"_s), false},
                         {stempelZeile(u"verweigert"_s), false},
                         {stempelZeile(u"wackelt"_s), false},
                         {unlesbar, false}};
    // One refusal is final and one is temporary; the code of the CloudFehler is what tells them
    // apart.
    u.stoerung = [](const QString &pfad) -> std::optional<CloudFehler> {
        if (pfad.endsWith(u"/verweigert"_s))
            return CloudFehler(u"permission-denied"_s, u"Kein Mitglied der Firma"_s);
        if (pfad.endsWith(u"/wackelt"_s))
            return CloudFehler(u"unavailable"_s);
        return std::nullopt;
    };
    QList<NichtHochladbar> gemeldet;
    QObject::connect(&u.upload, &AusstehendUpload::nichtHochladbarGemeldet, [&](const auto &z) {
        gemeldet << z;
    });
    logbuch::Mitschnitt log;
    // Three passes, so that one attempt and repeated attempts give different counts below.
    for (int i = 0; i < 3; ++i)
        (void)u.durchgang();

    QStringList ids;
    for (const auto &g : gemeldet)
        ids << g.id;
    // Each id appears once despite three passes, in row order. wackelt is absent because its
    // failure may pass.
    EXPECT_EQ(ids, (QStringList {u"ohneFirma"_s, u"fremd"_s, u"verweigert"_s, u"kaputt"_s}));
    EXPECT_EQ(gemeldet[0].grund, u"Kein Firmenschlüssel"_s);
    EXPECT_EQ(gemeldet[1].grund, u"Ungültiger Firmenschlüssel"_s);
    EXPECT_TRUE(gemeldet[2].grund.contains(u"permission-denied"_s));
    EXPECT_EQ(gemeldet[3].grund, u"ende_iso unlesbar"_s);
    EXPECT_EQ(u.upload.nichtHochladbar(), gemeldet);
    // The final refusal is tried once and then excluded, the temporary one in each of the three
    // passes.
    EXPECT_EQ(u.geschrieben.count(u"firmenLizenzen/LIZ-1/stempelzeiten/verweigert"_s), 1);
    EXPECT_EQ(u.geschrieben.count(u"firmenLizenzen/LIZ-1/stempelzeiten/wackelt"_s), 3);
    EXPECT_FALSE(u.geschrieben.join(u'|').contains(u"andere"_s)) << "never beside the company";
    // Nothing dropped: all but the good one still wait in the database.
    EXPECT_EQ(u.stempel->ausstehend(), 5);
    // The log follows the attempts: one line for each failed write.
    EXPECT_EQ(log.zeilen().filter(u"Stempel-Sync-Fehler wackelt"_s).size(), 3);
    EXPECT_EQ(log.zeilen().filter(u"Stempel-Sync-Fehler verweigert"_s).size(), 1);
}

TEST(AusstehendUpload, ZeitplanUndEinStart)
{
    UploadUmgebung u;
    u.stempel->zeilen << StempelZeilen::Zeile {stempelZeile(u"a"_s), false};
    cloudtest::warte(u.upload.syncJetzt());
    EXPECT_TRUE(u.geschrieben.isEmpty()) << "nothing before the start";

    // The uploader may already hold timers of its own, so only the difference is checked.
    const int vorher = u.uhr.aktiveWecker();
    u.upload.starten();
    u.upload.starten();
    EXPECT_EQ(u.uhr.aktiveWecker(), vorher + 2) << "one first pass, one periodic timer";
    // The first pass is due 5,000 ms after the start. Processing events here would let a pass that
    // came too early show itself.
    u.uhr.vorspulen(4'999);
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.geschrieben.isEmpty());
    u.uhr.vorspulen(1);
    cloudtest::warteBis([&] { return u.geschrieben.size() == 1; });
    // The periodic timer counts from the start, not from the first pass.
    u.stempel->zeilen << StempelZeilen::Zeile {stempelZeile(u"b"_s), false};
    // 5,000 + 54,999 makes 59,999 ms since the start; the next millisecond completes the minute.
    u.uhr.vorspulen(54'999);
    QCoreApplication::processEvents();
    EXPECT_EQ(u.geschrieben.size(), 1);
    u.uhr.vorspulen(1);
    cloudtest::warteBis([&] { return u.geschrieben.size() == 2; });
}

TEST(AusstehendUpload, LaufenderDurchgangWirdNichtVerdoppelt)
{
    TestUhr uhr;
    auto *stempel = new StempelZeilen;
    stempel->zeilen << StempelZeilen::Zeile {stempelZeile(u"a"_s), false};
    // QPromise can only be moved, so the shared pointer lets the list and the callback hold the
    // same one. Kept unfinished, it holds the pass open.
    QList<std::shared_ptr<QPromise<void>>> offen;
    AusstehendUpload upload(uhr, [&](const QString &, const CloudMap &) {
        auto p = std::make_shared<QPromise<void>>();
        p->start();
        offen << p;
        return p->future();
    });
    upload.registriere(std::unique_ptr<AusstehendeZeilen>(stempel));
    QFuture<void> erster = upload.syncPending();
    // While the first pass waits for its write, a second call returns a finished future at once
    // and writes nothing.
    QFuture<void> zweiter = upload.syncPending();
    EXPECT_TRUE(zweiter.isFinished());
    EXPECT_EQ(offen.size(), 1);
    // Only now does the write succeed, and the first pass can mark its row.
    offen.first()->finish();
    cloudtest::warte(erster);
    EXPECT_EQ(stempel->ausstehend(), 0);
}
