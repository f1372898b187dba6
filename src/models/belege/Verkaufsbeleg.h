#pragma once

#include "kern/json/Rest.h"
#include "models/belege/BelegKopf.h"
#include "models/belege/Zwischensummen.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// What a priced document for a customer (a quote, an order) holds whatever its kind: the head,
// its id and number, project and customer, when it was made and last changed, its lines in
// document order and the keys of newer builds. Its sums are worked out from the lines here
// alone, so that every page and paper shows the same figure.
template <typename Position> struct Verkaufsbeleg : BelegKopf
{
    QString id;
    // empty until the company counter gave one
    QString nummer;
    std::optional<QString> projektId;
    std::optional<QString> kundeId;
    QDateTime erstelltAm;
    QDateTime geaendertAm;
    QList<Position> positionen;
    json::Rest extras;

    bool operator==(const Verkaufsbeleg &) const = default;

    // Headings, subtotals and the empty quick-entry row carry nothing, nor does a line its
    // kind does not bill.
    [[nodiscard]] qint64 nettoSummeInCent() const { return zwischensummen::netto(positionen); }
    // one rate on the net total; none for small businesses and reverse charge
    [[nodiscard]] qint64 mwstInCent() const { return mwstAuf(nettoSummeInCent()); }
    [[nodiscard]] qint64 bruttoSummeInCent() const { return nettoSummeInCent() + mwstInCent(); }
    // the lines that still need an article or a price, as the kind's line says
    [[nodiscard]] qint64 anzahlOffenerZuordnungen() const
    {
        return std::ranges::count_if(positionen, &Position::ohneZuordnung);
    }
};
