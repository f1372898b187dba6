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

class StempelNotifier;

// What the construction-site page reads and asks of the fitter's project time clock: the time
// stamps' store answers it through `StempelAnbindung`. `geaendert` follows every change.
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

// The construction-site page's time clock on the technician's stamps. Without a signed-in user
// in a company nothing can be stamped, and clocking on says so.
class StempelAnbindung final : public ProjektStempel
{
public:
    explicit StempelAnbindung(StempelNotifier &stempel, QObject *parent = nullptr);

    std::optional<ProjektStempelStand> aktiverStempel() const override;
    double gesamtHeuteStunden() const override;
    double gesamtWocheStunden() const override;
    QStringList recentProjektNamen() const override;
    int offeneAnzahl() const override;
    void einstempeln(const std::optional<QString> &projektId, const QString &projektName) override;
    void ausstempeln() override;

private:
    StempelNotifier &m_stempel;
};
