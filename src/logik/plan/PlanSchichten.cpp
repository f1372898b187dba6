#include "logik/plan/AnnotationsMaler.h"
#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/BandMaler.h"
#include "logik/plan/BauelementMaler.h"
#include "logik/plan/Beschriftung.h"
#include "logik/plan/HilfsMaler.h"
#include "logik/plan/InstallationsMaler.h"
#include "logik/plan/LabelPlatz.h"
#include "logik/plan/LeuchtenSymbolPainter.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/NotMaler.h"
#include "logik/plan/OeffnungsSymbol.h"
#include "logik/plan/PlanMaler.h"
#include "logik/plan/PlanMalerTeile.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/PoolFaden.h"
#include "logik/plan/Strichler.h"
#include "models/zeichnen/ElementArt.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

bool immer(const PlanEingabe &)
{
    return true;
}

void raster(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &g)
{
    // a few hundred antialiased lines across the whole view cost more than every symbol on a
    // busy floor; the grid only changes with the view, so it is blitted from its picture
    if (const QImage *bild = maler.rasterBild(m, e.ansicht, g)) {
        const QTransform welt = m.worldTransform();
        m.setWorldTransform(QTransform());
        m.drawImage(QPointF(0, 0), *bild);
        m.setWorldTransform(welt);
        return;
    }
    zeichneRaster(m, e.ansicht, g);
}

void geister(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    for (const Umriss &u : e.geister) {
        if (u.punkte.size() < 3)
            continue;
        m.setPen(Qt::NoPen);
        m.setBrush(malteile::farbe(malteile::farbeGeist, 0.06));
        m.drawPolygon(QPolygonF(u.punkte));
        zeichneGestricheltesPolygon(
            m, u.punkte, QPen(malteile::farbe(malteile::farbeGeist, 0.3), e.ansicht.px(1)));
    }
}

void gelaende(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    malteile::zeichnePolygonListe(m, e, e.gelaende, malteile::farbeGelaende, false, 0);
    if (!e.bezeichnungenSichtbar)
        return;
    const QList<QRectF> belegt = malteile::innereLabels(e, true);
    for (const Umriss &u : e.gelaende)
        malteile::zeichneLabel(m, e, u, malteile::farbeGelaende, 0, belegt);
}

void gebaeude(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    for (const Umriss &u : e.gebaeude) {
        if (u.punkte.size() < 3)
            continue;
        const QMap<qsizetype, QList<WandOeffnung>> luecken = aussenwandOeffnungen(u, e);
        m.setPen(luecken.isEmpty() ? malteile::stift(e, malteile::farbeGebaeude, 0.85, 1.5)
                                   : QPen(Qt::NoPen));
        m.setBrush(malteile::farbe(malteile::farbeGebaeude, 0.08));
        m.drawPolygon(QPolygonF(u.punkte));
        if (!luecken.isEmpty()) {
            // the facade opens where a door or window of the floor's rooms lies on it
            m.setPen(malteile::stift(e, malteile::farbeGebaeude, 0.85, 1.5));
            const bool cw = oeffnungssymbol::polygonIstCw(u.punkte);
            const qsizetype n = u.punkte.size();
            for (qsizetype i = 0; i < n; ++i) {
                const QPointF a = u.punkte[i], b = u.punkte[(i + 1) % n];
                const auto eintrag = luecken.constFind(i);
                const auto k = oeffnungssymbol::kante(a, b, cw);
                if (eintrag == luecken.cend() || !k)
                    m.drawLine(QLineF(a, b));
                else
                    m.drawLines(oeffnungssymbol::kanteMitLuecken(*k, *eintrag));
            }
        }
        if (e.bezeichnungenSichtbar)
            malteile::zeichneLabel(
                m, e, u, malteile::farbeGebaeude, 0, malteile::innereLabels(e, false));
    }
}

void hintergrundbild(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneHintergrundBild(m, e);
}

// A room's smoothed fill or edge gives the raster engine up to three spans a line (a convex
// room); bands of this many lines stay well under the 96 spans it hands to the pool in pieces.
constexpr int raumBandZeilen = 16;

void raeume(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    for (const Umriss &r : e.raeume) {
        if (r.punkte.size() < 3)
            continue;
        const bool aktiv = !e.einzelraumId || *e.einzelraumId == r.id;
        m.setPen(Qt::NoPen);
        m.setBrush(malteile::farbe(malteile::farbeRaum, aktiv ? 0.12 : 0.04));
        const QPolygonF flaeche(r.punkte);
        ohneTeilung(m, flaeche.boundingRect(), raumBandZeilen, [&] { m.drawPolygon(flaeche); });
        if (aktiv && e.bezeichnungenSichtbar)
            malteile::zeichneLabel(m, e, r, malteile::farbeRaum, -0.5);
        if (aktiv && !e.uebersicht)
            malteile::zeichneKantenLaengen(m, e, r.punkte, malteile::farbeRaum);
        const QList<WandOeffnung> oeffnungen = e.raumOeffnungen.value(r.id);
        const bool cw = oeffnungssymbol::polygonIstCw(r.punkte);
        const QPen kantenStift =
            malteile::stift(e, malteile::farbeRaum, aktiv ? 0.85 : 0.2, aktiv ? 1.5 : 1);
        const qsizetype n = r.punkte.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF a = r.punkte[i], b = r.punkte[(i + 1) % n];
            QList<WandOeffnung> aufKante;
            for (const WandOeffnung &o : oeffnungen)
                if (o.kanteIndex == i)
                    aufKante.append(o);
            m.setPen(kantenStift);
            const double rand = kantenStift.widthF();
            const QRectF kantenUmfang =
                QRectF(a, b).normalized().adjusted(-rand, -rand, rand, rand);
            if (aufKante.isEmpty()) {
                ohneTeilung(m, kantenUmfang, raumBandZeilen, [&] { m.drawLine(QLineF(a, b)); });
                continue;
            }
            const auto k = oeffnungssymbol::kante(a, b, cw);
            if (!k)
                continue;
            const auto stuecke = oeffnungssymbol::kanteMitLuecken(*k, aufKante);
            ohneTeilung(m, kantenUmfang, raumBandZeilen, [&] { m.drawLines(stuecke); });
            if (!aktiv)
                continue;
            for (const WandOeffnung &o : std::as_const(aufKante))
                if (!o.gekoppelterRaumId)
                    malteile::zeichneOeffnung(m, e, *k, o);
        }
    }
}

void zonen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    malteile::zeichnePolygonListe(m, e, e.zonen, malteile::farbeZone, e.zonenLabels, 0.5);
}

void arbeitsplaetze(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    malteile::zeichnePolygonListe(m, e, e.arbeitsplaetze, malteile::farbeRaum, true, 0);
}

void luxGitter(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    QHash<QString, const Umriss *> raumNachId;
    for (const Umriss &r : e.raeume)
        raumNachId.insert(r.id, &r);
    QPen normal(QColor::fromRgba(0xD9FFFFFF),
                e.ansicht.px(0.8),
                Qt::SolidLine,
                Qt::RoundCap,
                Qt::RoundJoin);
    QPen soll(QColor::fromRgba(0xF2F39C12),
              e.ansicht.px(1.6),
              Qt::SolidLine,
              Qt::RoundCap,
              Qt::RoundJoin);
    const bool rasterFlaeche = m.paintEngine() && m.paintEngine()->type() == QPaintEngine::Raster
        && m.worldTransform().type() <= QTransform::TxScale;
    QPen normalGeraet = normal, sollGeraet = soll;
    normalGeraet.setWidthF(normal.widthF() * e.ansicht.scale);
    sollGeraet.setWidthF(soll.widthF() * e.ansicht.scale);
    // the flattened curve bends by a hair at each of its many corners, where a round join
    // costs an arc apiece and looks the same as a bevel
    sollGeraet.setJoinStyle(Qt::BevelJoin);
    for (const auto &raster : e.luxGitter) {
        const isolux::Bild &bild = maler.isoluxBild(raster);
        if (bild.linien.isEmpty())
            continue;
        m.save();
        const Umriss *raum = raumNachId.value(raster.raumId);
        if (raum && raum->punkte.size() >= 3) {
            // most rooms are rectangles, and a rectangle clips far faster than a path
            const QPolygonF umriss(raum->punkte);
            const QRectF box = umriss.boundingRect();
            const QRectF gitterBox(raster.ursprung,
                                   QSizeF(raster.schrittX * (std::ssize(raster.werte.zeile(0)) - 1),
                                          raster.schrittY * (raster.werte.size() - 1)));
            if (malteile::istAchsenRechteck(raum->punkte, box)) {
                // a grid inside its rectangular room needs no clip at all
                if (!box.contains(gitterBox.normalized()))
                    m.setClipRect(box, Qt::IntersectClip);
            } else {
                QPainterPath clip;
                clip.addPolygon(umriss);
                clip.closeSubpath();
                m.setClipPath(clip, Qt::IntersectClip);
            }
        }
        m.setBrush(Qt::NoBrush);
        if (rasterFlaeche) {
            // Flattened on the screen the curves are stroked as short lines: the stroker's
            // offset curves for splines cost more than the rest of the floor together.
            const QTransform welt = m.worldTransform();
            m.setWorldTransform(QTransform());
            for (const auto &linie : bild.linien) {
                m.setPen(linie.stufe.istSollwert ? sollGeraet : normalGeraet);
                for (const QPainterPath &p : linie.pfade)
                    for (const QPolygonF &zug : p.toSubpathPolygons(welt))
                        m.drawPolyline(zug);
            }
            m.setWorldTransform(welt);
        } else {
            for (const auto &linie : bild.linien) {
                m.setPen(linie.stufe.istSollwert ? soll : normal);
                for (const QPainterPath &p : linie.pfade)
                    m.drawPath(p);
            }
        }
        for (const auto &b : bild.beschriftungen)
            zeichneText(m,
                        e.ansicht,
                        b.mitte,
                        b.winkelRad,
                        b.text,
                        TextStil {8,
                                  b.istSollwert ? QFont::ExtraBold : QFont::DemiBold,
                                  b.istSollwert ? 0xFFF39C12 : 0xDD000000,
                                  0xE6FFFFFF,
                                  1});
        m.restore();
    }
}

// exit signs belong to the escape layer, strip support points to their strip
bool imLeuchtenSymbolSchritt(const LeuchtenInstanz &l)
{
    return l.kontext != LeuchtenKontext::rettungszeichen && !l.istStripeStuetzstelle;
}

// What decides a luminaire's symbol; `ausgewaehlt` as the selection has it.
LeuchtenSymbolDaten symbolDaten(const PlanEingabe &e, const LeuchtenInstanz &l, bool ausgewaehlt)
{
    const bool istNot = l.kontext == LeuchtenKontext::notbeleuchtung;
    LeuchtenSymbolDaten d;
    d.ausgewaehlt = ausgewaehlt;
    if (istNot && !d.ausgewaehlt)
        d.farbe = malteile::farbeNotleuchte;
    d.kennzeichnung = istNot;
    d.labels = e.leuchtenLabels;
    const auto typ = e.leuchtenTypen.constFind(l.leuchtenId);
    if (typ != e.leuchtenTypen.cend()) {
        d.breiteM = typ->breiteM;
        d.durchmesserM = typ->durchmesserM;
        d.laengeM = typ->laengeM;
        d.isym = typ->isym;
        d.artikelNummer = typ->artikelNummer;
        d.hersteller = typ->hersteller;
    }
    return d;
}

void leuchtenSymbole(PlanMaler &maler, QPainter &m, const PlanEingabe &e)
{
    for (const LeuchtenInstanz &l : e.leuchten) {
        if (!imLeuchtenSymbolSchritt(l))
            continue;
        const LeuchtenSymbolDaten d = symbolDaten(
            e,
            l,
            e.auswahl.ist(ElementArt::leuchte, l.id)
                || (l.gruppenId && e.auswahl.ist(ElementArt::leuchtenGruppe, *l.gruppenId))
                || e.ausgewaehlteLeuchtenIds.contains(l.id));
        maler.stempel().zeichne(
            m,
            LeuchtenSymbolPainter::stempelSchluessel(l, d),
            l.position * einheitenProMeter,
            [&] { return LeuchtenSymbolPainter::huelle(e.ansicht, l, d); },
            [&](QPainter &p) { LeuchtenSymbolPainter::zeichneInstanz(p, e.ansicht, l, d); });
        if (const auto gruppe = e.schaltgruppeJeLeuchte.constFind(l.id);
            gruppe != e.schaltgruppeJeLeuchte.cend())
            zeichneSchaltgruppeBadge(m, e.ansicht, l.position * einheitenProMeter, *gruppe);
        zeichneKippungsPfeil(m, l);
    }
    zeichneStripeVorschau(m, e);
    for (const LeuchtenInstanz &l : e.leuchten) {
        if (l.kontext == LeuchtenKontext::rettungszeichen)
            continue;
        if (!e.alleFootprints && !e.auswahl.ist(ElementArt::leuchte, l.id))
            continue;
        const auto typ = e.leuchtenTypen.constFind(l.leuchtenId);
        if (typ == e.leuchtenTypen.cend())
            continue;
        maler.footprints().zeichne(m, e.ansicht, l, *typ);
    }
    // the knob the turning mode grabs a single luminaire by
    if (const auto gewaehlt = e.auswahl.von(ElementArt::leuchte);
        gewaehlt && e.transformModus == TransformModus::rotate)
        for (const LeuchtenInstanz &l : e.leuchten)
            if (l.id == gewaehlt->id) {
                const auto typ = e.leuchtenTypen.constFind(l.leuchtenId);
                const double groesse = typ == e.leuchtenTypen.cend()
                    ? 0
                    : std::max({typ->laengeM, typ->breiteM, typ->durchmesserM});
                const QPointF mitte = l.position * einheitenProMeter;
                zeichneRotateHandle(
                    m,
                    e.ansicht,
                    mitte,
                    l.rotationZ,
                    QLineF(mitte, leuchtenDrehgriff(l.position, l.rotationZ, groesse)).length());
            }
}

void leuchten(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneLichtbandKoerper(m, e);
    zeichneStripes(m, e);
    leuchtenSymbole(maler, m, e);
}

void kabelstraenge(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneKabelstraenge(
        m, e.ansicht, e.kabelstraenge, e.auswahl.id(ElementArt::kabelstrang), e.kabelEbeneAktiv);
    if (e.kabelEbeneAktiv)
        zeichneKabelAstEntwurf(
            m, e.ansicht, e.aktiverKabelstrangAst, e.snapAktiv ? e.snapPosition : e.cursorPosition);
}

void rettungswege(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneRettungswege(m, e);
    zeichneStandort(m, e);
}

void notbeleuchtung(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneAntipanikBereiche(m, e);
    zeichneRettungszeichen(m, e);
}

void leuchtenReihen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneReihen(m, e.ansicht, e.leuchtenReihen, malteile::farbeRaum);
}

void notleuchtenReihen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneReihen(m, e.ansicht, e.notleuchteReihen, malteile::farbeGelaende);
}

void rzlReihen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneReihen(m, e.ansicht, e.rzlReihen, malteile::farbeGelaende);
}

void wandauslaesse(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneWandauslaesse(m, e, &maler.stempel());
}

void sensoren(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneSensoren(m, e);
}

void verteilung(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneVerteilung(m, e);
}

void uvVorschau(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneVerteilerSymbol(
        m,
        e.ansicht,
        {.mitte = *e.cursorPosition, .art = SymbolArt::halbtransparent, .label = u"UV"_s});
}

void hkvVorschau(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneVerteilerSymbol(m,
                           e.ansicht,
                           {.mitte = *e.cursorPosition,
                            .verteiler = Verteilerart::heizkreisverteiler,
                            .art = SymbolArt::halbtransparent,
                            .label = u"HKV"_s});
}

void moebel(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneMoebelUndSanitaer(m, e, &maler.stempel(), &maler.moebelProjektion());
}

void architektur(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneArchitekturElemente(m, e);
}

void brandschutz(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneBrandschutzSymbole(m, e, &maler.stempel());
}

void textannotationen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneTextAnnotationen(m, e);
}

void pfeillinien(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichnePfeilLinien(m, e);
}

void bemassungen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneBemassungen(m, e);
}

void aktivesPolygon(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneAktivesPolygon(m, e);
}

void linearVorschau(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneLinearVorschau(m, e);
}

void fangIndikator(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneSnapIndikator(m, e);
}

void massband(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneMassband(m, e);
}

void wandfang(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneWandSnapIndikator(m, e);
}

// The corner being dragged on the selected outline of `art`.
std::optional<int> planschichtenEckZug(const PlanEingabe &e, ElementArt art)
{
    return e.punktZug && e.punktZug->art == art && e.punktZug->teil
        ? std::optional(e.punktZug->teil->punkt)
        : std::nullopt;
}

void raumHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUmrissHandles(m,
                         e.ansicht,
                         e.raeume,
                         *e.auswahl.id(ElementArt::raum),
                         planschichtenEckZug(e, ElementArt::raum),
                         malteile::farbeRaum,
                         true);
}

void zonenHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUmrissHandles(m,
                         e.ansicht,
                         e.zonen,
                         *e.auswahl.id(ElementArt::zone),
                         planschichtenEckZug(e, ElementArt::zone),
                         malteile::farbeZone,
                         false);
}

void gebaeudeHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUmrissHandles(m,
                         e.ansicht,
                         e.gebaeude,
                         *e.auswahl.id(ElementArt::gebaeude),
                         planschichtenEckZug(e, ElementArt::gebaeude),
                         malteile::farbeGebaeude,
                         true);
}

void gelaendeHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUmrissHandles(m,
                         e.ansicht,
                         e.gelaende,
                         *e.auswahl.id(ElementArt::gelaende),
                         planschichtenEckZug(e, ElementArt::gelaende),
                         malteile::farbeGelaende,
                         true);
}

void rettungswegHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    const std::optional<ElementTeil> zug =
        e.punktZug && e.punktZug->art == ElementArt::rettungsweg ? e.punktZug->teil : std::nullopt;
    zeichneRettungswegHandles(
        m, e.ansicht, e.rettungswege, *e.auswahl.id(ElementArt::rettungsweg), zug);
}

void auswahlRahmen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneAuswahlRahmen(m, e.ansicht, *e.auswahlRahmen);
}

// Gates that read one layer switch, written out so the table reads as a list of rules.
template <Ebene E> bool sichtbar(const PlanEingabe &e)
{
    return e.sichtbar(E);
}

template <Ebene E> bool inInstallation(const PlanEingabe &e)
{
    return e.installationsModus && e.sichtbar(E);
}

template <Werkzeug W> bool vorschauMitWerkzeug(const PlanEingabe &e)
{
    return e.werkzeug == W && e.cursorPosition.has_value();
}

const std::array<PlanSchritt, 38> schrittTabelle {{
    // without a picture the step paints nothing, and the kept picture may start with the grid
    {"hintergrundbild",
     [](const PlanEingabe &e) {
         return e.sichtbar(Ebene::hintergrundBild) && e.hintergrundBild
             && !e.hintergrundBildImage.isNull();
     },
     hintergrundbild},
    {"raster", immer, raster},
    {"geister", [](const PlanEingabe &e) { return !e.geister.isEmpty(); }, geister},
    {"gelaende", sichtbar<Ebene::gelaende>, gelaende},
    {"gebaeude", sichtbar<Ebene::gebaeude>, gebaeude},
    {"raeume", sichtbar<Ebene::raum>, raeume},
    {"zonen", sichtbar<Ebene::zone>, zonen},
    {"arbeitsplaetze", sichtbar<Ebene::arbeitsplatz>, arbeitsplaetze},
    {"luxgitter",
     [](const PlanEingabe &e) { return !e.luxGitter.isEmpty() && e.sichtbar(Ebene::heatmap); },
     luxGitter},
    {"moebel", immer, moebel},
    {"rettungswege", sichtbar<Ebene::rettungsweg>, rettungswege},
    {"kabelstraenge", inInstallation<Ebene::kabelstrang>, kabelstraenge},
    {"leuchten", sichtbar<Ebene::leuchten>, leuchten},
    {"notbeleuchtung", sichtbar<Ebene::notleuchten>, notbeleuchtung},
    {"leuchtenreihen",
     [](const PlanEingabe &e) {
         return !e.leuchtenReihen.isEmpty() && e.sichtbar(Ebene::leuchten);
     },
     leuchtenReihen},
    {"notleuchtenreihen",
     [](const PlanEingabe &e) {
         return !e.notleuchteReihen.isEmpty() && e.sichtbar(Ebene::notleuchten);
     },
     notleuchtenReihen},
    // exit-sign rows belong to the escape routes, not to the emergency luminaires
    {"rettungszeichenreihen",
     [](const PlanEingabe &e) { return !e.rzlReihen.isEmpty() && e.sichtbar(Ebene::rettungsweg); },
     rzlReihen},
    {"wandauslaesse",
     [](const PlanEingabe &e) {
         return inInstallation<Ebene::wandauslass>(e) && !e.wandauslaesseProRaum.isEmpty();
     },
     wandauslaesse},
    {"sensoren",
     [](const PlanEingabe &e) {
         return inInstallation<Ebene::sensor>(e) && !e.sensorenProRaum.isEmpty();
     },
     sensoren},
    {"verteilung",
     [](const PlanEingabe &e) {
         return inInstallation<Ebene::unterverteilung>(e)
             && (!e.etage.unterverteilungen.isEmpty() || !e.verteilerdosenProRaum.isEmpty());
     },
     verteilung},
    {"uvVorschau", vorschauMitWerkzeug<Werkzeug::uvSetzen>, uvVorschau, true},
    {"hkvVorschau", vorschauMitWerkzeug<Werkzeug::hkvSetzen>, hkvVorschau, true},
    {"aktivesPolygon", immer, aktivesPolygon, true},
    {"linearVorschau", immer, linearVorschau, true},
    {"fangIndikator", immer, fangIndikator, true},
    {"massband", immer, massband, true},
    {"architektur", immer, architektur},
    {"brandschutz", immer, brandschutz},
    {"textannotationen", immer, textannotationen},
    {"pfeillinien", immer, pfeillinien},
    {"bemassungen", immer, bemassungen},
    {"wandfang",
     [](const PlanEingabe &e) {
         return e.wandSnapPunkt
             && (e.werkzeug == Werkzeug::wandauslassSetzen
                 || e.werkzeug == Werkzeug::oeffnungSetzen);
     },
     wandfang,
     true},
    {"raumHandles",
     [](const PlanEingabe &e) { return e.auswahl.hat(ElementArt::raum); },
     raumHandles,
     true},
    {"zonenHandles",
     [](const PlanEingabe &e) { return e.auswahl.hat(ElementArt::zone); },
     zonenHandles,
     true},
    {"gebaeudeHandles",
     [](const PlanEingabe &e) { return e.auswahl.hat(ElementArt::gebaeude); },
     gebaeudeHandles,
     true},
    {"gelaendeHandles",
     [](const PlanEingabe &e) { return e.auswahl.hat(ElementArt::gelaende); },
     gelaendeHandles,
     true},
    {"rettungswegHandles",
     [](const PlanEingabe &e) { return e.auswahl.hat(ElementArt::rettungsweg); },
     rettungswegHandles,
     true},
    {"auswahlRahmen",
     [](const PlanEingabe &e) { return e.auswahlRahmen.has_value(); },
     auswahlRahmen,
     true},
}};

} // namespace

std::optional<QRectF>
leuchtenAuswahlBereich(PlanMaler &maler, const PlanEingabe &e, const QString &leuchteId)
{
    const auto l = std::ranges::find(e.leuchten, leuchteId, &LeuchtenInstanz::id);
    if (l == e.leuchten.cend() || !imLeuchtenSymbolSchritt(*l))
        return std::nullopt;
    const QPointF mitte = l->position * einheitenProMeter;
    QRectF bereich =
        LeuchtenSymbolPainter::huelle(e.ansicht, *l, symbolDaten(e, *l, true)).translated(mitte)
        | LeuchtenSymbolPainter::huelle(e.ansicht, *l, symbolDaten(e, *l, false)).translated(mitte);
    if (!e.alleFootprints)
        if (const auto typ = e.leuchtenTypen.constFind(l->leuchtenId);
            typ != e.leuchtenTypen.cend())
            bereich |= maler.footprints().bereich(e.ansicht, *l, *typ);
    return bereich;
}

std::span<const PlanSchritt> planSchritte()
{
    return schrittTabelle;
}

} // namespace plan
