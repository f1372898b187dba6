#pragma once

#include "kern/Ergebnis.h"
#include "logik/bericht/BerichtDokument.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace bericht {

struct BerichtKontext;

// Asked between chapters; true ends the report without a result.
using Abbruch = std::function<bool()>;
// After each step: steps done, steps in all, the step's name.
using Fortschritt = std::function<void(int erledigt, int gesamt, const QString &schritt)>;

inline const QString abgebrochenText = QStringLiteral("Abgebrochen");

// The chapters in their fixed order, each only when chosen or when its data exist.
[[nodiscard]] Bericht stelleZusammen(const BerichtKontext &kontext,
                                     const Abbruch &abbruch = {},
                                     const Fortschritt &fortschritt = {});

// The report's PDF. Runs without a screen, so it is made in a worker on a copy of the
// project; fails with "Abgebrochen" when `abbruch` said so, else with the step that failed.
[[nodiscard]] Ergebnis<QByteArray> erstelleBericht(const BerichtKontext &kontext,
                                                   const Abbruch &abbruch = {},
                                                   const Fortschritt &fortschritt = {});

} // namespace bericht
