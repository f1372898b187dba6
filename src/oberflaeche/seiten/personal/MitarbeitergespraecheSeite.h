#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QHash>
#include <QPointer>
#include <QString>

class GespraechKarte;
class MitarbeitergespraechStore;
class QPushButton;
class QVBoxLayout;
class Router;

// One employee's appraisal talks, a card each, latest first, with the goals agreed in them; a
// dialog records a new talk. Each card keeps its own state (open or closed, the content being
// written) while talks come and go around it. HR's page: locked without the approval right.
class MitarbeitergespraecheSeite final : public SeitenRahmen
{
public:
    MitarbeitergespraecheSeite(MitarbeitergespraechStore &store,
                               int slotNr,
                               Router *router,
                               QWidget *parent = nullptr);

private:
    void neuZeichnen();
    void zeigeNeuesGespraech();

    MitarbeitergespraechStore &m_store;
    int m_slotNr;
    QPushButton *m_neu;
    QWidget *m_hinweis = nullptr;
    QWidget *m_listenFeld;
    QVBoxLayout *m_liste;
    QHash<QString, QPointer<GespraechKarte>> m_karten;
};
