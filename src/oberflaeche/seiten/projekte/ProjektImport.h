#pragma once

#include <QString>

#include <functional>
#include <optional>

class DateiWahl;
class LeuchtenStore;
class ProjektListeNotifier;
class QWidget;
class Uhr;

// Project files read back into the project list.
namespace projektimport {

// Asks for a project file, reads and checks it whole in a worker and adds it as a new project of
// this user, or nothing at all. The luminaire types the project places and `leuchten` lacks are
// added to that library first, so the project calculates as it did where it was written (none:
// the project comes alone). `fertig` gets the notice text and whether it is an error; a
// dismissed dialog calls nothing.
void importiere(QWidget *eltern,
                DateiWahl &dateiWahl,
                ProjektListeNotifier &liste,
                LeuchtenStore *leuchten,
                const Uhr &uhr,
                std::function<void(const QString &text, bool fehler)> fertig);

} // namespace projektimport
