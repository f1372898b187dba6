#pragma once

#include "logik/verteiler/Besteckung.h"
#include "logik/verteiler/BoardRef.h"
#include "logik/verteiler/Mindestausstattung.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reading a board's fitting from the project tree and gathering the inputs of its minimum
// equipment, shared by the board state, the side panel and the auto-fill.
namespace verteiler {

struct GeladeneBesteckung
{
    Besteckung besteckung;
    int reihenAnzahl = reihenUv;
    // false: the project or the board is not there
    bool gefunden = false;
};

[[nodiscard]] const ProjektModel *projektMitId(const QList<ProjektModel> &liste, const QString &id);
[[nodiscard]] const UnterverteilungInstanz *unterverteilung(const ProjektModel &p,
                                                            const QString &id);

// An empty cabinet gets its generated minimum equipment; a stored one keeps its meters and is
// topped up to the configured count; every cabinet has its APZ field.
[[nodiscard]] GeladeneBesteckung
besteckungLaden(const ProjektModel &projekt, const BoardRef &board, const AfddPruefung &afdd);

// The devices a board holds, and before it is fitted those the take-over of its minimum
// equipment fits: the one source of every summary of the board. A board combined with the house
// connection is fitted in its building's meter cabinet. Arc-fault duty is judged as the board
// editor judges it. None for a board the project does not hold.
[[nodiscard]] std::optional<Besteckung> geraeteDerUv(const ProjektModel &projekt,
                                                     const QString &uvId);

// The protective devices of `geraeteDerUv` that every summary of a board shows (house-connection
// card, report), so an unfitted board names the circuits assigned to it.
[[nodiscard]] std::optional<Schutzgeraete> schutzgeraeteVon(const ProjektModel &projekt,
                                                            const QString &uvId);

// Arc-fault duty of a room as the board editor applies it: required by its building's rules.
[[nodiscard]] AfddPruefung afddPflichtIn(const ProjektModel &projekt);

// The minimum equipment of a board; empty when the board or its rooms are not there.
[[nodiscard]] Besteckung mindestausstattungFuer(const ProjektModel &projekt,
                                                const BoardRef &board,
                                                const AfddPruefung &afdd);

// The editor opened on one board: the project's boards in the editor's order, standing on that
// board; a board the list leaves out (a combined board) comes first.
[[nodiscard]] SchaltschrankEditorParams editorParamsAuf(const ProjektModel &projekt,
                                                        const QString &boardId);

// The house-connection configuration of a building: its own, the combined board's or its
// site's, else the first site's that has one.
[[nodiscard]] std::optional<HakKonfiguration> hakKonfigurationFuer(const ProjektModel &projekt,
                                                                   const GebaeudeModel *gebaeude);

} // namespace verteiler
