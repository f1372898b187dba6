#include "provider/material/MaterialStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/material/MaterialResolver.h"
#include "logik/material/MaterialStandardKatalog.h"
#include "plattform/Datenbank.h"

#include <QDateTime>
#include <QHash>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString materialInsertSql =
    u"INSERT OR REPLACE INTO materialien (id, bezeichnung, kategorie, quelle, json_payload, "
    "ist_eigen, eigentuemerId, freigegebeneUids, erstellt_am, geaendert_am) "
    "VALUES (?, ?, ?, ?, ?, 0, '', '[]', ?, ?)"_s;

void erstelleMaterialienTabelle(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE materialien (id TEXT PRIMARY KEY, bezeichnung TEXT NOT NULL, "
                  "kategorie TEXT, quelle TEXT NOT NULL DEFAULT '', json_payload TEXT NOT NULL, "
                  "ist_eigen INTEGER NOT NULL DEFAULT 0, eigentuemerId TEXT NOT NULL DEFAULT '', "
                  "freigegebeneUids TEXT NOT NULL DEFAULT '[]', erstellt_am INTEGER NOT NULL, "
                  "geaendert_am INTEGER NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX idx_materialien_kategorie ON materialien (kategorie)"_s);
    db.ausfuehren(u"CREATE INDEX idx_materialien_ist_eigen ON materialien (ist_eigen)"_s);
    db.ausfuehren(u"CREATE INDEX idx_materialien_eigentuemer ON materialien (eigentuemerId)"_s);
}

QVariant kategorieWert(const Material &m)
{
    return m.kategorie ? QVariant(namensTabelle(*m.kategorie).name(*m.kategorie)) : QVariant();
}

} // namespace

const DatenbankSchema &MaterialStore::schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema schema;
        schema.version = 2;
        schema.anlegen = erstelleMaterialienTabelle;
        schema.schritte.insert(2, [](Datenbank &db) {
            db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_materialien_eigentuemer "
                          "ON materialien (eigentuemerId)"_s);
        });
        schema.pflichtSpalten = {{u"materialien"_s,
                                  {{u"eigentuemerId"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                                   {u"freigegebeneUids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s}}}};
        return schema;
    }();
    return s;
}

MaterialStore::MaterialStore(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{}

MaterialStore::~MaterialStore() = default;

Datenbank &MaterialStore::datenbank()
{
    if (!m_db)
        m_db = Datenbank::oeffne(m_dienste.pfad, schema());
    return *m_db;
}

void MaterialStore::seedeStandardMaterialien(Datenbank &db, qint64 jetztMs)
{
    const QList<Material> &alle = materialstandard::alle();
    QList<QVariantList> zeilen;
    zeilen.reserve(alle.size());
    for (const Material &m : alle) {
        zeilen.append({m.id,
                       m.bezeichnung,
                       kategorieWert(m),
                       m.quelle,
                       QString::fromUtf8(json::schreibe(json::schreibe(m))),
                       jetztMs,
                       jetztMs});
    }
    db.stapel(materialInsertSql, zeilen);
}

QList<Material> MaterialStore::ladeSichtbare() const
{
    const QString nutzer = m_dienste.nutzerId ? m_dienste.nutzerId() : QString();
    // The id is looked for with its quotes, so "ab" never matches a share to "abc"; instr
    // instead of LIKE, as "_" and "%" in an id would be wildcards there.
    const QString inAnfuehrung = u'"' + nutzer + u'"';
    QList<Material> liste;
    m_db->durchlaufe(
        u"SELECT json_payload FROM materialien WHERE ist_eigen = 0 OR eigentuemerId = '' "
        "OR eigentuemerId = ? OR instr(freigegebeneUids, ?) > 0 "
        "ORDER BY bezeichnung COLLATE NOCASE"_s,
        {nutzer, inAnfuehrung},
        [&liste](const ZeilenSicht &z) {
            const std::string_view text = z.text(0);
            liste.append(json::leseText<Material>(
                QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
        });
    return liste;
}

void MaterialStore::laden()
{
    try {
        Datenbank &db = datenbank();
        const auto anzahl = db.eine(u"SELECT COUNT(*) AS n FROM materialien"_s);
        if (!anzahl || anzahl->value(u"n"_s).toLongLong() == 0)
            seedeStandardMaterialien(db, QDateTime::currentMSecsSinceEpoch());
        m_liste = ladeSichtbare();
        m_fehler.clear();
    } catch (const std::exception &e) {
        m_fehler = fehlerText(e);
    }
    m_geladen = true;
    auto nachId = std::make_shared<QHash<QString, Material>>();
    for (const Material &m : std::as_const(m_liste))
        nachId->insert(m.id, m);
    MaterialResolver::Hooks hooks;
    hooks.lambda = [nachId](const QString &id) -> std::optional<double> {
        const auto it = nachId->constFind(id);
        if (it == nachId->cend() || !it->bauphysik)
            return std::nullopt;
        return it->bauphysik->lambda;
    };
    hooks.bezeichnung = [nachId](const QString &id) -> std::optional<QString> {
        const auto it = nachId->constFind(id);
        return it == nachId->cend() ? std::nullopt : std::optional(it->bezeichnung);
    };
    hooks.uWert = [nachId](const QString &id) -> std::optional<double> {
        const auto it = nachId->constFind(id);
        return it == nachId->cend() || !it->bauphysik ? std::nullopt : it->bauphysik->uWertDirekt;
    };
    hooks.gWert = [nachId](const QString &id) -> std::optional<double> {
        const auto it = nachId->constFind(id);
        return it == nachId->cend() || !it->bauphysik ? std::nullopt : it->bauphysik->gWert;
    };
    MaterialResolver::setzeHooks(std::move(hooks));
    emit geaendert();
}
