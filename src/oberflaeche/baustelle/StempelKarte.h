#pragma once

#include "oberflaeche/baustelle/BaustellenDienste.h"
#include "oberflaeche/design/Karte.h"

#include <memory>

class QLabel;
class QPushButton;
class Wecker;

// "Stempeluhr": clocking on, after choosing what the time is booked on, and off. While a stamp
// runs its elapsed time advances every second.
class StempelKarte final : public Karte
{
public:
    explicit StempelKarte(BaustellenDienste dienste, QWidget *parent = nullptr);
    ~StempelKarte() override;

private:
    void zeige();
    void tick();
    void einstempeln();
    void ausstempeln();
    // runs a clock action with the button disabled; a failure is shown, nothing else changes
    void fuehreAus(const std::function<void()> &aktion);

    BaustellenDienste m_d;
    bool m_beschaeftigt = false;
    std::unique_ptr<Wecker> m_ticker;
    QLabel *m_symbol;
    QLabel *m_aktiv;
    QLabel *m_bereit;
    QLabel *m_laufzeit;
    QLabel *m_seit;
    QPushButton *m_ein;
    QPushButton *m_aus;
};
