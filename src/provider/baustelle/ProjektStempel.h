#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// A time stamp on a project: what it is booked on and when it began; `ende` is empty while it
// runs.
struct ProjektStempelStand
{
    std::optional<QString> projektId;
    QString projektName;
    QDateTime start;
    std::optional<QDateTime> ende;

    friend bool operator==(const ProjektStempelStand &, const ProjektStempelStand &) = default;
};

// What the construction-site page reads and asks of the fitter's project time clock. The time
// clock's store answers it; until that is part of the application, `KeineProjektStempel` stands
// in. `geaendert` follows every change.
class ProjektStempel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // the running stamp; none when nobody is clocked on
    [[nodiscard]] virtual std::optional<ProjektStempelStand> aktiverStempel() const = 0;
    // hours of the stamps begun since today's and this week's Monday's local midnight, a running
    // one counted up to now
    [[nodiscard]] virtual double gesamtHeuteStunden() const = 0;
    [[nodiscard]] virtual double gesamtWocheStunden() const = 0;
    // up to five project names stamped recently, newest first
    [[nodiscard]] virtual QStringList recentProjektNamen() const = 0;
    // finished stamps still waiting for their upload
    [[nodiscard]] virtual int offeneAnzahl() const = 0;
    // Ends a running stamp and starts one on the project; throws Fehler when that fails.
    virtual void einstempeln(const std::optional<QString> &projektId,
                             const QString &projektName) = 0;
    // Ends the running stamp; throws Fehler when that fails.
    virtual void ausstempeln() = 0;

signals:
    void geaendert();
};

// The application without a project time clock: nobody is clocked on, and clocking on says
// that it cannot be done on this device yet.
class KeineProjektStempel final : public ProjektStempel
{
public:
    using ProjektStempel::ProjektStempel;

    std::optional<ProjektStempelStand> aktiverStempel() const override { return std::nullopt; }
    double gesamtHeuteStunden() const override { return 0; }
    double gesamtWocheStunden() const override { return 0; }
    QStringList recentProjektNamen() const override { return {}; }
    int offeneAnzahl() const override { return 0; }
    void einstempeln(const std::optional<QString> &projektId, const QString &projektName) override;
    void ausstempeln() override {}
};
