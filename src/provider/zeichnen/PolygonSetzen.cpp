// Drawing outlines by tap: a room's corners until it closes, then the room stored with the
// building and site outlines around the first room of a floor.

#include "kern/Id.h"
#include "kern/Zahl.h"
#include "logik/plan/BemassungRenderer.h"
#include "logik/plan/ElementArten.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/DachData.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/ElementSchritte.h"
#include "provider/zeichnen/EntfernenOperationen.h"
#include "provider/zeichnen/FangOperationen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenZugOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/PunktOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace zeichnen {

namespace {

// the building outline 0.5 m around the first room, the site outline 5 m around the building
constexpr double gebaeudeAbstand = 25;
constexpr double gelaendeAbstand = 250;

} // namespace

} // namespace zeichnen

void zeichnen::setzen::polygonTap(const SetzKontext &k, QPointF punkt)
{
    const ZeichenZustand &z = k.n.zustand();
    const ZeichenEbene ebene = z.aktiveEbene;
    if (ebene == ZeichenEbene::kabelstrang) {
        kabelTap(k, punkt);
        return;
    }
    if (ebene == ZeichenEbene::rettungsweg) {
        // an escape route runs through rooms; a point set on a wall line (6 cm) still counts
        constexpr double wandRand = 3;
        if (std::ranges::any_of(z.raumPolygone, [&](const CadPolygon &p) {
                return zeichnen::punktInOderAmPolygon(punkt, p.punkte, wandRand);
            }))
            k.n.rettungswege().rettungswegPunktHinzufuegen(punkt);
        else
            k.d.melden(u"Rettungsweg nur innerhalb von Räumen möglich."_s, HinweisArt::fehler, {});
        return;
    }
    if (ebene == ZeichenEbene::notleuchten) {
        // a tap in a room switches its anti-panic area; beside every room nothing happens
        for (const CadPolygon &p : z.raumPolygone)
            if (zeichnen::punktInPolygon(punkt, p.punkte)) {
                k.n.rettungswege().antipanikBereichSetzenOderEntfernen(p.id, p.punkte);
                return;
            }
        return;
    }
    const QPointer<ZeichenZustandNotifier> n(&k.n);
    PolygonOperationen {k.n}.punktHinzufuegen(
        punkt,
        [&k, n, ebene] {
            if (!n)
                return;
            switch (ebene) {
            case ZeichenEbene::raum:
                raumAbgeschlossen(k);
                break;
            case ZeichenEbene::gelaende:
                gelaendeAbgeschlossen(k);
                break;
            case ZeichenEbene::gebaeude:
                gebaeudeAbgeschlossen(k);
                break;
            case ZeichenEbene::zone:
                zoneAbgeschlossen(k);
                break;
            case ZeichenEbene::arbeitsplatz:
                arbeitsplatzAbgeschlossen(k);
                break;
            default:
                // other layers keep their points: the outline stays open
                break;
            }
        },
        k.ansicht().scale);
}

void zeichnen::setzen::raumAbgeschlossen(const SetzKontext &k)
{
    const ZeichenZustand &z = k.n.zustand();
    const QList<QPointF> punkte = z.aktivePunkte;
    if (punkte.size() < 3)
        return;
    const auto pfad = k.n.etagenKontext();
    const ProjektModel *p = k.n.projekt();
    const EtageModel *etage = nullptr;
    bool andereEtageMitRaeumen = false;
    if (p && pfad)
        for (const auto &g : p->grundstuecke)
            for (const auto &b : g.gebaeude)
                for (const auto &e : b.etagen)
                    if (e.id == pfad->etageId && g.id == pfad->grundstueckId
                        && b.id == pfad->gebaeudeId) {
                        etage = &e;
                        for (const auto &andere : b.etagen)
                            if (andere.id != e.id && !andere.raeume.isEmpty())
                                andereEtageMitRaeumen = true;
                    }
    if (!etage) {
        // without a floor the room would live on the canvas alone and be lost on closing
        k.d.melden(u"Bitte zuerst eine Etage öffnen."_s, HinweisArt::fehler, {});
        return;
    }
    const double deckenhoehe =
        etage->deckenhoehe > 0 ? etage->deckenhoehe : zeichnen::standardDeckenhoeheM;
    const bool autoUmriss = etage->etageNummer == 0 && !andereEtageMitRaeumen;
    const double flaeche = z.berechneAktiveFlaeche();
    const projekte::KnotenPfad ort = *pfad;
    const QPointer<ZeichenZustandNotifier> n(&k.n);
    k.d.raumFragen(
        deckenhoehe,
        flaeche,
        [&k, n, ort, punkte, autoUmriss, flaeche](std::optional<RaumModel> raum) {
            if (!n)
                return;
            if (!raum) {
                PolygonOperationen {k.n}.aktivesPolygonVerwerfen();
                return;
            }
            if (raum->id.isEmpty())
                raum->id = ids::uuid();
            QList<QFuture<Aenderung>> schreiben {PolygonOperationen {k.n}.raumAnlegen(
                *ort.grundstueckId, *ort.gebaeudeId, *ort.etageId, *raum, punkte)};
            const ZeichenZustand &jetzt = k.n.zustand();
            const auto hat = [](const QList<CadPolygon> &liste, const QString &id) {
                return std::ranges::any_of(liste, [&](const CadPolygon &c) { return c.id == id; });
            };
            if (autoUmriss && !hat(jetzt.gebaeudePolygone, *ort.gebaeudeId)) {
                const bool gelaendeFehlt = !hat(jetzt.gelaendePolygone, *ort.grundstueckId);
                const QList<QPointF> gebaeude =
                    zeichnen::polygonExpandieren(punkte, zeichnen::gebaeudeAbstand);
                // the floor takes the first room's height, not undone with it
                k.n.schreibeEtage(ort, [h = raum->deckenhoehe](EtageModel &e) {
                    if (h > 0)
                        e.deckenhoehe = h;
                });
                // stored with the building and the site, so a floor opened again shows them
                schreiben.append(PolygonOperationen {k.n}.umrissAnlegen(
                    ort, ZeichenEbene::gebaeude, u"Gebäude"_s, gebaeude));
                if (gelaendeFehlt)
                    schreiben.append(PolygonOperationen {k.n}.umrissAnlegen(
                        ort,
                        ZeichenEbene::gelaende,
                        u"Grundstück"_s,
                        zeichnen::polygonExpandieren(gebaeude, zeichnen::gelaendeAbstand)));
            }
            // the tick only once the room and its outlines are stored: a skipped write is told
            // by the drawing state, and a success beside it would contradict it
            const std::weak_ptr<int> lebt = k.leben;
            const QString text = u"✓ \"%1\" angelegt – %2 m²"_s.arg(raum->bezeichnung)
                                     .arg(zahl::anzeige(flaeche, 1));
            (void)fortsetzung::wennFertig(
                QtFuture::whenAll(schreiben.begin(), schreiben.end()),
                &k.n,
                [&k, lebt, text](const QList<QFuture<Aenderung>> &fertig) {
                    if (lebt.expired())
                        return;
                    const bool alle = std::ranges::all_of(fertig, [](const QFuture<Aenderung> &f) {
                        return f.resultCount() > 0 && f.result().ausgang == Ausgang::angewendet;
                    });
                    if (alle)
                        k.d.melden(text, HinweisArt::erfolg, {});
                });
        });
}
