#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QHash>

class Mitarbeiterkreis;
class Router;
class StempelNachtragStore;
struct StempelNachtrag;

// The correction requests: an approver of time records sees every request of the company and
// approves or rejects the waiting ones; everyone else sees his own and withdraws the waiting
// ones. Redrawn whenever the store or the people change.
class StempelNachtraegeSeite final : public SeitenRahmen
{
public:
    StempelNachtraegeSeite(StempelNachtragStore &store,
                           Mitarbeiterkreis &kreis,
                           Router *router,
                           QWidget *parent = nullptr);

private:
    void neuZeichnen();
    QWidget *sektion(const QString &titel, Ton ton, qsizetype anzahl, QWidget *eltern);
    QWidget *offeneKarte(const StempelNachtrag &a, bool entscheiden, QWidget *eltern);
    QWidget *erledigteZeile(const StempelNachtrag &a, QWidget *eltern);
    [[nodiscard]] QString nameVon(const StempelNachtrag &a) const;
    void genehmigenFragen(const QString &id);
    void ablehnenFragen(const QString &id);
    [[nodiscard]] QString entscheiderName() const;

    StempelNachtragStore &m_store;
    Mitarbeiterkreis &m_kreis;
    QWidget *m_koerper = nullptr;
    // lower-case address → display name
    QHash<QString, QString> m_namen;
};
