#pragma once

#include "models/belege/RechnungPosition.h"

#include <QDialog>

#include <optional>

class FehlerBox;
class FormularTextfeld;
class QPlainTextEdit;

// Creates or edits one template line of a maintenance contract: quantity times cent price. It
// hands the line over; numbering it is the contract page's work.
class PositionDialog final : public QDialog
{
    Q_OBJECT

public:
    // Without a line the dialog makes a new one.
    explicit PositionDialog(std::optional<RechnungPosition> position, QWidget *parent = nullptr);

signals:
    void uebernommen(const RechnungPosition &position);

private:
    void uebernimm();

    std::optional<RechnungPosition> m_position;
    FormularTextfeld *m_bezeichnung;
    QPlainTextEdit *m_beschreibung;
    FormularTextfeld *m_menge;
    FormularTextfeld *m_einheit;
    FormularTextfeld *m_preis;
    FehlerBox *m_fehler;
};
