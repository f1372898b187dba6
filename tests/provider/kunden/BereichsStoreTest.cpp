#include "provider/bereich/BereichsStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/IsoZeit.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsStoreInstanz.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The smallest area record: what a second area costs is its struct, schema and descriptor.
struct Notiz
{
    QString id;
    QString text;
    QDateTime geaendertAm;
    QString eigentuemerId;
    QString lizenzSchluessel;
    QList<QString> vollzugriffUids;
    json::Rest extras;
    bool operator==(const Notiz &) const = default;
};

const json::Schema<Notiz> &jsonSchema(const Notiz *)
{
    static const json::Schema<Notiz> s = [] {
        json::Schema<Notiz> s;
        s.feld("id", &Notiz::id);
        s.feld("text", &Notiz::text);
        s.feld<QDateTime, json::IsoZeitForm<json::isoLokal>>("geaendertAm", &Notiz::geaendertAm);
        s.feld("eigentuemerId", &Notiz::eigentuemerId);
        s.feld("lizenzSchluessel", &Notiz::lizenzSchluessel);
        s.feld("vollzugriffUids", &Notiz::vollzugriffUids);
        s.extras(&Notiz::extras);
        return s;
    }();
    return s;
}

BereichsArt<Notiz> notizArt()
{
    BereichsArt<Notiz> a;
    a.tabelle = {u"notizen"_s,
                 {{u"id"_s, u"TEXT PRIMARY KEY"_s},
                  {u"text"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                  {u"geaendertAm"_s, u"TEXT NOT NULL"_s},
                  {u"eigentuemerId"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                  {u"lizenzSchluessel"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                  {u"vollzugriffUids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s}},
                 u"text ASC"_s,
                 {}};
    a.schema.version = 1;
    a.schema.anlegen = [t = a.tabelle](Datenbank &db) { db.ausfuehren(bereich::anlegeSql(t)); };
    a.schema.grabsteinArten = {u"notizen"_s};
    a.sammlung = u"kunden"_s;
    a.firmenSammlung = u"kunden"_s;
    a.tag = u"NotizSync"_s;
    a.id = &Notiz::id;
    a.geaendertAm = &Notiz::geaendertAm;
    a.eigentuemerId = &Notiz::eigentuemerId;
    a.lizenzSchluessel = &Notiz::lizenzSchluessel;
    a.vollzugriffUids = &Notiz::vollzugriffUids;
    a.grabsteine = true;
    a.vor = [](const Notiz &x, const Notiz &y) { return x.text < y.text; };
    return a;
}

struct NotizGeraet
{
    QTemporaryDir tmp;
    std::unique_ptr<Datenbank> db;
    TestUhr uhr {QDateTime(QDate(2025, 3, 7), QTime(9, 0))};
    std::unique_ptr<BereichsStore<Notiz>> store;

    explicit NotizGeraet(Dokumente &dokumente, BereichsNutzer nutzer = {u"U1"_s, {}, {}})
        : db(Datenbank::oeffne(tmp.filePath(u"n.db"_s), notizArt().schema))
        , store(std::make_unique<BereichsStore<Notiz>>(
              notizArt(),
              BereichsStore<Notiz>::Dienste {*db, dokumente, uhr, [nutzer] { return nutzer; }}))
    {
        store->ladeJetzt();
    }
};

} // namespace

// A deletion leaves a tombstone; the sync turns it into a cloud tombstone, and the other
// device deletes its copy instead of bringing the record back.
TEST(BereichsStore, GrabsteinLoeschtAufDemAnderenGeraet)
{
    ProtokollDokumente dokumente;
    NotizGeraet a(dokumente), b(dokumente);
    Notiz n {u"N1"_s, u"Text"_s, a.uhr.jetzt(), u"U1"_s, {}, {}, {}};
    cloudtest::warte(a.store->fuegeHinzu(n));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return dokumente.daten(u"kunden/N1"_s).has_value(); }));
    cloudtest::warte(b.store->synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return b.store->liste().size() == 1; }));

    a.uhr.vorspulen(60'000);
    cloudtest::warte(a.store->entferne(u"N1"_s));
    EXPECT_TRUE(a.db->grabsteine(u"notizen"_s).contains(u"N1"_s));
    cloudtest::warte(a.store->synchronisiere());
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return a.db->grabsteine(u"notizen"_s).isEmpty(); }));
    EXPECT_EQ(dokumente.daten(u"kunden/N1"_s)->value(u"geloescht"_s), CloudWert(true));

    cloudtest::warte(b.store->synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return b.store->liste().isEmpty(); }));
    EXPECT_FALSE(b.db->eine(u"SELECT 1 FROM notizen"_s));
}

// The sync reads the cloud copies as text: an own copy under another company's key stays out,
// a copy that cannot be read or names another id is skipped, the rest is stored; the same sync
// again, once the user's key is stamped, finds every copy as old as its row and writes nothing.
TEST(BereichsStore, AbgleichAusTextNimmtNurLesbareEigeneSaetze)
{
    ProtokollDokumente dokumente;
    const auto legeAb = [&](const QString &pfad,
                            const QString &id,
                            const QString &schluessel,
                            const QString &zeit) {
        cloudtest::warte(dokumente.setze(pfad,
                                         {{u"id"_s, id},
                                          {u"text"_s, u"Notiz "_s + id},
                                          {u"geaendertAm"_s, zeit},
                                          {u"eigentuemerId"_s, u"U1"_s},
                                          {u"lizenzSchluessel"_s, schluessel}},
                                         Schreibart::ersetzen));
    };
    const QString t = u"2025-03-07T08:00:00.000"_s;
    legeAb(u"kunden/N1"_s, u"N1"_s, u"L2"_s, t);
    legeAb(u"kunden/N2"_s, u"N2"_s, u"L1"_s, t);
    legeAb(u"kunden/N3"_s, u"N3"_s, {}, t);
    legeAb(u"kunden/N4"_s, u"ANDERS"_s, {}, t);
    legeAb(u"kunden/N5"_s, u"N5"_s, {}, u"kaputt"_s);
    NotizGeraet g(dokumente, {u"U1"_s, u"L1"_s, {}});
    cloudtest::warte(g.store->synchronisiere());
    QStringList ids;
    for (const Notiz &n : g.store->liste())
        ids << n.id;
    EXPECT_EQ(ids, (QStringList {u"N2"_s, u"N3"_s}));
    // the next sync stamps the user's key on his own keyless record
    cloudtest::warte(g.store->synchronisiere());
    EXPECT_EQ(g.store->finde(u"N3"_s)->lizenzSchluessel, u"L1"_s);

    const qint64 vorher = g.db->eine(u"PRAGMA data_version"_s)->first().toLongLong();
    const auto rowidVorher = g.db->abfrage(u"SELECT rowid, geaendertAm FROM notizen"_s);
    cloudtest::warte(g.store->synchronisiere());
    EXPECT_EQ(g.db->abfrage(u"SELECT rowid, geaendertAm FROM notizen"_s), rowidVorher);
    EXPECT_EQ(g.db->eine(u"PRAGMA data_version"_s)->first().toLongLong(), vorher);
    EXPECT_EQ(g.store->liste().size(), 2);
}

// The load runs on a connection of its own; a change made meanwhile is not lost to the older
// picture the worker read.
TEST(BereichsStore, AenderungWaehrendDesLadensBleibt)
{
    ProtokollDokumente dokumente;
    NotizGeraet g(dokumente);
    Notiz n {u"N1"_s, u"alt"_s, g.uhr.jetzt(), u"U1"_s, {}, {}, {}};
    cloudtest::warte(g.store->fuegeHinzu(n));
    auto laden = g.store->laden();
    auto aendern = g.store->aendere(u"N1"_s, [](Notiz &x) { x.text = u"neu"_s; });
    EXPECT_FALSE(aendern.isFinished()) << "wartet in der Reihe, bis die Liste da ist";
    cloudtest::warte(laden);
    cloudtest::warte(aendern);
    EXPECT_EQ(g.store->liste().value(0).text, u"neu"_s);
}

// A change works on the record as stored, read from its row's cells; a row with a column of a
// later build is read whole, so the record keeps that column's value.
TEST(BereichsStore, AenderungLiestDenSatzWieGespeichert)
{
    ProtokollDokumente dokumente;
    NotizGeraet g(dokumente);
    cloudtest::warte(g.store->fuegeHinzu(
        Notiz {u"N1"_s, u"alt \"ä\""_s, g.uhr.jetzt(), u"U1"_s, {}, {u"U7"_s}, {}}));
    g.db->ausfuehren(u"ALTER TABLE notizen ADD COLUMN spaeter TEXT"_s);
    g.db->ausfuehren(u"UPDATE notizen SET spaeter = 'x' WHERE id = 'N1'"_s);
    Notiz gelesen;
    const auto merke = [&gelesen](Notiz &x) {
        gelesen = x;
        x.text += u"!"_s;
    };
    cloudtest::warte(g.store->aendere(u"N1"_s, merke));
    EXPECT_EQ(gelesen.text, u"alt \"ä\""_s);
    EXPECT_EQ(gelesen.vollzugriffUids, QList<QString> {u"U7"_s});
    ASSERT_FALSE(gelesen.extras.leer());
    EXPECT_EQ(gelesen.extras.wert().value("spaeter", std::string()), "x");

    g.db->ausfuehren(u"ALTER TABLE notizen DROP COLUMN spaeter"_s);
    cloudtest::warte(g.store->aendere(u"N1"_s, merke));
    EXPECT_EQ(gelesen.text, u"alt \"ä\"!"_s);
    EXPECT_EQ(gelesen.vollzugriffUids, QList<QString> {u"U7"_s});
    EXPECT_TRUE(gelesen.extras.leer());
    EXPECT_THROW(cloudtest::warte(g.store->aendere(u"N2"_s, merke)), Fehler);
}

// A file from an older build may lack a column: its rows still load, the column reads empty.
// A row the record cannot read is skipped with its id, never failing the list; list columns
// come back from their JSON text.
TEST(BereichsStore, LadenLiestAeltereDateiUndUeberspringtKaputteZeilen)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"alt.db"_s);
    {
        DatenbankSchema alt;
        alt.anlegen = [](Datenbank &db) {
            db.ausfuehren(u"CREATE TABLE notizen (id TEXT PRIMARY KEY, text TEXT, "
                          "geaendertAm TEXT, eigentuemerId TEXT NOT NULL DEFAULT '', "
                          "lizenzSchluessel TEXT NOT NULL DEFAULT '', unbekannt TEXT)"_s);
        };
        const auto db = Datenbank::oeffne(pfad, alt);
        db->ausfuehren(u"INSERT INTO notizen VALUES ('a', 'Alpha', '2025-03-07T09:00:00', "
                       "'U1', '', 'x')"_s);
        db->ausfuehren(u"INSERT INTO notizen VALUES ('b', 'Beta', '2025-03-07T09:00:00', "
                       "'U1', '', NULL)"_s);
        db->ausfuehren(u"INSERT INTO notizen VALUES ('kaputt', 'Gamma', '[1]', 'U1', '', '')"_s);
    }
    const auto ladung = BereichsStore<Notiz>::lade(notizArt(), pfad, {u"U1"_s, {}, {}});
    ASSERT_TRUE(ladung.fehler.isEmpty()) << qPrintable(ladung.fehler);
    ASSERT_EQ(ladung.liste.size(), 2);
    EXPECT_EQ(ladung.liste[0].id, u"a"_s);
    EXPECT_EQ(ladung.liste[1].text, u"Beta"_s);
    EXPECT_TRUE(ladung.liste[0].vollzugriffUids.isEmpty());
    ASSERT_EQ(ladung.warnungen.size(), 1);
    EXPECT_TRUE(ladung.warnungen[0].startsWith(u"kaputt: "_s));

    const auto db = Datenbank::oeffne(pfad, notizArt().schema);
    db->ausfuehren(u"ALTER TABLE notizen ADD COLUMN vollzugriffUids TEXT NOT NULL DEFAULT '[]'"_s);
    db->ausfuehren(u"UPDATE notizen SET vollzugriffUids = '[\"U7\",\"U8\"]' WHERE id = 'b'"_s);
    const auto neu = BereichsStore<Notiz>::lade(notizArt(), pfad, {u"U1"_s, {}, {}});
    ASSERT_EQ(neu.liste.size(), 2);
    EXPECT_EQ(neu.liste[1].vollzugriffUids, (QList<QString> {u"U7"_s, u"U8"_s}));
}

// Records uploaded before the user had a company key have a cloud copy exactly as new as the
// local row; the user's own are stamped with the key all the same, those of others and those
// the cloud holds newer are not.
TEST(BereichsStore, SchluesselWirdAufEigeneGleichAlteSaetzeGestempelt)
{
    const QDateTime t(QDate(2025, 3, 7), QTime(9, 0), QTimeZone::utc());
    const QDateTime jetzt = t.addSecs(3600);
    const BereichsNutzer nutzer {u"U1"_s, u"K1"_s, {}};
    struct Fall
    {
        const char *name;
        QString eigentuemer;
        QString schluessel;
        QList<QString> vollzugriff;
        std::optional<QDateTime> remoteZeit;
        bool hochgeladen;
        QString erwarteterSchluessel;
    };
    const Fall faelle[] = {
        {"eigener ohne Schlüssel, Cloud gleich alt", u"U1"_s, {}, {}, t, true, u"K1"_s},
        {"ohne Eigentümer, Cloud gleich alt", {}, {}, {}, t, true, u"K1"_s},
        {"eigener mit Schlüssel, Cloud gleich alt", u"U1"_s, u"K1"_s, {}, t, false, {}},
        {"eigener ohne Schlüssel, Cloud neuer", u"U1"_s, {}, {}, t.addSecs(60), false, {}},
        {"fremder mit Vollzugriff, Cloud gleich alt", u"U2"_s, {}, {u"U1"_s}, t, false, {}},
        {"eigener ohne Schlüssel, nicht in der Cloud",
         u"U1"_s,
         {},
         {},
         std::nullopt,
         true,
         u"K1"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Notiz lokal {u"N1"_s, u"Text"_s, t, f.eigentuemer, f.schluessel, f.vollzugriff, {}};
        QHash<QString, Fassung<Notiz>> remote;
        if (f.remoteZeit) {
            Notiz dort = lokal;
            dort.geaendertAm = *f.remoteZeit;
            remote.insert(u"N1"_s, {dort, false});
        }
        const auto a = bereich::gleicheAb(notizArt(),
                                          QList<Notiz> {lokal},
                                          {{u"N1"_s, t.toString(Qt::ISODateWithMs)}},
                                          remote,
                                          {},
                                          nutzer,
                                          jetzt);
        ASSERT_EQ(a.hochladen.size(), f.hochgeladen ? 1 : 0);
        if (f.hochgeladen) {
            EXPECT_EQ(a.hochladen.first().lizenzSchluessel, f.erwarteterSchluessel);
            EXPECT_EQ(a.hochladen.first().eigentuemerId, u"U1"_s);
            EXPECT_EQ(a.hochladen.first().geaendertAm, jetzt);
            EXPECT_TRUE(a.gestempelt.contains(u"N1"_s));
        }
    }
}

// Many records in one step: the list ends sorted as single insertions leave it, the first
// refusal keeps the records before it (in the file, the list and the cloud) and fails the
// operation, and nothing after it is stored.
TEST(BereichsStore, VieleAufEinmalBisZurErstenAblehnung)
{
    ProtokollDokumente dokumente;
    NotizGeraet g(dokumente);
    const QDateTime t = g.uhr.jetzt();
    cloudtest::warte(g.store->fuegeHinzu({u"N0"_s, u"b"_s, t, u"U1"_s, {}, {}, {}}));
    const QList<Notiz> neu {{u"N1"_s, u"c"_s, t, u"U1"_s, {}, {}, {}},
                            {u"N2"_s, u"b"_s, t, u"U1"_s, {}, {}, {}},
                            {u"N3"_s, u"a"_s, t, u"U1"_s, {}, {}, {}},
                            {u"N4"_s, u"verboten"_s, t, u"U1"_s, {}, {}, {}},
                            {u"N5"_s, u"d"_s, t, u"U1"_s, {}, {}, {}}};
    auto f = g.store->fuegeAlleHinzu(neu, [](const Notiz &n) {
        if (n.text == u"verboten"_s)
            throw Fehler(u"abgelehnt"_s);
    });
    EXPECT_THROW(cloudtest::warte(f), Fehler);
    QStringList ids;
    for (const Notiz &n : g.store->liste())
        ids << n.id;
    EXPECT_EQ(ids, (QStringList {u"N3"_s, u"N0"_s, u"N2"_s, u"N1"_s}));
    EXPECT_EQ(g.db->abfrage(u"SELECT id FROM notizen"_s).size(), 4);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return dokumente.daten(u"kunden/N3"_s).has_value(); }));
    EXPECT_FALSE(dokumente.daten(u"kunden/N4"_s));
    EXPECT_FALSE(dokumente.daten(u"kunden/N5"_s));
}

// Many stored records changed in one step: one signal; an own record is stamped and mirrored,
// another user's changes on this device only, a record left equal is not written, an id no
// longer stored is passed over; the rows written beside them share their transaction, so a
// failure leaves the file, the list and the cloud as they were, and the queue goes on.
TEST(BereichsStore, VieleAendernInEinemSchritt)
{
    ProtokollDokumente dokumente;
    NotizGeraet g(dokumente);
    const QDateTime t = g.uhr.jetzt();
    g.db->ausfuehren(u"CREATE TABLE neben (id TEXT PRIMARY KEY)"_s);
    cloudtest::warte(g.store->fuegeAlleHinzu({{u"N1"_s, u"a"_s, t, u"U1"_s, {}, {}, {}},
                                              {u"N2"_s, u"b"_s, t, u"U2"_s, {}, {}, {}},
                                              {u"N3"_s, u"c"_s, t, u"U1"_s, {}, {}, {}}}));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return dokumente.daten(u"kunden/N3"_s).has_value(); }));
    g.uhr.vorspulen(60'000);
    int signale = 0;
    QObject::connect(g.store.get(), &BereichsStoreBasis::geaendert, [&] { ++signale; });
    const auto fremd = [](const Notiz &n) { return n.eigentuemerId != u"U1"_s; };
    const auto anhaengen = [](bool scheitern) {
        return [scheitern](Datenbank &db, QList<Notiz> &saetze) {
            for (Notiz &n : saetze)
                if (n.id != u"N3"_s) {
                    n.text.prepend(u'z');
                    db.ausfuehren(u"INSERT INTO neben (id) VALUES (?)"_s, {n.id});
                }
            if (scheitern)
                throw Fehler(u"Platte voll"_s);
        };
    };

    auto f = g.store->aendereAlle({u"N1"_s, u"N2"_s, u"N3"_s, u"N9"_s}, anhaengen(true), fremd);
    EXPECT_THROW(cloudtest::warte(f), Fehler);
    EXPECT_EQ(signale, 0);
    EXPECT_FALSE(g.db->eine(u"SELECT 1 FROM neben"_s));
    EXPECT_EQ(g.db->eine(u"SELECT text FROM notizen WHERE id = 'N1'"_s)->value(u"text"_s), u"a"_s);
    EXPECT_EQ(g.store->liste().first().text, u"a"_s);

    QStringList danach;
    f = g.store->aendereAlle(
        {u"N1"_s, u"N2"_s, u"N3"_s, u"N9"_s}, anhaengen(false), fremd, [&](const QList<Notiz> &l) {
            for (const Notiz &n : l)
                danach << n.id;
        });
    cloudtest::warte(f);
    EXPECT_EQ(signale, 1);
    EXPECT_EQ(danach, (QStringList {u"N1"_s, u"N2"_s}));
    EXPECT_EQ(g.db->abfrage(u"SELECT id FROM neben"_s).size(), 2);
    QStringList folge;
    for (const Notiz &n : g.store->liste())
        folge << n.id + u':' + n.text;
    EXPECT_EQ(folge, (QStringList {u"N3:c"_s, u"N1:za"_s, u"N2:zb"_s}));
    const auto zeit = [&](const QString &id) {
        return g.store->codec()
            .ausZeile(*g.db->eine(u"SELECT * FROM notizen WHERE id = ?"_s, {id}))
            .geaendertAm;
    };
    EXPECT_EQ(zeit(u"N1"_s), g.uhr.jetzt());
    EXPECT_EQ(zeit(u"N2"_s), t);
    EXPECT_EQ(zeit(u"N3"_s), t);
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return dokumente.daten(u"kunden/N1"_s)->value(u"text"_s) == CloudWert(u"za"_s); }));
    EXPECT_FALSE(dokumente.daten(u"kunden/N2"_s));

    // records that keep their place in the order are replaced where they stand
    cloudtest::warte(g.store->aendereAlle({u"N3"_s, u"N2"_s}, [](Datenbank &, QList<Notiz> &l) {
        for (Notiz &n : l)
            n.vollzugriffUids = {u"U7"_s};
    }));
    EXPECT_EQ(signale, 2);
    folge.clear();
    for (const Notiz &n : g.store->liste())
        folge << n.id + u':' + n.vollzugriffUids.value(0);
    EXPECT_EQ(folge, (QStringList {u"N3:U7"_s, u"N1:"_s, u"N2:U7"_s}));
}

// Which offered copies count as unchanged, and so are never decoded: a living copy whose last
// "geaendertAm" is the stored row's text, exactly. Copies are read in batches on the thread
// pool; what is kept, and the log lines, follow the order offered.
TEST(BereichsStore, UnveraendertNurBeiGleichemZeittextDesLebendenSatzes)
{
    const QString gespeichert = u"2025-03-07T08:00:00.000"_s;
    const QDateTime lokalZeit(QDate(2025, 3, 7), QTime(8, 0));
    const QDateTime spaeter = lokalZeit.addSecs(60);
    struct Fall
    {
        const char *name;
        QString id;
        QByteArray text;
        bool eigenes;
        // "unveraendert", "gelesen", "geloescht", "fehlt" or "fehler"
        const char *erwartet;
    };
    const Fall faelle[] = {
        // the text stays undecoded: "text" of the wrong kind is never seen
        {"gleicher Zeittext",
         u"A"_s,
         R"({"id":"A","text":5,"geaendertAm":"2025-03-07T08:00:00.000"})",
         true,
         "unveraendert"},
        {"gleicher Zeittext, aber gelöscht",
         u"B"_s,
         R"({"id":"B","geloescht":true,"geaendertAm":"2025-03-07T08:00:00.000"})",
         true,
         "geloescht"},
        {"gleicher Zeitpunkt, anderer Text",
         u"C"_s,
         R"({"id":"C","text":"c","geaendertAm":"2025-03-07T08:00:00"})",
         true,
         "gelesen"},
        {"wiederholter Schlüssel: der letzte zählt",
         u"D"_s,
         R"({"id":"D","text":"d","geaendertAm":"2025-03-07T08:00:00.000",)"
         R"("geaendertAm":"2025-03-07T08:01:00.000"})",
         true,
         "gelesen"},
        {"wiederholter Schlüssel, zuletzt gleich",
         u"E"_s,
         R"({"id":"E","geaendertAm":"2025-03-07T08:01:00.000",)"
         R"("geaendertAm":"2025-03-07T08:00:00.000","text":5})",
         true,
         "unveraendert"},
        {"Zeit keine Zeichenkette",
         u"F"_s,
         R"({"id":"F","text":"f","geaendertAm":7})",
         true,
         "fehler"},
        {"kein gültiges JSON",
         u"G"_s,
         R"({"id":"G","geaendertAm":"2025-03-07T08:00:00.000",)",
         true,
         "fehler"},
        {"eigenes unter fremdem Schlüssel",
         u"H"_s,
         R"({"id":"H","lizenzSchluessel":"L2","geaendertAm":"2025-03-07T08:00:00.000"})",
         true,
         "fehlt"},
        {"geteiltes unter fremdem Schlüssel",
         u"I"_s,
         R"({"id":"I","lizenzSchluessel":"L2","geaendertAm":"2025-03-07T08:00:00.000"})",
         false,
         "unveraendert"},
        {"ohne gespeicherte Zeile",
         u"J"_s,
         R"({"id":"J","text":"j","geaendertAm":"2025-03-07T08:00:00.000"})",
         true,
         "gelesen"},
    };
    FirmenMirrorSyncHelper::AngeboteText angebote;
    QHash<QString, QString> zeiten;
    QHash<QString, QDateTime> lokaleZeiten;
    // enough copies before the cases for several batches
    for (int i = 0; i < 2500; ++i) {
        const QString id = u"X%1"_s.arg(i);
        zeiten.insert(id, gespeichert);
        lokaleZeiten.insert(id, lokalZeit);
        angebote.eigene.append(
            {u"kunden/"_s + id,
             id,
             R"({"id":")" + id.toUtf8() + R"(","geaendertAm":"2025-03-07T08:00:00.000"})"});
    }
    for (const Fall &f : faelle) {
        if (f.id != u"J"_s) {
            zeiten.insert(f.id, gespeichert);
            lokaleZeiten.insert(f.id, lokalZeit);
        }
        (f.eigenes ? angebote.eigene : angebote.weitere)
            .append({u"kunden/"_s + f.id, f.id, f.text});
    }
    // X0 again, later, from the company's copies: the newer copy replaces the unchanged one;
    // X1 again, as old: the first offered stays
    angebote.weitere.append(
        {u"kunden/X0"_s,
         u"X0"_s,
         R"({"id":"X0","text":"neu","geaendertAm":"2025-03-07T08:01:00.000"})"});
    angebote.weitere.append({u"kunden/X1"_s,
                             u"X1"_s,
                             R"({"id":"X1","text":"alt","geaendertAm":"2025-03-07T08:00:00"})"});

    QStringList protokoll;
    const auto fassungen =
        BereichsStore<Notiz>::fasseZusammen(notizArt(),
                                            BereichsCodec<Notiz>(notizArt().tabelle.spaltenNamen()),
                                            angebote,
                                            u"L1"_s,
                                            zeiten,
                                            lokaleZeiten,
                                            protokoll);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string erwartet = f.erwartet;
        const bool unveraendert = fassungen.unveraendert.contains(f.id);
        const bool gelesen = fassungen.gelesen.contains(f.id);
        EXPECT_EQ(unveraendert, erwartet == "unveraendert");
        EXPECT_EQ(gelesen, erwartet == "gelesen" || erwartet == "geloescht");
        if (unveraendert) {
            EXPECT_EQ(fassungen.unveraendert.value(f.id), lokalZeit);
        }
        if (gelesen) {
            EXPECT_EQ(fassungen.gelesen.value(f.id).geloescht, erwartet == "geloescht");
        }
    }
    ASSERT_EQ(protokoll.size(), 2);
    EXPECT_TRUE(protokoll[0].startsWith(u"Parse-Fehler doc F"_s)) << protokoll[0].toStdString();
    EXPECT_TRUE(protokoll[1].startsWith(u"Parse-Fehler doc G"_s)) << protokoll[1].toStdString();
    EXPECT_EQ(fassungen.gelesen.value(u"D"_s).satz.geaendertAm, spaeter);
    EXPECT_FALSE(fassungen.unveraendert.contains(u"X0"_s));
    EXPECT_EQ(fassungen.gelesen.value(u"X0"_s).satz.text, u"neu"_s);
    EXPECT_TRUE(fassungen.unveraendert.contains(u"X1"_s));
    // A, E and I besides the 2,499 fillers left unchanged
    EXPECT_EQ(fassungen.unveraendert.size(), 2500 - 1 + 3);

    // The merge takes an unchanged copy for its row: nothing to store or send, but an own
    // record still lacking the company key is stamped and sent all the same.
    const BereichsNutzer nutzer {u"U1"_s, u"L1"_s, {}};
    const Notiz mitSchluessel {u"X5"_s, u"x"_s, lokalZeit, u"U1"_s, u"L1"_s, {}, {}};
    const Notiz ohneSchluessel {u"X6"_s, u"x"_s, lokalZeit, u"U1"_s, {}, {}, {}};
    const auto a = bereich::gleicheAb(notizArt(),
                                      QList<Notiz> {mitSchluessel, ohneSchluessel},
                                      zeiten,
                                      Fassungen<Notiz> {{}, fassungen.unveraendert},
                                      {},
                                      nutzer,
                                      spaeter);
    EXPECT_TRUE(a.lokalSchreiben.isEmpty());
    EXPECT_TRUE(a.lokalLoeschen.isEmpty());
    ASSERT_EQ(a.hochladen.size(), 1);
    EXPECT_EQ(a.hochladen.first().id, u"X6"_s);
    EXPECT_EQ(a.hochladen.first().lizenzSchluessel, u"L1"_s);
}

// A company member is offered a record up to three times (owned, under the company key, in the
// company's mirror). Of copies with one change time the first that reads is kept, so the later
// ones are read only when it fails, and copies of different times are all read.
TEST(BereichsStore, GleichAlteKopienNurBisZurErstenLesbaren)
{
    struct Kopie
    {
        bool eigene;
        QByteArray text;
    };
    struct Fall
    {
        const char *name;
        QString id;
        QList<Kopie> kopien;
        QString behalten;
    };
    const QByteArray zeit = R"("geaendertAm":"2025-03-07T08:00:00.000")";
    const QByteArray spaeter = R"("geaendertAm":"2025-03-07T08:05:00.000")";
    const auto text = [](const QString &id, const char *inhalt, const QByteArray &zeitFeld) {
        return R"({"id":")" + id.toUtf8() + R"(","text":")" + inhalt + R"(",)" + zeitFeld + "}";
    };
    const Fall faelle[] = {
        {"die erste lesbare bleibt",
         u"K1"_s,
         {{true, text(u"K1"_s, "eigen", zeit)},
          {false, text(u"K1"_s, "firma", zeit)},
          {false, text(u"K1"_s, "spiegel", zeit)}},
         u"eigen"_s},
        {"die erste nennt eine andere ID",
         u"K2"_s,
         {{true, text(u"anders"_s, "eigen", zeit)}, {false, text(u"K2"_s, "firma", zeit)}},
         u"firma"_s},
        {"die erste unter fremdem Schlüssel",
         u"K3"_s,
         {{true, R"({"id":"K3","text":"eigen","lizenzSchluessel":"L2",)" + zeit + "}"},
          {false, text(u"K3"_s, "firma", zeit)},
          {false, text(u"K3"_s, "spiegel", zeit)}},
         u"firma"_s},
        {"verschiedene Zeiten: die neueste",
         u"K4"_s,
         {{true, text(u"K4"_s, "eigen", zeit)}, {false, text(u"K4"_s, "firma", spaeter)}},
         u"firma"_s},
        {"eine spätere fehlerhafte bleibt ungelesen",
         u"K5"_s,
         {{true, text(u"K5"_s, "eigen", zeit)}, {false, text(u"anders"_s, "firma", zeit)}},
         u"eigen"_s},
    };
    FirmenMirrorSyncHelper::AngeboteText angebote;
    // enough records before the cases for several batches, each offered twice
    for (int i = 0; i < 1500; ++i) {
        const QString id = u"Y%1"_s.arg(i);
        angebote.eigene.append({u"kunden/"_s + id, id, text(id, "y", zeit)});
        angebote.weitere.append({u"firmen/F/kunden/"_s + id, id, text(id, "y2", zeit)});
    }
    for (const Fall &f : faelle)
        for (const Kopie &k : f.kopien)
            (k.eigene ? angebote.eigene : angebote.weitere)
                .append({u"kunden/"_s + f.id, f.id, k.text});

    QStringList protokoll;
    const auto fassungen =
        BereichsStore<Notiz>::fasseZusammen(notizArt(),
                                            BereichsCodec<Notiz>(notizArt().tabelle.spaltenNamen()),
                                            angebote,
                                            u"L1"_s,
                                            {},
                                            {},
                                            protokoll);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(fassungen.gelesen.contains(f.id));
        EXPECT_EQ(fassungen.gelesen.value(f.id).satz.text, f.behalten);
    }
    EXPECT_EQ(fassungen.gelesen.value(u"Y1499"_s).satz.text, u"y"_s);
    EXPECT_EQ(fassungen.gelesen.size(), 1500 + qsizetype(std::size(faelle)));
    ASSERT_EQ(protokoll.size(), 1);
    EXPECT_TRUE(protokoll[0].startsWith(u"Parse-Fehler doc K2"_s)) << protokoll[0].toStdString();
}

// A large table is read in rowid ranges on several connections: the list, its order (ties in
// the sort key included) and the skipped rows with their warnings are those of the serial read,
// for rowids with gaps, rows of other users and a missing column; a store started on such a
// table loads in the background.
TEST(BereichsStore, GrosseTabelleInBereichenWieNacheinander)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"gross.db"_s);
    const BereichsArt<Notiz> art = notizArt();
    {
        DatenbankSchema ohneSpalte;
        ohneSpalte.anlegen = [](Datenbank &db) {
            db.ausfuehren(u"CREATE TABLE notizen (id TEXT PRIMARY KEY, text TEXT, "
                          "geaendertAm TEXT, eigentuemerId TEXT NOT NULL DEFAULT '', "
                          "lizenzSchluessel TEXT NOT NULL DEFAULT '')"_s);
        };
        const auto db = Datenbank::oeffne(pfad, ohneSpalte);
        QList<QVariantList> zeilen;
        for (int i = 0; i < 9000; ++i) {
            const qint64 rowid = i < 4000 ? i + 1 : 20'000 + 3 * i;
            const QString zeit = i % 997 == 5 ? u"kaputt"_s : u"2025-03-07T09:00:00"_s;
            const QString eigentuemer = i % 11 == 0 ? u"U2"_s : (i % 13 == 0 ? u""_s : u"U1"_s);
            zeilen << QVariantList {rowid,
                                    u"N%1"_s.arg(i),
                                    u"Text %1"_s.arg(i % 450),
                                    zeit,
                                    eigentuemer,
                                    i % 17 == 0 ? u"L9"_s : u""_s};
        }
        db->stapel(u"INSERT INTO notizen (rowid, id, text, geaendertAm, eigentuemerId, "
                   "lizenzSchluessel) VALUES (?, ?, ?, ?, ?, ?)"_s,
                   zeilen);
    }
    const auto db = Datenbank::oeffne(pfad, art.schema);
    const BereichsCodec<Notiz> codec(art.tabelle.spaltenNamen());
    for (const BereichsNutzer &nutzer :
         {BereichsNutzer {u"U1"_s, {}, {}}, BereichsNutzer {u"U1"_s, u"L9"_s, {}}}) {
        SCOPED_TRACE(nutzer.lizenzSchluessel.toStdString());
        // the serial read, row by row
        QStringList ids, warnungen;
        QList<Notiz> saetze;
        bereich::ladeSichtbar(
            *db, art.tabelle, nutzer.uid, nutzer.lizenzSchluessel, [&](const ZeilenSicht &z) {
                bereich::ZeilenStapel stapel;
                stapel.nimm(z);
                try {
                    saetze << codec.ausStapel(stapel, 0);
                    ids << saetze.last().id;
                } catch (const std::exception &e) {
                    warnungen << stapel.text(0, 0) + u": "_s + fehlerText(e);
                }
            });
        ASSERT_GT(ids.size(), 6000);
        ASSERT_GE(warnungen.size(), 5);

        const auto ladung = BereichsStore<Notiz>::lade(art, pfad, nutzer);
        ASSERT_TRUE(ladung.fehler.isEmpty()) << qPrintable(ladung.fehler);
        QStringList geladen;
        for (const Notiz &n : ladung.liste)
            geladen << n.id;
        EXPECT_EQ(geladen, ids);
        // whole records: a row that failed half read must leave nothing of itself behind
        EXPECT_TRUE(ladung.liste == saetze);
        EXPECT_EQ(ladung.warnungen, warnungen);
    }

    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2025, 3, 7), QTime(9, 0))};
    BereichsStore<Notiz> store(art, {*db, dokumente, uhr, [] {
                                         return BereichsNutzer {u"U1"_s, {}, {}};
                                     }});
    auto laden = store.ladeNachGroesse();
    EXPECT_TRUE(store.laedt()) << "eine große Tabelle lädt im Hintergrund";
    cloudtest::warte(laden);
    EXPECT_FALSE(store.laedt());
    EXPECT_EQ(store.liste().size(),
              BereichsStore<Notiz>::lade(art, pfad, {u"U1"_s, {}, {}}).liste.size());
}

// The rowid range that splits a load: none for an empty table, the true ends across gaps.
TEST(BereichsStore, RowidSpanneUeberLuecken)
{
    QTemporaryDir tmp;
    const auto db = Datenbank::oeffne(tmp.filePath(u"spanne.db"_s), notizArt().schema);
    EXPECT_FALSE(bereich::rowidSpanne(*db, notizArt().tabelle));
    for (const qint64 r : {7, 3, 90'000})
        db->ausfuehren(
            u"INSERT INTO notizen (rowid, id, geaendertAm) VALUES (%1, '%1', '')"_s.arg(r));
    EXPECT_EQ(bereich::rowidSpanne(*db, notizArt().tabelle), std::pair(qint64(3), qint64(90'000)));
}

// The list's order from its index: rows of equal sort key stay in rowid order, as the sort of
// the whole table gave them, whether the file has the index (new files, upgraded customer
// files) or not (files of other areas made earlier); the index's further columns (owner, key)
// must not reorder them.
TEST(BereichsStore, GleicheSortierschluesselBleibenInRowidFolge)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"folge.db"_s);
    const BereichsArt<Notiz> art = notizArt();
    QStringList erwartet;
    {
        const auto db = Datenbank::oeffne(pfad, art.schema);
        QList<QVariantList> zeilen;
        struct Zeile
        {
            QString text;
            QString id;
        };
        QList<Zeile> sichtbar;
        for (int i = 0; i < 3000; ++i) {
            // owners alternate, so the index's order within a key is not the rowid order
            const QString eigentuemer = i % 2 ? u"U1"_s : (i % 7 == 0 ? u"U2"_s : u""_s);
            const QString text = u"Text %1"_s.arg((i * 7) % 5);
            zeilen << QVariantList {u"N%1"_s.arg(i), text, u"2025-03-07T09:00:00"_s, eigentuemer};
            if (eigentuemer != u"U2"_s)
                sichtbar.append({text, u"N%1"_s.arg(i)});
        }
        db->stapel(u"INSERT INTO notizen (id, text, geaendertAm, eigentuemerId) "
                   "VALUES (?, ?, ?, ?)"_s,
                   zeilen);
        std::stable_sort(sichtbar.begin(), sichtbar.end(), [](const Zeile &a, const Zeile &b) {
            return a.text.toUtf8() < b.text.toUtf8();
        });
        for (const Zeile &z : sichtbar)
            erwartet << z.id;
    }
    for (const bool mitIndex : {false, true}) {
        SCOPED_TRACE(mitIndex ? "mit Listenindex" : "ohne Listenindex");
        const auto db = Datenbank::oeffne(pfad, art.schema);
        if (mitIndex)
            bereich::legeListenIndexAn(*db, art.tabelle);
        QStringList nacheinander;
        bereich::ladeSichtbar(*db, art.tabelle, u"U1"_s, {}, [&](const ZeilenSicht &z) {
            nacheinander << QString::fromUtf8(z.text(0).data(), qsizetype(z.text(0).size()));
        });
        EXPECT_EQ(nacheinander, erwartet);
        const auto ladung = BereichsStore<Notiz>::lade(art, pfad, {u"U1"_s, {}, {}});
        QStringList geladen;
        for (const Notiz &n : ladung.liste)
            geladen << n.id;
        EXPECT_EQ(geladen, erwartet);
    }
    const auto db = Datenbank::oeffne(pfad, art.schema);
    const auto plan = db->abfrage(u"EXPLAIN QUERY PLAN SELECT rowid FROM notizen WHERE "
                                  "eigentuemerId = '' ORDER BY text ASC, rowid"_s);
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_TRUE(plan.first().value(u"detail"_s).toString().contains(u"idx_notizen_liste"_s))
        << "die Folge der Liste liest den Index";
}
