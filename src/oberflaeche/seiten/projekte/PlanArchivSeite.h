#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"

#include <QPointer>

class Router;

// The plans issued for a project, latest first, each with its revision history.
class PlanArchivSeite final : public SeitenRahmen
{
public:
    PlanArchivSeite(const ProjektSeitenDienste &dienste,
                    QString projektId,
                    Router *router,
                    QWidget *parent = nullptr);

private:
    void zeigen();

    ProjektSeitenDienste m_dienste;
    QString m_id;
    QPointer<Router> m_router;
};
