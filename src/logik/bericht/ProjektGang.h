#pragma once

#include "models/projekt/ProjektModel.h"

#include <QString>

// The one walk every chapter takes through the project: sites, buildings, floors and rooms in
// their stored order.
namespace bericht {

template <typename Etagenweise> void fuerJedeEtage(const ProjektModel &projekt, Etagenweise &&f)
{
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                f(b, e);
}

template <typename Raumweise> void fuerJedenRaum(const ProjektModel &projekt, Raumweise &&f)
{
    fuerJedeEtage(projekt, [&f](const GebaeudeModel &b, const EtageModel &e) {
        for (const RaumModel &r : e.raeume)
            f(b, e, r);
    });
}

// "Haus A – EG", the head a floor's section is found by
[[nodiscard]] inline QString etagenTitel(const GebaeudeModel &b, const EtageModel &e)
{
    return b.bezeichnung + QStringLiteral(" – ") + e.bezeichnung;
}

} // namespace bericht
