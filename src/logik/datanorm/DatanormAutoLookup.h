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
// number, none when no hit has it. For the catalogue's rows and the document lines' trade
// articles alike (number, access and price per piece).
template <typename Treffer>
[[nodiscard]] std::optional<Treffer>
waehleAus(const QList<Treffer> &treffer, const QString &nummer, bool vieleZugaenge)
{
    if (treffer.isEmpty())
        return std::nullopt;
    if (!vieleZugaenge) {
        for (const Treffer &t : treffer)
            if (t.artikelNummer == nummer)
                return t;
        return treffer.first();
    }
    // Only the same article compares by price: a text or EAN hit of another number would link
    // the line to a different article at its price.
    std::optional<Treffer> bester;
    std::optional<Treffer> ohnePreis;
    for (const Treffer &t : treffer) {
        if (t.artikelNummer != nummer)
            continue;
        const qint64 p = t.effektiverPreisProStueckInCent();
        if (p <= 0) {
            if (!ohnePreis)
                ohnePreis = t;
            continue;
        }
        if (!bester || p < bester->effektiverPreisProStueckInCent())
            bester = t;
    }
    return bester ? bester : ohnePreis;
}

[[nodiscard]] inline std::optional<DatanormArtikelZeile>
waehle(const QList<DatanormArtikelZeile> &treffer, const QString &nummer, bool vieleZugaenge)
{
    return waehleAus(treffer, nummer, vieleZugaenge);
}

// Whether the lookup works on the line: it names its source's article number and links no own
// article yet.
[[nodiscard]] bool brauchtSuche(const AngebotPosition &zeile);
// The search limit: wider when several accesses are compared by price.
[[nodiscard]] int suchGrenze(bool vieleZugaenge);

// The line linked to the own article the chosen hit became: its id and purchase price, the
// hit's access when several compete, the article's supplier when the line names none, and the
// sale price free to follow purchase price and markup again.
[[nodiscard]] AngebotPosition verknuepft(const AngebotPosition &zeile,
                                         const EigenerArtikel &eigen,
                                         const QString &zugangId,
                                         bool vieleZugaenge);

// The lines in their order, each unchanged or linked; one line's failure leaves that line.
[[nodiscard]] QList<AngebotPosition>
verknuepfe(const QList<AngebotPosition> &zeilen, int zugaenge, const Dienste &dienste);

} // namespace datanormlookup
