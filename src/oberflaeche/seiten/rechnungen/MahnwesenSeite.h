#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"

#include <QPointer>

class ListenAnsicht;
class MahnKartenModell;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class QTabBar;
class Router;

// What is overdue in both directions: our invoices that are overdue or dunned ("Wir mahnen")
// and supplier invoices that are overdue or dunned by the supplier ("Lieferant mahnt uns"),
// filtered by dunning level. The page only reads; letters are written on the invoice page.
class MahnwesenSeite final : public SeitenRahmen
{
public:
    MahnwesenSeite(const RechnungsSeitenDienste &dienste,
                   Router *router,
                   QWidget *parent = nullptr);

private:
    QWidget *baueInhalt();
    void aktualisiere();

    RechnungsSeitenDienste m_dienste;
    QPointer<Router> m_router;
    // 0 for every level, else 1 to 3
    int m_stufe = 0;
    QStackedWidget *m_zugriff;
    QLabel *m_untertitel = nullptr;
    QTabBar *m_tabs = nullptr;
    QButtonGroup *m_chips = nullptr;
    QStackedWidget *m_seiten = nullptr;
    MahnKartenModell *m_ausgang = nullptr;
    MahnKartenModell *m_eingang = nullptr;
    ListenAnsicht *m_ausgangAnsicht = nullptr;
    ListenAnsicht *m_eingangAnsicht = nullptr;
};
