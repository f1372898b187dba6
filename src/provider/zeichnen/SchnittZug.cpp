#include "provider/zeichnen/SchnittZug.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/SchnittZugTeile.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// the kinds a section turns (`drehen`) or sizes, in the order of the kinds; the first selected
// one has the handles
std::optional<ElementRef> koerperAuswahl(const ElementAuswahl &auswahl, bool drehen)
{
    for (const plan::ElementArtZeile &zeile : plan::elementArten()) {
        if (zeile.art == ElementArt::leuchte || !zeile.trefferSchnitt
            || !(drehen ? zeile.imSchnitt.drehen : zeile.imSchnitt.skalieren))
            continue;
        if (const auto ref = auswahl.von(zeile.art))
            return ref;
    }
    return std::nullopt;
}

std::optional<QRectF> kastenVon(const schnitt::Eingabe &e, const ElementRef &ref)
{
    for (const schnitt::Objekt &o : schnitt::objektGeometrien(e))
        if (o.instanzId == ref.id && o.art == ref.art)
            return o.rect;
    return std::nullopt;
}

} // namespace

std::optional<SchnittZug> SchnittZug::greifen(
    const ZeichenZustand &z, const schnitt::Eingabe &e, QPointF q, double skala, Zyklus *zyklus)
{
    SchnittZug zug;
    zug.m_druck = q;
    zug.m_skala = skala > 0 ? skala : 1;
    // a floor stored without its height draws the standard one
    const double decke = schnitt::effRaumHoeheM(e) > 0 ? schnitt::effRaumHoeheM(e) : 2.8;
    // a building's stack has no handles: they belong to the open floor's own section
    if (!e.gebaeudeEtagen) {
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
    }
    // objects, the smallest first, then the openings; presses at one spot step through them
    const QList<schnitt::Objekt> objekte = schnitt::hitTestObjekte(e, q);
    const QList<schnitt::OeffnungsTreffer> oeffnungen = schnitt::hitTestOeffnungen(e, q);
    const qsizetype anzahl = objekte.size() + oeffnungen.size();
    if (anzahl > 0) {
        qsizetype index = 0;
        if (zyklus) {
            if (zyklus->punkt && QLineF(*zyklus->punkt, q).length() <= zyklusAbstand && anzahl >= 2)
                index = (zyklus->index + 1) % anzahl;
            zyklus->punkt = q;
            zyklus->index = static_cast<int>(index);
        }
        if (index >= objekte.size())
            return oeffnungGreifen(zug, e, oeffnungen[index - objekte.size()]);
        if (objektGreifen(zug, z, e, objekte[index], decke))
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

std::optional<SchnittZug> SchnittZug::gelaendeGreifen(const QList<GebaeudeModel> &gebaeude,
                                                      const projekte::KnotenPfad &grundstueck,
                                                      schnitt::Richtung richtung,
                                                      QPointF q,
                                                      double skala)
{
    const auto id = schnitt::hitTestGebaeude(gebaeude, richtung, q);
    if (!id)
        return std::nullopt;
    const auto b = std::ranges::find(gebaeude, *id, &GebaeudeModel::id);
    SchnittZug zug;
    zug.m_art = Art::gelaende;
    zug.m_druck = q;
    zug.m_skala = skala > 0 ? skala : 1;
    zug.m_gebaeude = projekte::KnotenPfad {grundstueck.projektId, grundstueck.grundstueckId, *id};
    zug.m_leuchteId = *id;
    zug.m_start = b->gelaendeversatzM;
    zug.m_jetzt = zug.m_start;
    zug.m_unten = -gelaendeGrenzeM;
    zug.m_oben = gelaendeGrenzeM;
    return zug;
}

std::optional<SchnittZug> SchnittZug::oeffnungGreifen(SchnittZug zug,
                                                      const schnitt::Eingabe &e,
                                                      const schnitt::OeffnungsTreffer &t)
{
    const QList<WandOeffnung> liste = e.raumOeffnungen.value(t.raumId);
    const auto o = std::ranges::find(liste, t.oeffnungId, &WandOeffnung::id);
    zug.m_auswahl = ElementRef {ElementArt::oeffnung, t.oeffnungId, t.raumId};
    // an opening the floor no longer holds is selected, but nothing drags
    if (o == liste.cend()) {
        zug.m_art = Art::objekt;
        return zug;
    }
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

bool SchnittZug::objektGreifen(SchnittZug &zug,
                               const ZeichenZustand &z,
                               const schnitt::Eingabe &e,
                               const schnitt::Objekt &o,
                               double decke)
{
    if (o.art == ElementArt::leuchte) {
        const auto greife = [&](const QString &raumId, const LeuchtenInstanz &l, double hoehe) {
            zug.m_auswahl = ElementRef {ElementArt::leuchte, l.id, raumId};
            zug.m_art = Art::leuchte;
            zug.m_raumId = raumId;
            zug.m_leuchteId = l.id;
            zug.m_gespeichertM = l.montagehoeheM;
            zug.m_start = schnitt::leuchtenHoeheM(l.montagehoeheM, hoehe);
            zug.m_jetzt = zug.m_start;
            zug.m_unten = 0;
            zug.m_oben = hoehe;
            zug.m_richtung = e.richtung;
            zug.m_koerperStart.positionM = l.position;
            zug.m_koerperJetzt.positionM = l.position;
        };
        const auto imZustand = [&](const QString &raumId) -> const LeuchtenInstanz * {
            const auto liste = z.leuchtenProRaum.constFind(raumId);
            if (liste == z.leuchtenProRaum.cend())
                return nullptr;
            const auto l = std::ranges::find(*liste, o.instanzId, &LeuchtenInstanz::id);
            return l != liste->cend() ? &*l : nullptr;
        };
        if (e.gebaeudeEtagen) {
            // a building's stack shows every floor's luminaires under their own floor's ceiling
            for (const EtageModel &etage : *e.gebaeudeEtagen)
                for (const RaumModel &r : etage.raeume) {
                    if (std::ranges::none_of(r.leuchten, [&](const LeuchtenInstanz &l) {
                            return l.id == o.instanzId;
                        }))
                        continue;
                    const double hoehe = etage.deckenhoehe > 0 ? etage.deckenhoehe : 2.8;
                    // the open floor's luminaires as the drawing has them, through its own
                    // operations; one it no longer holds is not picked
                    if (z.leuchtenProRaum.contains(r.id)
                        || std::ranges::any_of(z.raumPolygone,
                                               [&](const CadPolygon &p) { return p.id == r.id; })) {
                        const LeuchtenInstanz *l = imZustand(r.id);
                        if (l)
                            greife(r.id, *l, hoehe);
                        return l != nullptr;
                    }
                    greife(r.id,
                           *std::ranges::find(r.leuchten, o.instanzId, &LeuchtenInstanz::id),
                           hoehe);
                    zug.m_andereEtage = true;
                    return true;
                }
            return false;
        }
        for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
            if (const LeuchtenInstanz *l = imZustand(it.key())) {
                greife(it.key(), *l, decke);
                return true;
            }
        // a luminaire the drawing no longer holds lets the press go on to the ceiling
        return false;
    }
    if (o.etageId.isEmpty())
        return false;
    zug.m_auswahl = ElementRef {o.art, o.instanzId, o.etageId};
    zug.m_art = Art::objekt;
    zug.m_leuchteId = o.instanzId;
    zug.m_neigungsArt = o.art;
    zug.m_richtung = e.richtung;
    // furniture and sanitary objects move along the section and up and down, below their own
    // floor's ceiling; every other body is only selected
    const auto koerper = [&](const QList<MoebelInstanz> &moebel,
                             const QList<SanitaerInstanz> &sanitaer,
                             double hoehe) {
        schnittzug::mitKoerper(moebel,
                               sanitaer,
                               static_cast<const EtageModel *>(nullptr),
                               o.art,
                               o.instanzId,
                               [&](const auto &k) {
                                   if constexpr (requires { k.bodenabstandM; }) {
                                       zug.m_art = Art::koerper;
                                       zug.m_koerperStart = schnittzug::koerperVon(k, hoehe);
                                       zug.m_koerperJetzt = zug.m_koerperStart;
                                       zug.m_unten = 0;
                                       zug.m_oben = std::max(0.0, hoehe - k.hoeheM);
                                   }
                               });
    };
    if (!e.gebaeudeEtagen) {
        koerper(e.moebel, e.sanitaer, decke);
        return true;
    }
    // a building's stack shows every floor's bodies as stored, the open floor's among them
    for (const EtageModel &etage : *e.gebaeudeEtagen)
        if (etage.id == o.etageId) {
            koerper(etage.moebel, etage.sanitaer, etage.deckenhoehe > 0 ? etage.deckenhoehe : 2.8);
            if (zug.m_art == Art::koerper)
                zug.m_etageId = etage.id;
            break;
        }
    return true;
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
    const auto ref = koerperAuswahl(z.auswahl, true);
    const auto kasten = ref ? kastenVon(e, *ref) : std::nullopt;
    if (!kasten)
        return std::nullopt;
    const bool seitlich = schnittzug::kipptUmX(e.richtung);
    std::optional<double> winkel;
    schnittzug::mitKoerperImSchnitt(e, ref->art, ref->id, [&](const auto &k) {
        winkel = seitlich ? k.rotationXGrad : k.rotationYGrad;
    });
    if (!winkel || !amGriff(kasten->center(), *winkel))
        return std::nullopt;
    SchnittZug zug;
    zug.m_art = Art::neigung;
    zug.m_neigungsArt = ref->art;
    zug.m_raumId = ref->ortId;
    zug.m_leuchteId = ref->id;
    zug.m_drehpunkt = kasten->center();
    zug.m_start = *winkel;
    zug.m_jetzt = *winkel;
    zug.m_richtung = e.richtung;
    return zug;
}

std::optional<SchnittZug> SchnittZug::groesseGreifen(const ZeichenZustand &z,
                                                     const schnitt::Eingabe &e,
                                                     QPointF q,
                                                     double skala)
{
    if (z.aktiverTransformMode != TransformMode::scale)
        return std::nullopt;
    const auto ref = koerperAuswahl(z.auswahl, false);
    const auto kasten = ref ? kastenVon(e, *ref) : std::nullopt;
    if (!kasten)
        return std::nullopt;
    const std::array<QPointF, 4> ecken {
        kasten->topLeft(), kasten->topRight(), kasten->bottomLeft(), kasten->bottomRight()};
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        if (QLineF(ecken[i], q).length() * skala >= groessenGriffPx)
            continue;
        std::optional<SchnittZug> zug;
        schnittzug::mitKoerperImSchnitt(e, ref->art, ref->id, [&](const auto &k) {
            using K = std::remove_cvref_t<decltype(k)>;
            if constexpr (schnittzug::stehtAmBoden<K> || requires { k.bodenabstandM; }) {
                SchnittZug g;
                g.m_art = Art::groesse;
                g.m_neigungsArt = ref->art;
                g.m_raumId = ref->ortId;
                g.m_leuchteId = k.id;
                g.m_richtung = e.richtung;
                // the corner across stays where it is
                g.m_anker = ecken[ecken.size() - 1 - i];
                // a body turned mostly across the section shows its depth along it; a chimney's
                // box does not turn
                double w = 0;
                if constexpr (!schnittzug::stehtAmBoden<K>)
                    w = k.winkelGrad * std::numbers::pi / 180;
                g.m_entlangBreite = (std::abs(std::cos(w)) >= std::abs(std::sin(w)))
                    != schnittzug::kipptUmX(e.richtung);
                g.m_amBoden = schnittzug::stehtAmBoden<K>;
                if constexpr (schnittzug::stehtAmBoden<K>)
                    g.m_ohneHoehe = !k.hoeheM.has_value();
                g.m_koerperStart = schnittzug::koerperVon(k, schnitt::effRaumHoeheM(e));
                g.m_koerperJetzt = g.m_koerperStart;
                zug = g;
            }
        });
        return zug;
    }
    return std::nullopt;
}

bool SchnittZug::bewegen(QPointF q)
{
    if (!m_bewegt && QLineF(q, m_druck).length() * m_skala < schwellePx)
        return false;
    m_bewegt = true;
    if (m_art == Art::objekt)
        return false;
    if (m_art == Art::koerper) {
        // the whole offset from the press: along the section's axis in the plan, upwards off
        // the floor; the body stays below the ceiling
        constexpr double e = plan::einheitenProMeter;
        const QPointF achse(schnitt::projiziere({1, 0}, m_richtung),
                            schnitt::projiziere({0, 1}, m_richtung));
        Koerper k = m_koerperStart;
        k.positionM += achse * ((q.x() - m_druck.x()) / e);
        k.bodenabstandM =
            std::clamp(m_koerperStart.bodenabstandM - (q.y() - m_druck.y()) / e, m_unten, m_oben);
        if (k == m_koerperJetzt)
            return false;
        m_koerperJetzt = k;
        return true;
    }
    if (m_art == Art::groesse) {
        constexpr double e = plan::einheitenProMeter;
        // the section's y grows downwards, the floor's base line at 0
        const double unten = m_amBoden ? 0.0 : std::min(std::max(m_anker.y(), q.y()), 0.0);
        const double oben = std::min(m_anker.y(), q.y());
        Koerper k = m_koerperStart;
        double breite = std::max(std::abs(q.x() - m_anker.x()) / e, koerperMinM);
        k.hoeheM = std::max((unten - oben) / e, koerperMinM);
        k.bodenabstandM = -unten / e;
        if (m_amBoden) {
            // a chimney keeps a buildable size, stored to the centimetre
            const auto zentimeter = [](double m) { return std::round(m * 100) / 100; };
            breite = zentimeter(std::clamp(breite, schornsteinBreiteMinM, schornsteinBreiteMaxM));
            k.hoeheM = zentimeter(std::clamp(k.hoeheM, schornsteinHoeheMinM, schornsteinHoeheMaxM));
            k.breiteM = zentimeter(k.breiteM);
            k.tiefeM = zentimeter(k.tiefeM);
        }
        (m_entlangBreite ? k.breiteM : k.tiefeM) = breite;
        // the middle moves along the section's axis only, halfway to the pointer (to the limited
        // width's edge for a chimney)
        const double seite = q.x() >= m_anker.x() ? 1 : -1;
        const double ende = m_amBoden ? m_anker.x() + seite * breite * e : q.x();
        const QPointF achse(schnitt::projiziere({1, 0}, m_richtung),
                            schnitt::projiziere({0, 1}, m_richtung));
        const double mitteJetzt = schnitt::projiziere(m_koerperStart.positionM, m_richtung);
        k.positionM += achse * ((m_anker.x() + ende) / 2 / e - mitteJetzt);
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
        const auto kante = o != m_oeffnungen.cend() ? schnittzug::kanteVon(m_umriss, o->kanteIndex)
                                                    : std::optional<schnittzug::Kante>();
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
    QPointF leuchteM = m_koerperJetzt.positionM;
    if (m_art == Art::leuchte) {
        // a luminaire also moves along the section's axis, wherever that takes it
        const QPointF achse(schnitt::projiziere({1, 0}, m_richtung),
                            schnitt::projiziere({0, 1}, m_richtung));
        leuchteM =
            m_koerperStart.positionM + achse * ((q.x() - m_druck.x()) / plan::einheitenProMeter);
    }
    if (neu == m_jetzt && position == m_position && leuchteM == m_koerperJetzt.positionM)
        return false;
    m_jetzt = neu;
    m_position = position;
    m_koerperJetzt.positionM = leuchteM;
    return true;
}

void SchnittZug::zeigeIn(schnitt::Eingabe &e) const
{
    if (m_art == Art::groesse || m_art == Art::koerper) {
        const auto setze = [&](auto &x) { schnittzug::koerperSetzen(x, m_koerperJetzt, false); };
        schnittzug::mitKoerperImSchnitt(e, m_neigungsArt, m_leuchteId, setze);
        if (e.gebaeudeEtagen && !m_etageId.isEmpty())
            for (EtageModel &etage : *e.gebaeudeEtagen)
                if (etage.id == m_etageId)
                    schnittzug::mitKoerper(etage, m_neigungsArt, m_leuchteId, setze);
        return;
    }
    if (m_art != Art::neigung)
        return;
    if (m_neigungsArt != ElementArt::leuchte) {
        schnittzug::mitKoerperImSchnitt(e, m_neigungsArt, m_leuchteId, [&](auto &x) {
            schnittzug::neigungSetzen(x, schnittzug::kipptUmX(e.richtung), m_jetzt);
        });
        return;
    }
    for (LeuchtenInstanz &l : e.leuchten)
        if (l.id == m_leuchteId) {
            l.neigungTilt = m_jetzt;
            l.rotationZ = m_jetztDrehung;
        }
}

void SchnittZug::zeigeLeuchteIn(schnitt::Eingabe &e) const
{
    if (m_art != Art::leuchte || !m_bewegt)
        return;
    const auto setze = [&](LeuchtenInstanz &l) {
        if (l.id != m_leuchteId)
            return;
        l.montagehoeheM = m_jetzt;
        l.position = m_koerperJetzt.positionM;
    };
    for (LeuchtenInstanz &l : e.leuchten)
        setze(l);
    if (e.gebaeudeEtagen)
        for (EtageModel &etage : *e.gebaeudeEtagen)
            for (RaumModel &r : etage.raeume)
                if (r.id == m_raumId)
                    for (LeuchtenInstanz &l : r.leuchten)
                        setze(l);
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
