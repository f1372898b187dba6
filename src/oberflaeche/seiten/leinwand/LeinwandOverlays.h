#pragma once

class HintergrundBildPanel;
class LeinwandPlakette;
class LeuchteInfoLeiste;
class TransformModeChip;
class WaKabelKonfigPanel;
class ZeichenLeinwand;

// The small views floating over the canvas, placed and filled from the drawing state, the view
// and the stored project on every change: the section hint, the single-room banner, the active
// layer with the number of points drawn, the length and angle of the segment being drawn, the
// selected luminaire's type and the transform chip above the selected element. The views are
// children of the canvas; they change nothing but through the drawing state's operations.
class LeinwandOverlays
{
public:
    explicit LeinwandOverlays(ZeichenLeinwand &leinwand);

    void aktualisieren();

    [[nodiscard]] LeinwandPlakette *seitenansichtBanner() const { return m_seitenBanner; }
    [[nodiscard]] LeinwandPlakette *einzelraumBanner() const { return m_einzelraum; }
    [[nodiscard]] LeinwandPlakette *ebeneInfo() const { return m_ebene; }
    [[nodiscard]] LeinwandPlakette *punkteAnzeige() const { return m_punkte; }
    [[nodiscard]] LeinwandPlakette *winkelAnzeige() const { return m_winkel; }
    [[nodiscard]] LeuchteInfoLeiste *leuchteInfo() const { return m_leuchteInfo; }
    [[nodiscard]] TransformModeChip *transformChip() const { return m_chip; }
    // the current tool's hint, centred at the bottom
    [[nodiscard]] LeinwandPlakette *statusZeile() const { return m_status; }
    // the unlocked background image's opacity, rotation and removal, at the bottom right
    [[nodiscard]] HintergrundBildPanel *hintergrundBild() const { return m_bild; }
    // an outlet's cable while cables are drawn, above the lower edge
    [[nodiscard]] WaKabelKonfigPanel *kabelKonfig() const { return m_kabel; }

private:
    void leuchteInfoAktualisieren();
    void chipAktualisieren();
    void statusAktualisieren();
    void kabelKonfigAktualisieren();

    ZeichenLeinwand &m_leinwand;
    LeinwandPlakette *m_seitenBanner;
    LeinwandPlakette *m_einzelraum;
    LeinwandPlakette *m_ebene;
    LeinwandPlakette *m_punkte;
    LeinwandPlakette *m_winkel;
    LeuchteInfoLeiste *m_leuchteInfo;
    TransformModeChip *m_chip;
    LeinwandPlakette *m_status;
    HintergrundBildPanel *m_bild = nullptr;
    WaKabelKonfigPanel *m_kabel = nullptr;
};
