#pragma once

#include "provider/zeichnen/PanelInhalt.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The property panel's contents of the emergency lighting drawn on the plan: an emergency
// luminaire (its angles and height, more of its type in a row, its group, delete), an escape
// route (its name, width, a branch off it, delete) and a room's anti-panic area (delete).
namespace panel {

struct NotlichtDienste
{
    // the host's delete of an emergency luminaire with its notice and undo
    std::function<void(const QString &raumId, const QString &id)> notleuchteLoeschen;
    // a short notice while the panel is shown
    std::function<void(const QString &text)> hinweis;
};

// Kept within 0.5 … 30 m; none for a value that is not above 0.
[[nodiscard]] std::optional<double> notleuchtenHoehe(double eingabeM);

[[nodiscard]] std::optional<QList<PanelZeile>> notleuchtenInhalt(const Kontext &k,
                                                                 const NotlichtDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> rettungswegInhalt(const Kontext &k);
[[nodiscard]] std::optional<QList<PanelZeile>> antipanikInhalt(const Kontext &k);

// The luminaire before the general luminaire rows, route and area after the room contents'
// own elements.
[[nodiscard]] Eintrag notleuchtenEintrag(NotlichtDienste dienste);
[[nodiscard]] QList<Eintrag> rettungsEintraege();

} // namespace panel
