#include "provider/backup/LeuchtenSicherung.h"

#include "kern/Fehler.h"
#include "plattform/Fortsetzung.h"
#include "provider/backup/BackupBereich.h"
#include "provider/leuchten/LeuchtenStore.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace backup {

namespace {

// After the reset the library must read and hold none of the user's own types.
void leuchtenSicherungPruefeLeer(const LeuchtenStore &store)
{
    if (store.fehler())
        throw Fehler(*store.fehler());
    for (const LeuchteModel &l : store.liste())
        if (!l.isStandard)
            throw Fehler(u"Eigene Leuchten konnten nicht gelöscht werden."_s);
}

} // namespace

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
    bereich.registriereZuruecksetzer({u"Leuchten"_s, [store]() -> QFuture<void> {
                                          if (!store)
                                              return QtFuture::makeReadyFuture();
                                          // The store forgives a failed removal, as a sign-out
                                          // must never fail on the library; the reset says so.
                                          store->accountDatenLeeren();
                                          return fortsetzung::wennFertig(
                                              store->laden(), store.data(), [store] {
                                                  if (store)
                                                      leuchtenSicherungPruefeLeer(*store);
                                              });
                                      }});
}

} // namespace backup
