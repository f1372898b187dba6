#include "provider/bereich/BereichsTabelle.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QStringList BereichsTabelle::spaltenNamen() const
{
    QStringList namen;
    namen.reserve(spalten.size());
    for (const Spalte &s : spalten)
        namen << s.name;
    return namen;
}

namespace bereich {

QString anlegeSql(const BereichsTabelle &t)
{
    QStringList teile;
    for (const Spalte &s : t.spalten)
        teile << s.name + u' ' + s.definition;
    return u"CREATE TABLE IF NOT EXISTS %1 (%2)"_s.arg(t.tabelle, teile.join(u", "_s));
}

void legeEindeutigenIndexAn(Datenbank &db, const BereichsTabelle &t)
{
    if (t.eindeutig.isEmpty())
        return;
    db.ausfuehren(u"CREATE UNIQUE INDEX IF NOT EXISTS idx_%1_%2 ON %1(%2) WHERE %2 != ''"_s.arg(
        t.tabelle, t.eindeutig));
}

void legeListenIndexAn(Datenbank &db, const BereichsTabelle &t)
{
    if (t.sortierung.isEmpty())
        return;
    // A file may lack a column (an older layout whose upgrade step did not run): the index
    // then covers what it has, or waits for a file with the list's columns.
    const QStringList vorhanden = db.spalten(t.tabelle);
    const auto hat = [&](const QString &name) {
        return vorhanden.contains(name, Qt::CaseInsensitive);
    };
    for (const QString &teil : t.sortierung.split(u','))
        if (!hat(teil.trimmed().section(u' ', 0, 0)))
            return;
    QStringList spalten {t.sortierung};
    for (const QString &name : {u"eigentuemerId"_s, u"lizenzSchluessel"_s})
        if (hat(name))
            spalten << name;
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_%1_liste ON %1(%2)"_s.arg(
        t.tabelle, spalten.join(u", "_s)));
}

namespace {

// The columns of `t.spalten` as the file has them, and which rows the signed-in user sees: his
// own and ownerless ones without company key or with his key, and every row of his company.
struct Sichtbar
{
    QString spalten;
    QString bedingung;
    QVariantList werte;
};

Sichtbar sichtbar(const Datenbank &db,
                  const BereichsTabelle &t,
                  const QString &uid,
                  const QString &lizenzSchluessel)
{
    // A file may lack a column (written by an older build without its upgrade step); such a
    // column reads as empty, as it did when every row was read with all its columns.
    const QStringList vorhanden = db.spalten(t.tabelle);
    QStringList auswahl;
    for (const Spalte &s : t.spalten)
        auswahl << (vorhanden.contains(s.name, Qt::CaseInsensitive) ? s.name
                                                                    : u"NULL AS "_s + s.name);
    Sichtbar s;
    s.spalten = auswahl.join(u", "_s);
    if (t.nurEigene) {
        s.bedingung = u"(eigentuemerId = ? OR eigentuemerId = '')"_s;
        s.werte = {uid};
    } else if (!lizenzSchluessel.isEmpty()) {
        s.bedingung = u"(((eigentuemerId = ? OR eigentuemerId = '') "
                      "AND (lizenzSchluessel = '' OR lizenzSchluessel = ?)) "
                      "OR lizenzSchluessel = ?)"_s;
        s.werte = {uid, lizenzSchluessel, lizenzSchluessel};
    } else {
        s.bedingung = u"((eigentuemerId = ? OR eigentuemerId = '') AND lizenzSchluessel = '')"_s;
        s.werte = {uid};
    }
    if (t.mitFreigaben && !uid.isEmpty()) {
        // a list cell holds JSON text; one that is no JSON names nobody
        const QString in = u"EXISTS (SELECT 1 FROM json_each(CASE WHEN json_valid(%1) THEN %1 "
                           "ELSE '[]' END) WHERE value = ?)"_s;
        s.bedingung = u"("_s + s.bedingung + u" OR "_s + in.arg(u"vollzugriffUids"_s) + u" OR "_s
            + in.arg(u"freigegebeneUids"_s) + u')';
        s.werte << uid << uid;
    }
    return s;
}

QString ordnung(const BereichsTabelle &t)
{
    // Rows of equal sort key keep the rowid order the sort of the whole table gave them; read
    // from the list's index they would come in the order of its further columns.
    return t.sortierung.isEmpty() ? QString() : u" ORDER BY "_s + t.sortierung + u", rowid"_s;
}

} // namespace

void ladeSichtbar(const Datenbank &db,
                  const BereichsTabelle &t,
                  const QString &uid,
                  const QString &lizenzSchluessel,
                  const std::function<void(const ZeilenSicht &)> &zeile)
{
    const Sichtbar s = sichtbar(db, t, uid, lizenzSchluessel);
    db.durchlaufe(
        u"SELECT %1 FROM %2 WHERE %3%4"_s.arg(s.spalten, t.tabelle, s.bedingung, ordnung(t)),
        s.werte,
        zeile);
}

bool liesZeile(const Datenbank &db,
               const BereichsTabelle &t,
               const QString &id,
               const std::function<void(const ZeilenSicht &)> &zeile)
{
    const QStringList vorhanden = db.spalten(t.tabelle);
    QStringList auswahl;
    qsizetype bekannt = 0;
    for (const Spalte &s : t.spalten) {
        const bool da = vorhanden.contains(s.name, Qt::CaseInsensitive);
        bekannt += da ? 1 : 0;
        auswahl << (da ? s.name : u"NULL AS "_s + s.name);
    }
    if (bekannt != vorhanden.size())
        return false;
    db.durchlaufe(
        u"SELECT %1 FROM %2 WHERE id = ?"_s.arg(auswahl.join(u", "_s), t.tabelle), {id}, zeile);
    return true;
}

std::optional<std::pair<qint64, qint64>> rowidSpanne(const Datenbank &db, const BereichsTabelle &t)
{
    // Each end asked on its own: SQLite finds a lone min() or max() of the rowid at the edge of
    // the tree, but both in one query scan every row, 7 ms of the UI thread at 50,000 customers.
    const auto z = db.eine(
        u"SELECT (SELECT min(rowid) FROM %1) AS von, (SELECT max(rowid) FROM %1) AS bis"_s.arg(
            t.tabelle));
    if (!z || z->value(u"von"_s).isNull())
        return std::nullopt;
    return std::pair(z->value(u"von"_s).toLongLong(), z->value(u"bis"_s).toLongLong());
}

qint64 zeilenAnzahl(const Datenbank &db, const BereichsTabelle &t)
{
    const auto z = db.eine(u"SELECT count(*) AS anzahl FROM %1"_s.arg(t.tabelle));
    return z ? z->value(u"anzahl"_s).toLongLong() : 0;
}

void ladeSichtbarZwischen(const Datenbank &db,
                          const BereichsTabelle &t,
                          const QString &uid,
                          const QString &lizenzSchluessel,
                          qint64 von,
                          qint64 bis,
                          const std::function<void(const ZeilenSicht &)> &zeile)
{
    Sichtbar s = sichtbar(db, t, uid, lizenzSchluessel);
    s.werte << von << bis;
    db.durchlaufe(
        u"SELECT %1, rowid FROM %2 WHERE %3 AND rowid BETWEEN ? AND ? ORDER BY rowid"_s.arg(
            s.spalten, t.tabelle, s.bedingung),
        s.werte,
        zeile);
}

std::vector<qint64> sichtbareFolge(const Datenbank &db,
                                   const BereichsTabelle &t,
                                   const QString &uid,
                                   const QString &lizenzSchluessel)
{
    const Sichtbar s = sichtbar(db, t, uid, lizenzSchluessel);
    std::vector<qint64> folge;
    db.durchlaufe(u"SELECT rowid FROM %1 WHERE %2%3"_s.arg(t.tabelle, s.bedingung, ordnung(t)),
                  s.werte,
                  [&](const ZeilenSicht &z) { folge.push_back(z.zelle(0).ganz); });
    return folge;
}

QStringList sichtbareIds(const Datenbank &db,
                         const BereichsTabelle &t,
                         const QString &uid,
                         const QString &lizenzSchluessel)
{
    const Sichtbar s = sichtbar(db, t, uid, lizenzSchluessel);
    QStringList ids;
    db.durchlaufe(u"SELECT id FROM %1 WHERE %2%3"_s.arg(t.tabelle, s.bedingung, ordnung(t)),
                  s.werte,
                  [&](const ZeilenSicht &z) {
                      const ZeilenSicht::Zelle zelle = z.zelle(0);
                      ids.append(zelle.art == ZeilenSicht::Art::text ? QString::fromUtf8(
                                     zelle.text.data(), qsizetype(zelle.text.size()))
                                                                     : z.wert(0).toString());
                  });
    return ids;
}

qint64 datenStand(const Datenbank &db)
{
    const auto z = db.eine(u"PRAGMA data_version"_s);
    return z ? z->first().toLongLong() : -1;
}

qint64 dateiBytes(const Datenbank &db)
{
    // one statement, kept by the connection, for what every load asks first
    const auto z = db.eine(
        u"SELECT p.page_count, s.page_size FROM pragma_page_count() AS p, pragma_page_size() AS s"_s);
    return z ? z->value(u"page_count"_s).toLongLong() * z->value(u"page_size"_s).toLongLong() : 0;
}

QString upsertSql(const BereichsTabelle &t)
{
    const QStringList namen = t.spaltenNamen();
    QStringList fragen, setzen;
    for (const QString &n : namen) {
        fragen << u"?"_s;
        if (n != u"id"_s)
            setzen << n + u" = excluded."_s + n;
    }
    return u"INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(id) DO UPDATE SET %4"_s.arg(
        t.tabelle, namen.join(u", "_s), fragen.join(u", "_s), setzen.join(u", "_s));
}

void schreibe(Datenbank &db, const BereichsTabelle &t, const QVariantList &werte)
{
    db.ausfuehren(upsertSql(t), werte);
}

void loesche(Datenbank &db, const BereichsTabelle &t, const QString &id)
{
    db.ausfuehren(u"DELETE FROM %1 WHERE id = ?"_s.arg(t.tabelle), {id});
}

std::optional<QString>
belegtVon(const Datenbank &db, const BereichsTabelle &t, const QString &wert, const QString &id)
{
    if (t.eindeutig.isEmpty() || wert.isEmpty())
        return std::nullopt;
    // The repeated `!= ''` lets SQLite use the partial unique index; without it every check
    // scanned the whole table.
    const auto z = db.eine(u"SELECT id FROM %1 WHERE %2 = ? AND %2 != '' AND id != ? LIMIT 1"_s.arg(
                               t.tabelle, t.eindeutig),
                           {wert, id});
    if (!z)
        return std::nullopt;
    return z->value(u"id"_s).toString();
}

QHash<QString, QString> eindeutigeWerte(const Datenbank &db, const BereichsTabelle &t)
{
    QHash<QString, QString> werte;
    if (t.eindeutig.isEmpty())
        return werte;
    const auto zeilen =
        db.abfrage(u"SELECT id, %2 AS wert FROM %1 WHERE %2 != ''"_s.arg(t.tabelle, t.eindeutig));
    for (const QVariantMap &z : zeilen)
        werte.insert(z.value(u"wert"_s).toString(), z.value(u"id"_s).toString());
    return werte;
}

QHash<QString, QString> aenderungsZeiten(const Datenbank &db, const BereichsTabelle &t)
{
    // Read cell by cell: a map per row cost more than the rest of an unchanged sync.
    const auto text = [](const ZeilenSicht &z, int spalte) {
        const ZeilenSicht::Zelle zelle = z.zelle(spalte);
        if (zelle.art != ZeilenSicht::Art::text)
            return z.wert(spalte).toString();
        return QString::fromUtf8(zelle.text.data(), static_cast<qsizetype>(zelle.text.size()));
    };
    QHash<QString, QString> zeiten;
    db.durchlaufe(u"SELECT id, geaendertAm FROM %1"_s.arg(t.tabelle),
                  {},
                  [&](const ZeilenSicht &z) { zeiten.insert(text(z, 0), text(z, 1)); });
    return zeiten;
}

} // namespace bereich
