#pragma once

#include "logik/plan/OeffnungsSymbol.h"
#include "logik/plan/PlanEingabe.h"
#include "models/projekt/WandOeffnung.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QRgb>

// What the plan's layers and its painter share: the outline colours, pens at the plan's scale,
// outline labels and edge lengths, and the symbol of an opening.
namespace plan::malteile {

inline constexpr QRgb farbeGelaende = 0xFF2ECC71;
inline constexpr QRgb farbeGebaeude = 0xFF00838F;
inline constexpr QRgb farbeRaum = 0xFFF39C12;
inline constexpr QRgb farbeZone = 0xFFE74C3C;
inline constexpr QRgb farbeAkzent = 0xFF00ACC1;
inline constexpr QRgb farbeAuswahl = 0xFFF39C12;
inline constexpr QRgb farbeGeist = 0xFF90CAF9;
inline constexpr QRgb farbeWeiss = 0xFFFFFFFF;
inline constexpr QRgb farbeNotleuchte = 0xFF2ECC71;
// Grids thin out once their lines would lie closer than this on screen.
inline constexpr double rasterMindestAbstandPx = 4;

// `argb` at `anteil` of its opacity
[[nodiscard]] QColor farbe(QRgb argb, double anteil);
// a cosmetic pen `breitePx` wide at the plan's scale
[[nodiscard]] QPen stift(const PlanEingabe &e, QRgb argb, double anteil, double breitePx);
[[nodiscard]] bool istAchsenRechteck(const QList<QPointF> &punkte, const QRectF &box);
// where the labels of the rooms (and, with `mitGebaeuden`, of the buildings) sit, so other labels
// keep clear of them
[[nodiscard]] QList<QRectF> innereLabels(const PlanEingabe &e, bool mitGebaeuden);
void zeichneLabel(QPainter &m,
                  const PlanEingabe &e,
                  const Umriss &u,
                  QRgb argb,
                  double yVersatz,
                  const QList<QRectF> &belegt = {});
void zeichneKantenLaengen(QPainter &m,
                          const PlanEingabe &e,
                          const QList<QPointF> &punkte,
                          QRgb argb);
void zeichnePolygonListe(QPainter &m,
                         const PlanEingabe &e,
                         const QList<Umriss> &liste,
                         QRgb argb,
                         bool mitLabel,
                         double yVersatz);
void zeichneOeffnung(QPainter &m,
                     const PlanEingabe &e,
                     const oeffnungssymbol::Kante &k,
                     const WandOeffnung &o);

} // namespace plan::malteile
