#include "provider/projektseiten/KundenListeDienst.h"

#include "models/kunden/KundeModel.h"
#include "plattform/Uhr.h"
#include "provider/kunden/KundenListeNotifier.h"

namespace {

KundeKurz kurzVon(const KundeModel &k)
{
    KundeKurz kurz {k.id, k.kundennummer, k.firma, k.archiviert, {}};
    for (const AnsprechpartnerModel &a : k.ansprechpartner)
        kurz.kontakte.append({a.name, a.email, a.telefon, a.mobil});
    return kurz;
}

} // namespace

QList<KundeKurz> KundenListeDienst::kunden() const
{
    QList<KundeKurz> kurz;
    for (const KundeModel &k : m_liste.liste())
        kurz.append(kurzVon(k));
    return kurz;
}

QFuture<void> KundenListeDienst::nachladen()
{
    return m_liste.synchronisiere();
}

QFuture<std::optional<KundeKurz>> KundenListeDienst::findeNachKundennummer(const QString &nummer)
{
    const std::optional<KundeModel> k = m_liste.findeNachKundennummer(nummer);
    return QtFuture::makeReadyFuture(k ? std::optional(kurzVon(*k)) : std::nullopt);
}

QFuture<KundeKurz> KundenListeDienst::kundeHinzufuegen(const KundeKurz &kunde)
{
    KundeModel neu = KundeModel::neu(kunde.kundennummer, kunde.firma, m_uhr.jetzt());
    for (const KundenKontakt &kontakt : kunde.kontakte) {
        AnsprechpartnerModel a =
            AnsprechpartnerModel::neu(kontakt.name, kontakt.email, kontakt.telefon);
        a.mobil = kontakt.mobil;
        neu.ansprechpartner.append(a);
    }
    return m_liste.kundeHinzufuegen(neu).then([kurz = kurzVon(neu)] { return kurz; });
}

QFuture<void> KundenListeDienst::kundennummerGeben(const KundeKurz &kunde, const QString &nummer)
{
    return m_liste.kundeAktualisieren(kunde.id, [nummer](KundeModel &k) {
        if (k.kundennummer.trimmed().isEmpty())
            k.kundennummer = nummer;
    });
}

QFuture<void> KundenListeDienst::kundeAktualisierenAusProjekt(const KundeKurz &kunde,
                                                              const QString &email,
                                                              const QString &firma,
                                                              const QString &telefon,
                                                              const QString &kontakt)
{
    return m_liste.kundeAktualisierenAusProjekt(kunde.id, email, firma, telefon, kontakt);
}
