#pragma once

#include "logik/bericht/BerichtDokument.h"

#include <QImage>
#include <QList>
#include <QString>

namespace bericht {

struct BerichtKontext;

// The logo at print size; a null image for a missing, oversized or undecodable file, so a bad
// picture costs the cover its logo and never the report.
[[nodiscard]] QImage ladeLogo(const QString &pfad);

// The cover: logo (or the company name), project, customer and planner, the report's date.
[[nodiscard]] QList<pdf::Block> deckblatt(const BerichtKontext &kontext, const QImage &logo);

// Location, counts of the project tree and its key figures.
[[nodiscard]] Kapitel uebersichtKapitel(const BerichtKontext &kontext);

// The norms and defaults the figures of the report rest on.
[[nodiscard]] Kapitel methodenKapitel(const BerichtKontext &kontext);

} // namespace bericht
