#include "provider/artikel/SqliteAppArtikelService.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "plattform/Datenbank.h"
#include "plattform/Hintergrund.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// the trigram index needs three characters; shorter words filter the rows it found
constexpr qsizetype trigrammLaenge = 3;

const QString spaltenListe =
    u"a.id, a.artikelnummer, a.bezeichnung, a.beschreibung, a.hersteller, a.hersteller_art_nr, "
    "a.ean, a.mengen_einheit, a.bestell_einheit, a.verpackungsmenge, a.listenpreis_in_cent, "
    "a.manueller_ek_in_cent, a.rabatt_gruppe, a.ek_aus_kondition, a.standard_lieferant_id, "
    "a.notiz, a.besitzer_uid, a.lizenz_schluessel, a.freigegebene_uids, a.vollzugriff_uids, "
    "a.erstellt_am, a.geaendert_am"_s;

// Local time to the millisecond, as the time columns keep it: a time read back equals the one
// written.
QDateTime jetztGespeichert()
{
    return QDateTime::currentDateTime();
}

QString artikelIso(const QDateTime &t)
{
    return t.toString(Qt::ISODateWithMs);
}

// The own numbers by their value, so that the next number is read from the index's end
// instead of from every row: a price list taken over article by article would otherwise
// take quadratic time.
void legeNummernIndexAn(Datenbank &db)
{
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS app_artikel_qv_nummer ON app_artikel "
                  "(CAST(substr(artikelnummer, 4) AS INTEGER)) "
                  "WHERE artikelnummer GLOB 'QV-[0-9]*'"_s);
}

// Older files have no owner column: their articles keep an empty owner, which no user's
// emptying of the catalogue counts as his own.
void legeBesitzerAn(Datenbank &db)
{
    const auto da = db.eine(u"SELECT COUNT(*) AS n FROM pragma_table_info('app_artikel') "
                            "WHERE name = 'besitzer_uid'"_s);
    if (!da || da->value(u"n"_s).toInt() == 0)
        db.ausfuehren(
            u"ALTER TABLE app_artikel ADD COLUMN besitzer_uid TEXT NOT NULL DEFAULT ''"_s);
    db.ausfuehren(
        u"CREATE INDEX IF NOT EXISTS app_artikel_besitzer ON app_artikel (besitzer_uid)"_s);
}

// The highest own number ever given: a deleted article's number is never given again, or a
// quote that still names it would name another article.
void legeNummernStandAn(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS app_artikel_nummernstand ("
                  "id INTEGER PRIMARY KEY CHECK (id = 1), hoechste INTEGER NOT NULL)"_s);
    db.ausfuehren(u"INSERT OR IGNORE INTO app_artikel_nummernstand (id, hoechste) "
                  "SELECT 1, COALESCE(MAX(CAST(substr(artikelnummer, 4) AS INTEGER)), 0) "
                  "FROM app_artikel WHERE artikelnummer GLOB 'QV-[0-9]*'"_s);
}

void legeQuellenAn(Datenbank &db);
void legeFreigabenUndQuellenAn(Datenbank &db);

void legeAn(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE app_artikel ("
                  "id TEXT PRIMARY KEY, artikelnummer TEXT NOT NULL UNIQUE, "
                  "bezeichnung TEXT NOT NULL, beschreibung TEXT NOT NULL DEFAULT '', "
                  "hersteller TEXT NOT NULL DEFAULT '', "
                  "hersteller_art_nr TEXT NOT NULL DEFAULT '', ean TEXT NOT NULL DEFAULT '', "
                  "mengen_einheit TEXT NOT NULL DEFAULT 'Stk', "
                  "bestell_einheit TEXT NOT NULL DEFAULT 'stueck', "
                  "verpackungsmenge REAL NOT NULL DEFAULT 1, "
                  "listenpreis_in_cent INTEGER NOT NULL DEFAULT 0, "
                  "manueller_ek_in_cent INTEGER NOT NULL DEFAULT 0, "
                  "rabatt_gruppe TEXT NOT NULL DEFAULT '', "
                  "ek_aus_kondition INTEGER NOT NULL DEFAULT 0, "
                  "standard_lieferant_id TEXT NOT NULL DEFAULT '', "
                  "notiz TEXT NOT NULL DEFAULT '')"_s);
    db.ausfuehren(u"CREATE INDEX app_artikel_bezeichnung ON app_artikel (bezeichnung)"_s);
    legeNummernIndexAn(db);
    legeBesitzerAn(db);
    legeNummernStandAn(db);
    legeQuellenAn(db);
    legeFreigabenUndQuellenAn(db);
    db.ausfuehren(u"CREATE VIRTUAL TABLE app_artikel_fts USING fts5("
                  "artikelnummer, bezeichnung, ean, hersteller, hersteller_art_nr, "
                  "content='app_artikel', content_rowid='rowid', tokenize='trigram')"_s);
    // the index follows the table in the same statement, whoever writes it
    db.ausfuehren(u"CREATE TRIGGER app_artikel_fts_neu AFTER INSERT ON app_artikel BEGIN "
                  "INSERT INTO app_artikel_fts (rowid, artikelnummer, bezeichnung, ean, "
                  "hersteller, hersteller_art_nr) VALUES (new.rowid, new.artikelnummer, "
                  "new.bezeichnung, new.ean, new.hersteller, new.hersteller_art_nr); END"_s);
    db.ausfuehren(u"CREATE TRIGGER app_artikel_fts_weg AFTER DELETE ON app_artikel BEGIN "
                  "INSERT INTO app_artikel_fts (app_artikel_fts, rowid, artikelnummer, "
                  "bezeichnung, ean, hersteller, hersteller_art_nr) VALUES ('delete', "
                  "old.rowid, old.artikelnummer, old.bezeichnung, old.ean, old.hersteller, "
                  "old.hersteller_art_nr); END"_s);
    db.ausfuehren(u"CREATE TRIGGER app_artikel_fts_neu_gefasst AFTER UPDATE ON app_artikel BEGIN "
                  "INSERT INTO app_artikel_fts (app_artikel_fts, rowid, artikelnummer, "
                  "bezeichnung, ean, hersteller, hersteller_art_nr) VALUES ('delete', "
                  "old.rowid, old.artikelnummer, old.bezeichnung, old.ean, old.hersteller, "
                  "old.hersteller_art_nr); "
                  "INSERT INTO app_artikel_fts (rowid, artikelnummer, bezeichnung, ean, "
                  "hersteller, hersteller_art_nr) VALUES (new.rowid, new.artikelnummer, "
                  "new.bezeichnung, new.ean, new.hersteller, new.hersteller_art_nr); END"_s);
}

// What no field takes is not stored either, whoever asks: a negative purchase price would
// flow into quote lines, one beyond the largest amount overflow their totals.
void pruefePreise(qint64 ek, qint64 vk)
{
    for (const auto &[cent, name] :
         {std::pair {ek, u"Einkaufspreis"_s}, std::pair {vk, u"Verkaufspreis"_s}}) {
        if (cent < 0)
            throw Fehler(u"Der %1 darf nicht negativ sein."_s.arg(name));
        if (cent > geld::hoechsterBetragCent)
            throw Fehler(u"Der %1 darf höchstens 99.999.999,99 € betragen."_s.arg(name));
    }
}

// An empty text is stored as '' rather than NULL, which the columns refuse.
QVariant text(const QString &wert)
{
    return wert.isNull() ? QVariant(u""_s) : QVariant(wert);
}

// Stores a new article under the next own number, which it sets in `a`; runs inside the
// caller's transaction, so the number and the row are written together.
void fuegeEin(Datenbank &datenbank, AppArtikel &a)
{
    Datenbank *db = &datenbank;
    const auto hoechste = db->eine(u"SELECT MAX(CAST(substr(artikelnummer, 4) AS INTEGER)) AS n "
                                   "FROM app_artikel INDEXED BY app_artikel_qv_nummer "
                                   "WHERE artikelnummer GLOB 'QV-[0-9]*'"_s);
    std::optional<qint64> n;
    if (hoechste && !hoechste->value(u"n"_s).isNull())
        n = hoechste->value(u"n"_s).toLongLong();
    if (const auto stand =
            db->eine(u"SELECT hoechste FROM app_artikel_nummernstand WHERE id = 1"_s))
        n = std::max(n.value_or(0), stand->value(u"hoechste"_s).toLongLong());
    a.artikelnummer = appartikel::naechsteNummer(n);
    if (!a.erstelltAm.isValid())
        a.erstelltAm = jetztGespeichert();
    a.geaendertAm = a.erstelltAm;
    db->ausfuehren(u"INSERT INTO app_artikel_nummernstand (id, hoechste) VALUES (1, ?) "
                   "ON CONFLICT (id) DO UPDATE SET hoechste = excluded.hoechste"_s,
                   {n.value_or(0) + 1});
    db->ausfuehren(u"INSERT INTO app_artikel (id, artikelnummer, bezeichnung, "
                   "beschreibung, hersteller, hersteller_art_nr, ean, mengen_einheit, "
                   "bestell_einheit, verpackungsmenge, listenpreis_in_cent, "
                   "manueller_ek_in_cent, rabatt_gruppe, ek_aus_kondition, "
                   "standard_lieferant_id, notiz, besitzer_uid, lizenz_schluessel, "
                   "erstellt_am, geaendert_am) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                   {a.id,
                    a.artikelnummer,
                    text(a.bezeichnung),
                    text(a.beschreibung),
                    text(a.hersteller),
                    text(a.herstellerArtNr),
                    text(a.ean),
                    text(a.mengenEinheit),
                    text(a.bestellEinheit),
                    a.verpackungsmenge,
                    a.listenpreisInCent,
                    a.manuellerEkInCent,
                    text(a.rabattGruppe),
                    a.ekAusKondition ? 1 : 0,
                    text(a.standardLieferantId),
                    text(a.notiz),
                    text(a.besitzerUid),
                    text(a.lizenzSchluessel),
                    artikelIso(a.erstelltAm),
                    artikelIso(a.geaendertAm)});
}

void legeQuellenAn(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS app_artikel_quelle ("
                  "artikel_id TEXT NOT NULL, lieferant_id TEXT NOT NULL, "
                  "manuell INTEGER NOT NULL DEFAULT 1, "
                  "listenpreis_in_cent INTEGER NOT NULL DEFAULT 0, "
                  "ek_in_cent INTEGER NOT NULL DEFAULT 0, "
                  "rabatt_gruppe TEXT NOT NULL DEFAULT '', "
                  "PRIMARY KEY (artikel_id, lieferant_id))"_s);
}

// A source keeps an id of its own, the wholesaler access and its article number it came from
// and when its price was set; sources go with their article. The article keeps its company
// key, its sharing lists and its times, and a deleted article leaves a tombstone, so that no
// copy of it comes back from elsewhere.
void legeFreigabenUndQuellenAn(Datenbank &db)
{
    const QStringList da = db.spalten(u"app_artikel"_s);
    const std::pair<QString, QString> spalten[] = {
        {u"lizenz_schluessel"_s, u"TEXT NOT NULL DEFAULT ''"_s},
        {u"freigegebene_uids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
        {u"vollzugriff_uids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
        {u"erstellt_am"_s, u"TEXT NOT NULL DEFAULT ''"_s},
        {u"geaendert_am"_s, u"TEXT NOT NULL DEFAULT ''"_s},
    };
    for (const auto &[name, art] : spalten)
        if (!da.contains(name))
            db.ausfuehren(u"ALTER TABLE app_artikel ADD COLUMN "_s + name + u' ' + art);
    const QString jetzt = u"strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime')"_s;
    db.ausfuehren(u"UPDATE app_artikel SET erstellt_am = "_s + jetzt
                  + u" WHERE erstellt_am = ''"_s);
    db.ausfuehren(u"UPDATE app_artikel SET geaendert_am = erstellt_am WHERE geaendert_am = ''"_s);

    db.ausfuehren(u"CREATE TABLE app_artikel_quelle_neu ("
                  "id TEXT PRIMARY KEY, "
                  "artikel_id TEXT NOT NULL REFERENCES app_artikel (id) ON DELETE CASCADE, "
                  "zugang_id TEXT NOT NULL DEFAULT '', "
                  "datanorm_artikelnummer TEXT NOT NULL DEFAULT '', "
                  "lieferant_id TEXT NOT NULL DEFAULT '', "
                  "letzter_ek_in_cent INTEGER NOT NULL DEFAULT 0, "
                  "letzter_ek_am TEXT NOT NULL, "
                  "listenpreis_in_cent INTEGER NOT NULL DEFAULT 0, "
                  "rabatt_gruppe TEXT NOT NULL DEFAULT '', "
                  "manuell INTEGER NOT NULL DEFAULT 0, "
                  "UNIQUE (artikel_id, zugang_id, lieferant_id))"_s);
    // the sources of earlier builds were all set by hand for a supplier
    db.ausfuehren(u"INSERT INTO app_artikel_quelle_neu (id, artikel_id, lieferant_id, "
                  "letzter_ek_in_cent, letzter_ek_am, listenpreis_in_cent, rabatt_gruppe, "
                  "manuell) SELECT lower(hex(randomblob(16))), artikel_id, lieferant_id, "
                  "ek_in_cent, "_s
                  + jetzt
                  + u", listenpreis_in_cent, rabatt_gruppe, 1 FROM app_artikel_quelle "
                    "WHERE artikel_id IN (SELECT id FROM app_artikel)"_s);
    db.ausfuehren(u"DROP TABLE app_artikel_quelle"_s);
    db.ausfuehren(u"ALTER TABLE app_artikel_quelle_neu RENAME TO app_artikel_quelle"_s);
    db.ausfuehren(u"CREATE INDEX app_artikel_quelle_artikel ON app_artikel_quelle (artikel_id)"_s);
    db.ausfuehren(u"CREATE INDEX app_artikel_quelle_zugang ON app_artikel_quelle (zugang_id)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS app_artikel_tombstone ("
                  "id TEXT PRIMARY KEY, geloescht_am TEXT NOT NULL)"_s);
}

AppArtikelQuelle quelleAus(const QVariantMap &z)
{
    AppArtikelQuelle q;
    q.id = z.value(u"id"_s).toString();
    q.appArtikelId = z.value(u"artikel_id"_s).toString();
    q.zugangId = z.value(u"zugang_id"_s).toString();
    q.datanormArtikelnummer = z.value(u"datanorm_artikelnummer"_s).toString();
    q.lieferantId = z.value(u"lieferant_id"_s).toString();
    q.letzterEkInCent = z.value(u"letzter_ek_in_cent"_s).toLongLong();
    q.letzterEkAm =
        QDateTime::fromString(z.value(u"letzter_ek_am"_s).toString(), Qt::ISODateWithMs);
    q.listenpreisInCent = z.value(u"listenpreis_in_cent"_s).toLongLong();
    q.rabattGruppe = z.value(u"rabatt_gruppe"_s).toString();
    q.manuell = z.value(u"manuell"_s).toInt() == 1;
    return q;
}

// Reads the articles of the rows with their sources, in the order stored, with one query for
// all of them.
QList<AppArtikel> mitQuellen(const Datenbank &db, const QList<QVariantMap> &zeilen)
{
    QList<AppArtikel> liste;
    liste.reserve(zeilen.size());
    QHash<QString, qsizetype> stelle;
    QJsonArray ids;
    for (const QVariantMap &z : zeilen) {
        liste << AppArtikel::fromRow(z);
        stelle.insert(liste.last().id, liste.size() - 1);
        ids.append(liste.last().id);
    }
    if (liste.isEmpty())
        return liste;
    // the ids go in as one JSON value, never as text of the statement
    for (const QVariantMap &z :
         db.abfrage(u"SELECT * FROM app_artikel_quelle WHERE artikel_id IN "
                    "(SELECT value FROM json_each(?)) ORDER BY rowid"_s,
                    {QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact))})) {
        AppArtikelQuelle q = quelleAus(z);
        if (const auto i = stelle.constFind(q.appArtikelId); i != stelle.cend())
            liste[*i].quellen << std::move(q);
    }
    return liste;
}

// A LIKE pattern that matches `wort` literally anywhere.
QString enthaeltMuster(QString wort)
{
    wort.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return u'%' + wort + u'%';
}

// A word as one quoted FTS5 string, so that no typed character reads as query syntax.
QString alsPhrase(QString wort)
{
    wort.replace(u'"', u"\"\""_s);
    return u'"' + wort + u'"';
}

QList<AppArtikel> suchen(const Datenbank &db, const QString &text, int grenze)
{
    const QStringList woerter = text.simplified().split(u' ', Qt::SkipEmptyParts);
    if (woerter.isEmpty() || grenze <= 0)
        return {};
    QStringList phrasen;
    QStringList bedingungen;
    QVariantList werte;
    for (const QString &w : woerter) {
        if (w.size() >= trigrammLaenge) {
            phrasen << alsPhrase(w);
            continue;
        }
        bedingungen << u"(a.artikelnummer LIKE ? ESCAPE '\\' OR a.bezeichnung LIKE ? ESCAPE '\\' "
                       "OR a.ean LIKE ? ESCAPE '\\' OR a.hersteller LIKE ? ESCAPE '\\' "
                       "OR a.hersteller_art_nr LIKE ? ESCAPE '\\')"_s;
        werte << enthaeltMuster(w);
    }
    QString sql = u"SELECT "_s + spaltenListe + u" FROM app_artikel a WHERE 1"_s;
    QVariantList gebunden;
    if (!phrasen.isEmpty()) {
        sql += u" AND a.rowid IN (SELECT rowid FROM app_artikel_fts WHERE app_artikel_fts "
               "MATCH ?)"_s;
        gebunden << phrasen.join(u' ');
    }
    for (qsizetype i = 0; i < bedingungen.size(); ++i) {
        sql += u" AND "_s + bedingungen[i];
        // one value for each of the five columns
        for (int n = 0; n < 5; ++n)
            gebunden << werte[i];
    }
    sql += u" ORDER BY a.bezeichnung, a.artikelnummer LIMIT ?"_s;
    gebunden << grenze;
    return mitQuellen(db, db.abfrage(sql, gebunden));
}

} // namespace

namespace appartikeldb {

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema d;
        d.version = 6;
        d.anlegen = legeAn;
        d.schritte.insert(2, legeNummernIndexAn);
        d.schritte.insert(3, legeBesitzerAn);
        d.schritte.insert(4, legeNummernStandAn);
        d.schritte.insert(5, legeQuellenAn);
        d.schritte.insert(6, legeFreigabenUndQuellenAn);
        return d;
    }();
    return s;
}

} // namespace appartikeldb

struct SqliteAppArtikelService::Verbindung
{
    QString pfad;
    QThreadPool faden;
    // made and used only on `faden`'s thread
    std::unique_ptr<Datenbank> db;

    Datenbank &offen()
    {
        if (!db) {
            db = Datenbank::oeffne(pfad, appartikeldb::schema());
            // A price list is taken over one article per transaction; a disk flush on every
            // commit made that wait on the disk, not on the work (13 s for 10,000 articles).
            // In the write-ahead journal a commit without the flush still survives a crash of
            // the application and never corrupts the file; only a power cut may lose the
            // last commits, which the checkpoint's flush then bounds.
            db->ausfuehren(u"PRAGMA synchronous = NORMAL"_s);
        }
        return *db;
    }
};

SqliteAppArtikelService::SqliteAppArtikelService(QString pfad)
    : m_pfad(std::move(pfad))
    , m_verbindung(std::make_unique<Verbindung>())
{
    m_verbindung->pfad = m_pfad;
    m_verbindung->faden.setMaxThreadCount(1);
    m_verbindung->faden.setExpiryTimeout(-1);
}

SqliteAppArtikelService::~SqliteAppArtikelService()
{
    Verbindung *v = m_verbindung.get();
    QtConcurrent::run(&v->faden, [v] { v->db.reset(); }).waitForFinished();
    v->faden.waitForDone();
}

void SqliteAppArtikelService::pruefe() const
{
    // A file not made yet holds no fault to show; the first search makes it.
    if (!QFileInfo::exists(m_pfad))
        return;
    // The check opens the connection the searches go on to use: a connection opened only for
    // the check and closed again cost a second open, and the close folded the new file's
    // journal back just for the next open to make it anew.
    Verbindung *v = m_verbindung.get();
    const QString fehler = QtConcurrent::run(&v->faden, [v]() -> QString {
                               try {
                                   (void)v->offen();
                               } catch (const Fehler &f) {
                                   return f.meldung();
                               }
                               return {};
                           }).result();
    if (!fehler.isEmpty())
        throw Fehler(fehler);
}

QFuture<QList<AppArtikel>> SqliteAppArtikelService::suche(const QString &text, int grenze) const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden,
                             [v, text, grenze] { return suchen(v->offen(), text, grenze); });
}

QFuture<std::optional<AppArtikel>> SqliteAppArtikelService::artikel(const QString &id) const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, id]() -> std::optional<AppArtikel> {
        Datenbank *db = &v->offen();
        const auto zeile =
            db->eine(u"SELECT "_s + spaltenListe + u" FROM app_artikel a WHERE a.id = ?"_s, {id});
        if (!zeile)
            return std::nullopt;
        return mitQuellen(*db, {*zeile}).first();
    });
}

QFuture<AppArtikel> SqliteAppArtikelService::erstelleManuell(const NeuerAppArtikel &neu)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, neu] {
        pruefePreise(neu.manuellerEkInCent, 0);
        Datenbank *db = &v->offen();
        AppArtikel a;
        a.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        a.bezeichnung = neu.bezeichnung;
        a.ean = neu.ean;
        a.hersteller = neu.hersteller;
        a.herstellerArtNr = neu.herstellerArtNr;
        a.manuellerEkInCent = neu.manuellerEkInCent;
        a.notiz = neu.notiz;
        a.mengenEinheit = neu.mengenEinheit.isEmpty() ? u"Stk"_s : neu.mengenEinheit;
        a.bestellEinheit = neu.bestellEinheit.isEmpty() ? u"stueck"_s : neu.bestellEinheit;
        a.besitzerUid = neu.besitzerUid;
        db->transaktion([&] { fuegeEin(*db, a); });
        return a;
    });
}

QFuture<QList<AppArtikel>> SqliteAppArtikelService::alle() const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v] {
        const Datenbank &db = v->offen();
        return mitQuellen(db,
                          db.abfrage(u"SELECT "_s + spaltenListe
                                     + u" FROM app_artikel a ORDER BY a.artikelnummer"_s));
    });
}

QFuture<AppArtikel> SqliteAppArtikelService::aktualisiere(const AppArtikel &artikel)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, artikel] {
        pruefePreise(artikel.manuellerEkInCent, artikel.listenpreisInCent);
        Datenbank *db = &v->offen();
        std::optional<AppArtikel> gespeichert;
        db->transaktion([&] {
            db->ausfuehren(u"UPDATE app_artikel SET bezeichnung = ?, beschreibung = ?, "
                           "hersteller = ?, hersteller_art_nr = ?, ean = ?, mengen_einheit = ?, "
                           "bestell_einheit = ?, verpackungsmenge = ?, listenpreis_in_cent = ?, "
                           "manueller_ek_in_cent = ?, rabatt_gruppe = ?, ek_aus_kondition = ?, "
                           "standard_lieferant_id = ?, notiz = ?, geaendert_am = ? WHERE id = ?"_s,
                           {text(artikel.bezeichnung),
                            text(artikel.beschreibung),
                            text(artikel.hersteller),
                            text(artikel.herstellerArtNr),
                            text(artikel.ean),
                            text(artikel.mengenEinheit),
                            text(artikel.bestellEinheit),
                            artikel.verpackungsmenge,
                            artikel.listenpreisInCent,
                            artikel.manuellerEkInCent,
                            text(artikel.rabattGruppe),
                            artikel.ekAusKondition ? 1 : 0,
                            text(artikel.standardLieferantId),
                            text(artikel.notiz),
                            artikelIso(jetztGespeichert()),
                            artikel.id});
            const auto zeile =
                db->eine(u"SELECT "_s + spaltenListe + u" FROM app_artikel a WHERE a.id = ?"_s,
                         {artikel.id});
            if (zeile)
                gespeichert = mitQuellen(*db, {*zeile}).first();
        });
        if (!gespeichert)
            throw Fehler(u"Der Artikel %1 ist nicht mehr im Katalog."_s.arg(artikel.artikelnummer));
        return *gespeichert;
    });
}

QFuture<void> SqliteAppArtikelService::loesche(const QString &id, const QSet<QString> &inBenutzung)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, id, inBenutzung] {
        // a stock card would name an article that is gone
        if (inBenutzung.contains(id))
            throw Fehler(u"Der Artikel hat einen Lagerbestand und bleibt im Katalog."_s);
        Datenbank *db = &v->offen();
        db->transaktion([&] {
            db->ausfuehren(u"DELETE FROM app_artikel_quelle WHERE artikel_id = ?"_s, {id});
            db->ausfuehren(u"DELETE FROM app_artikel WHERE id = ?"_s, {id});
            db->ausfuehren(u"INSERT OR REPLACE INTO app_artikel_tombstone (id, geloescht_am) "
                           "VALUES (?, ?)"_s,
                           {id, artikelIso(jetztGespeichert())});
        });
    });
}

QFuture<int> SqliteAppArtikelService::alleLoeschen(const QString &besitzerUid,
                                                   const QSet<QString> &inBenutzung)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, besitzerUid, inBenutzung] {
        // without a signed-in user nothing is anyone's own; an empty owner would match the
        // articles whose creator is unknown
        if (besitzerUid.isEmpty())
            throw Fehler(u"Zum Leeren des Katalogs bitte anmelden."_s);
        Datenbank *db = &v->offen();
        int geloescht = 0;
        // the count is read inside the deleting transaction, so it is the number deleted
        db->transaktion([&] {
            // The articles still in use stay, passed as one JSON array so that no id is ever
            // part of the statement's text.
            QJsonArray ids;
            for (const QString &id : inBenutzung)
                ids.append(id);
            const QString benutzt =
                QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact));
            const QString wo = u"WHERE besitzer_uid = ? AND id NOT IN "
                               "(SELECT value FROM json_each(?))"_s;
            const auto zahl =
                db->eine(u"SELECT COUNT(*) AS n FROM app_artikel "_s + wo, {besitzerUid, benutzt});
            geloescht = zahl ? zahl->value(u"n"_s).toInt() : 0;
            db->ausfuehren(u"DELETE FROM app_artikel_quelle WHERE artikel_id IN "
                           "(SELECT id FROM app_artikel "_s
                               + wo + u")"_s,
                           {besitzerUid, benutzt});
            db->ausfuehren(u"INSERT OR REPLACE INTO app_artikel_tombstone (id, geloescht_am) "
                           "SELECT id, ? FROM app_artikel "_s
                               + wo,
                           {artikelIso(jetztGespeichert()), besitzerUid, benutzt});
            db->ausfuehren(u"DELETE FROM app_artikel "_s + wo, {besitzerUid, benutzt});
        });
        return geloescht;
    });
}

QFuture<PreislistenErgebnis>
SqliteAppArtikelService::preislisteUebernehmen(const PreislistenUebernahme &liste)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, liste] {
        if (liste.lieferantId.isEmpty())
            throw Fehler(u"Bitte einen Lieferanten wählen."_s);
        for (qsizetype i = 0; i < liste.posten.size(); ++i) {
            const PreislistenPosten &p = liste.posten.at(i);
            try {
                pruefePreise(p.ekInCent, p.listenpreisInCent);
            } catch (const Fehler &f) {
                throw Fehler(u"Zeile %1: %2"_s.arg(i + 2).arg(f.meldung()));
            }
        }
        Datenbank *db = &v->offen();
        PreislistenErgebnis ergebnis;
        // every price of one list was set at the same moment
        const QString stand = artikelIso(jetztGespeichert());
        db->transaktion([&] {
            // read once: a list of thousands of rows would otherwise search the table per row
            QHash<QString, QString> nachEan;
            QHash<QString, QString> nachHersteller;
            const auto merke = [&](const QString &id,
                                   const QString &ean,
                                   const QString &herst,
                                   const QString &nr) {
                if (!ean.isEmpty())
                    nachEan.insert(ean, id);
                if (!herst.isEmpty() && !nr.isEmpty())
                    nachHersteller.insert(herst.toLower() + u'|' + nr.toLower(), id);
            };
            for (const QVariantMap &z :
                 db->abfrage(u"SELECT id, ean, hersteller, hersteller_art_nr FROM app_artikel "
                             "ORDER BY artikelnummer"_s))
                merke(z.value(u"id"_s).toString(),
                      z.value(u"ean"_s).toString(),
                      z.value(u"hersteller"_s).toString(),
                      z.value(u"hersteller_art_nr"_s).toString());
            for (const PreislistenPosten &p : liste.posten) {
                QString id = p.ean.isEmpty() ? QString() : nachEan.value(p.ean);
                if (id.isEmpty() && !p.hersteller.isEmpty() && !p.herstellerArtNr.isEmpty())
                    id = nachHersteller.value(p.hersteller.toLower() + u'|'
                                              + p.herstellerArtNr.toLower());
                if (id.isEmpty()) {
                    if (liste.anlegenVerweigert)
                        throw Fehler(*liste.anlegenVerweigert);
                    AppArtikel a;
                    a.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                    a.bezeichnung = !p.bezeichnung.isEmpty() ? p.bezeichnung
                        : !p.herstellerArtNr.isEmpty()       ? p.herstellerArtNr
                                                             : p.ean;
                    a.ean = p.ean;
                    a.hersteller = p.hersteller;
                    a.herstellerArtNr = p.herstellerArtNr;
                    a.listenpreisInCent = p.listenpreisInCent;
                    a.manuellerEkInCent = p.ekInCent;
                    a.mengenEinheit = p.mengenEinheit.isEmpty() ? u"Stk"_s : p.mengenEinheit;
                    a.rabattGruppe = p.rabattGruppe;
                    a.ekAusKondition = liste.ekAusKondition;
                    a.standardLieferantId = liste.lieferantId;
                    a.besitzerUid = liste.besitzerUid;
                    fuegeEin(*db, a);
                    merke(a.id, a.ean, a.hersteller, a.herstellerArtNr);
                    id = a.id;
                    ++ergebnis.neu;
                } else {
                    // a price of an article already in the catalogue changes that article
                    if (liste.aendernVerweigert)
                        throw Fehler(*liste.aendernVerweigert);
                    ++ergebnis.aktualisiert;
                }
                // the source a row sets is the supplier's hand-kept one: its price is the list's
                db->ausfuehren(
                    u"INSERT INTO app_artikel_quelle (id, artikel_id, zugang_id, lieferant_id, "
                    "manuell, listenpreis_in_cent, letzter_ek_in_cent, letzter_ek_am, "
                    "rabatt_gruppe) VALUES (?, ?, '', ?, 1, ?, ?, ?, ?) "
                    "ON CONFLICT (artikel_id, zugang_id, lieferant_id) DO UPDATE SET manuell = 1, "
                    "listenpreis_in_cent = excluded.listenpreis_in_cent, "
                    "letzter_ek_in_cent = excluded.letzter_ek_in_cent, "
                    "letzter_ek_am = excluded.letzter_ek_am, "
                    "rabatt_gruppe = excluded.rabatt_gruppe"_s,
                    {QUuid::createUuid().toString(QUuid::WithoutBraces),
                     id,
                     liste.lieferantId,
                     p.listenpreisInCent,
                     p.ekInCent,
                     stand,
                     text(p.rabattGruppe)});
            }
        });
        return ergebnis;
    });
}

QFuture<QList<ArtikelBezugsquelle>> SqliteAppArtikelService::quellen(const QString &artikelId) const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, artikelId] {
        QList<ArtikelBezugsquelle> liste;
        for (const QVariantMap &z : v->offen().abfrage(
                 u"SELECT lieferant_id, manuell, listenpreis_in_cent, "
                 "letzter_ek_in_cent AS ek_in_cent, rabatt_gruppe FROM app_artikel_quelle "
                 "WHERE artikel_id = ? AND manuell = 1 ORDER BY lieferant_id"_s,
                 {artikelId}))
            liste << ArtikelBezugsquelle {z.value(u"lieferant_id"_s).toString(),
                                          z.value(u"manuell"_s).toInt() != 0,
                                          z.value(u"listenpreis_in_cent"_s).toLongLong(),
                                          z.value(u"ek_in_cent"_s).toLongLong(),
                                          z.value(u"rabatt_gruppe"_s).toString()};
        return liste;
    });
}
