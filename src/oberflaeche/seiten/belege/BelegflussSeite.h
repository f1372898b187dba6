#pragma once

#include "logik/belege/Belegfluss.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <QPointer>

class BelegflussModell;
class BelegflussQuelle;
class ListenZeile;
class ProjektListeNotifier;
class QLabel;
class QListView;
class Router;

// "Belegfluss": the documents that belong together, newest first, either everything linked to
// one document or one project's documents with all documents linked to them. It only reads and
// recomputes from its sources whenever one changes.
class BelegflussSeite final : public SeitenRahmen
{
public:
    struct Dienste
    {
        BelegflussQuelle &belege;
        // the projects for the head card; none: no head card
        ProjektListeNotifier *projekte = nullptr;
    };

    BelegflussSeite(const Dienste &dienste,
                    belegfluss::Auswahl auswahl,
                    Router *router,
                    QWidget *parent = nullptr);

private:
    void zeige();

    Dienste m_dienste;
    belegfluss::Auswahl m_auswahl;
    QPointer<Router> m_router;
    QString m_projektId;
    QLabel *m_untertitel;
    QWidget *m_projektPlatz;
    QPointer<ListenZeile> m_projekt;
    QLabel *m_leer;
    QListView *m_liste;
    BelegflussModell *m_modell;
};
