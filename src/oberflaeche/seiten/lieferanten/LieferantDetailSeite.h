#pragma once

#include "oberflaeche/seiten/lieferanten/LieferantenSeitenDienste.h"
#include "oberflaeche/seiten/partner/PartnerDetailRahmen.h"

class Router;
struct LieferantModel;

// One supplier: the right is asked first, then the page shows that the list is loading, failed,
// has no such supplier, or the supplier with its actions and tabs (master data, conditions,
// interfaces, contacts, notes). A refresh keeps the chosen tab.
class LieferantDetailSeite final : public PartnerDetailRahmen
{
public:
    LieferantDetailSeite(const LieferantenSeitenDienste &dienste,
                         QString id,
                         Router *router,
                         QWidget *parent = nullptr);

private:
    void aktualisiere();
    QWidget *stammdaten(const LieferantModel &l);
    QWidget *konditionen(const LieferantModel &l);
    QWidget *schnittstellen(const LieferantModel &l);
    QWidget *kontakte(const LieferantModel &l);
    QWidget *notizen(const LieferantModel &l);
    void bearbeiten();
    void archivieren();

    LieferantenSeitenDienste m_dienste;
    QString m_id;
};
