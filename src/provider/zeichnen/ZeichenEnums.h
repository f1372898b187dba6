#pragma once

#include <QString>

// The layers of the drawing canvas: what is shown and what the next outline is drawn on.
enum class ZeichenEbene {
    gelaende,
    gebaeude,
    raum,
    zone,
    arbeitsplatz,
    leuchten,
    rettungsweg,
    notleuchten,
    heatmap,
    lvkDraufsicht,
    wandauslass,
    unterverteilung,
    heizkreisverteiler,
    sensor,
    kabelstrang,
    hintergrundBild,
};

// What a tap on the plan does.
enum class ZeichenWerkzeug {
    auswaehlen,
    polygonZeichnen,
    leuchteSetzen,
    notleuchteSetzen,
    rettungszeichenleuchteSetzen,
    oeffnungSetzen,
    wandauslassSetzen,
    uvSetzen,
    hkvSetzen,
    sensorSetzen,
    rahmenAuswaehlen,
    loeschen,
    massband,
    bemassung,
    leuchteEinfuegen,
    ledStripeZeichnen,
    moebelSetzen,
    sanitaerSetzen,
    brandschutzSymbolSetzen,
    textAnnotation,
    materialFaerben,
    pfeilLinie,
    treppeSetzen,
    aufzugSetzen,
    gelaenderSetzen,
    stuetzeSetzen,
    schornsteinSetzen,
    schachtSetzen,
};

// Carried along with every outline; nothing decides by it.
enum class CadLayer { architektur, lichttechnik, sicherheit, referenz, rettungsweg };

enum class TransformMode { move, rotate, scale };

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
