#pragma once

#include "oberflaeche/design/AppDesign.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace design {

// A question before an act that cannot be taken back (delete, sign out, drop the changes):
// "Abbrechen" and the button that does it.
struct Rueckfrage
{
    // the box's object name; none when empty
    QString name = {};
    QString titel = {};
    QString text = {};
    // the button that does it, and its object name (none when empty)
    QString ja = {};
    QString jaName = {};
    QMessageBox::Icon symbol = QMessageBox::Question;
    QMessageBox::ButtonRole jaRolle = QMessageBox::DestructiveRole;
    // the tone of the button that does it; none: the style's own
    std::optional<Ton> jaTon = Ton::fehler;
    QString abbrechen = QStringLiteral("Abbrechen");
};

// Opens the question over `eltern` without blocking; it deletes itself once closed. `ja` runs
// after the button that does it was pressed, while `eltern` lives.
void frage(QWidget *eltern, const Rueckfrage &f, std::function<void()> ja);

} // namespace design
