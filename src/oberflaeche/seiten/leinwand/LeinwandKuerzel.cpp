#include "oberflaeche/seiten/leinwand/LeinwandKuerzel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

namespace leinwandkuerzel {

namespace {

struct Kuerzel
{
    Qt::Key taste;
    Qt::KeyboardModifiers modifier;
};

constexpr Kuerzel kuerzel[] = {
    {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Up, Qt::ShiftModifier},
    {Qt::Key_Down, Qt::ShiftModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
};

bool istPfeil(int taste)
{
    return taste == Qt::Key_Left || taste == Qt::Key_Right || taste == Qt::Key_Up
        || taste == Qt::Key_Down;
}

// Text being edited keeps the arrows for its cursor and steps. A line edit takes Left and Right
// before any shortcut, but not Up and Down, which a spin box steps with and a completer or
// history may use.
bool textFeld(const QWidget *w)
{
    if (const auto *liste = qobject_cast<const QComboBox *>(w))
        return liste->isEditable();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

} // namespace

bool istKuerzel(int taste, Qt::KeyboardModifiers modifier)
{
    // the keypad's arrows count as the arrows
    const Qt::KeyboardModifiers m = modifier & ~Qt::KeypadModifier;
    for (const Kuerzel &k : kuerzel)
        if (k.taste == taste && k.modifier == m)
            return true;
    return false;
}

void einrichten(QWidget *seite, QWidget *leinwand)
{
    const QPointer<QWidget> ziel(leinwand);
    for (const Kuerzel &k : kuerzel) {
        auto *kurz = new QShortcut(QKeySequence(QKeyCombination(k.modifier, k.taste)), seite);
        // only while the focus rests on the page: a dialog or another page keeps its keys
        kurz->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(kurz, &QShortcut::activated, seite, [ziel, k] {
            if (!ziel)
                return;
            QWidget *fokus = QApplication::focusWidget();
            QKeyEvent druck(QEvent::KeyPress, k.taste, k.modifier);
            QKeyEvent los(QEvent::KeyRelease, k.taste, k.modifier);
            QObject *empfaenger = fokus && istPfeil(k.taste) && textFeld(fokus)
                ? static_cast<QObject *>(fokus)
                : static_cast<QObject *>(ziel.data());
            // straight to the widget: sent through the application, the key would be offered to
            // the shortcuts again and come back here
            empfaenger->event(&druck);
            empfaenger->event(&los);
        });
    }
}

} // namespace leinwandkuerzel
