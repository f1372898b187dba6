#pragma once

#include "models/belege/AusgangsLieferscheinModel.h"
#include "oberflaeche/design/AppDesign.h"

#include <QByteArray>
#include <QString>

#include <functional>

class FolgebelegRegister;
class AuftragListeNotifier;
class KollaborationsBereich;
class LieferscheinListeNotifier;
class RechteStore;
class Router;
class Uhr;
namespace pdf {
struct Absender;
}

// What the delivery-note pages use; no page gets the whole context.
struct LieferscheinSeitenDienste
{
    LieferscheinListeNotifier &lieferscheine;
    AuftragListeNotifier &auftraege;
    Uhr &uhr;
    // without one (pages built alone) the store's own checks still refuse
    const RechteStore *rechte = nullptr;
    // the edit lock of a stored note; none: no lock
    KollaborationsBereich *kollaboration = nullptr;
    // the sender printed on the paper
    std::function<pdf::Absender()> absender;
    // hands a built paper to the viewer; none: the paper is only built
    std::function<void(const QByteArray &pdf, const QString &name)> pdfZeigen;
    // the operations that make the next document; without them the note offers no invoice
    const FolgebelegRegister *folgebelege = nullptr;
};

namespace lieferscheinseiten {

// "/ausgangslieferscheine", "/ausgangslieferschein/neu" (with "auftrag=<id>": a note drawn from
// that order) and "/ausgangslieferschein/:id".
void registriereSeiten(Router &router, const LieferscheinSeitenDienste &dienste);

// The tone of a note's state, alike on the list's tile and the editor's head.
[[nodiscard]] Ton ton(AusgangsLieferscheinStatus status);
// The icon of a note's state beside its tone on the editor's head.
[[nodiscard]] QString symbol(AusgangsLieferscheinStatus status);

} // namespace lieferscheinseiten
