#include "logik/belege/Belegfluss.h"

#include <QSet>

namespace belegfluss {

QList<BelegKnoten> zusammenhang(const QList<BelegArt> &arten,
                                const QList<BelegKnoten> &belege,
                                const QString &startArt,
                                const QString &startId)
{
    const auto schluessel = [](const QString &art, const QString &id) {
        return art + QChar(0x0001) + id;
    };
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < belege.size(); ++i)
        index.insert(schluessel(belege[i].art, belege[i].id), i);
    QHash<QString, const BelegArt *> artVon;
    for (const BelegArt &a : arten)
        artVon.insert(a.art, &a);

    // Undirected adjacency from the reference fields each descriptor declares.
    QList<QList<qsizetype>> nachbarn(belege.size());
    for (qsizetype i = 0; i < belege.size(); ++i) {
        const BelegArt *art = artVon.value(belege[i].art);
        if (!art)
            continue;
        for (const BelegReferenz &r : art->referenzen) {
            const QString ziel = belege[i].referenzen.value(r.feld);
            if (ziel.isEmpty())
                continue;
            const auto j = index.constFind(schluessel(r.zielArt, ziel));
            if (j == index.cend())
                continue;
            nachbarn[i] << j.value();
            nachbarn[j.value()] << i;
        }
    }

    QList<BelegKnoten> ergebnis;
    const auto start = index.constFind(schluessel(startArt, startId));
    if (start == index.cend())
        return ergebnis;
    QSet<qsizetype> gesehen {start.value()};
    QList<qsizetype> warteliste {start.value()};
    for (qsizetype k = 0; k < warteliste.size(); ++k) {
        const qsizetype i = warteliste[k];
        ergebnis << belege[i];
        for (const qsizetype j : std::as_const(nachbarn[i]))
            if (!gesehen.contains(j)) {
                gesehen.insert(j);
                warteliste << j;
            }
    }
    return ergebnis;
}

} // namespace belegfluss
