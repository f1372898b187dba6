#pragma once

#include "oberflaeche/design/DialogRahmen.h"

class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QTimeEdit;
class StempelNachtragStore;

// Where an employee asks for a day he forgot to clock: the day within the last 60 days, arrival
// and leaving, the kind of work, his reason and a note for HR. The request is filed when the
// button is pressed; a refusal keeps the sheet open with everything typed.
class StempelNachtragSheet final : public DialogRahmen
{
public:
    StempelNachtragSheet(StempelNachtragStore &store, QWidget *eltern);

protected:
    std::optional<QString> pruefen() override;

private:
    StempelNachtragStore &m_store;
    QDateEdit *m_datum;
    QTimeEdit *m_kommen;
    QTimeEdit *m_gehen;
    QComboBox *m_modus;
    QPlainTextEdit *m_begruendung;
    QPlainTextEdit *m_notiz;
};

// Opens the sheet over `eltern`'s window; after a filed request the window shows the notice.
void zeigeStempelNachtragSheet(QWidget *eltern, StempelNachtragStore &store);
