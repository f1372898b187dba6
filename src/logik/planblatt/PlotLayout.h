#pragma once

#include "logik/planblatt/PlanRenderer.h"
#include "models/projekt/PlanMetadaten.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

// The furniture of a plot sheet: title block, scale stamp, north arrow and legend, each a block
// of its own size that the sheet sets into one of its corners. Lengths in points.
namespace planblatt {

inline constexpr double ptProMm = 72.0 / 25.4;
inline constexpr double blattRandMm = 10;
// kept below the plan for the stamp and the title block's foot
inline constexpr double planFussMm = 50;
inline constexpr double nordpfeilSeiteMm = 30;
inline constexpr double legendeBreiteMm = 80;

// 180 mm on A0 to A2, 130 mm on A3 and A4
[[nodiscard]] double plankopfBreiteMm(plandaten::NormPapierformat format);

// The graphic scale bar of a scale: the length it stands for and its width on paper.
struct SkalierStrich
{
    double laengeM = 0;
    double breiteMm = 0;
    // "5 m", "0.5 m"
    QString beschriftung;
};
[[nodiscard]] SkalierStrich skalierStrich(plandaten::PlanMassstab massstab);

// `punkt` relative to `mitte`, y counted upwards, turned clockwise on the page by `grad`;
// the result in page coordinates (y downwards).
[[nodiscard]] QPointF rotiert(QPointF mitte, QPointF punkt, double grad);

// What the title block and the directory say of a scale: the label, or "n. M." (not to scale)
// for a plan fitted to its sheet.
[[nodiscard]] QString massstabText(std::optional<plandaten::PlanMassstab> massstab);

[[nodiscard]] double plankopfHoehePt(const plandaten::PlanMetadaten &plan, double breitePt);
void malePlankopf(QPainter &m,
                  const QRectF &r,
                  const plandaten::PlanMetadaten &plan,
                  std::optional<plandaten::PlanMassstab> massstab);
// The revisions a title block lists: the last five.
[[nodiscard]] QList<RevisionsEintrag> gezeigteRevisionen(const plandaten::PlanMetadaten &plan);

[[nodiscard]] double legendenHoehePt(const QList<LegendenEintrag> &eintraege);
void maleLegendenBlock(QPainter &m, const QRectF &r, const QList<LegendenEintrag> &eintraege);

void maleNordpfeil(QPainter &m, const QRectF &r, double nordwinkelGrad);

[[nodiscard]] QSizeF stempelGroesse(std::optional<plandaten::PlanMassstab> massstab);
void maleStempel(QPainter &m, const QRectF &r, std::optional<plandaten::PlanMassstab> massstab);

// Where each block of a sheet lies on a page of `seitePt`.
struct BlattAufteilung
{
    // inside the margins; everything is clipped to it
    QRectF flaeche;
    // the plan is fitted or scaled into it and centred
    QRectF planBox;
    QRectF plankopf;
    QRectF stempel;
    QRectF nordpfeil;
    // only with at least one entry
    std::optional<QRectF> legende;

    // The blocks that stand over the plan box.
    [[nodiscard]] QList<QRectF> ueberPlan() const;
    // The largest part of the plan box clear of every block for contents of `inhalt`'s
    // proportions: on A4 the title block is taller than the foot below the box, and the rooms
    // go beside or above it instead of under it. The whole box for an empty size.
    [[nodiscard]] QRectF freiFuer(const QSizeF &inhalt) const;
};
// The same for any box and blocks.
[[nodiscard]] QRectF
freieFlaeche(const QRectF &box, const QList<QRectF> &bloecke, const QSizeF &inhalt);
[[nodiscard]] BlattAufteilung blattAufteilung(const QSizeF &seitePt,
                                              const plandaten::PlanMetadaten &plan,
                                              const QList<LegendenEintrag> &legende,
                                              std::optional<plandaten::PlanMassstab> massstab);

} // namespace planblatt
