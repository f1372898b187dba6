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

// Where a preset catalogue reads its presets and keeps its device cache.
class KatalogQuelle
{
public:
    virtual ~KatalogQuelle() = default;
    [[nodiscard]] virtual QFuture<QList<json::Json>>
    presetsGlobalLaden(const QString &sammlung) = 0;
    [[nodiscard]] virtual QFuture<QList<json::Json>> presetsLaden(const QString &sammlung) = 0;
    // The same, but a read that failed fails the future instead of bringing an empty list, so
    // a caller can tell "nothing there" from "not asked". Sources that cannot fail keep this.
    [[nodiscard]] virtual QFuture<QList<json::Json>> presetsLadenOderFehler(const QString &sammlung)
    {
        return presetsLaden(sammlung);
    }
    virtual void globalCacheSpeichern(const QString &sammlung,
                                      const QList<json::Json> &presets) = 0;
    [[nodiscard]] virtual QList<json::Json> globalCacheLaden(const QString &sammlung) const = 0;
};

// Catalogue presets (pick-list entries users can extend, such as furniture and sanitary
// objects) from the cloud: the shared collection for everybody, the user's own and shared
// ones, and a cache of the shared part in the preferences so a catalogue shows them at once,
// also offline. No operation fails but `presetsLadenOderFehler`: a failure gives an empty list.
class CloudKatalogSyncService final : public KatalogQuelle
{
public:
    CloudKatalogSyncService(Dokumente &dokumente,
                            const Anmeldung &anmeldung,
                            Einstellungen &einstellungen,
                            const Uhr &uhr);

    // Every document of the collection, each with its document id under `id`.
    [[nodiscard]] QFuture<QList<json::Json>> presetsGlobalLaden(const QString &sammlung) override;
    // The presets the user owns or that are shared with him, one per document.
    [[nodiscard]] QFuture<QList<json::Json>> presetsLaden(const QString &sammlung) override;
    [[nodiscard]] QFuture<QList<json::Json>>
    presetsLadenOderFehler(const QString &sammlung) override;
    void globalCacheSpeichern(const QString &sammlung, const QList<json::Json> &presets) override;
    [[nodiscard]] QList<json::Json> globalCacheLaden(const QString &sammlung) const override;
    void markiereSync(const QString &sammlung);
    [[nodiscard]] std::optional<QDateTime> letzterSync(const QString &sammlung) const;

private:
    Dokumente &m_dokumente;
    const Anmeldung &m_anmeldung;
    Einstellungen &m_einstellungen;
    const Uhr &m_uhr;
    QHash<QString, QDateTime> m_letzterSync;
};
