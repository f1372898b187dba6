#include "logik/knx/KnxBemessung.h"

#include "logik/knx/SteuerungsAnalyse.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace knx {

namespace {

int faktor(KnxZusatzFunktion f)
{
    switch (f) {
    case KnxZusatzFunktion::jalousieAktor:
    case KnxZusatzFunktion::klimaAktor:
        return 2;
    case KnxZusatzFunktion::szenenbaustein:
    case KnxZusatzFunktion::audioSteuerung:
    case KnxZusatzFunktion::energiezaehler:
    case KnxZusatzFunktion::wetterstation:
        return 0;
    case KnxZusatzFunktion::heizungAktor:
    case KnxZusatzFunktion::steckdoseSchaltbar:
    case KnxZusatzFunktion::tuerOeffner:
    case KnxZusatzFunktion::alarmEingang:
        break;
    }
    return 1;
}

bool istBusSensor(WandauslassFeldTyp t)
{
    return t == WandauslassFeldTyp::knxTaster || t == WandauslassFeldTyp::bewegungsmelderWand
        || t == WandauslassFeldTyp::praesenzmelderWand;
}

int aufrunden(int zaehler, int nenner)
{
    return (zaehler + nenner - 1) / nenner;
}

int tasterStromMa(int tasten)
{
    if (tasten <= 1)
        return 4;
    if (tasten == 2)
        return 5;
    if (tasten <= 4)
        return 7;
    if (tasten <= 6)
        return 9;
    return 12;
}

} // namespace

KnxNetzteilEmpfehlung netzteilEmpfehlung(int n, double x)
{
    int k = 0;
    if (x > 640)
        k = int(std::ceil(x / 640));
    else if (x > 0)
        k = 1;
    k = std::max(k, aufrunden(n, teilnehmerLinie1));
    if (k == 0)
        return {0, 0, 0, 0, u"Kein KNX-Bus nötig – keine KNX-Geräte vorhanden."_s};
    const QString t = QString::number(n) + u" TN / "_s + QString::number(std::lround(x))
        + u" mA (inkl. 20 % Puffer)"_s;
    if (k >= 2)
        return {n,
                x,
                640,
                k,
                u"Mehrere KNX-Linien nötig: "_s + QString::number(k)
                    + u" × NT 640 mA. Linienkoppler einplanen ("_s + t + u"). Max. "_s
                    + QString::number(teilnehmerLinie1) + u" Teilnehmer pro Linie."_s};
    if (x <= 160)
        return {n, x, 160, 1, u"1 × KNX-Netzteil 160 mA ausreichend ("_s + t + u")."_s};
    if (x > 320)
        return {n, x, 640, 1, u"1 × KNX-Netzteil 640 mA empfohlen ("_s + t + u")."_s};
    return {n, x, 320, 1, u"1 × KNX-Netzteil 320 mA empfohlen ("_s + t + u")."_s};
}

int KnxLinie::bedarfMa() const
{
    return aktoren * 10 + sensoren * 5 + (nummer >= 2 ? 10 : 0);
}

// A need above 320 mA gets the 640 mA supply: 64 actuators draw 640 mA, which a 320 mA supply
// cannot feed.
int KnxLinie::empfohlenesNetzteilMa() const
{
    const int bedarf = bedarfMa();
    if (bedarf > 320)
        return 640;
    return bedarf > 160 ? 320 : 160;
}

bool KnxLinie::limitUeberschritten() const
{
    return aktoren + sensoren > teilnehmerLinie1;
}

int KnxBusErgebnis::anzahlLinienkoppler() const
{
    return linien.size() < 2 ? 0 : int(linien.size()) - 1;
}

int KnxBusErgebnis::gesamtAktoren() const
{
    int summe = 0;
    for (const auto &l : linien)
        summe += l.aktoren;
    return summe;
}

int KnxBusErgebnis::gesamtSensoren() const
{
    int summe = 0;
    for (const auto &l : linien)
        summe += l.sensoren;
    return summe;
}

bool KnxBusErgebnis::hatUeberschreitung() const
{
    return std::any_of(
        linien.cbegin(), linien.cend(), [](const KnxLinie &l) { return l.limitUeberschritten(); });
}

double KnxBusErgebnis::gesamtNetzteilstromMa() const
{
    double summe = 0;
    for (const auto &l : linien)
        summe += l.empfohlenesNetzteilMa();
    return summe;
}

KnxBusErgebnis busFuerEtage(const EtageModel &etage)
{
    int a = 0;
    int s = 0;
    for (const auto &raum : etage.raeume) {
        const auto art = effektiv(raum);
        if (art != SteuerungsTyp::knx && art != SteuerungsTyp::daliMitKnxGateway)
            continue;
        for (const auto &g : raum.schaltgruppen) {
            if (g.steuerungsArt == SteuerungsArt::knxTwKanal)
                a += 2;
            else if (g.steuerungsArt == SteuerungsArt::knxSchaltkanal
                     || g.steuerungsArt == SteuerungsArt::knxDimmkanal)
                a += 1;
        }
        for (const auto &z : raum.knxZusatz) {
            const int f = faktor(z.funktion);
            a += f * z.anzahl;
            if (f * z.anzahl == 0)
                s += z.anzahl;
        }
        for (const auto &wa : raum.wandauslaesse) {
            for (const auto t : wa.felderOben)
                s += istBusSensor(t) ? 1 : 0;
            for (const auto t : wa.felderUnten)
                s += istBusSensor(t) ? 1 : 0;
        }
        for (const auto &sensor : raum.sensoren)
            s += sensor.protokoll == SensorProtokoll::knx ? 1 : 0;
    }
    KnxBusErgebnis ergebnis;
    for (int i = 1; a > 0 || s > 0; ++i) {
        const int platz = i == 1 ? teilnehmerLinie1 : teilnehmerFolgelinie;
        const int la = std::min(a, platz);
        const int ls = std::min(s, platz - la);
        ergebnis.linien.append({i, la, ls});
        a -= la;
        s -= ls;
    }
    if (ergebnis.linien.isEmpty())
        ergebnis.linien.append({1, 0, 0});
    return ergebnis;
}

KnxNetzteilEmpfehlung netzteilFuer(const QList<const RaumModel *> &raeume)
{
    int n = 0;
    int c = 0;
    int gateways = 0;
    for (const RaumModel *raum : raeume) {
        for (const auto &wa : raum->wandauslaesse) {
            for (qsizetype j = 0; j < wa.felderOben.size(); ++j) {
                if (wa.felderOben.at(j) != WandauslassFeldTyp::knxTaster)
                    continue;
                n += 1;
                c += tasterStromMa(wa.knxTastenAnzahl.value(int(j), 2));
            }
        }
        for (const auto &sensor : raum->sensoren) {
            if (sensor.protokoll == SensorProtokoll::knx) {
                n += 1;
                c += 10;
            }
        }
        if (!raum->schaltgruppen.isEmpty()) {
            const auto bedarf = aktorBedarf(raum->schaltgruppen);
            n += aufrunden(bedarf.knxSchaltKanaele, 8) + aufrunden(bedarf.knxDimmKanaele, 4);
            c += bedarf.knxSchaltKanaele * 10 + bedarf.knxDimmKanaele * 12;
            gateways += bedarf.daliGruppen > 0 ? 1 : 0;
        }
    }
    return netzteilEmpfehlung(n + gateways, (c + gateways * 15) * 1.2);
}

// Five to seven channels left after the eightfold actuators take a second fourfold one, so
// every channel has its output.
KnxAktorBedarf aktorBedarf(const QList<SchaltgruppeModel> &gruppen)
{
    KnxAktorBedarf b;
    for (const auto &g : gruppen) {
        switch (g.steuerungsArt) {
        case SteuerungsArt::knxSchaltkanal:
            ++b.knxSchaltKanaele;
            break;
        case SteuerungsArt::knxDimmkanal:
        case SteuerungsArt::knxTwKanal:
            ++b.knxDimmKanaele;
            break;
        case SteuerungsArt::daliKanal:
        case SteuerungsArt::daliTwKanal:
            ++b.daliGruppen;
            break;
        case SteuerungsArt::schaltausgang:
            break;
        }
    }
    b.schaltaktoren8fach = b.knxSchaltKanaele / 8;
    b.schaltaktoren4fach = aufrunden(b.knxSchaltKanaele % 8, 4);
    b.dimmaktoren4fach = aufrunden(b.knxDimmKanaele, 4);
    return b;
}

} // namespace knx
