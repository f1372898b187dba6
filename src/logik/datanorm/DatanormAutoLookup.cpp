#include "logik/datanorm/DatanormAutoLookup.h"

#include <exception>

namespace datanormlookup {

bool brauchtSuche(const AngebotPosition &z)
{
    return !z.quellArtikelnummer.isEmpty() && (!z.appArtikelId || z.appArtikelId->isEmpty());
}

int suchGrenze(bool vieleZugaenge)
{
    return vieleZugaenge ? 60 : 10;
}

AngebotPosition verknuepft(const AngebotPosition &z,
                           const EigenerArtikel &eigen,
                           const QString &zugangId,
                           bool vieleZugaenge)
{
    AngebotPosition neu = z;
    neu.appArtikelId = eigen.id;
    neu.ekProEinheitInCent = eigen.ekInCent;
    if (vieleZugaenge)
        neu.bevorzugterZugangId = zugangId;
    if (neu.lieferantId.isEmpty())
        neu.lieferantId = eigen.standardLieferantId;
    neu.vkProEinheitInCentOverride.reset();
    return neu;
}

QList<AngebotPosition>
verknuepfe(const QList<AngebotPosition> &zeilen, int zugaenge, const Dienste &dienste)
{
    const bool viele = zugaenge > 1;
    QList<AngebotPosition> ergebnis;
    ergebnis.reserve(zeilen.size());
    for (const AngebotPosition &z : zeilen) {
        if (dienste.fortschritt && !ergebnis.isEmpty())
            dienste.fortschritt(ergebnis.size(), zeilen.size());
        if (!brauchtSuche(z)) {
            ergebnis << z;
            continue;
        }
        try {
            const auto hit = waehle(dienste.suche(z.quellArtikelnummer, suchGrenze(viele)),
                                    z.quellArtikelnummer,
                                    viele);
            if (!hit) {
                ergebnis << z;
                continue;
            }
            ergebnis << verknuepft(z, dienste.eigenerArtikel(*hit), hit->zugangId, viele);
        } catch (const std::exception &) {
            // the line stays as it was; the next lines are still worked
            ergebnis << z;
        }
    }
    if (dienste.fortschritt)
        dienste.fortschritt(ergebnis.size(), zeilen.size());
    return ergebnis;
}

} // namespace datanormlookup
