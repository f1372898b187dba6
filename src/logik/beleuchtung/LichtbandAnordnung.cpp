#include "logik/beleuchtung/LichtbandAnordnung.h"

#include "kern/Id.h"
#include "kern/Runden.h"
#include "logik/beleuchtung/Geometrie.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace beleuchtung {
namespace {

// a module without stored length
constexpr double bandStandardModulM = 1.5;
// the runs stop half a metre short of each wall
constexpr double bandWandabstandGesamtM = 1.0;
constexpr double bandWandabstandM = 0.5;
constexpr int bandVerfeinerungen = 4;
// the spacing limits around the half-value rule, in mounting heights
constexpr double bandAbstandOhneLvk = 1.2;
constexpr double bandAbstandMin = 0.8;
constexpr double bandAbstandMax = 2.5;
// uniformity estimate: U0 falls by 0.27 per spacing of one height above the work plane
constexpr double bandU0Abfall = 0.27;
constexpr double bandEmpfohlenerAbstand = 1.48;
constexpr double bandMindestHoeheM = 0.3;
constexpr double bandSchienenToleranzM = 0.001;

long long bandAufgerundet(double wert)
{
    return std::isfinite(wert) ? static_cast<long long>(std::ceil(std::min(wert, 1e12))) : 0;
}

int bandBegrenzt(long long wert, int unten, int oben)
{
    return static_cast<int>(std::clamp<long long>(wert, unten, oben));
}

struct BandGeometrie
{
    QList<QPointF> umrissM;
    Grenzen grenzen;
    double modulM = 0;
    double zugM = 0;
    double querM = 0;
    int module = 1;
    double start = 0;
};

QList<::LeuchtenInstanz> baueZuege(int zuege,
                                   const BandGeometrie &b,
                                   const QList<int> &muster,
                                   const LichtbandOptionen &optionen,
                                   const LeuchteModel &leuchte,
                                   double montagehoeheM)
{
    QList<::LeuchtenInstanz> liste;
    const QString gruppe = ids::uuid();
    for (int i = 0; i < zuege; ++i) {
        const QString zug = ids::uuid();
        const double quer = runden::aufStellen(b.querM / zuege * (i + 0.5), 1);
        for (int j = 0; j < b.module; ++j) {
            if (muster[j % muster.size()] == 0)
                continue;
            const double laengs = (j + 0.5) * b.modulM + b.start;
            if (laengs < 0 || laengs > b.zugM)
                continue;
            const QPointF p = optionen.laengsAusgerichtet
                ? QPointF(b.grenzen.minX + laengs, b.grenzen.minY + quer)
                : QPointF(b.grenzen.minX + quer, b.grenzen.minY + laengs);
            if (!punktInPolygon(p, b.umrissM))
                continue;
            ::LeuchtenInstanz l = LeuchtenAnordnung::neuePlatzierung(leuchte, p, montagehoeheM);
            l.querAusgerichtet = !optionen.laengsAusgerichtet;
            l.gruppenId = gruppe;
            l.lichtbandGruppenId = zug;
            liste.append(l);
        }
    }
    return liste;
}

} // namespace

double LichtbandAnordnung::zugAbstandAusLvk(const LeuchteModel &leuchte, double montagehoeheM)
{
    const double ohneLvk = bandAbstandOhneLvk * montagehoeheM;
    if (leuchte.cAngles.isEmpty() || leuchte.gAngles.isEmpty() || leuchte.candelaMatrix.isEmpty())
        return ohneLvk;
    qsizetype ebene = 0;
    for (qsizetype i = 1; i < leuchte.cAngles.size(); ++i)
        if (std::abs(leuchte.cAngles[i] - 90) < std::abs(leuchte.cAngles[ebene] - 90))
            ebene = i;
    if (ebene >= leuchte.candelaMatrix.size() || leuchte.candelaMatrix[ebene].isEmpty())
        return ohneLvk;
    const QList<double> &zeile = leuchte.candelaMatrix[ebene];
    const double spitze = std::max(0.0, *std::max_element(zeile.cbegin(), zeile.cend()));
    if (!(spitze > 0))
        return ohneLvk;
    const qsizetype n = std::min(zeile.size(), leuchte.gAngles.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (zeile[i] <= spitze / 2) {
            const double halbwert = leuchte.gAngles[i];
            if (!(halbwert > 0))
                return ohneLvk;
            return std::clamp(2 * montagehoeheM * std::tan(halbwert * std::numbers::pi / 180),
                              bandAbstandMin * montagehoeheM,
                              bandAbstandMax * montagehoeheM);
        }
    }
    return ohneLvk;
}

LichtbandAnordnungsErgebnis LichtbandAnordnung::berechne(const LichtbandOptionen &optionen,
                                                         const LeuchteModel &leuchte,
                                                         const AnordnungsRaum &raum,
                                                         const Rueckmeldung &rueckmeldung)
{
    if (raum.polygon.size() < 3)
        return {};
    const QList<int> muster = optionen.muster.isEmpty() ? QList<int> {1} : optionen.muster;
    BandGeometrie b;
    b.umrissM = LeuchtenAnordnung::inMeter(raum.polygon);
    b.grenzen = grenzenVon(b.umrissM);
    b.modulM = std::max(leuchte.laengeM, leuchte.breiteM);
    if (!(b.modulM > 0))
        b.modulM = bandStandardModulM;
    b.zugM = optionen.laengsAusgerichtet ? b.grenzen.breite() : b.grenzen.tiefe();
    b.querM = optionen.laengsAusgerichtet ? b.grenzen.tiefe() : b.grenzen.breite();
    const double nutzbar = std::max(b.modulM, b.zugM - bandWandabstandGesamtM);
    b.module = std::max(1, static_cast<int>(std::floor(nutzbar / b.modulM)));
    b.start = (nutzbar - b.module * b.modulM) / 2 + bandWandabstandM;

    const double abstand = zugAbstandAusLvk(leuchte, raum.montagehoeheM);
    int zuege = optionen.erzwungeneZuege
        ? std::max(1, *optionen.erzwungeneZuege)
        : std::max(1, static_cast<int>(std::min<qint64>(runden::ganz(b.querM / abstand), 1000000)));
    const double flaeche = LeuchtenAnordnung::polygonFlaecheM2(raum.polygon);
    const bool mitZiel = !optionen.erzwungeneZuege && optionen.emSoll && *optionen.emSoll > 0;
    const int emSoll = optionen.emSoll.value_or(0);

    double e1 = 0;
    if (mitZiel && flaeche > 0) {
        if (rueckmeldung.abbrechen())
            return {};
        ::LeuchtenInstanz probe = LeuchtenAnordnung::neuePlatzierung(
            leuchte,
            {(b.grenzen.minX + b.grenzen.maxX) / 2, (b.grenzen.minY + b.grenzen.maxY) / 2},
            raum.montagehoeheM);
        probe.id = u"_test"_s;
        e1 = LeuchtenAnordnung::emFuerInstanzen({probe}, leuchte, b.umrissM, raum);
        if (e1 > 0) {
            const long long noetig = bandAufgerundet(emSoll / e1);
            if (static_cast<long long>(b.module) * zuege < noetig)
                zuege = bandBegrenzt(
                    std::max<long long>(zuege,
                                        bandAufgerundet(static_cast<double>(noetig) / b.module)),
                    1,
                    hoechstensZuege);
        } else {
            e1 = 0;
        }
    }

    int leer = 0;
    for (int j = 0; j < b.module; ++j)
        if (muster[j % muster.size()] == 0)
            ++leer;

    QList<::LeuchtenInstanz> instanzen =
        baueZuege(zuege, b, muster, optionen, leuchte, raum.montagehoeheM);
    double letztesE = 0;
    if (mitZiel && !instanzen.isEmpty()) {
        for (int pass = 0; pass < bandVerfeinerungen; ++pass) {
            if (rueckmeldung.abbrechen())
                return {};
            const double e =
                LeuchtenAnordnung::emFuerInstanzen(instanzen, leuchte, b.umrissM, raum);
            letztesE = e;
            if (!(e > 0) || e >= emSoll)
                break;
            const int zuege2 =
                bandBegrenzt(std::max<long long>(zuege + 1, bandAufgerundet(zuege * emSoll / e)),
                             1,
                             hoechstensZuege);
            const auto neu = baueZuege(zuege2, b, muster, optionen, leuchte, raum.montagehoeheM);
            if (neu.size() <= instanzen.size())
                break;
            instanzen = neu;
            zuege = zuege2;
        }
    }

    LichtbandAnordnungsErgebnis e;
    e.instanzen = instanzen;
    e.anzahlZuege = zuege;
    e.segmenteProZug = b.module;
    e.zuglaengeM = b.zugM;
    e.zugabstandM = zuege == 1 ? b.querM : b.querM / zuege;
    e.querAusgerichtet = !optionen.laengsAusgerichtet;
    const qsizetype anzahl = instanzen.size();
    if (letztesE > 0)
        e.emErwartet = letztesE;
    else if (e1 > 0)
        e.emErwartet = static_cast<double>(anzahl) * e1;
    else
        e.emErwartet =
            LeuchtenAnordnung::nutzungsschaetzung(anzahl, leuchte, flaeche, b.grenzen, raum);
    e.anzahlVerbinder = std::max(0, b.module - 1) * zuege;
    e.anzahlEinspeiser = zuege;
    e.anzahlEndkappen = 2 * zuege;
    e.leermoduleProZug = leer;
    QStringList teile;
    for (const int m : muster)
        teile.append(QString::number(m));
    e.musterText = teile.join(u'-');
    const double nutzhoehe = std::max(raum.montagehoeheM - raum.nutzebeneM, bandMindestHoeheM);
    e.gleichmaessigkeitU0 = std::clamp(1 - bandU0Abfall * e.zugabstandM / nutzhoehe, 0.1, 0.95);
    e.empfohleneZuege = std::max(
        1, static_cast<int>(bandAufgerundet(b.querM / (bandEmpfohlenerAbstand * nutzhoehe))));
    return e;
}

QList<double> LichtbandAnordnung::schienenLaengen(Schienensystem system)
{
    switch (system) {
    case Schienensystem::ridiLineaEvo:
        return {4.5, 3.0, 1.5};
    case Schienensystem::regioluxSdt:
        return {4.605, 3.07, 1.535};
    case Schienensystem::regioluxSrt:
        return {4.605, 3.07, 2.3025, 1.535, 0.7675};
    case Schienensystem::zumtobelTecton:
        return {4.0, 3.5, 3.0, 2.5, 2.0, 1.5, 1.0};
    case Schienensystem::zumtobelTecton2:
        return {4.5, 4.0, 3.5, 3.0, 2.5, 2.0, 1.5};
    case Schienensystem::triluxELineNext:
        return {2.2125, 1.475, 0.7375};
    }
    return {};
}

SchienenStuecke LichtbandAnordnung::schienenAufteilung(std::optional<Schienensystem> system,
                                                       double laengeM)
{
    SchienenStuecke stuecke;
    if (!system || !std::isfinite(laengeM))
        return stuecke;
    const QList<double> laengen = schienenLaengen(*system);
    double rest = laengeM;
    while (rest > bandSchienenToleranzM) {
        const auto passend = std::find_if(laengen.cbegin(), laengen.cend(), [rest](double l) {
            return l <= rest + bandSchienenToleranzM;
        });
        if (passend == laengen.cend())
            break;
        const auto eintrag = std::find_if(
            stuecke.begin(), stuecke.end(), [&](const auto &s) { return s.first == *passend; });
        if (eintrag == stuecke.end())
            stuecke.append({*passend, 1});
        else
            ++eintrag->second;
        rest -= *passend;
    }
    return stuecke;
}

} // namespace beleuchtung
