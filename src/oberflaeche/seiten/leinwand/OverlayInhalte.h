#pragma once

#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "provider/zeichnen/ZeichenEnums.h"

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QString>

#include <optional>

struct LeuchteModel;
struct ZeichenZustand;

// One line of a small view over the canvas: a Material symbol and a text in their colours.
struct PlakettenZeile
{
    // ligature name; empty: no symbol
    QString symbol;
    QString text;
    QRgb symbolFarbe = 0;
    QRgb textFarbe = 0;
    int textPx = 11;
    bool fett = false;

    bool operator==(const PlakettenZeile &) const = default;
};

// What a small view over the canvas shows: lines stacked in a rounded, translucent box with a
// thin border, and optionally a tappable part at the right end of the first line.
struct PlakettenInhalt
{
    QList<PlakettenZeile> zeilen;
    QRgb grund = 0;
    QRgb rand = 0;
    int radius = 6;
    std::optional<PlakettenZeile> aktion;

    bool operator==(const PlakettenInhalt &) const = default;
};

// Length and direction of the segment being drawn.
struct WinkelMessung
{
    double laengeM = 0;
    // rounded to one decimal; against the previous segment when there is one
    double winkelGrad = 0;
    // close to a multiple of 45°
    bool eingerastet = false;

    bool operator==(const WinkelMessung &) const = default;
};

// The contents of the canvas's overlay views, worked out without widgets. The canvas is dark in
// both themes, so the views carry the canvas palette rather than the page's.
namespace overlay {

// The hint of a section or the 3D view (there it names the paint tool when that is chosen); none
// for the plan.
[[nodiscard]] std::optional<PlakettenInhalt>
seitenansichtBanner(LeinwandSicht sicht, std::optional<ZeichenWerkzeug> werkzeug = std::nullopt);
[[nodiscard]] PlakettenInhalt einzelraumBanner(const QString &raumName);
[[nodiscard]] PlakettenInhalt ebeneInfo(ZeichenEbene ebene);
// None without points.
[[nodiscard]] std::optional<PlakettenInhalt> punkteAnzeige(qsizetype punkte);

// Points in drawing units. None when the cursor is within 2 units of the last point, or when a
// previous segment or the new one has no length to measure an angle by.
[[nodiscard]] std::optional<WinkelMessung> winkelMessung(const QPointF &letzterPunkt,
                                                         const QPointF &cursorPunkt,
                                                         const std::optional<QPointF> &vorletzter);
[[nodiscard]] PlakettenInhalt winkelAnzeige(const WinkelMessung &messung);

// The luminaire strip's lines: the model name (the maker when it has none); the kind of
// construction and the mounting kinds joined by " / " (empty without any).
[[nodiscard]] QString leuchteTitel(const LeuchteModel &leuchte);
[[nodiscard]] QString leuchteArt(const LeuchteModel &leuchte);
[[nodiscard]] QString leuchteMontage(const LeuchteModel &leuchte);

// The one-line hint of the current tool at the bottom of the canvas; empty for none.
// `wandauslaesseImEinzelraum` is -1 outside single-room mode, else the number of wall outlets
// of that room.
[[nodiscard]] QString statusHinweis(const ZeichenZustand &z, int wandauslaesseImEinzelraum);
[[nodiscard]] std::optional<PlakettenInhalt> statusZeile(const QString &hinweis);

// The banner above the canvas while the electrical planning of a floor is guided.
struct InstallationsBannerText
{
    // the step shown, 1 to 3: the board phase and the rooms before the outlets count as 1
    int gezeigt = 1;
    QString titel;
    // empty beyond the cable step
    QString hinweis;
    bool zurueck = false;
    bool weiter = false;

    bool operator==(const InstallationsBannerText &) const = default;
};
// `schritt` is the drawing state's installation step.
[[nodiscard]] InstallationsBannerText installationsBanner(int schritt);

// The banner above the canvas while cables are drawn.
struct KabelBannerText
{
    // "Schritt 1 / 2" or "Schritt 2 / 2"
    QString schritt;
    QString titel;
    QString hinweis;
    // the rule for the branches' ends and risers, while they are drawn; empty before
    QString info;

    bool operator==(const KabelBannerText &) const = default;
};
// The branches are counted over all strands; `zielraum` is the target room's name, empty
// without one.
[[nodiscard]] KabelBannerText kabelBanner(const ZeichenZustand &z, const QString &zielraum);

} // namespace overlay
