#pragma once

#include "logik/bericht/BerichtKontext.h"
#include "models/planerdoku/PlanerDoku.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <optional>

class Datenbank;
class Mitarbeiterkreis;
struct DatenbankSchema;
class Uhr;

namespace planerdokudb {
[[nodiscard]] const DatenbankSchema &schema();
} // namespace planerdokudb

// The planner documentation of the projects, in its own file "torvalumen_planer_doku.db". An
// entry and its attachment rows are saved in one transaction, so a failure midway keeps the
// attachments it had. A user sees his own entries, ownerless ones, and those of his company.
class PlanerDokuStore final : public QObject
{
    Q_OBJECT

public:
    PlanerDokuStore(std::unique_ptr<Datenbank> db,
                    Mitarbeiterkreis &kreis,
                    Uhr &uhr,
                    QObject *parent = nullptr,
                    QString anhangOrdner = {});
    ~PlanerDokuStore() override;

    // where new attachment files of this computer are kept
    [[nodiscard]] const QString &anhangOrdner() const { return m_anhangOrdner; }

    // newest change first
    [[nodiscard]] QList<PlanerDokuModel> fuerProjekt(const QString &projektId) const;
    // Whoever owns them, for the cloud's uploads: of one project, and of all, newest first.
    [[nodiscard]] QList<PlanerDokuModel> alleDesProjekts(const QString &projektId) const;
    [[nodiscard]] QList<PlanerDokuModel> alle() const;
    [[nodiscard]] std::optional<PlanerDokuModel> finde(const QString &id) const;
    // The stored attachment rows of an entry, in their order; unreadable rows left out.
    [[nodiscard]] QList<PlanerDokuAnhang> anhaenge(const QString &dokuId) const;
    // The change time as stored; none without a row or a readable time.
    [[nodiscard]] std::optional<QDateTime> zuletztGeaendert(const QString &id) const;

    // A new entry takes the user and his company; every save stamps the change time.
    PlanerDokuModel speichern(PlanerDokuModel doku);
    // Stores the entry as it comes (a cloud copy, or owner and key claimed for an upload): its
    // change time stays, and nothing is sent to the cloud again.
    void uebernehmen(const PlanerDokuModel &doku);
    // The download address of an uploaded attachment file.
    void setzeStorageUrl(const QString &dokuId, const QString &anhangId, const QString &url);
    void loeschen(const QString &id);
    // A page shows the project's entries: the cloud side offers them for upload.
    void geoeffnet(const QString &projektId) { emit projektGeoeffnet(projektId); }

    // The entries as the project report prints them, taken now: the report's worker reads the
    // copy, never the store.
    [[nodiscard]] std::shared_ptr<const bericht::FelddokuQuelle>
    berichtsQuelle(const QString &projektId) const;

signals:
    void geaendert(const QString &projektId);
    // a save of the user's, for the cloud
    void gespeichert(const PlanerDokuModel &doku);
    void geloescht(const PlanerDokuModel &doku);
    void projektGeoeffnet(const QString &projektId);

private:
    [[nodiscard]] bool sichtbar(const PlanerDokuModel &d) const;
    [[nodiscard]] QList<PlanerDokuModel>
    lade(const QString &bedingung, const QVariantList &werte, const QString &ordnung) const;
    void schreibe(const PlanerDokuModel &doku);

    std::unique_ptr<Datenbank> m_db;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QString m_anhangOrdner;
};
