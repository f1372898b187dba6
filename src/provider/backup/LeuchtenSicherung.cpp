#include "provider/backup/LeuchtenSicherung.h"

#include "kern/Fehler.h"
#include "provider/backup/BackupBereich.h"
#include "provider/leuchten/LeuchtenStore.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace backup {

void registriereLeuchten(BackupBereich &bereich, LeuchtenStore &leuchten)
{
    QPointer<LeuchtenStore> store(&leuchten);
    bereich.setzeLeuchtenQuellen(
        [store] {
            QList<LeuchteModel> eigene;
            if (store)
                for (const LeuchteModel &l : store->liste())
                    if (!l.isStandard)
                        eigene.append(l);
            return eigene;
        },
        [store](const LeuchteModel &leuchte) -> QFuture<void> {
            // The store writes the row at once and says why it refused.
            if (!store || !store->hinzufuegen(leuchte))
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(Fehler(
                    store && store->fehler() ? *store->fehler() : u"Leuchte nicht gespeichert"_s)));
            return QtFuture::makeReadyFuture();
        });
    bereich.registriereZuruecksetzer({u"Leuchten"_s, [store] {
                                          if (store)
                                              store->accountDatenLeeren();
                                          return QtFuture::makeReadyFuture();
                                      }});
}

} // namespace backup
