#include "provider/zeichnen/KabelOperationen.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "logik/kabel/AutoRouting.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/KabelRouting.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A second tap this close to the last point closes the branch (0.4 m).
constexpr double kabelSchliessRadiusPx = 20;

struct KabelPunkt
{
    QString hauptId;
    QPointF punkt;
};

struct KabelAst
{
    CadPolyline strang;
    std::optional<QString> startId;
    std::optional<QString> endId;
    // the strand as the floor stores it, made once so its branch keeps one id
    KabelstrangModel modell;
};

// A removed strand as the floor stored it, with its laying settings, filled when the write runs.
struct GespeicherterStrang
{
    std::optional<KabelstrangModel> strang;
    qsizetype index = 0;
};

struct StrangEntfernen
{
    CadPolyline strang;
    std::shared_ptr<GespeicherterStrang> gespeichert;
};

void strangSpeichern(ZeichenZustandNotifier &n, const KabelstrangModel &modell)
{
    n.schreibeEtage([modell](EtageModel &e) {
        e.kabelstraenge.removeIf([&](const KabelstrangModel &s) { return s.id == modell.id; });
        e.kabelstraenge.append(modell);
    });
}

void strangAusSpeicherNehmen(ZeichenZustandNotifier &n,
                             const QString &strangId,
                             std::shared_ptr<GespeicherterStrang> gespeichert = {})
{
    n.schreibeEtage([strangId, gespeichert](EtageModel &e) {
        const auto it = std::ranges::find_if(
            e.kabelstraenge, [&](const KabelstrangModel &s) { return s.id == strangId; });
        if (it == e.kabelstraenge.end())
            return;
        if (gespeichert) {
            gespeichert->strang = *it;
            gespeichert->index = std::distance(e.kabelstraenge.begin(), it);
        }
        e.kabelstraenge.erase(it);
    });
}

void punktAnhaengen(ZeichenZustandNotifier &n, const KabelPunkt &d)
{
    n.kabel().punktAnhaengenIntern(d.punkt);
}

void punktLoeschen(ZeichenZustandNotifier &n, const KabelPunkt &)
{
    n.kabel().letztenPunktLoeschenIntern();
}

// A routed segment counts as diagonal when it runs more than 0.1 m both across and down.
constexpr double schraegGrenzeM = 0.1;

struct KabelRoutingDaten
{
    QList<CadPolyline> alt;
    QMap<QString, QList<KabelAstEnden>> altSnapIds;
    QList<CadPolyline> neu;
    QMap<QString, QList<KabelAstEnden>> neuSnapIds;
    QList<KabelstrangModel> modelle;
    // the floor's stored strands before, filled when the write runs
    std::shared_ptr<std::optional<QList<KabelstrangModel>>> gespeichert;
};

void schraegeSegmenteMelden(const QList<KabelstrangModel> &straenge)
{
    for (const KabelstrangModel &s : straenge)
        for (const KabelstrangAst &ast : s.aeste)
            for (qsizetype k = 0; k + 1 < ast.punkte.size(); ++k) {
                const QPointF a = ast.punkte[k];
                const QPointF b = ast.punkte[k + 1];
                const double dx = std::abs(b.x() - a.x()) / zeichnen::einheitenProMeter;
                const double dy = std::abs(b.y() - a.y()) / zeichnen::einheitenProMeter;
                if (dx > schraegGrenzeM && dy > schraegGrenzeM)
                    logbuch::zeile(u"[SCHRÄG] \""_s + s.bezeichnung + u"\" Segment "_s
                                   + QString::number(k) + u": dx="_s + QString::number(dx, 'f', 2)
                                   + u"m dy="_s + QString::number(dy, 'f', 2) + u"m ("_s
                                   + QString::number(a.x()) + u","_s + QString::number(a.y())
                                   + u" → "_s + QString::number(b.x()) + u","_s
                                   + QString::number(b.y()) + u")"_s);
            }
}

} // namespace

CadPolyline KabelOperationen::strangAus(const QList<QPointF> &punkte) const
{
    CadPolyline s;
    s.id = ids::uuid();
    s.aeste = {punkte};
    s.bezeichnung =
        u"Kabelstrang "_s + QString::number(m_n.zustand().kabelstrangPolylines.size() + 1);
    return s;
}

void KabelOperationen::auswahlLeeren()
{
    m_n.aendere([](ZeichenZustand &z) {
        zeichnen::leereAuswaehlung(z);
        z.auswahl.leere(ElementArt::oeffnung);
        z.auswahl.leere(ElementArt::raum);
        z.auswahl.leere(ElementArt::wandauslass);
        z.auswahl.leere(ElementArt::sensor);
        z.auswahl.leere(ElementArt::unterverteilung);
        z.auswahl.leere(ElementArt::heizkreisverteiler);
        z.auswahl.leere(ElementArt::kabelstrang);
    });
}

void KabelOperationen::abschliessenMit(const QList<QPointF> &punkte,
                                       const std::optional<QString> &endId)
{
    KabelAst ast {strangAus(punkte), m_n.zustand().aktiverAstStartObjektId, endId, {}};
    ast.modell.id = ast.strang.id;
    ast.modell.parentId =
        m_n.etagenKontext() ? m_n.etagenKontext()->etageId.value_or(QString()) : QString();
    ast.modell.bezeichnung = ast.strang.bezeichnung.value_or(QString());
    KabelstrangAst gespeicherterAst;
    gespeicherterAst.punkte = punkte;
    gespeicherterAst.startObjektId = ast.startId;
    gespeicherterAst.endObjektId = endId;
    ast.modell.aeste = {gespeicherterAst};
    m_n.commandAusfuehren(paarCommand<KabelAst>(
        u"KabelAstAbschliessenCommand"_s,
        std::move(ast),
        [](ZeichenZustandNotifier &n, const KabelAst &d) {
            n.kabel().astAbschliessenIntern(d.strang, d.endId, d.startId);
            strangSpeichern(n, d.modell);
        },
        [](ZeichenZustandNotifier &n, const KabelAst &d) {
            n.kabel().strangEntfernenIntern(d.strang.id);
            strangAusSpeicherNehmen(n, d.strang.id);
            QList<QPointF> erster;
            if (!d.strang.aeste.isEmpty() && !d.strang.aeste.first().isEmpty())
                erster.append(d.strang.aeste.first().first());
            n.kabel().astWiederherstellenIntern(erster, d.startId);
        }));
}

void KabelOperationen::kabelstrangPunktHinzufuegen(QPointF punkt,
                                                   const std::optional<QString> &geraetId)
{
    const QList<QPointF> ast = m_n.zustand().aktiverKabelstrangAst;
    const QString hauptId = m_n.zustand().kabelstrangHauptId.value_or(QString());
    if (ast.isEmpty()) {
        m_n.commandAusfuehren(paarCommand<KabelPunkt>(u"KabelstrangPunktHinzufuegenCommand"_s,
                                                      {hauptId, punkt},
                                                      punktAnhaengen,
                                                      punktLoeschen));
        if (geraetId)
            m_n.aendere([&](ZeichenZustand &z) { z.aktiverAstStartObjektId = geraetId; });
    } else if (!geraetId) {
        const QPointF d = punkt - ast.last();
        if (std::hypot(d.x(), d.y()) < kabelSchliessRadiusPx) {
            if (ast.size() >= 2)
                abschliessenMit(ast, std::nullopt);
            m_n.aendere([&](ZeichenZustand &z) {
                z.kabelstrangFolgePunkt = ast.last();
                z.kabelstrangFolgeSnapId.reset();
            });
        } else {
            m_n.commandAusfuehren(paarCommand<KabelPunkt>(u"KabelstrangPunktHinzufuegenCommand"_s,
                                                          {hauptId, punkt},
                                                          punktAnhaengen,
                                                          punktLoeschen));
        }
    } else {
        QList<QPointF> bis = ast;
        if (bis.last() != punkt)
            bis.append(punkt);
        if (bis.size() >= 2)
            abschliessenMit(bis, geraetId);
        m_n.aendere([&](ZeichenZustand &z) {
            z.kabelstrangFolgePunkt = punkt;
            z.kabelstrangFolgeSnapId = geraetId;
        });
    }
    auswahlLeeren();
}

void KabelOperationen::kabelstrangLetztenPunktLoeschen()
{
    const QList<QPointF> &ast = m_n.zustand().aktiverKabelstrangAst;
    if (ast.isEmpty())
        return;
    m_n.commandAusfuehren(
        paarCommand<KabelPunkt>(u"KabelstrangLetztenPunktLoeschenCommand"_s,
                                {m_n.zustand().kabelstrangHauptId.value_or(QString()), ast.last()},
                                punktLoeschen,
                                punktAnhaengen));
}

void KabelOperationen::kabelstrangAstAbschliessen()
{
    const QList<QPointF> ast = m_n.zustand().aktiverKabelstrangAst;
    if (ast.size() < 2) {
        m_n.aendere([](ZeichenZustand &z) {
            zeichnen::leereKabelstrangAst(z);
            z.kabelstrangFolgePunkt.reset();
            z.kabelstrangFolgeSnapId.reset();
        });
        return;
    }
    abschliessenMit(ast, std::nullopt);
}

void KabelOperationen::kabelstrangAstVerwerfen()
{
    m_n.aendere([](ZeichenZustand &z) { zeichnen::leereKabelstrangAst(z); });
}

void KabelOperationen::kabelstrangFolgePunktStarten()
{
    m_n.aendere([](ZeichenZustand &z) {
        if (!z.kabelstrangFolgePunkt)
            return;
        z.aktiverKabelstrangAst = {*z.kabelstrangFolgePunkt};
        if (z.kabelstrangFolgeSnapId)
            z.aktiverAstStartObjektId = z.kabelstrangFolgeSnapId;
        z.kabelstrangFolgePunkt.reset();
        z.kabelstrangFolgeSnapId.reset();
        zeichnen::leereAuswaehlung(z);
    });
}

void KabelOperationen::kabelstrangVerlegungsartSetzen(KabelVerlegungsart art,
                                                      std::optional<KabelkanalGroesse> kanal,
                                                      std::optional<KabelpritscheBreite> pritsche,
                                                      std::optional<LeerrohrDurchmesser> leerrohr)
{
    const ZeichenZustand &jetzt = m_n.zustand();
    // The write-back looks a branch up by its own strand's id; the main strand's id would
    // never be found there.
    const std::optional<QString> strangId = jetzt.kabelstrangLetzterStrangId;
    const int index = jetzt.kabelstrangLetzterAstIndex;
    if (!strangId || index < 0)
        logbuch::zeile(u"[Verlegungsart] WARNUNG: strangId="_s + strangId.value_or(u"null"_s)
                       + u" idx="_s + QString::number(index) + u" — Cache NICHT gesetzt!"_s);
    if (strangId && index >= 0)
        m_n.schreibeEtage([id = *strangId, index, art, kanal, pritsche, leerrohr](EtageModel &e) {
            for (KabelstrangModel &s : e.kabelstraenge)
                if (s.id == id && index < s.aeste.size()) {
                    KabelstrangAst &ast = s.aeste[index];
                    ast.verlegungsart = art;
                    ast.kabelkanalGroesse = kanal;
                    ast.kabelpritscheBreite = pritsche;
                    ast.leerrohrDurchmesser = leerrohr;
                }
        });
    m_n.aendere([&](ZeichenZustand &z) {
        if (strangId && index >= 0)
            z.kabelAstVerlegungsarten.insert(*strangId + u':' + QString::number(index),
                                             {art, kanal, leerrohr, pritsche});
        z.kabelstrangWartetAufVerlegungsart = false;
        z.kabelstrangLetzterAstIndex = -1;
        z.letzteVerlegungsart = art;
        if (kanal)
            z.letzteKabelkanalGroesse = kanal;
        if (pritsche)
            z.letzteKabelpritscheBreite = pritsche;
        if (leerrohr)
            z.letzterLeerrohrDurchmesser = leerrohr;
    });
}

void KabelOperationen::kabelstrangVerlegungsartOffenLassen()
{
    m_n.aendere([](ZeichenZustand &z) {
        z.kabelstrangWartetAufVerlegungsart = false;
        z.kabelstrangLetzterAstIndex = -1;
    });
}

void KabelOperationen::kabelstrangLoeschen(const QString &strangId)
{
    for (const CadPolyline &s : m_n.zustand().kabelstrangPolylines)
        if (s.id == strangId) {
            m_n.commandAusfuehren(paarCommand<StrangEntfernen>(
                u"KabelstrangLoeschenCommand"_s,
                {s, std::make_shared<GespeicherterStrang>()},
                [](ZeichenZustandNotifier &n, const StrangEntfernen &d) {
                    n.kabel().strangEntfernenIntern(d.strang.id);
                    strangAusSpeicherNehmen(n, d.strang.id, d.gespeichert);
                },
                [](ZeichenZustandNotifier &n, const StrangEntfernen &d) {
                    n.kabel().strangWiederherstellenIntern(d.strang);
                    // back as it was stored, laying settings and branch ids included
                    n.schreibeEtage([g = d.gespeichert](EtageModel &e) {
                        if (!g->strang
                            || std::ranges::any_of(e.kabelstraenge, [&](const KabelstrangModel &s) {
                                   return s.id == g->strang->id;
                               }))
                            return;
                        e.kabelstraenge.insert(std::min(g->index, e.kabelstraenge.size()),
                                               *g->strang);
                    });
                }));
            return;
        }
}

void KabelOperationen::punktAnhaengenIntern(QPointF punkt)
{
    m_n.aendere([punkt](ZeichenZustand &z) { z.aktiverKabelstrangAst.append(punkt); });
}

void KabelOperationen::letztenPunktLoeschenIntern()
{
    m_n.aendere([](ZeichenZustand &z) {
        if (z.aktiverKabelstrangAst.isEmpty())
            return;
        z.aktiverKabelstrangAst.removeLast();
        if (z.aktiverKabelstrangAst.isEmpty())
            z.aktiverAstStartObjektId.reset();
    });
}

void KabelOperationen::astAbschliessenIntern(const CadPolyline &strang,
                                             const std::optional<QString> &endId,
                                             const std::optional<QString> &startId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.kabelstrangSnapIds.insert(strang.id, {KabelAstEnden {startId, endId}});
        z.kabelstrangPolylines.append(strang);
        zeichnen::leereKabelstrangAst(z);
        z.kabelstrangWartetAufVerlegungsart = true;
        z.kabelstrangLetzterAstIndex = 0;
        z.kabelstrangLetzterStrangId = strang.id;
    });
}

void KabelOperationen::astWiederherstellenIntern(const QList<QPointF> &punkte,
                                                 const std::optional<QString> &startId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.aktiverKabelstrangAst = punkte;
        z.aktiverAstStartObjektId = startId;
        z.kabelstrangWartetAufVerlegungsart = false;
    });
}

void KabelOperationen::strangEntfernenIntern(const QString &strangId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.kabelstrangSnapIds.remove(strangId);
        z.kabelstrangPolylines.removeIf([&](const CadPolyline &s) { return s.id == strangId; });
        if (z.auswahl.ist(ElementArt::kabelstrang, strangId))
            z.auswahl.leere(ElementArt::kabelstrang);
    });
}

void KabelOperationen::strangWiederherstellenIntern(const CadPolyline &strang)
{
    m_n.aendere([&](ZeichenZustand &z) { z.kabelstrangPolylines.append(strang); });
}

void KabelOperationen::kabelAutoGenerieren(const EtageModel &etage, KabelRouting &routing)
{
    QList<KabelstrangModel> modelle;
    try {
        modelle = routing.autoRouteEtage(etage);
    } catch (const std::exception &e) {
        m_n.melde(u"Die automatische Verkabelung ist fehlgeschlagen: "_s + fehlerText(e));
        return;
    }
    routingUebernehmen(std::move(modelle));
}

void KabelOperationen::kabelAutoGenerierenImHintergrund()
{
    if (m_routingLaeuft)
        return;
    const auto pfad = m_n.etagenKontext();
    const std::optional<EtageModel> etage = m_n.offeneEtage();
    if (!etage) {
        m_n.melde(u"Bitte zuerst eine Etage öffnen."_s);
        return;
    }
    if (etage->unterverteilungen.isEmpty()) {
        m_n.melde(u"Für die automatische Verkabelung bitte zuerst eine Unterverteilung "
                  u"platzieren."_s);
        return;
    }
    m_routingLaeuft = true;
    // the worker gets its own copy of the floor and hands back plain records
    auto arbeit = QtConcurrent::run([kopie = *etage]() -> std::optional<QList<KabelstrangModel>> {
        try {
            return kabel::autoRouteEtage(kopie);
        } catch (...) {
            return std::nullopt;
        }
    });
    // the continuation dies with the notifier, so a result after the canvas closed goes nowhere
    fortsetzung::wennFertig(
        arbeit, &m_n, [this, vorher = *pfad](std::optional<QList<KabelstrangModel>> ergebnis) {
            m_routingLaeuft = false;
            if (m_n.etagenKontext() != vorher)
                return;
            if (!ergebnis) {
                m_n.melde(u"Die automatische Verkabelung ist fehlgeschlagen."_s);
                return;
            }
            routingUebernehmen(std::move(*ergebnis));
        });
}

void KabelOperationen::routingUebernehmen(QList<KabelstrangModel> modelle)
{
    KabelRoutingDaten d;
    d.modelle = std::move(modelle);
    schraegeSegmenteMelden(d.modelle);
    const ZeichenZustand &z = m_n.zustand();
    d.alt = z.kabelstrangPolylines;
    d.altSnapIds = z.kabelstrangSnapIds;
    d.neuSnapIds = z.kabelstrangSnapIds;
    for (const KabelstrangModel &m : std::as_const(d.modelle)) {
        CadPolyline p;
        p.id = m.id;
        p.bezeichnung = m.bezeichnung;
        QList<KabelAstEnden> enden;
        for (int i = 0; i < m.aeste.size(); ++i) {
            p.aeste.append(m.aeste[i].punkte);
            if (m.aeste[i].istEintrittsAst)
                p.eintrittsAstIndizes.insert(i);
            if (m.aeste[i].istWandDurchbruch)
                p.wandDurchbruchAstIndizes.insert(i);
            enden.append({m.aeste[i].startObjektId, m.aeste[i].endObjektId});
        }
        d.neu.append(p);
        d.neuSnapIds.insert(m.id, enden);
    }
    d.gespeichert = std::make_shared<std::optional<QList<KabelstrangModel>>>();
    m_n.commandAusfuehren(paarCommand<KabelRoutingDaten>(
        u"KabelAutoGenerierenCommand"_s,
        std::move(d),
        [](ZeichenZustandNotifier &n, const KabelRoutingDaten &d) {
            n.kabel().straengeSetzenIntern(d.neu, d.neuSnapIds);
            n.aendere([](ZeichenZustand &z) {
                z.aktiveEbene = ZeichenEbene::kabelstrang;
                z.aktivesWerkzeug = ZeichenWerkzeug::auswaehlen;
            });
            n.schreibeEtage([modelle = d.modelle, g = d.gespeichert](EtageModel &e) {
                *g = e.kabelstraenge;
                e.kabelstraenge = modelle;
            });
        },
        [](ZeichenZustandNotifier &n, const KabelRoutingDaten &d) {
            n.kabel().straengeSetzenIntern(d.alt, d.altSnapIds);
            n.schreibeEtage([g = d.gespeichert](EtageModel &e) {
                if (*g)
                    e.kabelstraenge = **g;
            });
        }));
}

void KabelOperationen::straengeSetzenIntern(const QList<CadPolyline> &straenge,
                                            const QMap<QString, QList<KabelAstEnden>> &snapIds)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.kabelstrangPolylines = straenge;
        z.kabelstrangSnapIds = snapIds;
    });
}
