#include "models/elemente/HeizungsRaumErgebnis.h"

#include <algorithm>

namespace {
// the largest coverage shown; beyond it the figure says nothing more
constexpr double groessteDeckungProzent = 9999.9;
} // namespace

double HeizungsRaumErgebnis::deckungProzent() const
{
    if (!(waermebedarfW > 0))
        return 0;
    return std::clamp(heizleistungW / waermebedarfW * 100.0, 0.0, groessteDeckungProzent);
}
