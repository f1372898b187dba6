#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotSeiten.h"

#include <QString>

class LaListenModell;
class ListenAnsicht;
class QLabel;

// "/lieferant-angebote": every supplier quote the user may see, searched over the numbers, the
// supplier and the inquiry, newest receipt first, each with how long it holds.
class LieferantAngeboteListeSeite final : public SeitenRahmen
{
public:
    LieferantAngeboteListeSeite(const LieferantAngebotSeitenDienste &dienste,
                                Router *router,
                                QWidget *parent = nullptr);

private:
    void aktualisiere();

    LieferantAngebotSeitenDienste m_dienste;
    Router *m_router = nullptr;
    QString m_suche;
    LaListenModell *m_modell = nullptr;
    ListenAnsicht *m_ansicht = nullptr;
};
