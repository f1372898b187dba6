#include "provider/zeichnen/SicherheitsOperationen.h"

#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/SammelCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QPointF>

using namespace Qt::StringLiterals;

namespace {

struct SicherheitImRaum
{
    QString raumId;
    QList<LeuchtenInstanz> leuchten;
};

void sicherheitWegnehmen(ZeichenZustandNotifier &n, const SicherheitImRaum &d)
{
    QSet<QString> ids;
    for (const LeuchtenInstanz &l : d.leuchten)
        ids.insert(l.id);
    LeuchtenOperationen {n}.leuchtenEntfernenIntern(d.raumId, ids);
}

void sicherheitZurueck(ZeichenZustandNotifier &n, const SicherheitImRaum &d)
{
    LeuchtenOperationen {n}.leuchtenEinfuegenIntern(d.raumId, d.leuchten);
}

struct RzlVerschiebung
{
    QString raumId;
    QString id;
    QPointF altM;
    double altHoeheM = 0;
    QPointF neuM;
    double neuHoeheM = 0;
};

void rzlLageSetzen(ZeichenZustandNotifier &n,
                   const QString &raumId,
                   const QString &id,
                   QPointF positionM,
                   double hoeheM)
{
    // the store's write runs later: the lambda keeps its own copies
    const auto setzen = [id, positionM, hoeheM](QList<LeuchtenInstanz> &liste) {
        for (LeuchtenInstanz &l : liste)
            if (l.id == id) {
                l.position = positionM;
                l.montagehoeheM = hoeheM;
            }
    };
    n.aendere([&](ZeichenZustand &z) {
        if (const auto it = z.leuchtenProRaum.find(raumId); it != z.leuchtenProRaum.end())
            setzen(*it);
    });
    n.schreibeRaum(raumId, [setzen](RaumModel &r) { setzen(r.leuchten); });
}

} // namespace

void SicherheitsOperationen::rettungszeichenGizmoSetzen(const QString &leuchteId,
                                                        QPointF positionM,
                                                        double hoeheM)
{
    m_n.aendere([&](ZeichenZustand &z) {
        for (QList<LeuchtenInstanz> &liste : z.leuchtenProRaum)
            for (LeuchtenInstanz &l : liste)
                if (l.id == leuchteId && l.kontext == LeuchtenKontext::rettungszeichen) {
                    l.position = positionM;
                    l.montagehoeheM = hoeheM;
                }
    });
}

void SicherheitsOperationen::rettungszeichenGizmoAbschliessen(const QString &leuchteId,
                                                              QPointF startM,
                                                              double startHoeheM)
{
    const auto &proRaum = m_n.zustand().leuchtenProRaum;
    for (auto it = proRaum.cbegin(); it != proRaum.cend(); ++it)
        for (const LeuchtenInstanz &l : it.value()) {
            if (l.id != leuchteId || l.kontext != LeuchtenKontext::rettungszeichen)
                continue;
            if (l.position == startM && l.montagehoeheM == startHoeheM)
                return;
            m_n.commandAusfuehren(paarCommand<RzlVerschiebung>(
                u"RettungszeichenGizmoCommand"_s,
                {it.key(), leuchteId, startM, startHoeheM, l.position, l.montagehoeheM},
                [](ZeichenZustandNotifier &n, const RzlVerschiebung &d) {
                    rzlLageSetzen(n, d.raumId, d.id, d.neuM, d.neuHoeheM);
                },
                [](ZeichenZustandNotifier &n, const RzlVerschiebung &d) {
                    rzlLageSetzen(n, d.raumId, d.id, d.altM, d.altHoeheM);
                }));
            return;
        }
}

void SicherheitsOperationen::gruppeEntfernen(const QString &gruppenId, bool rettungszeichen)
{
    const QString name = rettungszeichen ? u"RettungszeichenGruppeEntfernenCommand"_s
                                         : u"NotleuchtenGruppeEntfernenCommand"_s;
    std::vector<std::unique_ptr<CanvasCommand>> teile;
    const auto &proRaum = m_n.zustand().leuchtenProRaum;
    for (auto it = proRaum.cbegin(); it != proRaum.cend(); ++it) {
        SicherheitImRaum teil {it.key(), {}};
        for (const LeuchtenInstanz &l : it.value())
            if (l.gruppenId == gruppenId)
                teil.leuchten.append(l);
        if (!teil.leuchten.isEmpty())
            teile.push_back(paarCommand<SicherheitImRaum>(
                name, std::move(teil), sicherheitWegnehmen, sicherheitZurueck));
    }
    m_n.aendere([&](ZeichenZustand &z) {
        auto &reihen = rettungszeichen ? z.rzlReihen : z.notleuchteReihen;
        reihen.removeIf([&](const SicherheitsReihe &r) { return r.gruppenId == gruppenId; });
    });
    if (!teile.empty())
        m_n.commandAusfuehren(std::make_unique<SammelCommand>(name, std::move(teile)));
}

void SicherheitsOperationen::notleuchtenGruppeEntfernen(const QString &gruppenId)
{
    gruppeEntfernen(gruppenId, false);
}

void SicherheitsOperationen::rettungszeichenGruppeEntfernen(const QString &gruppenId)
{
    gruppeEntfernen(gruppenId, true);
}

void SicherheitsOperationen::setzen(const QString &name,
                                    const QString &raumId,
                                    const QList<LeuchtenInstanz> &liste)
{
    if (liste.isEmpty())
        return;
    m_n.commandAusfuehren(paarCommand<SicherheitImRaum>(
        name, {raumId, liste}, sicherheitZurueck, sicherheitWegnehmen));
}

void SicherheitsOperationen::entfernen(const QString &name,
                                       const QString &raumId,
                                       const LeuchtenInstanz &leuchte)
{
    m_n.commandAusfuehren(paarCommand<SicherheitImRaum>(
        name, {raumId, {leuchte}}, sicherheitWegnehmen, sicherheitZurueck));
}

void SicherheitsOperationen::notleuchteEinzelSetzen(const QString &raumId,
                                                    const LeuchtenInstanz &leuchte)
{
    setzen(u"NotleuchteEinzelSetzenCommand"_s, raumId, {leuchte});
}

void SicherheitsOperationen::notleuchtenMassenSetzen(const QString &raumId,
                                                     const QList<LeuchtenInstanz> &leuchten)
{
    setzen(u"NotleuchtenMassenSetzenCommand"_s, raumId, leuchten);
}

QFuture<Aenderung> SicherheitsOperationen::notleuchteEntfernen(const QString &raumId,
                                                               const QString &leuchteId)
{
    for (const LeuchtenInstanz &l : m_n.zustand().leuchtenProRaum.value(raumId))
        if (l.id == leuchteId)
            return m_n.commandAusfuehren(
                paarCommand<SicherheitImRaum>(u"NotleuchteEntfernenCommand"_s,
                                              {raumId, {l}},
                                              sicherheitWegnehmen,
                                              sicherheitZurueck));
    return QtFuture::makeReadyFuture(
        Aenderung {Ausgang::keinZiel, u"Die Notleuchte ist nicht mehr im Raum."_s});
}

void SicherheitsOperationen::rettungszeichenEinzelSetzen(const QString &raumId,
                                                         const LeuchtenInstanz &leuchte)
{
    setzen(u"RettungszeichenEinzelSetzenCommand"_s, raumId, {leuchte});
}

void SicherheitsOperationen::rettungszeichenMassenSetzen(const QString &raumId,
                                                         const QList<LeuchtenInstanz> &leuchten)
{
    setzen(u"RettungszeichenMassenSetzenCommand"_s, raumId, leuchten);
}

void SicherheitsOperationen::rettungszeichenEntfernen(const QString &leuchteId)
{
    const auto &proRaum = m_n.zustand().leuchtenProRaum;
    for (auto it = proRaum.cbegin(); it != proRaum.cend(); ++it)
        for (const LeuchtenInstanz &l : it.value())
            if (l.id == leuchteId) {
                const QString raumId = it.key();
                const LeuchtenInstanz leuchte = l;
                entfernen(u"RettungszeichenEntfernenCommand"_s, raumId, leuchte);
                m_n.aendere(
                    [](ZeichenZustand &z) { z.auswahl.leere(ElementArt::rettungszeichen); });
                return;
            }
}

namespace {

void reiheAnhaengen(ZeichenZustandNotifier &n, const SicherheitsReihe &r)
{
    n.aendere([&](ZeichenZustand &z) { z.notleuchteReihen.append(r); });
}

void reiheWegnehmen(ZeichenZustandNotifier &n, const SicherheitsReihe &r)
{
    n.aendere([&](ZeichenZustand &z) {
        z.notleuchteReihen.removeIf([&](const SicherheitsReihe &x) { return x.id == r.id; });
    });
}

} // namespace

void SicherheitsOperationen::notleuchteReiheHinzufuegen(const SicherheitsReihe &reihe)
{
    m_n.commandAusfuehren(paarCommand<SicherheitsReihe>(
        u"NotleuchteReiheHinzufuegenCommand"_s, reihe, reiheAnhaengen, reiheWegnehmen));
}

void SicherheitsOperationen::notleuchteReiheEntfernen(const QString &reiheId)
{
    for (const SicherheitsReihe &r : m_n.zustand().notleuchteReihen)
        if (r.id == reiheId) {
            m_n.commandAusfuehren(paarCommand<SicherheitsReihe>(
                u"NotleuchteReiheEntfernenCommand"_s, r, reiheWegnehmen, reiheAnhaengen));
            return;
        }
}

void SicherheitsOperationen::rzlReiheHinzufuegen(const SicherheitsReihe &reihe)
{
    m_n.aendere([&](ZeichenZustand &z) { z.rzlReihen.append(reihe); });
}

void SicherheitsOperationen::rzlReiheEntfernen(const QString &reiheId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.rzlReihen.removeIf([&](const SicherheitsReihe &r) { return r.id == reiheId; });
    });
}
