#pragma once

#include "provider/zeichnen/PanelInhalt.h"

#include <QList>
#include <QStringList>

namespace panel {

// The canvas panel's order of precedence by content name: the first whose predicate holds and
// whose content is there shows. An element inside an outline wins over the outline, a sign, a
// strip or a roof over what lies beneath, a multi-selection and a group over their single
// luminaires, and the zone comes last of all.
[[nodiscard]] const QStringList &leinwandReihenfolge();

// `eintraege` in the order `reihenfolge` names them. A name without an entry is passed over (a
// content the page was built without); an entry the order does not name follows the named ones,
// in the order it came, so none is lost.
[[nodiscard]] QList<Eintrag> geordnet(const QList<Eintrag> &eintraege,
                                      const QStringList &reihenfolge = leinwandReihenfolge());

} // namespace panel
