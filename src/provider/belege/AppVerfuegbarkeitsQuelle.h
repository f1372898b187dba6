#pragma once

#include "provider/belege/VerfuegbarkeitsQuelle.h"

class AppArtikelService;
class GrosshandelZugaenge;
class LieferantenStore;
class QObject;
struct AppArtikel;

// The price check as the app can answer it: the user's wholesaler accesses and suppliers as
// loaded, the article's hand-kept supplier price as its one manual source, and the standard
// supplier written through the article catalogue. No wholesaler catalogue is imported in this
// build, so catalogue searches find nothing and the dialog says so.
class AppVerfuegbarkeitsQuelle final : public VerfuegbarkeitsQuelle
{
public:
    AppVerfuegbarkeitsQuelle(const GrosshandelZugaenge &zugaenge,
                             const LieferantenStore &lieferanten,
                             AppArtikelService &artikel,
                             QObject *kontext);

    [[nodiscard]] QList<verfuegbarkeit::Zugang> zugaenge() const override;
    [[nodiscard]] QList<verfuegbarkeit::Lieferant> lieferanten() const override;
    [[nodiscard]] QFuture<QList<verfuegbarkeit::KatalogTreffer>>
    artikelMitEan(const QString &ean) override;
    [[nodiscard]] QFuture<QList<verfuegbarkeit::KatalogTreffer>> sucheArtikel(const QString &text,
                                                                              int limit) override;
    [[nodiscard]] QFuture<void>
    standardSetzen(const QString &artikelId,
                   const verfuegbarkeit::StandardLieferant &wahl) override;

    // The article as the check reads it: its hand-kept price with its standard supplier is its
    // manual source.
    [[nodiscard]] static VerfuegbarkeitsArtikel artikelFuer(const AppArtikel &artikel);

private:
    const GrosshandelZugaenge &m_zugaenge;
    const LieferantenStore &m_lieferanten;
    AppArtikelService &m_artikel;
    // where the article store's answers are taken up
    QObject *m_kontext;
};
