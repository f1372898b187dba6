#include "logik/datanorm/DatanormAutoLookup.h"

#include <exception>

namespace datanormlookup {

std::optional<DatanormArtikelZeile>
waehle(const QList<DatanormArtikelZeile> &treffer, const QString &nummer, bool vieleZugaenge)
{
    if (treffer.isEmpty())
        return std::nullopt;
    if (!vieleZugaenge) {
        for (const DatanormArtikelZeile &t : treffer)
            if (t.artikelNummer == nummer)
                return t;
        return treffer.first();
    }
    // Only the same article compares by price: a text or EAN hit of another number would link
    // the line to a different article at its price.
    std::optional<DatanormArtikelZeile> bester;
    std::optional<DatanormArtikelZeile> ohnePreis;
    for (const DatanormArtikelZeile &t : treffer) {
        if (t.artikelNummer != nummer)
            continue;
        const qint64 p = t.effektiverPreisProStueckInCent();
        if (p <= 0) {
            if (!ohnePreis)
                ohnePreis = t;
            continue;
        }
        if (!bester || p < bester->effektiverPreisProStueckInCent())
            bester = t;
    }
    return bester ? bester : ohnePreis;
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
        if (z.quellArtikelnummer.isEmpty() || (z.appArtikelId && !z.appArtikelId->isEmpty())) {
            ergebnis << z;
            continue;
        }
        try {
            const auto hit = waehle(
                dienste.suche(z.quellArtikelnummer, viele ? 60 : 10), z.quellArtikelnummer, viele);
            if (!hit) {
                ergebnis << z;
                continue;
            }
            const EigenerArtikel eigen = dienste.eigenerArtikel(*hit);
            AngebotPosition neu = z;
            neu.appArtikelId = eigen.id;
            neu.ekProEinheitInCent = eigen.ekInCent;
            if (viele)
                neu.bevorzugterZugangId = hit->zugangId;
            if (neu.lieferantId.isEmpty())
                neu.lieferantId = eigen.standardLieferantId;
            neu.vkProEinheitInCentOverride.reset();
            ergebnis << neu;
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
