// The exchange's set-up: each patch's direct light from the luminaires, and the groups of
// patches of one normal whose blocks the matrix is built and summed in.

#include "kern/Log.h"
#include "logik/beleuchtung/Doppelwert.h"
#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/beleuchtung/Parallel.h"
#include "logik/beleuchtung/RadiosityAustausch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numbers>
#include <numeric>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace beleuchtung {

RadiosityAustausch::RadiosityAustausch(Eingabe eingabe)
    : m_e(std::move(eingabe))
{
    m_threads = m_e.threads > 0 ? m_e.threads : standardThreads();
    verteilungenVorbereiten(m_e.paare);
    m_gen = generierePatches(m_e.umriss,
                             m_e.oeffnungen,
                             m_e.kantenRho,
                             m_e.hoeheM,
                             m_e.reflexionDecke,
                             m_e.reflexionWaende,
                             m_e.reflexionBoden,
                             m_e.moebelReflektoren,
                             m_e.verfeinern ? verfeinertePatchGroessen(
                                 m_e.paare, m_e.umriss, m_e.hoeheM, m_e.patchGroesseM)
                                            : PatchGroessen::ueberall(m_e.patchGroesseM));
    m_sicht = Sicht::fuer(m_e.umriss);
    m_sichtPruefen = m_sicht.pruefen || !m_e.hindernisse.isEmpty();
    for (const auto &box : std::as_const(m_e.moebelReflektoren))
        m_eigeneBoxen.insert(box.id, box.alsHindernis());

    const auto &p = m_gen.patches;
    const std::size_t n = p.size();
    // The exchange costs about n² steps per sweep.
    m_threads = threadsFuer(static_cast<long long>(n) * static_cast<long long>(n), m_threads);
    m_rho.resize(n);
    m_ed.assign(n, 0.0);
    for (auto *feld : {&m_x, &m_y, &m_z, &m_flaeche, &m_diagonale2})
        feld->resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        m_rho[k] = p[k].rho;
        m_x[k] = p[k].zentrum.x;
        m_y[k] = p[k].zentrum.y;
        m_z[k] = p[k].zentrum.z;
        m_flaeche[k] = p[k].flaeche;
        m_diagonale2[k] = diagonale2(p[k]);
    }
    parallelFuer(static_cast<long long>(n), 64, m_threads, [this, &p](long long a, long long b) {
        for (auto k = static_cast<std::size_t>(a); k < static_cast<std::size_t>(b); ++k) {
            double summe = 0;
            for (const auto &paar : std::as_const(m_e.paare))
                summe +=
                    direktBeitragAufPatch(p[k], paar, m_sicht, m_e.hindernisse, eigeneBox(p[k]));
            m_ed[k] = summe;
        }
    });
    if (m_e.mitFormfaktoren && n > 0) {
        baueGruppen();
        baueMatrix();
    }
}

void RadiosityAustausch::baueGruppen()
{
    const auto &p = m_gen.patches;
    m_gruppeVon.resize(p.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (m_gruppen.empty() || !(m_gruppen.back().normale == p[k].normale)) {
            Gruppe g;
            g.anfang = k;
            g.normale = p[k].normale;
            g.minX = g.maxX = m_x[k];
            g.minY = g.maxY = m_y[k];
            g.minZ = g.maxZ = m_z[k];
            m_gruppen.push_back(g);
        }
        Gruppe &g = m_gruppen.back();
        g.ende = k + 1;
        g.minX = std::min(g.minX, m_x[k]);
        g.maxX = std::max(g.maxX, m_x[k]);
        g.minY = std::min(g.minY, m_y[k]);
        g.maxY = std::max(g.maxY, m_y[k]);
        g.minZ = std::min(g.minZ, m_z[k]);
        g.maxZ = std::max(g.maxZ, m_z[k]);
        g.groessteDiagonale2 = std::max(g.groessteDiagonale2, m_diagonale2[k]);
        m_gruppeVon[k] = m_gruppen.size() - 1;
    }
    // Patches with equal normals never see each other (cos θi = −cos θj), so such pairs of
    // groups have no block.
    for (std::size_t g = 0; g < m_gruppen.size(); ++g) {
        m_groessteGruppe = std::max(m_groessteGruppe, m_gruppen[g].ende - m_gruppen[g].anfang);
        for (std::size_t h = g + 1; h < m_gruppen.size(); ++h)
            if (!(m_gruppen[g].normale == m_gruppen[h].normale)) {
                m_gruppen[g].spaeter.push_back(h);
                m_gruppen[h].frueher.push_back(g);
            }
    }
}

} // namespace beleuchtung
