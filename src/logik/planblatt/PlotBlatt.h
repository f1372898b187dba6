#pragma once

#include "kern/Ergebnis.h"
#include "logik/planblatt/PlanRenderer.h"
#include "models/projekt/ProjektModel.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QString>

class QPainter;

// Plot sheets: a floor's plan at a standard scale on A3 to A0, with title block, legend and a
// directory of the sheets in front.
namespace planblatt {

enum class BlattFormat { a4, a3, a2, a1, a0 };

[[nodiscard]] QPageSize::PageSizeId seitenGroesse(BlattFormat format);
// "A3"
[[nodiscard]] QString formatText(BlattFormat format);
// "A2" → A2, "A4" → A4; A3 for any other text
[[nodiscard]] BlattFormat formatAus(const QString &text);
// A3 landscape: 420 × 297
[[nodiscard]] QSizeF blattMm(BlattFormat format, bool quer);

struct PlotSeite
{
    PlanArt art = PlanArt::beleuchtung;
    QString gebaeude;
    EtageModel etage;
    BlattFormat format = BlattFormat::a3;
    bool quer = true;
    // "P-EG-001"
    QString planNr;
};

struct PlotAngaben
{
    QString projekt;
    QString firma;
    QDate datum;
    // the revision letter, "a" for the first edition
    QString index = QStringLiteral("a");
    // inside a larger document: its page number of the directory and its page count, printed
    // at the foot of every sheet; 0 for a set of its own
    int ersteSeite = 0;
    int seitenGesamt = 0;
    // the directory's pages in front of the sheets
    bool mitVerzeichnis = true;
    // the customer, printed as "Bauherr", and the site's address in one line
    QString bauherr {};
    QString adresse {};
};

// The A4 pages the directory of `blaetter` sheets takes: one for up to 40 sheets, one more for
// every further 40.
[[nodiscard]] int verzeichnisSeiten(qsizetype blaetter);

// One sheet per floor with a plan and per kind, numbered through the project in the walk's
// order: P-EG-001, P-EG-002, P-1OG-003 …
[[nodiscard]] QList<PlotSeite>
plotSeiten(const ProjektModel &projekt, const QList<PlanArt> &arten, BlattFormat format);

// The largest of 1:50, 1:100, 1:200, 1:250, 1:500, 1:1000 at which the floor fits `flaechePt`;
// 0 when it fits none.
[[nodiscard]] int massstabFuer(const EtageModel &etage, const QSizeF &flaechePt);

// The sheet's drawing on a page of `seitePt`: frame, plan at its scale, legend and title block
// with "Blatt n / m".
void maleBlatt(QPainter &m,
               const QSizeF &seitePt,
               const PlotSeite &seite,
               const PlotAngaben &angaben,
               int blatt,
               int blaetter);

// The plan directory first (unless left out), then every sheet on a page of its own format.
// Fails when there is no sheet or the writer fails.
[[nodiscard]] Ergebnis<QByteArray> plotPdf(const QList<PlotSeite> &seiten,
                                           const PlotAngaben &angaben);

} // namespace planblatt
