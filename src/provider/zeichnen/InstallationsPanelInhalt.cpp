#include "provider/zeichnen/InstallationsPanelInhalt.h"

#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "models/elemente/HclStuetzpunkt.h"
#include "models/elemente/UvMontageArt.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/InstallationsPanelTeile.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/KnxTasterPanelInhalt.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

namespace {

using installationsteile::ersetzeNachId;
using installationsteile::findeAufEtage;
using installationsteile::findeNachId;
using installationsteile::gespeicherterRaum;
using installationsteile::loeschTaste;
using installationsteile::taste;
using installationsteile::textFeld;

// Where each field of the new row stood in the old one: the n-th field of a kind is the n-th of
// that kind before. A new field has none.
QList<int> alteStellen(const QList<WandauslassFeldTyp> &alt, const QList<WandauslassFeldTyp> &neu)
{
    QHash<int, QList<int>> frei;
    for (int i = 0; i < alt.size(); ++i)
        frei[int(alt[i])].append(i);
    QList<int> stellen;
    for (const WandauslassFeldTyp t : neu) {
        QList<int> &liste = frei[int(t)];
        stellen.append(liste.isEmpty() ? -1 : liste.takeFirst());
    }
    return stellen;
}

template <typename V> QMap<int, V> umsetzen(const QMap<int, V> &karte, const QList<int> &stellen)
{
    QMap<int, V> neu;
    for (int i = 0; i < stellen.size(); ++i)
        if (stellen[i] >= 0 && karte.contains(stellen[i]))
            neu.insert(i, karte.value(stellen[i]));
    return neu;
}

const std::array<QString, 3> sensorTypLabels {
    u"Bewegungsmelder"_s, u"Präsenzmelder"_s, u"KNX-Multisensor"_s};
const std::array<QString, 3> sensorProtokollLabels {u"Schaltausgang"_s, u"DALI"_s, u"KNX"_s};
constexpr std::array<double, 5> sensorReichweiten {4, 6, 8, 12, 16};

} // namespace

const RaumModel *raumImProjekt(const ZeichenZustandNotifier &n, const QString &raumId)
{
    return gespeicherterRaum(n, raumId);
}

QString wandauslassKurzLabel(WandauslassFeldTyp typ)
{
    using T = WandauslassFeldTyp;
    switch (typ) {
    case T::wippschalter:
        return u"Wippschalter"_s;
    case T::serienschalter:
        return u"Serienschalter"_s;
    case T::wechselschalter:
        return u"Wechselschalter"_s;
    case T::taster:
        return u"Taster"_s;
    case T::tasterMitTreppenhausautomat:
        return u"Taster + THA"_s;
    case T::tastdimmerPhasenanschnitt:
        return u"Tastdimmer PA"_s;
    case T::tastdimmerPhasenabschnitt:
        return u"Tastdimmer PAb"_s;
    case T::drehdimmerPhasenanschnitt:
        return u"Drehdimmer PA"_s;
    case T::drehdimmerPhasenabschnitt:
        return u"Drehdimmer PAb"_s;
    case T::drehdimmerDali:
        return u"Drehdimmer DALI"_s;
    case T::daliTaster:
        return u"DALI-Taster"_s;
    case T::daliTasterMitPille:
        return u"DALI+Pille"_s;
    case T::daliPille:
        return u"DALI-Pille"_s;
    case T::daliTastsensor:
        return u"DALI-Tastsens."_s;
    case T::daliDrehsensor:
        return u"DALI-Drehsenso."_s;
    case T::daliPassivSensor:
        return u"DALI-Passivs."_s;
    case T::knxTaster:
        return u"KNX-Taster"_s;
    case T::raumthermostat:
        return u"Raumthermostat"_s;
    case T::knxRaumthermostat:
        return u"KNX-Thermostat"_s;
    case T::bewegungsmelderWand:
        return u"Bewegungsmelder"_s;
    case T::bewegungsmelderDaliWand:
        return u"Bewegungsm. DALI"_s;
    case T::praesenzmelderWand:
        return u"Präsenzmelder"_s;
    case T::steckdose230V:
        return u"Steckdose 230V"_s;
    case T::steckdoseMitUsb:
        return u"Steckdose+USB"_s;
    case T::induktiveLadestation:
        return u"Kabellos laden"_s;
    case T::netzwerkdoseRj45:
        return u"Netzwerk RJ45"_s;
    case T::doppelNetzwerkdoseRj45:
        return u"2× Netzwerk"_s;
    case T::telefondoseRj11:
        return u"Telefon RJ11"_s;
    case T::koaxAnschluss:
        return u"TV/SAT (Koax)"_s;
    case T::hdmiAvDose:
        return u"HDMI/AV"_s;
    case T::jalousieMotor:
        return u"Jalousie"_s;
    case T::jalousieMotorKnx:
        return u"Jalousie KNX"_s;
    case T::svKochfeld:
        return u"Kochfeld"_s;
    case T::svHerdMitBackofen:
        return u"Herd+Backofen"_s;
    case T::svBackofen:
        return u"Backofen"_s;
    case T::svGeschirrspueler:
        return u"Geschirrspüler"_s;
    case T::svWaschmaschine:
        return u"Waschmaschine"_s;
    case T::svTrockner:
        return u"Trockner"_s;
    case T::svDurchlauferhitzer:
        return u"DLE"_s;
    case T::svWarmwasserspeicher:
        return u"Warmwasser"_s;
    case T::svWallbox:
        return u"Wallbox"_s;
    case T::svKlimaanlage:
        return u"Klima"_s;
    case T::svSauna:
        return u"Sauna"_s;
    case T::svWaermepumpe:
        return u"Wärmepumpe"_s;
    case T::svBenutzerdefiniert:
        return u"SV"_s;
    case T::leer:
        return u"Leer"_s;
    }
    return u"Leer"_s;
}

WandauslassInstanz mitNeuenFeldern(const WandauslassInstanz &wa,
                                   const QList<WandauslassFeldTyp> &oben,
                                   const QList<WandauslassFeldTyp> &unten)
{
    WandauslassInstanz neu = wa;
    const QList<int> o = alteStellen(wa.felderOben, oben);
    const QList<int> u = alteStellen(wa.felderUnten, unten);
    neu.felderOben = oben;
    neu.felderUnten = unten;
    // keyed by the upper row: push-buttons, DALI supply, switches, dimmers and DALI sensors
    neu.knxTastenAnzahl = umsetzen(wa.knxTastenAnzahl, o);
    neu.knxIsTouchDisplay = umsetzen(wa.knxIsTouchDisplay, o);
    neu.knxDisplayZoll = umsetzen(wa.knxDisplayZoll, o);
    neu.knxTastenBelegung = umsetzen(wa.knxTastenBelegung, o);
    neu.daliVersorgung = umsetzen(wa.daliVersorgung, o);
    neu.schaltungsart = umsetzen(wa.schaltungsart, o);
    neu.daliSensorTyp = umsetzen(wa.daliSensorTyp, o);
    neu.dimmerTyp = umsetzen(wa.dimmerTyp, o);
    neu.unbekannteFelderOben = umsetzen(wa.unbekannteFelderOben, o);
    // keyed by the lower row: telephone supply
    neu.telefonVersorgung = umsetzen(wa.telefonVersorgung, u);
    neu.unbekannteFelderUnten = umsetzen(wa.unbekannteFelderUnten, u);
    return neu;
}

namespace {

// The outcome of a write whose change refused itself (`fehlt`) because its element had gone.
QFuture<SchreibErgebnis> alsSchreibErgebnis(ZeichenZustandNotifier &n,
                                            const QFuture<Aenderung> &schreiben,
                                            const std::shared_ptr<bool> &fehlt)
{
    return fortsetzung::wennFertig(schreiben, &n, [fehlt](const Aenderung &a) {
        if (*fehlt)
            return SchreibErgebnis::nichtGefunden;
        switch (a.ausgang) {
        case Ausgang::angewendet:
            return SchreibErgebnis::geschrieben;
        case Ausgang::konflikt:
            return SchreibErgebnis::konflikt;
        case Ausgang::keinZiel:
            return SchreibErgebnis::nichtGefunden;
        case Ausgang::fehlgeschlagen:
            break;
        }
        throw Fehler(a.fehler);
    });
}

template <typename K>
std::function<void(K &)> oderAblehnen(std::function<bool(K &)> aenderung,
                                      const std::shared_ptr<bool> &fehlt)
{
    return [aenderung = std::move(aenderung), fehlt](K &knoten) {
        if (!aenderung(knoten)) {
            *fehlt = true;
            // refuses the change: the node stays as stored
            throw Fehler(u"Das Element gibt es im Projekt nicht mehr."_s);
        }
    };
}

} // namespace

QFuture<SchreibErgebnis> schreibeInRaum(ZeichenZustandNotifier &n,
                                        const QString &raumId,
                                        std::function<bool(RaumModel &)> aenderung)
{
    const std::optional<projekte::KnotenPfad> pfad = n.raumPfad(raumId);
    if (!pfad)
        return QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    auto fehlt = std::make_shared<bool>(false);
    AenderungsArt art;
    art.konfliktEtageId = pfad->etageId;
    return alsSchreibErgebnis(
        n, n.rahmen().aendereRaum(*pfad, art, oderAblehnen(std::move(aenderung), fehlt)), fehlt);
}

QFuture<SchreibErgebnis> schreibeInEtage(ZeichenZustandNotifier &n,
                                         const projekte::KnotenPfad &etage,
                                         std::function<bool(EtageModel &)> aenderung)
{
    auto fehlt = std::make_shared<bool>(false);
    AenderungsArt art;
    art.konfliktEtageId = etage.etageId;
    return alsSchreibErgebnis(
        n, n.rahmen().aendereEtage(etage, art, oderAblehnen(std::move(aenderung), fehlt)), fehlt);
}

Absicht wandauslassFelderSpeichern(ZeichenZustandNotifier &n,
                                   const QString &raumId,
                                   const QString &waId,
                                   const QList<WandauslassFeldTyp> &oben,
                                   const QList<WandauslassFeldTyp> &unten)
{
    Absicht a;
    a.speicher = [&n, raumId, waId, oben, unten] {
        // the outlet as stored when the write runs: an edit made meanwhile elsewhere stays
        return schreibeInRaum(n, raumId, [=](RaumModel &r) {
            return ersetzeNachId<WandauslassInstanz>(
                r.wandauslaesse, waId, [&](WandauslassInstanz &wa) {
                    wa = mitNeuenFeldern(wa, oben, unten);
                });
        });
    };
    return a;
}

std::optional<QList<PanelZeile>>
wandauslassInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r)
{
    const auto ref = k.zustand.auswahl.von(ElementArt::wandauslass);
    if (!ref)
        return std::nullopt;
    const RaumModel *raum = gespeicherterRaum(n, ref->ortId);
    const WandauslassInstanz *wa = raum ? findeNachId(raum->wandauslaesse, ref->id) : nullptr;
    if (!wa)
        return std::nullopt;
    const QString raumId = ref->ortId, id = wa->id;
    const QString titel = wa->nummerLabel.value_or(u"Wandauslass"_s);

    QStringList felder;
    for (const WandauslassFeldTyp t : wa->felderOben + wa->felderUnten)
        felder.append(wandauslassKurzLabel(t));
    Steuerung objekt = textFeld(u"panelWandauslass"_s, titel, u"electrical_services"_s);
    objekt.wert = felder.join(u" · "_s);

    Absicht konfigurieren;
    if (r.wandauslassKonfigurieren)
        konfigurieren.leinwand =
            [r, raumId, id, titel, oben = wa->felderOben, unten = wa->felderUnten] {
                r.wandauslassKonfigurieren(raumId, id, titel, oben, unten);
            };
    QList<Steuerung> aktion {
        taste(u"panelKonfigurieren"_s, u"Konfigurieren"_s, u"edit"_s, konfigurieren)};
    if (!knxTasterFelder(*wa).isEmpty()) {
        Absicht knx;
        knx.zustand = [raumId, id](ZeichenZustandNotifier &x) {
            knxKonfigurationStarten(x, raumId, id);
        };
        aktion.append(taste(u"panelKnxTasten"_s, u"KNX-Tasten"_s, u"settings"_s, knx));
    }
    aktion.append(loeschTaste(u"panelWandauslassLoeschen"_s, [r, raumId, id] {
        if (r.wandauslassLoeschen)
            r.wandauslassLoeschen(raumId, id);
    }));
    return QList<PanelZeile> {{u"Objekt"_s, {objekt}}, {u"Aktion"_s, aktion}};
}

std::optional<QList<PanelZeile>>
sensorInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r)
{
    const auto ref = k.zustand.auswahl.von(ElementArt::sensor);
    if (!ref)
        return std::nullopt;
    const RaumModel *raum = gespeicherterRaum(n, ref->ortId);
    const SensorInstanz *s = raum ? findeNachId(raum->sensoren, ref->id) : nullptr;
    if (!s)
        return std::nullopt;
    const QString raumId = ref->ortId, id = s->id;

    // one field of the sensor as stored when the write runs, never the list read for the panel
    const auto setze = [&n, raumId, id](std::function<void(SensorInstanz &)> aendern) {
        Absicht a;
        a.speicher = [&n, raumId, id, aendern] {
            return schreibeInRaum(n, raumId, [id, aendern](RaumModel &raum) {
                return ersetzeNachId<SensorInstanz>(raum.sensoren, id, aendern);
            });
        };
        return a;
    };
    const auto frage = [r](AuswahlFrage f) {
        Absicht a;
        if (r.auswahl)
            a.leinwand = [r, f] { r.auswahl(f); };
        return a;
    };

    const auto typ = int(s->typ), protokoll = int(s->protokoll);
    AuswahlFrage typFrage {
        u"Sensor-Typ"_s, {sensorTypLabels.begin(), sensorTypLabels.end()}, typ, [setze](int i) {
            return setze([i](SensorInstanz &x) { x.typ = SensorTyp(i); });
        }};
    AuswahlFrage protokollFrage {
        u"Protokoll"_s,
        {sensorProtokollLabels.begin(), sensorProtokollLabels.end()},
        protokoll,
        [setze](int i) {
            return setze([i](SensorInstanz &x) { x.protokoll = SensorProtokoll(i); });
        }};
    AuswahlFrage reichweiteFrage {u"Reichweite"_s, {}, std::nullopt, [setze](int i) {
                                      const double m = sensorReichweiten.at(i);
                                      return setze([m](SensorInstanz &x) { x.reichweiteM = m; });
                                  }};
    for (int i = 0; i < int(sensorReichweiten.size()); ++i) {
        reichweiteFrage.optionen.append(zahl::anzeige(sensorReichweiten[i], 0) + u" m"_s);
        if (sensorReichweiten[i] == s->reichweiteM)
            reichweiteFrage.aktuell = i;
    }
    const SensorMontageArt andere = s->montageArt == SensorMontageArt::anbau
        ? SensorMontageArt::einbau
        : SensorMontageArt::anbau;
    // the toggle writes the kind it shows the user it will be, not a flip of what is stored then
    Absicht montage = setze([andere](SensorInstanz &x) { x.montageArt = andere; });

    QList<Steuerung> parameter {
        taste(u"panelSensorTyp"_s, sensorTypLabels.at(typ), u"sensors"_s, frage(typFrage)),
        taste(u"panelSensorProtokoll"_s,
              sensorProtokollLabels.at(protokoll),
              {},
              frage(protokollFrage)),
        taste(u"panelSensorMontage"_s,
              elemente::sensorMontageArtBezeichnung(s->montageArt),
              {},
              montage),
        taste(u"panelSensorReichweite"_s,
              zahl::anzeige(s->reichweiteM, 0) + u" m"_s,
              {},
              frage(reichweiteFrage)),
    };
    QList<Steuerung> aktion {loeschTaste(u"panelSensorLoeschen"_s, [r, raumId, id] {
        if (r.sensorLoeschen)
            r.sensorLoeschen(raumId, id);
    })};
    return QList<PanelZeile> {{u"Parameter"_s, parameter}, {u"Aktion"_s, aktion}};
}

namespace {

struct RaumGeraet
{
    QString raumId;
    WandauslassInstanz wandauslass;
    SensorInstanz sensor;
};

struct EtagenGeraet
{
    projekte::KnotenPfad etage;
    HeizkreisverteilerInstanz hkv;
};

void abwaehlen(ZeichenZustandNotifier &n, ElementArt art)
{
    n.aendere([art](ZeichenZustand &z) { z.auswahl.leere(art); });
}

} // namespace

InstallationsRueckrufe mitLoeschSchritten(ZeichenZustandNotifier &n, InstallationsRueckrufe r)
{
    if (!r.wandauslassLoeschen)
        r.wandauslassLoeschen = [&n](const QString &raumId, const QString &id) {
            const RaumModel *raum = gespeicherterRaum(n, raumId);
            const WandauslassInstanz *wa = raum ? findeNachId(raum->wandauslaesse, id) : nullptr;
            if (!wa)
                return;
            abwaehlen(n, ElementArt::wandauslass);
            (void)n.commandAusfuehren(paarCommand<RaumGeraet>(
                u"WandauslassEntfernenCommand"_s,
                {raumId, *wa, {}},
                [](ZeichenZustandNotifier &m, const RaumGeraet &d) {
                    m.geraete().wandauslassEntfernenIntern(d.raumId, d.wandauslass.id);
                },
                [](ZeichenZustandNotifier &m, const RaumGeraet &d) {
                    m.geraete().wandauslassSetzenIntern(d.raumId, d.wandauslass);
                }));
        };
    if (!r.sensorLoeschen)
        r.sensorLoeschen = [&n](const QString &raumId, const QString &id) {
            const RaumModel *raum = gespeicherterRaum(n, raumId);
            const SensorInstanz *s = raum ? findeNachId(raum->sensoren, id) : nullptr;
            if (!s)
                return;
            abwaehlen(n, ElementArt::sensor);
            (void)n.commandAusfuehren(paarCommand<RaumGeraet>(
                u"SensorEntfernenCommand"_s,
                {raumId, {}, *s},
                [](ZeichenZustandNotifier &m, const RaumGeraet &d) {
                    m.geraete().sensorEntfernenIntern(d.raumId, d.sensor.id);
                },
                [](ZeichenZustandNotifier &m, const RaumGeraet &d) {
                    m.geraete().sensorSetzenIntern(d.raumId, d.sensor);
                }));
        };
    if (!r.hkvLoeschen)
        r.hkvLoeschen = [&n](const QString &id) {
            const auto fund = findeAufEtage(n, &EtageModel::heizkreisverteiler, id);
            if (!fund)
                return;
            abwaehlen(n, ElementArt::heizkreisverteiler);
            (void)n.commandAusfuehren(paarCommand<EtagenGeraet>(
                u"HkvEntfernenCommand"_s,
                {fund->first.pfad, *fund->second},
                [](ZeichenZustandNotifier &m, const EtagenGeraet &d) {
                    m.geraete().hkvEntfernenIntern(d.etage, d.hkv.id);
                },
                [](ZeichenZustandNotifier &m, const EtagenGeraet &d) {
                    m.geraete().hkvSetzenIntern(d.etage, d.hkv);
                }));
        };
    if (!r.uvLoeschen)
        r.uvLoeschen = [&n](const QString &id) {
            const auto fund = findeAufEtage(n, &EtageModel::unterverteilungen, id);
            if (!fund)
                return;
            abwaehlen(n, ElementArt::unterverteilung);
            n.geraete().uvEntfernen(fund->first.pfad, id);
        };
    if (!r.stripeLoeschen)
        r.stripeLoeschen = [&n](const QString &raumId, const QString &id) {
            n.aendere([](ZeichenZustand &z) { z.auswahl.leere(ElementArt::stripe); });
            n.stripes().stripeLoeschen(raumId, id);
        };
    if (!r.kabelstrangLoeschen)
        r.kabelstrangLoeschen = [&n](const QString &id) {
            n.aendere([](ZeichenZustand &z) { z.auswahl.leere(ElementArt::kabelstrang); });
            n.kabel().kabelstrangLoeschen(id);
        };
    return r;
}

QList<Eintrag> installationsEintraege(ZeichenZustandNotifier &n, const InstallationsRueckrufe &r)
{
    return {
        {u"stripe"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::stripe); },
         [&n, r](const Kontext &k) { return stripeInhalt(k, n, r); }},
        {u"wandauslass"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::wandauslass); },
         [&n, r](const Kontext &k) { return wandauslassInhalt(k, n, r); }},
        {u"sensor"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::sensor); },
         [&n, r](const Kontext &k) { return sensorInhalt(k, n, r); }},
        {u"verteilerdose"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::verteilerdose); },
         [&n, r](const Kontext &k) { return verteilerdoseInhalt(k, n, r); }},
        {u"unterverteilung"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::unterverteilung); },
         [&n, r](const Kontext &k) { return uvInhalt(k, n, r); }},
        {u"heizkreisverteiler"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::heizkreisverteiler); },
         [&n, r](const Kontext &k) { return hkvInhalt(k, n, r); }},
        {u"kabelstrang"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::kabelstrang); },
         [&n, r](const Kontext &k) { return kabelstrangInhalt(k, n, r); }},
    };
}

} // namespace panel
