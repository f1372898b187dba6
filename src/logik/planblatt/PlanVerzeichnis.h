#pragma once

#include "models/projekt/PlanMetadaten.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

// The plan directory: an A4 page listing sheets one row each, titles wrapped in their column.
// A directory longer than a page goes on over further pages, each with its head and the
// table's header row.
namespace planblatt {

// A4 portrait in points
[[nodiscard]] QSizeF verzeichnisSeitePt();
// The first row of each page, in order; one page for an empty list.
[[nodiscard]] QList<qsizetype>
verzeichnisSeitenAnfaenge(const QList<plandaten::PlanMetadaten> &plaene,
                          const QString &projekt,
                          const QStringList &massstabTexte = {});
// Page `seite` (from 0) of the directory, the rows its share of `anfaenge` gives. A text of
// `massstabTexte` stands for its sheet's scale label: a plan fitted to its sheet says so.
void maleVerzeichnisSeite(QPainter &m,
                          const QList<plandaten::PlanMetadaten> &plaene,
                          const QString &projekt,
                          const QList<qsizetype> &anfaenge,
                          int seite,
                          const QStringList &massstabTexte = {});

} // namespace planblatt
