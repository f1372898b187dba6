#include "provider/zeichnen/LeuchtenZugOperationen.h"

#include "logik/zeichnen/ZeichenGeometrie.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QHash>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;
using zeichnen::aufZehntelMeter;
using zeichnen::einheitenProMeter;

namespace {

struct ZugVerschiebung
{
    LeuchtenPositionen alt;
    LeuchtenPositionen neu;
};

struct FeldWerte
{
    QString raumId;
    double LeuchtenInstanz::*feld;
    QHash<QString, double> alt;
    QHash<QString, double> neu;
};

double aufVollkreis(double grad)
{
    const double r = std::fmod(grad, 360.0);
    return r < 0 ? r + 360.0 : r;
}

// A group or selection moves as a whole: the step keeps where each placement was and one
// shift, not a second position per placement.
struct ZugVersatz
{
    LeuchtenPositionen alt;
    QPointF versatzM;
};

// Placements moved together differ in their shift only by rounding.
constexpr double versatzToleranzM = 1e-9;

struct GruppeImRaum
{
    QString raumId;
    QList<LeuchtenInstanz> leuchten;
};

// The outline a placement is listed under, its room's or its zone's, in drawing units; none
// for a key the open floor does not draw, which then limits nothing.
const QList<QPointF> *umriss(const ZeichenZustand &z, const QString &raumId)
{
    for (const QList<CadPolygon> *liste : {&z.raumPolygone, &z.zonenPolygone})
        for (const CadPolygon &p : *liste)
            if (p.id == raumId && p.punkte.size() >= 3)
                return &p.punkte;
    return nullptr;
}

// A drag keeps a placement inside the room it is listed in: outside, it would be calculated
// and taken off for a room it does not light. One that already lay outside may move back.
bool bleibtImRaum(const ZeichenZustand &z, const QString &raumId, QPointF altM, QPointF neuM)
{
    const QList<QPointF> *u = umriss(z, raumId);
    return !u || zeichnen::punktInPolygon(neuM * einheitenProMeter, *u)
        || !zeichnen::punktInPolygon(altM * einheitenProMeter, *u);
}

const QString raumGrenzeHinweis = u"Leuchten bleiben beim Ziehen in ihrem Raum."_s;

} // namespace

LeuchtenPositionen LeuchtenZugOperationen::positionen(const Auswahl &auswahl) const
{
    LeuchtenPositionen p;
    const auto &proRaum = m_n.zustand().leuchtenProRaum;
    for (auto it = proRaum.cbegin(); it != proRaum.cend(); ++it)
        for (const LeuchtenInstanz &l : it.value())
            if (auswahl(l))
                p[it.key()].insert(l.id, l.position);
    return p;
}

LeuchtenPositionen LeuchtenZugOperationen::jetzigePositionen(const LeuchtenPositionen &von) const
{
    LeuchtenPositionen p;
    const auto &proRaum = m_n.zustand().leuchtenProRaum;
    for (auto raum = von.cbegin(); raum != von.cend(); ++raum)
        for (const LeuchtenInstanz &l : proRaum.value(raum.key()))
            if (raum.value().contains(l.id))
                p[raum.key()].insert(l.id, l.position);
    return p;
}

void LeuchtenZugOperationen::imZustandSetzen(const LeuchtenPositionen &positionen)
{
    m_n.aendere([&](ZeichenZustand &z) {
        for (auto raum = positionen.cbegin(); raum != positionen.cend(); ++raum) {
            const auto liste = z.leuchtenProRaum.find(raum.key());
            if (liste == z.leuchtenProRaum.end())
                continue;
            for (LeuchtenInstanz &l : *liste)
                if (const auto p = raum.value().constFind(l.id); p != raum.value().constEnd())
                    l.position = *p;
        }
    });
}

QPointF LeuchtenZugOperationen::verschieben(const Auswahl &auswahl, QPointF anker, QPointF zeigerM)
{
    const QPointF d = aufZehntelMeter(zeigerM - anker);
    if (d.isNull())
        return {};
    const ZeichenZustand &jetzt = m_n.zustand();
    for (auto it = jetzt.leuchtenProRaum.cbegin(); it != jetzt.leuchtenProRaum.cend(); ++it)
        for (const LeuchtenInstanz &l : it.value())
            if (auswahl(l) && !bleibtImRaum(jetzt, it.key(), l.position, l.position + d)) {
                // the whole step or none: the layout of a group stays as it was drawn
                grenzeMelden();
                return {};
            }
    m_n.aendere([&](ZeichenZustand &z) {
        for (QList<LeuchtenInstanz> &liste : z.leuchtenProRaum)
            for (LeuchtenInstanz &l : liste)
                if (auswahl(l))
                    l.position += d;
    });
    return d;
}

void LeuchtenZugOperationen::grenzeMelden()
{
    if (std::exchange(m_grenzeGemeldet, true))
        return;
    m_n.melde(raumGrenzeHinweis);
}

void LeuchtenZugOperationen::beenden()
{
    const std::optional<LeuchtenPositionen> &start = m_zug.start();
    const std::optional<LeuchtenPositionen> ende =
        start ? std::optional(jetzigePositionen(*start)) : std::nullopt;
    m_zug.beenden(
        ende,
        [this](const LeuchtenPositionen &s) { imZustandSetzen(s); },
        [this](const LeuchtenPositionen &s, const LeuchtenPositionen &e) {
            ZugVerschiebung v;
            std::optional<QPointF> gemeinsam;
            bool einheitlich = true;
            int bewegt = 0;
            for (auto raum = e.cbegin(); raum != e.cend(); ++raum)
                for (auto p = raum.value().cbegin(); p != raum.value().cend(); ++p)
                    if (const QPointF alt = s.value(raum.key()).value(p.key()); alt != *p) {
                        v.alt[raum.key()].insert(p.key(), alt);
                        v.neu[raum.key()].insert(p.key(), *p);
                        const QPointF d = *p - alt;
                        ++bewegt;
                        if (!gemeinsam)
                            gemeinsam = d;
                        einheitlich = einheitlich
                            && std::abs(d.x() - gemeinsam->x()) < versatzToleranzM
                            && std::abs(d.y() - gemeinsam->y()) < versatzToleranzM;
                    }
            // A single placement keeps its exact end, which lies on the absolute grid.
            if (bewegt > 1 && einheitlich) {
                m_n.commandAusfuehren(paarCommand<ZugVersatz>(
                    u"LeuchteVerschiebenCommand"_s,
                    {std::move(v.alt), *gemeinsam},
                    [](ZeichenZustandNotifier &n, const ZugVersatz &d) {
                        LeuchtenOperationen {n}.versetzenIntern(d.alt, d.versatzM);
                    },
                    [](ZeichenZustandNotifier &n, const ZugVersatz &d) {
                        LeuchtenOperationen {n}.positionenSetzenIntern(d.alt);
                    }));
                return;
            }
            m_n.commandAusfuehren(paarCommand<ZugVerschiebung>(
                u"LeuchteVerschiebenCommand"_s,
                std::move(v),
                [](ZeichenZustandNotifier &n, const ZugVerschiebung &d) {
                    LeuchtenOperationen {n}.positionenSetzenIntern(d.neu);
                },
                [](ZeichenZustandNotifier &n, const ZugVerschiebung &d) {
                    LeuchtenOperationen {n}.positionenSetzenIntern(d.alt);
                }));
        });
}

void LeuchtenZugOperationen::leuchtenDragStarten(const QString &raumId,
                                                 const QString &leuchteId,
                                                 QPointF zeiger)
{
    const QPointF p = zeiger / einheitenProMeter;
    std::optional<QPointF> position;
    for (const LeuchtenInstanz &l : m_n.zustand().leuchtenProRaum.value(raumId))
        if (l.id == leuchteId) {
            position = l.position;
            break;
        }
    const QPointF griff = position ? aufZehntelMeter(p - *position) : QPointF();
    m_grenzeGemeldet = false;
    LeuchtenPositionen start;
    if (position)
        start[raumId].insert(leuchteId, *position);
    m_zug.starten(start);
    m_n.aendere([&](ZeichenZustand &z) {
        z.zug = ElementZug {{ElementArt::leuchte, leuchteId, raumId}, std::nullopt, griff};
    });
}

void LeuchtenZugOperationen::leuchtenDragBewegen(QPointF zeiger)
{
    const ZeichenZustand &jetzt = m_n.zustand();
    if (!jetzt.zug || jetzt.zug->ziel.art != ElementArt::leuchte || !jetzt.zug->griffM)
        return;
    const ElementRef ort = jetzt.zug->ziel;
    const QPointF neu = aufZehntelMeter(zeiger / einheitenProMeter - *jetzt.zug->griffM);
    for (const LeuchtenInstanz &l : jetzt.leuchtenProRaum.value(ort.ortId))
        if (l.id == ort.id && !bleibtImRaum(jetzt, ort.ortId, l.position, neu)) {
            grenzeMelden();
            return;
        }
    m_n.aendere([&](ZeichenZustand &z) {
        const auto liste = z.leuchtenProRaum.find(ort.ortId);
        if (liste == z.leuchtenProRaum.end())
            return;
        for (LeuchtenInstanz &l : *liste)
            if (l.id == ort.id)
                l.position = neu;
    });
}

void LeuchtenZugOperationen::leuchtenDragBeenden()
{
    const auto &zug = m_n.zustand().zug;
    if (zug && zug->ziel.art == ElementArt::leuchte)
        beenden();
    else
        m_zug.abbrechen();
    m_n.aendere([](ZeichenZustand &z) { zeichnen::leereZug(z, ElementArt::leuchte); });
}

void LeuchtenZugOperationen::leuchtenGruppeDragStarten(const QString &gruppenId, QPointF zeiger)
{
    m_zug.starten(positionen([&](const LeuchtenInstanz &l) { return l.gruppenId == gruppenId; }));
    m_grenzeGemeldet = false;
    m_n.aendere([&](ZeichenZustand &z) {
        z.dragGruppe = GruppenZug {gruppenId, zeiger / einheitenProMeter};
    });
}

void LeuchtenZugOperationen::leuchtenGruppeDragBewegen(QPointF zeiger)
{
    const std::optional<GruppenZug> zug = m_n.zustand().dragGruppe;
    if (!zug)
        return;
    const QPointF d =
        verschieben([&](const LeuchtenInstanz &l) { return l.gruppenId == zug->gruppenId; },
                    zug->ankerM,
                    zeiger / einheitenProMeter);
    if (!d.isNull())
        m_n.aendere([&](ZeichenZustand &z) { z.dragGruppe->ankerM += d; });
}

void LeuchtenZugOperationen::leuchtenGruppeDragBeenden()
{
    if (m_n.zustand().dragGruppe)
        beenden();
    else
        m_zug.abbrechen();
    m_n.aendere([](ZeichenZustand &z) { z.dragGruppe.reset(); });
}

void LeuchtenZugOperationen::mehrfachLeuchtenDragStarten(QPointF zeiger)
{
    const QSet<QString> ids = m_n.zustand().ausgewaehlteLeuchtenIds;
    m_zug.starten(positionen([&](const LeuchtenInstanz &l) { return ids.contains(l.id); }));
    m_grenzeGemeldet = false;
    m_n.aendere([&](ZeichenZustand &z) { z.dragMehrfachLetztePos = zeiger / einheitenProMeter; });
}

void LeuchtenZugOperationen::mehrfachLeuchtenDragBewegen(QPointF zeiger)
{
    const ZeichenZustand &jetzt = m_n.zustand();
    if (!jetzt.dragMehrfachLetztePos)
        return;
    const QSet<QString> ids = jetzt.ausgewaehlteLeuchtenIds;
    const QPointF d = verschieben([&](const LeuchtenInstanz &l) { return ids.contains(l.id); },
                                  *jetzt.dragMehrfachLetztePos,
                                  zeiger / einheitenProMeter);
    if (!d.isNull())
        m_n.aendere([&](ZeichenZustand &z) { *z.dragMehrfachLetztePos += d; });
}

void LeuchtenZugOperationen::mehrfachLeuchtenDragBeenden()
{
    if (m_n.zustand().dragMehrfachLetztePos)
        beenden();
    else
        m_zug.abbrechen();
    m_n.aendere([](ZeichenZustand &z) { z.dragMehrfachLetztePos.reset(); });
}

void LeuchtenZugOperationen::leuchtenGruppeEntfernen(const QString &gruppenId)
{
    QList<GruppeImRaum> betroffen;
    const auto &proRaum = m_n.zustand().leuchtenProRaum;
    for (auto it = proRaum.cbegin(); it != proRaum.cend(); ++it) {
        GruppeImRaum g {it.key(), {}};
        for (const LeuchtenInstanz &l : it.value())
            if (l.gruppenId == gruppenId)
                g.leuchten.append(l);
        if (!g.leuchten.isEmpty())
            betroffen.append(g);
    }
    for (const GruppeImRaum &g : std::as_const(betroffen))
        m_n.commandAusfuehren(paarCommand<GruppeImRaum>(
            u"LeuchtenGruppeEntfernenCommand"_s,
            g,
            [](ZeichenZustandNotifier &n, const GruppeImRaum &d) {
                QSet<QString> ids;
                for (const LeuchtenInstanz &l : d.leuchten)
                    ids.insert(l.id);
                LeuchtenOperationen {n}.leuchtenEntfernenIntern(d.raumId, ids);
            },
            [](ZeichenZustandNotifier &n, const GruppeImRaum &d) {
                LeuchtenOperationen {n}.leuchtenEinfuegenIntern(d.raumId, d.leuchten);
            }));
    m_n.aendere([&](ZeichenZustand &z) {
        for (const GruppeImRaum &g : std::as_const(betroffen))
            z.luxGitter.remove(g.raumId);
        zeichnen::leereAuswaehlung(z);
    });
}

void LeuchtenZugOperationen::aendereAlle(const Auswahl &auswahl,
                                         const std::function<void(LeuchtenInstanz &)> &f)
{
    m_n.aendere([&](ZeichenZustand &z) {
        for (auto it = z.leuchtenProRaum.begin(); it != z.leuchtenProRaum.end(); ++it)
            for (LeuchtenInstanz &l : *it)
                if (auswahl(l)) {
                    const LeuchtenInstanz vorher = l;
                    f(l);
                    // a turned or reoriented placement lights the room differently
                    if (l != vorher)
                        z.veralteteRaumIds.insert(it.key());
                }
    });
    m_n.schreibeEtage([auswahl, f](EtageModel &e) {
        for (RaumModel &r : e.raeume)
            for (LeuchtenInstanz &l : r.leuchten)
                if (auswahl(l))
                    f(l);
    });
}

void LeuchtenZugOperationen::gruppeRotieren(const QString &gruppenId, double winkelGrad)
{
    aendereAlle(
        [gruppenId](const LeuchtenInstanz &l) { return l.gruppenId == gruppenId; },
        [winkelGrad](LeuchtenInstanz &l) { l.rotationZ = aufVollkreis(l.rotationZ + winkelGrad); });
}

void LeuchtenZugOperationen::gruppeMontagehoeheSetzen(const QString &gruppenId, double hoeheM)
{
    // each placement stays below the ceiling of its own room
    m_n.aendere([&](ZeichenZustand &z) {
        for (auto it = z.leuchtenProRaum.begin(); it != z.leuchtenProRaum.end(); ++it)
            for (LeuchtenInstanz &l : *it)
                if (l.gruppenId == gruppenId) {
                    const double vorher = l.montagehoeheM;
                    l.montagehoeheM = montagehoeheImRaum(hoeheM, raumHoeheImZustand(z, it.key()));
                    if (l.montagehoeheM != vorher)
                        z.veralteteRaumIds.insert(it.key());
                }
    });
    const QHash<QString, double> hoehen = [&] {
        QHash<QString, double> h;
        const ZeichenZustand &z = m_n.zustand();
        for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
            h.insert(it.key(), raumHoeheImZustand(z, it.key()));
        return h;
    }();
    m_n.schreibeEtage([gruppenId, hoeheM, hoehen](EtageModel &e) {
        for (RaumModel &r : e.raeume)
            for (LeuchtenInstanz &l : r.leuchten)
                if (l.gruppenId == gruppenId)
                    l.montagehoeheM = montagehoeheImRaum(hoeheM, hoehen.value(r.id));
    });
}

void LeuchtenZugOperationen::gruppeQuerAusrichtenToggle(const QString &gruppenId)
{
    int n = 0;
    int quer = 0;
    for (const QList<LeuchtenInstanz> &liste : m_n.zustand().leuchtenProRaum)
        for (const LeuchtenInstanz &l : liste)
            if (l.gruppenId == gruppenId) {
                ++n;
                quer += l.querAusgerichtet ? 1 : 0;
            }
    if (n == 0)
        return;
    const bool neu = !(2 * quer > n);
    aendereAlle([gruppenId](const LeuchtenInstanz &l) { return l.gruppenId == gruppenId; },
                [neu](LeuchtenInstanz &l) { l.querAusgerichtet = neu; });
}

void LeuchtenZugOperationen::mehrfachWerte(double LeuchtenInstanz::*feld,
                                           const QString &name,
                                           const std::function<double(double)> &neu)
{
    const ZeichenZustand &z = m_n.zustand();
    if (z.ausgewaehlteLeuchtenIds.isEmpty())
        return;
    QList<FeldWerte> raeume;
    for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it) {
        FeldWerte w {it.key(), feld, {}, {}};
        for (const LeuchtenInstanz &l : it.value())
            if (z.ausgewaehlteLeuchtenIds.contains(l.id)) {
                w.alt.insert(l.id, l.*feld);
                w.neu.insert(l.id, neu(l.*feld));
            }
        if (!w.alt.isEmpty())
            raeume.append(w);
    }
    for (const FeldWerte &w : std::as_const(raeume))
        m_n.commandAusfuehren(paarCommand<FeldWerte>(
            name,
            w,
            [](ZeichenZustandNotifier &n, const FeldWerte &d) {
                n.leuchtenZug().werteSetzenIntern(d.raumId, d.feld, d.neu);
            },
            [](ZeichenZustandNotifier &n, const FeldWerte &d) {
                n.leuchtenZug().werteSetzenIntern(d.raumId, d.feld, d.alt);
            }));
}

void LeuchtenZugOperationen::mehrfachLeuchtenDrehen(double winkelGrad)
{
    mehrfachWerte(&LeuchtenInstanz::rotationZ,
                  u"MehrfachLeuchtenDrehenCommand"_s,
                  [winkelGrad](double alt) { return aufVollkreis(alt + winkelGrad); });
}

void LeuchtenZugOperationen::mehrfachLeuchtenHoeheSetzen(double hoeheM)
{
    mehrfachWerte(&LeuchtenInstanz::montagehoeheM,
                  u"MehrfachLeuchtenHoeheSetzenCommand"_s,
                  [hoeheM](double) { return hoeheM; });
}

void LeuchtenZugOperationen::werteSetzenIntern(const QString &raumId,
                                               double LeuchtenInstanz::*feld,
                                               const QHash<QString, double> &werte)
{
    if (werte.isEmpty())
        return;
    m_n.aendere([&](ZeichenZustand &z) {
        const auto liste = z.leuchtenProRaum.find(raumId);
        if (liste == z.leuchtenProRaum.end())
            return;
        for (LeuchtenInstanz &l : *liste)
            if (const auto w = werte.constFind(l.id); w != werte.constEnd() && l.*feld != *w) {
                l.*feld = *w;
                z.veralteteRaumIds.insert(raumId);
            }
    });
    m_n.schreibeRaum(raumId, [feld, werte](RaumModel &r) {
        for (LeuchtenInstanz &l : r.leuchten)
            if (const auto w = werte.constFind(l.id); w != werte.constEnd())
                l.*feld = *w;
    });
}
