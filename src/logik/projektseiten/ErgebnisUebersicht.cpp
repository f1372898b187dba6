#include "logik/projektseiten/ErgebnisUebersicht.h"

#include "logik/planung/RaumUrteil.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace projektseiten {

namespace {

void etageZeilen(QList<ErgebnisZeile> &zeilen, const GebaeudeModel &b, const EtageModel &e)
{
    for (const RaumModel &r : e.raeume)
        zeilen.append({e.bezeichnung, b.bezeichnung, r});
}

QList<WertChip> chipsNach(const RaumModel &raum, const raumurteil::Urteil &u)
{
    QList<WertChip> chips;
    bool mitEm = false;
    for (const raumurteil::Zeile &z : raumurteil::zeilen(raum, u)) {
        using G = raumurteil::Groesse;
        if (z.groesse != G::em && z.groesse != G::uo && z.groesse != G::ugr)
            continue;
        mitEm = mitEm || z.groesse == G::em;
        chips.append({z.label, z.ist, z.erfuellt});
    }
    if (!mitEm)
        chips.prepend({u"Em"_s, u"– lx"_s, std::nullopt});
    return chips;
}

enum class Gruppe { berechnet, ePlanung, offen };

// calculated whatever else the room holds, then planned electrically, else open
Gruppe gruppeVon(const RaumModel &r)
{
    if (r.emMittelwert)
        return Gruppe::berechnet;
    if (!r.wandauslaesse.isEmpty() || !r.sensoren.isEmpty())
        return Gruppe::ePlanung;
    return Gruppe::offen;
}

// The room into its group of `u`.
void einordnen(Uebersicht &u, const QString &gebBez, const QString &etageBez, const RaumModel &r)
{
    ++u.raeume;
    UebersichtZeile z;
    z.raumId = r.id;
    z.gebBez = gebBez;
    z.etageBez = etageBez;
    z.bezeichnung = r.bezeichnung;
    z.wandauslaesse = r.wandauslaesse.size();
    z.sensoren = r.sensoren.size();
    switch (gruppeVon(r)) {
    case Gruppe::berechnet: {
        z.veraltet = r.ergebnisVeraltet;
        const raumurteil::Urteil urteil = raumurteil::beurteile(r);
        z.erfuellt = urteil.ok();
        if (!z.veraltet)
            z.chips = chipsNach(r, urteil);
        u.berechnet.append(std::move(z));
        break;
    }
    case Gruppe::ePlanung:
        u.ePlanung.append(std::move(z));
        break;
    case Gruppe::offen:
        u.offen.append(std::move(z));
        break;
    }
}

} // namespace

QList<ErgebnisZeile> ergebnisZeilen(const ProjektModel &projekt)
{
    QList<ErgebnisZeile> zeilen;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        zeilen.append(ergebnisZeilen(g));
    return zeilen;
}

QList<ErgebnisZeile> ergebnisZeilen(const GrundstueckModel &grundstueck)
{
    QList<ErgebnisZeile> zeilen;
    for (const GebaeudeModel &b : grundstueck.gebaeude)
        zeilen.append(ergebnisZeilen(b));
    return zeilen;
}

QList<ErgebnisZeile> ergebnisZeilen(const GebaeudeModel &gebaeude)
{
    QList<ErgebnisZeile> zeilen;
    for (const EtageModel &e : gebaeude.etagen)
        etageZeilen(zeilen, gebaeude, e);
    return zeilen;
}

QList<ErgebnisZeile> ergebnisZeilen(const GebaeudeModel &gebaeude, const EtageModel &etage)
{
    QList<ErgebnisZeile> zeilen;
    etageZeilen(zeilen, gebaeude, etage);
    return zeilen;
}

std::optional<int> normZielLux(const QString &normBereich)
{
    return raumurteil::zielLuxImText(normBereich);
}

std::optional<bool> beleuchtungErfuellt(const RaumModel &raum)
{
    return raumurteil::beurteile(raum).ok();
}

QList<WertChip> ergebnisChips(const RaumModel &raum)
{
    return chipsNach(raum, raumurteil::beurteile(raum));
}

ErgebnisGruppen gruppiere(const QList<ErgebnisZeile> &zeilen)
{
    ErgebnisGruppen g;
    for (const ErgebnisZeile &z : zeilen)
        switch (gruppeVon(z.raum)) {
        case Gruppe::berechnet:
            g.berechnet.append(z);
            break;
        case Gruppe::ePlanung:
            g.ePlanung.append(z);
            break;
        case Gruppe::offen:
            g.offen.append(z);
            break;
        }
    return g;
}

Uebersicht uebersicht(const QList<ErgebnisZeile> &zeilen)
{
    Uebersicht u;
    for (const ErgebnisZeile &z : zeilen)
        einordnen(u, z.gebBez, z.etageBez, z.raum);
    return u;
}

Uebersicht uebersicht(const ProjektModel &projekt)
{
    Uebersicht u;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume)
                    einordnen(u, b.bezeichnung, e.bezeichnung, r);
    return u;
}

QString werteHinweis(BerechnungsMethode methode)
{
    if (methode != BerechnungsMethode::raytracing)
        return {};
    return u"Beim Raytracing sind Emin und Emax Mittelwerte je Rasterzelle, keine Punktwerte."_s;
}

} // namespace projektseiten
