#include "provider/wartung/WartungsLeuchten.h"

#include "provider/leuchten/LeuchtenStore.h"
#include "provider/wartung/WartungsvertragAusProjekt.h"

#include <QPointer>

namespace wartung {

void verbindeLeuchten(WartungsvertragAusProjekt &ausProjekt, const LeuchtenStore &leuchten)
{
    QPointer<const LeuchtenStore> store(&leuchten);
    ausProjekt.setzeKatalog([store] {
        QHash<QString, LeuchteModel> katalog;
        if (store)
            for (const LeuchteModel &l : store->liste())
                katalog.insert(l.id, l);
        return katalog;
    });
}

} // namespace wartung
