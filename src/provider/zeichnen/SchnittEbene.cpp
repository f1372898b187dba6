#include "provider/zeichnen/SchnittEbene.h"

#include "logik/plan/Schnitt.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"

#include <QRectF>

#include <algorithm>

namespace schnittebene {

namespace {

// Nothing of the open floor is drawn or picked on a whole site's or building's section.
void ohneOffeneEtage(plan::SchnittEingabe &s)
{
    schnitt::Eingabe &g = s.geometrie;
    g.raeume.clear();
    g.raumOeffnungen.clear();
    g.einzelraumId.reset();
    g.raumHoeheM.reset();
    g.moebel.clear();
    g.sanitaer.clear();
    g.leuchten.clear();
    g.etage.reset();
    s.etage.reset();
    s.gebaeudeUmrisse.clear();
    s.zonenUmrisse.clear();
    s.raumNamen.clear();
}

void oeffnungenVon(plan::SchnittEingabe &s, const QList<EtageModel> &etagen)
{
    for (const EtageModel &etage : etagen)
        for (const RaumModel &r : etage.raeume)
            if (!r.oeffnungen.isEmpty())
                s.geometrie.raumOeffnungen.insert(r.id, r.oeffnungen);
}

} // namespace

bool istGrundstueck(const projekte::KnotenPfad &ebene)
{
    return ebene.grundstueckId && !ebene.gebaeudeId;
}

bool fuellen(plan::SchnittEingabe &s,
             const QList<ProjektModel> &liste,
             const projekte::KnotenPfad &ebene)
{
    if (istGrundstueck(ebene)) {
        const GrundstueckModel *g = projekte::findeGrundstueck(liste, ebene);
        if (!g)
            return false;
        ohneOffeneEtage(s);
        // a site's section offers its buildings alone
        s.ausgewaehltesObjektId.reset();
        s.grundstueckGebaeude = g->gebaeude;
        for (const GebaeudeModel &b : g->gebaeude)
            oeffnungenVon(s, b.etagen);
        return true;
    }
    const GebaeudeModel *b = ebene.gebaeudeId ? projekte::findeGebaeude(liste, ebene) : nullptr;
    if (!b)
        return false;
    ohneOffeneEtage(s);
    QList<EtageModel> etagen = b->etagen;
    std::stable_sort(etagen.begin(), etagen.end(), [](const EtageModel &x, const EtageModel &y) {
        return x.etageNummer < y.etageNummer;
    });
    oeffnungenVon(s, etagen);
    s.geometrie.gebaeudeEtagen = std::move(etagen);
    return true;
}

std::optional<plan::Ansicht> einpassen(const plan::SchnittEingabe &s, const QSizeF &groesse)
{
    std::optional<QRectF> alles;
    const auto dazu = [&](const QRectF &k) { alles = alles ? alles->united(k) : k; };
    const schnitt::Richtung r = s.geometrie.richtung;
    if (s.grundstueckGebaeude) {
        for (const GebaeudeModel &b : *s.grundstueckGebaeude)
            if (const auto k = schnitt::gebaeudeKasten(b, r))
                dazu(*k);
    } else if (const auto &etagen = s.geometrie.gebaeudeEtagen) {
        GebaeudeModel b;
        b.etagen = *etagen;
        if (const auto k = schnitt::gebaeudeKasten(b, r))
            dazu(*k);
    }
    if (!alles)
        return std::nullopt;
    return plan::schnittEinpassen(
        alles->left(), alles->right(), alles->height(), alles->center().y(), groesse);
}

} // namespace schnittebene
