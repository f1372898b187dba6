#pragma once

#include "models/profil/NutzerprofilModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>

#include <optional>

// The results overview: the rooms below a node of the tree with their lighting results against
// their targets, and those not calculated yet.
namespace projektseiten {

struct ErgebnisZeile
{
    QString etageBez;
    QString gebBez;
    RaumModel raum;
};

[[nodiscard]] QList<ErgebnisZeile> ergebnisZeilen(const ProjektModel &projekt);
[[nodiscard]] QList<ErgebnisZeile> ergebnisZeilen(const GrundstueckModel &grundstueck);
[[nodiscard]] QList<ErgebnisZeile> ergebnisZeilen(const GebaeudeModel &gebaeude);
[[nodiscard]] QList<ErgebnisZeile> ergebnisZeilen(const GebaeudeModel &gebaeude,
                                                  const EtageModel &etage);

// The target a norm label carries as "(500 lx)"; the first such part counts.
[[nodiscard]] std::optional<int> normZielLux(const QString &normBereich);

struct WertChip
{
    QString label;
    QString wert;
    // none where nothing judged the value
    std::optional<bool> erfuellt;

    bool operator==(const WertChip &) const = default;
};

// "Em" always, "U₀" and the room's UGR (under its method's label) when the room holds them,
// judged as the room's verdict judged them.
[[nodiscard]] QList<WertChip> ergebnisChips(const RaumModel &raum);
// The room's verdict (`raumurteil::beurteile`); none without a target to judge it by.
[[nodiscard]] std::optional<bool> beleuchtungErfuellt(const RaumModel &raum);

struct ErgebnisGruppen
{
    QList<ErgebnisZeile> berechnet;
    // not calculated, but with wall outlets or sensors
    QList<ErgebnisZeile> ePlanung;
    QList<ErgebnisZeile> offen;
};
[[nodiscard]] ErgebnisGruppen gruppiere(const QList<ErgebnisZeile> &zeilen);

// One room of the overview, judged once: the panel builds its row from this alone.
struct UebersichtZeile
{
    QString raumId;
    QString gebBez;
    QString etageBez;
    QString bezeichnung;
    // changed since the last calculation: no verdict, no chips
    bool veraltet = false;
    std::optional<bool> erfuellt;
    QList<WertChip> chips;
    qsizetype wandauslaesse = 0;
    qsizetype sensoren = 0;

    bool operator==(const UebersichtZeile &) const = default;
};

// The rows of the overview in its three groups, as `gruppiere` groups them.
struct Uebersicht
{
    qsizetype raeume = 0;
    QList<UebersichtZeile> berechnet;
    QList<UebersichtZeile> ePlanung;
    QList<UebersichtZeile> offen;

    bool operator==(const Uebersicht &) const = default;
};

// Judging thousands of rooms takes long enough to run behind the window; the whole project's
// overview is read from the project without a copy of each room.
[[nodiscard]] Uebersicht uebersicht(const QList<ErgebnisZeile> &zeilen);
[[nodiscard]] Uebersicht uebersicht(const ProjektModel &projekt);

// What the shown minimum and maximum are under a calculation method: the ray tracer sums its rays
// per grid cell, so its values are cell means; empty where they are point values.
[[nodiscard]] QString werteHinweis(BerechnungsMethode methode);

} // namespace projektseiten
