#pragma once

#include "logik/plan/Schnitt.h"

#include <QList>
#include <QPointF>

class QPainter;
struct EtageModel;
struct LeuchtenInstanz;
struct MoebelInstanz;
struct SanitaerInstanz;

namespace plan {

struct SchnittEingabe;

// What stands on a floor's base line in a section: luminaires at their mounting height with
// their light cones, furniture and sanitary profiles, and architecture elements as boxes.
enum class RaumFilter { an, aus };

// The rotate handle of a section: 40 units from the pivot, straight down at 0°, turning
// towards +x for positive angles; its sizes grow with the zoom.
void zeichneSchnittDrehgriff(QPainter &maler, const QPointF &drehpunkt, double winkelGrad);
// The turn of a luminaire's cone on screen, radians: its tilt projected into the section.
[[nodiscard]] double kegelNeigung(const LeuchtenInstanz &l, schnitt::Richtung richtung);
// The width a footprint of `laengeM` along and `breiteM` across shows in the section, drawing
// units.
[[nodiscard]] double
schnittBreite(double laengeM, double breiteM, double winkelGrad, schnitt::Richtung richtung);

void zeichneLeuchtenProfile(QPainter &maler,
                            const SchnittEingabe &e,
                            const QList<LeuchtenInstanz> &leuchten,
                            double basis,
                            double standardHoeheM,
                            RaumFilter filter);
void zeichneLichtkegel(QPainter &maler,
                       const SchnittEingabe &e,
                       const QList<LeuchtenInstanz> &leuchten,
                       double standardHoeheM);
void zeichneMoebelProfile(QPainter &maler,
                          const SchnittEingabe &e,
                          const QList<MoebelInstanz> &moebel,
                          const QList<SanitaerInstanz> &sanitaer,
                          double basis,
                          RaumFilter filter);
// The profiles of each architecture kind, the columns of their element-kind rows.
using ArchitekturProfil = void(QPainter &maler,
                               const SchnittEingabe &e,
                               const EtageModel &etage,
                               double basis);
ArchitekturProfil schnittProfilStuetzen;
ArchitekturProfil schnittProfilSchornsteine;
ArchitekturProfil schnittProfilAufzuege;
ArchitekturProfil schnittProfilSchaechte;
ArchitekturProfil schnittProfilTreppen;
ArchitekturProfil schnittProfilGelaender;
// Every architecture kind's profiles, in the order of the rows' `rangSchnitt`.
ArchitekturProfil zeichneArchitekturProfile;

} // namespace plan
