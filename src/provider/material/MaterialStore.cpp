#include "provider/material/MaterialStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/material/MaterialResolver.h"
#include "logik/material/MaterialStandardKatalog.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"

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

QList<Material> MaterialStore::lies(const QString &pfad, const QString &nutzer)
{
    auto db = Datenbank::oeffne(pfad, schema());
    const auto anzahl = db->eine(u"SELECT COUNT(*) AS n FROM materialien"_s);
    if (!anzahl || anzahl->value(u"n"_s).toLongLong() == 0)
        seedeStandardMaterialien(*db, QDateTime::currentMSecsSinceEpoch());
    // The id is looked for with its quotes, so "ab" never matches a share to "abc"; instr
    // instead of LIKE, as "_" and "%" in an id would be wildcards there.
    const QString inAnfuehrung = u'"' + nutzer + u'"';
    QList<Material> liste;
    db->durchlaufe(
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
    if (m_laedt)
        return;
    m_laedt = true;
    const QString nutzer = m_dienste.nutzerId ? m_dienste.nutzerId() : QString();
    struct Ergebnis
    {
        QList<Material> liste;
        QString fehler;
    };
    auto arbeit = hintergrund::lauf([pfad = m_dienste.pfad, nutzer]() -> Ergebnis {
        try {
            return {lies(pfad, nutzer.isNull() ? u""_s : nutzer), {}};
        } catch (const std::exception &e) {
            return {{}, fehlerText(e)};
        }
    });
    (void)fortsetzung::wennFertig(
        arbeit, this, [this](const Ergebnis &e) { uebernimm(e.liste, e.fehler); });
}

void MaterialStore::uebernimm(QList<Material> liste, QString fehler)
{
    m_liste = std::move(liste);
    m_fehler = std::move(fehler);
    m_geladen = true;
    m_laedt = false;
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
