#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

// The terms, rendered from the Markdown text delivered with the application.
class AgbSeite final : public SeitenRahmen
{
public:
    explicit AgbSeite(std::function<void()> zurueck,
                      QWidget *parent = nullptr,
                      const QString &quelle = {});

    // Shown when the delivered text cannot be read.
    [[nodiscard]] static QString ersatzText();
    [[nodiscard]] QString angezeigterText() const;
};
