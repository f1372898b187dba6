/*
 * Checks that records come back from an area's database file, whether the file was stored
 * beforehand or is written by the test itself. A template takes a copy of a stored file through
 * loading, reading row by row, writing and loading again; it is called for five kinds of record,
 * each with its own expected values and its own change. The other tests build stores of returns in
 * a temporary directory and look at when a file comes into being and when a connection opens.
 * Stores made from one fixture share its documents object, which is how a record gets from one
 * store to another.
 */
#include "provider/bereich/BereichsModul.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/angebote/AngebotDefinition.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anhaenge/AnhangDatenbank.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/kunden/KundenDatenbank.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/rechnungen/RechnungDefinition.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/reklamationen/ReklamationDefinition.h"
#include "provider/wartung/WartungsvertragDefinition.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The files under tests/daten/bereich were written by the build before the columns came from
// the records' schemas. Each must open as it is, list its rows with their values, take a new
// and a changed record and list them after a reopening.
template <typename T>
void pruefeAlteDatei(const BereichsArt<T> &art,
                     const QString &datei,
                     const QStringList &ids,
                     const std::function<void(const QList<T> &)> &pruefe,
                     const std::function<void(T &)> &aendere)
{
    SCOPED_TRACE(datei.toStdString());
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(datei);
    ASSERT_TRUE(QFile::copy(testDatei(u"bereich/"_s + datei), pfad));
    // QFile::copy gives the copy the permissions of its source, so a read-only source would leave
    // a file that the writes further down could not change.
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
    const BereichsNutzer nutzer {u"u1"_s, {}, {}};

    BereichsLadung<T> ladung = BereichsStore<T>::lade(art, pfad, nutzer);
    ASSERT_EQ(ladung.fehler, QString());
    EXPECT_TRUE(ladung.warnungen.isEmpty()) << ladung.warnungen.join(u"; "_s).toStdString();
    QStringList gelesen;
    for (const T &satz : std::as_const(ladung.liste))
        gelesen << satz.*(art.id);
    // The list comes in the order of the kind, not of the ids, so it is sorted for the comparison;
    // callers therefore pass ids in ascending order.
    gelesen.sort();
    EXPECT_EQ(gelesen, ids);
    pruefe(ladung.liste);
    {
        // Each row read from its cells, in a batch and as the engine holds it, is the record
        // the value tree of the row gives.
        const auto db = Datenbank::oeffne(pfad, art.schema);
        const BereichsCodec<T> codec(art.tabelle.spaltenNamen());
        bereich::ZeilenStapel stapel;
        bereich::ZeilenLeser leser;
        QList<T> direkt;
        // One callback fills both containers, so index i means the same row in stapel and in
        // direkt. The user is the one given to the store's load above, and the count must match
        // too.
        bereich::ladeSichtbar(
            *db, art.tabelle, nutzer.uid, nutzer.lizenzSchluessel, [&](const ZeilenSicht &z) {
                stapel.nimm(z);
                direkt.append(codec.ausZeile(z, leser));
            });
        ASSERT_EQ(stapel.groesse(), ids.size());
        for (qsizetype i = 0; i < stapel.groesse(); ++i) {
            // Without a reader the codec goes through the value tree. That result is the yardstick
            // for the two readings that use leser.
            const T baum = codec.ausStapel(stapel, i);
            EXPECT_EQ(codec.ausStapel(stapel, i, leser), baum);
            EXPECT_EQ(direkt[i], baum);
        }
    }

    T geaendert = ladung.liste.first();
    aendere(geaendert);
    // The new record is a copy of the changed one, so it carries a full set of stored values and
    // differs only in its id and, where the kind has one, its unique field.
    T neu = geaendert;
    neu.*(art.id) = u"neu"_s;
    // eindeutig is a pointer to a member and may be null. Where it is set, the copy needs a value
    // of its own, or it would share the unique value of the record it was made from.
    if (art.eindeutig)
        neu.*(art.eindeutig) = u"NEU-1"_s;
    {
        const auto db = Datenbank::oeffne(pfad, art.schema);
        const BereichsCodec<T> codec(art.tabelle.spaltenNamen());
        // The changed record keeps its id and takes the place of its row, while the new one adds a
        // row: a file with w1 and w2 lists three records afterwards.
        bereich::schreibe(*db, art.tabelle, codec.zeile(geaendert));
        bereich::schreibe(*db, art.tabelle, codec.zeile(neu));
    }
    ladung = BereichsStore<T>::lade(art, pfad, nutzer);
    ASSERT_EQ(ladung.fehler, QString());
    ASSERT_EQ(ladung.liste.size(), ids.size() + 1);
    for (const T &satz : std::as_const(ladung.liste)) {
        // Records are picked by id because the new one may stand anywhere in the list.
        if (satz.*(art.id) == u"neu"_s) {
            EXPECT_EQ(satz, neu);
        } else if (satz.*(art.id) == geaendert.*(art.id)) {
            EXPECT_EQ(satz, geaendert);
        }
    }
}

} // namespace

TEST(BereichsModul, DateienDerFrueherenFassungBleibenLesbar)
{
    pruefeAlteDatei<WartungsvertragModel>(
        WartungsvertragNotifier::art(),
        wartungsvertrag::definition().dateiName,
        {u"w1"_s, u"w2"_s},
        [](const QList<WartungsvertragModel> &liste) {
            // The file holds two contracts, and they are told apart by id so that their order does
            // not matter. The kinds below have one record each and use first().
            for (const auto &v : liste) {
                if (v.id != u"w1"_s) {
                    // the defaults a contract stored without them reads back
                    EXPECT_EQ(v.mehrwertsteuerProzent, 19.0);
                    EXPECT_EQ(v.zahlungszielTage, 14);
                    continue;
                }
                EXPECT_EQ(v.nummer, u"WV-2025-0001"_s);
                EXPECT_EQ(v.intervall, VertragsIntervall::vierteljaehrlich);
                // first() on the next line needs an element. ASSERT leaves only this lambda; the
                // steps of pruefeAlteDatei after it still run.
                ASSERT_EQ(v.vorlagePositionen.size(), 1);
                EXPECT_EQ(v.vorlagePositionen.first().gesamtInCent, 45000);
                // 7.0 differs from the 19.0 that w2 reads back, so a stored rate replaced by the
                // default would show here.
                EXPECT_EQ(v.mehrwertsteuerProzent, 7.0);
                EXPECT_EQ(v.generierteRechnungenAnzahl, 2);
                EXPECT_TRUE(v.endeDatum.has_value());
                EXPECT_EQ(v.vollzugriffUids, QList<QString> {u"u2"_s});
            }
        },
        [](WartungsvertragModel &v) { v.notiz = u"Leiter mitbringen"_s; });
    pruefeAlteDatei<AngebotModel>(
        AngebotListeNotifier::art(),
        angebot::definition().dateiName,
        {u"a1"_s},
        [](const QList<AngebotModel> &liste) {
            EXPECT_EQ(liste.first().nummer, u"AN-2025-0007"_s);
            EXPECT_EQ(liste.first().zahlungszielTage, 21);
            EXPECT_EQ(liste.first().skontoProzent, 2.0);
            EXPECT_TRUE(liste.first().gueltigBis.has_value());
        },
        [](AngebotModel &a) { a.interneNotiz = u"nachfassen"_s; });
    pruefeAlteDatei<RechnungModel>(
        RechnungListeNotifier::art(),
        rechnung::definition().dateiName,
        {u"r1"_s},
        [](const QList<RechnungModel> &liste) {
            EXPECT_EQ(liste.first().nummer, u"RE-2025-0003"_s);
            EXPECT_EQ(liste.first().mahnstufe, 1);
            EXPECT_EQ(liste.first().wartungsvertragId, u"w1"_s);
        },
        [](RechnungModel &r) { r.mahnSperre = true; });
    pruefeAlteDatei<BelegAnhangModel>(
        BelegAnhaengeStore::art(),
        anhangdb::dateiName,
        {u"d1"_s},
        [](const QList<BelegAnhangModel> &liste) {
            EXPECT_EQ(liste.first().dateiname, u"aufmass.pdf"_s);
            EXPECT_EQ(liste.first().groesseBytes, 2048);
        },
        [](BelegAnhangModel &a) { a.notiz = u"zweite Seite fehlt"_s; });
    pruefeAlteDatei<KundeModel>(
        KundenListeNotifier::art(),
        kundendb::dateiName,
        {u"k1"_s},
        [](const QList<KundeModel> &liste) {
            EXPECT_EQ(liste.first().kundennummer, u"K-1001"_s);
            EXPECT_EQ(liste.first().zahlungszielTage, 14);
            EXPECT_EQ(liste.first().tags, QList<QString> {u"A-Kunde"_s});
        },
        [](KundeModel &k) { k.webseite = u"kranz.example"_s; });
}

namespace {

// One user's returns on this device: what a store of them is built on.
struct Retouren
{
    QTemporaryDir tmp;
    const BereichsArt<RetoureModel> &art = retoure::definition().bereich;
    // retoure() enters this uid as the owner, so the records belong to the user the stores ask
    // for.
    const BereichsNutzer nutzer {u"U1"_s, {}, {}};
    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2026, 3, 5), QTime(9, 0))};

    // The lambda captures this, so the store must go before its Retouren does. The tests declare
    // the Retouren first, which destroys it last.
    [[nodiscard]] std::unique_ptr<BereichsStore<RetoureModel>> store(Datenbank &db)
    {
        return std::make_unique<BereichsStore<RetoureModel>>(
            art,
            BereichsStore<RetoureModel>::Dienste {db, dokumente, uhr, [this] { return nutzer; }});
    }
    [[nodiscard]] RetoureModel retoure(const QString &id, const QString &nummer) const
    {
        RetoureModel r;
        r.id = id;
        r.nummer = nummer;
        r.erstelltAm = uhr.jetzt();
        r.geaendertAm = uhr.jetzt();
        r.eigentuemerId = nutzer.uid;
        return r;
    }
};

} // namespace

// A sync with nothing in the cloud and nothing here makes no file: a file once there is opened
// at every start, on the UI thread. A sync that brings a record makes it.
TEST(BereichsModul, LeererAbgleichMachtKeineDatei)
{
    Retouren r;
    const QString pfad = r.tmp.filePath(u"hier.db"_s);
    // Unlike oeffne, used for the other side below, this leaves the path without a file until
    // there is something to keep.
    const auto hier = Datenbank::oeffneBeiBedarf(pfad, r.art.schema);
    const auto store = r.store(*hier);
    store->ladeJetzt();
    cloudtest::warte(store->synchronisiere());
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(store->liste().isEmpty());

    // The second store has a database file of its own, but both get r.dokumente, so a record added
    // there can reach the first store only by way of the documents.
    const auto dort = Datenbank::oeffne(r.tmp.filePath(u"dort.db"_s), r.art.schema);
    const auto anderes = r.store(*dort);
    anderes->ladeJetzt();
    const RetoureModel neu = r.retoure(u"R1"_s, u"RET-2026-0000001"_s);
    cloudtest::warte(anderes->fuegeHinzu(neu));
    // Waiting for fuegeHinzu is not enough for the sync that follows: the document must have
    // arrived, or the first store might find nothing to fetch.
    cloudtest::warteBis([&] { return r.dokumente.daten(r.art.sammlung + u"/R1"_s).has_value(); });
    cloudtest::warte(store->synchronisiere());
    // ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(store->finde(u"R1"_s).has_value());
    EXPECT_EQ(store->finde(u"R1"_s)->nummer, neu.nummer);
    EXPECT_TRUE(QFileInfo::exists(pfad));
}

// At a start an area's file is opened and read on a worker, and the UI thread's connection opens
// with its first statement: here a record saved while the list still loads. Both records are in
// the list and in the file the next start reads.
TEST(BereichsModul, VorhandeneDateiOeffnetErstDerArbeiter)
{
    Retouren r;
    const QString pfad = r.tmp.filePath(u"retouren.db"_s);
    {
        // The block ends store and connection before the file is opened again, so R1 can come only
        // from the file.
        const auto frueher = Datenbank::oeffne(pfad, r.art.schema);
        const auto store = r.store(*frueher);
        store->ladeJetzt();
        cloudtest::warte(store->fuegeHinzu(r.retoure(u"R1"_s, u"RET-2026-0000001"_s)));
    }
    const auto db = Datenbank::oeffneBeimErstenGebrauch(pfad, r.art.schema);
    const auto store = r.store(*db);
    EXPECT_FALSE(store->ohneDatei());
    auto laden = store->ladeNachGroesse();
    // Checked between starting the load and adding R2: the load alone must not have opened this
    // connection. Adding R2 is what opens it, as the check after the waits shows.
    EXPECT_FALSE(db->offen());
    EXPECT_TRUE(store->laedt());
    // Added before either future is waited for. Waiting for the load first would miss the case, a
    // list that finishes loading after a record was added and must not drop it.
    auto neu = store->fuegeHinzu(r.retoure(u"R2"_s, u"RET-2026-0000002"_s));
    cloudtest::warte(laden);
    cloudtest::warte(neu);
    EXPECT_TRUE(db->offen());
    EXPECT_TRUE(store->finde(u"R1"_s).has_value());
    EXPECT_TRUE(store->finde(u"R2"_s).has_value());
    // The static load takes the path, not the store, so it shows what reached the file rather than
    // what the store has in memory.
    const BereichsLadung<RetoureModel> danach =
        BereichsStore<RetoureModel>::lade(r.art, pfad, r.nutzer);
    EXPECT_EQ(danach.fehler, QString());
    EXPECT_EQ(danach.liste.size(), 2);
}
