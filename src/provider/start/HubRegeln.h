#pragma once

#include "models/firma/Modul.h"
#include "provider/start/StartDaten.h"

#include <QList>
#include <QString>

#include <functional>

// The tiles of the sales and the purchasing hub: each shown only when the user may see its
// module, each with a status line from the areas' counts.
namespace hub {

using Sichtbar = std::function<bool(Modul)>;

struct HubInhalt
{
    QString titel;
    QString untertitel;
    QList<Kachel> kacheln;
};

[[nodiscard]] HubInhalt vertrieb(const BereichsZahlen &zahlen, const Sichtbar &sichtbar);
[[nodiscard]] HubInhalt einkauf(const BereichsZahlen &zahlen, const Sichtbar &sichtbar);
// The stock area: the stock page and the own article catalogue.
[[nodiscard]] HubInhalt lager(const Sichtbar &sichtbar);

} // namespace hub
