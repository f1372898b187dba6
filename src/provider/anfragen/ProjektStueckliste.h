#pragma once

#include "models/leuchte/LeuchteModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "provider/anfragen/StuecklistenQuelle.h"

#include <functional>
#include <optional>
#include <utility>

struct AppArtikel;
class AppArtikelService;
class ProjektListeNotifier;

// The bill of materials the inquiry wizard asks suppliers for: the same positions a quote takes
// over from the project, linked to the own articles, so an inquiry and the later quote name the
// same articles in the same amounts.
class ProjektStueckliste final : public StuecklistenQuelle
{
public:
    ProjektStueckliste(const ProjektListeNotifier &projekte,
                       const AppArtikelService &artikel,
                       std::function<QList<LeuchteModel>()> katalog,
                       std::function<std::optional<NutzerprofilModel>()> profil);

    [[nodiscard]] QList<StuecklistenZeile> zeilen(const QString &projektId) const override;
    [[nodiscard]] QList<AngebotPosition> angebotPositionen(const QString &projektId) const override;

private:
    // the quote lines and the own articles they were linked against
    [[nodiscard]] std::pair<QList<AngebotPosition>, QList<AppArtikel>>
    positionenMitArtikeln(const QString &projektId) const;

    const ProjektListeNotifier &m_projekte;
    const AppArtikelService &m_artikel;
    std::function<QList<LeuchteModel>()> m_katalog;
    std::function<std::optional<NutzerprofilModel>()> m_profil;
};
