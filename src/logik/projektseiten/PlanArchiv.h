#pragma once

#include "kern/json/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One revision line of an archived plan, as the archive shows it.
struct PlanRevision
{
    QString index;
    QDateTime datum;
    QString anlass;
    QString bearbeiter;
    std::optional<QString> gepruefteVon;

    bool operator==(const PlanRevision &) const = default;
};

// One plan of a project's archive with its labels resolved.
struct PlanEintrag
{
    QString planNr;
    QString titel;
    QString art;
    QString massstab;
    QString papierformat;
    QString orientierung;
    QDateTime erstAusgabe;
    // oldest first
    QList<PlanRevision> revisionen;

    // the last revision's index, or "—"
    [[nodiscard]] QString aktuellerIndex() const;
    // the last revision's date, or the first issue
    [[nodiscard]] QDateTime aktuellesDatum() const;

    bool operator==(const PlanEintrag &) const = default;
};

namespace projektseiten {

// The plans of a project's archive, latest first; entries that are no objects are skipped.
[[nodiscard]] QList<PlanEintrag> planArchiv(const json::Json &archiv);
// " · " joined subtitle of a revision: date, author and, when recorded, the checker.
[[nodiscard]] QString revisionsZeile(const PlanRevision &revision);

} // namespace projektseiten
