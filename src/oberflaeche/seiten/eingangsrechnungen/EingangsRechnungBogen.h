#pragma once

#include "logik/belege/EingangsBetraege.h"
#include "models/belege/EingangsRechnungModel.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"

#include <QDate>
#include <QString>

#include <functional>

class QComboBox;
class QPushButton;
class QWidget;

// "Eingangsrechnung bearbeiten": the invoice's numbers, dates, amounts, cash discount, status,
// file and note in one sheet. Its fields edit the page's working copy in place, the amounts as
// the page keeps them typed; nothing is stored until the page saves, and closing the sheet keeps
// every entry.
class EingangsRechnungBogen final : public KopfBogenRahmen
{
public:
    struct Anbindung
    {
        EingangsRechnungModel &kopie;
        eingangsbetrag::Eingaben &betraege;
        // the page draws itself anew from the copy
        std::function<void()> seiteNeu;
        // the page's choice of the invoice's file
        std::function<void()> dateiWaehlen;
    };

    EingangsRechnungBogen(Anbindung anbindung, QWidget *parent);

    // Dates, status, hint and what a cancellation locks, as the copy has them now.
    void zeige();

private:
    void feldGeaendert(const QString &name) override;

    Anbindung m_an;
    bool m_fuellt = false;
    QComboBox *m_status;
    QPushButton *m_datei;
};
