#pragma once

#include <QString>

#include <optional>

// What a document's line naming goods holds whatever the kind: its text and description, the
// quantity in its unit, and the own article it stands for (empty or absent: none).
struct BelegWare
{
    QString bezeichnung;
    QString beschreibung;
    double menge = 1.0;
    QString einheit = QStringLiteral("Stk");
    std::optional<QString> appArtikelId;

    bool operator==(const BelegWare &) const = default;

    [[nodiscard]] bool ohneArtikel() const { return !appArtikelId || appArtikelId->isEmpty(); }
};
