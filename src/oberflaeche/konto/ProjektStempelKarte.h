#pragma once

#include "oberflaeche/design/Karte.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class StempelNotifier;
class Uhr;
class Wecker;
struct ProjektModel;

// The technician's project time on the site start page: what runs, a project to stamp onto
// (his recent ones first, general work always), clocking in and out, and today's and this
// week's hours with today's stamps. A running stamp's hours follow the clock each minute.
class ProjektStempelKarte final : public Karte
{
public:
    ProjektStempelKarte(StempelNotifier &stempel,
                        Uhr &uhr,
                        std::function<QList<ProjektModel>()> projekte,
                        QWidget *parent = nullptr);
    ~ProjektStempelKarte() override;

    // Fills the project choice again, e.g. after the project list has loaded.
    void projekteNeu();

private:
    void zeige();
    void einstempeln();
    void ausstempeln();

    StempelNotifier &m_stempel;
    Uhr &m_uhr;
    std::function<QList<ProjektModel>()> m_projekte;
    QLabel *m_status = nullptr;
    QComboBox *m_wahl = nullptr;
    QPushButton *m_ein = nullptr;
    QPushButton *m_aus = nullptr;
    QLabel *m_summen = nullptr;
    QVBoxLayout *m_heute = nullptr;
    std::unique_ptr<Wecker> m_takt;
};
