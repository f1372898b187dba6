#pragma once

#include "provider/austausch/IfcImporter.h"

class Uhr;

// The building-model reader of this build: STEP text to a new project with stub luminaire
// types, stamped with the clock's time.
class IfcLeser final : public IfcImporter
{
public:
    explicit IfcLeser(const Uhr &uhr)
        : m_uhr(uhr)
    {}

    [[nodiscard]] IfcImportErgebnis importiere(const QString &text) const override;

private:
    const Uhr &m_uhr;
};
