#pragma once

#include "models/projekt/WandOeffnung.h"
#include "models/zeichnen/ZeichenArten.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <functional>
#include <optional>

class ZeichenZustandNotifier;

// The drawing toolbars as data: every button with its look and its action, computed from the
// drawing state and what the host offers. One widget renders it, so the rules of which button
// shows, lights up or acts are tested without a screen.
namespace werkzeugleiste {

inline constexpr QRgb grau = 0xFF95A5B5;
inline constexpr QRgb tuerkis = 0xFF00ACC1;
inline constexpr QRgb petrol = 0xFF00838F;
inline constexpr QRgb orange = 0xFFF39C12;
inline constexpr QRgb rot = 0xFFE74C3C;
inline constexpr QRgb gruen = 0xFF2ECC71;
// Below this toolbar height the layer buttons move closer together.
inline constexpr double kompaktUnterPx = 640;

enum class TastenArt {
    // a tool or action: disabled without an action
    werkzeug,
    // indented below its tool, chooses a variant
    unterTyp,
    // chooses what is drawn next; may open a flyout
    auswahl,
    // a short text in place of buttons
    hinweis,
};

struct FlyoutEintrag
{
    QString name;
    QString label;
    QString icon;
    bool aktiv = false;
    std::function<void()> aktion;
};

struct TasteModell
{
    // the widget's object name, so tests and the keyboard find it
    QString name;
    TastenArt art = TastenArt::werkzeug;
    QString label;
    QString icon;
    QString tooltip;
    QRgb farbe = tuerkis;
    bool aktiv = false;
    bool kompakt = false;
    std::function<void()> aktion;
    std::function<void()> langDruck;
    // set for buttons that open a flyout beside the toolbar instead of acting at once
    std::function<QList<FlyoutEintrag>()> flyout;
    QRgb flyoutFarbe = 0;

    [[nodiscard]] bool aktiviert() const { return static_cast<bool>(aktion) || flyout; }
};

// What the floor's building says about the roof button.
struct DachInfo
{
    bool obersteEtage = false;
    std::optional<QString> gebaeudeId;
    bool hatDach = false;
};

// The host's actions and pickers. An action left empty hides or disables its button as the
// toolbar's rules say.
struct LeistenHost
{
    // none while a calculation runs: the calculation row is hidden
    std::function<void()> berechnen;
    std::function<void()> rettungswegAbgeschlossen;
    std::function<void()> kabelstrangAbgeschlossen;
    std::function<void()> stripeAbschliessen;
    // none: no automatic cable routing is built in, and "Auto" says so
    std::function<void()> kabelAutoGenerieren;
    std::function<void()> nachUndo;
    std::function<void()> etageKopieren;
    std::function<void()> hinweiseLeeren;
    std::function<void()> dachAktion;
    std::function<void()> sonnenZeitpunktWaehlen;
    std::function<void()> brandschutzWaehlen;
    std::function<void()> materialWaehlen;
    std::function<void()> moebelWaehlen;
    // none while no floor is open
    std::function<void()> grundrissImportieren;
    // opens the luminaire picker for the tool's kind, then the placement flyout
    std::function<void(ZeichenWerkzeug)> leuchteWaehlen;
    // the exit-sign sheet; without it the button offers the library's exit-sign luminaires
    std::function<void()> rzlKonfigurieren;
    // asks for the measures of a new opening of the type just chosen
    std::function<void(WandOeffnungsTyp)> oeffnungsDialog;
};

struct LeistenModell
{
    bool installation = false;
    bool kompakt = false;
    QList<TasteModell> berechnung;
    QList<TasteModell> auswahl;
    QList<TasteModell> werkzeuge;
};

// The toolbar for `hoehePx` of available height; in installation mode the installation toolbar
// in `werkzeuge`.
[[nodiscard]] LeistenModell baue(ZeichenZustandNotifier &notifier,
                                 const DachInfo &dach,
                                 const LeistenHost &host,
                                 double hoehePx);

// The entries of the placement flyout after a luminaire of `werkzeug`'s kind was chosen.
// `melde` shows a notice of the given colour for the given seconds.
using Melde = std::function<void(const QString &text, QRgb farbe, int sekunden)>;
[[nodiscard]] QList<FlyoutEintrag> platzierenEintraege(ZeichenZustandNotifier &notifier,
                                                       ZeichenWerkzeug werkzeug,
                                                       const QString &leuchtenId,
                                                       bool istLichtbandeinsatz,
                                                       const Melde &melde);

} // namespace werkzeugleiste
