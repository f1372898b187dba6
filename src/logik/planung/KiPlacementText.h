#pragma once

#include "models/elemente/KiPlacementAnfrage.h"
#include "models/elemente/KiPlacementVorschlag.h"

#include <QByteArray>
#include <QString>

// The words exchanged with the assisted-placement text service: the prompt, the request body
// and the reading of its answer.
namespace kiplacement {

// At most this many catalogue entries are written into the prompt.
inline constexpr int hoechstensKandidatenImPrompt = 50;

[[nodiscard]] QString anfrageText(const KiPlacementAnfrage &anfrage);
// {"contents":[{"parts":[{"text": prompt}]}]} as compact UTF-8
[[nodiscard]] QByteArray anfrageKoerper(const QString &prompt);
// The text of the first candidate's first part; empty when any step is missing. Throws
// json::LeseFehler when the body is no JSON.
[[nodiscard]] QString antwortText(const QByteArray &koerper);
// Removes the code-fence markers and trims.
[[nodiscard]] QString bereinige(const QString &antwort);

} // namespace kiplacement
