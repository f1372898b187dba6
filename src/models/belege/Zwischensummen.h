#pragma once

#include <QList>
#include <QtGlobal>

// What each subtotal of a priced line list stands for: the lines carrying an amount since the
// previous subtotal or the start of the list; headings and the blank row kept ready add
// nothing. The page that edits the lines and the paper that prints them show this one figure.
namespace zwischensummen {

// One value per line, in the list's order: the amount for a subtotal line, 0 for every other.
template <typename P> [[nodiscard]] QList<qint64> je(const QList<P> &positionen)
{
    using Typ = decltype(P::typ);
    QList<qint64> betraege(positionen.size(), 0);
    qint64 laufend = 0;
    for (qsizetype i = 0; i < positionen.size(); ++i) {
        const P &p = positionen[i];
        if (p.istLeerSkelett() || p.typ == Typ::ueberschrift)
            continue;
        if (p.typ == Typ::zwischensumme) {
            betraege[i] = laufend;
            laufend = 0;
            continue;
        }
        laufend += p.gesamtSummeInCent();
    }
    return betraege;
}

// The net sum of a line list: each line's own amount. Headings, subtotals and the blank row
// kept ready add nothing, whatever a line of theirs holds; a kind without such lines adds all.
template <typename P> [[nodiscard]] qint64 netto(const QList<P> &positionen)
{
    qint64 summe = 0;
    for (const P &p : positionen) {
        if constexpr (requires { p.traegtBetrag(); })
            if (!p.traegtBetrag() || p.istLeerSkelett())
                continue;
        summe += p.gesamtSummeInCent();
    }
    return summe;
}

} // namespace zwischensummen
