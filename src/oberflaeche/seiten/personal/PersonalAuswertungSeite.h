#pragma once

#include "logik/arbeitszeit/Urlaub.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <QString>

#include <functional>

class DateiWahl;
class FirmenSlots;
class PersonalBereich;
class QComboBox;
class Router;
class Uhr;
struct NutzerprofilModel;

// One month of one employee for HR and management: worked hours by kind of work and the
// breaks, the month of every active member as the payroll's LODAS file, and the collective
// travel-expense run with the month shown as the one being settled. Who may not approve time
// records sees only that the page is not for him.
class PersonalAuswertungSeite final : public SeitenRahmen
{
public:
    PersonalAuswertungSeite(PersonalBereich &personal,
                            FirmenSlots &mitglieder,
                            Uhr &uhr,
                            Router *router,
                            QWidget *parent = nullptr,
                            DateiWahl *dateiWahl = nullptr,
                            std::function<const NutzerprofilModel *()> profil = {});

private:
    void neuZeichnen();
    // The approved absences of the month, by the days that fall in it, of the employee with
    // this address; the signed-in user's own for an empty one.
    [[nodiscard]] urlaub::MonatsAbwesenheit abwesenheit(const QString &email) const;
    void blaettern(int monate);
    void exportiereLodas();

    PersonalBereich &m_personal;
    FirmenSlots &m_mitglieder;
    Uhr &m_uhr;
    DateiWahl *m_dateiWahl;
    std::function<const NutzerprofilModel *()> m_profil;
    int m_jahr;
    int m_monat;
    // the chosen employee's e-mail address; empty for the user's own figures
    QString m_gewaehlt;
    QWidget *m_koerper = nullptr;
};
