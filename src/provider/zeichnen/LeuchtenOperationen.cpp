#include "provider/zeichnen/LeuchtenOperationen.h"

#include "kern/Id.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

struct LeuchtenImRaum
{
    QString raumId;
    QList<LeuchtenInstanz> leuchten;
};

QSet<QString> leuchtenIdsVon(const QList<LeuchtenInstanz> &leuchten)
{
    QSet<QString> ids;
    for (const LeuchtenInstanz &l : leuchten)
        ids.insert(l.id);
    return ids;
}

void leuchtenHinzufuegen(ZeichenZustandNotifier &n, const LeuchtenImRaum &d)
{
    LeuchtenOperationen {n}.leuchtenEinfuegenIntern(d.raumId, d.leuchten);
}

void leuchtenWegnehmen(ZeichenZustandNotifier &n, const LeuchtenImRaum &d)
{
    LeuchtenOperationen {n}.leuchtenEntfernenIntern(d.raumId, leuchtenIdsVon(d.leuchten));
}

void leuchtenSpeichern(ZeichenZustandNotifier &n, const LeuchtenImRaum &d)
{
    LeuchtenOperationen {n}.leuchtenSpeichernIntern(d.raumId, d.leuchten);
}

void leuchtenAusSpeicherNehmen(ZeichenZustandNotifier &n, const LeuchtenImRaum &d)
{
    LeuchtenOperationen {n}.leuchtenAusSpeicherEntfernenIntern(d.raumId,
                                                               leuchtenIdsVon(d.leuchten));
}

std::unique_ptr<CanvasCommand> leuchtenSetzenCommand(const QString &name, LeuchtenImRaum daten)
{
    return paarCommand<LeuchtenImRaum>(
        name, std::move(daten), leuchtenHinzufuegen, leuchtenWegnehmen);
}

struct LeuchtenVerschiebung
{
    LeuchtenPositionen alt;
    LeuchtenPositionen neu;
};

void leuchtenPositionenSetzen(QList<LeuchtenInstanz> &liste,
                              const QHash<QString, QPointF> &positionen)
{
    for (LeuchtenInstanz &l : liste)
        if (const auto it = positionen.constFind(l.id); it != positionen.constEnd())
            l.position = *it;
}

} // namespace

void LeuchtenOperationen::leuchteVorbereitenFuerPlatzierung(const QString &leuchtenId)
{
    m_n.aendere([&](ZeichenZustand &z) { z.pendingLeuchtenId = leuchtenId; });
}

void LeuchtenOperationen::leuchteSetzen(const QString &raumId,
                                        QPointF punktPx,
                                        const QString &leuchtenId,
                                        double montagehoeheM)
{
    LeuchtenInstanz l;
    // Time stamps collide when two placements fall in one tick; UUIDs do not.
    l.id = ids::uuid();
    l.leuchtenId = leuchtenId;
    l.position = punktPx / zeichnen::einheitenProMeter;
    l.montagehoeheM = montagehoeheImRaum(montagehoeheM, raumHoeheImZustand(m_n.zustand(), raumId));
    m_n.commandAusfuehren(leuchtenSetzenCommand(u"LeuchteSetzenCommand"_s, {raumId, {l}}));
}

void LeuchtenOperationen::leuchtenMassenSetzen(const QString &raumId,
                                               const QList<LeuchtenInstanz> &leuchten)
{
    if (leuchten.isEmpty())
        return;
    QList<LeuchtenInstanz> imRaum = leuchten;
    const double raumHoehe = raumHoeheImZustand(m_n.zustand(), raumId);
    for (LeuchtenInstanz &l : imRaum)
        l.montagehoeheM = montagehoeheImRaum(l.montagehoeheM, raumHoehe);
    m_n.commandAusfuehren(
        leuchtenSetzenCommand(u"LeuchtenMassenSetzenCommand"_s, {raumId, imRaum}));
}

void LeuchtenOperationen::leuchtenAnRaumAnhaengen(const QString &raumId,
                                                  const QList<LeuchtenInstanz> &leuchten)
{
    std::optional<projekte::KnotenPfad> pfad = m_n.raumPfad(raumId);
    if (leuchten.isEmpty() || !pfad)
        return;
    pfad->raumId.reset();
    if (pfad == m_n.etagenKontext()) {
        leuchtenMassenSetzen(raumId, leuchten);
        return;
    }
    m_n.commandAusfuehren(paarCommand<LeuchtenImRaum>(u"LeuchtenMassenSetzenCommand"_s,
                                                      {raumId, leuchten},
                                                      leuchtenSpeichern,
                                                      leuchtenAusSpeicherNehmen));
}

void LeuchtenOperationen::leuchtenKopieren()
{
    const ZeichenZustand &z = m_n.zustand();
    QList<LeuchtenInstanz> quelle;
    const auto sammle = [&](auto passt) {
        for (const QList<LeuchtenInstanz> &liste : z.leuchtenProRaum)
            for (const LeuchtenInstanz &l : liste)
                if (passt(l))
                    quelle.append(l);
    };
    if (const auto gruppe = z.auswahl.id(ElementArt::leuchtenGruppe)) {
        sammle([&](const LeuchtenInstanz &l) { return l.gruppenId == gruppe; });
    } else if (const auto leuchte = z.auswahl.von(ElementArt::leuchte)) {
        for (const LeuchtenInstanz &l : z.leuchtenProRaum.value(leuchte->ortId))
            if (l.id == leuchte->id) {
                quelle.append(l);
                break;
            }
    } else if (!z.ausgewaehlteLeuchtenIds.isEmpty()) {
        sammle([&](const LeuchtenInstanz &l) { return z.ausgewaehlteLeuchtenIds.contains(l.id); });
    }
    if (!quelle.isEmpty())
        m_n.aendere([&](ZeichenZustand &neu) { neu.zwischenablage = quelle; });
}

QFuture<Aenderung> LeuchtenOperationen::leuchtenEinfuegen(const QString &raumId, QPointF zielM)
{
    const QList<LeuchtenInstanz> ablage = m_n.zustand().zwischenablage;
    if (ablage.isEmpty())
        return QtFuture::makeReadyFuture(Aenderung {});
    QPointF mitte;
    for (const LeuchtenInstanz &l : ablage)
        mitte += l.position;
    mitte /= static_cast<double>(ablage.size());
    const std::optional<QString> neueGruppe =
        ablage.size() >= 2 ? std::optional(ids::uuid()) : std::nullopt;
    QList<LeuchtenInstanz> kopien;
    for (const LeuchtenInstanz &quelle : ablage) {
        LeuchtenInstanz k;
        k.id = ids::uuid();
        k.leuchtenId = quelle.leuchtenId;
        k.montagehoeheM = quelle.montagehoeheM;
        k.rotationZ = quelle.rotationZ;
        k.kontext = quelle.kontext;
        k.position = zielM + (quelle.position - mitte);
        k.gruppenId = neueGruppe ? neueGruppe : quelle.gruppenId;
        kopien.append(k);
    }
    return m_n.commandAusfuehren(
        leuchtenSetzenCommand(u"LeuchtenEinfuegenCommand"_s, {raumId, kopien}));
}

QFuture<Aenderung> LeuchtenOperationen::leuchteEntfernen(const QString &raumId,
                                                         const QString &leuchteId)
{
    for (const LeuchtenInstanz &l : m_n.zustand().leuchtenProRaum.value(raumId)) {
        if (l.id != leuchteId)
            continue;
        QFuture<Aenderung> gespeichert = m_n.commandAusfuehren(paarCommand<LeuchtenImRaum>(
            u"LeuchteEntfernenCommand"_s, {raumId, {l}}, leuchtenWegnehmen, leuchtenHinzufuegen));
        m_n.aendere([&](ZeichenZustand &z) {
            z.luxGitter.remove(raumId);
            zeichnen::leereAuswaehlung(z);
        });
        return gespeichert;
    }
    return QtFuture::makeReadyFuture(
        Aenderung {Ausgang::keinZiel, u"Die Leuchte ist nicht mehr im Raum."_s});
}

void LeuchtenOperationen::leuchteVerschieben(const QString &leuchteId,
                                             QPointF neuM,
                                             const QString &raumId)
{
    for (const LeuchtenInstanz &l : m_n.zustand().leuchtenProRaum.value(raumId))
        if (l.id == leuchteId) {
            LeuchtenVerschiebung v;
            v.alt[raumId].insert(leuchteId, l.position);
            v.neu[raumId].insert(leuchteId, neuM);
            m_n.commandAusfuehren(paarCommand<LeuchtenVerschiebung>(
                u"LeuchteVerschiebenCommand"_s,
                std::move(v),
                [](ZeichenZustandNotifier &n, const LeuchtenVerschiebung &d) {
                    LeuchtenOperationen {n}.positionenSetzenIntern(d.neu);
                },
                [](ZeichenZustandNotifier &n, const LeuchtenVerschiebung &d) {
                    LeuchtenOperationen {n}.positionenSetzenIntern(d.alt);
                }));
            return;
        }
}

void LeuchtenOperationen::leuchtenEinfuegenIntern(const QString &raumId,
                                                  const QList<LeuchtenInstanz> &leuchten)
{
    if (leuchten.isEmpty())
        return;
    const QSet<QString> ids = leuchtenIdsVon(leuchten);
    const auto einsetzen = [&ids, &leuchten](QList<LeuchtenInstanz> &liste) {
        // A placement comes back once, however often its step is repeated.
        liste.removeIf([&](const LeuchtenInstanz &l) { return ids.contains(l.id); });
        liste.append(leuchten);
    };
    m_n.aendere([&](ZeichenZustand &z) {
        einsetzen(z.leuchtenProRaum[raumId]);
        z.veralteteRaumIds.insert(raumId);
    });
    leuchtenSpeichernIntern(raumId, leuchten);
}

void LeuchtenOperationen::leuchtenEntfernenIntern(const QString &raumId, const QSet<QString> &ids)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.leuchtenProRaum[raumId].removeIf(
            [&](const LeuchtenInstanz &l) { return ids.contains(l.id); });
        z.veralteteRaumIds.insert(raumId);
    });
    leuchtenAusSpeicherEntfernenIntern(raumId, ids);
}

void LeuchtenOperationen::leuchtenSpeichernIntern(const QString &raumId,
                                                  const QList<LeuchtenInstanz> &leuchten)
{
    const QSet<QString> ids = leuchtenIdsVon(leuchten);
    m_n.schreibeRaum(raumId, [ids, leuchten](RaumModel &r) {
        r.leuchten.removeIf([&](const LeuchtenInstanz &l) { return ids.contains(l.id); });
        r.leuchten.append(leuchten);
    });
}

void LeuchtenOperationen::leuchtenAusSpeicherEntfernenIntern(const QString &raumId,
                                                             const QSet<QString> &ids)
{
    m_n.schreibeRaum(raumId, [ids](RaumModel &r) {
        r.leuchten.removeIf([&](const LeuchtenInstanz &l) { return ids.contains(l.id); });
    });
}

void LeuchtenOperationen::positionenSetzenIntern(const LeuchtenPositionen &positionen)
{
    m_n.aendere([&](ZeichenZustand &z) {
        for (auto it = positionen.cbegin(); it != positionen.cend(); ++it) {
            const auto liste = z.leuchtenProRaum.find(it.key());
            if (liste == z.leuchtenProRaum.end())
                continue;
            leuchtenPositionenSetzen(*liste, it.value());
            z.veralteteRaumIds.insert(it.key());
        }
    });
    // One write for all rooms of the floor, however many placements moved.
    m_n.schreibeEtage([positionen](EtageModel &e) {
        for (RaumModel &r : e.raeume)
            if (const auto it = positionen.constFind(r.id); it != positionen.constEnd())
                leuchtenPositionenSetzen(r.leuchten, it.value());
    });
}

void LeuchtenOperationen::versetzenIntern(const LeuchtenPositionen &welche, QPointF versatzM)
{
    const auto versetzen = [welche, versatzM](const QString &raumId,
                                              QList<LeuchtenInstanz> &liste) {
        const auto raum = welche.constFind(raumId);
        if (raum == welche.constEnd())
            return false;
        for (LeuchtenInstanz &l : liste)
            if (raum->contains(l.id))
                l.position += versatzM;
        return true;
    };
    m_n.aendere([&](ZeichenZustand &z) {
        for (auto it = z.leuchtenProRaum.begin(); it != z.leuchtenProRaum.end(); ++it)
            if (versetzen(it.key(), *it))
                z.veralteteRaumIds.insert(it.key());
    });
    m_n.schreibeEtage([versetzen](EtageModel &e) {
        for (RaumModel &r : e.raeume)
            versetzen(r.id, r.leuchten);
    });
}
