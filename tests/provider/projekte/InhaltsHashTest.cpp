#include "provider/projekte/InhaltsHash.h"

#include "GespeicherteListe.h"
#include "hilfen/StoerbareAuslagerung.h"
#include "hilfen/TestHilfen.h"
#include "kern/Nachrang.h"
#include "kern/json/Schema.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/projekte/EtagenTexte.h"
#include "provider/projekte/ProjektListeSpeicher.h"
#include "provider/projekte/ProjektListeTabelle.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace inhaltshashtest {

// Two rooms side by side without their walls: reading the text derives them, so the project in
// memory is not what its text reads back as.
ProjektModel ohneWaende(const QString &name)
{
    ProjektModel p = neuesProjekt(name, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    GrundstueckModel g;
    g.id = p.id + u"-g"_s;
    g.parentId = p.id;
    GebaeudeModel b;
    b.id = p.id + u"-b"_s;
    b.parentId = g.id;
    EtageModel e;
    e.id = p.id + u"-e"_s;
    e.parentId = b.id;
    e.deckenhoehe = 2.8;
    for (int i = 0; i < 2; ++i) {
        RaumModel r;
        r.id = u"%1-r%2"_s.arg(e.id).arg(i);
        r.parentId = e.id;
        r.deckenhoehe = 2.8;
        const double x = i * 200.0;
        r.polygon = {{x, 0}, {x, 150}, {x + 200, 150}, {x + 200, 0}};
        e.raeume.append(r);
    }
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    return p;
}

ProjektModel gelesen(const ProjektModel &p)
{
    return json::leseText<ProjektModel>(json::schreibe(json::schreibe(p)));
}

// The hash as the syncs defined it before it was kept with the rows: the read-back project
// written again without its version.
QByteArray hashWieFrueher(const ProjektModel &p)
{
    ProjektModel form = json::lese<ProjektModel>(json::lies(json::schreibe(json::schreibe(p))));
    form.serverVersion = 0;
    return QCryptographicHash::hash(json::schreibe(json::schreibe(form)), QCryptographicHash::Sha1);
}

// A floor of calculated rooms without their walls (reading derives them): about 300 KB of text.
EtageModel gerechneteEtage(const QString &id, const QString &gebaeudeId)
{
    EtageModel e;
    e.id = id;
    e.parentId = gebaeudeId;
    e.bezeichnung = id;
    e.deckenhoehe = 2.8;
    projekt::Gitter gitter(40, 40);
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            gitter.beschreibbareZeile(i)[j] = 300 + i * 1.5 + j * 0.25;
    for (int i = 0; i < 24; ++i) {
        RaumModel r;
        r.id = u"%1-r%2"_s.arg(id).arg(i);
        r.parentId = id;
        r.bezeichnung = u"Raum %1"_s.arg(i);
        r.deckenhoehe = 2.8;
        const double x = (i % 6) * 212.0;
        const double y = (i / 6) * 162.0;
        r.polygon = {{x, y}, {x, y + 150}, {x + 200, y + 150}, {x + 200, y}};
        r.emMittelwert = 512;
        r.luxGitterDaten = gitter;
        e.raeume.append(r);
    }
    return e;
}

// Over a megabyte on two sites: three floors in one building, none in the next, two on the
// second site; the floors in their read form except the second site's.
ProjektModel grossesProjekt()
{
    ProjektModel p = neuesProjekt(u"Groß"_s, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    for (int gi = 0; gi < 2; ++gi) {
        GrundstueckModel g;
        g.id = u"%1-g%2"_s.arg(p.id).arg(gi);
        g.parentId = p.id;
        for (int bi = 0; bi < (gi == 0 ? 2 : 1); ++bi) {
            GebaeudeModel b;
            b.id = u"%1-b%2"_s.arg(g.id).arg(bi);
            b.parentId = g.id;
            const int etagen = gi == 1 ? 2 : bi == 0 ? 3 : 0;
            for (int ei = 0; ei < etagen; ++ei)
                b.etagen.append(gerechneteEtage(u"%1-e%2"_s.arg(b.id).arg(ei), b.id));
            g.gebaeude.append(b);
        }
        p.grundstuecke.append(g);
    }
    ProjektModel form = gelesen(p);
    form.grundstuecke[1] = p.grundstuecke[1];
    return form;
}

// Runs SQL on the list's file beside the application's connections, as another program would.
class Nebenverbindung
{
public:
    explicit Nebenverbindung(const QString &datei)
    {
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(datei);
        EXPECT_TRUE(db.open());
    }
    ~Nebenverbindung() { QSqlDatabase::removeDatabase(m_name); }

    void ausfuehren(const QString &sql, const QVariantList &werte = {})
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        ASSERT_TRUE(q.prepare(sql)) << sql.toStdString();
        for (const QVariant &w : werte)
            q.addBindValue(w);
        ASSERT_TRUE(q.exec()) << sql.toStdString();
    }
    QHash<QString, QByteArray> hashes()
    {
        QHash<QString, QByteArray> h;
        QSqlQuery q(QSqlDatabase::database(m_name));
        EXPECT_TRUE(q.exec(u"SELECT schluessel, hash FROM inhaltshashes"_s));
        while (q.next())
            h.insert(q.value(0).toString(), q.value(1).toByteArray());
        return h;
    }

private:
    const QString m_name = u"inhaltshash_neben"_s;
};

// What the loader hands to the hook, per project id, and whether it ran behind the UI thread.
struct Empfangen
{
    QMutex sperre;
    QHash<QString, QByteArray> hashes;
    QHash<QString, bool> nachrangig;
};

QList<ProjektModel>
laden(Einstellungen &einstellungen, TestUhr &uhr, const std::shared_ptr<Empfangen> &empfangen)
{
    ProjektListeSpeicher speicher(einstellungen, uhr);
    speicher.setzeNachDemLesen([empfangen](const ProjektModel &p, const QByteArray &hash) {
        const QMutexLocker halt(&empfangen->sperre);
        empfangen->hashes.insert(p.id, hash);
        empfangen->nachrangig.insert(p.id, nachrang::hier());
    });
    speicher.nutzerSetzen(u"u1"_s);
    const QList<ProjektModel> liste = cloudtest::warte(speicher.laden());
    cloudtest::warte(speicher.hashesNachgetragen());
    return liste;
}

} // namespace inhaltshashtest

using namespace inhaltshashtest;

// The text written with the hash, and the hash is the one every reading of that text gives,
// whether the project was in its read form or not and whatever its version.
TEST(InhaltsHash, GleichDemHashDesZurueckgelesenenProjekts)
{
    ProjektModel roh = ohneWaende(u"Roh"_s);
    const ProjektModel form = gelesen(roh);
    ASSERT_FALSE(form == roh) << "the case needs a project that reading changes";
    ProjektModel mitVersion = form;
    mitVersion.serverVersion = 7;
    ProjektModel rohMitVersion = roh;
    rohMitVersion.serverVersion = 3;
    const struct
    {
        const char *fall;
        ProjektModel projekt;
    } faelle[] = {
        {"Leseform", form},
        {"Leseform mit Version", mitVersion},
        {"ohne Waende", roh},
        {"ohne Waende mit Version", rohMitVersion},
    };
    for (const auto &f : faelle) {
        const projekte::TextMitHash t = projekte::mitHash(f.projekt);
        EXPECT_EQ(t.text, json::schreibe(json::schreibe(f.projekt))) << f.fall;
        EXPECT_EQ(t.hash, hashWieFrueher(f.projekt)) << f.fall;
        EXPECT_EQ(t.hash, projekte::gelesenHash(json::leseText<ProjektModel>(t.text))) << f.fall;
        // The version does not count.
        EXPECT_EQ(t.hash, projekte::mitHash(form).hash) << f.fall;
    }
}

// A large project is written floor by floor, each floor's text kept while it holds the same
// data: after every kind of edit, one after the other on the same project, the text is the
// whole project's as written at once and the hash is the read-back project's.
TEST(InhaltsHash, EtagenweiseGeschriebenWieAmStueck)
{
    projekte::etagentexte::vergessen();
    ProjektModel p = grossesProjekt();
    const auto raum = [](ProjektModel &q, int g, int e) -> RaumModel & {
        return q.grundstuecke[g].gebaeude[0].etagen[e].raeume[0];
    };
    const struct
    {
        const char *fall;
        std::function<void(ProjektModel &)> aendern;
    } schritte[] = {
        {"zuerst", [](ProjektModel &) {}},
        {"unverändert", [](ProjektModel &) {}},
        {"Eigentümer", [](ProjektModel &q) { q.eigentuemerId = u"u1"_s; }},
        {"Version", [](ProjektModel &q) { q.serverVersion = 12; }},
        {"Raum umbenannt", [&](ProjektModel &q) { raum(q, 0, 1).bezeichnung = u"Küche"_s; }},
        // equal to the models' `==`, which lets a point differ in its last digit, but not in
        // the text
        {"Punkt um eine Stelle",
         [&](ProjektModel &q) {
             QPointF &punkt = raum(q, 0, 2).polygon[1];
             punkt.setY(std::nextafter(punkt.y(), 1e9));
         }},
        {"Raum ohne Wände", [&](ProjektModel &q) { raum(q, 1, 0).bezeichnung = u"Flur"_s; }},
        {"Etagen getauscht",
         [](ProjektModel &q) { q.grundstuecke[0].gebaeude[0].etagen.swapItemsAt(0, 2); }},
        {"Etage entfernt",
         [](ProjektModel &q) { q.grundstuecke[0].gebaeude[0].etagen.removeAt(1); }},
        {"Etage ins leere Gebäude",
         [](ProjektModel &q) {
             GebaeudeModel &b = q.grundstuecke[0].gebaeude[1];
             b.etagen.append(gerechneteEtage(b.id + u"-neu"_s, b.id));
         }},
    };
    for (const auto &s : schritte) {
        const ProjektModel vorher = p;
        s.aendern(p);
        if (std::string_view(s.fall) == "Punkt um eine Stelle") {
            ASSERT_TRUE(p == vorher) << "the case needs a change the models' equality misses";
        }
        const projekte::TextMitHash t = projekte::mitHash(p);
        ASSERT_GT(t.text.size(), 1'000'000) << s.fall;
        // not EXPECT_EQ: a megabyte of text in the failure helps nobody
        EXPECT_TRUE(t.text == json::schreibe(json::schreibe(p))) << s.fall;
        EXPECT_EQ(t.hash, hashWieFrueher(p)) << s.fall;
    }
}

// A project of calculated rooms read back holds its lux grids put aside in the spill file; it
// writes the text that the same project with its grids in memory writes, byte for byte, with the
// same hash, and so again once that text is read back.
TEST(InhaltsHash, AusgelagerteGitterSchreibenWieImSpeicher)
{
    // in its read form, so that the text reads back as itself
    ProjektModel roh = gelesen(grossesProjekt());
    const projekt::Gitter imSpeicher =
        gerechneteEtage(u"e"_s, u"b"_s).raeume[0].luxGitterDaten.value();
    ASSERT_FALSE(imSpeicher.verdichtet());
    for (GrundstueckModel &g : roh.grundstuecke)
        for (GebaeudeModel &b : g.gebaeude)
            for (EtageModel &e : b.etagen)
                for (RaumModel &r : e.raeume)
                    r.luxGitterDaten = imSpeicher;
    const projekte::TextMitHash soll = projekte::mitHash(roh);

    const ProjektModel gelesen = json::leseText<ProjektModel>(soll.text);
    const RaumModel &raum = gelesen.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    ASSERT_TRUE(raum.luxGitterDaten->ausgelagert());
    EXPECT_EQ(*raum.luxGitterDaten, imSpeicher);
    const projekte::TextMitHash wieder = projekte::mitHash(gelesen);
    // not EXPECT_EQ: a megabyte of text in the failure helps nobody
    EXPECT_TRUE(wieder.text == soll.text);
    EXPECT_EQ(wieder.hash, soll.hash);
    EXPECT_EQ(projekte::gelesenHash(gelesen), soll.hash);
    const ProjektModel nochmal = json::leseText<ProjektModel>(wieder.text);
    EXPECT_TRUE(projekte::mitHash(nochmal).text == soll.text);
    EXPECT_EQ(projekte::gelesenHash(nochmal), soll.hash);
}

// Floors hold the same data only where every member is the same storage or the same bits.
TEST(InhaltsHash, GleicheDatenDerEtagen)
{
    const EtageModel e = gerechneteEtage(u"e"_s, u"b"_s);
    EXPECT_TRUE(projekte::etagentexte::gleicheDaten(e, EtageModel(e)));
    // equal, but written anew: not the same storage
    EXPECT_FALSE(projekte::etagentexte::gleicheDaten(e, gerechneteEtage(u"e"_s, u"b"_s)));
    const struct
    {
        const char *fall;
        std::function<void(EtageModel &)> aendern;
    } faelle[] = {
        {"Höhe", [](EtageModel &x) { x.deckenhoehe = std::nextafter(x.deckenhoehe, 9.0); }},
        {"Standort", [](EtageModel &x) { x.standortM = QPointF(1, 2); }},
        {"Kantenmaterial", [](EtageModel &x) { x.wandKantenMaterial.insert(u"k"_s, u"m"_s); }},
        {"Raum", [](EtageModel &x) { x.raeume[0].bezeichnung = u"Bad"_s; }},
        {"Glastyp",
         [](EtageModel &x) {
             x.fensterGlastyp = json::Json::object({{"ug", 1.1}});
         }},
    };
    for (const auto &f : faelle) {
        EtageModel anders = e;
        f.aendern(anders);
        EXPECT_FALSE(projekte::etagentexte::gleicheDaten(e, anders)) << f.fall;
    }
    EtageModel mitGlas = e;
    mitGlas.fensterGlastyp = json::Json::object({{"ug", 1}});
    EtageModel mitGlasReal = e;
    mitGlasReal.fensterGlastyp = json::Json::object({{"ug", 1.0}});
    EXPECT_FALSE(projekte::etagentexte::gleicheDaten(mitGlas, mitGlasReal)) << "2 und 2.0";
}

namespace inhaltshashtest {

// The floors' texts kept in a spill file of the test's own, given back to the temp folder's at the
// end.
struct EigeneAuslagerung
{
    EigeneAuslagerung() { projekte::etagentexte::auslagernIn(datei); }
    ~EigeneAuslagerung() { projekte::etagentexte::auslagernIn(nullptr); }

    QTemporaryDir ordner;
    const std::shared_ptr<StoerbareAuslagerung> datei =
        std::make_shared<StoerbareAuslagerung>(ordner.path());
};

// The project's text written at once and its hash, worked out once for the writes compared with
// them.
struct AmStueck
{
    explicit AmStueck(const ProjektModel &p)
        : text(json::schreibe(json::schreibe(p)))
        , hash(hashWieFrueher(p))
    {}
    QByteArray text;
    QByteArray hash;
};

void wieAmStueck(const ProjektModel &p, const AmStueck &soll, const char *fall)
{
    const projekte::TextMitHash t = projekte::mitHash(p);
    ASSERT_GT(t.text.size(), 1'000'000) << fall;
    // not EXPECT_EQ: a megabyte of text in the failure helps nobody
    EXPECT_TRUE(t.text == soll.text) << fall;
    EXPECT_EQ(t.hash, soll.hash) << fall;
}

void wieAmStueck(const ProjektModel &p, const char *fall)
{
    wieAmStueck(p, AmStueck(p), fall);
}

} // namespace inhaltshashtest

// A kept floor's bytes changed in the spill file (a floor's text, or the separate text of a floor
// not in its read form) are noticed: the floor is written anew and kept so from then on.
TEST(EtagenTexte, VerfaelschteEtageWirdNeuGeschrieben)
{
    const ProjektModel p = grossesProjekt();
    // another name: the hash is taken anew over every floor's text
    ProjektModel umbenannt = p;
    umbenannt.name = u"Umbenannt"_s;
    const AmStueck soll(umbenannt);
    qsizetype stuecke = 0;
    {
        EigeneAuslagerung a;
        wieAmStueck(p, "gezählt");
        stuecke = a.datei->geschrieben.size();
    }
    // three floors in their read form, two with a second text
    ASSERT_EQ(stuecke, 7);
    for (qsizetype k = 0; k < stuecke; ++k) {
        SCOPED_TRACE(k);
        EigeneAuslagerung a;
        (void)projekte::mitHash(p);
        ASSERT_TRUE(a.datei->verfaelschen(k));
        wieAmStueck(umbenannt, soll, "verfälscht");
        EXPECT_GT(a.datei->geschrieben.size(), stuecke) << "written anew";
        const qsizetype danach = a.datei->geschrieben.size();
        wieAmStueck(umbenannt, soll, "danach");
        EXPECT_EQ(a.datei->geschrieben.size(), danach) << "kept since";
    }
}

// A spill file that cannot be read or written falls back to writing the floors anew: every
// text is right, and the next write after the disk has room again keeps the floors.
TEST(EtagenTexte, UnbrauchbareAuslagerungSchreibtNeu)
{
    ProjektModel p = grossesProjekt();
    EigeneAuslagerung a;
    a.datei->schreibenScheitert = true;
    wieAmStueck(p, "Platte voll");
    p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0].bezeichnung = u"Küche"_s;
    const AmStueck soll(p);
    wieAmStueck(p, soll, "Platte voll, geändert");
    EXPECT_EQ(a.datei->lebendeBytes(), 0);
    a.datei->schreibenScheitert = false;
    wieAmStueck(p, soll, "Platz wieder");
    EXPECT_GT(a.datei->lebendeBytes(), 1'000'000);

    a.datei->lesenScheitert = true;
    p.name = u"Umbenannt"_s;
    const AmStueck umbenannt(p);
    wieAmStueck(p, umbenannt, "unlesbar");
    a.datei->lesenScheitert = false;
    wieAmStueck(p, umbenannt, "lesbar");
}

// Edit after edit on one floor and another: the file is compacted as the old texts die, the
// texts stay right, and forgetting empties it.
TEST(EtagenTexte, VerdichtetNachVielenAenderungen)
{
    ProjektModel p = grossesProjekt();
    EigeneAuslagerung a;
    qint64 groesste = 0;
    bool verdichtet = false;
    for (int runde = 0; runde < 12; ++runde) {
        const std::string fall = "Runde " + std::to_string(runde);
        RaumModel &raum = p.grundstuecke[runde % 2].gebaeude[0].etagen[runde % 3 % 2].raeume[0];
        raum.bezeichnung = u"Raum %1"_s.arg(runde);
        wieAmStueck(p, fall.c_str());
        const qint64 bytes = a.datei->dateiBytes();
        EXPECT_LE(bytes, 2 * a.datei->lebendeBytes()) << fall;
        verdichtet = verdichtet || bytes < groesste;
        groesste = std::max(groesste, bytes);
    }
    EXPECT_TRUE(verdichtet);
    projekte::etagentexte::vergessen();
    EXPECT_EQ(a.datei->dateiBytes(), 0);
}

// A save keeps each row's hash with it; the next load hands the stored hash on without working
// it out again, so reading the list is one read.
TEST(InhaltsHash, GespeicherterHashKommtMitDerZeile)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"einstellungen.db"_s));
    TestUhr uhr;
    const QList<ProjektModel> liste = {ohneWaende(u"A"_s), gelesen(ohneWaende(u"B"_s))};
    {
        ProjektListeSpeicher speicher(einstellungen, uhr);
        speicher.nutzerSetzen(u"u1"_s);
        ASSERT_TRUE(cloudtest::warte(speicher.laden()).isEmpty());
        cloudtest::warte(speicher.sofortSpeichern(liste));
    }
    Nebenverbindung neben(ProjektListeSpeicher::tabellenPfad(einstellungen));
    const QHash<QString, QByteArray> gespeichert = neben.hashes();
    ASSERT_EQ(gespeichert.size(), 2);
    for (const ProjektModel &p : liste)
        EXPECT_EQ(gespeichert.value(p.id), hashWieFrueher(p)) << p.name.toStdString();

    // A marker in place of A's hash reaches the hook as it is: nothing was hashed on loading.
    neben.ausfuehren(u"UPDATE inhaltshashes SET hash = ? WHERE schluessel = ?"_s,
                     {QByteArray("merkmal"), liste[0].id});
    auto empfangen = std::make_shared<Empfangen>();
    const QList<ProjektModel> geladen = laden(einstellungen, uhr, empfangen);
    ASSERT_EQ(geladen.size(), 2);
    EXPECT_EQ(empfangen->hashes.value(liste[0].id), QByteArray("merkmal"));
    EXPECT_EQ(empfangen->hashes.value(liste[1].id), hashWieFrueher(liste[1]));
}

// Rows an earlier build wrote, before hashes were kept or after (its statements know nothing of
// them), are hashed after loading, behind the UI thread, as before, and the hash is kept from
// then on; a hash is never kept beside a text it was not made from.
TEST(InhaltsHash, ZeilenFruehererVersionen)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"einstellungen.db"_s));
    TestUhr uhr;
    const QString pfad = ProjektListeSpeicher::tabellenPfad(einstellungen);
    const ProjektModel a = ohneWaende(u"A"_s);
    ProjektModel b = gelesen(ohneWaende(u"B"_s));
    {
        // The file as the build before wrote it: its table at version 2, no hashes.
        Nebenverbindung alt(pfad);
        alt.ausfuehren(u"CREATE TABLE projekte (uid TEXT NOT NULL, schluessel TEXT NOT NULL, "
                       "position INTEGER NOT NULL, geaendertUs INTEGER, json BLOB NOT NULL, "
                       "PRIMARY KEY (uid, schluessel))"_s);
        alt.ausfuehren(u"CREATE TABLE abgleich (uid TEXT NOT NULL, id TEXT NOT NULL, "
                       "geaendertUs INTEGER NOT NULL, hash BLOB NOT NULL, "
                       "PRIMARY KEY (uid, id))"_s);
        alt.ausfuehren(u"PRAGMA user_version = 2"_s);
        for (const ProjektModel &p : {a, b})
            alt.ausfuehren(u"INSERT INTO projekte VALUES ('u1', ?, 0, 1, ?)"_s,
                           {p.id, json::schreibe(json::schreibe(p))});
    }
    auto empfangen = std::make_shared<Empfangen>();
    ASSERT_EQ(laden(einstellungen, uhr, empfangen).size(), 2);
    EXPECT_EQ(empfangen->hashes.value(a.id), hashWieFrueher(a));
    EXPECT_EQ(empfangen->hashes.value(b.id), hashWieFrueher(b));
    EXPECT_TRUE(empfangen->nachrangig.value(a.id));
    EXPECT_TRUE(empfangen->nachrangig.value(b.id));
    Nebenverbindung neben(pfad);
    EXPECT_EQ(neben.hashes().value(a.id), hashWieFrueher(a));
    EXPECT_EQ(neben.hashes().value(b.id), hashWieFrueher(b));

    // An earlier build saves B again: its hash goes with the old text.
    b.name = u"B geändert"_s;
    neben.ausfuehren(u"INSERT INTO projekte (uid, schluessel, position, geaendertUs, json) "
                     "VALUES ('u1', ?, 1, 2, ?) ON CONFLICT (uid, schluessel) DO UPDATE SET "
                     "position = excluded.position, geaendertUs = excluded.geaendertUs, "
                     "json = excluded.json"_s,
                     {b.id, json::schreibe(json::schreibe(b))});
    EXPECT_FALSE(neben.hashes().contains(b.id));
    EXPECT_TRUE(neben.hashes().contains(a.id));
    empfangen = std::make_shared<Empfangen>();
    ASSERT_EQ(laden(einstellungen, uhr, empfangen).size(), 2);
    EXPECT_EQ(empfangen->hashes.value(b.id), hashWieFrueher(b));
    EXPECT_EQ(neben.hashes().value(b.id), hashWieFrueher(b));
}

// A hash worked out from a row read earlier is not kept once the row holds another text.
TEST(InhaltsHash, NachtragNurZumGelesenenText)
{
    QTemporaryDir tmp;
    ProjektListeTabelle tabelle(tmp.filePath(u"projekte.db"_s));
    tabelle.anwenden(u"u1"_s, {{{u"p1"_s, "alt", 1, 0, {}}, {u"p2"_s, "zwei", 1, 1, {}}}, {}, {}});
    QList<ProjektListeTabelle::Zeile> gelesen = tabelle.zeilen(u"u1"_s);
    ASSERT_EQ(gelesen.size(), 2);
    tabelle.anwenden(u"u1"_s, {{{u"p1"_s, "neu", 2, 0, {}}}, {}, {}});
    gelesen[0].hash = "h1";
    gelesen[1].hash = "h2";
    tabelle.hashesNachtragen(u"u1"_s, gelesen);
    const QList<ProjektListeTabelle::Zeile> danach = tabelle.zeilen(u"u1"_s);
    EXPECT_TRUE(danach[0].hash.isEmpty());
    EXPECT_EQ(danach[1].hash, QByteArray("h2"));
    // Removing a row takes its hash with it; a row of that key added later has none.
    tabelle.anwenden(u"u1"_s, {{}, {u"p2"_s}, {}});
    tabelle.uebernehmen(u"u1"_s, {{u"p2"_s, "wieder", 3, 1, {}}});
    EXPECT_TRUE(tabelle.zeilen(u"u1"_s)[1].hash.isEmpty());
}
