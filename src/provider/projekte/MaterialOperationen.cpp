#include "provider/projekte/MaterialOperationen.h"

#include "provider/projekte/BaumRegeln.h"

using namespace Qt::StringLiterals;

namespace {

// Every site and building of the project, the floor by its id.
projekte::KnotenPfad materialEtage(const projekte::KnotenPfad &pfad)
{
    projekte::KnotenPfad kurz;
    kurz.projektId = pfad.projektId;
    kurz.etageId = pfad.etageId;
    return kurz;
}

} // namespace

QFuture<Aenderung>
MaterialOperationen::raumWandMaterialienAktualisieren(const projekte::KnotenPfad &pfad,
                                                      const QString &raumId,
                                                      const QMap<int, QString> &materialien,
                                                      const QMap<int, double> &reflexionen)
{
    AenderungsArt art;
    art.konfliktEtageId = pfad.etageId.value_or(QString());
    projekte::KnotenPfad raum = materialEtage(pfad);
    raum.raumId = raumId;
    return m_rahmen.aendereRaum(raum, art, [materialien, reflexionen](RaumModel &r) {
        r.wandMaterialIds = materialien;
        r.wandReflexionsgrade = reflexionen;
        r.reflexionsgradWand = projekte::mittelReflexion(reflexionen, r.reflexionsgradWand);
    });
}

QFuture<Aenderung>
MaterialOperationen::raumMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                               const QString &raumId,
                                               std::function<void(RaumModel &)> aenderung)
{
    projekte::KnotenPfad raum = materialEtage(pfad);
    raum.raumId = raumId;
    return m_rahmen.aendereRaum(raum, {}, std::move(aenderung));
}

QFuture<Aenderung>
MaterialOperationen::etageWandMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                    const QString &wandId,
                                                    const QString &materialId,
                                                    std::optional<double> reflexionsgrad,
                                                    bool seite2)
{
    return m_rahmen.aendereEtage(materialEtage(pfad), {}, [=](EtageModel &e) {
        for (WandModel &w : e.waende) {
            if (w.id != wandId)
                continue;
            (seite2 ? w.materialIdSeite2 : w.materialId) = materialId;
            if (reflexionsgrad)
                w.reflexionsgrad = *reflexionsgrad;
        }
    });
}

QFuture<Aenderung>
MaterialOperationen::etageWandKantenMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                          const QString &flaechenSchluessel,
                                                          const QString &materialId,
                                                          std::optional<double> reflexionsgrad)
{
    return m_rahmen.aendereEtage(materialEtage(pfad), {}, [=](EtageModel &e) {
        e.wandKantenMaterial.insert(flaechenSchluessel, materialId);
        if (!reflexionsgrad || !flaechenSchluessel.startsWith(u"wandinnen:"_s))
            return;
        const QStringList teile = flaechenSchluessel.split(u':');
        if (teile.size() < 3)
            return;
        bool zahl = false;
        const int kante = teile[2].toInt(&zahl);
        if (!zahl)
            return;
        for (RaumModel &r : e.raeume) {
            if (r.id != teile[1])
                continue;
            r.wandReflexionsgrade.insert(kante, *reflexionsgrad);
            r.reflexionsgradWand =
                projekte::mittelReflexion(r.wandReflexionsgrade, r.reflexionsgradWand);
        }
    });
}

QFuture<Aenderung>
MaterialOperationen::etageOeffnungMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                        const QString &oeffnungId,
                                                        const QString &materialId,
                                                        bool fuellung,
                                                        bool seite2)
{
    return m_rahmen.aendereEtage(materialEtage(pfad), {}, [=](EtageModel &e) {
        for (RaumModel &r : e.raeume)
            for (WandOeffnung &o : r.oeffnungen) {
                if (o.id != oeffnungId)
                    continue;
                if (fuellung)
                    o.materialIdFuellung = materialId;
                else if (seite2)
                    o.materialIdRahmenSeite2 = materialId;
                else
                    o.materialIdRahmen = materialId;
            }
    });
}

QFuture<Aenderung> MaterialOperationen::etageMoebelMaterialAktualisieren(
    const projekte::KnotenPfad &pfad, const QString &moebelId, const QString &materialId)
{
    return m_rahmen.aendereEtage(materialEtage(pfad), {}, [=](EtageModel &e) {
        for (MoebelInstanz &m : e.moebel)
            if (m.id == moebelId)
                m.materialId = materialId;
    });
}

QFuture<Aenderung>
MaterialOperationen::etageMoebelTeilMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                          const QString &moebelId,
                                                          int teilIndex,
                                                          const QString &materialId)
{
    return m_rahmen.aendereEtage(materialEtage(pfad), {}, [=](EtageModel &e) {
        for (MoebelInstanz &m : e.moebel)
            if (m.id == moebelId)
                m.teilMaterialIds.insert(teilIndex, materialId);
    });
}

QFuture<Aenderung>
MaterialOperationen::etageSanitaerTeilMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                            const QString &sanitaerId,
                                                            int teilIndex,
                                                            const QString &materialId)
{
    return m_rahmen.aendereEtage(materialEtage(pfad), {}, [=](EtageModel &e) {
        for (SanitaerInstanz &s : e.sanitaer)
            if (s.id == sanitaerId)
                s.teilMaterialIds.insert(teilIndex, materialId);
    });
}
