#include "provider/bereich/BereichsStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/IsoZeit.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QTemporaryDir>
#include <QTimeZone>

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
