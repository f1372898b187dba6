#pragma once

#include "kern/Ergebnis.h"
#include "logik/planblatt/PlanRenderer.h"
#include "models/projekt/PlanMetadaten.h"
#include "models/projekt/ProjektModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

// Plot sheets: a floor's plan at a standard scale on A3 to A0, with title block, legend and a
// directory of the sheets in front.
namespace planblatt {

[[nodiscard]] QPageSize::PageSizeId seitenGroesse(plandaten::NormPapierformat format);
// "A2" → A2, "a4" → A4; A3 for any other text
[[nodiscard]] plandaten::NormPapierformat formatAus(const QString &text);
// The kind a sheet of this plan prints as.
[[nodiscard]] plandaten::PlanArt planArtVon(PlanArt art);

struct PlotSeite
{
    PlanArt art = PlanArt::beleuchtung;
    QString gebaeude;
    EtageModel etage;
    // number, title, paper, scale and title block: what the sheet and the directory print
    plandaten::PlanMetadaten plan;
};

// What belongs to the set as a whole rather than to one sheet.
struct PlotAngaben
{
    // heads the directory
    QString projekt;
    // inside a larger document: its page number of the directory and its page count, printed
    // in the bottom margin of every page; 0 for a set of its own
    int ersteSeite = 0;
    int seitenGesamt = 0;
    // the directory's pages in front of the sheets
    bool mitVerzeichnis = true;
};

// The A4 pages the directory of `seiten` takes, its titles wrapped in their column.
[[nodiscard]] int verzeichnisSeiten(const QList<PlotSeite> &seiten, const QString &projekt);

// One landscape sheet per floor with a plan and per kind, numbered through the project in the
// walk's order with the floor's code from its number: P-EG-001, P-EG-002, P-1OG-003, P-1UG-…
// The title block names the project's client, the project and its address, and the planning
// office `planungsbuero`; the sheets are first issued at `erstAusgabe` (now when not valid) and
// carry the largest scale at which their floor's rooms stand clear of the sheet's corner
// blocks, else they are fitted to the box's free part and say they are not to scale.
[[nodiscard]] QList<PlotSeite> plotSeiten(const ProjektModel &projekt,
                                          const QList<PlanArt> &arten,
                                          plandaten::NormPapierformat format,
                                          const QString &planungsbuero = {},
                                          const QDateTime &erstAusgabe = {});

// The largest of 1:50, 1:100, 1:200, 1:500, 1:1000 at which the floor fits `flaechePt`;
// 0 when it fits none.
[[nodiscard]] int massstabFuer(const EtageModel &etage, const QSizeF &flaechePt);
// The same for a box whose corners `frei` keep covered: the largest at which the floor's rooms
// have a place in `box` clear of every one of them; 0 when there is none.
[[nodiscard]] int
massstabFuer(const EtageModel &etage, const QRectF &box, const QList<QRectF> &frei);
// The scale the sheet is drawn at: its record's, when the floor fits the sheet at it; none
// when the plan has to be fitted to the sheet.
[[nodiscard]] std::optional<plandaten::PlanMassstab> gezeichneterMassstab(const PlotSeite &seite);

// The legend of a kind's sheet: escape and fire-protection sheets list the floor's safety signs,
// one row per ISO 7010 code in the order first placed ("E001  Notausgang links"), the fire
// protection sheet only its F signs; every other kind has none, and neither has a floor
// without signs.
[[nodiscard]] QList<LegendenEintrag> plotLegende(PlanArt art, const EtageModel &etage);

// Where the sheet on a page of `seitePt` draws its floor: at its scale or fitted, in the part
// of the plan's box its corner blocks leave free. None for a floor without a plan.
[[nodiscard]] std::optional<Abbildung> blattAbbildung(const QSizeF &seitePt,
                                                      const PlotSeite &seite);
// The sheet on a page of `seitePt`: the plan at its scale (fitted when it does not fit), then
// title block, scale stamp, north arrow and, with entries, the legend in the four corners.
void maleBlatt(QPainter &m, const QSizeF &seitePt, const PlotSeite &seite);

// The plan directory first (unless left out), then every sheet on a page of its own format.
// Fails when there is no sheet or the writer fails.
[[nodiscard]] Ergebnis<QByteArray> plotPdf(const QList<PlotSeite> &seiten,
                                           const PlotAngaben &angaben);

} // namespace planblatt
