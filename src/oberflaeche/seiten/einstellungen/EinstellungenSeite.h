#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/einstellungen/EinstellungenDienste.h"

#include <QPointer>

class AnfahrtStore;
class EinstellungenStore;
class QButtonGroup;
class QStackedWidget;
class QToolButton;
class Router;

// "Einstellungen": the user's and the company's master data, the commercial defaults, the
// app's preferences and the account. The page's own values are stored in one step by the check
// mark; the hosted sections store theirs at once. Leaving with unsaved changes asks first.
class EinstellungenSeite final : public SeitenRahmen
{
public:
    EinstellungenSeite(const EinstellungenDienste &dienste,
                       Router *router,
                       QWidget *parent = nullptr);
    ~EinstellungenSeite() override;

    void zeigeTab(int tab);
    // Leaves the page, asking first when there are unsaved changes.
    void pruefeAbbrechen();
    void speichern();

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void baue();

    EinstellungenDienste m_dienste;
    QPointer<Router> m_router;
    EinstellungenStore *m_store;
    AnfahrtStore *m_anfahrt;
    QButtonGroup *m_reiter = nullptr;
    QStackedWidget *m_tabs = nullptr;
    QToolButton *m_speichern;
};
