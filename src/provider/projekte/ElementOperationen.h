#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The installation devices of a room, stored together; a list not given stays as it is.
struct RaumInstallationen
{
    std::optional<QList<SensorInstanz>> sensoren;
    std::optional<QList<WandauslassInstanz>> wandauslaesse;
    std::optional<QList<SonderverbraucherInstanz>> sonderverbraucher;
};

// One list of placed elements of a floor, room, site or building, replaced whole by the list the
// caller edited. `pfad` names the node.
class ElementOperationen
{
public:
    explicit ElementOperationen(ProjektOperationen &rahmen)
        : m_rahmen(rahmen)
    {}

    QFuture<Aenderung> etageAufzuegeAktualisieren(const projekte::KnotenPfad &pfad,
                                                  const QList<AufzugInstanz> &liste);
    QFuture<Aenderung> etageSchornsteineAktualisieren(const projekte::KnotenPfad &pfad,
                                                      const QList<SchornsteinInstanz> &liste);
    QFuture<Aenderung> etageStuetzenAktualisieren(const projekte::KnotenPfad &pfad,
                                                  const QList<StuetzeInstanz> &liste);
    QFuture<Aenderung> etageGelaenderAktualisieren(const projekte::KnotenPfad &pfad,
                                                   const QList<GelaenderInstanz> &liste);
    QFuture<Aenderung> etageTreppenAktualisieren(const projekte::KnotenPfad &pfad,
                                                 const QList<TreppeInstanz> &liste);
    QFuture<Aenderung> etageSchaechteAktualisieren(const projekte::KnotenPfad &pfad,
                                                   const QList<SchachtInstanz> &liste);
    QFuture<Aenderung> etagePfeilLinienAktualisieren(const projekte::KnotenPfad &pfad,
                                                     const QList<PfeilLinieInstanz> &liste);
    QFuture<Aenderung>
    etageTextAnnotationenAktualisieren(const projekte::KnotenPfad &pfad,
                                       const QList<TextAnnotationInstanz> &liste);
    QFuture<Aenderung> etageBemassungenAktualisieren(const projekte::KnotenPfad &pfad,
                                                     const QList<BemassungInstanz> &liste);
    QFuture<Aenderung>
    etageBrandschutzSymboleAktualisieren(const projekte::KnotenPfad &pfad,
                                         const QList<BrandschutzSymbolInstanz> &liste);
    QFuture<Aenderung> etageSanitaerAktualisieren(const projekte::KnotenPfad &pfad,
                                                  const QList<SanitaerInstanz> &liste);
    QFuture<Aenderung> etageMoebelAktualisieren(const projekte::KnotenPfad &pfad,
                                                const QList<MoebelInstanz> &liste);
    // Refused while the cloud holds a newer version.
    QFuture<Aenderung>
    etageUnterverteilungenAktualisieren(const projekte::KnotenPfad &pfad,
                                        const QList<UnterverteilungInstanz> &liste);
    QFuture<Aenderung>
    etageHeizkreisverteilerAktualisieren(const projekte::KnotenPfad &pfad,
                                         const QList<HeizkreisverteilerInstanz> &liste);

    // Refused while the cloud holds a newer version.
    QFuture<Aenderung> leuchtenInRaumAktualisieren(const projekte::KnotenPfad &pfad,
                                                   const QList<LeuchtenInstanz> &liste);
    // Refused while the cloud holds a newer version.
    QFuture<Aenderung> raumVerteilerdosenAktualisieren(const projekte::KnotenPfad &pfad,
                                                       const QList<VerteilerdoseInstanz> &liste);
    // Refused while the cloud holds a newer version.
    QFuture<Aenderung> raumSchaltgruppenAktualisieren(const projekte::KnotenPfad &pfad,
                                                      const QList<SchaltgruppeModel> &liste);
    QFuture<Aenderung>
    raumTastenBelegungAktualisieren(const projekte::KnotenPfad &pfad,
                                    const QMap<QString, QList<TastenBelegungEintrag>> &belegung);
    // Heating surfaces and accent areas have no record yet: their stored JSON lists.
    QFuture<Aenderung> raumHeizflaechenAktualisieren(const projekte::KnotenPfad &pfad,
                                                     const json::Json &liste);
    QFuture<Aenderung> raumAkzentflaechenAktualisieren(const projekte::KnotenPfad &pfad,
                                                       const json::Json &liste);
    // Whether the room needs a DALI gateway follows the wall outlets it then has. Refused while
    // the cloud holds a newer version.
    QFuture<Aenderung> raumInstallationenAktualisieren(const projekte::KnotenPfad &pfad,
                                                       const RaumInstallationen &installationen);

    QFuture<Aenderung> grundstueckStuetzenAktualisieren(const projekte::KnotenPfad &pfad,
                                                        const QList<StuetzeInstanz> &liste);
    QFuture<Aenderung> grundstueckLeuchtenAktualisieren(const projekte::KnotenPfad &pfad,
                                                        const QList<LeuchtenInstanz> &liste);
    QFuture<Aenderung> gebaeudeStuetzenAktualisieren(const projekte::KnotenPfad &pfad,
                                                     const QList<StuetzeInstanz> &liste);

    // The room by project and room id, wherever it stands; none clears the assignment.
    QFuture<Aenderung> raumUvZuweisungSetzen(const QString &projektId,
                                             const QString &raumId,
                                             const std::optional<QString> &unterverteilungId);

private:
    template <typename T>
    QFuture<Aenderung> etagenListe(const projekte::KnotenPfad &pfad,
                                   QList<T> EtageModel::*feld,
                                   const QList<T> &liste,
                                   bool pruefen = false);
    template <typename T>
    QFuture<Aenderung> raumWert(const projekte::KnotenPfad &pfad,
                                T RaumModel::*feld,
                                const T &wert,
                                bool pruefen = false);

    ProjektOperationen &m_rahmen;
};
