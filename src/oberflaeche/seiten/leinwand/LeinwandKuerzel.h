#pragma once

#include <Qt>

class QWidget;

// The canvas's keys (Delete, the arrows, undo, redo, copy and paste) for the whole page: they act
// on the plan wherever the page's focus rests, after a click on a panel field or a notice as
// well. A text field being edited (a line, a number, an editable choice) keeps its own editing
// keys and arrows.
namespace leinwandkuerzel {

// Whether the canvas acts on the key itself.
[[nodiscard]] bool istKuerzel(int taste, Qt::KeyboardModifiers modifier);

// The page's shortcuts, each sending its key on to `leinwand`.
void einrichten(QWidget *seite, QWidget *leinwand);

} // namespace leinwandkuerzel
