#pragma once

#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>

// Small project trees for the KNX and DALI calculators.
namespace knxwelt {

inline SchaltgruppeModel
gruppe(SteuerungsArt art, const QString &name = QString(), int nr = 1, bool hcl = false)
{
    SchaltgruppeModel g;
    g.id = QStringLiteral("g") + QString::number(nr);
    g.gruppenNummer = nr;
    g.bezeichnung = name;
    g.steuerungsArt = art;
    g.hclAktiv = hcl;
    return g;
}

inline RaumModel raum(const QString &name, QList<SchaltgruppeModel> gruppen = {})
{
    RaumModel r;
    r.id = name;
    r.bezeichnung = name;
    r.schaltgruppen = std::move(gruppen);
    return r;
}

inline LeuchtenInstanz leuchte(const QString &typ = QStringLiteral("typ"),
                               LeuchtenKontext kontext = LeuchtenKontext::allgemein)
{
    LeuchtenInstanz l;
    l.leuchtenId = typ;
    l.kontext = kontext;
    return l;
}

inline WandauslassInstanz auslass(QList<WandauslassFeldTyp> oben,
                                  QList<WandauslassFeldTyp> unten = {})
{
    WandauslassInstanz wa;
    wa.felderOben = std::move(oben);
    wa.felderUnten = std::move(unten);
    return wa;
}

inline EtageModel etage(const QString &name, QList<RaumModel> raeume)
{
    EtageModel e;
    e.bezeichnung = name;
    e.raeume = std::move(raeume);
    return e;
}

inline GebaeudeModel gebaeude(const QString &id, QList<EtageModel> etagen)
{
    GebaeudeModel g;
    g.id = id;
    g.bezeichnung = id;
    g.etagen = std::move(etagen);
    return g;
}

inline ProjektModel projektMit(QList<QList<GebaeudeModel>> grundstuecke)
{
    ProjektModel p;
    int i = 0;
    for (auto &gebaeude : grundstuecke) {
        GrundstueckModel gs;
        gs.id = QStringLiteral("gs") + QString::number(i++);
        gs.gebaeude = std::move(gebaeude);
        p.grundstuecke.append(gs);
    }
    return p;
}

} // namespace knxwelt
