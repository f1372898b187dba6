#pragma once

#include "models/leuchte/LeuchteModel.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the EULUMDAT reader returns: the luminaire type with its plausibility warnings, or the
// German reason why the file could not be read.
struct LdtParseErgebnis
{
    std::optional<LeuchteModel> leuchte;
    QStringList warnungen;
    std::optional<QString> fehlertext;

    [[nodiscard]] bool ok() const { return leuchte.has_value() && !fehlertext; }

    [[nodiscard]] static LdtParseErgebnis erfolg(LeuchteModel leuchte, QStringList warnungen)
    {
        return {std::move(leuchte), std::move(warnungen), std::nullopt};
    }
    [[nodiscard]] static LdtParseErgebnis fehler(QString text)
    {
        return {std::nullopt, {}, std::move(text)};
    }
};
