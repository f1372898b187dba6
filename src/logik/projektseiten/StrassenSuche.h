#pragma once

#include "plattform/geo/Geokodierung.h"

#include <QObject>
#include <QString>

#include <memory>

class Uhr;
class Wecker;

// The postcode and town look-up of the project form: it waits for a pause in typing, needs a
// few characters, and asks again without the house number when the first answer has no
// postcode. A look-up already sent is not cancelled by further typing, but only the newest one
// may report: an older answer arriving late would overwrite what the user typed since. The
// project form and the new-customer dialog both use it.
class StrassenSuche : public QObject
{
    Q_OBJECT

public:
    static constexpr int pauseMs = 700;
    // shorter street texts are not looked up
    static constexpr int mindestZeichen = 5;

    StrassenSuche(Geokodierung &geo, Uhr &uhr, QObject *parent = nullptr);
    ~StrassenSuche() override;

    // Every change of the street field; restarts the pause.
    void strasseGeaendert(const QString &text);
    [[nodiscard]] bool laeuft() const { return m_laeuft > 0; }

signals:
    void laeuftGeaendert(bool laeuft);
    // Postcode and town as found (either may be empty) and coordinates when known.
    void gefunden(const AdressTreffer &treffer);

private:
    void suchen(const QString &text);

    Geokodierung &m_geo;
    Uhr &m_uhr;
    std::unique_ptr<Wecker> m_pause;
    int m_laeuft = 0;
    int m_letzterLauf = 0;
};
