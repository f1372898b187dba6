#pragma once

#include "models/material/Material.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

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

    // Opens the table on first use, seeds an empty one and reads the visible rows; a failure
    // becomes the error the pickers show.
    void laden();
    [[nodiscard]] const QList<Material> &liste() const { return m_liste; }
    [[nodiscard]] bool geladen() const { return m_geladen; }
    [[nodiscard]] const QString &fehler() const { return m_fehler; }

    // Writes every built-in material in one transaction; ids already present are replaced.
    static void seedeStandardMaterialien(Datenbank &db, qint64 jetztMs);
    [[nodiscard]] static const DatenbankSchema &schema();

signals:
    void geaendert();

private:
    Datenbank &datenbank();
    [[nodiscard]] QList<Material> ladeSichtbare() const;

    Dienste m_dienste;
    std::unique_ptr<Datenbank> m_db;
    QList<Material> m_liste;
    QString m_fehler;
    bool m_geladen = false;
};
