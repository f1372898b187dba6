#pragma once

#include <QList>
#include <QString>

// What the project's speed dial knows when it draws its entries.
struct SpeedDialLage
{
    bool hatRaeume = false;
    bool hatUnterverteilung = false;
    // whether the caller offers these actions
    bool mitEPlanung = false;
    // false: the entry is dimmed as not available yet
    bool mitAngebot = false;
    bool mitWartungsvertrag = false;

    bool operator==(const SpeedDialLage &) const = default;
};

// What an entry does when it is enabled.
enum class SpeedDialZiel {
    route,
    raeumeZeichnen,
    schnelldoku,
    ePlanung,
    angebot,
    wartungsvertrag,
};

// One row of the open speed dial: a header (only `text`) or an entry.
struct SpeedDialEintrag
{
    bool kopf = false;
    QString text;
    QString symbol;
    quint32 farbe = 0;
    // without the page's prefix
    QString schluessel;
    SpeedDialZiel ziel = SpeedDialZiel::route;
    // below "/projekt/<id>" for route entries
    QString pfad;
    bool aktiv = true;
    // the tooltip of a dimmed entry; empty: none
    QString hinweis;

    bool operator==(const SpeedDialEintrag &) const = default;
};

namespace projektseiten {

// The rows from top to bottom: quick tools, then the numbered planning steps, each step
// dimmed with its reason while its precondition is missing.
[[nodiscard]] QList<SpeedDialEintrag> speedDialEintraege(const SpeedDialLage &lage);

} // namespace projektseiten
