#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"

class ListenAnsicht;
class QPushButton;
class QToolButton;
class KundenListenModell;
struct KundeModel;

// The customers: search, four orders, active or archived ones, CSV export, a new customer;
// a row opens the customer's page, its context menu archives or reactivates it and reaches
// the main contact.
class KundenListeSeite final : public SeitenRahmen
{
public:
    KundenListeSeite(const KundenSeitenDienste &dienste, Router *router, QWidget *parent = nullptr);

    [[nodiscard]] KundenListenModell *modell() const { return m_modell; }

private:
    void baueOhneZugriff();
    void baueAktionen();
    QWidget *baueListe();
    void aktualisiere();
    void exportiere();
    void neuerKunde();
    void zeigeMenue(const QPoint &wo);
    void archiviere(const KundeModel &kunde);
    void zaehleProjekte();

    KundenSeitenDienste m_dienste;
    Router *m_router;
    KundenListenModell *m_modell = nullptr;
    ListenAnsicht *m_ansicht = nullptr;
    QToolButton *m_archiv = nullptr;
    QPushButton *m_neu = nullptr;
};
