#include "provider/zeichnen/EntfernenOperationen.h"

#include "models/elemente/CanvasPolygon.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/BaumRegeln.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What the removal took from the stored floor, filled when the write runs, so that undo puts
// back what was really there then.
struct GespeicherterRaum
{
    std::optional<RaumModel> raum;
    qsizetype index = 0;
    QList<KabelstrangModel> straengeVorher;
};

struct RaumEntfernenDaten
{
    QString raumId;
    std::optional<projekte::KnotenPfad> etage;
    // none for a stored room of a floor not open here, picked on a building's or site's plan
    std::optional<CadPolygon> umriss;
    QList<CadPolygon> zonenUmrisse;
    QMap<QString, QList<LeuchtenInstanz>> leuchten;
    QStringList zonen;
    std::shared_ptr<GespeicherterRaum> gespeichert;
};

void entfernenHin(ZeichenZustandNotifier &n, const RaumEntfernenDaten &d)
{
    n.aendere([&](ZeichenZustand &z) {
        const QSet<QString> zonen(d.zonen.cbegin(), d.zonen.cend());
        z.raumZonenZuordnung.remove(d.raumId);
        z.leuchtenProRaum.remove(d.raumId);
        for (const QString &zone : zonen)
            z.leuchtenProRaum.remove(zone);
        z.raumPolygone.removeIf([&](const CadPolygon &p) { return p.id == d.raumId; });
        z.zonenPolygone.removeIf(
            [&](const CadPolygon &p) { return p.id == d.raumId || zonen.contains(p.id); });
        zeichnen::leereAuswaehlung(z);
        z.auswahl.leere(ElementArt::raum);
        z.auswahl.leere(ElementArt::zone);
    });
    if (!d.etage)
        return;
    n.schreibeEtage(*d.etage, [d](EtageModel &e) {
        const auto it =
            std::ranges::find_if(e.raeume, [&](const RaumModel &r) { return r.id == d.raumId; });
        if (it == e.raeume.end())
            return;
        d.gespeichert->raum = *it;
        d.gespeichert->index = std::distance(e.raeume.begin(), it);
        d.gespeichert->straengeVorher = e.kabelstraenge;
        projekte::raumEntfernen(e, d.raumId);
    });
}

void entfernenZurueck(ZeichenZustandNotifier &n, const RaumEntfernenDaten &d)
{
    n.aendere([&](ZeichenZustand &z) {
        for (auto it = d.leuchten.cbegin(); it != d.leuchten.cend(); ++it)
            z.leuchtenProRaum.insert(it.key(), it.value());
        if (!d.zonen.isEmpty())
            z.raumZonenZuordnung.insert(d.raumId, d.zonen);
        if (d.umriss)
            z.raumPolygone.append(*d.umriss);
        z.zonenPolygone.append(d.zonenUmrisse);
    });
    if (!d.etage)
        return;
    n.schreibeEtage(*d.etage, [g = d.gespeichert](EtageModel &e) {
        if (!g->raum)
            return;
        const bool da =
            std::ranges::any_of(e.raeume, [&](const RaumModel &r) { return r.id == g->raum->id; });
        if (!da)
            e.raeume.insert(std::min(g->index, e.raeume.size()), *g->raum);
        for (const KabelstrangModel &vorher : g->straengeVorher) {
            const auto jetzt = std::ranges::find_if(
                e.kabelstraenge, [&](const KabelstrangModel &s) { return s.id == vorher.id; });
            if (jetzt == e.kabelstraenge.end())
                e.kabelstraenge.append(vorher);
            else
                *jetzt = vorher;
        }
        projekte::waendeNeuBerechnen(e);
    });
}

struct EtageEntfernenDaten
{
    QStringList raumIds;
    QList<CadPolygon> raumUmrisse;
    QList<CadPolygon> zonenUmrisse;
    QMap<QString, QList<LeuchtenInstanz>> leuchten;
    QMap<QString, QStringList> zonen;
    QList<CadPolyline> rettungswege;
    // a single room leaves its floor's escape routes where they are
    bool mitRettungswegen = true;
};

void etageHin(ZeichenZustandNotifier &n, const EtageEntfernenDaten &d)
{
    n.aendere([&](ZeichenZustand &z) {
        const QSet<QString> raeume(d.raumIds.cbegin(), d.raumIds.cend());
        QSet<QString> zonen;
        for (const QString &r : raeume)
            for (const QString &zone : z.raumZonenZuordnung.value(r))
                zonen.insert(zone);
        for (const QString &r : raeume) {
            z.raumZonenZuordnung.remove(r);
            z.leuchtenProRaum.remove(r);
        }
        for (const QString &zone : std::as_const(zonen))
            z.leuchtenProRaum.remove(zone);
        z.raumPolygone.removeIf([&](const CadPolygon &p) { return raeume.contains(p.id); });
        z.zonenPolygone.removeIf([&](const CadPolygon &p) { return zonen.contains(p.id); });
        if (d.mitRettungswegen)
            z.rettungswegPolylines.clear();
        zeichnen::leereAuswaehlung(z);
        z.auswahl.leere(ElementArt::raum);
        z.auswahl.leere(ElementArt::zone);
        z.auswahl.leere(ElementArt::rettungsweg);
    });
}

void etageZurueck(ZeichenZustandNotifier &n, const EtageEntfernenDaten &d)
{
    n.aendere([&](ZeichenZustand &z) {
        for (auto it = d.leuchten.cbegin(); it != d.leuchten.cend(); ++it)
            z.leuchtenProRaum.insert(it.key(), it.value());
        for (auto it = d.zonen.cbegin(); it != d.zonen.cend(); ++it)
            z.raumZonenZuordnung.insert(it.key(), it.value());
        z.raumPolygone.append(d.raumUmrisse);
        z.zonenPolygone.append(d.zonenUmrisse);
        z.rettungswegPolylines.append(d.rettungswege);
    });
}

// What a building's or site's deletion took from the project, filled when the write runs.
template <typename Knoten> struct GespeicherterKnoten
{
    std::optional<Knoten> knoten;
    qsizetype index = 0;
};

template <typename Knoten>
void knotenEntnehmen(QList<Knoten> &liste, const QString &id, GespeicherterKnoten<Knoten> &ablage)
{
    const auto it = std::ranges::find(liste, id, &Knoten::id);
    if (it == liste.end())
        return;
    ablage.knoten = *it;
    ablage.index = std::distance(liste.begin(), it);
    liste.erase(it);
}

template <typename Knoten>
void knotenZuruecklegen(QList<Knoten> &liste, const GespeicherterKnoten<Knoten> &ablage)
{
    if (ablage.knoten && std::ranges::find(liste, ablage.knoten->id, &Knoten::id) == liste.end())
        liste.insert(std::min(ablage.index, liste.size()), *ablage.knoten);
}

struct BauwerkUmrisse
{
    EtageEntfernenDaten etage;
    QList<CadPolygon> gebaeude;
    QList<CadPolygon> gelaende;
};

void umrisseHin(ZeichenZustandNotifier &n, const BauwerkUmrisse &d)
{
    if (!d.etage.raumIds.isEmpty())
        etageHin(n, d.etage);
    n.aendere([&](ZeichenZustand &z) {
        const auto enthalten = [](const QList<CadPolygon> &weg) {
            return [&weg](const CadPolygon &p) {
                return std::ranges::any_of(weg, [&](const CadPolygon &x) { return x.id == p.id; });
            };
        };
        z.gebaeudePolygone.removeIf(enthalten(d.gebaeude));
        z.gelaendePolygone.removeIf(enthalten(d.gelaende));
        z.auswahl.leere(ElementArt::gebaeude);
        z.auswahl.leere(ElementArt::gelaende);
    });
}

void umrisseZurueck(ZeichenZustandNotifier &n, const BauwerkUmrisse &d)
{
    if (!d.etage.raumIds.isEmpty())
        etageZurueck(n, d.etage);
    n.aendere([&](ZeichenZustand &z) {
        z.gebaeudePolygone.append(d.gebaeude);
        z.gelaendePolygone.append(d.gelaende);
    });
}

struct GebaeudeLoeschenDaten
{
    projekte::KnotenPfad grundstueck;
    QString gebaeudeId;
    BauwerkUmrisse umrisse;
    std::shared_ptr<GespeicherterKnoten<GebaeudeModel>> gespeichert;
};

struct GrundstueckLoeschenDaten
{
    QString grundstueckId;
    BauwerkUmrisse umrisse;
    std::shared_ptr<GespeicherterKnoten<GrundstueckModel>> gespeichert;
};

} // namespace

void EntfernenOperationen::etageAusCanvasEntfernen(const QStringList &raumIds)
{
    ausCanvasEntfernen(raumIds, true);
}

void EntfernenOperationen::raumAusCanvasEntfernen(const QString &raumId)
{
    ausCanvasEntfernen({raumId}, false);
}

void EntfernenOperationen::ausCanvasEntfernen(const QStringList &raumIds,
                                              bool mitRettungswegen,
                                              bool auchOhneRaeume)
{
    if (raumIds.isEmpty() && !auchOhneRaeume)
        return;
    const ZeichenZustand &z = m_n.zustand();
    EtageEntfernenDaten d;
    d.raumIds = raumIds;
    d.raumIds.removeDuplicates();
    QStringList zonenIds;
    for (const QString &r : std::as_const(d.raumIds))
        if (const QStringList zonen = z.raumZonenZuordnung.value(r); !zonen.isEmpty()) {
            d.zonen.insert(r, zonen);
            zonenIds += zonen;
        }
    for (const CadPolygon &p : z.raumPolygone)
        if (d.raumIds.contains(p.id))
            d.raumUmrisse.append(p);
    for (const CadPolygon &p : z.zonenPolygone)
        if (zonenIds.contains(p.id))
            d.zonenUmrisse.append(p);
    for (const QString &id : d.raumIds + zonenIds)
        if (z.leuchtenProRaum.contains(id))
            d.leuchten.insert(id, z.leuchtenProRaum.value(id));
    d.mitRettungswegen = mitRettungswegen;
    if (mitRettungswegen)
        d.rettungswege = z.rettungswegPolylines;
    m_n.commandAusfuehren(paarCommand<EtageEntfernenDaten>(
        u"EtageAusCanvasEntfernenCommand"_s, std::move(d), etageHin, etageZurueck));
}

void EntfernenOperationen::gebaeudePolygonEntfernen(const QString &umrissId)
{
    for (const CadPolygon &p : m_n.zustand().gebaeudePolygone)
        if (p.id == umrissId) {
            m_n.commandAusfuehren(paarCommand<CadPolygon>(
                u"GebaeudePolygonEntfernenCommand"_s,
                p,
                [](ZeichenZustandNotifier &n, const CadPolygon &u) {
                    n.aendere([&](ZeichenZustand &z) {
                        z.gebaeudePolygone.removeIf(
                            [&](const CadPolygon &x) { return x.id == u.id; });
                    });
                },
                [](ZeichenZustandNotifier &n, const CadPolygon &u) {
                    n.aendere([&](ZeichenZustand &z) { z.gebaeudePolygone.append(u); });
                }));
            return;
        }
}

void EntfernenOperationen::gebaeudeAusCanvasEntfernen(const QString &umrissId,
                                                      const QStringList &raumIds)
{
    gebaeudePolygonEntfernen(umrissId);
    etageAusCanvasEntfernen(raumIds);
}

void EntfernenOperationen::grundstueckAusCanvasEntfernen(const QStringList &gebaeudeUmrissIds,
                                                         const QStringList &raumIds,
                                                         const QStringList &gelaendeUmrissIds)
{
    if (!gelaendeUmrissIds.isEmpty())
        m_n.aendere([&](ZeichenZustand &z) {
            z.gelaendePolygone.removeIf(
                [&](const CadPolygon &p) { return gelaendeUmrissIds.contains(p.id); });
        });
    for (const QString &id : gebaeudeUmrissIds)
        gebaeudePolygonEntfernen(id);
    etageAusCanvasEntfernen(raumIds);
}

void EntfernenOperationen::raumEntfernen(const QString &raumId)
{
    const ZeichenZustand &z = m_n.zustand();
    const auto umriss =
        std::ranges::find_if(z.raumPolygone, [&](const CadPolygon &p) { return p.id == raumId; });
    std::optional<projekte::KnotenPfad> pfad = m_n.raumPfad(raumId);
    // a confirmed delete of a room neither drawn nor stored has nothing to take
    if (umriss == z.raumPolygone.end() && !pfad)
        return;
    RaumEntfernenDaten d;
    d.raumId = raumId;
    if (umriss != z.raumPolygone.end())
        d.umriss = *umriss;
    d.zonen = z.raumZonenZuordnung.value(raumId);
    for (const CadPolygon &p : z.zonenPolygone)
        if (p.id == raumId || d.zonen.contains(p.id))
            d.zonenUmrisse.append(p);
    for (const QString &id : QStringList {raumId} + d.zonen)
        if (z.leuchtenProRaum.contains(id))
            d.leuchten.insert(id, z.leuchtenProRaum.value(id));
    if (pfad) {
        pfad->raumId.reset();
        d.etage = pfad;
    }
    d.gespeichert = std::make_shared<GespeicherterRaum>();
    m_n.commandAusfuehren(paarCommand<RaumEntfernenDaten>(
        u"RaumAusCanvasEntfernenCommand"_s, std::move(d), entfernenHin, entfernenZurueck));
}

void EntfernenOperationen::baumKnotenEntfernen(const projekte::KnotenPfad &pfad)
{
    const std::optional<projekte::KnotenPfad> offen = m_n.etagenKontext();
    const ProjektModel *p = m_n.projekt();
    if (offen && p && pfad.grundstueckId && offen->projektId == pfad.projektId) {
        const ZeichenZustand &z = m_n.zustand();
        const auto gleich = [](const std::optional<QString> &teil,
                               const std::optional<QString> &offenerTeil) {
            return !teil || teil == offenerTeil;
        };
        const bool offeneEtageGeht = !pfad.raumId
            && gleich(pfad.grundstueckId, offen->grundstueckId)
            && gleich(pfad.gebaeudeId, offen->gebaeudeId) && gleich(pfad.etageId, offen->etageId);
        QStringList raumIds;
        if (offeneEtageGeht)
            for (const CadPolygon &r : z.raumPolygone)
                raumIds.append(r.id);
        if (pfad.raumId) {
            if (pfad.etageId == offen->etageId)
                raumAusCanvasEntfernen(*pfad.raumId);
        } else if (!pfad.etageId && pfad.gebaeudeId) {
            gebaeudePolygonEntfernen(*pfad.gebaeudeId);
        } else if (!pfad.etageId) {
            const auto g =
                std::ranges::find(p->grundstuecke, *pfad.grundstueckId, &GrundstueckModel::id);
            if (g != p->grundstuecke.end()) {
                QStringList gelaende;
                for (const CanvasPolygon &t : g->gelaendePolygone)
                    gelaende.append(t.id);
                QStringList gebaeude;
                for (const GebaeudeModel &b : g->gebaeude)
                    gebaeude.append(b.id);
                grundstueckAusCanvasEntfernen(gebaeude, {}, gelaende);
            }
        }
        // the open floor's escape routes go with it, also when it has no room left
        if (offeneEtageGeht)
            ausCanvasEntfernen(raumIds, true, true);
    }
    m_n.commandStackLeeren();
}

namespace {

QFuture<Aenderung> keinZiel()
{
    return QtFuture::makeReadyFuture(Aenderung {Ausgang::keinZiel, {}});
}

// The canvas's share of a deletion. The canvas shows the open floor with its building's and
// site's outlines: when the open floor goes with the deletion, all of those go; else only the
// outlines that carry a deleted building's or terrain's id.
BauwerkUmrisse umrisseVon(ZeichenZustandNotifier &n,
                          const QList<GebaeudeModel> &gebaeude,
                          const QList<CanvasPolygon> &gelaende,
                          bool mitGelaende)
{
    const ZeichenZustand &z = n.zustand();
    const auto offen = n.etagenKontext();
    const bool offeneEtageGeht =
        offen && std::ranges::any_of(gebaeude, [&](const GebaeudeModel &b) {
            return std::ranges::any_of(b.etagen,
                                       [&](const EtageModel &e) { return offen->etageId == e.id; });
        });
    BauwerkUmrisse u;
    for (const CadPolygon &p : z.gebaeudePolygone)
        if (offeneEtageGeht
            || std::ranges::any_of(gebaeude, [&](const GebaeudeModel &b) { return b.id == p.id; }))
            u.gebaeude.append(p);
    for (const CadPolygon &p : z.gelaendePolygone)
        if ((offeneEtageGeht && mitGelaende)
            || std::ranges::any_of(gelaende, [&](const CanvasPolygon &g) { return g.id == p.id; }))
            u.gelaende.append(p);
    if (offeneEtageGeht) {
        for (const CadPolygon &p : z.raumPolygone)
            u.etage.raumIds.append(p.id);
        u.etage.raumUmrisse = z.raumPolygone;
        u.etage.zonenUmrisse = z.zonenPolygone;
        u.etage.leuchten = z.leuchtenProRaum;
        u.etage.zonen = z.raumZonenZuordnung;
        u.etage.rettungswege = z.rettungswegPolylines;
    }
    return u;
}

} // namespace

QFuture<Aenderung> EntfernenOperationen::gebaeudeLoeschen(const QString &gebaeudeId)
{
    const ProjektModel *p = m_n.projekt();
    if (!p)
        return keinZiel();
    for (const GrundstueckModel &g : p->grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude) {
            if (b.id != gebaeudeId)
                continue;
            GebaeudeLoeschenDaten d {{p->id, g.id, {}, {}, {}},
                                     b.id,
                                     umrisseVon(m_n, {b}, {}, false),
                                     std::make_shared<GespeicherterKnoten<GebaeudeModel>>()};
            return m_n.commandAusfuehren(paarCommand<GebaeudeLoeschenDaten>(
                u"GebaeudeLoeschenCommand"_s,
                std::move(d),
                [](ZeichenZustandNotifier &n, const GebaeudeLoeschenDaten &d) {
                    umrisseHin(n, d.umrisse);
                    n.schreibeGrundstueck(d.grundstueck, [d](GrundstueckModel &g) {
                        knotenEntnehmen(g.gebaeude, d.gebaeudeId, *d.gespeichert);
                    });
                },
                [](ZeichenZustandNotifier &n, const GebaeudeLoeschenDaten &d) {
                    umrisseZurueck(n, d.umrisse);
                    n.schreibeGrundstueck(d.grundstueck, [g = d.gespeichert](GrundstueckModel &x) {
                        knotenZuruecklegen(x.gebaeude, *g);
                    });
                }));
        }
    return keinZiel();
}

QFuture<Aenderung> EntfernenOperationen::grundstueckLoeschen(const QString &grundstueckId)
{
    const ProjektModel *p = m_n.projekt();
    if (!p)
        return keinZiel();
    for (const GrundstueckModel &g : p->grundstuecke) {
        if (g.id != grundstueckId)
            continue;
        GrundstueckLoeschenDaten d {g.id,
                                    umrisseVon(m_n, g.gebaeude, g.gelaendePolygone, true),
                                    std::make_shared<GespeicherterKnoten<GrundstueckModel>>()};
        return m_n.commandAusfuehren(paarCommand<GrundstueckLoeschenDaten>(
            u"GrundstueckLoeschenCommand"_s,
            std::move(d),
            [](ZeichenZustandNotifier &n, const GrundstueckLoeschenDaten &d) {
                umrisseHin(n, d.umrisse);
                n.schreibeProjekt([d](ProjektModel &p) {
                    knotenEntnehmen(p.grundstuecke, d.grundstueckId, *d.gespeichert);
                });
            },
            [](ZeichenZustandNotifier &n, const GrundstueckLoeschenDaten &d) {
                umrisseZurueck(n, d.umrisse);
                n.schreibeProjekt([g = d.gespeichert](ProjektModel &p) {
                    knotenZuruecklegen(p.grundstuecke, *g);
                });
            }));
    }
    return keinZiel();
}
