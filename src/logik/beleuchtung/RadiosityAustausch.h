#pragma once

#include "logik/beleuchtung/Eingaben.h"
#include "logik/beleuchtung/RadiosityPatches.h"
#include "logik/beleuchtung/RadiosityTransfer.h"
#include "logik/beleuchtung/SichtTafel.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace beleuchtung {

// The light exchange between the patches of one room: patches, direct light and form
// factors, built once and shared by every pass that uses the same surfaces.
//
// The form factor F[i][j] is the kernel K[i][j] = cos θi · cos θj / (π r²) times the area of
// patch j, divided by the row's normaliser. K is symmetric as long as both directions of a
// pair pass the sight tests, so only the blocks of a group of patches with one normal against
// the later groups are kept, in single precision; the few pairs visible in one direction only,
// and the direction-dependent part of near pairs, are kept apart. Patches with equal normals never
// see each other and take no room. Above the memory budget the rows are recomputed in every sweep
// instead. The work is split into fixed pieces and every sum runs in a fixed order, so results do
// not depend on the number of threads.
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
        // finer patches serve as a reference for the default ones
        double patchGroesseM = standardPatchGroesseM;
        // halve the patches of a surface that a luminaire nearer than a patch lights
        bool verfeinern = true;
    };

    // Room for about 18,000 patches; a 40 × 20 × 8 m hall (8,960 patches) needs about 130 MB.
    static constexpr std::size_t standardBudgetBytes = std::size_t {512} * 1024 * 1024;
    // Reached only by reflectances near 1; ρ = 0.95 converges in about 250 sweeps.
    static constexpr int hoechstensSweeps = 1000;
    // relative change of the exitances, and the estimate of what the further sweeps add
    static constexpr double konvergenzGrenze = 1e-4;
    // the wall values run at least this many sweeps, as they always did
    static constexpr int mindestensSweepsWand = 12;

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
    [[nodiscard]] const SichtTafel &sichtTafel() const { return m_sichtTafel; }
    [[nodiscard]] bool matrixGespeichert() const { return m_kern != nullptr; }
    // Memory of the stored form factors and the sweeps' scratch; 0 when rows are recomputed.
    [[nodiscard]] std::size_t matrixBytes() const
    {
        return m_kern ? m_zeilenAnfang.back() * sizeof(float) + m_teilGroesse * sizeof(double) : 0;
    }
    // The box a furniture patch belongs to, which its own transfers do not test against.
    [[nodiscard]] const RadiosityHindernis *eigeneBox(const Patch &p) const;

    // One reflection only: E = Ed, B = ρ·Ed.
    [[nodiscard]] Stand ohneAustausch() const;
    // Jacobi sweeps from B = ρ·Ed until the largest relative change of B and the estimated
    // rest of the series fall below 1e-4 (a log line when the cap ends them first). With
    // `zwoelf` the sweeps go on to at least 12 and convergence for the second result.
    void loese(Stand &fruehesEnde, Stand *zwoelf) const;

    // Ordered pairs of distinct patches whose centre-to-centre segment hits an obstacle
    // (0 without obstacles or without form factors); for the diagnostic log.
    [[nodiscard]] long long blockiertePatchpaare() const;

    // Releases the kernel's memory, taken with the C allocator for its page alignment.
    struct Freigabe
    {
        void operator()(float *speicher) const;
    };
    // Uninitialised room for `eintraege` kernel values; a large one is mapped on `threads`.
    [[nodiscard]] static std::unique_ptr<float[], Freigabe> kernSpeicher(std::size_t eintraege,
                                                                         int threads);

private:
    struct Gruppe
    {
        std::size_t anfang = 0;
        std::size_t ende = 0;
        Vec3 normale;
        // the later groups whose blocks this group's rows hold, and the earlier ones whose
        // rows hold this group's
        std::vector<std::size_t> spaeter;
        std::vector<std::size_t> frueher;
        // its pieces in `m_stuecke`
        std::size_t stueckAnfang = 0;
        std::size_t stueckEnde = 0;
        // box of the centres and the largest squared diagonal, for the near-pair test
        double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
        double groessteDiagonale2 = 0;
        // its first run of `sichtLauf` patches in `m_laeufe`
        std::size_t laufAnfang = 0;
    };
    // patches per run of a group whose plan box decides the sight tests at once
    static constexpr std::size_t sichtLauf = 16;
    // Rows [anfang, ende) of one group, worked as one piece.
    struct Stueck
    {
        std::size_t anfang = 0;
        std::size_t ende = 0;
        std::size_t gruppe = 0;
        // where its column sums start in the scratch of `produkt`
        std::size_t teilAnfang = 0;
    };
    // K[zeile][spalte] of a pair visible in this direction only.
    struct Ausnahme
    {
        std::size_t zeile = 0;
        std::size_t spalte = 0;
        double wert = 0;
    };

    void baueGruppen();
    void baueMatrix();
    // K[i][j] of the group's patches j without the sight tests into `k`; with `rueck` also
    // K[j][i] where it differs (near pairs), else 0 there. False when no pair is near; `rueck`
    // is then not written.
    bool geometrie(std::size_t i, const Gruppe &g, double *k, double *rueck = nullptr) const;
    // Whether a pair of i with the group's patches can be near: the box of the group's centres
    // lies within that reach of i.
    [[nodiscard]] bool nahMoeglich(std::size_t i, const Gruppe &g) const;
    // The whole row i of K (all groups with another normal, in group order) into `zeile`;
    // returns the row's normaliser.
    double berechneZeile(std::size_t i, double *zeile, double *puffer) const;
    [[nodiscard]] std::size_t volleZeile(const Gruppe &g) const;
    // `planFrei`: the plan sight line is known to be free.
    [[nodiscard]] bool sichtbar(std::size_t i, std::size_t j, bool planFrei = false) const;
    // Whether every plan sight line from patch i to the box of run `lauf` (of `m_laeufe`, or
    // past them the group's box) is free, remembered by i's plan position.
    [[nodiscard]] bool freiZuBox(std::size_t i, std::size_t lauf, const PlanBox &box) const;
    void bereiteBoxTafel();
    // sichtbar(i, j) and sichtbar(j, i) with one look into the table.
    [[nodiscard]] SichtTafel::Beide
    sichtbarBeide(std::size_t i, std::size_t j, bool planFrei) const;
    // y = K · x; `spaltenTeile` is scratch of `m_teilGroesse` values when the matrix is stored.
    void produkt(const std::vector<double> &x, std::vector<double> &y, double *spaltenTeile) const;
    void sweep(const std::vector<double> &bAlt, Stand &neu, double *spaltenTeile) const;

    Eingabe m_e;
    PatchGenerierung m_gen;
    Sicht m_sicht;
    SichtTafel m_sichtTafel;
    std::vector<PlanBox> m_laeufe;
    // answers of `freiZuBox`: 0 not yet tested, 1 free, 2 not; i's position's row
    std::unique_ptr<std::atomic<std::uint8_t>[]> m_boxFrei;
    std::size_t m_boxen = 0;
    bool m_sichtPruefen = false;
    int m_threads = 1;
    std::vector<double> m_ed;
    std::vector<double> m_rho;
    // patch centres and areas side by side for the inner loops
    std::vector<double> m_x, m_y, m_z, m_flaeche, m_diagonale2;
    std::vector<Gruppe> m_gruppen;
    std::vector<std::size_t> m_gruppeVon;
    std::size_t m_groessteGruppe = 0;
    std::vector<Stueck> m_stuecke;
    std::size_t m_teilGroesse = 0;
    std::vector<std::size_t> m_zeilenAnfang;
    std::unique_ptr<float[], Freigabe> m_kern;
    std::vector<Ausnahme> m_ausnahmen;
    std::vector<double> m_normierung;
    QMap<QString, RadiosityHindernis> m_eigeneBoxen;
};

} // namespace beleuchtung
