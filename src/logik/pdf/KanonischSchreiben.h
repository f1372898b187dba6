#pragma once

#include <QByteArray>

class QPDF;

namespace pdf {

// Writes `pdf` in a canonical object order (deterministic identifier, no object streams,
// compressed streams), straight into the returned array: no buffer of qpdf's own and no copy
// of it, which for a report of forty photos were two more copies of the whole file.
// `groesseEtwa`: the expected size, reserved at once. Throws what qpdf throws.
[[nodiscard]] QByteArray schreibeKanonisch(QPDF &pdf, qsizetype groesseEtwa);

} // namespace pdf
