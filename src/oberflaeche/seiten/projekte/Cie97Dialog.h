#pragma once

#include "logik/beleuchtung/WartungsfaktorCie97.h"
#include "models/leuchte/LeuchteEnums.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QSlider;

// Works out a room's maintenance factor after CIE 97 from the surroundings, the luminaires' way
// of collecting dirt and the cleaning interval, showing the four partial factors; "Übernehmen"
// closes it accepted with the factor rounded to two decimals.
class Cie97Dialog final : public QDialog
{
public:
    Cie97Dialog(int lebensdauerStunden,
                int lxx,
                LeuchtenWartungsTyp typ,
                double betriebsstundenProJahr,
                QWidget *parent = nullptr);

    // The factor shown, two decimals.
    [[nodiscard]] double wartungsfaktor() const { return m_mf; }

private:
    void neuBerechnen();

    int m_lebensdauerStunden;
    int m_lxx;
    double m_betriebsstunden;
    double m_mf = 1;
    QComboBox *m_verschmutzung;
    QComboBox *m_typ;
    QSlider *m_intervall;
    QLabel *m_intervallText;
    QLabel *m_faktoren[4];
    QLabel *m_ergebnis;
};
