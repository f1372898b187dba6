#pragma once

#include "kern/Zahl.h"

#include <QFuture>
#include <QList>
#include <QRgb>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QPainter;
class ZeichenZustandNotifier;
struct Aenderung;
struct LeuchtenInstanz;
struct ZeichenZustand;

// The contents of the canvas's property panel as data. A content is a pure function of the
// drawing state that gives rows of controls, or none when its element is gone; the controls
// carry intents that go to one of three channels. Which content shows is a table of
// (predicate, content) rows, so its priority is data and every content is tested without a
// screen.
namespace panel {

// The accent colours every panel content uses.
namespace akzent {
inline constexpr QRgb cyan = 0xFF00ACC1;
inline constexpr QRgb teal = 0xFF00838F;
inline constexpr QRgb orange = 0xFFF39C12;
inline constexpr QRgb rot = 0xFFE74C3C;
} // namespace akzent

// How a write of the project ended; anything but `geschrieben` is shown to the user, so the
// plan and the project never drift apart in silence.
enum class SchreibErgebnis {
    geschrieben,
    konflikt,
    nichtGefunden,
};

// What a control asks for, on exactly one channel.
struct Absicht
{
    // an operation of the drawing state; it reaches the project through the state's own writes
    std::function<void(ZeichenZustandNotifier &)> zustand;
    // a write of the project store, answered with its outcome
    std::function<QFuture<SchreibErgebnis>()> speicher;
    // something the canvas host does (a dialog, a delete with its notice)
    std::function<void()> leinwand;
    // a typed value the field refuses, and why: shown instead of doing anything
    QString abgelehnt;

    [[nodiscard]] bool leer() const { return !zustand && !speicher && !leinwand; }
};

enum class SteuerArt {
    // an icon and, when given, a text
    symbol,
    taste,
    stepper,
    // a whole angle in degrees, edited in place
    winkel,
    // a number edited in place
    zahl,
    text,
    // one of `optionen`, chosen from a drop-down; `label` shows while none is chosen
    auswahl,
};

struct Steuerung
{
    SteuerArt art = SteuerArt::taste;
    // the widget's object name
    QString name;
    QString label;
    QString icon;
    QRgb farbe = 0xFF00ACC1;
    bool aktiv = false;
    // the value as shown ("1,25 m", "90°"); a drop-down's caption beside it
    QString wert;
    // a tap, or the minus of a stepper
    Absicht tippen;
    Absicht plus;
    // the committed value of an angle or number field, already read and checked
    std::function<Absicht(double)> bestaetigt;
    // what a number field accepts, as its tooltip and a refusal say it: "0,50–3,00 m"
    QString bereich;
    // a drop-down's entries, the one shown (-1: none) and what choosing entry i does
    QList<QString> optionen;
    int gewaehlt = -1;
    std::function<Absicht(int)> waehlen;
    // a symbol row draws this on its icon's square instead of the icon
    std::function<void(QPainter &, const QSizeF &)> vorschau;
    // shown on hovering a symbol or text row: why it says what it says
    QString hinweis;
};

struct PanelZeile
{
    QString titel;
    QList<Steuerung> kinder;
};

struct Kontext
{
    const ZeichenZustand &zustand;
};

// One row of the priority table: the first whose predicate holds and whose content is not
// empty is shown.
struct Eintrag
{
    QString name;
    std::function<bool(const Kontext &)> passt;
    std::function<std::optional<QList<PanelZeile>>(const Kontext &)> baue;
};

// A button row: its object name, text, symbol and colour, what a tap does, and whether it shows
// as the current choice.
[[nodiscard]] Steuerung taste(const QString &name,
                              const QString &label,
                              const QString &icon,
                              QRgb farbe,
                              Absicht tippen,
                              bool aktiv = false);

// Rows without children are dropped, as the panel shows them.
// An angle row in whole degrees, confirmed as a drawing-state operation.
[[nodiscard]] Steuerung winkelFeld(const QString &name,
                                   const QString &label,
                                   double grad,
                                   std::function<void(ZeichenZustandNotifier &, double)> setze);
// The same for one angle of a placed luminaire, found by its id in any room.
[[nodiscard]] Steuerung leuchtenWinkelFeld(const QString &name,
                                           const QString &label,
                                           double grad,
                                           const QString &id,
                                           double LeuchtenInstanz::*feld);

[[nodiscard]] QList<PanelZeile> sichtbar(const QList<PanelZeile> &zeilen);

// The field names its range and takes only values inside it: those go to `f`, any other is
// refused with its text, so nothing outside the range is stored or silently dropped.
void begrenze(Steuerung &s, const zahl::Bereich &b, std::function<Absicht(double)> f);
// What an angle field takes: any angle, kept as its turn within a full circle.
[[nodiscard]] QString winkelBereich();

struct Auswahl
{
    QString name;
    QList<PanelZeile> zeilen;
};
[[nodiscard]] std::optional<Auswahl> waehle(const QList<Eintrag> &tabelle, const Kontext &k);

// A project write's outcome as the panel tells it: a failed write as the future's exception; a
// write without target, or one whose change found nothing (`gefunden` false), as not found.
[[nodiscard]] QFuture<SchreibErgebnis> alsErgebnis(QFuture<Aenderung> f,
                                                   std::shared_ptr<bool> gefunden = nullptr);

// The notice a write outcome gives; none for a write that went through.
[[nodiscard]] std::optional<QString> meldung(SchreibErgebnis ergebnis);

// Runs an intent on its channel. A store write's outcome that is not `geschrieben`, and a write
// that failed, go to `melde` on `kontext`'s thread while `kontext` lives.
void fuehreAus(const Absicht &absicht,
               ZeichenZustandNotifier &notifier,
               QObject *kontext,
               const std::function<void(const QString &)> &melde);

} // namespace panel
