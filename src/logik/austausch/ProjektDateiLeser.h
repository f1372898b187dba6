#pragma once

#include "kern/Ergebnis.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class Zeitpunkt;

// Reads a project file back in. A file from outside is checked whole before anything is taken
// from it, so a bad or foreign file leaves no trace.
namespace austausch {

// Far beyond any project with its underlays; a larger file is no project file.
inline constexpr qsizetype groessteProjektDatei = qsizetype(256) * 1024 * 1024;

// A project file as read: the project and the luminaire types the file carries (the writer's
// whole library, not only the types the project places).
struct GelesenesProjekt
{
    ProjektModel projekt;
    QList<LeuchteModel> leuchten;
};

// Brings every storey, room and mounting height into the range its sheet accepts (1,00–20,00 m,
// a luminaire from 0,50 m up to its room's ceiling), so nothing read in is refused by the page
// that shows it; one warning per value changed ("Raum „Büro“: Deckenhöhe 0,00 m → 2,80 m").
[[nodiscard]] Warnungen hoehenAngleichen(ProjektModel &projekt);

// The project of a project file, or the German reason why the file is refused; heights as
// `hoehenAngleichen` leaves them, with its warnings. A luminaire type that cannot be read is
// skipped with a warning; the project itself is read whole or not at all.
[[nodiscard]] Ergebnis<GelesenesProjekt> liesProjektDatei(const QByteArray &bytes);

// The read project as a new project of this user: its own id, no cloud state, no owner, no
// sharing and no title picture of the machine that wrote it. Sites, floors and rooms keep theirs.
[[nodiscard]] ProjektModel
alsNeuesProjekt(ProjektModel projekt, const QString &id, const Zeitpunkt &jetzt);

// The luminaire types to add to this user's library so the imported project's placements find
// their photometry: only types the project places, only those the library lacks (`vorhanden`
// answers for an id; a type already here is never overwritten), each as this user's own import
// of `jetzt`, without the writer's sharing or cloud file.
[[nodiscard]] QList<LeuchteModel>
fehlendeLeuchten(const GelesenesProjekt &datei,
                 const std::function<bool(const QString &id)> &vorhanden,
                 const QDateTime &jetzt);

} // namespace austausch
