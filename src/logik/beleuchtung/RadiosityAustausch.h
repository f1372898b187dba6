#pragma once

#include "logik/beleuchtung/Eingaben.h"
#include "logik/beleuchtung/RadiosityPatches.h"
#include "logik/beleuchtung/RadiosityTransfer.h"

#include <cstddef>
#include <vector>

namespace beleuchtung {

// The light exchange between the patches of one room: patches, direct light and form
// factors, built once and shared by every pass that uses the same surfaces.
//
// The form factors are kept as the symmetric kernel cos θi · cos θj / (π r²) in single
// precision, without the blocks of patches that share one normal (they never see each other),
// together with each row's normaliser in double precision. Above the memory budget the rows
// are recomputed in every sweep instead of being stored. Rows are worked in fixed chunks, each
// summed in patch order, so results do not depend on the number of threads.
class RadiosityAustausch
{
public:
    struct Eingabe
    {
        QList<Leuchtenpaar> paare;
        // room outline: surfaces and plan-view sight test
        QList<QPointF> umriss;
        QList<WandOeffnung> oeffnungen;
        std::optional<QMap<int, double>> kantenRho;
        double hoeheM = 3;
        double reflexionDecke = 0.7;
        double reflexionWaende = 0.5;
        double reflexionBoden = 0.2;
        QList<RadiosityHindernis> hindernisse;
        QList<RadiosityMoebel> moebelReflektoren;
        // false: direct light only, no form factors
        bool mitFormfaktoren = true;
        // 0: all cores
        int threads = 0;
        std::size_t speicherBudgetBytes = standardBudgetBytes;
    };

    // Room for about 11,500 patches of full rows; a 40 × 20 × 8 m hall needs about 230 MB.
    static constexpr std::size_t standardBudgetBytes = std::size_t {512} * 1024 * 1024;
    static constexpr int hoechstensSweeps = 12;
    static constexpr double konvergenzGrenze = 1e-4;

    // Incident illuminance E and exitance B of every patch after some sweeps.
    struct Stand
    {
        std::vector<double> e;
        std::vector<double> b;
        int sweeps = 0;
    };

    explicit RadiosityAustausch(Eingabe eingabe);

    [[nodiscard]] const PatchGenerierung &generierung() const { return m_gen; }
    [[nodiscard]] const std::vector<Patch> &patches() const { return m_gen.patches; }
    [[nodiscard]] const std::vector<double> &direkt() const { return m_ed; }
    [[nodiscard]] const Sicht &sicht() const { return m_sicht; }
    [[nodiscard]] bool matrixGespeichert() const { return !m_kern.empty(); }
    [[nodiscard]] std::size_t matrixBytes() const { return m_kern.size() * sizeof(float); }

    // One reflection only: E = Ed, B = ρ·Ed.
    [[nodiscard]] Stand ohneAustausch() const;
    // Jacobi sweeps from B = ρ·Ed until the largest relative change of B falls below 1e-4,
    // at most 12. With `auchZwoelf` the sweeps go on to exactly 12 for the second result.
    void loese(Stand &fruehesEnde, Stand *zwoelf) const;

private:
    void baueGruppen();
    void baueMatrix();
    // Kernel values of row i into `zeile` (group layout) and the row's normaliser.
    double berechneZeile(std::size_t i, float *zeile, std::vector<double> *doppelt) const;
    void sweep(const std::vector<double> &bAlt, Stand &neu) const;
    [[nodiscard]] const RadiosityHindernis *eigeneBox(const Patch &p) const;

    struct Gruppe
    {
        std::size_t anfang = 0;
        std::size_t ende = 0;
        Vec3 normale;
    };

    Eingabe m_e;
    PatchGenerierung m_gen;
    Sicht m_sicht;
    int m_threads = 1;
    std::vector<double> m_ed;
    std::vector<double> m_rho;
    std::vector<Gruppe> m_gruppen;
    std::vector<std::size_t> m_gruppeVon;
    std::vector<std::size_t> m_zeilenAnfang;
    std::vector<float> m_kern;
    std::vector<double> m_normierung;
    QMap<QString, RadiosityHindernis> m_eigeneBoxen;
};

} // namespace beleuchtung
