#pragma once

#include "logik/elektro/HakKarte.h"
#include "oberflaeche/design/Karte.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// One building's house-connection card. A later state of the same card is taken over in place
// where only its texts and values differ (a meter more, another operator): a page of twenty
// cards then styles and lays out a handful of labels, not a new card of fifty widgets.
class HakKartenAnsicht final : public Karte
{
public:
    struct Aktionen
    {
        std::function<void(const elektro::HakKarte &)> betreiber;
        std::function<void(const elektro::HakKarte &)> pv;
        // the card and the meter count asked for
        std::function<void(const elektro::HakKarte &, int)> zaehler;
        std::function<void()> editor;
    };

    HakKartenAnsicht(const elektro::HakKarte &karte, Aktionen aktionen, QWidget *parent = nullptr);

    [[nodiscard]] const elektro::HakKarte &karte() const { return m_karte; }
    // Shows `karte` in the widgets there are; false, and nothing changed, when it needs other
    // widgets (another building, its state, its boards).
    [[nodiscard]] bool uebernimm(const elektro::HakKarte &karte);

private:
    void zeigeWerte();
    void baueHinweise();

    elektro::HakKarte m_karte;
    Aktionen m_aktionen;
    QLabel *m_status = nullptr;
    QPushButton *m_betreiber = nullptr;
    QLabel *m_strom = nullptr;
    QLabel *m_phasen = nullptr;
    QLabel *m_last = nullptr;
    QPushButton *m_pv = nullptr;
    QVBoxLayout *m_hinweise = nullptr;
    QPushButton *m_minus = nullptr;
    QLabel *m_anzahl = nullptr;
    QLabel *m_zaehlerTyp = nullptr;
    QLabel *m_spd = nullptr;
    QLabel *m_kabel = nullptr;
};
