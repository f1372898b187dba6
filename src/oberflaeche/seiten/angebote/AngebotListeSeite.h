#pragma once

#include "models/belege/AngebotModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"

#include <QPointer>

class AngebotListenModell;
class ListenAnsicht;
class QPushButton;
class Router;

// All quotes with state filters and a search over number, customer and commission; a new quote
// starts from the customer choice; a row opens the quote.
class AngebotListeSeite final : public SeitenRahmen
{
public:
    AngebotListeSeite(const AngebotSeitenDienste &dienste,
                      Router *router,
                      QWidget *parent = nullptr);

private:
    void aktualisiere();
    void neuesAngebot();
    void legeAn(AngebotModel angebot);

    AngebotSeitenDienste m_dienste;
    QPointer<Router> m_router;
    AngebotListenModell *m_modell;
    ListenAnsicht *m_ansicht;
    QPushButton *m_neu;
};
