#pragma once

#include "oberflaeche/seiten/start/HubGeruest.h"

class RechteStore;
class Router;
class StartNachbarn;

// The hub of sales, purchasing or stock: its tiles follow the user's rights and the areas' counts.
class HandelsHubSeite final : public HubGeruest
{
public:
    enum class Art { vertrieb, einkauf, lager };

    HandelsHubSeite(Art art,
                    StartNachbarn &nachbarn,
                    RechteStore &rechte,
                    Router *router,
                    QWidget *parent = nullptr);

private:
    void zeige();

    Art m_art;
    StartNachbarn &m_nachbarn;
    RechteStore &m_rechte;
};
