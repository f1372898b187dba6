#pragma once

#include "models/belege/AnfrageModel.h"
#include "models/belege/AngebotModel.h"
#include "models/profil/NutzerprofilModel.h"

#include <QDateTime>
#include <QList>

#include <optional>

// Answered supplier inquiries become one customer quote: the supplier's prices are the quote's
// purchase prices, each line takes the user's markup for its trade, grouped under one heading
// per inquiry and one per trade.
namespace anfragezuangebot {

// The markup of a trade: the profile's, else the defaults a new profile has.
[[nodiscard]] double aufschlag(AnfrageKategorie k, const std::optional<NutzerprofilModel> &profil);
[[nodiscard]] AngebotKategorie kategorie(AnfrageKategorie k);
// "Leuchten", "Kabel & Leitungen"
[[nodiscard]] QString kategorieLabel(AngebotKategorie k);

// Lines of the quote. Subtotal lines of an inquiry are left out: the quote sums by its own.
[[nodiscard]] QList<AngebotPosition> positionen(const QList<AnfrageModel> &anfragen,
                                                const std::optional<NutzerprofilModel> &profil);
// The quote as a draft: customer, texts and head from the first inquiry, the lines above.
// Nothing for an empty list.
[[nodiscard]] std::optional<AngebotModel> angebot(const QList<AnfrageModel> &anfragen,
                                                  const std::optional<NutzerprofilModel> &profil,
                                                  const QDateTime &jetzt);
// An inquiry a quote may be made from: answered (or ordered, or recorded as a supplier quote)
// with every price known.
[[nodiscard]] bool istKonvertierungsbereit(const AnfrageModel &a);

} // namespace anfragezuangebot
