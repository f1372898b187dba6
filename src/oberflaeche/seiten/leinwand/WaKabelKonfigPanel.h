#pragma once

#include "provider/zeichnen/WaKabelKonfiguration.h"

#include <QFrame>
#include <QString>

#include <functional>

class QComboBox;
class QPushButton;
class QToolButton;
class QLabel;

// The card above the canvas's lower edge while an outlet's cable is configured: how the cable
// reaches it ("Decke" or "Wand") and where it departs from ("VD" or another outlet of the
// room), with "OK", the close icon and, when the room is known, the outlet's removal. It
// changes nothing itself; its caller hears the choice.
class WaKabelKonfigPanel final : public QFrame
{
public:
    struct Rueckrufe
    {
        std::function<void(KabelFuehrungsart, const QString &abgang)> ok;
        std::function<void()> schliessen;
        // none: the delete button is not shown
        std::function<void()> loeschen;
    };

    explicit WaKabelKonfigPanel(QWidget *parent);

    // Shows the outlet's inputs; the choices start again from "Decke" and "VD" when the outlet
    // is another than the one shown.
    void zeige(const wakabel::Eingaben &eingaben, Rueckrufe rueckrufe);

    [[nodiscard]] KabelFuehrungsart fuehrung() const { return m_fuehrung; }
    [[nodiscard]] QString abgang() const;

private:
    void fuehrungWaehlen(KabelFuehrungsart art);

    QLabel *m_titel;
    QToolButton *m_decke;
    QToolButton *m_wand;
    QComboBox *m_abgang;
    QToolButton *m_loeschen;
    QPushButton *m_ok;
    Rueckrufe m_rueckrufe;
    QString m_waId;
    KabelFuehrungsart m_fuehrung = KabelFuehrungsart::decke;
};
