#pragma once

#include "kern/json/Json.h"
#include "models/material/Material.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class Datenbank;
class Dokumente;
class KatalogQuelle;
struct DatenbankSchema;

// The materials a user chooses from: the built-in catalogue, seeded once into an empty local
// table, plus the user's own materials and those shared with him. Every load registers the
// lookups of MaterialResolver over the loaded list. The first load for a signed-in user is
// followed by one sync with the cloud's `material_katalog`; the newer change time wins.
class MaterialStore : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        // the database file, "torvalumen_material.db" in the documents folder
        QString pfad;
        // the signed-in user's id, empty when nobody is signed in
        std::function<QString()> nutzerId;
        // the user's own and shared materials in the cloud, and where claimed ones are written;
        // none: no sync
        KatalogQuelle *quelle = nullptr;
        Dokumente *dokumente = nullptr;
        // milliseconds since 1970 UTC; none: the system clock
        std::function<qint64()> jetztMs;
    };

    static inline const QString dateiName = QStringLiteral("torvalumen_material.db");

    explicit MaterialStore(Dienste dienste, QObject *parent = nullptr);
    ~MaterialStore() override;

    // Seeds an empty table and reads the visible rows on a worker with a connection of its
    // own; `geaendert` follows when the list (or the error the pickers show) is there.
    // A call while a load runs loads again afterwards, so a load never shows the list of the
    // user signed in before.
    void laden();
    // One run: the cloud's documents merged into the table by change time, rows without owner
    // claimed for the user and written to the cloud one after the other, then the user's own
    // rows the cloud still lacks written where no document of theirs exists yet, then a load.
    // Nothing when nobody is signed in; a failure ends the run and keeps what was written.
    QFuture<void> synchronisieren();
    [[nodiscard]] const QList<Material> &liste() const { return m_liste; }
    [[nodiscard]] bool geladen() const { return m_geladen; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    [[nodiscard]] const QString &fehler() const { return m_fehler; }

    // Writes every built-in material in one transaction; ids already present are replaced.
    static void seedeStandardMaterialien(Datenbank &db, qint64 jetztMs);
    [[nodiscard]] static const DatenbankSchema &schema();

    // What a load reads; runs on any thread.
    [[nodiscard]] static QList<Material> lies(const QString &pfad, const QString &nutzerId);
    // The table side of a sync run on any thread: merges `dokumente` (material JSON with
    // `geaendertAm`), takes the user off other users' rows shared with him that the pull no
    // longer brings, and claims the rows without owner; returns the claimed materials, which
    // the cloud still has to get. A document with a built-in material's id is left out.
    [[nodiscard]] static QList<Material> gleicheAb(const QString &pfad,
                                                   const QString &nutzerId,
                                                   const QList<json::Json> &dokumente,
                                                   qint64 jetztMs);
    // The user's own rows the pull did not bring and that are not among `ausgenommen` (this
    // run's claims): claimed in an earlier run whose upload failed. Runs on any thread.
    [[nodiscard]] static QList<Material> fehlenInDerCloud(const QString &pfad,
                                                          const QString &nutzerId,
                                                          const QList<json::Json> &dokumente,
                                                          const QList<Material> &ausgenommen);

signals:
    void geaendert();

private:
    void uebernimm(QList<Material> liste, QString fehler, const QString &nutzer);
    [[nodiscard]] qint64 jetztMs() const;
    QFuture<void> schreibeNacheinander(QList<Material> offen, QString nutzer);
    QFuture<void> holeNach(QList<Material> offen);

    Dienste m_dienste;
    QList<Material> m_liste;
    QString m_fehler;
    bool m_geladen = false;
    bool m_laedt = false;
    bool m_nochmal = false;
    // the user whose first load started a sync run; one run per user and process
    QString m_synchronisiertFuer;
    QFuture<void> m_sync;
};
