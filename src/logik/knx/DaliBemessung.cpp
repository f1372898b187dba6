#include "logik/knx/DaliBemessung.h"

#include "kern/EnumText.h"
#include "logik/knx/SteuerungsAnalyse.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace knx {

namespace {

struct Geraete
{
    int evg = 0;
    int sensoren = 0;
    int taster = 0;
};

bool istDaliBusTaster(WandauslassFeldTyp t)
{
    switch (t) {
    case WandauslassFeldTyp::daliTaster:
    case WandauslassFeldTyp::daliTasterMitPille:
    case WandauslassFeldTyp::daliTastsensor:
    case WandauslassFeldTyp::daliDrehsensor:
    case WandauslassFeldTyp::daliPassivSensor:
    case WandauslassFeldTyp::bewegungsmelderDaliWand:
        return true;
    default:
        return false;
    }
}

Geraete zaehle(const RaumModel &raum)
{
    Geraete g;
    g.evg = leuchtenAnzahl(raum);
    for (const auto &s : raum.sensoren)
        g.sensoren += s.protokoll == SensorProtokoll::dali ? 1 : 0;
    for (const auto &wa : raum.wandauslaesse) {
        for (const auto t : wa.felderOben)
            g.taster += istDaliBusTaster(t) ? 1 : 0;
        for (const auto t : wa.felderUnten)
            g.taster += istDaliBusTaster(t) ? 1 : 0;
    }
    return g;
}

bool nimmtAmBusTeil(const RaumModel &raum)
{
    return raum.steuerungsTyp
        && (*raum.steuerungsTyp == SteuerungsTyp::dali
            || *raum.steuerungsTyp == SteuerungsTyp::daliMitKnxGateway);
}

struct Last
{
    int n = 0;
    int c = 0;
};

Last lastVon(const RaumModel &raum)
{
    Last l;
    const auto art = effektiv(raum);
    if (art == SteuerungsTyp::dali || art == SteuerungsTyp::daliMitKnxGateway) {
        const int treiber = leuchtenAnzahl(raum);
        l.n += treiber;
        l.c += 2 * treiber;
    }
    for (const auto &wa : raum.wandauslaesse) {
        for (qsizetype j = 0; j < wa.felderOben.size(); ++j) {
            switch (wa.felderOben.at(j)) {
            case WandauslassFeldTyp::drehdimmerDali:
            case WandauslassFeldTyp::daliTaster:
                l.n += 1;
                l.c += 2;
                break;
            case WandauslassFeldTyp::daliTasterMitPille:
                l.n += 1;
                l.c += wa.daliVersorgung.value(int(j), DaliVersorgungsart::einzelraumBroadcast)
                        == DaliVersorgungsart::zentral
                    ? 2
                    : 0;
                break;
            case WandauslassFeldTyp::bewegungsmelderDaliWand:
                l.n += 1;
                l.c += 10;
                break;
            default:
                break;
            }
        }
    }
    for (const auto &s : raum.sensoren) {
        if (s.protokoll != SensorProtokoll::dali)
            continue;
        l.n += 1;
        if (!s.hatEigenversorgung230V)
            l.c += s.typ == SensorTyp::multisensor ? 45 : 10;
    }
    return l;
}

} // namespace

DaliPsuEmpfehlung daliNetzteilEmpfehlung(int n, double x, int g)
{
    const auto busse = [](double menge, int jeBus) {
        return menge > 0 ? int(std::ceil(menge / jeBus - 1e-9)) : 0;
    };
    const int k = std::max({busse(x, daliBusStromMaxMa),
                            busse(n, daliAdressenJeBus),
                            busse(g, daliGruppenJeBus),
                            n > 0 || x > 0 ? 1 : 0});
    if (k == 0)
        return {0, 0, 0, 0, 0, u"Kein DALI-Bus nötig – keine DALI-Geräte vorhanden."_s};
    QString t =
        QString::number(n) + u" Teilnehmer / "_s + QString::number(std::lround(x)) + u" mA"_s;
    if (g > 0)
        t += u" / "_s + QString::number(g) + (g == 1 ? u" Gruppe"_s : u" Gruppen"_s);
    t += u")"_s;
    if (k >= 2)
        return {n,
                x,
                g,
                daliBusStromMaxMa,
                k,
                u"Mehrere DALI-Busse nötig: "_s + QString::number(k) + u" × PSU 250 mA ("_s + t
                    + u". Je Bus max. 250 mA, "_s + QString::number(daliAdressenJeBus)
                    + u" Adressen und "_s + QString::number(daliGruppenJeBus)
                    + u" Gruppen (IEC 62386-101/-102)."_s};
    return {n, x, g, daliBusStromMaxMa, 1, u"1 × PSU 250 mA ausreichend ("_s + t + u"."_s};
}

bool DaliBusErgebnis::hatUeberschreitung() const
{
    return std::any_of(segmente.cbegin(), segmente.cend(), [](const DaliSegment &s) {
        return s.adressen > daliAdressenJeBus || s.busStromMa > daliBusStromMaxMa;
    });
}

QString topologieText(DaliTopologie topologie)
{
    static constexpr std::array<QStringView, 3> texte {
        u"Zentral", u"Unterputz Einzelraum", u"DALI mit KNX-Gateway"};
    return enumText<DaliTopologie::daliMitKnxGateway>(texte, topologie, texte.front());
}

DaliBusErgebnis daliBusFuerEtage(const EtageModel &etage, DaliTopologie topologie)
{
    DaliBusErgebnis ergebnis;
    ergebnis.topologie = topologie;
    if (topologie == DaliTopologie::unterputzEinzelraum) {
        for (const auto &raum : etage.raeume) {
            if (!nimmtAmBusTeil(raum))
                continue;
            const auto g = zaehle(raum);
            ergebnis.segmente.append({raum.bezeichnung,
                                      g.evg + g.sensoren + g.taster + 1,
                                      double(g.evg * 2 + g.sensoren * 10 + g.taster * 2 + 10),
                                      g.evg,
                                      g.sensoren,
                                      g.taster,
                                      1});
        }
        return ergebnis;
    }
    const bool gateway = topologie == DaliTopologie::daliMitKnxGateway;
    Geraete summe;
    for (const auto &raum : etage.raeume) {
        if (!nimmtAmBusTeil(raum))
            continue;
        const auto g = zaehle(raum);
        summe.evg += g.evg;
        summe.sensoren += g.sensoren;
        summe.taster += g.taster;
    }
    ergebnis.segmente.append(
        {u"Etage "_s + etage.bezeichnung,
         summe.evg + summe.sensoren + summe.taster + (gateway ? 1 : 0),
         double(summe.evg * 2 + summe.sensoren * 10 + summe.taster * 2 + (gateway ? 2 : 0)),
         summe.evg,
         summe.sensoren,
         summe.taster,
         0});
    return ergebnis;
}

DaliPsuEmpfehlung daliNetzteilFuer(const RaumModel &raum)
{
    const auto l = lastVon(raum);
    return daliNetzteilEmpfehlung(l.n, l.c, l.n > 0 ? 1 : 0);
}

DaliPsuEmpfehlung daliNetzteilFuer(const QList<const RaumModel *> &raeume)
{
    Last summe;
    int gruppen = 0;
    for (const RaumModel *raum : raeume) {
        const auto l = lastVon(*raum);
        summe.n += l.n;
        summe.c += l.c;
        gruppen += l.n > 0 ? 1 : 0;
    }
    return daliNetzteilEmpfehlung(summe.n, summe.c, gruppen);
}

} // namespace knx
