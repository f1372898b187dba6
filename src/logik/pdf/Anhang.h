#pragma once

#include "kern/Ergebnis.h"

#include <QByteArray>

namespace pdf {

// `haupt` with the pages of `anhang` behind its own, each page keeping its size; the details
// (title, author, identifier) stay those of `haupt`.
[[nodiscard]] Ergebnis<QByteArray> mitAnhang(const QByteArray &haupt, const QByteArray &anhang);

// `haupt` with the pages of `einschub` in front of its page `vorSeite` (from 0); behind its
// last page when `vorSeite` is not one of them.
[[nodiscard]] Ergebnis<QByteArray>
mitEinschub(const QByteArray &haupt, const QByteArray &einschub, int vorSeite);

} // namespace pdf
