#pragma once

#include "kern/json/Json.h"
#include "logik/austausch/ZipSchreiber.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct LeuchteModel;
struct ProjektModel;

// What a project becomes when it leaves the application: the project file, the project folder
// with its readme and one EULUMDAT text per luminaire type used.
namespace austausch {

// The luminaire type ids the project's placements use, in the order first met, empty ids left out.
[[nodiscard]] QStringList verwendeteLeuchtenIds(const ProjektModel &projekt);
// The same over several projects, each id once.
[[nodiscard]] QStringList verwendeteLeuchtenIds(const QList<ProjektModel> &projekte);

// {"version", "exportiertAm", "typ", "projekt", "leuchten"}, in this order.
[[nodiscard]] json::Json projektDokument(const ProjektModel &projekt,
                                         const QList<LeuchteModel> &leuchten,
                                         const QDateTime &jetzt);
// The project file: the document indented by two blanks, UTF-8.
[[nodiscard]] QByteArray projektDatei(const ProjektModel &projekt,
                                      const QList<LeuchteModel> &leuchten,
                                      const QDateTime &jetzt);

// One luminaire type as EULUMDAT text, one value per line as strict readers expect.
[[nodiscard]] QByteArray ldtText(const LeuchteModel &leuchte);
[[nodiscard]] QString readmeText(const ProjektModel &projekt, const QDateTime &jetzt);

// "projekt.json" (only the luminaire types used), "README.txt", then "ldt/<maker>_<model>.ldt"
// per used type. Types of the same maker and model get "_2", "_3", … so none overwrites another.
// A type with its imported file in `ldtDateien` (by id) carries that file byte for byte, as the
// manufacturer made it; only a type without one is written from its record.
[[nodiscard]] QList<ZipEintrag> projektMappe(const ProjektModel &projekt,
                                             const QList<LeuchteModel> &leuchten,
                                             const QDateTime &jetzt,
                                             const QHash<QString, QByteArray> &ldtDateien = {});

} // namespace austausch
