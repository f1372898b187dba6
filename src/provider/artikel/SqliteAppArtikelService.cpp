#include "provider/artikel/SqliteAppArtikelService.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "plattform/Datenbank.h"
#include "plattform/Hintergrund.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/artikel/DatanormQuelle.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsSpalten.h"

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
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// the trigram index needs three characters; shorter words filter the rows it found
constexpr qsizetype trigrammLaenge = 3;

// Local time to the millisecond, as the time columns keep it: a time read back equals the one
// written.
QDateTime jetztGespeichert()
{
    return QDateTime::currentDateTime();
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

const BereichsCodec<AppArtikel> &codec()
{
    static const BereichsCodec<AppArtikel> c(appartikeldb::tabelle().spaltenNamen());
    return c;
}

AppArtikel lies(const QVariantMap &zeile)
{
    return codec().ausZeile(zeile);
}

void schreibe(Datenbank &db, const AppArtikel &a)
{
    bereich::schreibe(db, appartikeldb::tabelle(), codec().zeile(a));
}

// Rows that cannot be read are left out, never the whole list.
QList<AppArtikel> liesAlle(const QList<QVariantMap> &zeilen)
{
    QList<AppArtikel> liste;
    liste.reserve(zeilen.size());
    for (const QVariantMap &z : zeilen) {
        try {
            liste << lies(z);
        } catch (const std::exception &) {
            continue;
        }
    }
    return liste;
}

std::optional<AppArtikel> ladeArtikel(const Datenbank &db, const QString &id)
{
    const auto zeile = db.eine(u"SELECT * FROM app_artikel WHERE id = ?"_s, {id});
    if (!zeile)
        return std::nullopt;
    return lies(*zeile);
}

// Stores a new article under the next own number, which it sets in `a`; runs inside the
// caller's transaction, so the number and the row are written together.
void fuegeEin(Datenbank &db, AppArtikel &a)
{
    const auto hoechste = db.eine(u"SELECT MAX(CAST(substr(artikelnummer, 4) AS INTEGER)) AS n "
                                  "FROM app_artikel INDEXED BY app_artikel_qv_nummer "
                                  "WHERE artikelnummer GLOB 'QV-[0-9]*'"_s);
    std::optional<qint64> n;
    if (hoechste && !hoechste->value(u"n"_s).isNull())
        n = hoechste->value(u"n"_s).toLongLong();
    if (const auto stand = db.eine(u"SELECT hoechste FROM app_artikel_nummernstand WHERE id = 1"_s))
        n = std::max(n.value_or(0), stand->value(u"hoechste"_s).toLongLong());
    a.artikelnummer = appartikel::naechsteNummer(n);
    if (!a.erstelltAm.isValid())
        a.erstelltAm = jetztGespeichert();
    a.geaendertAm = a.erstelltAm;
    for (AppArtikelQuelle &q : a.quellen)
        q.appArtikelId = a.id;
    db.ausfuehren(u"INSERT INTO app_artikel_nummernstand (id, hoechste) VALUES (1, ?) "
                  "ON CONFLICT (id) DO UPDATE SET hoechste = excluded.hoechste"_s,
                  {n.value_or(0) + 1});
    schreibe(db, a);
}

QString neueId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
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

// A user id stands in a sharing list's JSON text between double quotes.
QString listenMuster(const QString &uid)
{
    QString w = uid;
    w.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return u"%\""_s + w + u"\"%"_s;
}

// The articles one user sees: his own and ownerless ones without company key or with his key,
// every article of his company, and the ones shared with him by id.
std::pair<QString, QVariantList> sichtSql(const std::optional<AppArtikelSicht> &sicht)
{
    if (!sicht)
        return {u"1"_s, {}};
    QString sql;
    QVariantList werte;
    if (sicht->lizenzSchluessel.isEmpty()) {
        sql = u"((a.eigentuemerId = ? OR a.eigentuemerId = '') AND a.lizenzSchluessel = '')"_s;
        werte = {sicht->uid};
    } else {
        sql = u"(((a.eigentuemerId = ? OR a.eigentuemerId = '') AND (a.lizenzSchluessel = '' "
              "OR a.lizenzSchluessel = ?)) OR a.lizenzSchluessel = ?)"_s;
        werte = {sicht->uid, sicht->lizenzSchluessel, sicht->lizenzSchluessel};
    }
    if (!sicht->uid.isEmpty()) {
        sql = u"("_s + sql
            + u" OR a.freigegebeneUids LIKE ? ESCAPE '\\' OR a.vollzugriffUids LIKE ? "
              "ESCAPE '\\')"_s;
        werte << listenMuster(sicht->uid) << listenMuster(sicht->uid);
    }
    return {sql, werte};
}

QList<AppArtikel> suchen(const Datenbank &db,
                         const QString &text,
                         int grenze,
                         const std::optional<AppArtikelSicht> &sicht)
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
                       "OR a.herstellerArtNr LIKE ? ESCAPE '\\')"_s;
        werte << enthaeltMuster(w);
    }
    const auto [sichtBedingung, sichtWerte] = sichtSql(sicht);
    QString sql = u"SELECT a.* FROM app_artikel a WHERE "_s + sichtBedingung;
    QVariantList gebunden = sichtWerte;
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
    return liesAlle(db.abfrage(sql, gebunden));
}

QList<AppArtikel> alleIn(const Datenbank &db, const std::optional<AppArtikelSicht> &sicht)
{
    const auto [bedingung, werte] = sichtSql(sicht);
    return liesAlle(db.abfrage(u"SELECT a.* FROM app_artikel a WHERE "_s + bedingung
                                   + u" ORDER BY a.artikelnummer"_s,
                               werte));
}

} // namespace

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
    return sucheIn(text, grenze, std::nullopt);
}

QFuture<QList<AppArtikel>> SqliteAppArtikelService::sucheIn(
    const QString &text, int grenze, const std::optional<AppArtikelSicht> &sicht) const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(
        &v->faden, [v, text, grenze, sicht] { return suchen(v->offen(), text, grenze, sicht); });
}

QFuture<std::optional<AppArtikel>> SqliteAppArtikelService::artikel(const QString &id) const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, id] { return ladeArtikel(v->offen(), id); });
}

QFuture<QList<AppArtikel>> SqliteAppArtikelService::artikelMit(const QStringList &ids) const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, ids] {
        // in slices, as the engine takes a bounded number of bound values per statement
        constexpr qsizetype scheibe = 500;
        const Datenbank &db = v->offen();
        QList<AppArtikel> gefunden;
        gefunden.reserve(ids.size());
        for (qsizetype ab = 0; ab < ids.size(); ab += scheibe) {
            const QStringList teil = ids.mid(ab, scheibe);
            QStringList platzhalter(teil.size(), u"?"_s);
            QVariantList werte;
            werte.reserve(teil.size());
            for (const QString &id : teil)
                werte << id;
            gefunden << liesAlle(db.abfrage(
                u"SELECT * FROM app_artikel WHERE id IN (%1)"_s.arg(platzhalter.join(u',')),
                werte));
        }
        return gefunden;
    });
}

QFuture<AppArtikel> SqliteAppArtikelService::erstelleManuell(const NeuerAppArtikel &neu)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, neu] {
        pruefePreise(neu.manuellerEkInCent, 0);
        Datenbank *db = &v->offen();
        AppArtikel a;
        a.id = neueId();
        a.bezeichnung = neu.bezeichnung;
        a.ean = neu.ean;
        a.hersteller = neu.hersteller;
        a.herstellerArtNr = neu.herstellerArtNr;
        a.manuellerEkInCent = neu.manuellerEkInCent;
        a.notiz = neu.notiz;
        a.mengenEinheit = neu.mengenEinheit.isEmpty() ? u"Stk"_s : neu.mengenEinheit;
        a.bestellEinheit = neu.bestellEinheit.isEmpty() ? u"stueck"_s : neu.bestellEinheit;
        a.besitzerUid = neu.besitzerUid;
        a.lizenzSchluessel = neu.lizenzSchluessel;
        db->transaktion([&] { fuegeEin(*db, a); });
        return a;
    });
}

QFuture<QList<AppArtikel>> SqliteAppArtikelService::alle() const
{
    return alleIn(std::nullopt);
}

QFuture<QList<AppArtikel>>
SqliteAppArtikelService::alleIn(const std::optional<AppArtikelSicht> &sicht) const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, sicht] { return ::alleIn(v->offen(), sicht); });
}

QFuture<AppArtikel> SqliteAppArtikelService::aktualisiere(const AppArtikel &artikel)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, artikel] {
        pruefePreise(artikel.manuellerEkInCent, artikel.listenpreisInCent);
        Datenbank *db = &v->offen();
        AppArtikel gespeichert;
        db->transaktion([&] {
            const auto alt = ladeArtikel(*db, artikel.id);
            if (!alt)
                throw Fehler(
                    u"Der Artikel %1 ist nicht mehr im Katalog."_s.arg(artikel.artikelnummer));
            gespeichert = *alt;
            appartikel::uebernimmFelder(gespeichert, artikel);
            gespeichert.geaendertAm = std::max(jetztGespeichert(), alt->geaendertAm.addMSecs(1));
            schreibe(*db, gespeichert);
        });
        return gespeichert;
    });
}

QFuture<void> SqliteAppArtikelService::loesche(const QString &id, const QSet<QString> &inBenutzung)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, id, inBenutzung] {
        appartikel::pruefeLoeschbar(id, inBenutzung);
        Datenbank *db = &v->offen();
        db->transaktion([&] {
            bereich::loesche(*db, appartikeldb::tabelle(), id);
            db->merkeGrabstein(appartikeldb::tabelle().tabelle, id, jetztGespeichert());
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
            const QString wo = u"WHERE eigentuemerId = ? AND id NOT IN "
                               "(SELECT value FROM json_each(?))"_s;
            const auto zahl =
                db->eine(u"SELECT COUNT(*) AS n FROM app_artikel "_s + wo, {besitzerUid, benutzt});
            geloescht = zahl ? zahl->value(u"n"_s).toInt() : 0;
            db->ausfuehren(u"INSERT OR REPLACE INTO app_artikel_tombstones (id, geloeschtAm) "
                           "SELECT id, ? FROM app_artikel "_s
                               + wo,
                           {datum::isoText(jetztGespeichert()), besitzerUid, benutzt});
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
        const QDateTime stand = jetztGespeichert();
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
                 db->abfrage(u"SELECT id, ean, hersteller, herstellerArtNr FROM app_artikel "
                             "ORDER BY artikelnummer"_s))
                merke(z.value(u"id"_s).toString(),
                      z.value(u"ean"_s).toString(),
                      z.value(u"hersteller"_s).toString(),
                      z.value(u"herstellerArtNr"_s).toString());
            // the articles a row changed, written once each at the end
            QHash<QString, AppArtikel> geaendert;
            QStringList folge;
            for (const PreislistenPosten &p : liste.posten) {
                QString id = p.ean.isEmpty() ? QString() : nachEan.value(p.ean);
                if (id.isEmpty() && !p.hersteller.isEmpty() && !p.herstellerArtNr.isEmpty())
                    id = nachHersteller.value(p.hersteller.toLower() + u'|'
                                              + p.herstellerArtNr.toLower());
                if (id.isEmpty()) {
                    if (liste.anlegenVerweigert)
                        throw Fehler(*liste.anlegenVerweigert);
                    AppArtikel a;
                    a.id = neueId();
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
                    a.lizenzSchluessel = liste.lizenzSchluessel;
                    a.erstelltAm = stand;
                    appartikel::setzeManuelleQuelle(a,
                                                    liste.lieferantId,
                                                    p.ekInCent,
                                                    p.listenpreisInCent,
                                                    p.rabattGruppe,
                                                    stand);
                    fuegeEin(*db, a);
                    merke(a.id, a.ean, a.hersteller, a.herstellerArtNr);
                    ++ergebnis.neu;
                    continue;
                }
                // a price of an article already in the catalogue changes that article
                if (liste.aendernVerweigert)
                    throw Fehler(*liste.aendernVerweigert);
                ++ergebnis.aktualisiert;
                auto it = geaendert.find(id);
                if (it == geaendert.end()) {
                    const auto gelesen = ladeArtikel(*db, id);
                    if (!gelesen)
                        continue;
                    it = geaendert.insert(id, *gelesen);
                    folge << id;
                }
                // the source a row sets is the supplier's hand-kept one: its price is the list's
                appartikel::setzeManuelleQuelle(
                    *it, liste.lieferantId, p.ekInCent, p.listenpreisInCent, p.rabattGruppe, stand);
                it->geaendertAm = std::max(stand, it->geaendertAm.addMSecs(1));
            }
            for (const QString &id : std::as_const(folge))
                schreibe(*db, geaendert.value(id));
        });
        return ergebnis;
    });
}

QFuture<QList<ArtikelBezugsquelle>> SqliteAppArtikelService::quellen(const QString &artikelId) const
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(&v->faden, [v, artikelId] {
        QList<ArtikelBezugsquelle> liste;
        const auto a = ladeArtikel(v->offen(), artikelId);
        if (!a)
            return liste;
        for (const AppArtikelQuelle &q : a->quellen)
            if (q.manuell)
                liste << ArtikelBezugsquelle {
                    q.lieferantId, true, q.listenpreisInCent, q.letzterEkInCent, q.rabattGruppe};
        std::stable_sort(liste.begin(),
                         liste.end(),
                         [](const ArtikelBezugsquelle &x, const ArtikelBezugsquelle &y) {
                             return x.lieferantId < y.lieferantId;
                         });
        return liste;
    });
}

QFuture<AppArtikel>
SqliteAppArtikelService::findeOderErstelleAusDatanorm(const DatanormArtikel &handel,
                                                      const QString &besitzerUid)
{
    return findeOderErstelleAusDatanorm(handel, besitzerUid, std::nullopt, std::nullopt);
}

QFuture<AppArtikel> SqliteAppArtikelService::findeOderErstelleAusDatanorm(
    const DatanormArtikel &handel,
    const QString &besitzerUid,
    const std::optional<QString> &anlegenVerweigert,
    const std::optional<QString> &aendernVerweigert)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(
        &v->faden, [v, handel, besitzerUid, anlegenVerweigert, aendernVerweigert] {
            // a negative price is a fault of the data, never one to buy at
            const qint64 preis = std::max<qint64>(0, handel.effektiverPreisProStueckInCent());
            pruefePreise(preis, 0);
            const QString ean = handel.ean.trimmed();
            const QString nummer = handel.herstellerArtNr.trimmed();
            // wholesalers put the maker's short name in the matchcode; without one the first word
            // of the short text names him
            const QString hersteller = !handel.hersteller.trimmed().isEmpty()
                ? handel.hersteller.trimmed()
                : appartikel::herstellerAusKurztext(handel.kurztext1);
            Datenbank *db = &v->offen();
            AppArtikel a;
            const QDateTime jetzt = jetztGespeichert();
            db->transaktion([&] {
                std::optional<QVariantMap> zeile;
                if (!ean.isEmpty())
                    zeile = db->eine(u"SELECT * FROM app_artikel WHERE ean = ? LIMIT 1"_s, {ean});
                if (!zeile && !nummer.isEmpty() && !hersteller.isEmpty())
                    zeile = db->eine(u"SELECT * FROM app_artikel WHERE herstellerArtNr = ? "
                                     "COLLATE NOCASE AND hersteller = ? COLLATE NOCASE LIMIT 1"_s,
                                     {nummer, hersteller});
                if (zeile) {
                    if (aendernVerweigert)
                        throw Fehler(*aendernVerweigert);
                    a = lies(*zeile);
                    appartikel::setzeDatanormQuelle(
                        a, handel.zugangId, handel.artikelNummer, preis, jetzt);
                    // the source is part of the article's copy: the change must reach the cloud
                    a.geaendertAm = std::max(jetzt, a.geaendertAm.addMSecs(1));
                    schreibe(*db, a);
                    return;
                }
                if (anlegenVerweigert)
                    throw Fehler(*anlegenVerweigert);
                a.id = neueId();
                const QString voll = handel.bezeichnungVoll();
                a.bezeichnung = voll.isEmpty() ? handel.artikelNummer : voll;
                a.ean = ean;
                a.hersteller = hersteller;
                a.herstellerArtNr = nummer;
                a.mengenEinheit = handel.mengenEinheit.trimmed().isEmpty()
                    ? u"Stk"_s
                    : handel.mengenEinheit.trimmed();
                a.besitzerUid = besitzerUid;
                a.erstelltAm = jetzt;
                appartikel::setzeDatanormQuelle(
                    a, handel.zugangId, handel.artikelNummer, preis, jetzt);
                fuegeEin(*db, a);
            });
            return a;
        });
}

QFuture<std::optional<AppArtikel>>
SqliteAppArtikelService::manuelleQuelleSetzen(const QString &artikelId,
                                              qint64 ekInCent,
                                              const QString &lieferantId,
                                              qint64 listenpreisInCent,
                                              const QString &rabattGruppe)
{
    Verbindung *v = m_verbindung.get();
    return hintergrund::lauf(
        &v->faden,
        [v, artikelId, ekInCent, lieferantId, listenpreisInCent, rabattGruppe]()
            -> std::optional<AppArtikel> {
            if (lieferantId.isEmpty())
                return std::nullopt;
            pruefePreise(ekInCent, listenpreisInCent);
            Datenbank *db = &v->offen();
            std::optional<AppArtikel> a;
            db->transaktion([&] {
                a = ladeArtikel(*db, artikelId);
                if (!a)
                    return;
                const QDateTime jetzt = jetztGespeichert();
                appartikel::setzeManuelleQuelle(
                    *a, lieferantId, ekInCent, listenpreisInCent, rabattGruppe, jetzt);
                a->geaendertAm = std::max(jetzt, a->geaendertAm.addMSecs(1));
                schreibe(*db, *a);
            });
            return a;
        });
}
