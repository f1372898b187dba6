#include "provider/sync/CloudKatalogSyncService.h"

#include "kern/json/Schema.h"
#include "plattform/Einstellungen.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

QString cacheSchluessel(const QString &sammlung)
{
    return u"katalog_global_cache_"_s + sammlung;
}

QFuture<QList<json::Json>> leer()
{
    QPromise<QList<json::Json>> p;
    p.start();
    p.addResult(QList<json::Json> {});
    p.finish();
    return p.future();
}

} // namespace

CloudKatalogSyncService::CloudKatalogSyncService(Dokumente &dokumente,
                                                 const Anmeldung &anmeldung,
                                                 Einstellungen &einstellungen,
                                                 const Uhr &uhr)
    : m_dokumente(dokumente)
    , m_anmeldung(anmeldung)
    , m_einstellungen(einstellungen)
    , m_uhr(uhr)
{}

QFuture<QList<json::Json>> CloudKatalogSyncService::presetsGlobalLaden(const QString &sammlung)
{
    return m_dokumente.abfragen(Abfrage::auf(sammlung))
        .then([](const QList<Dokument> &dokumente) {
            QList<json::Json> presets;
            for (const Dokument &d : dokumente) {
                json::Json preset = cloud::zuJson(d.daten);
                preset["id"] = json::utf8(d.id);
                presets.append(preset);
            }
            return presets;
        })
        .onFailed([](const std::exception &) { return QList<json::Json> {}; });
}

QFuture<QList<json::Json>> CloudKatalogSyncService::presetsLaden(const QString &sammlung)
{
    return presetsLadenOderFehler(sammlung).onFailed(
        [](const std::exception &) { return QList<json::Json> {}; });
}

QFuture<QList<json::Json>> CloudKatalogSyncService::presetsLadenOderFehler(const QString &sammlung)
{
    const auto nutzer = m_anmeldung.nutzer();
    if (!nutzer)
        return leer();
    const QString uid = nutzer->uid;
    Dokumente *dokumente = &m_dokumente;
    const Abfrage basis = Abfrage::auf(sammlung);
    return m_dokumente.abfragen(basis.wo(u"eigentuemerId"_s, Vergleich::gleich, uid))
        .then([dokumente, basis, uid](const QList<Dokument> &eigene) {
            return dokumente->abfragen(basis.wo(u"freigegebeneUids"_s, Vergleich::enthaelt, uid))
                .then([eigene](const QList<Dokument> &geteilte) {
                    QStringList reihenfolge;
                    QHash<QString, json::Json> nachId;
                    for (const auto *liste : {&eigene, &geteilte}) {
                        for (const Dokument &d : *liste) {
                            if (!nachId.contains(d.id))
                                reihenfolge.append(d.id);
                            nachId.insert(d.id, cloud::zuJson(d.daten));
                        }
                    }
                    QList<json::Json> presets;
                    for (const QString &id : std::as_const(reihenfolge))
                        presets.append(nachId.value(id));
                    return presets;
                });
        })
        .unwrap();
}

void CloudKatalogSyncService::globalCacheSpeichern(const QString &sammlung,
                                                   const QList<json::Json> &presets)
{
    try {
        json::Json liste = json::Json::array();
        for (const auto &p : presets)
            liste.push_back(p);
        m_einstellungen.setzeText(cacheSchluessel(sammlung),
                                  QString::fromUtf8(json::schreibe(liste)));
    } catch (const std::exception &) {
        // A cache that cannot be written is refilled on the next pull.
    }
}

QList<json::Json> CloudKatalogSyncService::globalCacheLaden(const QString &sammlung) const
{
    QList<json::Json> presets;
    try {
        const auto text = m_einstellungen.text(cacheSchluessel(sammlung));
        if (!text)
            return presets;
        const json::Json liste = json::lies(text->toUtf8());
        if (!liste.is_array())
            return presets;
        for (const auto &p : liste)
            if (p.is_object())
                presets.append(p);
    } catch (const std::exception &) {
        presets.clear();
    }
    return presets;
}

void CloudKatalogSyncService::markiereSync(const QString &sammlung)
{
    m_letzterSync.insert(sammlung, m_uhr.jetzt());
}

std::optional<QDateTime> CloudKatalogSyncService::letzterSync(const QString &sammlung) const
{
    const auto it = m_letzterSync.constFind(sammlung);
    return it == m_letzterSync.cend() ? std::nullopt : std::optional(it.value());
}
