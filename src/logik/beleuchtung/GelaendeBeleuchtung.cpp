#include "logik/beleuchtung/GelaendeBeleuchtung.h"

#include "logik/beleuchtung/Parallel.h"
#include "logik/beleuchtung/RadiosityTransfer.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace beleuchtung {
namespace {

// Facade and underside patches sit this far in front of their face, so that they do not
// shadow themselves.
constexpr double gelaendeVorFlaecheM = 0.02;
constexpr double gelaendeFassadeRho = 0.35;
constexpr double gelaendeBodenRho = 0.2;
// patch edges about 1 m, at most 40 a face and 30 an underside
constexpr double gelaendeReflektorM = 1.0;
constexpr int gelaendeHoechstensJeFlaeche = 40;
constexpr int gelaendeHoechstensUnterseite = 30;
// ground tiles: at least 2 m and at most 25 a side
constexpr double gelaendeBodenKachelMinM = 2;
constexpr int gelaendeBodenKachelnJeSeite = 25;
constexpr double gelaendeKleinsteFlaecheM = 0.05;
constexpr double gelaendeKleinsterBereichM = 0.1;
// rows worked between two checks for a stop
constexpr int gelaendeZeilenJeBlock = 25;

struct GelaendeReflektoren
{
    std::vector<Patch> patches;
    std::vector<char> istBoden;
    std::vector<char> istFassade;
};

int gelaendeZellen(double laenge, double teil, int hoechstens)
{
    return static_cast<int>(std::clamp<double>(std::ceil(laenge / teil), 1, hoechstens));
}

void baueVertFlaeche(GelaendeReflektoren &r,
                     const RadiosityHindernis &box,
                     bool entlangY,
                     double festWert,
                     double normX,
                     double normY)
{
    const double anfang = entlangY ? box.minY : box.minX;
    const double b = entlangY ? box.maxY - box.minY : box.maxX - box.minX;
    const double hb = box.maxZ - box.minZ;
    if (!(b > gelaendeKleinsteFlaecheM))
        return;
    const int na = gelaendeZellen(b, gelaendeReflektorM, gelaendeHoechstensJeFlaeche);
    const int nh = gelaendeZellen(hb, gelaendeReflektorM, gelaendeHoechstensJeFlaeche);
    const double quer = festWert + gelaendeVorFlaecheM * (entlangY ? normX : normY);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nh; ++j) {
            if (static_cast<int>(r.patches.size()) >= GelaendeBeleuchtung::hoechstensReflektoren)
                return;
            const double entlang = anfang + (i + 0.5) * b / na;
            Patch p;
            p.zentrum = entlangY ? Vec3 {quer, entlang, box.minZ + (j + 0.5) * hb / nh}
                                 : Vec3 {entlang, quer, box.minZ + (j + 0.5) * hb / nh};
            p.normale = {normX, normY, 0};
            p.flaeche = (b / na) * (hb / nh);
            p.halbU = entlangY ? Vec3 {0, b / na / 2, 0} : Vec3 {b / na / 2, 0, 0};
            p.halbV = {0, 0, hb / nh / 2};
            p.rho = gelaendeFassadeRho;
            p.typ = PatchTyp::wand;
            r.patches.push_back(p);
            r.istBoden.push_back(0);
            r.istFassade.push_back(1);
        }
}

GelaendeReflektoren baueReflektoren(const QList<RadiosityHindernis> &boxen, const Grenzen &g)
{
    GelaendeReflektoren r;
    const auto voll = [&r] {
        return static_cast<int>(r.patches.size()) >= GelaendeBeleuchtung::hoechstensReflektoren;
    };
    for (const RadiosityHindernis &box : boxen) {
        if (voll())
            break;
        if (!(box.maxZ - box.minZ > gelaendeKleinsteFlaecheM))
            continue;
        baueVertFlaeche(r, box, true, box.minX, -1, 0);
        baueVertFlaeche(r, box, true, box.maxX, 1, 0);
        baueVertFlaeche(r, box, false, box.minY, 0, -1);
        baueVertFlaeche(r, box, false, box.maxY, 0, 1);
        if (box.minZ > gelaendeKleinsteFlaecheM && !voll()) {
            const int nx = gelaendeZellen(
                box.maxX - box.minX, gelaendeReflektorM, gelaendeHoechstensUnterseite);
            const int ny = gelaendeZellen(
                box.maxY - box.minY, gelaendeReflektorM, gelaendeHoechstensUnterseite);
            const double sx = (box.maxX - box.minX) / nx;
            const double sy = (box.maxY - box.minY) / ny;
            for (int i = 0; i < nx && !voll(); ++i)
                for (int j = 0; j < ny && !voll(); ++j) {
                    Patch p;
                    p.zentrum = {box.minX + (i + 0.5) * sx,
                                 box.minY + (j + 0.5) * sy,
                                 box.minZ - gelaendeVorFlaecheM};
                    p.normale = {0, 0, -1};
                    p.flaeche = sx * sy;
                    p.halbU = {sx / 2, 0, 0};
                    p.halbV = {0, sy / 2, 0};
                    p.rho = gelaendeFassadeRho;
                    p.typ = PatchTyp::decke;
                    r.patches.push_back(p);
                    r.istBoden.push_back(0);
                    r.istFassade.push_back(0);
                }
        }
    }
    const double w = g.breite();
    const double d = g.tiefe();
    const double s = std::max(std::max(w, d) / 20, gelaendeBodenKachelMinM);
    const int ni = gelaendeZellen(w, s, gelaendeBodenKachelnJeSeite);
    const int nj = gelaendeZellen(d, s, gelaendeBodenKachelnJeSeite);
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j) {
            Patch p;
            p.zentrum = {g.minX + (i + 0.5) * w / ni, g.minY + (j + 0.5) * d / nj, 0};
            p.normale = {0, 0, 1};
            p.flaeche = (w / ni) * (d / nj);
            p.halbU = {w / ni / 2, 0, 0};
            p.halbV = {0, d / nj / 2, 0};
            p.rho = gelaendeBodenRho;
            p.typ = PatchTyp::boden;
            r.patches.push_back(p);
            r.istBoden.push_back(1);
            r.istFassade.push_back(0);
        }
    return r;
}

// The row of form factors from patch i, divided by its sum where that exceeds 1.
void formfaktorZeile(const GelaendeReflektoren &r,
                     std::size_t i,
                     const QList<RadiosityHindernis> &boxen,
                     double *zeile)
{
    const Sicht frei;
    const std::size_t n = r.patches.size();
    double summe = 0;
    for (std::size_t j = 0; j < n; ++j) {
        zeile[j] = j == i ? 0.0 : formfaktor(r.patches[i], r.patches[j], frei, boxen);
        summe += zeile[j];
    }
    if (summe > 1)
        for (std::size_t j = 0; j < n; ++j)
            zeile[j] /= summe;
}

} // namespace

QString AussenErgebnis::hinweis() const
{
    if (unbekannteLeuchtenIds.isEmpty())
        return {};
    return u"Leuchtentyp nicht in der Leuchtendatenbank: %1 – das Licht dieser Leuchten fehlt "
           u"in der Berechnung."_s.arg(unbekannteLeuchtenIds.join(u", "_s));
}

AussenErgebnis GelaendeBeleuchtung::berechneGelaende(const QList<RadiosityHindernis> &gebaeude,
                                                     const Grenzen &gelaende,
                                                     const QList<LeuchtenInstanz> &leuchten,
                                                     const Katalog &katalog,
                                                     const GelaendeOptionen &optionen,
                                                     const Rueckmeldung &rueckmeldung)
{
    AussenErgebnis ergebnis;
    QList<Leuchtenpaar> paare;
    for (const LeuchtenInstanz &l : leuchten) {
        const auto typ = katalog.constFind(l.leuchtenId);
        if (typ == katalog.cend()) {
            if (!ergebnis.unbekannteLeuchtenIds.contains(l.leuchtenId))
                ergebnis.unbekannteLeuchtenIds.append(l.leuchtenId);
            continue;
        }
        if (l.dimmlevel > 0)
            paare.append({l, *typ});
    }
    const double w = gelaende.breite();
    const double d = gelaende.tiefe();
    if (paare.isEmpty() || !(w >= gelaendeKleinsterBereichM) || !(d >= gelaendeKleinsterBereichM))
        return ergebnis;

    // only the bounds count: the exact test of a rotated object has no meaning outdoors
    QList<RadiosityHindernis> boxen;
    for (const RadiosityHindernis &b : gebaeude)
        boxen.append({b.minX, b.minY, b.minZ, b.maxX, b.maxY, b.maxZ, {}});
    const int threads = optionen.threads > 0 ? optionen.threads : standardThreads();
    const int nx = gelaendeZellen(w, zellM, hoechstensZellen);
    const int ny = gelaendeZellen(d, zellM, hoechstensZellen);
    const double sx = w / nx;
    const double sy = d / ny;
    const double x0 = gelaende.minX + sx / 2;
    const double y0 = gelaende.minY + sy / 2;
    const int gesamt = ny + 2;
    const Sicht frei;

    // Reflector patches, their direct light and the exchange between them.
    GelaendeReflektoren r;
    std::vector<double> b;
    if (!boxen.isEmpty()) {
        r = baueReflektoren(boxen, gelaende);
        const std::size_t n = r.patches.size();
        std::vector<double> direkt(n, 0);
        parallelFuer(static_cast<long long>(n), 16, threads, [&](long long anfang, long long ende) {
            for (long long i = anfang; i < ende; ++i) {
                double e = 0;
                for (const Leuchtenpaar &paar : std::as_const(paare))
                    e += direktBeitragAufPatch(
                        r.patches[static_cast<std::size_t>(i)], paar, frei, boxen);
                direkt[static_cast<std::size_t>(i)] = e;
            }
        });
        if (rueckmeldung.abbrechen())
            return {};
        rueckmeldung.melde(1, gesamt);

        const bool speichern = n * n * sizeof(double) <= optionen.speicherBudgetBytes;
        std::vector<double> matrix(speichern ? n * n : 0);
        if (speichern)
            parallelFuer(
                static_cast<long long>(n), 8, threads, [&](long long anfang, long long ende) {
                    for (long long i = anfang; i < ende; ++i)
                        formfaktorZeile(r,
                                        static_cast<std::size_t>(i),
                                        boxen,
                                        matrix.data() + i * static_cast<long long>(n));
                });
        if (rueckmeldung.abbrechen())
            return {};
        rueckmeldung.melde(2, gesamt);

        b.resize(n);
        std::vector<double> e = direkt;
        for (std::size_t i = 0; i < n; ++i)
            b[i] = r.patches[i].rho * direkt[i];
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            parallelFuer(
                static_cast<long long>(n), 8, threads, [&](long long anfang, long long ende) {
                    std::vector<double> puffer(speichern ? 0 : n);
                    for (long long i = anfang; i < ende; ++i) {
                        const std::size_t k = static_cast<std::size_t>(i);
                        const double *zeile = matrix.data() + k * n;
                        if (!speichern) {
                            formfaktorZeile(r, k, boxen, puffer.data());
                            zeile = puffer.data();
                        }
                        double summe = 0;
                        for (std::size_t j = 0; j < n; ++j)
                            summe += zeile[j] * b[j];
                        e[k] = direkt[k] + summe;
                    }
                });
            for (std::size_t i = 0; i < n; ++i)
                b[i] = r.patches[i].rho * e[i];
            if (rueckmeldung.abbrechen())
                return {};
        }
        for (std::size_t i = 0; i < n; ++i)
            if (r.istFassade[i])
                ergebnis.fassadenPatches.append(
                    {r.patches[i].zentrum, r.patches[i].normale, r.patches[i].flaeche, e[i]});
    }

    // The ground grid: direct light, then the light of every lit facade and underside patch.
    std::vector<std::size_t> strahlend;
    for (std::size_t i = 0; i < r.patches.size(); ++i)
        if (!r.istBoden[i] && b[i] > 0)
            strahlend.push_back(i);
    std::vector<double> werte(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), 0.0);
    for (int block = 0; block < ny; block += gelaendeZeilenJeBlock) {
        const int ende = std::min(ny, block + gelaendeZeilenJeBlock);
        parallelFuer(ende - block, 1, threads, [&](long long a, long long z) {
            for (long long zeile = block + a; zeile < block + z; ++zeile) {
                const double y = y0 + static_cast<double>(zeile) * sy;
                double *ziel = werte.data() + zeile * nx;
                for (int spalte = 0; spalte < nx; ++spalte) {
                    const Vec3 punkt {x0 + spalte * sx, y, 0};
                    double summe = 0;
                    for (const Leuchtenpaar &paar : std::as_const(paare))
                        summe += direktBeitragAufPunkt(punkt, paar, frei, boxen);
                    for (const std::size_t i : strahlend)
                        summe += patchBeitragAufPunkt(r.patches[i], punkt, b[i], frei, boxen);
                    ziel[spalte] = summe;
                }
            }
        });
        if (rueckmeldung.abbrechen())
            return {};
        rueckmeldung.melde(2 + ende, gesamt);
    }
    Gitter gitter;
    gitter.reserve(ny);
    for (int zeile = 0; zeile < ny; ++zeile)
        gitter.append(
            QList<double>(werte.cbegin() + zeile * nx, werte.cbegin() + (zeile + 1) * nx));
    ergebnis.gitter = std::move(gitter);
    ergebnis.originX = x0;
    ergebnis.originY = y0;
    ergebnis.schrittX = sx;
    ergebnis.schrittY = sy;
    return ergebnis;
}

} // namespace beleuchtung
