#pragma once

#include "provider/zeichnen/PlanBedienung.h"

#include <functional>
#include <optional>

class QWidget;

// The sheets asked for when a site, building, zone or workplace outline closes on the canvas.
// Each opens modal over `eltern` and answers once: the record entered, or none for every way
// of closing without confirming. Storing is the canvas's.
namespace umrisssheets {

void grundstueck(QWidget *eltern,
                 double flaecheM2,
                 std::function<void(std::optional<GrundstueckModel>)> antwort);
void gebaeude(QWidget *eltern,
              double flaecheM2,
              std::function<void(std::optional<PlanBedienung::GebaeudeAntwort>)> antwort);
// `raum` gives the zone its room's defaults; none: the zone lies in no stored room.
void zone(QWidget *eltern,
          const std::optional<RaumModel> &raum,
          double flaecheM2,
          std::function<void(std::optional<ZonenModel>)> antwort);
void arbeitsplatz(QWidget *eltern,
                  std::function<void(std::optional<PlanBedienung::ArbeitsplatzAntwort>)> antwort);

} // namespace umrisssheets
