#pragma once

#include "logik/belege/EingangsBetraege.h"
#include "models/belege/LieferantAngebotModel.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"

#include <functional>

class ProjektListeNotifier;
class QComboBox;
class QPushButton;

// The whole head of a supplier's quote in one sheet: project and inquiry links, numbers and
// dates, amounts, cash discount and terms, status, file and internal note. Its fields edit the
// page's working copy in place, the amounts as the page keeps them typed; nothing is stored
// until the page saves, and closing the sheet keeps every entry.
class LieferantAngebotKopfBogen final : public KopfBogenRahmen
{
public:
    struct Anbindung
    {
        LieferantAngebotModel &kopie;
        eingangsbetrag::Eingaben &betraege;
        const ProjektListeNotifier *projekte = nullptr;
        // the page draws itself anew from the copy
        std::function<void()> seiteNeu;
        // the page's choice of an inquiry and of the quote's file
        std::function<void()> anfrageWaehlen;
        std::function<void()> dateiWaehlen;
    };

    LieferantAngebotKopfBogen(Anbindung anbindung, QWidget *parent);

    // The links, dates and status as the copy has them now; typed texts stay as they are.
    void zeige();

private:
    void feldGeaendert(const QString &name) override;

    Anbindung m_an;
    bool m_fuellt = false;
    QPushButton *m_projekt;
    QPushButton *m_anfrage;
    QComboBox *m_status;
};
