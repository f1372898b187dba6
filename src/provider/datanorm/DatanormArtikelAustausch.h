#pragma once

#include "provider/lieferanten/Einkaeufe.h"

class AppArtikelService;

// The supplier's interface tab's article exchange: the own articles bought from the supplier
// written as a DATANORM file.
class DatanormArtikelAustausch final : public ArtikelAustausch
{
public:
    explicit DatanormArtikelAustausch(AppArtikelService &eigene);

    [[nodiscard]] std::variant<Export, QString> exportiereDatanorm(const LieferantModel &lieferant,
                                                                   const QString &ordner) override;

private:
    AppArtikelService &m_eigene;
};
