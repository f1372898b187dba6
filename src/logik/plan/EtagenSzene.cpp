#include "logik/plan/EtagenSzene.h"

#include "models/projekt/EtageModel.h"

#include <cmath>

namespace dreid {

using geo3d::Vec3;

namespace {
constexpr double standardHoeheM = 2.8;
// half the edge of a luminaire's light-exit face
constexpr double leuchteHalbM = 0.3;
// just under the ceiling, so the face is not hidden in it
constexpr double leuchteAbstandM = 0.02;
constexpr quint32 bodenFarbe = 0xFFB8A48C;
constexpr quint32 wandFarbe = 0xFFE6E2DA;
constexpr quint32 leuchteFarbe = 0xFFFFF6D8;
} // namespace

EtagenSzene etagenSzene(const EtageModel &etage)
{
    EtagenSzene e;
    const double ppm = etage.pixelProMeter > 0 ? etage.pixelProMeter : 50.0;
    for (const RaumModel &raum : etage.raeume) {
        if (raum.polygon.size() < 3)
            continue;
        const double h = raum.deckenhoehe > 0 ? raum.deckenhoehe
            : etage.deckenhoehe > 0           ? etage.deckenhoehe
                                              : standardHoeheM;
        QList<Vec3> boden;
        for (const QPointF &p : raum.polygon)
            boden.append({p.x() / ppm, p.y() / ppm, 0});
        Flaeche3D b;
        b.typ = Flaechentyp::boden;
        b.punkte = boden;
        b.farbe = bodenFarbe;
        b.id = raum.id;
        e.szene.flaechen.append(b);
        for (qsizetype i = 0; i < boden.size(); ++i) {
            const Vec3 a = boden[i];
            const Vec3 c = boden[(i + 1) % boden.size()];
            Flaeche3D w;
            w.typ = Flaechentyp::wand;
            w.punkte = {a, c, c + Vec3 {0, 0, h}, a + Vec3 {0, 0, h}};
            w.farbe = wandFarbe;
            w.id = raum.id;
            e.szene.flaechen.append(w);
            e.ecken.append(a);
            e.ecken.append(a + Vec3 {0, 0, h});
        }
        for (const LeuchtenInstanz &l : raum.leuchten) {
            const double z = l.montagehoeheM > 0 ? std::min(l.montagehoeheM, h) - leuchteAbstandM
                                                 : h - leuchteAbstandM;
            // luminaire positions are kept in metres, outlines in plan pixels
            const Vec3 m {l.position.x(), l.position.y(), z};
            Flaeche3D f;
            f.typ = Flaechentyp::leuchte;
            f.punkte = {m + Vec3 {-leuchteHalbM, -leuchteHalbM, 0},
                        m + Vec3 {leuchteHalbM, -leuchteHalbM, 0},
                        m + Vec3 {leuchteHalbM, leuchteHalbM, 0},
                        m + Vec3 {-leuchteHalbM, leuchteHalbM, 0}};
            f.farbe = leuchteFarbe;
            f.id = l.id;
            e.szene.flaechen.append(f);
            e.punktLichter.append(m);
        }
    }
    return e;
}

} // namespace dreid
