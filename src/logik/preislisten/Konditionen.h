#pragma once

#include "models/lieferanten/LieferantModel.h"

#include <QList>
#include <QString>

#include <utility>

// A wholesaler's purchase price from its list price: the conditions of the article's discount
// group, taken one after the other.
namespace preislisten {

// The group's condition; a wholesaler without groups applies its global condition to every
// article, one with groups but not this one gives no discount.
[[nodiscard]] LieferantKondition
konditionFuer(const LieferantKondition &global,
              const QList<std::pair<QString, LieferantKondition>> &gruppen,
              const QString &gruppe);

// List price × (1 − discount 1) × (1 − discount 2) × (1 − bonus), half away from zero to cents.
[[nodiscard]] qint64 nettoEkCent(const LieferantKondition &k, qint64 listenpreisCent);

// "  (−10% · −5% · −2% Bonus)", "  (keine Konditionen)" when all three are 0.
[[nodiscard]] QString konditionsText(const LieferantKondition &k);

} // namespace preislisten
