#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/chat/ChatSeite.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "plattform/Uhr.h"
#include "plattform/audio/Audiorekorder.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/chat/ChatDienst.h"
#include "provider/chat/KontaktDienst.h"
#include "provider/chat/UngeleseneNachrichten.h"
#include "provider/firma/EinladungStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaMitgliederStore.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/StorageService.h"
#include "provider/sync/SyncRegister.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace chatseiten {

namespace {

// The chat's services for the pages: one per application.
struct ChatTeile
{
    std::unique_ptr<StorageService> dateien;
    std::unique_ptr<ChatDienst> chat;
    std::unique_ptr<KontaktDienst> kontakte;
};

} // namespace

UngeleseneNachrichten *registriereSeiten(Router &router, AppKontext &kontext)
{
    auto teile = std::make_shared<ChatTeile>();
    teile->dateien = std::make_unique<StorageService>(kontext.dateien(), kontext.anmeldung());
    AppKontext *k = &kontext;
    teile->kontakte = std::make_unique<KontaktDienst>(KontaktDienst::Dienste {
        kontext.dokumente(),
        kontext.anmeldung(),
        kontext.uhr(),
        [k] {
            KontaktPerson p;
            if (const auto &profil = k->konto().nutzerprofil().profil()) {
                p.name = profil->name;
                p.firma = profil->firma;
            }
            return p;
        },
        [k] {
            const QString schluessel = k->konto().firmenSchluessel();
            return schluessel.isEmpty() ? QList<MitgliedsEintrag> {}
                                        : k->firma().firmenSlots().fuer(schluessel).liste();
        }});
    teile->chat = std::make_unique<ChatDienst>(
        ChatDienst::Dienste {kontext.dokumente(),
                             kontext.funktionen(),
                             kontext.anmeldung(),
                             *teile->dateien,
                             kontext.uhr(),
                             [k] {
                                 const auto &p = k->konto().nutzerprofil().profil();
                                 if (p && !p->name.isEmpty())
                                     return p->name;
                                 const auto n = k->anmeldung().nutzer();
                                 return n ? n->email.value_or(QString()) : QString();
                             }});
    // read marks that did not reach the cloud go again with the other areas' short sync
    kontext.syncs().registriereKurzSync(
        syncRang::chat, u"Chat"_s, [teile = std::weak_ptr<ChatTeile>(teile)](const QString &) {
            if (const auto t = teile.lock())
                t->chat->lesemarkenNachholen();
        });
    auto wahl = std::make_shared<DialogDateiWahl>();
    const ProjektListeNotifier *projekte = &kontext.projekte().liste();
    const FirmaMitgliederStore *kollegen = &kontext.firma().mitglieder();
    Uhr *uhr = &kontext.uhr();
    EinladungStore *einladungen = &kontext.firma().einladungen();
    ChatDienst *chat = teile->chat.get();
    auto *ungelesen = new UngeleseneNachrichten(
        [teile, chat] { return chat->ungelesen(); }, kontext.anmeldung(), &router);
    const auto fabrik = [teile, wahl, projekte, kollegen, k, uhr, einladungen, ungelesen](
                            const SeitenAufruf &a) {
        ChatSeitenDienste dienste {*teile->chat,
                                   projekte,
                                   wahl,
                                   teile->kontakte.get(),
                                   kollegen,
                                   [k] { return k->neuerAudiorekorder(); },
                                   uhr};
        dienste.einladungen = einladungen;
        dienste.ungelesen = ungelesen;
        return new ChatSeite(dienste, a.treffer.pfadParameter.value(u"uid"_s), a.router, a.eltern);
    };
    router.registriere(Route {u"/kontakte-chat"_s, u"KontakteChatSeite"_s, {}, {}}, fabrik);
    router.registriere(Route {u"/kontakte-chat/:uid"_s, u"KontakteChatSeite"_s, {}, {}}, fabrik);
    return ungelesen;
}

} // namespace chatseiten
