#pragma once

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"

#include <QMargins>
#include <QString>

class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The small parts every page is built from. Each takes its look from the theme in force through
// properties the style sheet of AppDesign selects on, so a page holds no sizes or colours.
namespace design {

// A text as it must reach a button, check box, tab or menu entry to be shown as written:
// those read "&" as the mark of a keyboard shortcut and underline the next letter instead
// ("Backup & Datenaustausch"). Labels need none of this.
[[nodiscard]] QString ohneKuerzel(const QString &text);

// A wrapping text in a style; hints and small texts take the theme's secondary colour.
[[nodiscard]] QLabel *text(const QString &inhalt, TextStil stil, QWidget *eltern = nullptr);
// One line in a style that gives way to its row's neighbours: too long, it ends in "…" and
// shows itself whole as a tooltip (KurzText).
[[nodiscard]] QLabel *kurzText(const QString &inhalt, TextStil stil, QWidget *eltern = nullptr);
// A small badge: one line of small bold text, white on the tone's colour, on a rounded box; it
// stands out on the dark app bar as on a page.
[[nodiscard]] QLabel *marke(const QString &inhalt, Ton ton, QWidget *eltern = nullptr);
// Gives a text, box, button or bar the colour of a tone (and re-polishes it when it changes).
void setzeTon(QWidget *teil, Ton ton);
// Takes every part out of `layout` to build it anew: a widget vanishes at once and is deleted
// later, as the handler of one of its own signals may be what asked.
void leere(QLayout *layout);
// The same, and each widget leaves the widget tree at once: a search among the parent's
// children no longer finds what the rebuild replaced.
void leereUndLoese(QLayout *layout);
// A scrolling area without a frame whose content is as wide as the area and grows downwards.
[[nodiscard]] QScrollArea *rollFlaeche(QWidget *eltern);
// A search field named `name` with the magnifier in front and `hinweis` while empty; with
// `leerKnopf` the field's own button empties it.
[[nodiscard]] QLineEdit *
suchFeld(QWidget *eltern, const QString &name, const QString &hinweis, bool leerKnopf = true);
// Two parts side by side, half the width each, `abstand` apart, in a widget of `eltern`.
[[nodiscard]] QWidget *nebeneinander(QWidget *links, QWidget *rechts, QWidget *eltern, int abstand);
// A framed panel named `name`.
[[nodiscard]] QFrame *rahmen(QWidget *eltern, const QString &name);
// A small line in the error tone named `name`, hidden until it has something to say.
[[nodiscard]] QLabel *fehlerZeile(QWidget *eltern, const QString &name);
// A single-line field for a number, named `name`, that asks a touch keyboard for digits.
[[nodiscard]] QLineEdit *zahlFeld(const QString &text, const QString &name, QWidget *eltern);
// A field under its label, in a widget of `eltern`: a small label, `abstand` above the field.
[[nodiscard]] QWidget *beschriftet(const QString &label,
                                   QWidget *feld,
                                   QWidget *eltern,
                                   TextStil stil = TextStil::klein,
                                   int abstand = abstaende::eng);
// The column or row that lays out `traeger`: its margin and the space between its parts (the
// style's when negative).
QVBoxLayout *spalte(QWidget *traeger, const QMargins &rand, int abstand = -1);
QHBoxLayout *reihe(QWidget *traeger, const QMargins &rand, int abstand = -1);
// The same for fields in rows and columns.
QGridLayout *raster(QWidget *traeger, const QMargins &rand, int abstand = -1);

enum class TextKnopfArt { akzent, leise };

// The main action of a page or form: filled, in the tone's colour, at least 48 high.
[[nodiscard]] QPushButton *primaerKnopf(const QString &beschriftung,
                                        QWidget *eltern,
                                        const QString &symbolName = {},
                                        Ton ton = Ton::primaer);
// A dialog's closing row at the end of `spalte`: "Abbrechen", which rejects the dialog, and its
// primary button named `name`, which the caller connects. `abbrechenName` names the cancel
// button where a page test presses it.
[[nodiscard]] QPushButton *dialogSchluss(QDialog *dialog,
                                         QLayout *spalte,
                                         const QString &beschriftung,
                                         const QString &symbolName,
                                         const QString &name,
                                         const QString &abbrechenName = {});
// A tool button labelled `text` with `tipp` as its tooltip and accessible name.
[[nodiscard]] QToolButton *
textWerkzeug(const QString &text, const QString &tipp, const QString &name, QWidget *eltern);
// An action of the app bar: a flat tool button with `tipp` as its tooltip and accessible name
// and the symbol in the bar's text colour, `symbolGroesse` large (the style's size when 0).
[[nodiscard]] QToolButton *leistenKnopf(const QString &symbolName,
                                        const QString &tipp,
                                        const QString &name,
                                        QWidget *eltern,
                                        int symbolGroesse = 0);
// A secondary action: outlined.
[[nodiscard]] QPushButton *
konturKnopf(const QString &beschriftung, QWidget *eltern, const QString &symbolName = {});
// Keeps an outlined button outlined in a tone: frame, label and symbol in the tone's colour,
// where `setzeTon` fills it.
void setzeKonturTon(QPushButton *knopf, Ton ton);
// A button that opens a menu to choose from: outlined, with the theme's drop-down chevron.
[[nodiscard]] QToolButton *auswahlMenueKnopf(const QString &beschriftung, QWidget *eltern);
// One of a row of segments, of which one is chosen (checked): that one orange and bold, the
// others grey with a faint border.
[[nodiscard]] QPushButton *segmentKnopf(const QString &beschriftung, QWidget *eltern);
// One of a row of outlined choices: the chosen one filled in the primary tone, the others
// outlined again.
void setzeGewaehlt(QPushButton *knopf, bool gewaehlt);
// A button that shows its symbol alone on a narrow window keeps only a slim padding beside it,
// so a row of them fits where their labels did not.
void setzeNurSymbol(QPushButton *knopf, bool nurSymbol);
// A link-like action: text only, in the accent colour or, for quiet ones, the secondary colour.
[[nodiscard]] QPushButton *textKnopf(const QString &beschriftung,
                                     QWidget *eltern,
                                     TextKnopfArt art = TextKnopfArt::akzent,
                                     TextStil stil = TextStil::hinweis);
// A symbol of the Material font in the tone's colour for the theme in force.
[[nodiscard]] QLabel *symbolBild(const QString &name, Ton ton, int groesse, QWidget *eltern);
// A choice (combo box, spin box) takes the mouse wheel only once it has the focus; before, the
// wheel scrolls the form around it instead of changing the value under the pointer.
void radNurMitFokus(QWidget *auswahl);
// A thin line between parts of a card.
[[nodiscard]] QFrame *trenner(QWidget *eltern);

} // namespace design
