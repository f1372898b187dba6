#include "logik/projektseiten/EPlanungStart.h"

#include "kern/Zahl.h"
#include "models/projekt/ProjektModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool hatLeuchten(const EtageModel &etage)
{
    return std::any_of(etage.raeume.begin(), etage.raeume.end(), [](const RaumModel &r) {
        return !r.leuchten.isEmpty();
    });
}

bool hatInstallation(const EtageModel &etage)
{
    return !etage.unterverteilungen.isEmpty()
        || std::any_of(etage.raeume.begin(), etage.raeume.end(), [](const RaumModel &r) {
               return !r.wandauslaesse.isEmpty() || !r.sensoren.isEmpty();
           });
}

} // namespace

namespace projektseiten {

EPlanungLage ePlanungLage(const ProjektModel &projekt, const QStringList &erledigteEtageIds)
{
    bool irgendeine = false;
    for (const auto &g : projekt.grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen) {
                if (!hatLeuchten(e))
                    continue;
                irgendeine = true;
                if (erledigteEtageIds.contains(e.id))
                    continue;
                EPlanungEtage etage {g.id, b.id, e.id, {}, hatInstallation(e)};
                for (const RaumModel &r : e.raeume)
                    if (!r.leuchten.isEmpty())
                        etage.raumIds << r.id;
                return {EPlanungLage::Art::starten, etage};
            }
    return {irgendeine ? EPlanungLage::Art::abgeschlossen : EPlanungLage::Art::nichtStartbar, {}};
}

EPlanungDialog ePlanungDialog(const EPlanungEtage &etage, std::optional<qint64> fortschritt)
{
    const bool mitFortschritt = fortschritt && *fortschritt >= 0;
    const qsizetype n = etage.raumIds.size();
    EPlanungDialog d;
    d.titel = mitFortschritt ? u"E-Planung fortsetzen?"_s : u"E-Planung starten"_s;
    if (mitFortschritt)
        // the drawing stores the step it was left at, minus one: a step, not a room
        d.text = u"Zuletzt bei Schritt %1 von %2 aufgehört."_s
                     .arg(std::min<qint64>(*fortschritt + 1, ePlanungSchritte))
                     .arg(ePlanungSchritte);
    else if (etage.installation)
        d.text = zahl::anzahl(n, u"Raum"_s, u"Räume"_s)
            + u" mit Leuchten. Bestehende Installation vorhanden."_s;
    else
        d.text = zahl::anzahl(n, u"Raum"_s, u"Räume"_s) + u" mit Leuchten."_s;
    if (etage.installation || mitFortschritt)
        d.knoepfe.append({u"Zurücksetzen"_s, 2});
    d.knoepfe.append({etage.installation ? u"Neu starten"_s : u"Starten"_s, 0});
    if (mitFortschritt)
        d.knoepfe.append({u"Weitermachen"_s, 1});
    else if (etage.installation)
        d.knoepfe.append({u"Behalten + weiter"_s, 3});
    return d;
}

EtagenInstallation installationLeeren(EtageModel &etage)
{
    EtagenInstallation g;
    g.etageId = etage.id;
    g.unterverteilungen = std::exchange(etage.unterverteilungen, {});
    g.kabelstraenge = std::exchange(etage.kabelstraenge, {});
    for (RaumModel &r : etage.raeume) {
        if (!r.wandauslaesse.isEmpty())
            g.wandauslaesse.insert(r.id, std::exchange(r.wandauslaesse, {}));
        if (!r.sensoren.isEmpty())
            g.sensoren.insert(r.id, std::exchange(r.sensoren, {}));
    }
    return g;
}

void installationWiederherstellen(EtageModel &etage, const EtagenInstallation &gesichert)
{
    etage.unterverteilungen = gesichert.unterverteilungen + etage.unterverteilungen;
    etage.kabelstraenge = gesichert.kabelstraenge + etage.kabelstraenge;
    for (RaumModel &r : etage.raeume) {
        r.wandauslaesse = gesichert.wandauslaesse.value(r.id) + r.wandauslaesse;
        r.sensoren = gesichert.sensoren.value(r.id) + r.sensoren;
    }
}

} // namespace projektseiten
