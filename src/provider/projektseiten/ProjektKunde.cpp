#include "provider/projektseiten/ProjektKunde.h"

#include "models/projekt/ProjektModel.h"
#include "plattform/Fortsetzung.h"
#include "provider/projektseiten/ProjektUmfeld.h"

#include <QObject>

std::optional<QString> projektkunde::kundeIdIn(const ProjektModel &projekt,
                                               const QList<KundeKurz> &kunden)
{
    const QString nummer = projekt.kundennummer.trimmed();
    if (!nummer.isEmpty())
        for (const KundeKurz &k : kunden)
            if (!k.archiviert && k.kundennummer.trimmed().compare(nummer, Qt::CaseInsensitive) == 0)
                return k.id;
    const QString name = projekt.kundenname.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    std::optional<QString> gefunden;
    for (const KundeKurz &k : kunden)
        if (!k.archiviert && k.firma.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            if (gefunden)
                return std::nullopt;
            gefunden = k.id;
        }
    return gefunden;
}

QFuture<std::optional<QString>>
projektkunde::kundeIdSuchen(const ProjektModel &projekt, KundenDienst *kunden, QObject *kontext)
{
    if (!kunden)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    if (auto id = kundeIdIn(projekt, kunden->kunden()))
        return QtFuture::makeReadyFuture(id);
    if (projekt.kundennummer.trimmed().isEmpty() && projekt.kundenname.trimmed().isEmpty())
        return QtFuture::makeReadyFuture(std::optional<QString>());
    QFuture<void> holen;
    try {
        holen = kunden->nachladen();
    } catch (...) {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    return fortsetzung::wennFertig(holen, kontext, [projekt, kunden](QFuture<void> fertig) {
        // offline or refused: the customers held here are all there is to ask
        try {
            fertig.waitForFinished();
        } catch (...) {}
        return kundeIdIn(projekt, kunden->kunden());
    });
}
