#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One row recorded on the device that waits for its upload: a time-clock entry or a site
// material row of a fitter.
struct AusstehendeZeile
{
    QString id;
    QString lizenzSchluessel;
    // the cloud form; nothing when the row could not be read
    std::optional<CloudMap> daten;
    // why the row could not be read
    QString lesefehler;
};

// One kind of pending rows in the company database, filled by the area that records them.
class AusstehendeZeilen
{
public:
    virtual ~AusstehendeZeilen() = default;

    // "Stempel", "Material": the name in log lines and reports.
    [[nodiscard]] virtual QString name() const = 0;
    // The collection below the company: "stempelzeiten", "materialNachtraege".
    [[nodiscard]] virtual QString sammlung() const = 0;
    // Up to `grenze` pending rows, leaving out those in `ausser`; throws when the database
    // cannot be read.
    [[nodiscard]] virtual QList<AusstehendeZeile> offene(int grenze,
                                                         const QSet<QString> &ausser) = 0;
    // Marks an uploaded row as synced; throws when that cannot be written.
    virtual void alsHochgeladen(const QString &id) = 0;
    // Rows were uploaded: the area reloads its list and its counters.
    virtual void neuLaden() = 0;
};
