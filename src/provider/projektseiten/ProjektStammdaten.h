#pragma once

#include "models/projekt/ProjektModel.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The master data the project form edits: nothing else of a project.
struct ProjektStammdaten
{
    QString name;
    QString strasse;
    QString plz;
    QString ort;
    std::optional<double> breitengrad;
    std::optional<double> laengengrad;
    QString kundennummer;
    QString kundenname;
    QString kundenAnsprechpartner;
    QString kundenEmail;
    QString kundenTelefon;
    QString bearbeiterName;
    QString bearbeiterFirma;
    QString bearbeiterTelefon;
    QString bearbeiterEmail;
    QString notizen;
    std::optional<QDateTime> planungsAbschluss;
    std::optional<QDateTime> angebotsAbgabe;
    std::optional<QDateTime> vergabeDatum;

    bool operator==(const ProjektStammdaten &) const = default;
};

namespace projektseiten {

[[nodiscard]] ProjektStammdaten stammdatenAus(const ProjektModel &projekt);
// Puts the master data onto the project as it is; an absent date or position clears it.
void uebertrage(const ProjektStammdaten &daten, ProjektModel &projekt);
// Every text trimmed, as the form stores it.
[[nodiscard]] ProjektStammdaten getrimmt(ProjektStammdaten daten);

} // namespace projektseiten
