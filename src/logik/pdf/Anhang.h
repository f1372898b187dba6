#pragma once

#include "kern/Ergebnis.h"

#include <QByteArray>

namespace pdf {

// `haupt` with the pages of `anhang` behind its own, each page keeping its size; the details
// (title, author, identifier) stay those of `haupt`.
[[nodiscard]] Ergebnis<QByteArray> mitAnhang(const QByteArray &haupt, const QByteArray &anhang);

} // namespace pdf
