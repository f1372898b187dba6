#pragma once

#include "models/belege/WartungsvertragModel.h"

#include <QFuture>
#include <QHash>

#include <functional>

class KundenListeNotifier;
class Uhr;
class WartungsvertragNotifier;
struct LeuchteModel;
struct ProjektModel;

// The project page's "maintenance contract": a yearly proposal from the project's rooms, with
// the customer found by the project's customer number, stored through the contract store, which
// numbers it. Its prices are zero, so the due check passes over it until the user fills them in.
class WartungsvertragAusProjekt
{
public:
    struct Dienste
    {
        WartungsvertragNotifier &vertraege;
        Uhr &uhr;
        // may be missing while the customer area is not built
        KundenListeNotifier *kunden = nullptr;
        // the luminaires by id; an empty catalogue names every group "Unbekannte Leuchte"
        std::function<QHash<QString, LeuchteModel>()> katalog;
    };

    explicit WartungsvertragAusProjekt(Dienste dienste);

    // For a luminaire area built after this one.
    void setzeKatalog(std::function<QHash<QString, LeuchteModel>()> katalog)
    {
        m_dienste.katalog = std::move(katalog);
    }

    // The proposal as stored, with its number; fails as the store's save does. A customer
    // number this device holds no customer for is looked up again after the customers' pull:
    // the customer may have been made on another device after this one last pulled.
    [[nodiscard]] QFuture<WartungsvertragModel> erstelle(const ProjektModel &projekt) const;
    // The proposal before it is stored.
    [[nodiscard]] WartungsvertragModel entwurf(const ProjektModel &projekt) const;

private:
    Dienste m_dienste;
};
