#include "logik/szene/LichtDienste.h"

#include "kern/Winkel.h"
#include "logik/szene/SzenenPuffer.h"

#include <algorithm>

double LichtDienste::shadingFaktor(double lux, double weisspunktLux) const
{
    return weisspunktLux > 0 ? std::clamp(lux / weisspunktLux, 0.0, 1.0) : 1.0;
}

void LichtDienste::baueMoebelUndSanitaer(QList<Flaeche3D> &flaechen,
                                         QList<MeshInstanz3D> &,
                                         const QList<MoebelInstanz> &moebel,
                                         const QList<SanitaerInstanz> &sanitaer,
                                         const QHash<QString, quint32> &moebelFarben,
                                         const QList<RaumModel> &,
                                         double zOffsetM,
                                         HindernisKarte *) const
{
    SzenenPuffer puffer(flaechen);
    // sizes the catalogue uses when a piece has none
    auto masse = [](double wert, double standard) { return wert > 0 ? wert : standard; };
    for (const auto &m : moebel)
        puffer.quader({m.positionM.x(),
                       m.positionM.y(),
                       zOffsetM + m.bodenabstandM + masse(m.hoeheM, 0.8) / 2},
                      {masse(m.breiteM, 0.5), masse(m.tiefeM, 0.5), masse(m.hoeheM, 0.8)},
                      m.winkelGrad * winkel::rad,
                      m.rotationYGrad * winkel::rad,
                      m.rotationXGrad * winkel::rad,
                      moebelFarben.value(m.id, moebelGrundfarbe),
                      Flaechentyp::moebel,
                      m.id);
    for (const auto &s : sanitaer)
        puffer.quader({s.positionM.x(),
                       s.positionM.y(),
                       zOffsetM + s.bodenabstandM + masse(s.hoeheM, 0.4) / 2},
                      {masse(s.breiteM, 0.5), masse(s.tiefeM, 0.5), masse(s.hoeheM, 0.4)},
                      s.winkelGrad * winkel::rad,
                      s.rotationYGrad * winkel::rad,
                      s.rotationXGrad * winkel::rad,
                      moebelFarben.value(s.id, sanitaerGrundfarbe),
                      Flaechentyp::moebel,
                      s.id);
}
