// A process killed at a random moment while it writes to the area stores loses no write it had
// acknowledged and leaves no row half-written, in every area on the area-store frame.
#include "models/belege/WartungsvertragModel.h"
#include "models/kunden/KundeModel.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/bereich/BereichsStoreInstanz.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The parent passes the child its folder and its first record number through these variables; the
// folder also serves as the switch that lets the child case run.
const QString ordnerVariable = u"QV_ABSTURZ_ORDNER"_s;
const QString anfangVariable = u"QV_ABSTURZ_ANFANG"_s;
// Record times are counted from this constant, so building the n-th record again gives the same
// times in parent and child.
const QDateTime zeit(QDate(2025, 3, 7), QTime(9, 0));

// One area as the test drives it: its file, its descriptor and the n-th record.
template <typename T> struct AbsturzBereich
{
    // Used both as the file name, "kunden" giving kunden.db, and as the middle part of the
    // acknowledgement line, so it must not contain a '|'.
    QString name;
    BereichsArt<T> art;
    // Must give the same id for the same number each time, because a later change finds its record
    // by building it again.
    std::function<T(int)> satz;
};

AbsturzBereich<KundeModel> kundenBereich()
{
    return {u"kunden"_s, KundenListeNotifier::art(), [](int i) {
                KundeModel k = KundeModel::neu(
                    u"K-%1"_s.arg(i), u"Firma %1 Licht GmbH"_s.arg(i), zeit.addSecs(i));
                // Set after neu() so that the id follows from the number alone.
                k.id = u"K%1"_s.arg(i);
                // Lengths run from 200 (i = 0) to 699 (i = 499) and then start over, so rows
                // differ in size.
                k.notizen = QString(200 + i % 500, u'x');
                return k;
            }};
}

AbsturzBereich<WartungsvertragModel> wartungsBereich()
{
    return {u"wartung"_s, WartungsvertragNotifier::art(), [](int i) {
                WartungsvertragModel v = WartungsvertragModel::neu(
                    u"Wartung %1"_s.arg(i), {}, u"k%1@licht.de"_s.arg(i), u"Kunde"_s, {}, zeit);
                v.id = u"V%1"_s.arg(i);
                v.nummer = u"WV-%1"_s.arg(i);
                v.geaendertAm = zeit.addSecs(i);
                return v;
            }};
}

AbsturzBereich<BelegAnhangModel> anhangBereich()
{
    return {u"anhaenge"_s, BelegAnhaengeStore::art(), [](int i) {
                BelegAnhangModel a;
                a.id = u"A%1"_s.arg(i);
                // Attachments share seven parent ids: A0 and A7 both belong to B0.
                a.belegId = u"B%1"_s.arg(i % 7);
                a.dateiname = u"lieferschein-%1.pdf"_s.arg(i);
                a.hochgeladenAm = zeit.addSecs(i);
                a.geaendertAm = a.hochgeladenAm;
                return a;
            }};
}

// Call this only once the write's future has ended, since the parent takes each line as a promise
// that the record is in the file.
void bestaetige(const QString &bereich, const QString &id)
{
    std::printf("OK|%s|%s\n", qPrintable(bereich), qPrintable(id));
    // Output to a pipe is buffered, and a killed process never flushes its buffer; without this,
    // confirmations would reach the parent late or not at all.
    std::fflush(stdout);
}

// The child's writes to one area: single adds, changes of earlier records and batches, each
// acknowledged once its future has ended.
template <typename T> struct Schreiber
{
    // The order of the members matters: db and store are built from bereich, and the store works
    // on db and uhr, so it has to be created last and destroyed first.
    AbsturzBereich<T> bereich;
    std::unique_ptr<Datenbank> db;
    TestUhr uhr {zeit};
    std::unique_ptr<BereichsStore<T>> store;

    Schreiber(AbsturzBereich<T> b, const QString &ordner, Dokumente &dokumente)
        : bereich(std::move(b))
        , db(Datenbank::oeffne(QDir(ordner).filePath(bereich.name + u".db"_s), bereich.art.schema))
        , store(std::make_unique<BereichsStore<T>>(
              bereich.art, typename BereichsStore<T>::Dienste {*db, dokumente, uhr, [] {
                                                                   return BereichsNutzer {};
                                                               }}))
    {
        // From the second round on the file already holds rows from the killed child before, and
        // these are loaded before the first write.
        store->ladeJetzt();
    }

    // Every number adds one record. Numbers 4, 9, 14 and so on also change the record two before
    // (2, 7, 12), and 19, 39 and so on add a batch of 30.
    void schreibe(int i)
    {
        const T satz = bereich.satz(i);
        cloudtest::warte(store->fuegeHinzu(satz));
        bestaetige(bereich.name, satz.*(bereich.art.id));
        if (i % 5 == 4) {
            // Two back is always a record this same process has added, because each round starts
            // at a multiple of 100,000 and the first change comes at its fifth number.
            const QString frueher = bereich.satz(i - 2).*(bereich.art.id);
            cloudtest::warte(store->aendere(frueher, [](T &) {}));
            bestaetige(bereich.name, frueher);
        }
        if (i % 20 == 19) {
            // Batch ids lie far above the single ones and in blocks of 30 that never overlap: i =
            // 19 gives 1,000,570 to 1,000,599, i = 39 starts at 1,001,170.
            QList<T> stapel;
            for (int j = 0; j < 30; ++j)
                stapel << bereich.satz(1'000'000 + i * 30 + j);
            // The batch has one future, so none of its 30 ids may be acknowledged before that has
            // ended.
            cloudtest::warte(store->fuegeAlleHinzu(stapel));
            for (const T &s : std::as_const(stapel))
                bestaetige(bereich.name, s.*(bereich.art.id));
        }
    }
};

// Every acknowledged id is in the file, and every row of the file reads as a whole record.
template <typename T>
void pruefe(const AbsturzBereich<T> &bereich,
            const QString &ordner,
            const QSet<QString> &bestaetigt)
{
    // Opening and reading the file is also the recovery under test: here SQLite discards or
    // completes what the killed child left behind.
    const auto db =
        Datenbank::oeffne(QDir(ordner).filePath(bereich.name + u".db"_s), bereich.art.schema);
    EXPECT_EQ(db->eine(u"PRAGMA integrity_check"_s)->first().toString(), u"ok"_s)
        << bereich.name.toStdString();
    const BereichsCodec<T> codec(bereich.art.tabelle.spaltenNamen());
    QSet<QString> gespeichert;
    for (const QVariantMap &z : db->abfrage(u"SELECT * FROM "_s + bereich.art.tabelle.tabelle)) {
        const QString id = z.value(u"id"_s).toString();
        // Noted before decoding, so an unreadable row is reported as unreadable and not as lost
        // too.
        gespeichert.insert(id);
        T satz;
        EXPECT_NO_THROW(satz = codec.ausZeile(z))
            << bereich.name.toStdString() << ' ' << id.toStdString();
        EXPECT_EQ(satz.*(bereich.art.id), id);
    }
    // Checked in one direction only: the file may hold more than was confirmed, as the kill can
    // fall between a finished write and its line.
    for (const QString &id : bestaetigt)
        EXPECT_TRUE(gespeichert.contains(id))
            << bereich.name.toStdString() << ": bestätigt, aber verloren: " << id.toStdString();
}

} // namespace

// Run only as the child of the test below.
TEST(BereichsAbsturz, Kind)
{
    const QString ordner = qEnvironmentVariable(qPrintable(ordnerVariable));
    // In an ordinary run the folder is not set; without the skip the endless loop below would hang
    // the whole run.
    if (ordner.isEmpty())
        GTEST_SKIP() << "nur als Kindprozess";
    const int anfang = qEnvironmentVariable(qPrintable(anfangVariable)).toInt();
    ProtokollDokumente dokumente;
    Schreiber<KundeModel> k(kundenBereich(), ordner, dokumente);
    Schreiber<WartungsvertragModel> w(wartungsBereich(), ordner, dokumente);
    Schreiber<BelegAnhangModel> a(anhangBereich(), ordner, dokumente);
    // Nothing but the parent's kill ends this loop. The areas take turns, so the kill can hit any
    // of the three.
    for (int i = anfang;; ++i) {
        k.schreibe(i);
        w.schreibe(i);
        a.schreibe(i);
    }
}

TEST(BereichsAbsturz, BestaetigtesBleibtUndNichtsHalbes)
{
    // Folder and confirmed ids outlive the rounds: each new child writes on in files a kill left
    // behind, and the last check still asks for ids from the first round.
    QTemporaryDir tmp;
    QHash<QString, QSet<QString>> bestaetigt;
    for (int runde = 0; runde < 3; ++runde) {
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(ordnerVariable, tmp.path());
        // Rounds start at 0, 100,000 and 200,000, so no child adds an id that an earlier one has
        // already stored.
        umgebung.insert(anfangVariable, QString::number(runde * 100'000));
        // The child runs its one case whatever part of the cases this run was given.
        umgebung.remove(u"GTEST_TOTAL_SHARDS"_s);
        umgebung.remove(u"GTEST_SHARD_INDEX"_s);
        kind.setProcessEnvironment(umgebung);
        // Keeps messages on stderr from breaking into the acknowledgement lines.
        kind.setProcessChannelMode(QProcess::SeparateChannels);
        kind.start(QCoreApplication::applicationFilePath(),
                   {u"--gtest_filter=BereichsAbsturz.Kind"_s});
        ASSERT_TRUE(kind.waitForStarted());
        QByteArray ausgabe;
        // killed after a chosen count of confirmed writes, somewhere inside the next one
        const qsizetype bis = 30 + QRandomGenerator::global()->bounded(60);
        // The target lies between 30 and 89 lines. The first batch starts after 68, so some rounds
        // are killed among single writes and others during or after a batch. Ten seconds without
        // output end the wait, and the assertion below then fails.
        while (ausgabe.count("OK|") < bis && kind.waitForReadyRead(10'000))
            ausgabe += kind.readAllStandardOutput();
        ASSERT_GE(ausgabe.count("OK|"), bis) << "das Kind schreibt nicht";
        kind.kill();
        kind.waitForFinished();
        // Lines sent between the last read and the kill are promises as well and must be checked.
        ausgabe += kind.readAllStandardOutput();
        for (const QByteArray &zeile : ausgabe.split('\n')) {
            const QList<QByteArray> teile = zeile.split('|');
            // The test runner prints to the same stdout, so anything but a three-part OK line is
            // passed over; "OK|kunden|K7" adds K7 to the customers.
            if (teile.size() == 3 && teile[0] == "OK")
                bestaetigt[QString::fromUtf8(teile[1])].insert(QString::fromUtf8(teile[2]));
        }
        pruefe(kundenBereich(), tmp.path(), bestaetigt.value(u"kunden"_s));
        pruefe(wartungsBereich(), tmp.path(), bestaetigt.value(u"wartung"_s));
        pruefe(anhangBereich(), tmp.path(), bestaetigt.value(u"anhaenge"_s));
    }
    // With no ids collected the checks above would pass without testing for losses. Even 30 lines
    // a round name nine different customers, so three rounds give at least 27.
    EXPECT_GT(bestaetigt.value(u"kunden"_s).size(), 10);
}
