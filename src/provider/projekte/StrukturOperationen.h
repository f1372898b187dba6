#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/EtageDuplizieren.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// The copy of a floor, when it was made.
struct EtagenKopie
{
    Aenderung aenderung;
    std::optional<EtageModel> etage;
};

// Sites, buildings and floors: adding, replacing, removing and copying them, and the floor data
// stored whole (roof, background image, escape routes, cable strands).
class StrukturOperationen
{
public:
    explicit StrukturOperationen(ProjektOperationen &rahmen)
        : m_rahmen(rahmen)
    {}

    QFuture<Aenderung> grundstueckHinzufuegen(const QString &projektId,
                                              const GrundstueckModel &grundstueck);
    QFuture<Aenderung> grundstueckAktualisieren(const QString &projektId,
                                                const GrundstueckModel &grundstueck);
    // `pfad` names the site.
    QFuture<Aenderung> grundstueckLoeschen(const projekte::KnotenPfad &pfad);

    // `pfad` names the site.
    QFuture<Aenderung> gebaeudeHinzufuegen(const projekte::KnotenPfad &pfad,
                                           const GebaeudeModel &gebaeude);
    QFuture<Aenderung> gebaeudeAktualisieren(const projekte::KnotenPfad &pfad,
                                             const GebaeudeModel &gebaeude);
    // `pfad` names the building from here on.
    QFuture<Aenderung> gebaeudeLoeschen(const projekte::KnotenPfad &pfad);
    // Saved at once; none removes the roof.
    QFuture<Aenderung> gebaeudeDachAktualisieren(const projekte::KnotenPfad &pfad,
                                                 const std::optional<DachData> &dach);

    // A floor without a hull gets a copy of the nearest lower floor's, else of the building's
    // outlines.
    QFuture<Aenderung> etageHinzufuegen(const projekte::KnotenPfad &pfad, const EtageModel &etage);
    QFuture<Aenderung> etageAktualisieren(const projekte::KnotenPfad &pfad,
                                          const EtageModel &etage);
    // `pfad` names the floor from here on. Removing the top floor removes the roof.
    QFuture<Aenderung> etageLoeschen(const projekte::KnotenPfad &pfad);
    // Saved at once and queued for the cloud; none removes the image.
    QFuture<Aenderung>
    etageHintergrundBildAktualisieren(const projekte::KnotenPfad &pfad,
                                      const std::optional<HintergrundBildModel> &bild);
    // Refused while the cloud holds a newer version.
    QFuture<Aenderung> rettungswegAktualisieren(const projekte::KnotenPfad &pfad,
                                                const QList<RettungswegModel> &rettungswege);
    QFuture<Aenderung> kabelstraengeAktualisieren(const projekte::KnotenPfad &pfad,
                                                  const QList<KabelstrangModel> &kabelstraenge);

    // Fails with "Etage nicht gefunden" when the path names no floor.
    QFuture<EtagenKopie> etageDuplizieren(const projekte::KnotenPfad &pfad,
                                          const EtageDuplizierOptionen &optionen);

private:
    ProjektOperationen &m_rahmen;
};
