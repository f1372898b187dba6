#pragma once

#include "logik/leuchten/KatalogIndexEintrag.h"
#include "oberflaeche/design/KachelDelegat.h"
#include "oberflaeche/design/ZeilenModell.h"

#include <QList>
#include <QRect>
#include <QString>

// The catalogue entries a list view shows, in the index's order.
class KatalogListenModell final : public ZeilenModell<KatalogIndexEintrag>
{
public:
    explicit KatalogListenModell(QObject *eltern);
};

// The card of one catalogue entry: a bulb tile, the model or display name, the maker, the tags
// of flux, power, colour temperature, mounting, construction, dimming and glare class, and the
// download symbol at the right.
namespace katalogkachel {

[[nodiscard]] KachelDelegat *delegat(QObject *eltern);
// Where the download symbol of a row drawn in `zeile` lies.
[[nodiscard]] QRect ladeFeld(const QRect &zeile);
// The tags in their order, with the colour tone of each.
struct Marke
{
    QString text;
    int ton;
};
[[nodiscard]] QList<Marke> marken(const KatalogIndexEintrag &eintrag);

} // namespace katalogkachel
