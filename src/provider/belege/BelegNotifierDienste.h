#pragma once

#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/bereich/BereichsStore.h"

#include <functional>
#include <utility>

template <typename T> class BereichsModul;

// What the notifier of a document kind is made of: the list's file, folder, clock, user and
// store (the area module's; none: the list keeps its own), and the rights check.
template <typename T> struct BelegNotifierDienste : BereichsDienste
{
    // throws Fehler with the notice when the signed-in user may not act
    std::function<void(Modul, Recht)> verlange;
    BereichsStore<T> *store = nullptr;

    // On the area module's file, user and store.
    [[nodiscard]] static BelegNotifierDienste aus(BereichsModul<T> &modul,
                                                  Dokumente &dokumente,
                                                  Uhr &uhr,
                                                  std::function<void(Modul, Recht)> verlange)
    {
        return {
            modul.datenbank(), dokumente, uhr, modul.nutzer(), std::move(verlange), &modul.store()};
    }
};
