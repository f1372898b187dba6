#pragma once

#include "oberflaeche/seiten/personal/PersonalSatzSeite.h"

#include <QHash>
#include <QPointer>
#include <QString>

class GespraechKarte;
class MitarbeitergespraechStore;
class QVBoxLayout;
class Router;

// One employee's appraisal talks, a card each, latest first, with the goals agreed in them; a
// dialog records a new talk. Each card keeps its own state (open or closed, the content being
// written) while talks come and go around it. HR's page: locked without the approval right.
class MitarbeitergespraecheSeite final : public PersonalSatzSeite
{
public:
    MitarbeitergespraecheSeite(MitarbeitergespraechStore &store,
                               int slotNr,
                               Router *router,
                               QWidget *parent = nullptr);

private:
    void vorZeichnen() override;
    bool zeichneSaetze(QVBoxLayout *spalte, QWidget *koerper) override;
    void neu() override;

    MitarbeitergespraechStore &m_store;
    int m_slotNr;
    QHash<QString, QPointer<GespraechKarte>> m_karten;
};
