#pragma once

#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>

// The project's bill of materials as semicolon-separated text for spreadsheets, counted over
// the whole project in eight sections. Fields are written as they stand, never quoted: the
// spreadsheets the contractors use read the "sep=;" line and split on every semicolon.
namespace stueckliste {

[[nodiscard]] QString erstelleStuecklisteCsv(const ProjektModel &projekt,
                                             const QList<LeuchteModel> &katalog);

} // namespace stueckliste
