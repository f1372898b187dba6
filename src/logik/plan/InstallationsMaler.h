#pragma once

#include "models/elemente/WandauslassFeldTyp.h"

#include <QPointF>
#include <QString>

class QPainter;
struct WandauslassInstanz;

namespace plan {

struct Ansicht;
struct PlanEingabe;
class StempelSpeicher;

// The two texts the plan shows for a kind of wall-outlet field: a short text inside the symbol
// and a badge under it; either may be empty.
struct FeldTexte
{
    QString kurz;
    QString abzeichen;

    bool operator==(const FeldTexte &) const = default;
};
[[nodiscard]] FeldTexte feldTexte(WandauslassFeldTyp typ);
// The kind an outlet shows: its first field, upper row first; a socket when it has none.
[[nodiscard]] WandauslassFeldTyp symbolFeld(const WandauslassInstanz &w);
// The text inside an outlet's symbol: its number without a leading "WA" and the hyphens and
// spaces after it ("WA-12" shows "12"), else the short text of its kind.
[[nodiscard]] QString wandauslassText(const WandauslassInstanz &w);

// The installation layer of the plan: wall outlets drawn 0.15 m into their room, sensors with
// their range, junction boxes chained from the nearest sub-distribution board, the boards and
// heating-circuit manifolds, and the tool previews of a board and a manifold.
// With `stempel`, each outlet marker look is drawn once and blitted.
void zeichneWandauslaesse(QPainter &maler,
                          const PlanEingabe &e,
                          StempelSpeicher *stempel = nullptr);
void zeichneSensoren(QPainter &maler, const PlanEingabe &e);
void zeichneVerteilung(QPainter &maler, const PlanEingabe &e);
// The board and manifold symbols centred on `mitte`; half transparent for a placement preview.
enum class SymbolArt { normal, halbtransparent };
enum class Verteilerart { unterverteilung, heizkreisverteiler };
struct VerteilerSymbol
{
    QPointF mitte;
    Verteilerart verteiler = Verteilerart::unterverteilung;
    SymbolArt art = SymbolArt::normal;
    bool ausgewaehlt = false;
    QString label;
};
void zeichneVerteilerSymbol(QPainter &maler, const Ansicht &ansicht, const VerteilerSymbol &s);

} // namespace plan
