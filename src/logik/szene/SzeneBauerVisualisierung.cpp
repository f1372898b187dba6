#include "logik/szene/SzeneBauerVisualisierung.h"

#include "logik/szene/PolygonRegion.h"
#include "logik/szene/SzeneBauerDach.h"
#include "logik/szene/SzeneBauerRaumInnenschale.h"
#include "logik/szene/SzeneBauerWand.h"
#include "logik/szene/SzeneBauerWandRegion.h"
#include "logik/szene/SzenenPuffer.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

constexpr quint32 gelaendeFarbe = 0xFF8FA86B;
constexpr double gelaendeDickeM = 0.4;

// The points the roof is fitted to: the outline's, else the usable rooms'. Only their extent
// matters to the roof.
QList<QPointF> abschlussPunkte(const QList<CanvasPolygon> &umriss, const QList<RaumModel> &raeume)
{
    QList<QPointF> r;
    if (!umriss.isEmpty()) {
        for (const auto &u : umriss)
            r += u.punkte;
        return r;
    }
    for (const auto &raum : raeume)
        if (raum.polygon.size() >= 3)
            r += raum.polygon;
    return r;
}

// The rings a floor's outer slabs close: each outline polygon, else the merged rooms. Joining
// several rings into one point list would give a slab that crosses itself.
QList<QList<QPointF>> abschlussRinge(const QList<CanvasPolygon> &umriss,
                                     const QList<RaumModel> &raeume)
{
    QList<QList<QPointF>> r;
    if (!umriss.isEmpty()) {
        for (const auto &u : umriss)
            r.append(u.punkte);
        return r;
    }
    QList<QList<Vec2>> meter;
    for (const auto &raum : raeume)
        if (raum.polygon.size() >= 3)
            meter.append(szene::planMeter(raum.polygon));
    for (const auto &region : szene::polygonVereinigung(meter)) {
        QList<QPointF> ring;
        for (const auto &p : region.aussen)
            ring.append(QPointF(p.x, p.y) * szene::einheitenProMeter);
        r.append(ring);
    }
    return r;
}

bool hatRaum(const EtageModel &etage)
{
    return std::any_of(etage.raeume.cbegin(), etage.raeume.cend(), [](const RaumModel &r) {
        return r.polygon.size() >= 3;
    });
}

} // namespace

void SzeneBauerVisualisierung::baueAussenBodenplatte(QList<Flaeche3D> &flaechen,
                                                     const QList<QPointF> &punkte,
                                                     double zM)
{
    if (punkte.size() <= 2)
        return;
    SzenenPuffer(flaechen).flaeche(szene::aufHoehe(szene::planMeter(punkte), zM),
                                   0xFF6B6F75,
                                   Flaechentyp::boden,
                                   u"aussen_boden"_s,
                                   Vec3 {0, 0, -1});
}

void SzeneBauerVisualisierung::baueAussenDeckenplatte(QList<Flaeche3D> &flaechen,
                                                      const QList<QPointF> &punkte,
                                                      double zM)
{
    if (punkte.size() <= 2)
        return;
    SzenenPuffer(flaechen).flaeche(szene::aufHoehe(szene::planMeter(punkte), zM),
                                   0xFF4A4F58,
                                   Flaechentyp::decke,
                                   u"aussen_dach"_s,
                                   Vec3 {0, 0, 1});
}

QList<QList<QPointF>> SzeneBauerVisualisierung::wandRechteckePixel(const QList<WandModel> &waende)
{
    QList<QList<QPointF>> r;
    for (const auto &w : waende) {
        const QPointF s = w.start * szene::einheitenProMeter;
        const QPointF e = w.end * szene::einheitenProMeter;
        const QPointF d = e - s;
        const double l = std::hypot(d.x(), d.y());
        if (l < 0.000001)
            continue;
        const double h = w.dickeM * szene::einheitenProMeter / 2;
        const QPointF q = QPointF(-d.y(), d.x()) * (h / l);
        r.append({s + q, e + q, e - q, s - q});
    }
    return r;
}

QList<QList<QPointF>> SzeneBauerVisualisierung::footprintPixel(const QList<CanvasPolygon> &umriss,
                                                               const QList<RaumModel> &raeume,
                                                               const QList<WandModel> &waende)
{
    QList<QList<QPointF>> teile;
    if (!umriss.isEmpty()) {
        for (const auto &u : umriss)
            if (u.punkte.size() >= 3)
                teile.append(u.punkte);
        return teile;
    }
    for (const auto &r : raeume)
        if (r.polygon.size() >= 3)
            teile.append(r.polygon);
    teile += wandRechteckePixel(waende);
    if (teile.size() <= 1)
        return teile;
    QList<QList<Vec2>> meter;
    for (const auto &t : std::as_const(teile))
        meter.append(szene::planMeter(t));
    const auto vereinigt = szene::polygonVereinigung(meter);
    if (vereinigt.isEmpty())
        return teile;
    QList<QList<QPointF>> r;
    for (const auto &region : vereinigt) {
        QList<QPointF> ring;
        for (const auto &p : region.aussen)
            ring.append(QPointF(p.x, p.y) * szene::einheitenProMeter);
        r.append(ring);
    }
    return r;
}

void SzeneBauerVisualisierung::baueGelaende(const QList<QList<QPointF>> &footprints,
                                            QList<Flaeche3D> &flaechen,
                                            const QList<CanvasPolygon> &gelaendePolygone,
                                            double zBasisM)
{
    const double z = zBasisM;
    const double zu = z - gelaendeDickeM;
    QList<QList<Vec2>> loecher;
    for (const auto &f : footprints)
        if (f.size() >= 3)
            loecher.append(szene::planMeter(f));
    auto loecherAuf = [&loecher](double h) {
        QList<QList<Vec3>> r;
        for (const auto &l : loecher)
            r.append(szene::aufHoehe(l, h));
        return r;
    };
    SzenenPuffer puffer(flaechen);
    for (const auto &poly : gelaendePolygone) {
        if (poly.punkte.size() < 3)
            continue;
        const QList<Vec2> p = szene::planMeter(poly.punkte);
        Vec2 mitte;
        for (const auto &q : p)
            mitte += q;
        mitte = mitte / double(p.size());
        puffer
            .flaeche(szene::aufHoehe(p, z),
                     gelaendeFarbe,
                     Flaechentyp::gelaende,
                     std::nullopt,
                     Vec3 {0, 0, 1})
            .loecher = loecherAuf(z);
        const QList<Vec2> umgekehrt(p.rbegin(), p.rend());
        puffer
            .flaeche(szene::aufHoehe(umgekehrt, zu),
                     gelaendeFarbe,
                     Flaechentyp::gelaende,
                     std::nullopt,
                     Vec3 {0, 0, -1})
            .loecher = loecherAuf(zu);
        for (qsizetype i = 0; i < p.size(); ++i) {
            const Vec2 a = p.at(i);
            const Vec2 b = p.at((i + 1) % p.size());
            Vec3 n {b.y - a.y, a.x - b.x, 0};
            const Vec2 m = (a + b) * 0.5 - mitte;
            if (n.x * m.x + n.y * m.y < 0)
                n = -n;
            puffer.quad(szene::aufHoehe(b, zu),
                        szene::aufHoehe(a, zu),
                        szene::aufHoehe(a, z),
                        szene::aufHoehe(b, z),
                        gelaendeFarbe,
                        Flaechentyp::gelaende,
                        std::nullopt,
                        n);
        }
    }
}

Szene3D SzeneBauerVisualisierung::baueGebaeude(const GebaeudeSzenenEingabe &gebaeude,
                                               const GemeinsameSzenenEingabe &gemeinsam,
                                               const LichtDienste &licht,
                                               const QList<CanvasPolygon> &gelaendePolygone,
                                               double zBasisM,
                                               const PiktogrammQuelle &piktogramme)
{
    Szene3D szene;
    QList<Flaeche3D> &flaechen = szene.flaechen;
    if (!gelaendePolygone.isEmpty())
        baueGelaende({}, flaechen, gelaendePolygone, zBasisM - 0.001);

    QList<EtageModel> etagen = gebaeude.etagen;
    std::stable_sort(etagen.begin(), etagen.end(), [](const EtageModel &a, const EtageModel &b) {
        return a.etageNummer < b.etageNummer;
    });
    // one white point for the whole building, from all its rooms
    QList<RaumModel> alleRaeume;
    for (const auto &e : std::as_const(etagen))
        alleRaeume += e.raeume;
    const double weisspunkt =
        SzeneBauer::weisspunktLux(SzeneBauer::szeneWeisspunktAusRaeumen(alleRaeume));

    double basis = zBasisM;
    std::optional<bool> ersteMitRegion;
    const EtageModel *letzteMitInhalt = nullptr;
    bool letzteMitRegion = false;
    double oberkante = zBasisM;
    for (const auto &etage : std::as_const(etagen)) {
        const double c = etage.deckenhoehe;
        const QList<CanvasPolygon> umriss = effektiveAussenHuelle(etage, gebaeude.gebaeudeHuelle);
        OeffnungenProRaum oeffnungen;
        RaumPolygone polygone;
        for (const auto &raum : etage.raeume) {
            oeffnungen.insert(raum.id, raum.oeffnungen);
            if (raum.polygon.size() < 3)
                continue;
            polygone.insert(raum.id, raum.polygon);
            SzeneBauer::baueRaumFlaechen(
                flaechen, raum, gemeinsam.raumFarben, licht, weisspunkt, basis);
            SzeneBauerRaumInnenschale::baueRaumInnenschaleWaende(
                flaechen,
                gebaeude.oeffnungFarben,
                raum.oeffnungen,
                raum,
                c,
                raum.id,
                szene::aufHoehe(szene::planMeter(raum.polygon), basis),
                gebaeude.wandFarbenProKante,
                licht,
                weisspunkt);
        }
        const bool hatUmriss =
            std::any_of(umriss.cbegin(), umriss.cend(), [](const CanvasPolygon &p) {
                return p.punkte.size() >= 3;
            });
        const bool inhalt = hatRaum(etage) || hatUmriss;
        bool mitRegion = false;
        if (inhalt) {
            const auto regionen = SzeneBauerWandRegion::wandRegionenAusEtage(umriss, etage.raeume);
            if (!regionen.isEmpty()) {
                SzeneBauerWandRegion::baueWaendePerRegion(umriss,
                                                          flaechen,
                                                          u"etage_"_s + etage.id,
                                                          gebaeude.oeffnungFarben,
                                                          oeffnungen,
                                                          polygone,
                                                          c,
                                                          regionen,
                                                          gebaeude.wandFarbenProKante,
                                                          basis);
                mitRegion = true;
            } else {
                SzeneBauerWand::baueWaende(flaechen,
                                           gebaeude.oeffnungFarben,
                                           oeffnungen,
                                           polygone,
                                           etage.waende,
                                           gebaeude.wandFarben,
                                           c,
                                           basis);
            }
        }
        SzeneBauerArchitektur::baueArchitektur(flaechen,
                                               {etage.treppen,
                                                etage.aufzuege,
                                                etage.gelaender,
                                                etage.stuetzen,
                                                etage.schornsteine,
                                                etage.schaechte},
                                               gemeinsam.architekturFarben,
                                               c,
                                               basis);
        HindernisKarte hindernisse;
        licht.baueMoebelUndSanitaer(flaechen,
                                    szene.meshes,
                                    etage.moebel,
                                    etage.sanitaer,
                                    gemeinsam.moebelFarben,
                                    etage.raeume,
                                    basis,
                                    gemeinsam.lichteffekteAktiv ? &hindernisse : nullptr);
        QList<LeuchtenInstanz> leuchten;
        for (const auto &raum : etage.raeume)
            leuchten += raum.leuchten;
        licht.baueLeuchten(flaechen, szene.meshes, leuchten, basis);
        if (gemeinsam.lichteffekteAktiv)
            for (const auto &raum : etage.raeume)
                if (raum.polygon.size() >= 3)
                    licht.baueLichtUeberlagerung(flaechen,
                                                 raum,
                                                 raum.oeffnungen,
                                                 hindernisse.value(raum.id),
                                                 basis,
                                                 weisspunkt);
        QList<SensorInstanz> sensoren;
        for (const auto &raum : etage.raeume)
            sensoren += raum.sensoren;
        SzeneBauerBrandschutz::baueSensoren(flaechen, sensoren, basis);
        SzeneBauerBrandschutz::baueBrandschutzSymbole(
            flaechen, szene.meshes, etage.brandschutzSymbole, piktogramme, basis);
        for (const auto &[raumId, liste] : hindernisse)
            szene.hindernisse += liste;

        basis += c;
        if (!ersteMitRegion)
            ersteMitRegion = mitRegion;
        if (inhalt) {
            letzteMitInhalt = &etage;
            letzteMitRegion = mitRegion;
            oberkante = basis;
        }
    }

    if (letzteMitInhalt) {
        const QList<QPointF> punkte =
            abschlussPunkte(effektiveAussenHuelle(*letzteMitInhalt, gebaeude.gebaeudeHuelle),
                            letzteMitInhalt->raeume);
        if (gebaeude.dach && !punkte.isEmpty())
            SzeneBauerDach::baueDachFlaechen(*gebaeude.dach,
                                             gebaeude.dachFlaecheFarbe,
                                             flaechen,
                                             punkte,
                                             gebaeude.gebaeudeId,
                                             gebaeude.giebelFarbe,
                                             oberkante);
        else if (!gebaeude.dach && !letzteMitRegion)
            for (const auto &ring :
                 abschlussRinge(effektiveAussenHuelle(*letzteMitInhalt, gebaeude.gebaeudeHuelle),
                                letzteMitInhalt->raeume))
                baueAussenDeckenplatte(flaechen, ring, oberkante + 0.005);
    }
    if (gelaendePolygone.isEmpty() && !ersteMitRegion.value_or(false)) {
        for (const auto &etage : std::as_const(etagen))
            if (hatRaum(etage)) {
                for (const auto &ring : abschlussRinge(
                         effektiveAussenHuelle(etage, gebaeude.gebaeudeHuelle), etage.raeume))
                    baueAussenBodenplatte(flaechen, ring, zBasisM - 0.005);
                break;
            }
    }
    return szene;
}

Szene3D SzeneBauerVisualisierung::baueGrundstueck(const QList<GebaeudeSzenenEingabe> &gebaeude,
                                                  const QList<CanvasPolygon> &gelaendePolygone,
                                                  const GemeinsameSzenenEingabe &gemeinsam,
                                                  const LichtDienste &licht,
                                                  const PiktogrammQuelle &piktogramme)
{
    Szene3D szene;
    if (!gelaendePolygone.isEmpty())
        baueGelaende({}, szene.flaechen, gelaendePolygone, -0.001);
    for (const auto &g : gebaeude) {
        const Szene3D teil = baueGebaeude(g, gemeinsam, licht, {}, g.gelaendeversatzM, piktogramme);
        szene.flaechen += teil.flaechen;
        szene.meshes += teil.meshes;
        szene.hindernisse += teil.hindernisse;
    }
    return szene;
}
