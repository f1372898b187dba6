#include "logik/beleuchtung/RadiosityEngine.h"

#include "kern/Log.h"
#include "logik/beleuchtung/Doppelwert.h"
#include "logik/beleuchtung/Messraster.h"
#include "logik/beleuchtung/Parallel.h"
#include "logik/beleuchtung/SichtTafel.h"
#include "logik/beleuchtung/Strahler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <utility>

using namespace Qt::StringLiterals;

namespace beleuchtung {
namespace {

// Radiosity's work-plane points: 9 at a room index below 1, at least 0.25 m and at most 1.5 m
// apart.
constexpr Schrittregel radiosityRaster {{9, 16, 25, 36}, 0.25, 1.5};

QString zahl(double wert, int stellen)
{
    return QString::number(wert, 'f', stellen);
}

void logStatistik(const std::vector<Patch> &patches, const std::vector<double> &e)
{
    QList<double> boden, decke;
    QMap<int, QList<double>> waende;
    QList<int> kantenReihenfolge;
    int inOeffnung = 0;
    for (std::size_t k = 0; k < patches.size(); ++k) {
        const Patch &p = patches[k];
        if (p.typ == PatchTyp::boden)
            boden.append(e[k]);
        else if (p.typ == PatchTyp::decke)
            decke.append(e[k]);
        else if (p.typ == PatchTyp::wand) {
            if (!waende.contains(*p.wandKante))
                kantenReihenfolge.append(*p.wandKante);
            waende[*p.wandKante].append(e[k]);
            if (p.inOeffnung)
                ++inOeffnung;
        }
    }
    const auto stat = [](const QList<double> &w) {
        if (w.isEmpty())
            return u"n=0"_s;
        double summe = 0;
        for (const double v : w)
            summe += v;
        return u"n="_s + QString::number(w.size()) + u" min="_s
            + zahl(*std::min_element(w.begin(), w.end()), 0) + u" max="_s
            + zahl(*std::max_element(w.begin(), w.end()), 0) + u" mittel="_s
            + zahl(summe / static_cast<double>(w.size()), 0) + u" lx"_s;
    };
    logbuch::zeile(u"[Radiosity-Patches] boden="_s + stat(boden));
    logbuch::zeile(u"[Radiosity-Patches] decke="_s + stat(decke));
    for (const int kante : std::as_const(kantenReihenfolge))
        logbuch::zeile(u"[Radiosity-Patches] wand["_s + QString::number(kante) + u"]="_s
                       + stat(waende.value(kante)));
    if (inOeffnung > 0)
        logbuch::zeile(u"[Radiosity-Patches] Hinweis: "_s + QString::number(inOeffnung)
                       + u" Wand-Patches in Öffnung (rho=0, E undefiniert)"_s);
}

void logMoebel(const QList<RadiosityMoebelPatchE> &moebel)
{
    QMap<QString, QMap<int, RadiosityMoebelPatchE>> nachId;
    for (const auto &m : moebel)
        nachId[m.moebelId][m.seite] = m;
    logbuch::zeile(u"[Radiosity-Möbel] "_s + QString::number(nachId.size())
                   + u" Körper (5 Faces je: 0=Top, 1=+X, 2=−X, 3=+Y, 4=−Y; D=Direkt T=Total "
                     u"Indirekt=T−D)"_s);
    for (auto it = nachId.cbegin(); it != nachId.cend(); ++it) {
        const auto seite = [&it](int s) {
            if (!it.value().contains(s))
                return u"—"_s;
            const auto &f = it.value().value(s);
            return zahl(f.eDirekt, 0) + u'/' + zahl(f.eGesamt, 0);
        };
        logbuch::zeile(u"[Radiosity-Möbel]   "_s + it.key() + u"  top="_s + seite(0) + u"  +X="_s
                       + seite(1) + u" −X="_s + seite(2) + u" +Y="_s + seite(3) + u" −Y="_s
                       + seite(4) + u"  [lx D/T]"_s);
    }
}

} // namespace

void RadiosityEngine::glaetteWandGitter(Gitter &gitter)
{
    if (gitter.isEmpty() || gitter.zeile(0).empty())
        return;
    const Gitter kopie = gitter;
    const qsizetype spalten = std::ssize(kopie.zeile(0));
    for (qsizetype i = 0; i < kopie.size(); ++i)
        for (qsizetype j = 0; j < std::ssize(kopie.zeile(i)) && j < spalten; ++j) {
            if (kopie.zeile(i)[j] < -0.5)
                continue;
            double summe = 0;
            int anzahl = 0;
            for (qsizetype a = std::max<qsizetype>(0, i - 1);
                 a <= std::min(kopie.size() - 1, i + 1);
                 ++a)
                for (qsizetype b = std::max<qsizetype>(0, j - 1); b <= std::min(spalten - 1, j + 1);
                     ++b) {
                    if (b >= std::ssize(kopie.zeile(a)))
                        continue;
                    const double v = kopie.zeile(a)[b];
                    if (v < -0.5)
                        continue;
                    summe += v;
                    ++anzahl;
                }
            gitter.beschreibbareZeile(i)[j] = summe / anzahl;
        }
}

RadiosityAustausch::Eingabe RadiosityEngine::austauschEingabe(const QList<Leuchtenpaar> &paare,
                                                              const RadiosityParameter &parameter,
                                                              const QList<QPointF> &flaechenUmriss,
                                                              const Optionen &optionen)
{
    RadiosityAustausch::Eingabe e;
    e.paare = paare;
    e.umriss = flaechenUmriss;
    e.oeffnungen = optionen.oeffnungen;
    e.kantenRho = optionen.reflexionsgradJeKante;
    e.hoeheM = parameter.hoeheM;
    e.reflexionDecke = parameter.reflexionDecke;
    e.reflexionWaende = parameter.reflexionWaende;
    e.reflexionBoden = parameter.reflexionBoden;
    e.hindernisse = optionen.hindernisse;
    e.moebelReflektoren = optionen.moebelReflektoren;
    e.mitFormfaktoren = optionen.mitRadiosity;
    e.threads = optionen.threads;
    return e;
}

RadiosityErgebnis RadiosityEngine::berechne(const QList<Leuchtenpaar> &paare,
                                            const RadiosityParameter &parameter,
                                            const QList<QPointF> &umriss,
                                            const Optionen &optionen)
{
    if (umriss.size() < 3 || paare.isEmpty())
        return {};
    const QList<QPointF> flaechen = optionen.raumPolygonM && optionen.raumPolygonM->size() >= 3
        ? *optionen.raumPolygonM
        : umriss;
    const RadiosityAustausch austausch(austauschEingabe(paare, parameter, flaechen, optionen));
    return berechneMitAustausch(austausch, paare, parameter, umriss, optionen, nullptr);
}

WandbeleuchtungErgebnis RadiosityEngine::wandwerte(const RadiosityAustausch &austausch,
                                                   const RadiosityAustausch::Stand &zwoelf,
                                                   double wartungsfaktor)
{
    const auto &p = austausch.patches();
    std::vector<double> werte;
    for (std::size_t k = 0; k < p.size(); ++k)
        if (p[k].typ == PatchTyp::wand && p[k].rho > 0)
            werte.push_back(zwoelf.b[k] / p[k].rho * wartungsfaktor * zusatzfaktor);
    const Kennwerte k = kennwerteUeberNull(werte);
    if (k.anzahl == 0)
        return {};
    return {k.mittel, k.minimum, k.maximum};
}

RadiosityErgebnis RadiosityEngine::berechneMitAustausch(const RadiosityAustausch &austausch,
                                                        const QList<Leuchtenpaar> &paare,
                                                        const RadiosityParameter &parameter,
                                                        const QList<QPointF> &umriss,
                                                        const Optionen &optionen,
                                                        WandbeleuchtungErgebnis *wand)
{
    if (umriss.size() < 3 || paare.isEmpty())
        return {};
    const auto &patches = austausch.patches();
    const std::size_t n = patches.size();
    if (n == 0)
        return {};
    const int threads = optionen.threads > 0 ? optionen.threads : standardThreads();

    RadiosityAustausch::Stand stand;
    RadiosityAustausch::Stand zwoelf;
    const bool mitZylinder = !optionen.zylinderPunkte.isEmpty();
    if (optionen.mitRadiosity) {
        austausch.loese(stand, wand || mitZylinder ? &zwoelf : nullptr);
    } else {
        stand = austausch.ohneAustausch();
    }
    if (wand)
        *wand =
            wandwerte(austausch, optionen.mitRadiosity ? zwoelf : stand, parameter.wartungsfaktor);

    const Grenzen u = grenzenVon(umriss);
    const auto nutzebene = nutzebenenRaster(u, parameter, radiosityRaster);
    if (!nutzebene)
        return {};
    const Messraster &nutzRaster = nutzebene->raster;
    const Sicht &sicht = austausch.sicht();
    const auto punktsumme = [&](const Strahler &s, double x, double y, double z) {
        const Vec3 punkt {x, y, z};
        Punktsumme ps;
        for (const auto &paar : paare)
            ps.summe += direktBeitragAufPunkt(punkt, paar, sicht, optionen.hindernisse);
        addierePatchlicht(
            s, punkt, patches, sicht, austausch.sichtTafel(), optionen.hindernisse, ps);
        return ps;
    };
    const double faktor = parameter.wartungsfaktor * zusatzfaktor;

    const Strahler ueberNutzebene = strahlerUeber(patches, stand.b, parameter.nutzebeneM);
    std::vector<double> mess(static_cast<std::size_t>(nutzRaster.anzahl()));
    const auto punktThreads = [&](long long punkte, const Strahler &s) {
        const auto jePunkt = static_cast<long long>(s.x.size() + 10 * paare.size());
        return threadsFuer(punkte * jePunkt, threads);
    };
    parallelFuer(nutzRaster.anzahl(),
                 8,
                 punktThreads(nutzRaster.anzahl(), ueberNutzebene),
                 [&](long long a, long long b) {
                     for (long long idx = a; idx < b; ++idx) {
                         const QPointF p = nutzRaster.mitte(idx);
                         mess[idx] = punktInPolygon(p, umriss)
                             ? punktsumme(ueberNutzebene, p.x(), p.y(), parameter.nutzebeneM).summe
                                 * faktor
                             : 0.0;
                     }
                 });

    RadiosityErgebnis r;
    if (mitZylinder)
        r.zylinderIndirekt = zylindrischIndirekt(austausch,
                                                 optionen.mitRadiosity ? zwoelf : stand,
                                                 optionen.zylinderPunkte,
                                                 optionen.threads);
    const Kennwerte kennwerte = kennwerteUeberNull(mess);
    const int anzahl = kennwerte.anzahl;
    const double minimum = kennwerte.minimum;
    const double maximum = kennwerte.maximum;
    if (anzahl > 0) {
        r.emMittelwert = kennwerte.mittel;
        r.emMinimum = minimum;
        r.emMaximum = maximum;
        r.uniformitaet = kennwerte.uniformitaet();
    }
    if (optionen.debugPatchExport && anzahl > 0) {
        std::vector<double> sortiert;
        for (const double v : mess)
            if (v > 0)
                sortiert.push_back(v);
        std::sort(sortiert.begin(), sortiert.end());
        const auto bei = [&sortiert](double anteil) {
            return sortiert[std::min(sortiert.size() - 1,
                                     static_cast<std::size_t>(anteil * sortiert.size()))];
        };
        logbuch::zeile(u"[Radiosity] n="_s + QString::number(anzahl) + u" min="_s + zahl(minimum, 0)
                       + u" p10="_s + zahl(bei(0.1), 0) + u" p25="_s + zahl(bei(0.25), 0)
                       + u" mittel="_s + zahl(r.emMittelwert, 0) + u" max="_s + zahl(maximum, 0)
                       + u" Uo="_s + zahl(r.uniformitaet, 2) + u" schritt="_s
                       + zahl(nutzebene->schrittM, 2) + u"m grid="_s
                       + QString::number(nutzRaster.nx) + u'x' + QString::number(nutzRaster.ny)
                       + u" randzone="_s + zahl(nutzebene->randM, 2) + u'm');
        for (long long idx = 0; idx < nutzRaster.anzahl(); ++idx)
            if (std::abs(mess[idx] - minimum) < 1)
                logbuch::zeile(u"[Radiosity] MIN-Punkt: ("_s + zahl(nutzRaster.mitte(idx).x(), 2)
                               + u", "_s + zahl(nutzRaster.mitte(idx).y(), 2) + u") = "_s
                               + zahl(mess[idx], 0) + u" lx"_s);
    }

    // The picture shows the plane the figures are taken on, point for point the same sum, only
    // over the whole room instead of inside the border: its values and Em, Emin, Emax are one
    // calculation.
    const Messraster anzeige = anzeigeRaster(u);
    std::vector<std::optional<Punktsumme>> boden(static_cast<std::size_t>(anzeige.anzahl()));
    parallelFuer(anzeige.anzahl(),
                 8,
                 punktThreads(anzeige.anzahl(), ueberNutzebene),
                 [&](long long a, long long b) {
                     for (long long idx = a; idx < b; ++idx) {
                         const QPointF p = anzeige.mitte(idx);
                         if (punktInPolygon(p, umriss))
                             boden[idx] =
                                 punktsumme(ueberNutzebene, p.x(), p.y(), parameter.nutzebeneM);
                     }
                 });
    r.luxGitter = Gitter(anzeige.ny, anzeige.nx);
    for (int l = 0; l < anzeige.ny; ++l)
        for (int m = 0; m < anzeige.nx; ++m) {
            const auto &ps = boden[static_cast<std::size_t>(l) * anzeige.nx + m];
            r.luxGitter.beschreibbareZeile(l)[m] = ps ? ps->summe * faktor : 0.0;
        }
    r.gitterOrigin = {anzeige.mitteX(0), anzeige.mitteY(0)};
    r.gitterSchritt = {anzeige.dx, anzeige.dy};

    if (!optionen.hindernisse.isEmpty()) {
        const auto leuchtend = static_cast<long long>(
            std::count_if(stand.b.begin(), stand.b.end(), [](double b) { return b > 0; }));
        long long innen = 0;
        long long blockiert = 0;
        std::optional<double> eMin;
        double eMax = 0;
        for (const auto &ps : boden) {
            if (!ps)
                continue;
            ++innen;
            blockiert += leuchtend - ps->beitraege;
            eMin = eMin ? std::min(*eMin, ps->summe) : ps->summe;
            eMax = innen == 1 ? ps->summe : std::max(eMax, ps->summe);
        }
        logbuch::zeile(u"[Radiosity-DIAG] vis-stats hindern="_s
                       + QString::number(optionen.hindernisse.size()) + u" punkte="_s
                       + QString::number(innen) + u" patches="_s + QString::number(n)
                       + u" patchTests="_s + QString::number(static_cast<qint64>(n) * innen)
                       + u" patchBlocks="_s + QString::number(blockiert) + u" eMin="_s
                       + (eMin ? zahl(*eMin, 1) : u"—"_s) + u" eMax="_s + zahl(eMax, 1));
    }

    const auto &gen = austausch.generierung();
    const auto leeresGitter = [](const GitterMeta &m, double fuell) {
        return Gitter(m.anzahlY, m.anzahlX, fuell);
    };
    Gitter bodenG = leeresGitter(gen.bodenMeta, 0), bodenD = bodenG;
    Gitter deckeG = leeresGitter(gen.deckenMeta, 0), deckeD = deckeG;
    QMap<int, Gitter> wandG, wandD;
    QMap<int, QPointF> raster;
    for (auto it = gen.wandMeta.cbegin(); it != gen.wandMeta.cend(); ++it) {
        raster.insert(it.key(), {it.value().schrittX, it.value().schrittY});
        if (it.value().anzahlX >= 1 && it.value().anzahlY >= 1) {
            wandG.insert(it.key(), leeresGitter(it.value(), -1));
            wandD.insert(it.key(), leeresGitter(it.value(), -1));
        }
    }
    QList<RadiosityMoebelPatchE> moebel;
    const auto &ed = austausch.direkt();
    for (std::size_t k = 0; k < n; ++k) {
        const Patch &p = patches[k];
        switch (p.typ) {
        // A refined cell holds quarters: it shows their area-weighted mean. A whole patch has
        // exactly the cell's area, so its value passes unchanged.
        case PatchTyp::boden: {
            const double anteil = p.flaeche / (gen.bodenMeta.schrittX * gen.bodenMeta.schrittY);
            bodenG.beschreibbareZeile(*p.gitterIndexY)[*p.gitterIndexX] += anteil * stand.e[k];
            bodenD.beschreibbareZeile(*p.gitterIndexY)[*p.gitterIndexX] += anteil * ed[k];
            break;
        }
        case PatchTyp::decke: {
            const double anteil = p.flaeche / (gen.deckenMeta.schrittX * gen.deckenMeta.schrittY);
            deckeG.beschreibbareZeile(*p.gitterIndexY)[*p.gitterIndexX] += anteil * stand.e[k];
            deckeD.beschreibbareZeile(*p.gitterIndexY)[*p.gitterIndexX] += anteil * ed[k];
            break;
        }
        case PatchTyp::wand:
            if (!p.inOeffnung && wandG.contains(*p.wandKante)) {
                const qsizetype hoehe = *p.wandIndexHoehe, laengs = *p.wandIndexLaengs;
                wandG[*p.wandKante].beschreibbareZeile(hoehe)[laengs] = stand.e[k];
                wandD[*p.wandKante].beschreibbareZeile(hoehe)[laengs] = ed[k];
            }
            break;
        case PatchTyp::moebel:
        case PatchTyp::sanitaer:
            moebel.append({p.moebelId.value_or(QString()),
                           p.moebelSeite.value_or(0),
                           p.normale,
                           p.zentrum,
                           p.flaeche,
                           ed[k],
                           stand.e[k]});
            break;
        }
    }
    for (auto &g : wandG) {
        glaetteWandGitter(g);
        glaetteWandGitter(g);
    }
    for (auto &g : wandD) {
        glaetteWandGitter(g);
        glaetteWandGitter(g);
    }
    r.bodenLuxGitter = bodenG;
    r.bodenLuxGitterDirekt = bodenD;
    r.bodenOrigin = QPointF(gen.bodenMeta.ursprungX, gen.bodenMeta.ursprungY);
    r.bodenSchritt = QPointF(gen.bodenMeta.schrittX, gen.bodenMeta.schrittY);
    r.deckenLuxGitter = deckeG;
    r.deckenLuxGitterDirekt = deckeD;
    r.deckenOrigin = QPointF(gen.deckenMeta.ursprungX, gen.deckenMeta.ursprungY);
    r.deckenSchritt = QPointF(gen.deckenMeta.schrittX, gen.deckenMeta.schrittY);
    r.wandLuxGitter = wandG;
    r.wandRaster = raster;
    if (!wandD.isEmpty())
        r.wandLuxGitterDirekt = wandD;
    if (!moebel.isEmpty())
        r.moebelPatches = moebel;

    if (optionen.debugPatchExport)
        logStatistik(patches, stand.e);
    if (!moebel.isEmpty())
        logMoebel(moebel);
    if (optionen.debugSchattenwurf) {
        qint64 direktBlockiert = 0;
        if (!optionen.hindernisse.isEmpty())
            for (const Patch &p : patches)
                for (const auto &paar : paare) {
                    const Vec3 l {paar.instanz.posX, paar.instanz.posY, paar.instanz.montagehoeheM};
                    if (segmentTrifftHindernis(
                            l, p.zentrum, optionen.hindernisse, austausch.eigeneBox(p)))
                        ++direktBlockiert;
                }
        const qint64 ffBlockiert = optionen.mitRadiosity && !optionen.hindernisse.isEmpty()
            ? austausch.blockiertePatchpaare()
            : 0;
        logbuch::zeile(u"[Radiosity-Schatten] hindernisse="_s
                       + QString::number(optionen.hindernisse.size()) + u" FF blockiert="_s
                       + QString::number(ffBlockiert) + u" von "_s
                       + QString::number(static_cast<qint64>(n) * (static_cast<qint64>(n) - 1))
                       + u" Direkt blockiert="_s + QString::number(direktBlockiert) + u" von "_s
                       + QString::number(static_cast<qint64>(n) * paare.size()));
    }
    return r;
}

namespace {

// A room's own walls: its openings and the reflectance of each wall.
RadiosityOptionen wandOptionen(const QList<WandOeffnung> &oeffnungen,
                               const std::optional<QMap<int, double>> &kantenRho,
                               int threads)
{
    RadiosityOptionen o;
    o.oeffnungen = oeffnungen;
    o.reflexionsgradJeKante = kantenRho;
    o.threads = threads;
    return o;
}

// Solves the exchange and reads `auswerten` from the state after twelve sweeps; `leer` when the
// room gives no patches.
template <typename T, typename Auswerten>
T loeseWaende(const RadiosityAustausch::Eingabe &eingabe, T leer, Auswerten auswerten)
{
    const RadiosityAustausch austausch(eingabe);
    if (austausch.patches().empty())
        return leer;
    RadiosityAustausch::Stand frueh, zwoelf;
    austausch.loese(frueh, &zwoelf);
    return auswerten(austausch, zwoelf);
}

} // namespace

WandbeleuchtungErgebnis
RadiosityEngine::berechneWandflaechen(const QList<Leuchtenpaar> &paare,
                                      const QList<WandOeffnung> &oeffnungen,
                                      const RadiosityParameter &parameter,
                                      const QList<QPointF> &umriss,
                                      const std::optional<QMap<int, double>> &kantenRho,
                                      int threads)
{
    if (umriss.size() < 3 || paare.isEmpty())
        return {};
    return loeseWaende(
        austauschEingabe(paare, parameter, umriss, wandOptionen(oeffnungen, kantenRho, threads)),
        WandbeleuchtungErgebnis {},
        [&](const RadiosityAustausch &austausch, const RadiosityAustausch::Stand &zwoelf) {
            return wandwerte(austausch, zwoelf, parameter.wartungsfaktor);
        });
}

QList<double> RadiosityEngine::berechneZylindrischIndirektAnPunkten(
    const QList<Leuchtenpaar> &paare,
    const QList<WandOeffnung> &oeffnungen,
    const RadiosityParameter &parameter,
    const QList<QPointF> &umriss,
    const QList<QPointF> &punkte,
    const std::optional<QMap<int, double>> &kantenRho,
    int threads)
{
    QList<double> werte(punkte.size(), 0.0);
    if (umriss.size() < 3 || paare.isEmpty() || punkte.isEmpty())
        return werte;
    return loeseWaende(
        austauschEingabe(paare, parameter, umriss, wandOptionen(oeffnungen, kantenRho, threads)),
        std::move(werte),
        [&](const RadiosityAustausch &austausch, const RadiosityAustausch::Stand &zwoelf) {
            return zylindrischIndirekt(austausch, zwoelf, punkte, threads);
        });
}

QList<double> RadiosityEngine::zylindrischIndirekt(const RadiosityAustausch &austausch,
                                                   const RadiosityAustausch::Stand &zwoelf,
                                                   const QList<QPointF> &punkte,
                                                   int threads)
{
    QList<double> werte(punkte.size(), 0.0);
    // The patches that shine, side by side for the vector lanes; each point sums them in patch
    // order in four partial sums on one thread, so the values do not depend on the thread count.
    // A hall has thousands of points over thousands of patches.
    struct Leuchtend
    {
        std::vector<double> x, y, z, nx, ny, nz;
        // B · area / π²
        std::vector<double> gewicht;
    } l;
    const auto &patches = austausch.patches();
    for (std::size_t k = 0; k < patches.size(); ++k) {
        if (!(zwoelf.b[k] > 0))
            continue;
        const Patch &p = patches[k];
        l.x.push_back(p.zentrum.x);
        l.y.push_back(p.zentrum.y);
        l.z.push_back(p.zentrum.z);
        l.nx.push_back(p.normale.x);
        l.ny.push_back(p.normale.y);
        l.nz.push_back(p.normale.z);
        l.gewicht.push_back(zwoelf.b[k] * p.flaeche / (std::numbers::pi * std::numbers::pi));
    }
    const std::size_t n = l.x.size();
    const int punktThreads =
        threadsFuer(static_cast<long long>(punkte.size()) * static_cast<long long>(n),
                    threads > 0 ? threads : standardThreads());
    // The light of a patch on a vertical cylinder of unit area: B·A·cos θ·sin ε / (π² r²) with
    // v the direction to the point, r² = f, cos θ = n·v / √f and sin ε = √e / √f (e its
    // horizontal part), so (n·v)·√e / f² · B·A / π².
    constexpr double zylinderHoehe = 1.2;
    double *ziel = werte.data();
    parallelFuer(punkte.size(), 16, punktThreads, [&](long long anfang, long long ende) {
        for (auto i = static_cast<qsizetype>(anfang); i < static_cast<qsizetype>(ende); ++i) {
            const double px = punkte[i].x();
            const double py = punkte[i].y();
            const auto beitrag = [&l, px, py](std::size_t k) {
                const Doppelwert c = zylinderHoehe - ladeDoppel(l.z.data() + k);
                const Doppelwert dx = px - ladeDoppel(l.x.data() + k);
                const Doppelwert dy = py - ladeDoppel(l.y.data() + k);
                const Doppelwert e = dx * dx + dy * dy;
                const Doppelwert f = c * c + e;
                const Doppelwert a = ladeDoppel(l.nx.data() + k) * dx
                    + ladeDoppel(l.ny.data() + k) * dy + ladeDoppel(l.nz.data() + k) * c;
                const Doppelwert wert = ladeDoppel(l.gewicht.data() + k) * a * wurzel(e) / (f * f);
                return nurWo((f >= 1e-6) & (a > 0), wert);
            };
            Doppelwert summeA {0, 0};
            Doppelwert summeB {0, 0};
            std::size_t k = 0;
            for (; k + 4 <= n; k += 4) {
                summeA += beitrag(k);
                summeB += beitrag(k + 2);
            }
            double summe = (summeA[0] + summeA[1]) + (summeB[0] + summeB[1]);
            for (; k < n; ++k) {
                const double c = zylinderHoehe - l.z[k];
                const double dx = px - l.x[k];
                const double dy = py - l.y[k];
                const double e = dx * dx + dy * dy;
                const double f = c * c + e;
                const double a = l.nx[k] * dx + l.ny[k] * dy + l.nz[k] * c;
                if (f >= 1e-6 && a > 0)
                    summe += l.gewicht[k] * a * std::sqrt(e) / (f * f);
            }
            ziel[i] = summe;
        }
    });
    return werte;
}

} // namespace beleuchtung
