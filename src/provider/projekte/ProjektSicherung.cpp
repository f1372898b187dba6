#include "provider/projekte/ProjektSicherung.h"

#include "kern/Fehler.h"
#include "provider/backup/BackupBereich.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace projekte {

void registriereSicherung(BackupBereich &bereich, ProjektListeNotifier &liste)
{
    QPointer<ProjektListeNotifier> halter(&liste);
    bereich.registriereZuruecksetzer(
        {u"Projekte"_s, [halter]() -> QFuture<void> {
             if (!halter || !halter->listeGehalten())
                 return QtFuture::makeExceptionalFuture(
                     std::make_exception_ptr(Fehler(u"Die Projektliste ist noch nicht "
                                                    u"geladen."_s)));
             // Written at once, never pushed: the reset is local.
             return halter->internalZustandAktualisieren({}, std::nullopt, true);
         }});
}

} // namespace projekte
