#include "provider/angebote/KeineAuftragsAblage.h"

#include "kern/Fehler.h"

using namespace Qt::StringLiterals;

QFuture<AngelegterAuftrag> KeineAuftragsAblage::auftragAnlegen(const AuftragsEntwurf &)
{
    return QtFuture::makeExceptionalFuture<AngelegterAuftrag>(std::make_exception_ptr(
        Fehler(u"Aufträge sind auf diesem Gerät noch nicht eingerichtet."_s)));
}

QFuture<void> KeineAuftragsAblage::auftragStornieren(const QString &, const QString &)
{
    return QtFuture::makeReadyFuture();
}
