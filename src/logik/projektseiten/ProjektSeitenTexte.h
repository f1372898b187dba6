#pragma once

#include "logik/projektseiten/ProjektListenLogik.h"

#include <QList>
#include <QString>

#include <optional>

struct ProjektModel;

// Where the site-plan map opens.
struct KartenStart
{
    GeoPosition mitte;
    int zoom = 11;

    bool operator==(const KartenStart &) const = default;
};

namespace projektseiten {

// The street without a trailing house number ("Hauptstraße 5a" → "Hauptstraße"), trimmed.
[[nodiscard]] QString ohneHausnummer(const QString &strasse);
// "Straße, PLZ Ort" with empty parts left out, for the map's information card.
[[nodiscard]] QString kartenAdresse(const ProjektModel &projekt);
// Both coordinates with `stellen` decimals and a point, joined by ", ".
[[nodiscard]] QString koordinatenText(double breitengrad, double laengengrad, int stellen);
// "1 Projekt", "3 Projekte"
[[nodiscard]] QString projektZaehler(qsizetype anzahl);
// The projects that have both coordinates, in list order.
[[nodiscard]] QList<qsizetype> mitKoordinaten(const QList<ProjektModel> &liste);
// One project: on it at zoom 15; several: the mean of their coordinates at zoom 11.
[[nodiscard]] std::optional<KartenStart> kartenStart(const QList<GeoPosition> &punkte);
// "mm:ss", the minutes not limited to 59.
[[nodiscard]] QString formatDauer(qint64 millisekunden);
// "Bestellliste_" + the name reduced to ASCII letters, digits, "_" and "-", blanks as "_".
[[nodiscard]] QString bestelllistenDateiname(const QString &projektName);

} // namespace projektseiten
