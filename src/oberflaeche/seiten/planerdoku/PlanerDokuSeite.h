#pragma once

#include "models/planerdoku/PlanerDoku.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <optional>

class DateiWahl;
class PlanerDokuStore;
class Router;

// The planner documentation of one project: a tile per entry with its checklist count, and the
// editor for the texts, the hand-over checklist and attached photos and PDF files.
class PlanerDokuSeite final : public SeitenRahmen
{
public:
    PlanerDokuSeite(PlanerDokuStore &store,
                    QString projektId,
                    DateiWahl *dateiWahl,
                    Router *router,
                    QWidget *parent = nullptr);

private:
    void neuZeichnen();
    void bearbeite(const std::optional<PlanerDokuModel> &doku);
    // asks first; the entry goes only on "Löschen"
    void loeschBestaetigen(const PlanerDokuModel &doku);

    PlanerDokuStore &m_store;
    QString m_projektId;
    DateiWahl *m_dateiWahl;
    QWidget *m_koerper = nullptr;
};
