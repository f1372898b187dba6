#pragma once

#include "oberflaeche/seiten/lieferanten/LieferantenSeitenDienste.h"
#include "oberflaeche/seiten/partner/PartnerDetailRahmen.h"

class Router;
struct LieferantModel;

// One supplier: the right is asked first, then the page shows that the list is loading, failed,
// has no such supplier, or the supplier with its actions and tabs (master data, articles, the
// interfaces and conditions of a wholesaler, activities, notes, contacts). A refresh keeps the
// chosen tab by its name, as a wholesaler has tabs the others lack.
class LieferantDetailSeite final : public PartnerDetailRahmen
{
public:
    LieferantDetailSeite(const LieferantenSeitenDienste &dienste,
                         QString id,
                         Router *router,
                         QWidget *parent = nullptr);

private:
    void aktualisiere();
    QWidget *konditionen(const LieferantModel &l);
    QWidget *kontakte(const LieferantModel &l);
    void bearbeiten();
    void archivieren();
    void reaktivieren();

    LieferantenSeitenDienste m_dienste;
    QString m_id;
};
