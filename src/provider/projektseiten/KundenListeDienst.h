#pragma once

#include "provider/projektseiten/ProjektUmfeld.h"

class KundenListeNotifier;
class Uhr;

// The customers of the customer area as the project pages use them.
class KundenListeDienst final : public KundenDienst
{
public:
    KundenListeDienst(KundenListeNotifier &liste, Uhr &uhr)
        : m_liste(liste)
        , m_uhr(uhr)
    {}

    [[nodiscard]] QList<KundeKurz> kunden() const override;
    [[nodiscard]] QFuture<void> nachladen() override;
    [[nodiscard]] QFuture<std::optional<KundeKurz>>
    findeNachKundennummer(const QString &nummer) override;
    [[nodiscard]] QFuture<KundeKurz> kundeHinzufuegen(const KundeKurz &kunde) override;
    [[nodiscard]] QFuture<void> kundennummerGeben(const KundeKurz &kunde,
                                                  const QString &nummer) override;
    [[nodiscard]] QFuture<void> kundeAktualisierenAusProjekt(const KundeKurz &kunde,
                                                             const QString &email,
                                                             const QString &firma,
                                                             const QString &telefon,
                                                             const QString &kontakt) override;

private:
    KundenListeNotifier &m_liste;
    Uhr &m_uhr;
};
