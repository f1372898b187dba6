#pragma once

#include "logik/knx/DaliLastRechner.h"
#include "oberflaeche/seiten/planung/PlanungsSeite.h"

#include <QHash>
#include <QList>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class Router;

// The load check of one DALI-2 bus: lines of devices, a live display of addresses against 64
// and bus current against 250 mA. Nothing is stored; the lines go when the page closes.
class DaliRechnerSeite : public PlanungsSeite
{
public:
    explicit DaliRechnerSeite(Router *router, QWidget *parent = nullptr);

    [[nodiscard]] const QList<knx::DaliTeilnehmer> &zeilen() const { return m_zeilen; }

private:
    struct Balken
    {
        QLabel *wert = nullptr;
        QProgressBar *fuellung = nullptr;
    };

    void hinzufuegen(knx::DaliGeraeteTyp typ);
    void entfernen(const QString &id);
    void aendern(const QString &id, std::optional<int> anzahl, std::optional<double> stromMa);
    void zeigeLast();
    void zeigeZeilen();
    QWidget *karte(const knx::DaliTeilnehmer &zeile);
    Balken balken(const QString &titel, const QString &name, QWidget *eltern, QLayout *ziel);

    QList<knx::DaliTeilnehmer> m_zeilen;
    int m_naechsteId = 0;
    Balken m_adressen;
    Balken m_strom;
    QLabel *m_status = nullptr;
    QLabel *m_warnung = nullptr;
    QVBoxLayout *m_karten = nullptr;
    QWidget *m_leer = nullptr;
    // the card of each line by the line's id
    QHash<QString, QWidget *> m_kartenJeId;
};
