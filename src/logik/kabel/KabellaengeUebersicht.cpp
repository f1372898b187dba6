#include "logik/kabel/KabellaengeUebersicht.h"

#include "kern/Zahl.h"
#include "logik/kabel/Aufmass.h"
#include "logik/kabel/Kabelbezeichnungen.h"
#include "logik/kabel/MengenSchaetzung.h"
#include "models/projekt/ProjektModel.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kabel {

namespace {

StrangKarte
strangKarte(const EtageModel &etage, const QString &label, const KabelstrangModel &strang)
{
    StrangKarte k;
    k.etagenLabel = label;
    k.bezeichnung = strang.bezeichnung;
    k.typ = strang.typ;
    for (const auto &a : strang.aeste)
        k.grundrissM += grundrissLaengeM(a.punkte);
    QSet<QString> enden;
    for (const auto &a : strang.aeste) {
        if (a.endObjektId)
            enden.insert(*a.endObjektId);
    }
    int alle = 0;
    int erreicht = 0;
    for (const auto &r : etage.raeume) {
        for (const auto &w : r.wandauslaesse) {
            ++alle;
            if (enden.contains(w.id))
                ++erreicht;
        }
    }
    const auto zahlStraenge = etage.kabelstraenge.size();
    k.senkAnzahl = erreicht > 0 || zahlStraenge == 0
        ? erreicht
        : static_cast<int>(
            std::round(static_cast<double>(alle) / static_cast<double>(zahlStraenge)));
    const double he = etage.deckenhoehe;
    k.steigM = he - 1.5;
    k.senkM = (he - 0.3) * k.senkAnzahl;
    k.gesamtM = (k.grundrissM + k.steigM + (k.senkAnzahl >= 1 ? k.senkM : 0)) * aufmassFaktor;
    return k;
}

} // namespace

KabellaengeUebersicht kabellaengeUebersicht(const ProjektModel &projekt)
{
    KabellaengeUebersicht u;
    for (const auto &g : projekt.grundstuecke) {
        for (const auto &b : g.gebaeude) {
            const bool mitGebaeude = b.etagen.size() > 1 || g.gebaeude.size() > 1;
            for (const auto &e : b.etagen) {
                const QString label =
                    mitGebaeude ? b.bezeichnung + u" · "_s + e.bezeichnung : e.bezeichnung;
                const bool mitLeuchten =
                    std::any_of(e.raeume.cbegin(), e.raeume.cend(), [](const auto &r) {
                        return !r.leuchten.isEmpty();
                    });
                if (mitLeuchten)
                    u.etagen.append({e.id, label, etageKabelmengen(e), nutztAufmass(e)});
                for (const auto &s : e.kabelstraenge)
                    u.straenge.append(strangKarte(e, label, s));
            }
        }
    }
    return u;
}

QString chipText(const QString &bezeichnung, double meter)
{
    const QString m = zahl::anzeige(meter, 0) + u" m"_s;
    if (const auto label = bezeichnungsLabel(bezeichnung))
        return *label + u" ("_s + bezeichnung + u")  "_s + m;
    return bezeichnung + u"  "_s + m;
}

QString raumZeilenText(const QString &bezeichnung, double meter)
{
    const QString m = zahl::anzeige(meter, 0) + u" m"_s;
    if (const auto label = bezeichnungsLabel(bezeichnung))
        return *label + u" ("_s + bezeichnung + u"): "_s + m;
    return bezeichnung + u": "_s + m;
}

} // namespace kabel
