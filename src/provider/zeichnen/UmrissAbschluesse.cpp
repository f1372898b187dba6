// The closings of the site, building, zone and workplace outlines drawn with the polygon tool:
// each asks its sheet, stores its record and its outline, and takes one undo step.

#include "kern/Id.h"
#include "logik/beleuchtung/ArbeitsplatzZonen.h"
#include "logik/plan/Ansicht.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/StrukturOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QRectF>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <ranges>

using namespace Qt::StringLiterals;

namespace {

// Fewest corners that enclose an area. With fewer points each closing below returns at once,
// without a sheet or a message, and leaves the active polygon as it is; raumDerMitte skips room
// outlines that have fewer.
constexpr qsizetype mindestEcken = 3;
// Metres; stands in when the building sheet answers a ground-floor height of zero or less.
constexpr double standardErdgeschossHoeheM = 2.8;

// The mean of the corners, not the centroid of the area: (0,0), (4,0), (4,2), (0,2) gives (2,1),
// while extra corners along one edge pull it towards that edge. An empty list gives the origin
// instead of a division by zero.
QPointF mittelwert(const QList<QPointF> &punkte)
{
    QPointF summe;
    for (const QPointF &p : punkte)
        summe += p;
    return punkte.isEmpty() ? summe : summe / static_cast<double>(punkte.size());
}

// The room whose outline holds the plain average of the drawn points.
std::optional<QString> raumDerMitte(const ZeichenZustand &z, const QList<QPointF> &punkte)
{
    // Only this one point is tested, so a shape reaching past a wall still belongs to the room its
    // mean lies in. Where room outlines overlap, the first in the list wins.
    const QPointF mitte = mittelwert(punkte);
    for (const CadPolygon &p : z.raumPolygone)
        if (p.punkte.size() >= mindestEcken && zeichnen::punktInPolygon(mitte, p.punkte))
            return p.id;
    return std::nullopt;
}

// The reason is appended only when the write gave one, so no message ends in a bare colon.
QString nichtGespeichert(const Aenderung &a)
{
    return a.fehler.isEmpty() ? u"Nicht gespeichert."_s : u"Nicht gespeichert: "_s + a.fehler;
}

// What the zone commands carry. zonenAnlegen and zonenEntfernen both work from it, so the ids
// written by the one are exactly those taken out by the other.
struct ZonenDaten
{
    QString raumId;
    QList<ZonenModel> zonen;
    // a workplace's zones are drawn on their own layer, a zone on the zone layer
    bool arbeitsplatz = false;
};

// A zone goes to three places: its polygon in the drawing, its registration under the room, and
// the room's record in the project. zonenEntfernen has to match whatever is added here.
void zonenAnlegen(ZeichenZustandNotifier &n, const ZonenDaten &d)
{
    for (const ZonenModel &zone : d.zonen) {
        if (d.arbeitsplatz)
            PolygonOperationen {n}.arbeitsplatzPolygonHinzufuegen(
                zone.id, zone.geometrie, zone.name);
        else
            PolygonOperationen {n}.polygonSpeichernIntern(
                zone.id, ZeichenEbene::zone, zone.name, zone.geometrie);
        PolygonOperationen {n}.weitereZoneRegistrieren(d.raumId, zone.id, zone);
    }
    // The closure owns copies of the zones, so it does not depend on how long d lives. Only ids
    // the room lacks are appended: a room holding A that is given A and B gains just B, and its A
    // is not overwritten.
    n.schreibeRaum(d.raumId, [zonen = d.zonen](RaumModel &r) {
        for (const ZonenModel &zone : zonen)
            if (std::ranges::none_of(r.zusatzZonen,
                                     [&](const ZonenModel &da) { return da.id == zone.id; }))
                r.zusatzZonen.append(zone);
    });
}

void zonenEntfernen(ZeichenZustandNotifier &n, const ZonenDaten &d)
{
    QStringList ids;
    for (const ZonenModel &zone : d.zonen) {
        PolygonOperationen {n}.zonenModellLoeschen(d.raumId, zone.id);
        ids.append(zone.id);
    }
    // a zone undone leaves the project too, not only the drawing
    n.schreibeRaum(d.raumId, [ids](RaumModel &r) {
        // Matching by id removes a zone even if its other values have changed since it was
        // created, and leaves the room's other zones alone.
        r.zusatzZonen.removeIf([&](const ZonenModel &z) { return ids.contains(z.id); });
    });
}

} // namespace

namespace {

// Continues once the write has an answer; a write not stored is told and drops the drawing.
void nachSchreiben(QFuture<Aenderung> schreiben,
                   ZeichenZustandNotifier &n,
                   std::weak_ptr<int> lebt,
                   std::function<void(const QString &)> fehler,
                   std::function<void()> weiter)
{
    (void)fortsetzung::wennFertig(
        std::move(schreiben),
        &n,
        [&n, lebt, fehler = std::move(fehler), weiter = std::move(weiter)](QFuture<Aenderung> f) {
            // Checked before anything else because n is held by reference. Once the token has
            // expired the answer is dropped, and neither fehler nor weiter runs.
            if (lebt.expired())
                return;
            // Starts out as failed, so a future that finishes without a result counts as not
            // stored and reads "Nicht gespeichert." with no reason.
            Aenderung a {Ausgang::fehlgeschlagen, {}};
            try {
                if (f.resultCount() > 0)
                    a = f.result();
            } catch (const std::exception &e) {
                a.fehler = QString::fromUtf8(e.what());
            }
            // Any outcome other than angewendet ends here, so code passed as weiter can rely on
            // the record being stored.
            if (a.ausgang != Ausgang::angewendet) {
                PolygonOperationen {n}.aktivesPolygonVerwerfen();
                fehler(nichtGespeichert(a));
                return;
            }
            weiter();
        });
}

} // namespace

void zeichnen::setzen::gelaendeAbgeschlossen(const SetzKontext &k)
{
    // A copy, because the sheet answers through a callback and the active polygon may have changed
    // or been discarded by then.
    const QList<QPointF> punkte = k.n.zustand().aktivePunkte;
    if (punkte.size() < mindestEcken)
        return;
    if (!k.d.grundstueckFragen) {
        PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
        return;
    }
    // The callbacks hold k by reference, so they need their own copy of the token and must test it
    // before they touch k.
    const std::weak_ptr<int> lebt = k.leben;
    k.d.grundstueckFragen(
        k.n.zustand().berechneAktiveFlaeche(),
        [&k, lebt, punkte](std::optional<GrundstueckModel> antwort) {
            if (lebt.expired())
                return;
            // Looked up when the answer arrives, not before the sheet opens, since the project may
            // have changed in between. Without a project the answer is dropped along with the
            // drawing.
            const ProjektModel *p = k.n.projekt();
            if (!antwort || !p) {
                PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
                return;
            }
            const QString projektId = k.n.projektId();
            GrundstueckModel g = *antwort;
            QFuture<Aenderung> schreiben;
            // the site room drawing made on its own ("Liegenschaft", no outline) is the one
            // the user now names, rather than a second one beside it
            if (p->grundstuecke.size() == 1 && p->grundstuecke.first().gelaendePolygone.isEmpty()) {
                // Keeps the existing id, so whatever refers to that site stays valid. Only name
                // and description are taken over from the answer in this branch.
                g.id = p->grundstuecke.first().id;
                schreiben = k.n.rahmen().aendereGrundstueck(
                    {projektId, g.id}, {}, [g](GrundstueckModel &da) {
                        da.bezeichnung = g.bezeichnung;
                        da.beschreibung = g.beschreibung;
                    });
            } else {
                // The id is settled before the write because the outline is later filed under the
                // same one.
                if (g.id.isEmpty())
                    g.id = ids::uuid();
                g.parentId = projektId;
                schreiben = StrukturOperationen(k.n.rahmen()).grundstueckHinzufuegen(projektId, g);
            }
            const auto fehler = [&k](const QString &t) { k.d.melden(t, HinweisArt::fehler, {}); };
            // The outline is addressed by project and site id, so it follows only after the site
            // is stored. The switch to the building layer also waits for that; after a failed
            // write the layer stays as it was.
            nachSchreiben(schreiben, k.n, lebt, fehler, [&k, projektId, g, punkte] {
                PolygonOperationen {k.n}.umrissAnlegen(
                    {projektId, g.id}, ZeichenEbene::gelaende, g.bezeichnung, punkte);
                WerkzeugOperationen {k.n}.ebeneWechseln(ZeichenEbene::gebaeude);
            });
        });
}

// With sites A, B and C and a floor of A open, the path leads to A. With no floor open, or one
// whose site is not in the list, it leads to C. No project or no sites gives none, which makes
// gebaeudeAbgeschlossen create a site.
std::optional<projekte::KnotenPfad> zeichnen::setzen::grundstueckFuerGebaeude(const SetzKontext &k)
{
    const ProjektModel *p = k.n.projekt();
    if (!p || p->grundstuecke.isEmpty())
        return std::nullopt;
    // the building belongs where the user is working, not to whichever site came last
    if (const auto ort = k.n.etagenKontext(); ort && ort->grundstueckId)
        for (const GrundstueckModel &g : p->grundstuecke)
            if (g.id == *ort->grundstueckId)
                return projekte::KnotenPfad {p->id, g.id};
    return projekte::KnotenPfad {p->id, p->grundstuecke.last().id};
}

void zeichnen::setzen::gebaeudeAbgeschlossen(const SetzKontext &k)
{
    const QList<QPointF> punkte = k.n.zustand().aktivePunkte;
    if (punkte.size() < mindestEcken)
        return;
    // The project has to be checked here: grundstueckFuerGebaeude answers none for a missing
    // project too, and the code below would then try to add a site to no project.
    if (!k.d.gebaeudeFragen || !k.n.projekt()) {
        PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
        return;
    }
    const std::weak_ptr<int> lebt = k.leben;
    // Measured now, because the sheet may open only after a site has been written, when the active
    // polygon may no longer be the same.
    const double flaeche = k.n.zustand().berechneAktiveFlaeche();
    // Shared by both ways to a site: called directly when one exists, otherwise from the
    // continuation of the site's write. That continuation outlives this function, hence the
    // captured copies.
    const auto fragen = [&k, lebt, punkte, flaeche](const projekte::KnotenPfad &grundstueck) {
        k.d.gebaeudeFragen(flaeche,
                           [&k, lebt, punkte, grundstueck](std::optional<GebaeudeAntwort> a) {
                               if (lebt.expired())
                                   return;
                               if (!a) {
                                   PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
                                   return;
                               }
                               gebaeudeAnlegen(k, grundstueck, punkte, *a);
                           });
    };
    if (const auto grundstueck = grundstueckFuerGebaeude(k)) {
        fragen(*grundstueck);
        return;
    }
    // a project without a site gets the one room drawing would make; it stays when the
    // building sheet is cancelled
    GrundstueckModel g;
    // Made here rather than read back, so the path handed to the sheet is known before the write
    // answers.
    g.id = ids::uuid();
    g.parentId = k.n.projektId();
    g.bezeichnung = u"Liegenschaft"_s;
    // The sheet opens only once the site is stored. As this site has no outline,
    // gelaendeAbgeschlossen later renames it instead of adding another, provided it is still the
    // project's only one.
    nachSchreiben(
        StrukturOperationen(k.n.rahmen()).grundstueckHinzufuegen(k.n.projektId(), g),
        k.n,
        lebt,
        [&k](const QString &t) { k.d.melden(t, HinweisArt::fehler, {}); },
        [fragen, ort = projekte::KnotenPfad {k.n.projektId(), g.id}] { fragen(ort); });
}

// Runs as a chain of building, ground floor, outline and opening. Each step starts in the
// continuation of the one before, so a failed write stops everything after it.
void zeichnen::setzen::gebaeudeAnlegen(const SetzKontext &k,
                                       const projekte::KnotenPfad &grundstueck,
                                       const QList<QPointF> &punkte,
                                       const GebaeudeAntwort &antwort)
{
    GebaeudeModel b = antwort.gebaeude;
    if (b.id.isEmpty())
        b.id = ids::uuid();
    b.parentId = grundstueck.grundstueckId.value_or(QString());
    EtageModel eg;
    eg.id = ids::uuid();
    eg.parentId = b.id;
    eg.bezeichnung = u"Erdgeschoss"_s;
    eg.etageNummer = 0;
    // An answer of 3.2 is kept; 0 or -1 becomes 2.8.
    eg.deckenhoehe =
        antwort.erdgeschossHoeheM > 0 ? antwort.erdgeschossHoeheM : standardErdgeschossHoeheM;
    // The path grows with the chain: project and site first, then the building, and the floor once
    // the outline is being written. Each write gets the path of its parent or of the record it
    // concerns.
    projekte::KnotenPfad gebaeude = grundstueck;
    gebaeude.gebaeudeId = b.id;
    const std::weak_ptr<int> lebt = k.leben;
    const auto fehler = [&k](const QString &t) { k.d.melden(t, HinweisArt::fehler, {}); };
    nachSchreiben(StrukturOperationen(k.n.rahmen()).gebaeudeHinzufuegen(grundstueck, b),
                  k.n,
                  lebt,
                  fehler,
                  [=, &k] {
                      // Needs the building to exist, since the floor is added under its path. The
                      // closures copy all but k because this function has returned by the time
                      // they run.
                      nachSchreiben(
                          StrukturOperationen(k.n.rahmen()).etageHinzufuegen(gebaeude, eg),
                          k.n,
                          lebt,
                          fehler,
                          [=, &k] {
                              const QFuture<Aenderung> umriss =
                                  PolygonOperationen {k.n}.umrissAnlegen(
                                      gebaeude, ZeichenEbene::gebaeude, b.bezeichnung, punkte);
                              projekte::KnotenPfad etage = gebaeude;
                              etage.etageId = eg.id;
                              // the new ground floor is shown once it holds its outline
                              nachSchreiben(umriss, k.n, lebt, fehler, [&k, etage] {
                                  // The caller's own way of choosing a floor takes precedence;
                                  // opening it through the notifier is the fallback.
                                  if (k.d.etageWaehlen)
                                      k.d.etageWaehlen(etage);
                                  else
                                      k.n.etageOeffnen(etage);
                                  // Comes after the floor is opened, so that the room layer is set
                                  // for the new floor and not for the one left behind.
                                  WerkzeugOperationen {k.n}.ebeneWechseln(ZeichenEbene::raum);
                              });
                          });
                  });
}

void zeichnen::setzen::zoneAbgeschlossen(const SetzKontext &k)
{
    const QList<QPointF> punkte = k.n.zustand().aktivePunkte;
    if (punkte.size() < mindestEcken)
        return;
    const std::optional<QString> raumId = raumDerMitte(k.n.zustand(), punkte);
    if (!raumId || !k.d.zoneFragen) {
        // a zone is stored with its room; one in no room would be gone with the next opening
        PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
        // Only a missing room is told to the user; a missing sheet drops the drawing silently.
        if (!raumId)
            k.d.melden(u"Zonen bitte innerhalb eines Raums zeichnen."_s, HinweisArt::fehler, {});
        return;
    }
    // Stays empty when the room has a polygon but no path or record is found. The sheet is asked
    // all the same, so it must accept none. The room is copied, so the sheet holds no pointer into
    // the project.
    std::optional<RaumModel> raum;
    if (const auto pfad = k.n.raumPfad(*raumId))
        if (const RaumModel *r = projekte::findeRaum(k.n.rahmen().projekte(), *pfad))
            raum = *r;
    const std::weak_ptr<int> lebt = k.leben;
    k.d.zoneFragen(
        raum,
        k.n.zustand().berechneAktiveFlaeche(),
        punkte,
        [&k, lebt, punkte, raumId](std::optional<ZonenModel> zone) {
            if (lebt.expired())
                return;
            // Dropped on cancel and on success alike: the finished zone gets its own polygon from
            // the command, built from the copied points.
            PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
            if (!zone)
                return;
            // Must be set before the command is built, as undo finds the zone by this id.
            if (zone->id.isEmpty())
                zone->id = ids::uuid();
            zone->projektId = k.n.projektId();
            zone->geometrie = punkte;
            // The third member keeps its default of false, which sends the polygon to the zone
            // layer.
            k.n.commandAusfuehren(paarCommand<ZonenDaten>(
                u"ZoneAnlegenCommand"_s, {*raumId, {*zone}}, zonenAnlegen, zonenEntfernen));
        });
}

void zeichnen::setzen::arbeitsplatzAbgeschlossen(const SetzKontext &k)
{
    const QList<QPointF> punkte = k.n.zustand().aktivePunkte;
    if (punkte.size() < mindestEcken)
        return;
    const std::optional<QString> raumId = raumDerMitte(k.n.zustand(), punkte);
    if (!raumId || !k.d.arbeitsplatzFragen) {
        PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
        if (!raumId)
            k.d.melden(
                u"Arbeitsplätze bitte innerhalb eines Raums zeichnen."_s, HinweisArt::fehler, {});
        return;
    }
    const std::weak_ptr<int> lebt = k.leben;
    k.d.arbeitsplatzFragen([&k, lebt, punkte, raumId](std::optional<ArbeitsplatzAntwort> a) {
        if (lebt.expired())
            return;
        PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
        if (!a)
            return;
        // Dividing by this turns drawing units into metres: a width of 3 * e becomes 3.
        constexpr double e = plan::einheitenProMeter;
        // whatever was drawn, the workplace is its axis-parallel bounding rectangle
        const auto [minX, maxX] =
            std::ranges::minmax(punkte | std::views::transform([](QPointF p) { return p.x(); }));
        // minmax needs a non-empty range, which the corner check at the top guarantees.
        const auto [minY, maxY] =
            std::ranges::minmax(punkte | std::views::transform([](QPointF p) { return p.y(); }));
        // Points (1,1), (5,2), (3,4) give the rectangle from (1,1) to (5,4): 4 wide, 3 high,
        // centre (3, 2.5).
        const QRectF rahmen(QPointF(minX, minY), QPointF(maxX, maxY));
        // Filled from two sources: the outline from the drawing, converted to metres, and the
        // light values from the project's room record. What is not found keeps its default, and
        // the calculation still runs.
        beleuchtung::ArbeitsplatzRaum ort;
        for (const CadPolygon &p : k.n.zustand().raumPolygone)
            if (p.id == *raumId)
                for (const QPointF &q : p.punkte)
                    ort.polygonM.append(q / e);
        if (const auto pfad = k.n.raumPfad(*raumId))
            if (const RaumModel *r = projekte::findeRaum(k.n.rahmen().projekte(), *pfad)) {
                ort.deckenhoehe = r->deckenhoehe;
                ort.wartungsfaktor = r->wartungsfaktor;
                ort.reflexionsgradDecke = r->reflexionsgradDecke;
                ort.reflexionsgradWand = r->reflexionsgradWand;
                ort.reflexionsgradBoden = r->reflexionsgradBoden;
            }
        const auto ergebnis = beleuchtung::ArbeitsplatzZonen::berechne(a->label,
                                                                       rahmen.center() / e,
                                                                       a->norm,
                                                                       k.n.projektId(),
                                                                       ort,
                                                                       rahmen.width() / e,
                                                                       rahmen.height() / e,
                                                                       a->nutzebeneM);
        // The drawing is already gone at this point, so a failed calculation leaves nothing behind
        // but the message.
        if (!ergebnis) {
            k.d.melden(u"Arbeitsplatz konnte nicht berechnet werden."_s, HinweisArt::fehler, {});
            return;
        }
        // All zones of the workplace travel in one command, so one undo removes them together. The
        // true selects the workplace layer in zonenAnlegen.
        k.n.commandAusfuehren(paarCommand<ZonenDaten>(u"ArbeitsplatzAnlegenCommand"_s,
                                                      {*raumId, ergebnis->alleZonen(), true},
                                                      zonenAnlegen,
                                                      zonenEntfernen));
        // The three values are the emSoll of the working, surrounding and background areas, in
        // that order.
        k.d.melden(u"Arbeitsplatz angelegt: %1 / %2 / %3 lx"_s.arg(ergebnis->arbeitsbereich.emSoll)
                       .arg(ergebnis->umgebungsbereich.emSoll)
                       .arg(ergebnis->hintergrundbereich.emSoll),
                   HinweisArt::warnung,
                   {});
    });
}
