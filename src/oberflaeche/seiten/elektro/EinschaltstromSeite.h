#pragma once

#include "logik/elektro/EinschaltstromLogik.h"
#include "oberflaeche/seiten/elektro/RechnerBausteine.h"
#include "oberflaeche/seiten/planung/PlanungsSeite.h"

#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class Router;
class AuslastungsKreis;

// How many LED luminaires one breaker switches on together without tripping magnetically.
// Nothing is stored; each visit starts from the defaults.
class EinschaltstromSeite : public PlanungsSeite
{
public:
    explicit EinschaltstromSeite(Router *router, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<elektro::EinschaltstromErgebnis> &ergebnis() const
    {
        return m_ergebnis;
    }

private:
    void berechnen();

    QList<QPushButton *> m_chips;
    qsizetype m_lss = 2;
    QLabel *m_lssZeile = nullptr;
    QLineEdit *m_iPeak = nullptr;
    QLineEdit *m_dauer = nullptr;
    QLineEdit *m_anzahl = nullptr;
    QWidget *m_ergebnisKarte = nullptr;
    QWidget *m_hinweisKarte = nullptr;
    rechner::Status m_status;
    QLabel *m_max = nullptr;
    AuslastungsKreis *m_kreis = nullptr;
    QLabel *m_ausloesungLabel = nullptr;
    QLabel *m_ausloesung = nullptr;
    QLabel *m_spitze = nullptr;
    QLabel *m_gesamtLabel = nullptr;
    QLabel *m_gesamt = nullptr;
    QLabel *m_dauerWert = nullptr;
    QWidget *m_empfehlungBox = nullptr;
    QLabel *m_empfehlung = nullptr;
    std::optional<elektro::EinschaltstromErgebnis> m_ergebnis;
};
