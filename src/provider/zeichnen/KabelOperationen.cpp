#include "provider/zeichnen/KabelOperationen.h"

#include "kern/Id.h"
#include "kern/Log.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <cmath>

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
};

void punktAnhaengen(ZeichenZustandNotifier &n, const KabelPunkt &d)
{
    n.kabel().punktAnhaengenIntern(d.punkt);
}

void punktLoeschen(ZeichenZustandNotifier &n, const KabelPunkt &)
{
    n.kabel().letztenPunktLoeschenIntern();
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
        z.ausgewaehlteOeffnung.reset();
        z.ausgewaehltesRaumPolygonId.reset();
        z.ausgewaehlterWandauslass.reset();
        z.ausgewaehlterSensor.reset();
        z.ausgewaehlteUvId.reset();
        z.ausgewaehlterHkvId.reset();
        z.ausgewaehlterKabelstrangId.reset();
    });
}

void KabelOperationen::abschliessenMit(const QList<QPointF> &punkte,
                                       const std::optional<QString> &endId)
{
    m_n.commandAusfuehren(paarCommand<KabelAst>(
        u"KabelAstAbschliessenCommand"_s,
        {strangAus(punkte), m_n.zustand().aktiverAstStartObjektId, endId},
        [](ZeichenZustandNotifier &n, const KabelAst &d) {
            n.kabel().astAbschliessenIntern(d.strang, d.endId, d.startId);
        },
        [](ZeichenZustandNotifier &n, const KabelAst &d) {
            n.kabel().strangEntfernenIntern(d.strang.id);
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

void KabelOperationen::kabelstrangLoeschen(const QString &strangId)
{
    for (const CadPolyline &s : m_n.zustand().kabelstrangPolylines)
        if (s.id == strangId) {
            m_n.commandAusfuehren(paarCommand<CadPolyline>(
                u"KabelstrangLoeschenCommand"_s,
                s,
                [](ZeichenZustandNotifier &n, const CadPolyline &d) {
                    n.kabel().strangEntfernenIntern(d.id);
                },
                [](ZeichenZustandNotifier &n, const CadPolyline &d) {
                    n.kabel().strangWiederherstellenIntern(d);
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
        if (z.ausgewaehlterKabelstrangId == strangId) {
            z.ausgewaehlterKabelstrangId.reset();
            z.ausgewaehlterKabelstrangAstId.reset();
        }
    });
}

void KabelOperationen::strangWiederherstellenIntern(const CadPolyline &strang)
{
    m_n.aendere([&](ZeichenZustand &z) { z.kabelstrangPolylines.append(strang); });
}
