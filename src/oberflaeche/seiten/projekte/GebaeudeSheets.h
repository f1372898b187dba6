#pragma once

#include "provider/projekte/ProjektBaum.h"

#include <QString>

#include <functional>

class ProjektOperationen;
class QWidget;

// The sheets that create the upper levels of a project's tree. Each opens modal over `eltern`,
// writes on confirm and calls `angelegt` with the new node's id once the project holds it;
// closing the sheet writes nothing and calls nothing.
namespace gebaeudesheets {

using Angelegt = std::function<void(const QString &id)>;

void grundstueckAnlegen(QWidget *eltern,
                        ProjektOperationen &operationen,
                        const QString &projektId,
                        Angelegt angelegt);
// `grundstueck` names the site the building goes on.
void gebaeudeAnlegen(QWidget *eltern,
                     ProjektOperationen &operationen,
                     const projekte::KnotenPfad &grundstueck,
                     Angelegt angelegt);
// `gebaeude` names the building the floor goes in.
void etageAnlegen(QWidget *eltern,
                  ProjektOperationen &operationen,
                  const projekte::KnotenPfad &gebaeude,
                  Angelegt angelegt);

} // namespace gebaeudesheets
