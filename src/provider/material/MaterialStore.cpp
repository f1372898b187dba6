#include "provider/material/MaterialStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/material/MaterialResolver.h"
#include "logik/material/MaterialStandardKatalog.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/sync/CloudKatalogSyncService.h"

#include <QDateTime>
#include <QHash>
#include <QPromise>
#include <QSet>

#include <memory>
#include <utility>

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

QString freigabenText(const Material &m)
{
    json::Json a = json::Json::array();
    for (const QString &uid : m.freigegebeneUids)
        a.push_back(json::utf8(uid));
    return QString::fromUtf8(json::schreibe(a));
}

// the columns are NOT NULL; a text the document left out binds as NULL otherwise
QString nieNull(const QString &text)
{
    return text.isNull() ? QString(u""_s) : text;
}

QString payload(const Material &m)
{
    return QString::fromUtf8(json::schreibe(json::schreibe(m)));
}

// Another user's rows shared with `nutzer` that the pull no longer brings: the share was taken
// back or the document deleted. The row stops showing for him but stays, as it may be the only
// copy of its owner, who also works on this machine.
void nimmZurueckgenommeneFreigabenWeg(Datenbank &db,
                                      const QString &nutzer,
                                      const QList<json::Json> &dokumente)
{
    QSet<QString> gebracht;
    for (const json::Json &dok : dokumente)
        if (const auto id = dok.find("id"); id != dok.end() && id->is_string())
            gebracht.insert(QString::fromStdString(id->get<std::string>()));
    struct Zeile
    {
        QString id;
        QByteArray freigaben;
        QByteArray payload;
    };
    QList<Zeile> zeilen;
    db.durchlaufe(u"SELECT id, freigegebeneUids, json_payload FROM materialien "
                  "WHERE ist_eigen = 1 AND eigentuemerId <> '' AND eigentuemerId <> ? "
                  "AND instr(freigegebeneUids, ?) > 0"_s,
                  {nutzer, u'"' + nutzer + u'"'},
                  [&zeilen](const ZeilenSicht &z) {
                      const auto bytes = [&z](int spalte) {
                          const std::string_view t = z.text(spalte);
                          return QByteArray(t.data(), qsizetype(t.size()));
                      };
                      zeilen.append({QString::fromUtf8(bytes(0)), bytes(1), bytes(2)});
                  });
    for (const Zeile &z : std::as_const(zeilen)) {
        if (gebracht.contains(z.id))
            continue;
        Material m = json::leseText<Material>(z.payload);
        m.freigegebeneUids.removeAll(nutzer);
        json::Json freigaben = json::Json::array();
        for (const json::Json &uid : json::lies(z.freigaben))
            if (!uid.is_string() || json::text(uid.get<std::string>()) != nutzer)
                freigaben.push_back(uid);
        db.ausfuehren(u"UPDATE materialien SET freigegebeneUids = ?, json_payload = ? "
                      "WHERE id = ?"_s,
                      {QString::fromUtf8(json::schreibe(freigaben)), payload(m), z.id});
    }
}

QFuture<void> fertig()
{
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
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
    if (m_laedt) {
        m_nochmal = true;
        return;
    }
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
    (void)fortsetzung::wennFertig(arbeit, this, [this, nutzer](const Ergebnis &e) {
        if (m_nochmal) {
            // the account changed meanwhile: this list may be the previous user's
            m_nochmal = false;
            m_laedt = false;
            laden();
            return;
        }
        uebernimm(e.liste, e.fehler, nutzer);
    });
}

qint64 MaterialStore::jetztMs() const
{
    return m_dienste.jetztMs ? m_dienste.jetztMs() : QDateTime::currentMSecsSinceEpoch();
}

QList<Material> MaterialStore::gleicheAb(const QString &pfad,
                                         const QString &nutzer,
                                         const QList<json::Json> &dokumente,
                                         qint64 jetzt)
{
    auto db = Datenbank::oeffne(pfad, schema());
    for (json::Json dok : dokumente) {
        qint64 cloudZeit = jetzt;
        if (const auto t = dok.find("geaendertAm"); t != dok.end() && t->is_number_integer())
            cloudZeit = t->get<qint64>();
        if (dok.is_object())
            dok.erase("geaendertAm");
        const Material m = json::lese<Material>(dok);
        // A document named like a built-in material would replace that row for every user of
        // this machine while the calculations keep the built-in values; the catalogue stays.
        if (materialstandard::nachId(m.id))
            continue;
        const auto zeile = db->eine(u"SELECT geaendert_am FROM materialien WHERE id = ?"_s, {m.id});
        if (!zeile) {
            db->ausfuehren(
                u"INSERT INTO materialien (id, bezeichnung, kategorie, quelle, json_payload, "
                "ist_eigen, eigentuemerId, freigegebeneUids, erstellt_am, geaendert_am) "
                "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"_s,
                {m.id,
                 nieNull(m.bezeichnung),
                 kategorieWert(m),
                 nieNull(m.quelle),
                 payload(m),
                 nieNull(m.eigentuemerId),
                 freigabenText(m),
                 cloudZeit,
                 cloudZeit});
            continue;
        }
        // equal times keep the local row: it may hold a change the cloud has not seen
        if (zeile->value(u"geaendert_am"_s).toLongLong() >= cloudZeit)
            continue;
        db->ausfuehren(u"UPDATE materialien SET bezeichnung = ?, kategorie = ?, quelle = ?, "
                       "json_payload = ?, eigentuemerId = ?, freigegebeneUids = ?, "
                       "geaendert_am = ? WHERE id = ?"_s,
                       {nieNull(m.bezeichnung),
                        kategorieWert(m),
                        nieNull(m.quelle),
                        payload(m),
                        nieNull(m.eigentuemerId),
                        freigabenText(m),
                        cloudZeit,
                        m.id});
    }

    nimmZurueckgenommeneFreigabenWeg(*db, nutzer, dokumente);

    QList<Material> geclaimt;
    QList<QString> texte;
    db->durchlaufe(u"SELECT json_payload FROM materialien WHERE ist_eigen = 1 "
                   "AND (eigentuemerId IS NULL OR eigentuemerId = '')"_s,
                   {},
                   [&texte](const ZeilenSicht &z) {
                       const std::string_view t = z.text(0);
                       texte.append(QString::fromUtf8(t.data(), qsizetype(t.size())));
                   });
    for (const QString &text : std::as_const(texte)) {
        Material m = json::leseText<Material>(text.toUtf8());
        m.eigentuemerId = nutzer;
        db->ausfuehren(u"UPDATE materialien SET eigentuemerId = ?, json_payload = ?, "
                       "geaendert_am = ? WHERE id = ?"_s,
                       {nutzer, payload(m), jetzt, m.id});
        geclaimt.append(std::move(m));
    }
    return geclaimt;
}

QList<Material> MaterialStore::fehlenInDerCloud(const QString &pfad,
                                                const QString &nutzer,
                                                const QList<json::Json> &dokumente,
                                                const QList<Material> &ausgenommen)
{
    QSet<QString> bekannt;
    for (const json::Json &dok : dokumente)
        if (const auto id = dok.find("id"); id != dok.end() && id->is_string())
            bekannt.insert(QString::fromStdString(id->get<std::string>()));
    for (const Material &m : ausgenommen)
        bekannt.insert(m.id);
    auto db = Datenbank::oeffne(pfad, schema());
    QList<QString> texte;
    db->durchlaufe(u"SELECT json_payload FROM materialien WHERE ist_eigen = 1 "
                   "AND eigentuemerId = ?"_s,
                   {nutzer},
                   [&texte](const ZeilenSicht &z) {
                       const std::string_view t = z.text(0);
                       texte.append(QString::fromUtf8(t.data(), qsizetype(t.size())));
                   });
    QList<Material> fehlend;
    for (const QString &text : std::as_const(texte)) {
        Material m = json::leseText<Material>(text.toUtf8());
        if (!bekannt.contains(m.id))
            fehlend.append(std::move(m));
    }
    return fehlend;
}

QFuture<void> MaterialStore::synchronisieren()
{
    const QString nutzer = m_dienste.nutzerId ? m_dienste.nutzerId() : QString();
    if (nutzer.isEmpty() || !m_dienste.quelle)
        return fertig();
    if (m_sync.isValid() && !m_sync.isFinished())
        return m_sync;
    const QString pfad = m_dienste.pfad;
    const qint64 jetzt = jetztMs();
    m_sync = fortsetzung::wennFertig(
                 // a failed pull ends the run: an empty answer would take back every share
                 m_dienste.quelle->presetsLadenOderFehler(sammlungen::materialKatalog),
                 this,
                 [this, pfad, nutzer, jetzt](const QList<json::Json> &dokumente) {
                     return fortsetzung::wennFertig(
                                hintergrund::lauf([pfad, nutzer, jetzt, dokumente] {
                                    QList<Material> geclaimt =
                                        gleicheAb(pfad, nutzer, dokumente, jetzt);
                                    QList<Material> nachholen =
                                        fehlenInDerCloud(pfad, nutzer, dokumente, geclaimt);
                                    return std::pair {std::move(geclaimt), std::move(nachholen)};
                                }),
                                this,
                                [this,
                                 nutzer](const std::pair<QList<Material>, QList<Material>> &offen) {
                                    const QList<Material> nachholen = offen.second;
                                    return fortsetzung::wennFertig(
                                               schreibeNacheinander(offen.first, nutzer),
                                               this,
                                               [this, nachholen] { return holeNach(nachholen); })
                                        .unwrap();
                                })
                         .unwrap();
                 })
                 .unwrap();
    // a failed run ends quietly and the list stays as shown; what it wrote comes with the next
    // load
    (void)fortsetzung::wennFertig(m_sync, this, [this](const QFuture<void> &f) {
        try {
            QFuture<void>(f).waitForFinished();
        } catch (...) {
            return;
        }
        if (f.isCanceled())
            return;
        laden();
    });
    return m_sync;
}

QFuture<void> MaterialStore::schreibeNacheinander(QList<Material> offen, QString nutzer)
{
    if (offen.isEmpty() || !m_dienste.dokumente)
        return fertig();
    Material m = offen.takeFirst();
    // only what the user owns or is shared with him; a material without owner becomes his
    if (!m.eigentuemerId.isEmpty() && m.eigentuemerId != nutzer
        && !m.freigegebeneUids.contains(nutzer))
        return schreibeNacheinander(std::move(offen), std::move(nutzer));
    if (m.eigentuemerId.isEmpty())
        m.eigentuemerId = nutzer;
    json::Json dok = json::schreibe(m);
    dok["geaendertAm"] = jetztMs();
    return fortsetzung::wennFertig(
               m_dienste.dokumente->setze(sammlungen::materialKatalog + u'/' + m.id,
                                          cloud::mapAusJson(dok),
                                          Schreibart::ersetzen),
               this,
               [this, offen, nutzer] { return schreibeNacheinander(offen, nutzer); })
        .unwrap();
}

// A pull that failed looks like one that found nothing, so a row is only written where the
// cloud has no document of that id: a newer copy from another device is never replaced.
QFuture<void> MaterialStore::holeNach(QList<Material> offen)
{
    if (offen.isEmpty() || !m_dienste.dokumente)
        return fertig();
    const Material m = offen.takeFirst();
    json::Json dok = json::schreibe(m);
    dok["geaendertAm"] = jetztMs();
    const QString pfad = sammlungen::materialKatalog + u'/' + m.id;
    const CloudMap daten = cloud::mapAusJson(dok);
    return fortsetzung::wennFertig(
               m_dienste.dokumente->fuehreTransaktionAus([pfad, daten](Transaktion &t) {
                   if (!t.lies(pfad).existiert)
                       t.setze(pfad, daten, Schreibart::ersetzen);
               }),
               this,
               [this, offen] { return holeNach(offen); })
        .unwrap();
}

void MaterialStore::uebernimm(QList<Material> liste, QString fehler, const QString &nutzer)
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
    if (m_fehler.isEmpty() && !nutzer.isEmpty() && nutzer != m_synchronisiertFuer) {
        m_synchronisiertFuer = nutzer;
        (void)synchronisieren();
    }
}
