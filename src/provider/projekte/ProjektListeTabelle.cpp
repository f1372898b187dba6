#include "provider/projekte/ProjektListeTabelle.h"

#include "plattform/Datenbank.h"

#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Nobody signed in is the user "": the statements take a null text, which Qt binds as NULL, as "".
const DatenbankSchema &projektListenSchema()
{
    // Without it SQLite sorts the list's rows, and with them every project's text, on each load.
    static const auto reihenfolgeIndex = [](Datenbank &db) {
        db.ausfuehren(u"CREATE INDEX IF NOT EXISTS projekte_reihenfolge "
                      "ON projekte (uid, position, schluessel)"_s);
    };
    static const DatenbankSchema s {
        2,
        [](Datenbank &db) {
            // The list loading in the background and a second connection may find the new file
            // empty at the same moment: creating is safe to repeat.
            // The JSON is kept as its UTF-8 bytes: no conversion on the way in or out.
            db.ausfuehren(u"CREATE TABLE IF NOT EXISTS projekte ("
                          "uid TEXT NOT NULL, schluessel TEXT NOT NULL, "
                          "position INTEGER NOT NULL, geaendertUs INTEGER, json BLOB NOT NULL, "
                          "PRIMARY KEY (uid, schluessel))"_s);
            db.ausfuehren(u"CREATE TABLE IF NOT EXISTS abgleich ("
                          "uid TEXT NOT NULL, id TEXT NOT NULL, geaendertUs INTEGER NOT NULL, "
                          "hash BLOB NOT NULL, PRIMARY KEY (uid, id))"_s);
            reihenfolgeIndex(db);
        },
        {{2, reihenfolgeIndex}},
        {},
        {},
        {},
    };
    return s;
}

// A save of a large project rewrites tens of megabytes; a share of free pages is kept for the
// next one instead of giving it back and taking it again.
constexpr qint64 freiBehaltenAnteil = 10;
// Pages given back per write: about 4 MB at SQLite's default page size.
constexpr qint64 seitenProSchritt = 1024;
// SQLite's value of `PRAGMA auto_vacuum` for freeing in steps.
constexpr qint64 inkrementell = 2;

QVariant alsWert(const std::optional<qint64> &us)
{
    return us ? QVariant(*us) : QVariant(QMetaType::fromType<qint64>());
}

} // namespace

ProjektListeTabelle::ProjektListeTabelle(const QString &pfad)
    : m_db(Datenbank::oeffne(pfad, projektListenSchema()))
{}

ProjektListeTabelle::~ProjektListeTabelle() = default;

QList<ProjektListeTabelle::Zeile> ProjektListeTabelle::zeilen(const QString &uid) const
{
    // A statement would assemble each project's text in a buffer of its own before handing it
    // over; the texts are read straight into theirs, in one read transaction so that the rows
    // and their texts are one state of the file.
    QList<Zeile> ergebnis;
    m_db->transaktion([&] {
        QList<qint64> rowids;
        m_db->durchlaufe(
            u"SELECT rowid, schluessel, geaendertUs, position "
            "FROM projekte WHERE uid = COALESCE(?, '') ORDER BY position, schluessel"_s,
            {uid},
            [&](const ZeilenSicht &z) {
                const std::string_view schluessel = z.text(1);
                rowids.append(z.ganz(0));
                ergebnis.append(
                    {QString::fromUtf8(schluessel.data(), qsizetype(schluessel.size())),
                     {},
                     z.art(2) == ZeilenSicht::Art::leer ? std::nullopt : std::optional(z.ganz(2)),
                     z.ganz(3)});
            });
        for (qsizetype i = 0; i < ergebnis.size(); ++i)
            ergebnis[i].json = m_db->liesBlob(u"projekte"_s, u"json"_s, rowids[i]);
    });
    return ergebnis;
}

bool ProjektListeTabelle::hatZeilen(const QString &uid) const
{
    return m_db->eine(u"SELECT 1 FROM projekte WHERE uid = COALESCE(?, '') LIMIT 1"_s, {uid})
        .has_value();
}

void ProjektListeTabelle::uebernehmen(const QString &uid, const QList<Zeile> &zeilen)
{
    m_db->transaktion([&] {
        for (const Zeile &z : zeilen)
            m_db->ausfuehren(
                u"INSERT INTO projekte (uid, schluessel, position, geaendertUs, json) "
                "VALUES (COALESCE(?, ''), ?, ?, ?, ?) ON CONFLICT (uid, schluessel) DO UPDATE SET "
                "geaendertUs = excluded.geaendertUs, json = excluded.json "
                "WHERE excluded.geaendertUs > projekte.geaendertUs"_s,
                {uid, z.schluessel, z.position, alsWert(z.geaendertUs), z.json});
    });
}

void ProjektListeTabelle::anwenden(const QString &uid, const Aenderung &aenderung)
{
    m_db->transaktion([&] {
        for (const QString &schluessel : aenderung.entfernen)
            m_db->ausfuehren(
                u"DELETE FROM projekte WHERE uid = COALESCE(?, '') AND schluessel = ?"_s,
                {uid, schluessel});
        for (const Zeile &z : aenderung.schreiben)
            m_db->ausfuehren(
                u"INSERT INTO projekte (uid, schluessel, position, geaendertUs, json) "
                "VALUES (COALESCE(?, ''), ?, ?, ?, ?) ON CONFLICT (uid, schluessel) DO UPDATE SET "
                "position = excluded.position, geaendertUs = excluded.geaendertUs, "
                "json = excluded.json"_s,
                {uid, z.schluessel, z.position, alsWert(z.geaendertUs), z.json});
        for (const auto &[schluessel, position] : aenderung.positionen)
            m_db->ausfuehren(
                u"UPDATE projekte SET position = ? WHERE uid = COALESCE(?, '') AND schluessel = ?"_s,
                {position, uid, schluessel});
    });
}

QHash<QString, ProjektListeTabelle::Abgleich>
ProjektListeTabelle::abgleiche(const QString &uid) const
{
    QHash<QString, Abgleich> ergebnis;
    const auto gelesen = m_db->abfrage(
        u"SELECT id, geaendertUs, hash FROM abgleich WHERE uid = COALESCE(?, '')"_s, {uid});
    for (const QVariantMap &z : gelesen)
        ergebnis.insert(z.value(u"id"_s).toString(),
                        {z.value(u"geaendertUs"_s).toLongLong(), z.value(u"hash"_s).toByteArray()});
    return ergebnis;
}

void ProjektListeTabelle::abgleichSetzen(const QString &uid,
                                         const QString &id,
                                         const Abgleich &abgleich)
{
    m_db->ausfuehren(u"INSERT OR REPLACE INTO abgleich (uid, id, geaendertUs, hash) "
                     "VALUES (COALESCE(?, ''), ?, ?, ?)"_s,
                     {uid, id, abgleich.geaendertUs, abgleich.hash});
}

ProjektListeTabelle::Belegung ProjektListeTabelle::belegung() const
{
    const auto zahl = [this](const QString &pragma) {
        const auto z = m_db->eine(pragma);
        return z ? z->first().toLongLong() : 0;
    };
    return {zahl(u"PRAGMA page_count"_s), zahl(u"PRAGMA freelist_count"_s)};
}

void ProjektListeTabelle::platzFreigeben()
{
    const auto z = m_db->eine(u"PRAGMA auto_vacuum"_s);
    if (!z || z->first().toLongLong() != inkrementell) {
        // Only a rewrite of the whole file changes the mode; it is one transaction, so a crash
        // leaves the old file whole, and readers keep reading the old state meanwhile.
        m_db->ausfuehren(u"PRAGMA auto_vacuum = INCREMENTAL"_s);
        m_db->ausfuehren(u"VACUUM"_s);
        return;
    }
    for (Belegung b = belegung(); b.frei * freiBehaltenAnteil > b.seiten; b = belegung()) {
        const qint64 schritt = std::min(seitenProSchritt, b.frei - b.seiten / freiBehaltenAnteil);
        // Each step of the statement frees one page, so it is stepped to its end. The count is
        // ours, not input.
        m_db->durchlaufe(
            u"PRAGMA incremental_vacuum(%1)"_s.arg(schritt), {}, [](const ZeilenSicht &) {});
    }
}
