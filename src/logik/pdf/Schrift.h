#pragma once

#include <QFont>
#include <QStringList>

namespace pdf {

struct TextStil;

// The document theme: Roboto in four faces, DejaVu Sans for characters Roboto lacks, both from
// the application's own assets so every PDF embeds the same fonts on every machine.
// Registers the fonts on first use; empty when the assets could not be loaded.
[[nodiscard]] QStringList schriftFamilien();

// Face and size of a text style; letter spacing is the measuring's business.
[[nodiscard]] QFont schrift(const TextStil &stil);

} // namespace pdf
