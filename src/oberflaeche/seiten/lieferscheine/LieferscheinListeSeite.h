#pragma once

#include "oberflaeche/seiten/lieferscheine/LieferscheinSeiten.h"

class QWidget;

namespace lieferscheinseiten {

// "/ausgangslieferscheine": the outgoing delivery notes, newest delivery first, found by
// number, customer or tracking number; a tap opens the note. Opening the page makes the drafts
// of confirmed orders whose delivery date has come, once the stored notes and orders are known,
// and says how many.
[[nodiscard]] QWidget *
liste(const LieferscheinSeitenDienste &dienste, Router *router, QWidget *eltern);

} // namespace lieferscheinseiten
