#include "logik/plan/SzenenFarben.h"

namespace dreid {

MaterialFarben materialFarben(const QList<Material> &materialien)
{
    MaterialFarben r;
    for (const Material &m : materialien)
        if (m.optik && m.optik->rgbHex)
            // the higher bits of the stored value are not part of the colour
            r.insert(m.id, 0xFF000000u | quint32(*m.optik->rgbHex & 0xFFFFFF));
    return r;
}

std::optional<quint32> matFarbe(const MaterialFarben &farben, const std::optional<QString> &id)
{
    if (!id)
        return std::nullopt;
    const auto f = farben.constFind(*id);
    return f == farben.constEnd() ? std::nullopt : std::optional(*f);
}

namespace {

void teile(QHash<QString, QMap<int, quint32>> &ziel,
           const QString &id,
           const QMap<int, QString> &teilMaterialIds,
           const MaterialFarben &farben)
{
    QMap<int, quint32> r;
    for (auto t = teilMaterialIds.cbegin(); t != teilMaterialIds.cend(); ++t)
        if (const std::optional<quint32> f = matFarbe(farben, t.value()))
            r.insert(t.key(), *f);
    if (!r.isEmpty())
        ziel.insert(id, r);
}

void einzeln(QHash<QString, quint32> &ziel,
             const QString &schluessel,
             const std::optional<QString> &materialId,
             const MaterialFarben &farben)
{
    if (const std::optional<quint32> f = matFarbe(farben, materialId))
        ziel.insert(schluessel, *f);
}

} // namespace

SzenenFarben szenenFarben(const QList<EtageModel> &etagen,
                          const QList<GebaeudeModel> &gebaeude,
                          const MaterialFarben &farben)
{
    SzenenFarben s;
    for (const GebaeudeModel &g : gebaeude)
        if (g.dach) {
            const DachFarben f {matFarbe(farben, g.dach->materialIdDach),
                                matFarbe(farben, g.dach->materialIdGiebel)};
            if (f.flaeche || f.giebel)
                s.dachFarben.insert(g.id, f);
        }
    for (const EtageModel &e : etagen) {
        for (const RaumModel &r : e.raeume) {
            const RaumFarben f {matFarbe(farben, r.materialIdBoden),
                                matFarbe(farben, r.materialIdDecke),
                                matFarbe(farben, r.materialIdWand)};
            if (f.boden || f.decke || f.wand)
                s.raumFarben.insert(r.id, f);
            for (const WandOeffnung &o : r.oeffnungen) {
                einzeln(s.oeffnungFarben, o.id, o.materialIdRahmen, farben);
                einzeln(s.oeffnungFarben,
                        o.id + QStringLiteral("#s2"),
                        o.materialIdRahmenSeite2,
                        farben);
                einzeln(s.oeffnungFarben,
                        o.id + QStringLiteral("#fuellung"),
                        o.materialIdFuellung,
                        farben);
            }
        }
        for (const WandModel &w : e.waende) {
            const WandSeitenFarben f {matFarbe(farben, w.materialId),
                                      matFarbe(farben, w.materialIdSeite2)};
            if (f.seite1 || f.seite2)
                s.wandFarben.insert(w.id, f);
        }
        for (auto k = e.wandKantenMaterial.cbegin(); k != e.wandKantenMaterial.cend(); ++k)
            einzeln(s.wandFarbenProKante, k.key(), k.value(), farben);
        for (const TreppeInstanz &t : e.treppen)
            einzeln(s.architekturFarben, t.id, t.materialId, farben);
        for (const GelaenderInstanz &g : e.gelaender)
            einzeln(s.architekturFarben, g.id, g.materialId, farben);
        for (const StuetzeInstanz &st : e.stuetzen)
            einzeln(s.architekturFarben, st.id, st.materialId, farben);
        for (const MoebelInstanz &m : e.moebel) {
            einzeln(s.moebelFarben, m.id, m.materialId, farben);
            teile(s.teilFarben, m.id, m.teilMaterialIds, farben);
        }
        for (const SanitaerInstanz &sa : e.sanitaer)
            teile(s.teilFarben, sa.id, sa.teilMaterialIds, farben);
    }
    return s;
}

} // namespace dreid
