#include "logik/beleuchtung/RadiosityTransfer.h"

#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/beleuchtung/PatchIntegral.h"

#include <algorithm>
#include <numbers>

namespace beleuchtung {
namespace {

Vec3 leuchtenPunkt(const LeuchtenInstanz &instanz)
{
    return {instanz.posX, instanz.posY, instanz.montagehoeheM};
}

} // namespace

double direktBeitragAufPatch(const Patch &patch,
                             const Leuchtenpaar &paar,
                             const Sicht &sicht,
                             const QList<RadiosityHindernis> &hindernisse,
                             const RadiosityHindernis *ausgenommen)
{
    const Vec3 l = leuchtenPunkt(paar.instanz);
    if (hatAusdehnung(patch)) {
        // The flux through the patch over its area: close to the luminaire the patch sees it
        // under a large angle, and its centre alone would miss most of that light.
        if (!(patch.normale.dot(l - patch.zentrum) > 0) || !(patch.flaeche > 0))
            return 0;
        const bool pruefen = sicht.pruefen || !hindernisse.isEmpty();
        const double fluss = lichtstromAufRechteck(
            l, rechteckVon(patch), [&](const Vec3 &richtung, const Vec3 &mitte) {
                const double i = lichtstaerkeCd(paar, richtung);
                if (!(i > 0))
                    return 0.0;
                if (pruefen
                    && (!sicht.frei(l, mitte)
                        || (!hindernisse.isEmpty()
                            && segmentTrifftHindernis(l, mitte, hindernisse, ausgenommen))))
                    return 0.0;
                return i;
            });
        return fluss / patch.flaeche;
    }
    const Vec3 v = patch.zentrum - l;
    const double r2 = v.dot(v);
    if (r2 < 1e-6)
        return 0;
    const double r = std::sqrt(r2);
    const double cosTheta = patch.normale.dot(v.negiert()) / r;
    if (!(cosTheta > 0))
        return 0;
    const double i = lichtstaerkeCd(paar, v);
    if (!(i > 0))
        return 0;
    if (!sicht.frei(l, patch.zentrum))
        return 0;
    if (!hindernisse.isEmpty()
        && segmentTrifftHindernis(l, patch.zentrum, hindernisse, ausgenommen))
        return 0;
    return i * cosTheta / r2;
}

double direktBeitragAufPunkt(const Vec3 &punkt,
                             const Leuchtenpaar &paar,
                             const Sicht &sicht,
                             const QList<RadiosityHindernis> &hindernisse)
{
    const double dz = paar.instanz.montagehoeheM - punkt.z;
    if (dz < 0.01)
        return 0;
    const Vec3 l = leuchtenPunkt(paar.instanz);
    const Vec3 v {punkt.x - l.x, punkt.y - l.y, -dz};
    const double i = lichtstaerkeCd(paar, v);
    if (!(i > 0))
        return 0;
    if (!sicht.frei(l, punkt))
        return 0;
    if (!hindernisse.isEmpty() && segmentTrifftHindernis(l, punkt, hindernisse))
        return 0;
    const double r = v.laenge();
    return i * dz / (r * r * r);
}

double patchBeitragAufPunkt(const Patch &patch,
                            const Vec3 &punkt,
                            double b,
                            const Sicht &sicht,
                            const QList<RadiosityHindernis> &hindernisse)
{
    if (!(b > 0))
        return 0;
    const Vec3 v = punkt - patch.zentrum;
    const double r2 = v.dot(v);
    if (r2 < 1e-4)
        return 0;
    const double r = std::sqrt(r2);
    const double cosP = patch.normale.dot(v) / r;
    if (!(cosP > 0))
        return 0;
    const bool nah = istNahAmPunkt(patch, r2);
    const double cosR = -v.z / r;
    if (!nah && !(cosR > 0))
        return 0;
    if (!sicht.frei(patch.zentrum, punkt))
        return 0;
    if (!hindernisse.isEmpty() && segmentTrifftHindernis(patch.zentrum, punkt, hindernisse))
        return 0;
    if (nah)
        return b * formfaktorPunktRechteck(punkt, {0, 0, 1}, rechteckVon(patch));
    return b * cosP * cosR / (std::numbers::pi * r2) * patch.flaeche;
}

double nahKern(const Patch &i, const Patch &j)
{
    return formfaktorPunktRechteck(i.zentrum, i.normale, rechteckVon(j)) / j.flaeche;
}

double formfaktorKern(const Patch &i,
                      const Patch &j,
                      const Sicht &sicht,
                      const QList<RadiosityHindernis> &hindernisse,
                      const RadiosityHindernis *ausgenommen)
{
    const Vec3 d = j.zentrum - i.zentrum;
    const double r2 = d.dot(d);
    if (r2 < 1e-6)
        return 0;
    const double r = std::sqrt(r2);
    const double cosI = i.normale.dot(d) / r;
    if (!(cosI > 0))
        return 0;
    const double cosJ = j.normale.dot(d.negiert()) / r;
    if (!(cosJ > 0))
        return 0;
    if (!sicht.frei(i.zentrum, j.zentrum))
        return 0;
    if (!hindernisse.isEmpty()
        && segmentTrifftHindernis(i.zentrum, j.zentrum, hindernisse, ausgenommen))
        return 0;
    if (istNahesPaar(i, j, r2))
        return nahKern(i, j);
    return cosI * cosJ / (std::numbers::pi * r2);
}

double formfaktor(const Patch &i,
                  const Patch &j,
                  const Sicht &sicht,
                  const QList<RadiosityHindernis> &hindernisse,
                  const RadiosityHindernis *ausgenommen)
{
    return formfaktorKern(i, j, sicht, hindernisse, ausgenommen) * j.flaeche;
}

bool segmentTrifftHindernis(const Vec3 &a,
                            const Vec3 &b,
                            const QList<RadiosityHindernis> &hindernisse,
                            const RadiosityHindernis *ausgenommen)
{
    const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double start[3] = {a.x, a.y, a.z};
    for (const auto &box : hindernisse) {
        if (ausgenommen && box.gleicheGrenzen(*ausgenommen))
            continue;
        const double mins[3] = {box.minX, box.minY, box.minZ};
        const double maxs[3] = {box.maxX, box.maxY, box.maxZ};
        double tEin = 1e-4;
        double tAus = 0.9999;
        bool verfehlt = false;
        for (int achse = 0; achse < 3 && !verfehlt; ++achse) {
            if (std::abs(d[achse]) >= 1e-9) {
                const double t1 = (mins[achse] - start[achse]) / d[achse];
                const double t2 = (maxs[achse] - start[achse]) / d[achse];
                tEin = std::max(tEin, std::min(t1, t2));
                tAus = std::min(tAus, std::max(t1, t2));
                if (tEin > tAus)
                    verfehlt = true;
            } else if (start[achse] < mins[achse] || start[achse] > maxs[achse]) {
                verfehlt = true;
            }
        }
        if (verfehlt || !(tEin < tAus))
            continue;
        if (!box.segmentTest || box.segmentTest(a.x, a.y, a.z, b.x, b.y, b.z))
            return true;
    }
    return false;
}

} // namespace beleuchtung
