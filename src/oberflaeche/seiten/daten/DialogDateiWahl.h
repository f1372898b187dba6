#pragma once

#include "oberflaeche/seiten/daten/DateiWahl.h"

// The file and folder dialogs of Qt, opened window-modal.
class DialogDateiWahl final : public DateiWahl
{
public:
    void ordner(QWidget *eltern, const QString &titel, Antwort antwort) override;
    void
    oeffnen(QWidget *eltern, const QString &titel, const QString &filter, Antwort antwort) override;
    void speichern(QWidget *eltern,
                   const QString &titel,
                   const QString &vorschlag,
                   Antwort antwort) override;
};
