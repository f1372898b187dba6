#pragma once

#include "logik/beleuchtung/Messraster.h"
#include "logik/beleuchtung/Rueckmeldung.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/leuchte/Wartungsfaktor.h"

#include <QFuture>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace beleuchtung {

enum class AnordnungsTyp { grid, linear, kreis };

// The room a layout fills and the conditions its light is judged under.
struct AnordnungsRaum
{
    // drawing units, 50 per metre
    QList<QPointF> polygon;
    double raumHoeheM = 3;
    // also the height of every placement made; callers pass 0.3 m or more
    double montagehoeheM = 3;
    double nutzebeneM = 0.85;
    double reflexionBoden = 0.2;
    double reflexionDecke = 0.7;
    double reflexionWaende = 0.5;
    double wartungsfaktor = standardWartungsfaktor;
};

struct AnordnungsOptionen
{
    AnordnungsTyp typ = AnordnungsTyp::grid;
    // columns along x and rows along y the user fixed; they switch the sizing to a target off
    std::optional<int> erzwingeNX;
    std::optional<int> erzwingeNY;
};

struct AnordnungsErgebnis
{
    // spelled from the global namespace: the engine has its own placement type
    QList<::LeuchtenInstanz> instanzen;
    int reihen = 0;
    int spalten = 0;
    double emErwartet = 0;
    QString beschreibung;

    [[nodiscard]] qsizetype anzahlGesamt() const { return instanzen.size(); }
};

// Proposes where to put luminaires of one type in one room: a grid, a line or a circle, sized
// to a target illuminance by the radiosity solver when one is given. Nothing is stored; the
// caller shows the proposal and places it or not.
class LeuchtenAnordnung
{
public:
    // Each solver run checks `rueckmeldung` first; a stopped call returns the empty result.
    [[nodiscard]] static AnordnungsErgebnis berechne(std::optional<int> emSoll,
                                                     const LeuchteModel &leuchte,
                                                     const AnordnungsRaum &raum,
                                                     const AnordnungsOptionen &optionen = {},
                                                     const Rueckmeldung &rueckmeldung = {});
    // The same on the thread pool: a layout sized to a target runs the solver up to five
    // times, too long for the interface thread. Cancelling the future stops it between runs.
    [[nodiscard]] static QFuture<AnordnungsErgebnis>
    imHintergrund(std::optional<int> emSoll,
                  const LeuchteModel &leuchte,
                  const AnordnungsRaum &raum,
                  const AnordnungsOptionen &optionen);

    // Absolute shoelace area of an outline in drawing units, in m²; 0 below three points.
    [[nodiscard]] static double polygonFlaecheM2(const QList<QPointF> &polygon);
    // Mean work-plane illuminance of the placements by the radiosity solver; 0 without any.
    [[nodiscard]] static double emFuerInstanzen(const QList<::LeuchtenInstanz> &instanzen,
                                                const LeuchteModel &leuchte,
                                                const QList<QPointF> &umrissM,
                                                const AnordnungsRaum &raum);
    // Lumen method for `anzahl` luminaires on `flaecheM2`, with the utilisation factor from the
    // room index of the box `grenzen`; where no solver value is available.
    [[nodiscard]] static double nutzungsschaetzung(qsizetype anzahl,
                                                   const LeuchteModel &leuchte,
                                                   double flaecheM2,
                                                   const Grenzen &grenzen,
                                                   const AnordnungsRaum &raum);
    // One new placement with a fresh id and the defaults every layout gives.
    [[nodiscard]] static ::LeuchtenInstanz
    neuePlatzierung(const LeuchteModel &leuchte, const QPointF &positionM, double montagehoeheM);
    // Spacing over mounting height by construction type, and the word the description uses.
    [[nodiscard]] static double abstandsFaktor(Bauart bauart);
    [[nodiscard]] static QString typBezeichnung(Bauart bauart);
    // The outline in metres.
    [[nodiscard]] static QList<QPointF> inMeter(const QList<QPointF> &polygon);

    // Counts beyond this make the solver runs of an interactive preview too slow, and no
    // room needs more luminaires per row.
    static constexpr int hoechstensJeRichtung = 60;
};

} // namespace beleuchtung
