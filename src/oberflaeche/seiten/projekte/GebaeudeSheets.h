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

// The edit sheets of a stored site, building or floor, found by `pfad`; each writes its fields
// onto the node as the project then holds it. A node no longer stored opens nothing.
void grundstueckBearbeiten(QWidget *eltern,
                           ProjektOperationen &operationen,
                           const projekte::KnotenPfad &grundstueck);
// also sets the height of every floor of the building
void gebaeudeBearbeiten(QWidget *eltern,
                        ProjektOperationen &operationen,
                        const projekte::KnotenPfad &gebaeude);
void etageBearbeiten(QWidget *eltern,
                     ProjektOperationen &operationen,
                     const projekte::KnotenPfad &etage);

// Copies the floor `etage` names (its full path) right above itself, under the name and with
// the parts the user chooses; `angelegt` gets the copy's id. Edits of the floor still waiting
// for their turn are stored first, since the copy queues behind them.
void etageDuplizieren(QWidget *eltern,
                      ProjektOperationen &operationen,
                      const projekte::KnotenPfad &etage,
                      Angelegt angelegt);

} // namespace gebaeudesheets
