#include "logik/belege/Belegfluss.h"

#include "kern/Datum.h"
#include "kern/Geld.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString flussSchluessel(const QString &art, const QString &id)
{
    return art + QChar(0x0001) + id;
}

} // namespace

namespace belegfluss {

QList<BelegKnoten> zusammenhang(const QList<BelegArt> &arten,
                                const QList<BelegKnoten> &belege,
                                const QList<Start> &start)
{
    QHash<QString, const BelegArt *> artVon;
    for (const BelegArt &a : arten)
        artVon.insert(a.art, &a);
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < belege.size(); ++i)
        index.insert(flussSchluessel(belege[i].art, belege[i].id), i);

    // Undirected adjacency over documents and the targets they name, present or not, in the
    // order the references were read.
    QHash<QString, QList<QString>> nachbarn;
    const auto kante = [&nachbarn](const QString &a, const QString &b) {
        QList<QString> &vonA = nachbarn[a];
        if (!vonA.contains(b))
            vonA << b;
        QList<QString> &vonB = nachbarn[b];
        if (!vonB.contains(a))
            vonB << a;
    };
    for (const BelegKnoten &b : belege) {
        const BelegArt *art = artVon.value(b.art);
        if (!art || !art->imGraph)
            continue;
        for (const BelegReferenz &r : art->referenzen) {
            const QString ziel = b.referenzen.value(r.feld);
            if (!ziel.isEmpty())
                kante(flussSchluessel(b.art, b.id), flussSchluessel(r.zielArt, ziel));
        }
    }

    QList<QString> gefunden;
    QSet<QString> gesehen;
    QList<QString> stapel;
    for (const Start &s : start) {
        const QString k = flussSchluessel(s.art, s.id);
        if (!gesehen.contains(k)) {
            gesehen.insert(k);
            gefunden << k;
            stapel << k;
        }
    }
    // Depth first from the last start; each node leaves the stack once, so the work is linear.
    while (!stapel.isEmpty()) {
        const QString k = stapel.takeLast();
        for (const QString &n : nachbarn.value(k)) {
            if (gesehen.contains(n))
                continue;
            gesehen.insert(n);
            gefunden << n;
            stapel << n;
        }
    }
    QList<BelegKnoten> ergebnis;
    for (const QString &k : std::as_const(gefunden)) {
        const auto i = index.constFind(k);
        if (i != index.cend())
            ergebnis << belege[i.value()];
    }
    return ergebnis;
}

QList<BelegKnoten> zusammenhang(const QList<BelegArt> &arten,
                                const QList<BelegKnoten> &belege,
                                const QString &startArt,
                                const QString &startId)
{
    return zusammenhang(arten, belege, QList<Start> {{startArt, startId}});
}

Ansicht ansicht(const QList<BelegArt> &arten,
                const QList<BelegKnoten> &belege,
                const QHash<QString, QString> &projektNamen,
                const Auswahl &auswahl)
{
    QHash<QString, const BelegArt *> artVon;
    for (const BelegArt &a : arten)
        artVon.insert(a.art, &a);
    // The documents in the order of their kinds, so that starts and the head card's project
    // follow the descriptors' order.
    QList<BelegKnoten> geordnet;
    for (const BelegArt &a : arten)
        for (const BelegKnoten &b : belege)
            if (b.art == a.art)
                geordnet << b;

    const bool belegModus = !auswahl.belegArt.isEmpty() && !auswahl.belegId.isEmpty();
    QList<Start> start;
    if (belegModus) {
        start << Start {auswahl.belegArt, auswahl.belegId};
    } else if (!auswahl.projektId.isEmpty()) {
        for (const BelegKnoten &b : std::as_const(geordnet)) {
            const BelegArt *a = artVon.value(b.art);
            if (a && a->imGraph && b.projektId == auswahl.projektId)
                start << Start {b.art, b.id};
        }
    }
    QList<BelegKnoten> gezeigt =
        start.isEmpty() ? QList<BelegKnoten>() : zusammenhang(arten, geordnet, start);
    // Documents outside the graph belong to the project's flow only.
    gezeigt.erase(std::remove_if(gezeigt.begin(),
                                 gezeigt.end(),
                                 [&](const BelegKnoten &b) {
                                     const BelegArt *a = artVon.value(b.art);
                                     return !a || !a->imGraph;
                                 }),
                  gezeigt.end());
    if (!belegModus && !auswahl.projektId.isEmpty())
        for (const BelegKnoten &b : std::as_const(geordnet)) {
            const BelegArt *a = artVon.value(b.art);
            if (a && !a->imGraph && b.projektId == auswahl.projektId)
                gezeigt << b;
        }

    Ansicht ansicht;
    QString projektId = auswahl.projektId;
    if (projektId.isEmpty()) {
        for (const BelegArt &a : arten) {
            if (!a.projektKopf)
                continue;
            for (const BelegKnoten &b : std::as_const(gezeigt))
                if (b.art == a.art && !b.projektId.isEmpty()) {
                    projektId = b.projektId;
                    break;
                }
            if (!projektId.isEmpty())
                break;
        }
    }
    if (!projektId.isEmpty() && projektNamen.contains(projektId))
        ansicht.projekt = Projekt {projektId, projektNamen.value(projektId)};
    ansicht.untertitel = ansicht.projekt ? ansicht.projekt->name
        : belegModus                     ? u"Verknüpfte Belege"_s
                                         : u"Projekt"_s;

    for (const BelegKnoten &b : std::as_const(gezeigt)) {
        const BelegArt *a = artVon.value(b.art);
        Zeile z;
        z.datum = b.datum;
        z.darstellung = a->darstellungFuer(b.variante);
        z.nummer = b.nummer;
        z.partner = b.partner.isEmpty() ? u"—"_s : b.partner;
        z.status = a->statusLabel(b.status);
        z.betragInCent = b.betragInCent;
        z.route = QString(a->route).replace(u":id"_s, b.id);
        ansicht.zeilen << z;
    }
    std::stable_sort(ansicht.zeilen.begin(),
                     ansicht.zeilen.end(),
                     [](const Zeile &x, const Zeile &y) { return x.datum > y.datum; });
    for (qsizetype i = 0; i < ansicht.zeilen.size(); ++i)
        ansicht.zeilen[i].mitArt = i == 0
            || ansicht.zeilen[i].darstellung.label != ansicht.zeilen[i - 1].darstellung.label;
    return ansicht;
}

QString betragText(qint64 cent)
{
    // the same form as every other amount on the user's screen
    return geld::formatiere(cent);
}

} // namespace belegfluss
