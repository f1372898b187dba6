#pragma once

#include "models/belege/WartungsvertragModel.h"

#include <QDateTime>
#include <QDialog>

class FehlerBox;
class FormularTextfeld;
class QComboBox;
class QDateEdit;

// What a new maintenance contract needs at first: title, customer, interval, start (the first
// due date) and one flat-rate line. It hands the contract over without storing it.
class VertragAnlegenDialog final : public QDialog
{
    Q_OBJECT

public:
    // `jetzt`: the preset start, with its time of day.
    explicit VertragAnlegenDialog(const QDateTime &jetzt, QWidget *parent = nullptr);

signals:
    void angelegt(const WartungsvertragModel &vertrag);

private:
    void anlegen();

    QDateTime m_start;
    FormularTextfeld *m_bezeichnung;
    FormularTextfeld *m_kunde;
    FormularTextfeld *m_email;
    QComboBox *m_intervall;
    QDateEdit *m_startDatum;
    FormularTextfeld *m_position;
    FormularTextfeld *m_betrag;
    FehlerBox *m_fehler;
};
