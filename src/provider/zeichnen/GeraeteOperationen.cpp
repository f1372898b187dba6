#include "provider/zeichnen/GeraeteOperationen.h"

#include "kern/Id.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;
using zeichnen::einheitenProMeter;

namespace {

// A wall snaps within this many screen pixels of the cursor.
constexpr double wandFangPixel = 56;
// Shorter edges are points: projecting onto them would divide by almost nothing.
constexpr double kanteMindestLaenge = 0.001;

// Calls `fn(pfad, etage)` for every floor of the project in stored order until it answers true.
template <typename Fn> void geraeteEtagenDurchlaufen(const ProjektModel &p, Fn fn)
{
    for (const GrundstueckModel &g : p.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                if (fn(projekte::KnotenPfad {p.id, g.id, b.id, e.id, std::nullopt}, e))
                    return;
}

// The first device of the id in a room of that id, anywhere in the project.
template <typename Instanz>
std::optional<QPointF> geraetImRaum(const ProjektModel *p,
                                    const QString &raumId,
                                    const QString &id,
                                    QList<Instanz> RaumModel::*liste)
{
    std::optional<QPointF> fund;
    if (!p)
        return fund;
    geraeteEtagenDurchlaufen(*p, [&](const projekte::KnotenPfad &, const EtageModel &e) {
        for (const RaumModel &r : e.raeume) {
            if (r.id != raumId)
                continue;
            for (const Instanz &g : r.*liste)
                if (g.id == id) {
                    fund = g.position;
                    return true;
                }
        }
        return false;
    });
    return fund;
}

template <typename Instanz>
void geraetVerschieben(QList<Instanz> &liste, const QString &id, QPointF p)
{
    for (Instanz &g : liste)
        if (g.id == id)
            g.position = p;
}

template <typename Instanz> void geraetEntfernen(QList<Instanz> &liste, const QString &id)
{
    liste.removeIf([&](const Instanz &g) { return g.id == id; });
}

template <typename Instanz> void geraetAnhaengen(QList<Instanz> &liste, const Instanz &neu)
{
    // A step carried out again must not leave the device twice.
    geraetEntfernen(liste, neu.id);
    liste.append(neu);
}

struct GeraetImRaum
{
    QString raumId;
    QString id;
    QPointF startM;
    QPointF zielM;
};

// A wall outlet moved onto a wall takes that wall's direction; undo gives both back.
struct WandauslassZug
{
    QString raumId;
    QString id;
    QPointF startM;
    QPointF zielM;
    double startWinkelRad = 0;
    double zielWinkelRad = 0;
};

struct WandauslassDaten
{
    QString raumId;
    WandauslassInstanz wandauslass;
};

struct SensorDaten
{
    QString raumId;
    SensorInstanz sensor;
};

struct UvDaten
{
    projekte::KnotenPfad etage;
    UnterverteilungInstanz uv;
};

struct HkvDaten
{
    projekte::KnotenPfad etage;
    HeizkreisverteilerInstanz hkv;
};

struct UvVerschiebung
{
    QString etageId;
    QString id;
    QPointF startM;
    QPointF zielM;
};

} // namespace

std::optional<QPointF> GeraeteOperationen::wandauslassPosition(const QString &raumId,
                                                               const QString &id) const
{
    return geraetImRaum(m_n.projekt(), raumId, id, &RaumModel::wandauslaesse);
}

double GeraeteOperationen::wandauslassWinkel(const QString &raumId, const QString &id) const
{
    double winkel = 0;
    if (const ProjektModel *p = m_n.projekt())
        geraeteEtagenDurchlaufen(*p, [&](const projekte::KnotenPfad &, const EtageModel &e) {
            for (const RaumModel &r : e.raeume)
                if (r.id == raumId)
                    for (const WandauslassInstanz &w : r.wandauslaesse)
                        if (w.id == id) {
                            winkel = w.wandWinkelRad;
                            return true;
                        }
            return false;
        });
    return winkel;
}

std::optional<QPointF> GeraeteOperationen::sensorPosition(const QString &raumId,
                                                          const QString &id) const
{
    return geraetImRaum(m_n.projekt(), raumId, id, &RaumModel::sensoren);
}

std::optional<GeraeteOperationen::EtagenFund>
GeraeteOperationen::uvFinden(const QString &id, const QString &etageId) const
{
    std::optional<EtagenFund> fund;
    if (const ProjektModel *p = m_n.projekt())
        geraeteEtagenDurchlaufen(*p, [&](const projekte::KnotenPfad &pfad, const EtageModel &e) {
            if (!etageId.isEmpty() && e.id != etageId)
                return false;
            for (const UnterverteilungInstanz &uv : e.unterverteilungen)
                if (uv.id == id) {
                    fund = EtagenFund {pfad, uv.position};
                    return true;
                }
            return false;
        });
    return fund;
}

std::optional<GeraeteOperationen::EtagenFund> GeraeteOperationen::hkvFinden(const QString &id) const
{
    std::optional<EtagenFund> fund;
    if (const ProjektModel *p = m_n.projekt())
        geraeteEtagenDurchlaufen(*p, [&](const projekte::KnotenPfad &pfad, const EtageModel &e) {
            for (const HeizkreisverteilerInstanz &h : e.heizkreisverteiler)
                if (h.id == id) {
                    fund = EtagenFund {pfad, h.position};
                    return true;
                }
            return false;
        });
    return fund;
}

std::optional<QPointF> GeraeteOperationen::zeigerZielM() const
{
    const ZeichenZustand &z = m_n.zustand();
    if (z.snapAktiv && z.snapPosition)
        return *z.snapPosition / einheitenProMeter;
    if (z.cursorPosition)
        return *z.cursorPosition / einheitenProMeter;
    return std::nullopt;
}

void GeraeteOperationen::zugStarten(const ElementRef &ziel,
                                    const std::optional<QPointF> &startM,
                                    const QString &etageId)
{
    m_zug.abbrechen();
    m_zugEtageId = etageId;
    if (startM)
        m_zug.starten(*startM);
    m_n.aendere([&](ZeichenZustand &z) { z.zug = ElementZug {ziel}; });
}

std::optional<ElementRef> GeraeteOperationen::laufenderZug(ElementArt art) const
{
    const auto &zug = m_n.zustand().zug;
    if (zug && zug->ziel.art == art)
        return zug->ziel;
    return std::nullopt;
}

void GeraeteOperationen::zugEnde(ElementArt art, void (*zusaetzlich)(ZeichenZustand &))
{
    const auto &zug = m_n.zustand().zug;
    if (!zug || zug->ziel.art == art) {
        m_zug.abbrechen();
        m_zugEtageId.clear();
    }
    m_n.aendere([art, zusaetzlich](ZeichenZustand &z) {
        zeichnen::leereZug(z, art);
        if (zusaetzlich)
            zusaetzlich(z);
    });
}

void GeraeteOperationen::wandauslassDragStarten(const QString &raumId, const QString &id)
{
    zugStarten({ElementArt::wandauslass, id, raumId}, wandauslassPosition(raumId, id));
}

void GeraeteOperationen::wandauslassDragBeenden()
{
    const ZeichenZustand &z = m_n.zustand();
    const std::optional<ElementRef> zug = laufenderZug(ElementArt::wandauslass);
    std::optional<QPointF> ziel;
    double zielWinkel = 0;
    if (z.wandSnap) {
        ziel = z.wandSnap->punkt / einheitenProMeter;
        // the direction of the wall it now sits on, from the room's outline as drawn
        if (zug)
            for (const CadPolygon &c : z.raumPolygone)
                if (c.id == zug->ortId)
                    zielWinkel = zeichnen::kantenWinkel(c.punkte, z.wandSnap->kantenIndex);
    }
    if (zug) {
        const double startWinkel = wandauslassWinkel(zug->ortId, zug->id);
        m_zug.beenden(
            ziel,
            [](QPointF) {},
            [&](QPointF start, QPointF ende) {
                m_n.commandAusfuehren(paarCommand<WandauslassZug>(
                    u"WandauslassVerschiebenCommand"_s,
                    {zug->ortId, zug->id, start, ende, startWinkel, zielWinkel},
                    [](ZeichenZustandNotifier &n, const WandauslassZug &d) {
                        n.geraete().wandauslassLageSetzenIntern(
                            d.raumId, d.id, d.zielM, d.zielWinkelRad);
                    },
                    [](ZeichenZustandNotifier &n, const WandauslassZug &d) {
                        n.geraete().wandauslassLageSetzenIntern(
                            d.raumId, d.id, d.startM, d.startWinkelRad);
                    }));
            });
    }
    zugEnde(ElementArt::wandauslass, [](ZeichenZustand &z) { z.wandSnap.reset(); });
}

void GeraeteOperationen::sensorDragStarten(const QString &raumId, const QString &id)
{
    zugStarten({ElementArt::sensor, id, raumId}, sensorPosition(raumId, id));
}

void GeraeteOperationen::sensorDragBeenden()
{
    const std::optional<ElementRef> zug = laufenderZug(ElementArt::sensor);
    if (zug)
        m_zug.beenden(
            zeigerZielM(),
            [](QPointF) {},
            [&](QPointF start, QPointF ende) {
                m_n.commandAusfuehren(paarCommand<GeraetImRaum>(
                    u"SensorVerschiebenCommand"_s,
                    {zug->ortId, zug->id, start, ende},
                    [](ZeichenZustandNotifier &n, const GeraetImRaum &d) {
                        n.geraete().sensorPositionSetzenIntern(d.raumId, d.id, d.zielM);
                    },
                    [](ZeichenZustandNotifier &n, const GeraetImRaum &d) {
                        n.geraete().sensorPositionSetzenIntern(d.raumId, d.id, d.startM);
                    }));
            });
    zugEnde(ElementArt::sensor);
}

void GeraeteOperationen::uvDragStarten(const QString &id)
{
    const auto fund = uvFinden(id);
    // a board without a stored position starts at the origin
    zugStarten({ElementArt::unterverteilung, id},
               fund ? std::optional(fund->position.value_or(QPointF {})) : std::nullopt,
               fund ? fund->etage.etageId.value_or(QString {}) : QString {});
}

void GeraeteOperationen::uvDragBeenden()
{
    const std::optional<ElementRef> zug = laufenderZug(ElementArt::unterverteilung);
    if (zug)
        m_zug.beenden(
            zeigerZielM(),
            [](QPointF) {},
            [&](QPointF start, QPointF ende) {
                m_n.commandAusfuehren(paarCommand<UvVerschiebung>(
                    u"UvVerschiebenCommand"_s,
                    {m_zugEtageId, zug->id, start, ende},
                    [](ZeichenZustandNotifier &n, const UvVerschiebung &d) {
                        n.geraete().uvPositionSetzenIntern(d.etageId, d.id, d.zielM);
                    },
                    [](ZeichenZustandNotifier &n, const UvVerschiebung &d) {
                        n.geraete().uvPositionSetzenIntern(d.etageId, d.id, d.startM);
                    }));
            });
    zugEnde(ElementArt::unterverteilung);
}

void GeraeteOperationen::hkvDragStarten(const QString &id)
{
    const auto fund = hkvFinden(id);
    zugStarten({ElementArt::heizkreisverteiler, id},
               fund ? std::optional(fund->position.value_or(QPointF {})) : std::nullopt,
               fund ? fund->etage.etageId.value_or(QString {}) : QString {});
}

void GeraeteOperationen::hkvDragBeenden()
{
    const std::optional<ElementRef> zug = laufenderZug(ElementArt::heizkreisverteiler);
    if (zug)
        m_zug.beenden(
            zeigerZielM(),
            [](QPointF) {},
            [&](QPointF, QPointF ende) { hkvPositionSetzenIntern(m_zugEtageId, zug->id, ende); });
    zugEnde(ElementArt::heizkreisverteiler);
}

void GeraeteOperationen::wandSnapBerechnen(QPointF cursor,
                                           const QList<CadPolygon> &raeume,
                                           double massstab)
{
    QList<const CadPolygon *> gesucht;
    for (const CadPolygon &r : raeume)
        if (zeichnen::punktInPolygon(cursor, r.punkte)) {
            gesucht = {&r};
            break;
        }
    if (gesucht.isEmpty())
        for (const CadPolygon &r : raeume)
            gesucht.append(&r);

    const double grenze = wandFangPixel / massstab;
    double bester = grenze;
    std::optional<WandSnap> snap;
    for (const CadPolygon *r : std::as_const(gesucht)) {
        const qsizetype n = r->punkte.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF a = r->punkte[i];
            const QPointF b = r->punkte[(i + 1) % n];
            const QPointF d = b - a;
            zeichnen::SegmentProjektion proj {a, 0};
            if (std::hypot(d.x(), d.y()) >= kanteMindestLaenge)
                proj = zeichnen::projiziereAufSegment(cursor, a, b);
            const QPointF abstand = cursor - proj.punkt;
            const double entfernung = std::hypot(abstand.x(), abstand.y());
            if (entfernung < grenze && entfernung < bester) {
                bester = entfernung;
                snap = WandSnap {static_cast<int>(i), proj.abstandM, r->id, proj.punkt};
            }
        }
    }
    m_n.aendere([&](ZeichenZustand &z) {
        z.wandSnap = snap;
        z.cursorPosition = cursor;
    });
}

void GeraeteOperationen::wandauslassSetzen(const QString &raumId, WandauslassInstanz wandauslass)
{
    if (wandauslass.id.isEmpty())
        wandauslass.id = ids::uuid();
    m_n.commandAusfuehren(paarCommand<WandauslassDaten>(
        u"WandauslassSetzenCommand"_s,
        {raumId, std::move(wandauslass)},
        [](ZeichenZustandNotifier &n, const WandauslassDaten &d) {
            n.geraete().wandauslassSetzenIntern(d.raumId, d.wandauslass);
        },
        [](ZeichenZustandNotifier &n, const WandauslassDaten &d) {
            n.geraete().wandauslassEntfernenIntern(d.raumId, d.wandauslass.id);
        }));
}

void GeraeteOperationen::sensorSetzen(const QString &raumId, SensorInstanz sensor)
{
    if (sensor.id.isEmpty())
        sensor.id = ids::uuid();
    m_n.commandAusfuehren(paarCommand<SensorDaten>(
        u"SensorSetzenCommand"_s,
        {raumId, std::move(sensor)},
        [](ZeichenZustandNotifier &n, const SensorDaten &d) {
            n.geraete().sensorSetzenIntern(d.raumId, d.sensor);
        },
        [](ZeichenZustandNotifier &n, const SensorDaten &d) {
            n.geraete().sensorEntfernenIntern(d.raumId, d.sensor.id);
        }));
}

void GeraeteOperationen::uvSetzen(const projekte::KnotenPfad &etage, UnterverteilungInstanz uv)
{
    if (uv.id.isEmpty())
        uv.id = ids::uuid();
    m_n.commandAusfuehren(paarCommand<UvDaten>(
        u"UvSetzenCommand"_s,
        {etage, std::move(uv)},
        [](ZeichenZustandNotifier &n, const UvDaten &d) {
            n.geraete().uvSetzenIntern(d.etage, d.uv);
        },
        [](ZeichenZustandNotifier &n, const UvDaten &d) {
            n.geraete().uvEntfernenIntern(d.etage, d.uv.id);
        }));
}

void GeraeteOperationen::uvEntfernen(const projekte::KnotenPfad &etage, const QString &uvId)
{
    const EtageModel *e = m_n.projekt() ? projekte::findeEtage({*m_n.projekt()}, etage) : nullptr;
    if (!e)
        return;
    for (const UnterverteilungInstanz &uv : e->unterverteilungen)
        if (uv.id == uvId) {
            m_n.commandAusfuehren(paarCommand<UvDaten>(
                u"UvEntfernenCommand"_s,
                {etage, uv},
                [](ZeichenZustandNotifier &n, const UvDaten &d) {
                    n.geraete().uvEntfernenIntern(d.etage, d.uv.id);
                },
                [](ZeichenZustandNotifier &n, const UvDaten &d) {
                    n.geraete().uvSetzenIntern(d.etage, d.uv);
                }));
            return;
        }
}

void GeraeteOperationen::hkvSetzen(const projekte::KnotenPfad &etage, HeizkreisverteilerInstanz hkv)
{
    if (hkv.id.isEmpty())
        hkv.id = ids::uuid();
    m_n.commandAusfuehren(paarCommand<HkvDaten>(
        u"HkvSetzenCommand"_s,
        {etage, std::move(hkv)},
        [](ZeichenZustandNotifier &n, const HkvDaten &d) {
            n.geraete().hkvSetzenIntern(d.etage, d.hkv);
        },
        [](ZeichenZustandNotifier &n, const HkvDaten &d) {
            n.geraete().hkvEntfernenIntern(d.etage, d.hkv.id);
        }));
}

void GeraeteOperationen::wandauslassSetzenIntern(const QString &raumId,
                                                 const WandauslassInstanz &wandauslass)
{
    m_n.schreibeRaum(
        raumId, [wandauslass](RaumModel &r) { geraetAnhaengen(r.wandauslaesse, wandauslass); });
}

void GeraeteOperationen::wandauslassEntfernenIntern(const QString &raumId, const QString &id)
{
    m_n.schreibeRaum(raumId, [id](RaumModel &r) { geraetEntfernen(r.wandauslaesse, id); });
}

void GeraeteOperationen::wandauslassPositionSetzenIntern(const QString &raumId,
                                                         const QString &id,
                                                         QPointF posM)
{
    m_n.schreibeRaum(raumId,
                     [id, posM](RaumModel &r) { geraetVerschieben(r.wandauslaesse, id, posM); });
}

void GeraeteOperationen::wandauslassLageSetzenIntern(const QString &raumId,
                                                     const QString &id,
                                                     QPointF posM,
                                                     double wandWinkelRad)
{
    m_n.schreibeRaum(raumId, [id, posM, wandWinkelRad](RaumModel &r) {
        for (WandauslassInstanz &w : r.wandauslaesse)
            if (w.id == id) {
                w.position = posM;
                w.wandWinkelRad = wandWinkelRad;
            }
    });
}

void GeraeteOperationen::sensorSetzenIntern(const QString &raumId, const SensorInstanz &sensor)
{
    m_n.schreibeRaum(raumId, [sensor](RaumModel &r) { geraetAnhaengen(r.sensoren, sensor); });
}

void GeraeteOperationen::sensorEntfernenIntern(const QString &raumId, const QString &id)
{
    m_n.schreibeRaum(raumId, [id](RaumModel &r) { geraetEntfernen(r.sensoren, id); });
}

void GeraeteOperationen::sensorPositionSetzenIntern(const QString &raumId,
                                                    const QString &id,
                                                    QPointF posM)
{
    m_n.schreibeRaum(raumId, [id, posM](RaumModel &r) { geraetVerschieben(r.sensoren, id, posM); });
}

void GeraeteOperationen::uvSetzenIntern(const projekte::KnotenPfad &etage,
                                        const UnterverteilungInstanz &uv)
{
    m_n.schreibeEtage(etage, [uv](EtageModel &e) { geraetAnhaengen(e.unterverteilungen, uv); });
}

void GeraeteOperationen::uvEntfernenIntern(const projekte::KnotenPfad &etage, const QString &id)
{
    m_n.schreibeEtage(etage, [id](EtageModel &e) { geraetEntfernen(e.unterverteilungen, id); });
}

void GeraeteOperationen::uvPositionSetzenIntern(const QString &etageId,
                                                const QString &id,
                                                QPointF posM)
{
    if (const auto fund = uvFinden(id, etageId))
        m_n.schreibeEtage(fund->etage, [id, posM](EtageModel &e) {
            geraetVerschieben(e.unterverteilungen, id, posM);
        });
}

void GeraeteOperationen::hkvSetzenIntern(const projekte::KnotenPfad &etage,
                                         const HeizkreisverteilerInstanz &hkv)
{
    m_n.schreibeEtage(etage, [hkv](EtageModel &e) { geraetAnhaengen(e.heizkreisverteiler, hkv); });
}

void GeraeteOperationen::hkvEntfernenIntern(const projekte::KnotenPfad &etage, const QString &id)
{
    m_n.schreibeEtage(etage, [id](EtageModel &e) { geraetEntfernen(e.heizkreisverteiler, id); });
}

void GeraeteOperationen::hkvPositionSetzenIntern(const QString &etageId,
                                                 const QString &id,
                                                 QPointF posM)
{
    const ProjektModel *p = m_n.projekt();
    if (!p || etageId.isEmpty())
        return;
    geraeteEtagenDurchlaufen(*p, [&](const projekte::KnotenPfad &pfad, const EtageModel &e) {
        if (e.id != etageId)
            return false;
        m_n.schreibeEtage(pfad, [id, posM](EtageModel &etage) {
            for (HeizkreisverteilerInstanz &h : etage.heizkreisverteiler)
                if (h.id == id)
                    h.position = posM;
        });
        return true;
    });
}
