#include "provider/zeichnen/SchnittZug.h"

#include "logik/plan/Ansicht.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/projekt/EtageModel.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenEnums.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

struct Hoehe
{
    QString raumId;
    QString id;
    double vorher = 0;
    double nachher = 0;
};

struct Neigung
{
    QString id;
    double vorherGrad = 0;
    double nachherGrad = 0;
    double vorherDrehung = 0;
    double nachherDrehung = 0;
};

struct Decke
{
    projekte::KnotenPfad etage;
    double vorher = 0;
    double nachher = 0;
};

// The edge an opening sits on: start, unit direction and length in drawing units.
struct Kante
{
    QPointF start;
    QPointF richtung;
    double laenge = 0;
};

std::optional<Kante> kanteVon(const QList<QPointF> &umriss, int kanteIndex)
{
    const qsizetype n = umriss.size();
    if (n < 2)
        return std::nullopt;
    const qsizetype i = ((kanteIndex % n) + n) % n;
    const QPointF a = umriss[i];
    const QPointF b = umriss[(i + 1) % n];
    const double l = QLineF(a, b).length();
    return Kante {a, l > 1 ? (b - a) / l : QPointF(), l};
}

struct KoerperNeigung
{
    projekte::KnotenPfad etage;
    ElementArt art = ElementArt::moebel;
    QString id;
    // about x (seen from east or west), else about y
    bool umX = false;
    double vorherGrad = 0;
    double nachherGrad = 0;
};

template <typename T> void neigungIn(QList<T> &liste, const QString &id, bool umX, double grad)
{
    for (T &x : liste)
        if (x.id == id)
            (umX ? x.rotationXGrad : x.rotationYGrad) = grad;
}

void koerperNeigungSetzen(ZeichenZustandNotifier &n, const KoerperNeigung &k, double grad)
{
    n.schreibeEtage(k.etage, [k, grad](EtageModel &e) {
        if (k.art == ElementArt::moebel)
            neigungIn(e.moebel, k.id, k.umX, grad);
        else
            neigungIn(e.sanitaer, k.id, k.umX, grad);
    });
}

// Seen from east or west a body tilts about x, else about y.
bool kipptUmX(schnitt::Richtung r)
{
    return r == schnitt::Richtung::ost || r == schnitt::Richtung::west;
}

struct KoerperGroesse
{
    projekte::KnotenPfad etage;
    ElementArt art = ElementArt::moebel;
    QString id;
    SchnittZug::Koerper vorher;
    SchnittZug::Koerper nachher;
};

template <typename T>
void koerperIn(QList<T> &liste, const QString &id, const SchnittZug::Koerper &k)
{
    for (T &x : liste)
        if (x.id == id) {
            x.positionM = k.positionM;
            x.breiteM = k.breiteM;
            x.tiefeM = k.tiefeM;
            x.hoeheM = k.hoeheM;
            x.bodenabstandM = k.bodenabstandM;
        }
}

void koerperSetzen(ZeichenZustandNotifier &n, const KoerperGroesse &g, const SchnittZug::Koerper &k)
{
    n.schreibeEtage(g.etage, [art = g.art, id = g.id, k](EtageModel &e) {
        if (art == ElementArt::moebel)
            koerperIn(e.moebel, id, k);
        else
            koerperIn(e.sanitaer, id, k);
    });
}

void deckeSetzen(ZeichenZustandNotifier &n, const projekte::KnotenPfad &etage, double hoeheM)
{
    n.schreibeEtage(etage, [hoeheM](EtageModel &e) { e.deckenhoehe = hoeheM; });
}

} // namespace

std::optional<SchnittZug>
SchnittZug::greifen(const ZeichenZustand &z, const schnitt::Eingabe &e, QPointF q, double skala)
{
    SchnittZug zug;
    zug.m_druck = q;
    zug.m_skala = skala > 0 ? skala : 1;
    // a floor stored without its height draws the standard one
    const double decke = schnitt::effRaumHoeheM(e) > 0 ? schnitt::effRaumHoeheM(e) : 2.8;
    if (auto groesse = groesseGreifen(z, e, q, zug.m_skala)) {
        groesse->m_druck = q;
        groesse->m_skala = zug.m_skala;
        return groesse;
    }
    if (auto neigung = neigungGreifen(z, e, q, zug.m_skala, decke)) {
        neigung->m_druck = q;
        neigung->m_skala = zug.m_skala;
        return neigung;
    }
    for (const schnitt::Objekt &o : schnitt::hitTestObjekte(e, q)) {
        if (o.typ != u"leuchte"_s)
            continue;
        for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
            for (const LeuchtenInstanz &l : *it) {
                if (l.id != o.instanzId)
                    continue;
                zug.m_art = Art::leuchte;
                zug.m_raumId = it.key();
                zug.m_leuchteId = l.id;
                zug.m_start = schnitt::leuchtenHoeheM(l.montagehoeheM, decke);
                zug.m_jetzt = zug.m_start;
                zug.m_unten = 0;
                zug.m_oben = decke;
                return zug;
            }
    }
    for (const schnitt::OeffnungsTreffer &t : schnitt::hitTestOeffnungen(e, q)) {
        const QList<WandOeffnung> liste = e.raumOeffnungen.value(t.raumId);
        const auto o = std::ranges::find(liste, t.oeffnungId, &WandOeffnung::id);
        if (o == liste.cend())
            continue;
        zug.m_art = Art::oeffnung;
        zug.m_richtung = e.richtung;
        zug.m_raumId = t.raumId;
        zug.m_leuchteId = o->id;
        zug.m_oeffnungen = liste;
        for (const schnitt::Raum &r : e.raeume)
            if (r.id == t.raumId)
                zug.m_umriss = r.punkte;
        zug.m_start = o->bruestungshoeheM;
        zug.m_jetzt = zug.m_start;
        zug.m_unten = 0;
        // a door keeps its sill
        zug.m_oben = o->typ == WandOeffnungsTyp::tuer ? o->bruestungshoeheM : bruestungMaxM;
        if (o->typ == WandOeffnungsTyp::tuer)
            zug.m_unten = o->bruestungshoeheM;
        zug.m_startPosition = o->positionEntlangM;
        zug.m_position = o->positionEntlangM;
        // the mirrored copy across the wall goes along, so the pair stays one opening
        if (o->kopplungsId && !o->kopplungsId->isEmpty())
            for (auto it = e.raumOeffnungen.cbegin(); it != e.raumOeffnungen.cend(); ++it) {
                if (it.key() == t.raumId || !std::ranges::any_of(*it, [&](const WandOeffnung &x) {
                        return x.kopplungsId == o->kopplungsId;
                    }))
                    continue;
                zug.m_partnerRaumId = it.key();
                zug.m_partnerOeffnungen = *it;
                for (const schnitt::Raum &r : e.raeume)
                    if (r.id == it.key())
                        zug.m_partnerUmriss = r.punkte;
                break;
            }
        return zug;
    }
    if (!schnitt::hitTestDecke(e, q))
        return std::nullopt;
    zug.m_art = Art::decke;
    zug.m_start = decke;
    zug.m_jetzt = decke;
    zug.m_unten = std::min(deckeMinM, decke);
    zug.m_oben = std::max(deckeMaxM, decke);
    return zug;
}

std::optional<SchnittZug> SchnittZug::neigungGreifen(
    const ZeichenZustand &z, const schnitt::Eingabe &e, QPointF q, double skala, double decke)
{
    if (z.aktiverTransformMode != TransformMode::rotate)
        return std::nullopt;
    const auto amGriff = [&](QPointF drehpunkt, double winkelGrad) {
        const double w = winkelGrad * std::numbers::pi / 180;
        const QPointF griff = drehpunkt + QPointF(std::sin(w), std::cos(w)) * neigungsGriffAbstand;
        return QLineF(griff, q).length() * skala < neigungsGriffAbstand;
    };
    if (const auto ref = z.auswahl.von(ElementArt::leuchte))
        for (const LeuchtenInstanz &l : z.leuchtenProRaum.value(ref->ortId)) {
            if (l.id != ref->id)
                continue;
            // a luminaire without a mounting height hangs at the ceiling and turns there
            const QPointF drehpunkt {
                schnitt::projiziere(l.position * plan::einheitenProMeter, e.richtung),
                -schnitt::leuchtenHoeheM(l.montagehoeheM, decke) * plan::einheitenProMeter};
            if (!amGriff(drehpunkt, l.neigungTilt))
                break;
            SchnittZug zug;
            zug.m_art = Art::neigung;
            zug.m_raumId = ref->ortId;
            zug.m_leuchteId = l.id;
            zug.m_drehpunkt = drehpunkt;
            zug.m_start = l.neigungTilt;
            zug.m_jetzt = l.neigungTilt;
            zug.m_startDrehung = l.rotationZ;
            zug.m_jetztDrehung = l.rotationZ;
            return zug;
        }
    // a body turns about its middle as the section draws it, about x seen from east or west
    const bool seitlich = kipptUmX(e.richtung);
    const auto koerper = [&](ElementArt art, const auto &liste) -> std::optional<SchnittZug> {
        const auto ref = z.auswahl.von(art);
        if (!ref)
            return std::nullopt;
        const QString typ = art == ElementArt::moebel ? u"moebel"_s : u"sanitaer"_s;
        for (const auto &k : liste) {
            if (k.id != ref->id)
                continue;
            for (const schnitt::Objekt &o : schnitt::objektGeometrien(e)) {
                if (o.instanzId != k.id || o.typ != typ)
                    continue;
                const double winkel = seitlich ? k.rotationXGrad : k.rotationYGrad;
                if (!amGriff(o.rect.center(), winkel))
                    return std::nullopt;
                SchnittZug zug;
                zug.m_art = Art::neigung;
                zug.m_neigungsArt = art;
                zug.m_raumId = ref->ortId;
                zug.m_leuchteId = k.id;
                zug.m_drehpunkt = o.rect.center();
                zug.m_start = winkel;
                zug.m_jetzt = winkel;
                zug.m_richtung = e.richtung;
                return zug;
            }
        }
        return std::nullopt;
    };
    if (auto zug = koerper(ElementArt::moebel, e.moebel))
        return zug;
    return z.auswahl.hat(ElementArt::moebel) ? std::nullopt
                                             : koerper(ElementArt::sanitaer, e.sanitaer);
}

std::optional<SchnittZug> SchnittZug::groesseGreifen(const ZeichenZustand &z,
                                                     const schnitt::Eingabe &e,
                                                     QPointF q,
                                                     double skala)
{
    if (z.aktiverTransformMode != TransformMode::scale)
        return std::nullopt;
    const ElementArt art =
        z.auswahl.hat(ElementArt::moebel) ? ElementArt::moebel : ElementArt::sanitaer;
    const auto ref = z.auswahl.von(art);
    if (!ref)
        return std::nullopt;
    const QString typ = art == ElementArt::moebel ? u"moebel"_s : u"sanitaer"_s;
    const auto koerper = [&](const auto &liste) -> std::optional<SchnittZug> {
        for (const auto &k : liste) {
            if (k.id != ref->id)
                continue;
            for (const schnitt::Objekt &o : schnitt::objektGeometrien(e)) {
                if (o.instanzId != k.id || o.typ != typ)
                    continue;
                const QRectF r = o.rect;
                const std::array<QPointF, 4> ecken {
                    r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
                for (std::size_t i = 0; i < ecken.size(); ++i) {
                    if (QLineF(ecken[i], q).length() * skala >= groessenGriffPx)
                        continue;
                    SchnittZug zug;
                    zug.m_art = Art::groesse;
                    zug.m_neigungsArt = art;
                    zug.m_raumId = ref->ortId;
                    zug.m_leuchteId = k.id;
                    zug.m_richtung = e.richtung;
                    // the corner across stays where it is
                    zug.m_anker = ecken[ecken.size() - 1 - i];
                    // a body turned mostly across the section shows its depth along it
                    const double w = k.winkelGrad * std::numbers::pi / 180;
                    zug.m_entlangBreite =
                        (std::abs(std::cos(w)) >= std::abs(std::sin(w))) != kipptUmX(e.richtung);
                    zug.m_koerperStart = {
                        k.positionM, k.breiteM, k.tiefeM, k.hoeheM, k.bodenabstandM};
                    zug.m_koerperJetzt = zug.m_koerperStart;
                    return zug;
                }
                return std::nullopt;
            }
        }
        return std::nullopt;
    };
    return art == ElementArt::moebel ? koerper(e.moebel) : koerper(e.sanitaer);
}

bool SchnittZug::bewegen(QPointF q)
{
    if (!m_bewegt && QLineF(q, m_druck).length() * m_skala < schwellePx)
        return false;
    m_bewegt = true;
    if (m_art == Art::groesse) {
        constexpr double e = plan::einheitenProMeter;
        const double links = std::min(m_anker.x(), q.x());
        const double rechts = std::max(m_anker.x(), q.x());
        // the section's y grows downwards, the floor's base line at 0
        const double unten = std::min(std::max(m_anker.y(), q.y()), 0.0);
        const double oben = std::min(m_anker.y(), q.y());
        Koerper k = m_koerperStart;
        const double breite = std::max((rechts - links) / e, koerperMinM);
        (m_entlangBreite ? k.breiteM : k.tiefeM) = breite;
        k.hoeheM = std::max((unten - oben) / e, koerperMinM);
        k.bodenabstandM = -unten / e;
        // the middle moves along the section's axis only
        const QPointF achse(schnitt::projiziere({1, 0}, m_richtung),
                            schnitt::projiziere({0, 1}, m_richtung));
        const double mitteJetzt = schnitt::projiziere(m_koerperStart.positionM, m_richtung);
        k.positionM += achse * ((links + rechts) / 2 / e - mitteJetzt);
        if (k == m_koerperJetzt)
            return false;
        m_koerperJetzt = k;
        return true;
    }
    if (m_art == Art::neigung) {
        // 0 with the pointer straight below, growing towards the section's growing axis; past
        // straight down on the other side the luminaire faces the other way
        const double a =
            std::atan2(q.x() - m_drehpunkt.x(), q.y() - m_drehpunkt.y()) * 180 / std::numbers::pi;
        const bool leuchte = m_neigungsArt == ElementArt::leuchte;
        const double neigung = leuchte ? std::min(std::abs(a), 180.0) : std::clamp(a, -90.0, 90.0);
        const double drehung =
            !leuchte || a >= 0 ? m_startDrehung : std::fmod(m_startDrehung + 180, 360);
        if (neigung == m_jetzt && drehung == m_jetztDrehung)
            return false;
        m_jetzt = neigung;
        m_jetztDrehung = drehung;
        return true;
    }
    // the whole offset from the press, upwards positive
    const double neu =
        std::clamp(m_start - (q.y() - m_druck.y()) / plan::einheitenProMeter, m_unten, m_oben);
    double position = m_position;
    if (m_art == Art::oeffnung) {
        const double ds = (q.x() - m_druck.x()) / plan::einheitenProMeter;
        const auto o = std::ranges::find(m_oeffnungen, m_leuchteId, &WandOeffnung::id);
        const auto kante =
            o != m_oeffnungen.cend() ? kanteVon(m_umriss, o->kanteIndex) : std::optional<Kante>();
        if (!kante) {
            position = m_startPosition + ds;
        } else {
            // a wall at an angle to the section moves further along itself than the pointer
            const double c =
                kante->laenge > 1 ? schnitt::projiziere(kante->richtung, m_richtung) : 0;
            position = m_startPosition + (std::abs(c) > 0.001 ? ds / c : ds);
            const double halb = o->breiteM / 2;
            const double fern = kante->laenge / plan::einheitenProMeter - halb;
            position = fern > halb ? std::clamp(position, halb, fern) : halb;
        }
    }
    if (neu == m_jetzt && position == m_position)
        return false;
    m_jetzt = neu;
    m_position = position;
    return true;
}

void SchnittZug::zeigeIn(schnitt::Eingabe &e) const
{
    if (m_art == Art::groesse) {
        if (m_neigungsArt == ElementArt::moebel)
            koerperIn(e.moebel, m_leuchteId, m_koerperJetzt);
        else
            koerperIn(e.sanitaer, m_leuchteId, m_koerperJetzt);
        return;
    }
    if (m_art != Art::neigung)
        return;
    if (m_neigungsArt == ElementArt::moebel) {
        neigungIn(e.moebel, m_leuchteId, kipptUmX(e.richtung), m_jetzt);
        return;
    }
    if (m_neigungsArt == ElementArt::sanitaer) {
        neigungIn(e.sanitaer, m_leuchteId, kipptUmX(e.richtung), m_jetzt);
        return;
    }
    for (LeuchtenInstanz &l : e.leuchten)
        if (l.id == m_leuchteId) {
            l.neigungTilt = m_jetzt;
            l.rotationZ = m_jetztDrehung;
        }
}

QList<WandOeffnung> SchnittZug::oeffnungenJetzt() const
{
    QList<WandOeffnung> liste = m_oeffnungen;
    for (WandOeffnung &o : liste)
        if (o.id == m_leuchteId) {
            o.positionEntlangM = m_position;
            o.bruestungshoeheM = m_jetzt;
        }
    return liste;
}

std::unique_ptr<CanvasCommand>
SchnittZug::schritt(const std::optional<projekte::KnotenPfad> &etage) const
{
    if (m_art == Art::oeffnung)
        return oeffnungsSchritt();
    if (m_art == Art::groesse) {
        if (!m_bewegt || m_koerperJetzt == m_koerperStart || !etage)
            return nullptr;
        return paarCommand<KoerperGroesse>(
            u"KoerperGroesseImSchnittCommand"_s,
            {*etage, m_neigungsArt, m_leuchteId, m_koerperStart, m_koerperJetzt},
            [](ZeichenZustandNotifier &n, const KoerperGroesse &k) {
                koerperSetzen(n, k, k.nachher);
            },
            [](ZeichenZustandNotifier &n, const KoerperGroesse &k) {
                koerperSetzen(n, k, k.vorher);
            });
    }
    if (m_art == Art::neigung) {
        if (!m_bewegt || (m_jetzt == m_start && m_jetztDrehung == m_startDrehung))
            return nullptr;
        if (m_neigungsArt != ElementArt::leuchte) {
            if (!etage)
                return nullptr;
            return paarCommand<KoerperNeigung>(
                u"KoerperNeigenImSchnittCommand"_s,
                {*etage, m_neigungsArt, m_leuchteId, kipptUmX(m_richtung), m_start, m_jetzt},
                [](ZeichenZustandNotifier &n, const KoerperNeigung &k) {
                    koerperNeigungSetzen(n, k, k.nachherGrad);
                },
                [](ZeichenZustandNotifier &n, const KoerperNeigung &k) {
                    koerperNeigungSetzen(n, k, k.vorherGrad);
                });
        }
        return paarCommand<Neigung>(
            u"LeuchteNeigenImSchnittCommand"_s,
            {m_leuchteId, m_start, m_jetzt, m_startDrehung, m_jetztDrehung},
            [](ZeichenZustandNotifier &n, const Neigung &x) {
                n.leuchtenEigenschaften().leuchtenInstanzDrehungSetzen(
                    x.id, x.nachherDrehung, x.nachherGrad, std::nullopt);
            },
            [](ZeichenZustandNotifier &n, const Neigung &x) {
                n.leuchtenEigenschaften().leuchtenInstanzDrehungSetzen(
                    x.id, x.vorherDrehung, x.vorherGrad, std::nullopt);
            });
    }
    if (!m_bewegt || m_jetzt == m_start)
        return nullptr;
    if (m_art == Art::leuchte)
        return paarCommand<Hoehe>(
            u"LeuchteHoeheImSchnittCommand"_s,
            {m_raumId, m_leuchteId, m_start, m_jetzt},
            [](ZeichenZustandNotifier &n, const Hoehe &h) {
                n.leuchtenEigenschaften().leuchteMontagehoeheSetzen(h.raumId, h.id, h.nachher);
            },
            [](ZeichenZustandNotifier &n, const Hoehe &h) {
                n.leuchtenEigenschaften().leuchteMontagehoeheSetzen(h.raumId, h.id, h.vorher);
            });
    if (!etage)
        return nullptr;
    return paarCommand<Decke>(
        u"DeckenhoeheImSchnittCommand"_s,
        {*etage, m_start, m_jetzt},
        [](ZeichenZustandNotifier &n, const Decke &d) { deckeSetzen(n, d.etage, d.nachher); },
        [](ZeichenZustandNotifier &n, const Decke &d) { deckeSetzen(n, d.etage, d.vorher); });
}

std::unique_ptr<CanvasCommand> SchnittZug::oeffnungsSchritt() const
{
    if (!m_bewegt || (m_jetzt == m_start && m_position == m_startPosition))
        return nullptr;
    OeffnungsAenderung a;
    a.raumId = m_raumId;
    a.vorher = m_oeffnungen;
    a.nachher = oeffnungenJetzt();
    const auto o = std::ranges::find(a.nachher, m_leuchteId, &WandOeffnung::id);
    const auto kante = o != a.nachher.cend() ? kanteVon(m_umriss, o->kanteIndex) : std::nullopt;
    if (m_partnerRaumId && kante) {
        constexpr double e = plan::einheitenProMeter;
        const QPointF mitte = kante->start + kante->richtung * m_position * e;
        QList<WandOeffnung> partner = m_partnerOeffnungen;
        for (WandOeffnung &x : partner) {
            if (x.kopplungsId != o->kopplungsId)
                continue;
            if (const auto k = kanteVon(m_partnerUmriss, x.kanteIndex))
                x.positionEntlangM = std::clamp(
                    QPointF::dotProduct(mitte - k->start, k->richtung) / e, 0.0, k->laenge / e);
            x.bruestungshoeheM = o->bruestungshoeheM;
        }
        a.nachbarRaumId = m_partnerRaumId;
        a.nachbarVorher = m_partnerOeffnungen;
        a.nachbarNachher = partner;
    }
    return OeffnungsOperationen::command(a);
}
