#pragma once

#include "kern/json/Json.h"

#include <QString>

#include <functional>

class DatenpflegeBereich;
class QWidget;

namespace datenpflegeseiten {

struct Aktion
{
    QString titel;
    QString erklaerung;
    // the cloud function and its arguments; the reason and the company key are added
    QString funktion;
    json::Json argumente;
    // the notice of success, from the function's result
    std::function<QString(const json::Json &ergebnis)> erfolgsText;
    // the action runs (after the reason was given) and ends, successful or not
    std::function<void()> beginnt;
    std::function<void(bool erfolg)> endet;
};

// Asks for the reason, calls the cloud function, and shows its outcome; nothing when the page
// is gone by then.
void fuehreAus(QWidget *seite, DatenpflegeBereich &bereich, Aktion aktion);

} // namespace datenpflegeseiten
