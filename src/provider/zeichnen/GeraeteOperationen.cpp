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

void GeraeteOperationen::wandauslassAuswaehlen(const std::optional<QString> &raumId,
                                               const QString &id)
{
    m_n.aendere([&](ZeichenZustand &z) {
        if (!raumId) {
            z.ausgewaehlterWandauslass.reset();
            return;
        }
        zeichnen::leereAuswaehlung(z);
        z.ausgewaehltesRaumPolygonId.reset();
        z.ausgewaehlterSensor.reset();
        z.ausgewaehlteVd.reset();
        z.ausgewaehlteOeffnung.reset();
        z.ausgewaehlterWandauslass = ElementOrt {id, *raumId};
    });
}

void GeraeteOperationen::sensorAuswaehlen(const std::optional<QString> &raumId, const QString &id)
{
    m_n.aendere([&](ZeichenZustand &z) {
        if (!raumId) {
            z.ausgewaehlterSensor.reset();
            return;
        }
        zeichnen::leereAuswaehlung(z);
        z.ausgewaehltesRaumPolygonId.reset();
        z.ausgewaehlterWandauslass.reset();
        z.ausgewaehlteVd.reset();
        z.ausgewaehlteOeffnung.reset();
        z.ausgewaehlterSensor = ElementOrt {id, *raumId};
    });
}

void GeraeteOperationen::vdAuswaehlen(const std::optional<QString> &raumId, const QString &id)
{
    m_n.aendere([&](ZeichenZustand &z) {
        if (raumId)
            z.ausgewaehlteVd = ElementOrt {id, *raumId};
        else
            z.ausgewaehlteVd.reset();
    });
}

void GeraeteOperationen::uvAuswaehlen(const std::optional<QString> &id)
{
    m_n.aendere([&](ZeichenZustand &z) {
        if (id) {
            zeichnen::leereAuswaehlung(z);
            z.ausgewaehltesRaumPolygonId.reset();
            z.ausgewaehlterWandauslass.reset();
            z.ausgewaehlterSensor.reset();
            z.ausgewaehlterHkvId.reset();
            z.ausgewaehlteOeffnung.reset();
        }
        z.ausgewaehlteUvId = id;
    });
}

void GeraeteOperationen::hkvAuswaehlen(const std::optional<QString> &id)
{
    m_n.aendere([&](ZeichenZustand &z) {
        if (id) {
            zeichnen::leereAuswaehlung(z);
            z.ausgewaehltesRaumPolygonId.reset();
            z.ausgewaehlterWandauslass.reset();
            z.ausgewaehlterSensor.reset();
            z.ausgewaehlteUvId.reset();
            z.ausgewaehlteOeffnung.reset();
        }
        z.ausgewaehlterHkvId = id;
    });
}

std::optional<QPointF> GeraeteOperationen::wandauslassPosition(const QString &raumId,
                                                               const QString &id) const
{
    return geraetImRaum(m_n.projekt(), raumId, id, &RaumModel::wandauslaesse);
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

void GeraeteOperationen::wandauslassDragStarten(const QString &raumId, const QString &id)
{
    m_wandauslassZug.abbrechen();
    if (const auto pos = wandauslassPosition(raumId, id))
        m_wandauslassZug.starten(*pos);
    m_n.aendere([&](ZeichenZustand &z) { z.dragWandauslass = ElementOrt {id, raumId}; });
}

void GeraeteOperationen::wandauslassDragBeenden()
{
    const ZeichenZustand &z = m_n.zustand();
    const std::optional<ElementOrt> zug = z.dragWandauslass;
    std::optional<QPointF> ziel;
    if (z.wandSnap)
        ziel = z.wandSnap->punkt / einheitenProMeter;
    if (zug)
        m_wandauslassZug.beenden(
            ziel,
            [](QPointF) {},
            [&](QPointF start, QPointF ende) {
                m_n.commandAusfuehren(paarCommand<GeraetImRaum>(
                    u"WandauslassVerschiebenCommand"_s,
                    {zug->raumId, zug->id, start, ende},
                    [](ZeichenZustandNotifier &n, const GeraetImRaum &d) {
                        n.geraete().wandauslassPositionSetzenIntern(d.raumId, d.id, d.zielM);
                    },
                    [](ZeichenZustandNotifier &n, const GeraetImRaum &d) {
                        n.geraete().wandauslassPositionSetzenIntern(d.raumId, d.id, d.startM);
                    }));
            });
    m_wandauslassZug.abbrechen();
    m_n.aendere([](ZeichenZustand &z) {
        z.dragWandauslass.reset();
        z.wandSnap.reset();
    });
}

void GeraeteOperationen::sensorDragStarten(const QString &raumId, const QString &id)
{
    m_sensorZug.abbrechen();
    if (const auto pos = sensorPosition(raumId, id))
        m_sensorZug.starten(*pos);
    m_n.aendere([&](ZeichenZustand &z) { z.dragSensor = ElementOrt {id, raumId}; });
}

void GeraeteOperationen::sensorDragBeenden()
{
    const std::optional<ElementOrt> zug = m_n.zustand().dragSensor;
    if (zug)
        m_sensorZug.beenden(
            zeigerZielM(),
            [](QPointF) {},
            [&](QPointF start, QPointF ende) {
                m_n.commandAusfuehren(paarCommand<GeraetImRaum>(
                    u"SensorVerschiebenCommand"_s,
                    {zug->raumId, zug->id, start, ende},
                    [](ZeichenZustandNotifier &n, const GeraetImRaum &d) {
                        n.geraete().sensorPositionSetzenIntern(d.raumId, d.id, d.zielM);
                    },
                    [](ZeichenZustandNotifier &n, const GeraetImRaum &d) {
                        n.geraete().sensorPositionSetzenIntern(d.raumId, d.id, d.startM);
                    }));
            });
    m_sensorZug.abbrechen();
    m_n.aendere([](ZeichenZustand &z) { z.dragSensor.reset(); });
}

void GeraeteOperationen::uvDragStarten(const QString &id)
{
    m_uvZug.abbrechen();
    m_uvZugEtageId.clear();
    if (const auto fund = uvFinden(id)) {
        m_uvZug.starten(fund->position.value_or(QPointF {}));
        m_uvZugEtageId = fund->etage.etageId.value_or(QString {});
    }
    m_n.aendere([&](ZeichenZustand &z) { z.dragUvId = id; });
}

void GeraeteOperationen::uvDragBeenden()
{
    const std::optional<QString> id = m_n.zustand().dragUvId;
    if (id)
        m_uvZug.beenden(
            zeigerZielM(),
            [](QPointF) {},
            [&](QPointF start, QPointF ende) {
                m_n.commandAusfuehren(paarCommand<UvVerschiebung>(
                    u"UvVerschiebenCommand"_s,
                    {m_uvZugEtageId, *id, start, ende},
                    [](ZeichenZustandNotifier &n, const UvVerschiebung &d) {
                        n.geraete().uvPositionSetzenIntern(d.etageId, d.id, d.zielM);
                    },
                    [](ZeichenZustandNotifier &n, const UvVerschiebung &d) {
                        n.geraete().uvPositionSetzenIntern(d.etageId, d.id, d.startM);
                    }));
            });
    m_uvZug.abbrechen();
    m_uvZugEtageId.clear();
    m_n.aendere([](ZeichenZustand &z) { z.dragUvId.reset(); });
}

void GeraeteOperationen::hkvDragStarten(const QString &id)
{
    m_hkvZug.abbrechen();
    m_hkvZugEtageId.clear();
    if (const auto fund = hkvFinden(id)) {
        m_hkvZug.starten(fund->position.value_or(QPointF {}));
        m_hkvZugEtageId = fund->etage.etageId.value_or(QString {});
    }
    m_n.aendere([&](ZeichenZustand &z) { z.dragHkvId = id; });
}

void GeraeteOperationen::hkvDragBeenden()
{
    const std::optional<QString> id = m_n.zustand().dragHkvId;
    if (id)
        m_hkvZug.beenden(
            zeigerZielM(),
            [](QPointF) {},
            [&](QPointF, QPointF ende) { hkvPositionSetzenIntern(m_hkvZugEtageId, *id, ende); });
    m_hkvZug.abbrechen();
    m_hkvZugEtageId.clear();
    m_n.aendere([](ZeichenZustand &z) { z.dragHkvId.reset(); });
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
