#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QSet>
#include <QString>

class BewerberStore;
class QPushButton;
class QTabWidget;
class Router;
class Uhr;
class UrlOeffner;
struct Bewerber;

// HR's recruiting pipeline: the company's applicants in three tabs by stage, each a card that
// opens to the contact, the status, the next appointment and removal; a dialog records a new
// applicant. Locked for who may not approve time records.
class BewerberSeite final : public SeitenRahmen
{
public:
    // `oeffner` starts mail and phone for the contact buttons; without one there are none.
    BewerberSeite(BewerberStore &store,
                  UrlOeffner *oeffner,
                  Uhr &uhr,
                  Router *router,
                  QWidget *parent = nullptr);

private:
    void neuZeichnen();
    [[nodiscard]] QWidget *liste(const QList<Bewerber> &bewerber);
    [[nodiscard]] QWidget *karte(const Bewerber &b, QWidget *eltern);
    [[nodiscard]] QWidget *details(const Bewerber &b, QWidget *eltern);
    void terminWaehlen(const Bewerber &b);
    void zeigeNeuDialog();
    // runs a step of the store; a refusal is shown as a notice
    template <typename F> void schritt(F f);

    BewerberStore &m_store;
    UrlOeffner *m_oeffner;
    Uhr &m_uhr;
    QWidget *m_koerper = nullptr;
    QPushButton *m_neu = nullptr;
    int m_reiter = 0;
    QSet<QString> m_offen;
};
