#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The outcome of every export that asks the user for a file.
struct ExportErgebnis
{
    bool erfolg = false;
    // the written file; none on failure
    std::optional<QString> pfad;
    // German failure text naming the kind of export; "Abgebrochen" when the user dismissed the
    // dialog, which callers pass over silently
    std::optional<QString> fehler;
    // German: what of the project the written file could not hold, for the notice
    QStringList hinweise;

    [[nodiscard]] static ExportErgebnis geschrieben(const QString &pfad,
                                                    const QStringList &hinweise = {})
    {
        return {true, pfad, {}, hinweise};
    }
    [[nodiscard]] static ExportErgebnis fehlgeschlagen(const QString &text)
    {
        return {false, {}, text, {}};
    }
    [[nodiscard]] static ExportErgebnis abgebrochen()
    {
        return {false, {}, QStringLiteral("Abgebrochen"), {}};
    }
    [[nodiscard]] bool istAbgebrochen() const
    {
        return !erfolg && fehler == QStringLiteral("Abgebrochen");
    }
};
