#pragma once

#include "kern/Ergebnis.h"
#include "models/projekt/ProjektModel.h"

#include <QByteArray>

class Zeitpunkt;

// Reads a project file back in. A file from outside is checked whole before anything is taken
// from it, so a bad or foreign file leaves no trace.
namespace austausch {

// Far beyond any project with its underlays; a larger file is no project file.
inline constexpr qsizetype groessteProjektDatei = qsizetype(256) * 1024 * 1024;

// The project of a project file, or the German reason why the file is refused.
[[nodiscard]] Ergebnis<ProjektModel> liesProjektDatei(const QByteArray &bytes);

// The read project as a new project of this user: its own id, no cloud state, no owner, no
// sharing and no title picture of the machine that wrote it. Sites, floors and rooms keep theirs.
[[nodiscard]] ProjektModel
alsNeuesProjekt(ProjektModel projekt, const QString &id, const Zeitpunkt &jetzt);

} // namespace austausch
