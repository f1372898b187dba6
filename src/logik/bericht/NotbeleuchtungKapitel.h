#pragma once

#include "logik/bericht/BerichtDokument.h"

namespace bericht {

struct BerichtKontext;

inline const QString notbeleuchtungTitel =
    QStringLiteral("Notbeleuchtung & Rettungszeichen (DIN EN 1838)");

// Whether the project has anything the chapter would show: emergency luminaires, exit signs,
// escape routes or anti-panic areas.
[[nodiscard]] bool hatNotbeleuchtung(const BerichtKontext &kontext);

// The escape routes and anti-panic areas judged against DIN EN 1838, and the inventory of
// emergency luminaires and exit signs.
[[nodiscard]] Kapitel notbeleuchtungKapitel(const BerichtKontext &kontext);

} // namespace bericht
