#pragma once

#include "models/belege/AngebotModel.h"
#include "models/datanorm/DatanormArtikelZeile.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Links quote lines that carry only their source's article number to an own article found
// through the DATANORM catalogue. Run in a worker: both services may block.
namespace datanormlookup {

// What the own article catalogue gives back for a chosen trade article.
struct EigenerArtikel
{
    QString id;
    qint64 ekInCent = 0;
    QString standardLieferantId;
};

struct Dienste
{
    // the catalogue search as the pickers use it; throws on failure
    std::function<QList<DatanormArtikelZeile>(const QString &text, int limit)> suche;
    // the own article for a trade article, found or made; throws on failure
    std::function<EigenerArtikel(const DatanormArtikelZeile &)> eigenerArtikel;
    // after each line, linked or not: lines done, lines in all; may be empty
    std::function<void(qsizetype fertig, qsizetype gesamt)> fortschritt;
};

// The search hit a line is linked to: with one access the hit with exactly the line's number,
// else the first; with several accesses the cheapest per piece among the hits with exactly that
// number, none when no hit has it.
[[nodiscard]] std::optional<DatanormArtikelZeile>
waehle(const QList<DatanormArtikelZeile> &treffer, const QString &nummer, bool vieleZugaenge);

// The lines in their order, each unchanged or linked; one line's failure leaves that line.
[[nodiscard]] QList<AngebotPosition>
verknuepfe(const QList<AngebotPosition> &zeilen, int zugaenge, const Dienste &dienste);

} // namespace datanormlookup
