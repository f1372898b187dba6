#pragma once

#include "kern/json/JsonFwd.h"
#include "models/projekt/PlanMetadaten.h"

#include <QList>
#include <QString>

namespace projektseiten {

// The plans of a project's archive as its page lists them.
struct PlanArchivInhalt
{
    // latest first by their current date
    QList<plandaten::PlanMetadaten> plaene;
    // records that could not be read; they stay in the project as stored
    int unlesbar = 0;
};

[[nodiscard]] PlanArchivInhalt planArchiv(const json::Json &archiv);
// " · " joined subtitle of a revision: date, author and, when recorded, the checker.
[[nodiscard]] QString revisionsZeile(const RevisionsEintrag &revision);

} // namespace projektseiten
