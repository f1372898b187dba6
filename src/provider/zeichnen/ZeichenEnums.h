#pragma once

#include "models/zeichnen/ZeichenArten.h"

#include <QString>

// Carried along with every outline; nothing decides by it.
enum class CadLayer { architektur, lichttechnik, sicherheit, referenz, rettungsweg };

// How an outline saved on a layer looks, and which list of the drawing state keeps it.
struct EbenenStil
{
    // ARGB
    quint32 farbe = 0;
    CadLayer layer = CadLayer::architektur;
};

namespace zeichnen {

// The text the layer list shows.
[[nodiscard]] QString bezeichnung(ZeichenEbene ebene);
[[nodiscard]] EbenenStil ebenenStil(ZeichenEbene ebene);
// "Verschieben", "Drehen", "Skalieren"
[[nodiscard]] QString bezeichnung(TransformMode modus);

} // namespace zeichnen
