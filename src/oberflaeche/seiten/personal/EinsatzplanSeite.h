#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QDate>
#include <QStringList>

class EinsatzTermineStore;
struct EinsatzTermin;
class Mitarbeiterkreis;
class ProjektListeNotifier;
class QToolButton;
class Router;

// The dispatcher's week: every appointment by day, or grouped by project, with the means to
// make and change them for who may plan.
class EinsatzplanSeite final : public SeitenRahmen
{
public:
    EinsatzplanSeite(EinsatzTermineStore &store,
                     Mitarbeiterkreis &kreis,
                     ProjektListeNotifier *projekte,
                     Router *router,
                     QWidget *parent = nullptr);

private:
    void neuZeichnen();
    QWidget *wochenAnsicht(QWidget *eltern);
    QWidget *baumAnsicht(QWidget *eltern);
    void oeffne(const QDate &tag);
    [[nodiscard]] QStringList zusatz(const EinsatzTermin &t) const;

    EinsatzTermineStore &m_store;
    Mitarbeiterkreis &m_kreis;
    ProjektListeNotifier *m_projekte;
    QDate m_montag;
    bool m_baum = false;
    QToolButton *m_modus = nullptr;
    QWidget *m_koerper = nullptr;
};
