#pragma once

// The canvas's layers, tools and handle modes: the drawing state keeps them and the plan
// painters read them, so they live below both.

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
    // the "you are here" mark of the floor's escape plan
    standortSetzen,
};

// What the handles of a selected object offer.
enum class TransformMode { move, rotate, scale };
