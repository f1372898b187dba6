#pragma once

#include "kern/json/Json.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>

class Anmeldung;
class Dokumente;
class Einstellungen;
class Uhr;

// Catalogue presets (pick-list entries users can extend, such as furniture and sanitary
// objects) from the cloud: the shared collection for everybody, the user's own and shared
// ones, and a cache of the shared part in the preferences so a catalogue shows them at once,
// also offline. No operation fails: a failure gives an empty list.
class CloudKatalogSyncService
{
public:
    CloudKatalogSyncService(Dokumente &dokumente,
                            const Anmeldung &anmeldung,
                            Einstellungen &einstellungen,
                            const Uhr &uhr);

    // Every document of the collection, each with its document id under `id`.
    [[nodiscard]] QFuture<QList<json::Json>> presetsGlobalLaden(const QString &sammlung);
    // The presets the user owns or that are shared with him, one per document.
    [[nodiscard]] QFuture<QList<json::Json>> presetsLaden(const QString &sammlung);
    void globalCacheSpeichern(const QString &sammlung, const QList<json::Json> &presets);
    [[nodiscard]] QList<json::Json> globalCacheLaden(const QString &sammlung) const;
    void markiereSync(const QString &sammlung);
    [[nodiscard]] std::optional<QDateTime> letzterSync(const QString &sammlung) const;

private:
    Dokumente &m_dokumente;
    const Anmeldung &m_anmeldung;
    Einstellungen &m_einstellungen;
    const Uhr &m_uhr;
    QHash<QString, QDateTime> m_letzterSync;
};
