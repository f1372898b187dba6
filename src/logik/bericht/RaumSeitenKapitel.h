#pragma once

#include "logik/bericht/BerichtDokument.h"
#include "logik/pdf/Block.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"

#include <QHash>
#include <QString>

namespace bericht {

struct BerichtKontext;

inline const QString schnellerfassungText = QStringLiteral("Schnellerfassung");

// The catalogue by luminaire id, pointing into `kontext`.
[[nodiscard]] QHash<QString, const LeuchteModel *> raumKatalog(const BerichtKontext &kontext);
// One room: the verdict the app shows, the values it was judged on, its isolux plan and its
// luminaires. A quick-captured room carries the orange name and the badge "Schnellerfassung".
[[nodiscard]] pdf::Block raumSeite(const RaumModel &raum,
                                   const QHash<QString, const LeuchteModel *> &katalog,
                                   double pixelProMeter,
                                   bool schnellErfasst);
// Every room with a glare rating against its limit; one table over as many pages as it takes.
[[nodiscard]] Kapitel ugrKapitel(const BerichtKontext &kontext);
[[nodiscard]] bool hatUgrDaten(const BerichtKontext &kontext);

} // namespace bericht
