#pragma once

#include "models/material/Material.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class Datenbank;
struct DatenbankSchema;

// The materials a user chooses from: the built-in catalogue, seeded once into an empty local
// table, plus the user's own materials and those shared with him. Every load registers the
// lookups of MaterialResolver over the loaded list.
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
    };

    static inline const QString dateiName = QStringLiteral("torvalumen_material.db");

    explicit MaterialStore(Dienste dienste, QObject *parent = nullptr);
    ~MaterialStore() override;

    // Seeds an empty table and reads the visible rows on a worker with a connection of its
    // own; `geaendert` follows when the list (or the error the pickers show) is there.
    void laden();
    [[nodiscard]] const QList<Material> &liste() const { return m_liste; }
    [[nodiscard]] bool geladen() const { return m_geladen; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    [[nodiscard]] const QString &fehler() const { return m_fehler; }

    // Writes every built-in material in one transaction; ids already present are replaced.
    static void seedeStandardMaterialien(Datenbank &db, qint64 jetztMs);
    [[nodiscard]] static const DatenbankSchema &schema();

    // What a load reads; runs on any thread.
    [[nodiscard]] static QList<Material> lies(const QString &pfad, const QString &nutzerId);

signals:
    void geaendert();

private:
    void uebernimm(QList<Material> liste, QString fehler);

    Dienste m_dienste;
    QList<Material> m_liste;
    QString m_fehler;
    bool m_geladen = false;
    bool m_laedt = false;
};
