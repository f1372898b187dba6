#include "provider/zeichnen/BauwerkPanelInhalt.h"

#include "kern/Zahl.h"
#include "logik/elektro/AfddPflicht.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/DachData.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QPolygonF>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

namespace {

constexpr QRgb gruen = 0xFF2ECC71;
constexpr QRgb grau = 0xFF95A5B5;

const ProjektModel *projektVon(const BauwerkDienste &d)
{
    return d.notifier ? d.notifier->projekt() : nullptr;
}

const GebaeudeModel *findeGebaeude(const ProjektModel *p, const QString &id)
{
    if (p)
        for (const auto &g : p->grundstuecke)
            for (const auto &b : g.gebaeude)
                if (b.id == id)
                    return &b;
    return nullptr;
}

bool haeltUmriss(const QList<CanvasPolygon> &umrisse, const QString &id)
{
    return std::ranges::any_of(umrisse, [&](const CanvasPolygon &u) { return u.id == id; });
}

// The building of a selected outline: an outline drawn here carries its building's id; one that
// came otherwise (an import, another device) is found among the building's outlines and its
// floors' hulls.
const GebaeudeModel *gebaeudeZumUmriss(const ProjektModel *p, const QString &id)
{
    if (const GebaeudeModel *b = findeGebaeude(p, id))
        return b;
    if (p)
        for (const auto &g : p->grundstuecke)
            for (const auto &b : g.gebaeude)
                if (haeltUmriss(b.gebaeudePolygone, id)
                    || std::ranges::any_of(b.etagen, [&](const EtageModel &e) {
                           return haeltUmriss(e.aussenHuelle, id);
                       }))
                    return &b;
    return nullptr;
}

// The same for a site and its terrain outlines.
const GrundstueckModel *grundstueckZumUmriss(const ProjektModel *p, const QString &id)
{
    if (!p)
        return nullptr;
    for (const auto &g : p->grundstuecke)
        if (g.id == id)
            return &g;
    for (const auto &g : p->grundstuecke)
        if (haeltUmriss(g.gelaendePolygone, id))
            return &g;
    return nullptr;
}

Steuerung symbol(const QString &name, const QString &icon, QRgb farbe, const QString &text)
{
    Steuerung s;
    s.art = SteuerArt::symbol;
    s.name = name;
    s.icon = icon;
    s.farbe = farbe;
    s.label = text;
    return s;
}

Steuerung text(const QString &name, const QString &t, QRgb farbe = grau)
{
    Steuerung s;
    s.art = SteuerArt::text;
    s.name = name;
    s.farbe = farbe;
    s.label = t;
    return s;
}

// "AFDD-Pflicht" or "AFDD empfohlen" with its reason and norm on hovering; none where the room
// needs no arc-fault device.
std::optional<Steuerung> afddAbzeichen(const elektro::AfddEntscheidung &e)
{
    if (e.pflicht == elektro::AfddPflicht::nichtErforderlich)
        return std::nullopt;
    const bool pflicht = e.pflicht == elektro::AfddPflicht::pflicht;
    Steuerung s = text(u"panelRaumAfdd"_s,
                       pflicht ? u"AFDD-Pflicht"_s : u"AFDD empfohlen"_s,
                       pflicht ? 0xFFF39C12 : 0xFFF5B942);
    s.icon = u"shield"_s;
    s.hinweis = e.begruendung + u'\n' + e.norm;
    return s;
}

Absicht leinwand(const std::function<void(const QString &)> &f, const QString &id)
{
    Absicht a;
    if (f)
        a.leinwand = [f, id] { f(id); };
    return a;
}

Absicht zustand(std::function<void(ZeichenZustandNotifier &)> f)
{
    Absicht a;
    a.zustand = std::move(f);
    return a;
}

Steuerung schliessen(std::function<void(ZeichenZustandNotifier &)> f)
{
    return taste(u"panelSchliessen"_s, u"Schließen"_s, u"close"_s, grau, zustand(std::move(f)));
}

Steuerung loeschen(Absicht a)
{
    return taste(u"panelLoeschen"_s, u"Löschen"_s, u"delete"_s, akzent::rot, std::move(a));
}

} // namespace

ZonenModel grundzone(const RaumModel &raum, const QString &projektId)
{
    ZonenModel z;
    z.id = raum.id;
    z.projektId = projektId;
    z.name = raum.bezeichnung + u" – Grundzone"_s;
    z.isOutdoor = false;
    z.geometrie = raum.polygon;
    z.parameter = ZonenParameter {};
    z.parameter.hoeheM = 3.0;
    z.parameter.nutzebeneM = 0.85;
    z.parameter.wartungsfaktor = 0.8;
    z.normBereich.clear();
    z.emSoll = 500;
    z.ugrMax = 19;
    z.uoMin = 0.6;
    return z;
}

std::optional<ZonenModel> findeZone(const ProjektModel &p, const QString &zonenId)
{
    if (const RaumModel *r = projekte::findeRaumOrt(&p, zonenId).raum)
        return grundzone(*r, p.id);
    for (const auto &g : p.grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen)
                for (const auto &r : e.raeume)
                    for (const ZonenModel &z : r.zusatzZonen)
                        if (z.id == zonenId)
                            return z;
    return std::nullopt;
}

QString raumDerZone(const ZeichenZustand &z, const ProjektModel *p, const QString &zonenId)
{
    for (auto it = z.raumZonenZuordnung.cbegin(); it != z.raumZonenZuordnung.cend(); ++it)
        if (it.value().contains(zonenId))
            return it.key();
    if (p)
        for (const auto &g : p->grundstuecke)
            for (const auto &b : g.gebaeude)
                for (const auto &e : b.etagen)
                    for (const auto &r : e.raeume) {
                        if (r.id == zonenId)
                            return r.id;
                        for (const ZonenModel &zone : r.zusatzZonen)
                            if (zone.id == zonenId)
                                return r.id;
                    }
    // a zone drawn but not yet assigned: the room whose outline holds its centre
    const CadPolygon *umriss = nullptr;
    for (const auto *liste : {&z.zonenPolygone, &z.arbeitsplatzPolygone}) {
        for (const CadPolygon &c : *liste)
            if (c.id == zonenId) {
                umriss = &c;
                break;
            }
        if (umriss)
            break;
    }
    if (!umriss || umriss->punkte.isEmpty())
        return {};
    QPointF mitte;
    for (const QPointF &q : umriss->punkte)
        mitte += q;
    mitte /= double(umriss->punkte.size());
    for (const CadPolygon &r : z.raumPolygone)
        if (r.punkte.size() >= 3 && QPolygonF(r.punkte).containsPoint(mitte, Qt::OddEvenFill))
            return r.id;
    return {};
}

std::optional<QList<PanelZeile>> raumInhalt(const Kontext &k, const BauwerkDienste &d)
{
    const std::optional<QString> gewaehlt = k.zustand.auswahl.id(ElementArt::raum);
    if (!gewaehlt)
        return std::nullopt;
    const QString id = *gewaehlt;
    const projekte::RaumOrt fund = projekte::findeRaumOrt(projektVon(d), id);
    const RaumModel *r = fund.raum;
    PanelZeile objekt {
        u"Objekt"_s,
        {symbol(
            u"panelRaumTitel"_s, u"meeting_room"_s, akzent::cyan, r ? r->bezeichnung : u"Raum"_s)}};
    if (r && r->flaeche > 0)
        objekt.kinder.append(
            text(u"panelRaumFlaeche"_s, zahl::anzeige(r->flaeche, 1) + u" m²"_s, akzent::cyan));
    if (r && !r->normBereich.isEmpty())
        objekt.kinder.append(text(u"panelRaumNorm"_s, r->normBereich));
    if (r && fund.gebaeude)
        if (std::optional<Steuerung> afdd =
                afddAbzeichen(elektro::bewerteAfdd(elektro::afddKontext(*fund.gebaeude, *r))))
            objekt.kinder.append(*std::move(afdd));
    PanelZeile aktion {u"Aktion"_s,
                       {taste(u"panelBearbeiten"_s,
                              u"Bearbeiten"_s,
                              u"edit"_s,
                              akzent::cyan,
                              leinwand(d.raumBearbeiten, id))}};
    // a room picked on the plan of a whole building or site may lie on a floor not open here,
    // and the canvas focuses only rooms it draws
    if (std::ranges::any_of(k.zustand.raumPolygone,
                            [&](const CadPolygon &p) { return p.id == id; }))
        aktion.kinder.append(taste(u"panelRaumKonfigurieren"_s,
                                   u"Raum konfigurieren"_s,
                                   u"tune"_s,
                                   akzent::orange,
                                   zustand([id](ZeichenZustandNotifier &n) {
                                       PolygonOperationen {n}.einzelraumAktivieren(id);
                                   })));
    // only a stored room has luminaires a proposal can take the place of
    if (d.kiVorschlag && r)
        aktion.kinder.append(taste(u"panelKiVorschlag"_s,
                                   u"KI-Vorschlag"_s,
                                   u"auto_awesome"_s,
                                   akzent::teal,
                                   leinwand(d.kiVorschlag, id)));
    aktion.kinder.append(
        schliessen([](ZeichenZustandNotifier &n) { PolygonOperationen {n}.umrisseAbwaehlen(); }));
    aktion.kinder.append(loeschen(leinwand(d.raumLoeschen, id)));
    return QList<PanelZeile> {objekt, aktion};
}

std::optional<QList<PanelZeile>> zonenInhalt(const Kontext &k, const BauwerkDienste &d)
{
    const std::optional<QString> gewaehlt = k.zustand.auswahl.id(ElementArt::zone);
    if (!gewaehlt)
        return std::nullopt;
    const QString id = *gewaehlt;
    const ProjektModel *p = projektVon(d);
    const std::optional<ZonenModel> zone = p ? findeZone(*p, id) : std::nullopt;
    PanelZeile objekt {
        u"Objekt"_s,
        {symbol(u"panelZoneTitel"_s, u"grid_on"_s, akzent::rot, zone ? zone->name : u"Zone"_s)}};
    if (zone && !zone->normBereich.isEmpty())
        objekt.kinder.append(text(u"panelZoneNorm"_s, zone->normBereich));
    objekt.kinder.append(text(
        u"panelZoneSoll"_s, QString::number(zone ? zone->emSoll : 500) + u" lx"_s, akzent::rot));

    PanelZeile aktion {
        u"Aktion"_s,
        {taste(u"panelBearbeiten"_s,
               u"Bearbeiten"_s,
               u"edit"_s,
               akzent::orange,
               leinwand(d.zoneBearbeiten, id)),
         schliessen([](ZeichenZustandNotifier &n) { PolygonOperationen {n}.umrisseAbwaehlen(); })}};
    const QString raumId = raumDerZone(k.zustand, p, id);
    // a room's base zone goes with its room, not on its own
    if (!(zone && raumId == id)) {
        Absicht weg;
        if (d.zoneLoeschen) {
            ZonenModel z = zone.value_or(ZonenModel {});
            z.id = id;
            weg.leinwand = [f = d.zoneLoeschen, raumId, z] { f(raumId, z); };
        }
        aktion.kinder.append(loeschen(weg));
    }
    return QList<PanelZeile> {objekt, aktion};
}

std::optional<QList<PanelZeile>> dachInhalt(const Kontext &k, const BauwerkDienste &d)
{
    const std::optional<QString> dachId = k.zustand.auswahl.id(ElementArt::dach);
    if (!dachId)
        return std::nullopt;
    const QString id = *dachId;
    const GebaeudeModel *b = findeGebaeude(projektVon(d), id);
    if (!b || !b->dach)
        return std::nullopt;
    const DachData &dach = *b->dach;
    return QList<PanelZeile> {
        {u"Objekt"_s,
         {symbol(u"panelDachTitel"_s,
                 u"house"_s,
                 akzent::orange,
                 u"Dach: "_s + elemente::anzeige(dach.form)),
          text(u"panelDachGebaeude"_s,
               u"("_s + (b->bezeichnung.isEmpty() ? u"Gebäude"_s : b->bezeichnung) + u")"_s),
          text(u"panelDachHoehen"_s,
               u"Traufe "_s + zahl::anzeige(dach.traufhoeheM, 2) + u" m · First +"_s
                   + zahl::anzeige(dach.firsthoeheM, 2) + u" m"_s)}},
        {u"Aktion"_s,
         {taste(u"panelBearbeiten"_s,
                u"Bearbeiten"_s,
                u"edit"_s,
                akzent::orange,
                leinwand(d.dachBearbeiten, id)),
          schliessen([](ZeichenZustandNotifier &n) {
              ObjektAuswahlOperationen {n}.elementAbwaehlen(ElementArt::dach);
          }),
          loeschen(leinwand(d.dachLoeschen, id))}}};
}

std::optional<QList<PanelZeile>> gebaeudeInhalt(const Kontext &k, const BauwerkDienste &d)
{
    const std::optional<QString> umriss = k.zustand.auswahl.id(ElementArt::gebaeude);
    if (!umriss)
        return std::nullopt;
    const GebaeudeModel *b = gebaeudeZumUmriss(projektVon(d), *umriss);
    const QString id = b ? b->id : *umriss;
    const QString name = b && !b->bezeichnung.isEmpty() ? b->bezeichnung : u"Gebäude"_s;
    const std::optional<QString> offen = d.offeneEtage ? d.offeneEtage() : std::nullopt;
    const EtageModel *etage = nullptr;
    if (b && offen)
        for (const EtageModel &e : b->etagen)
            if (e.id == *offen) {
                etage = &e;
                break;
            }
    PanelZeile objekt {u"Objekt"_s, {}};
    PanelZeile aktion {u"Aktion"_s, {}};
    if (etage) {
        objekt.kinder.append(symbol(u"panelGebaeudeTitel"_s,
                                    u"layers"_s,
                                    akzent::orange,
                                    name + u" › "_s + etage->bezeichnung));
        aktion.kinder.append(taste(u"panelEtageBearbeiten"_s,
                                   u"Etage bearbeiten"_s,
                                   u"edit"_s,
                                   akzent::orange,
                                   leinwand(d.etageBearbeiten, etage->id)));
    } else {
        objekt.kinder.append(symbol(u"panelGebaeudeTitel"_s, u"apartment"_s, akzent::cyan, name));
        if (b && b->nutzungstyp)
            objekt.kinder.append(
                text(u"panelGebaeudeNutzung"_s, gebaeudeNutzungstypBezeichnung(*b->nutzungstyp)));
        aktion.kinder.append(taste(u"panelBearbeiten"_s,
                                   u"Gebäude bearbeiten"_s,
                                   u"edit"_s,
                                   akzent::cyan,
                                   leinwand(d.gebaeudeBearbeiten, id)));
    }
    aktion.kinder.append(
        schliessen([](ZeichenZustandNotifier &n) { PolygonOperationen {n}.umrisseAbwaehlen(); }));
    aktion.kinder.append(loeschen(leinwand(d.gebaeudeLoeschen, id)));
    return QList<PanelZeile> {objekt, aktion};
}

std::optional<QList<PanelZeile>> grundstueckInhalt(const Kontext &k, const BauwerkDienste &d)
{
    const std::optional<QString> umriss = k.zustand.auswahl.id(ElementArt::gelaende);
    if (!umriss)
        return std::nullopt;
    const GrundstueckModel *g = grundstueckZumUmriss(projektVon(d), *umriss);
    const QString id = g ? g->id : *umriss;
    const QString name = g ? g->bezeichnung : QString();
    QList<PanelZeile> zeilen {
        {u"Objekt"_s,
         {symbol(u"panelGrundstueckTitel"_s,
                 u"landscape"_s,
                 gruen,
                 name.isEmpty() ? u"Grundstück"_s : name)}},
        {u"Aktion"_s,
         {taste(u"panelBearbeiten"_s,
                u"Bearbeiten"_s,
                u"edit"_s,
                gruen,
                leinwand(d.grundstueckBearbeiten, id)),
          schliessen([](ZeichenZustandNotifier &n) { PolygonOperationen {n}.umrisseAbwaehlen(); }),
          loeschen(leinwand(d.grundstueckLoeschen, id))}}};
    if (d.grundstueckBerechnen)
        zeilen[1].kinder.insert(1,
                                taste(u"panelGelaendeBerechnen"_s,
                                      u"Außen berechnen"_s,
                                      u"wb_sunny"_s,
                                      akzent::orange,
                                      leinwand(d.grundstueckBerechnen, id)));
    return zeilen;
}

Eintrag dachEintrag(BauwerkDienste dienste)
{
    return {u"dach"_s,
            [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::dach); },
            [dienste](const Kontext &k) { return dachInhalt(k, dienste); }};
}

QList<Eintrag> bauwerkEintraege(BauwerkDienste dienste)
{
    return {
        {u"grundstueck"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::gelaende); },
         [dienste](const Kontext &k) { return grundstueckInhalt(k, dienste); }},
        {u"gebaeude"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::gebaeude); },
         [dienste](const Kontext &k) { return gebaeudeInhalt(k, dienste); }},
        {u"raum"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::raum); },
         [dienste](const Kontext &k) { return raumInhalt(k, dienste); }},
        {u"zone"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::zone); },
         [dienste](const Kontext &k) { return zonenInhalt(k, dienste); }},
    };
}

} // namespace panel
