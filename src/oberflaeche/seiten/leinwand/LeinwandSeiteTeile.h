#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"

#include <QList>
#include <QString>

#include <optional>

// What the files of `LeinwandSeite` share: the page is built, calculates and serves its panels
// in files of their own.
namespace leinwandseite {

// a deletion's notice stays a little longer than others, so its undo can be reached
inline constexpr int loeschHinweisDauerMs = 3500;

[[nodiscard]] std::optional<projekte::KnotenPfad>
etagenPfad(const QList<ProjektModel> &liste, const QString &projektId, const QString &etageId);
[[nodiscard]] QString etagenTitel(const QList<ProjektModel> &liste,
                                  const projekte::KnotenPfad &pfad);
// A building or site shown whole: its own name, the kind when it has none.
[[nodiscard]] QString ebenenTitel(const QList<ProjektModel> &liste,
                                  const projekte::KnotenPfad &ebene);

} // namespace leinwandseite
