#pragma once

#include "oberflaeche/design/DialogRahmen.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QTimeEdit;
class StempelNachtragStore;

// Where an employee asks for a day he forgot to clock: the day within the last 60 days, arrival
// and leaving, the kind of work, his reason and a note for HR. Before he sends it the sheet
// shows the hours the day will count after the statutory break, and a day that cannot be asked
// for says why and cannot be sent. The request is filed when the button is pressed; a refusal
// keeps the sheet open with everything typed.
class StempelNachtragSheet final : public DialogRahmen
{
public:
    StempelNachtragSheet(StempelNachtragStore &store, QWidget *eltern);

protected:
    std::optional<QString> pruefen() override;

private:
    // the hours and the day's obstacle as the fields stand now
    void folgen();

    StempelNachtragStore &m_store;
    QDateEdit *m_datum;
    QTimeEdit *m_kommen;
    QTimeEdit *m_gehen;
    QLabel *m_stunden;
    QLabel *m_hindernis;
    QComboBox *m_modus;
    QPlainTextEdit *m_begruendung;
    QPlainTextEdit *m_notiz;
};

// Opens the sheet over `eltern`'s window; after a filed request the window shows the notice.
void zeigeStempelNachtragSheet(QWidget *eltern, StempelNachtragStore &store);
