#include "logik/beleuchtung/RadiosityAustausch.h"

#include "logik/beleuchtung/Parallel.h"

#include <algorithm>
#include <cmath>

namespace beleuchtung {
namespace {
constexpr long long zeilenJeStueck = 16;
} // namespace

RadiosityAustausch::RadiosityAustausch(Eingabe eingabe)
    : m_e(std::move(eingabe))
{
    m_threads = m_e.threads > 0 ? m_e.threads : standardThreads();
    m_gen = generierePatches(m_e.umriss,
                             m_e.oeffnungen,
                             m_e.kantenRho,
                             m_e.hoeheM,
                             m_e.reflexionDecke,
                             m_e.reflexionWaende,
                             m_e.reflexionBoden,
                             m_e.moebelReflektoren);
    m_sicht = Sicht::fuer(m_e.umriss);
    for (const auto &box : std::as_const(m_e.moebelReflektoren))
        m_eigeneBoxen.insert(box.id, box.alsHindernis());

    const auto &p = m_gen.patches;
    const std::size_t n = p.size();
    m_rho.resize(n);
    m_ed.assign(n, 0.0);
    for (std::size_t k = 0; k < n; ++k)
        m_rho[k] = p[k].rho;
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

const RadiosityHindernis *RadiosityAustausch::eigeneBox(const Patch &p) const
{
    if (!p.moebelId)
        return nullptr;
    const auto it = m_eigeneBoxen.constFind(*p.moebelId);
    return it == m_eigeneBoxen.cend() ? nullptr : &it.value();
}

void RadiosityAustausch::baueGruppen()
{
    const auto &p = m_gen.patches;
    m_gruppeVon.resize(p.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (m_gruppen.empty() || !(m_gruppen.back().normale == p[k].normale))
            m_gruppen.push_back({k, k, p[k].normale});
        m_gruppen.back().ende = k + 1;
        m_gruppeVon[k] = m_gruppen.size() - 1;
    }
}

void RadiosityAustausch::baueMatrix()
{
    const auto &p = m_gen.patches;
    const std::size_t n = p.size();
    // Patches with equal normals never see each other (cos θi = −cos θj), so their blocks are
    // left out of the rows.
    m_zeilenAnfang.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t laenge = 0;
        for (const auto &g : m_gruppen)
            if (!(g.normale == p[i].normale))
                laenge += g.ende - g.anfang;
        m_zeilenAnfang[i + 1] = m_zeilenAnfang[i] + laenge;
    }
    m_normierung.assign(n, 1.0);
    const std::size_t eintraege = m_zeilenAnfang[n];
    const bool speichern = eintraege * sizeof(float) <= m_e.speicherBudgetBytes;
    if (speichern)
        m_kern.resize(eintraege);
    parallelFuer(static_cast<long long>(n),
                 zeilenJeStueck,
                 m_threads,
                 [this, speichern](long long a, long long b) {
                     for (auto i = static_cast<std::size_t>(a); i < static_cast<std::size_t>(b);
                          ++i)
                         m_normierung[i] = berechneZeile(
                             i, speichern ? m_kern.data() + m_zeilenAnfang[i] : nullptr, nullptr);
                 });
}

double
RadiosityAustausch::berechneZeile(std::size_t i, float *zeile, std::vector<double> *doppelt) const
{
    const auto &p = m_gen.patches;
    const Patch &pi = p[i];
    double summe = 0;
    std::size_t pos = 0;
    for (const auto &g : m_gruppen) {
        if (g.normale == pi.normale)
            continue;
        for (std::size_t j = g.anfang; j < g.ende; ++j, ++pos) {
            double k = 0;
            const Patch &pj = p[j];
            const RadiosityHindernis *ausgenommen =
                pi.moebelId && pj.moebelId && *pi.moebelId == *pj.moebelId ? eigeneBox(pi)
                                                                           : nullptr;
            k = formfaktorKern(pi, pj, m_sicht, m_e.hindernisse, ausgenommen);
            summe += k * pj.flaeche;
            if (zeile)
                zeile[pos] = static_cast<float>(k);
            if (doppelt)
                (*doppelt)[pos] = k;
        }
    }
    return summe > 1 ? summe : 1.0;
}

RadiosityAustausch::Stand RadiosityAustausch::ohneAustausch() const
{
    Stand s;
    s.e = m_ed;
    s.b.resize(m_ed.size());
    for (std::size_t k = 0; k < m_ed.size(); ++k)
        s.b[k] = m_rho[k] * m_ed[k];
    return s;
}

void RadiosityAustausch::sweep(const std::vector<double> &bAlt, Stand &neu) const
{
    const auto &p = m_gen.patches;
    const std::size_t n = p.size();
    std::vector<double> x(n);
    for (std::size_t j = 0; j < n; ++j)
        x[j] = p[j].flaeche * bAlt[j];
    neu.e.resize(n);
    neu.b.resize(n);
    parallelFuer(
        static_cast<long long>(n), zeilenJeStueck, m_threads, [&](long long a, long long b) {
            std::vector<double> puffer;
            for (auto i = static_cast<std::size_t>(a); i < static_cast<std::size_t>(b); ++i) {
                const float *zeile = nullptr;
                if (!m_kern.empty()) {
                    zeile = m_kern.data() + m_zeilenAnfang[i];
                } else {
                    puffer.resize(m_zeilenAnfang[i + 1] - m_zeilenAnfang[i]);
                    (void)berechneZeile(i, nullptr, &puffer);
                }
                double summe = 0;
                std::size_t pos = 0;
                for (const auto &g : m_gruppen) {
                    if (g.normale == p[i].normale)
                        continue;
                    if (zeile) {
                        for (std::size_t j = g.anfang; j < g.ende; ++j, ++pos)
                            summe += static_cast<double>(zeile[pos]) * x[j];
                    } else {
                        for (std::size_t j = g.anfang; j < g.ende; ++j, ++pos)
                            summe += puffer[pos] * x[j];
                    }
                }
                neu.e[i] = m_ed[i] + summe / m_normierung[i];
                neu.b[i] = m_rho[i] * neu.e[i];
            }
        });
}

void RadiosityAustausch::loese(Stand &fruehesEnde, Stand *zwoelf) const
{
    Stand s = ohneAustausch();
    s.sweeps = 0;
    bool gestoppt = false;
    if (m_gruppen.empty()) {
        fruehesEnde = s;
        if (zwoelf)
            *zwoelf = s;
        return;
    }
    for (int sweepNr = 1; sweepNr <= hoechstensSweeps; ++sweepNr) {
        Stand neu;
        sweep(s.b, neu);
        double delta = 0;
        for (std::size_t k = 0; k < neu.b.size(); ++k)
            if (s.b[k] > 0)
                delta = std::max(delta, std::abs(neu.b[k] - s.b[k]) / s.b[k]);
        neu.sweeps = sweepNr;
        s = std::move(neu);
        if (!gestoppt && (delta < konvergenzGrenze || sweepNr == hoechstensSweeps)) {
            fruehesEnde = s;
            gestoppt = true;
            if (!zwoelf)
                return;
        }
    }
    if (zwoelf)
        *zwoelf = s;
}

} // namespace beleuchtung
