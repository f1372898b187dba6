#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"

class QVBoxLayout;
struct KundeModel;

// One customer: master data, contacts, recent activities and the change history; editing
// opens the editor, which writes through the store's queue.
class KundeDetailSeite final : public SeitenRahmen
{
public:
    KundeDetailSeite(const KundenSeitenDienste &dienste,
                     QString kundeId,
                     Router *router,
                     QWidget *parent = nullptr);

private:
    void aktualisiere();
    QWidget *stammdaten(const KundeModel &k);
    QWidget *dsgvoHinweis(const KundeModel &k);
    QWidget *kontakte(const KundeModel &k);
    QWidget *verlauf(const KundeModel &k);
    void bearbeiten();
    void teilen();
    void auskunft();

    KundenSeitenDienste m_dienste;
    QString m_id;
    QWidget *m_koerper = nullptr;
};
