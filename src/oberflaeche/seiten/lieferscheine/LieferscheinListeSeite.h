#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/lieferscheine/LieferscheinSeiten.h"

class ListenAnsicht;
class LieferscheinListenModell;
class QLabel;
class QPushButton;

// The outgoing delivery notes, newest delivery first, found by number, customer or tracking
// number; a tap opens the note. Opening the page makes the drafts of confirmed orders whose
// delivery date has come, once the stored notes and orders are known, and says how many.
class LieferscheinListeSeite final : public SeitenRahmen
{
public:
    LieferscheinListeSeite(const LieferscheinSeitenDienste &dienste,
                           Router *router,
                           QWidget *parent = nullptr);

private:
    void aktualisiere();
    void autoEntwuerfe();

    LieferscheinSeitenDienste m_dienste;
    Router *m_router = nullptr;
    LieferscheinListenModell *m_modell = nullptr;
    ListenAnsicht *m_ansicht = nullptr;
    QLabel *m_untertitel = nullptr;
    QPushButton *m_neu = nullptr;
    bool m_autoGestartet = false;
};
