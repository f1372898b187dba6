#include "provider/zeichnen/OeffnungsPanelInhalt.h"

#include "kern/Zahl.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace panel {

namespace {

constexpr QRgb grau = 0xFF95A5B5;
constexpr QRgb gruen = 0xFF2ECC71;
constexpr double durchbruchVorschlagM = 2.1;

struct Art
{
    QString icon;
    QRgb farbe;
    QString label;
};

Art artVon(WandOeffnungsTyp t)
{
    switch (t) {
    case WandOeffnungsTyp::tuer:
        return {u"door_front"_s, akzent::orange, u"Tür"_s};
    case WandOeffnungsTyp::fenster:
        return {u"window"_s, akzent::cyan, u"Fenster"_s};
    case WandOeffnungsTyp::durchbruch:
        return {u"crop_free"_s, akzent::rot, u"Durchbruch"_s};
    }
    return {u"door_front"_s, akzent::orange, u"Tür"_s};
}

QString laenge(double m)
{
    return zahl::anzeige(m, 2) + u" m"_s;
}

// The first floor in stored order that holds the room.
const EtageModel *etageMit(const ZeichenZustandNotifier &n, const QString &raumId)
{
    return projekte::findeRaumOrt(n.projekt(), raumId).etage;
}

// The room of the floor whose door is coupled to this room; none when no door is.
std::optional<QString> gekoppelterRaum(const ZeichenZustandNotifier &n, const QString &raumId)
{
    const EtageModel *e = etageMit(n, raumId);
    if (!e)
        return std::nullopt;
    for (const RaumModel &r : e->raeume)
        if (r.id != raumId)
            for (const WandOeffnung &o : r.oeffnungen)
                if (o.typ == WandOeffnungsTyp::tuer && o.gekoppelterRaumId == raumId)
                    return r.bezeichnung.isEmpty() ? r.id : r.bezeichnung;
    return std::nullopt;
}

// How far an opening of the room may reach: its wall edge and its ceiling, in metres.
struct Raumgrenzen
{
    double kanteM = 10;
    double deckeM = 0;
};

Raumgrenzen raumgrenzen(const ZeichenZustandNotifier &n,
                        const ZeichenZustand &z,
                        const QString &raumId,
                        int kante)
{
    Raumgrenzen g;
    double decke = raumHoeheImZustand(z, raumId);
    if (const EtageModel *e = etageMit(n, raumId))
        for (const RaumModel &r : e->raeume)
            if (r.id == raumId) {
                const qsizetype punkte = r.polygon.size();
                if (punkte >= 2 && kante >= 0 && kante < punkte && e->pixelProMeter > 0) {
                    const QPointF d = r.polygon[(kante + 1) % punkte] - r.polygon[kante];
                    g.kanteM = std::hypot(d.x(), d.y()) / e->pixelProMeter;
                }
                if (r.deckenhoehe > 0)
                    decke = r.deckenhoehe;
                break;
            }
    g.deckeM = hoechsteMontagehoehe(decke);
    return g;
}

} // namespace

std::optional<WandOeffnung>
oeffnungImProjekt(const ZeichenZustandNotifier &n, const QString &raumId, const QString &id)
{
    const EtageModel *e = etageMit(n, raumId);
    if (!e)
        return std::nullopt;
    for (const RaumModel &r : e->raeume)
        if (r.id == raumId) {
            for (const WandOeffnung &o : r.oeffnungen)
                if (o.id == id)
                    return o;
            break;
        }
    return std::nullopt;
}

bool oeffnungInEtageAendern(EtageModel &e,
                            const QString &raumId,
                            const QString &id,
                            const std::function<void(WandOeffnung &)> &aenderung)
{
    std::optional<WandOeffnung> neu;
    for (RaumModel &r : e.raeume) {
        if (r.id != raumId)
            continue;
        for (WandOeffnung &o : r.oeffnungen)
            if (o.id == id) {
                aenderung(o);
                neu = o;
                break;
            }
        break;
    }
    if (!neu)
        return false;
    if (!neu->kopplungsId)
        return true;
    // the twin behind the wall keeps its own kind, hinge, transmission and blind
    for (RaumModel &r : e.raeume) {
        if (r.id == raumId)
            continue;
        for (WandOeffnung &o : r.oeffnungen)
            if (o.kopplungsId == neu->kopplungsId) {
                o.breiteM = neu->breiteM;
                o.tuerhoeheM = neu->tuerhoeheM;
                o.fensterhoeheM = neu->fensterhoeheM;
                o.bruestungshoeheM = neu->bruestungshoeheM;
                o.durchbruchHoeheM = neu->durchbruchHoeheM;
                return true;
            }
    }
    return true;
}

QFuture<SchreibErgebnis> oeffnungAendern(ZeichenZustandNotifier &n,
                                         const QString &raumId,
                                         const QString &id,
                                         std::function<void(WandOeffnung &)> aenderung)
{
    const auto pfad = n.raumPfad(raumId);
    if (!pfad)
        return QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    auto gefunden = std::make_shared<bool>(false);
    AenderungsArt art;
    art.konfliktEtageId = pfad->etageId;
    projekte::KnotenPfad etage = *pfad;
    etage.raumId.reset();
    return alsErgebnis(n.rahmen().aendereEtage(etage,
                                               art,
                                               [raumId, id, aenderung, gefunden](EtageModel &e) {
                                                   *gefunden = oeffnungInEtageAendern(
                                                       e, raumId, id, aenderung);
                                               }),
                       gefunden);
}

std::optional<OeffnungsAenderung>
oeffnungErsetzen(const EtageModel &e, const QString &raumId, const WandOeffnung &neu)
{
    OeffnungsAenderung a;
    a.raumId = raumId;
    bool gefunden = false;
    for (const RaumModel &r : e.raeume) {
        if (r.id != raumId)
            continue;
        a.vorher = r.oeffnungen;
        a.nachher = r.oeffnungen;
        for (WandOeffnung &o : a.nachher)
            if (o.id == neu.id) {
                o = neu;
                gefunden = true;
                break;
            }
        break;
    }
    if (!gefunden)
        return std::nullopt;
    if (!neu.kopplungsId)
        return a;
    for (const RaumModel &r : e.raeume) {
        if (r.id == raumId)
            continue;
        QList<WandOeffnung> liste = r.oeffnungen;
        for (WandOeffnung &o : liste) {
            if (o.kopplungsId != neu.kopplungsId)
                continue;
            o.breiteM = neu.breiteM;
            o.tuerhoeheM = neu.tuerhoeheM;
            o.fensterhoeheM = neu.fensterhoeheM;
            o.bruestungshoeheM = neu.bruestungshoeheM;
            o.durchbruchHoeheM = neu.durchbruchHoeheM;
            if (liste != r.oeffnungen) {
                a.nachbarRaumId = r.id;
                a.nachbarVorher = r.oeffnungen;
                a.nachbarNachher = liste;
            }
            return a;
        }
    }
    return a;
}

QFuture<SchreibErgebnis>
oeffnungUebernehmen(ZeichenZustandNotifier &n, const QString &raumId, const WandOeffnung &neu)
{
    const EtageModel *e = etageMit(n, raumId);
    const auto aenderung = e ? oeffnungErsetzen(*e, raumId, neu) : std::nullopt;
    if (!aenderung)
        return QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    if (aenderung->nachher == aenderung->vorher && !aenderung->nachbarRaumId)
        return QtFuture::makeReadyFuture(SchreibErgebnis::geschrieben);
    return alsErgebnis(OeffnungsOperationen {n}.oeffnungenAendern(*aenderung));
}

std::optional<QList<PanelZeile>> oeffnungsInhalt(const Kontext &k, const OeffnungsDienste &d)
{
    const auto ref = k.zustand.auswahl.von(ElementArt::oeffnung);
    if (!ref || ref->id.isEmpty() || !d.notifier)
        return std::nullopt;
    const auto o = oeffnungImProjekt(*d.notifier, ref->ortId, ref->id);
    if (!o)
        return std::nullopt;
    const QString raumId = ref->ortId, id = o->id;
    const Art art = artVon(o->typ);
    const auto schreibe = [raumId, id, n = d.notifier](std::function<void(WandOeffnung &)> f) {
        Absicht a;
        a.speicher = [raumId, id, f, n]() {
            return n ? oeffnungAendern(*n, raumId, id, f)
                     : QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
        };
        return a;
    };
    const Raumgrenzen grenzen = raumgrenzen(*d.notifier, k.zustand, raumId, o->kanteIndex);
    // a length typed in place, taken from `min` up to `max`; any other is refused with its range
    const auto feld = [&](const QString &name,
                          const QString &label,
                          const QString &icon,
                          QRgb farbe,
                          const QString &wert,
                          double WandOeffnung::*mass,
                          double min,
                          double max,
                          const QString &grund) {
        Steuerung s;
        s.art = SteuerArt::zahl;
        s.name = name;
        s.label = label;
        s.icon = icon;
        s.farbe = farbe;
        s.wert = wert;
        begrenze(s, {label, min, std::max(min, max), u"m"_s, 2, grund}, [schreibe, mass](double v) {
            return schreibe([mass, v](WandOeffnung &x) { x.*mass = v; });
        });
        return s;
    };
    const QString bisDecke = u"bis zur Raumhöhe"_s;

    QList<PanelZeile> zeilen;
    Steuerung kopf;
    kopf.art = SteuerArt::symbol;
    kopf.name = u"panelOeffnungArt"_s;
    kopf.icon = art.icon;
    kopf.label = art.label;
    kopf.farbe = art.farbe;
    PanelZeile objekt {u"Objekt"_s, {kopf}};
    if (o->typ == WandOeffnungsTyp::tuer) {
        Steuerung kopplung;
        kopplung.art = SteuerArt::text;
        kopplung.name = u"panelOeffnungKopplung"_s;
        if (const auto nachbar = gekoppelterRaum(*d.notifier, raumId)) {
            kopplung.icon = u"link"_s;
            kopplung.label = *nachbar;
            kopplung.farbe = gruen;
        } else {
            kopplung.icon = u"link_off"_s;
            kopplung.label = u"nicht gekoppelt"_s;
            kopplung.farbe = akzent::rot;
        }
        objekt.kinder.append(kopplung);
    }
    zeilen.append(objekt);

    PanelZeile parameter {u"Parameter"_s, {}};
    parameter.kinder.append(feld(u"panelOeffnungBreite"_s,
                                 u"Breite"_s,
                                 u"straighten"_s,
                                 art.farbe,
                                 laenge(o->breiteM),
                                 &WandOeffnung::breiteM,
                                 0.1,
                                 grenzen.kanteM,
                                 u"bis zur Wandlänge"_s));
    switch (o->typ) {
    case WandOeffnungsTyp::tuer: {
        parameter.kinder.append(feld(u"panelOeffnungTuerHoehe"_s,
                                     u"Höhe"_s,
                                     u"height"_s,
                                     akzent::orange,
                                     laenge(o->tuerhoeheM),
                                     &WandOeffnung::tuerhoeheM,
                                     mindestTuerhoeheM,
                                     grenzen.deckeM,
                                     bisDecke));
        const bool rechts = o->anschlagSeite == AnschlagSeite::rechts;
        parameter.kinder.append(taste(u"panelOeffnungAnschlag"_s,
                                      u"Anschlag: "_s + (rechts ? u"rechts"_s : u"links"_s),
                                      u"sync_alt"_s,
                                      akzent::orange,
                                      schreibe([](WandOeffnung &x) {
                                          x.anschlagSeite = x.anschlagSeite == AnschlagSeite::rechts
                                              ? AnschlagSeite::links
                                              : AnschlagSeite::rechts;
                                      })));
        break;
    }
    case WandOeffnungsTyp::fenster: {
        parameter.kinder.append(feld(u"panelOeffnungBruestung"_s,
                                     u"Brüstung"_s,
                                     u"vertical_align_bottom"_s,
                                     akzent::cyan,
                                     laenge(o->bruestungshoeheM),
                                     &WandOeffnung::bruestungshoeheM,
                                     0,
                                     grenzen.deckeM - o->fensterhoeheM,
                                     u"Fenster bis zur Raumhöhe"_s));
        parameter.kinder.append(feld(u"panelOeffnungFensterHoehe"_s,
                                     u"Höhe"_s,
                                     u"height"_s,
                                     akzent::cyan,
                                     laenge(o->fensterhoeheM),
                                     &WandOeffnung::fensterhoeheM,
                                     0.1,
                                     grenzen.deckeM - o->bruestungshoeheM,
                                     u"Fenster bis zur Raumhöhe"_s));
        // steps of 0.1 between 0.1 and 1.0, as the transmission is given in tenths
        const auto durchlass = [schreibe](double schritt) {
            return schreibe([schritt](WandOeffnung &x) {
                const double neu = std::round((x.durchlassFaktor + schritt) * 10) / 10;
                x.durchlassFaktor = std::clamp(neu, 0.1, 1.0);
            });
        };
        Steuerung t;
        t.art = SteuerArt::stepper;
        t.name = u"panelOeffnungTransmission"_s;
        t.label = u"Transmission"_s;
        t.icon = u"wb_sunny"_s;
        t.farbe = akzent::cyan;
        t.wert = zahl::anzeige(o->durchlassFaktor * 100, 0) + u" %"_s;
        t.tippen = durchlass(-0.1);
        t.plus = durchlass(0.1);
        parameter.kinder.append(t);
        break;
    }
    case WandOeffnungsTyp::durchbruch: {
        Steuerung h = feld(u"panelOeffnungDurchbruchHoehe"_s,
                           u"Höhe"_s,
                           u"height"_s,
                           akzent::rot,
                           o->durchbruchHoeheM ? laenge(*o->durchbruchHoeheM) : u"voll"_s,
                           nullptr,
                           0,
                           grenzen.deckeM,
                           u"0 für die volle Wandhöhe"_s);
        // 0.1 m or less means the full storey height again
        begrenze(h,
                 {u"Höhe"_s, 0, grenzen.deckeM, u"m"_s, 2, u"0 für die volle Wandhöhe"_s},
                 [schreibe](double v) {
                     return schreibe([v](WandOeffnung &x) {
                         x.durchbruchHoeheM = v > 0.1 ? std::optional(v) : std::nullopt;
                     });
                 });
        parameter.kinder.append(h);
        break;
    }
    }
    if (o->typ == WandOeffnungsTyp::fenster) {
        const bool an = o->hatElektrischeJalousie;
        parameter.kinder.append(taste(u"panelOeffnungJalousie"_s,
                                      u"el. Jalousie"_s,
                                      an ? u"check_box"_s : u"check_box_outline_blank"_s,
                                      an ? gruen : grau,
                                      schreibe([](WandOeffnung &x) {
                                          x.hatElektrischeJalousie = !x.hatElektrischeJalousie;
                                          if (!x.hatElektrischeJalousie)
                                              x.jalousieMitKnx = false;
                                      }),
                                      an));
        if (an)
            parameter.kinder.append(
                taste(u"panelOeffnungKnx"_s,
                      u"via KNX"_s,
                      o->jalousieMitKnx ? u"check_box"_s : u"check_box_outline_blank"_s,
                      o->jalousieMitKnx ? akzent::cyan : grau,
                      schreibe([](WandOeffnung &x) { x.jalousieMitKnx = !x.jalousieMitKnx; }),
                      o->jalousieMitKnx));
    }
    zeilen.append(parameter);

    Absicht schliessen;
    schliessen.zustand = [](ZeichenZustandNotifier &n) {
        ObjektAuswahlOperationen {n}.elementAbwaehlen(ElementArt::oeffnung);
    };
    Absicht weg;
    if (d.loeschen)
        weg.leinwand = d.loeschen;
    PanelZeile aktion {u"Aktion"_s, {}};
    if (d.bearbeiten) {
        // the editor starts from the opening as stored at the tap, not as this content saw it
        Absicht details;
        details.leinwand = [raumId, id, n = d.notifier, bearbeiten = d.bearbeiten] {
            if (!n)
                return;
            if (const auto jetzt = oeffnungImProjekt(*n, raumId, id))
                bearbeiten(raumId, *jetzt);
        };
        aktion.kinder.append(
            taste(u"panelOeffnungDetails"_s, u"Details…"_s, u"tune"_s, akzent::cyan, details));
    }
    aktion.kinder.append(
        taste(u"panelOeffnungSchliessen"_s, u"Schließen"_s, u"close"_s, grau, schliessen));
    aktion.kinder.append(
        taste(u"panelOeffnungLoeschen"_s, u"Löschen"_s, u"delete"_s, akzent::rot, weg));
    zeilen.append(aktion);
    return zeilen;
}

Eintrag oeffnungsEintrag(OeffnungsDienste dienste)
{
    return {
        u"oeffnung"_s,
        [](const Kontext &k) { return k.zustand.auswahl.von(ElementArt::oeffnung).has_value(); },
        [dienste](const Kontext &k) { return oeffnungsInhalt(k, dienste); }};
}

} // namespace panel
