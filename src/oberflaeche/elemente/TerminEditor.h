#pragma once

#include "models/arbeitszeit/EinsatzTermin.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QList>
#include <QSet>

#include <optional>

class EinsatzTermineStore;
class Mitarbeiterkreis;
class ProjektListeNotifier;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Where an appointment is made, changed or deleted: title, place, start and end or the whole
// day, an optional project, the fitters and the work to be done. Nothing is stored before
// "Speichern" or a confirmed "Löschen"; a refusal keeps the editor open with its input.
class TerminEditor final : public DialogRahmen
{
public:
    struct Vorgabe
    {
        std::optional<EinsatzTermin> bearbeiten;
        // the day a new appointment is proposed for; today when none
        std::optional<QDate> tag;
        // a member number that starts out chosen
        std::optional<int> slot;
    };

    TerminEditor(EinsatzTermineStore &store,
                 Mitarbeiterkreis &kreis,
                 ProjektListeNotifier *projekte,
                 const Vorgabe &vorgabe,
                 QWidget *eltern);

protected:
    std::optional<QString> pruefen() override;

private:
    void ganztaegigUmschalten(bool an);
    void loeschenFragen();

    EinsatzTermineStore &m_store;
    std::optional<EinsatzTermin> m_bearbeiten;
    QLineEdit *m_titel;
    QLineEdit *m_ort;
    QCheckBox *m_ganztaegig;
    QDateTimeEdit *m_beginn;
    QDateTimeEdit *m_ende;
    QComboBox *m_projekt;
    QPlainTextEdit *m_aufgaben;
    QPlainTextEdit *m_notiz;
    QSet<int> m_slots;
};

// Opens the editor over `eltern`'s window.
void zeigeTerminEditor(QWidget *eltern,
                       EinsatzTermineStore &store,
                       Mitarbeiterkreis &kreis,
                       ProjektListeNotifier *projekte,
                       const TerminEditor::Vorgabe &vorgabe);
