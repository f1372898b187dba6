#include "logik/plan/SchnittProfile.h"

#include "logik/eulumdat/LvkFootprint.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/MoebelProjektion.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/SchnittMaler.h"
#include "logik/szene/Mesh3D.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/zeichnen/ElementArt.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb profilAuswahl = 0xFFF39C12;
constexpr QRgb profilAkzent = 0xFF00ACC1;
constexpr QRgb profilWeiss = 0xFFFFFFFF;
constexpr QRgb profilKegel = 0xFFFFD54F;
// A luminaire without catalogue size is drawn 0.3 m wide and 0.06 m high; body heights are
// held within 0.02..0.5 m.
constexpr double profilLeuchteStandardM = 0.3;
constexpr double profilLeuchteHoeheM = 0.06;
constexpr double profilKoerperMinM = 0.02;
constexpr double profilKoerperMaxM = 0.5;
// Tilts up to this are noise and leave body and cone upright, degrees.
constexpr double profilNeigungSchwelle = 0.5;
// The peak of a cone reaches 0.7 m from its luminaire.
constexpr double profilKegelLaenge = 35;
constexpr double profilDrehgriffAbstand = 40;
// Furniture under this width has no name label, drawing units.
constexpr double profilLabelAbBreite = 45;

double profilRad(double grad)
{
    return grad * std::numbers::pi / 180;
}

QPointF profilAchse(schnitt::Richtung r)
{
    switch (r) {
    case schnitt::Richtung::nord:
        return {-1, 0};
    case schnitt::Richtung::ost:
        return {0, -1};
    case schnitt::Richtung::west:
        return {0, 1};
    case schnitt::Richtung::sued:
    case schnitt::Richtung::iso:
        break;
    }
    return {1, 0};
}

bool profilSeitlich(schnitt::Richtung r)
{
    return r == schnitt::Richtung::ost || r == schnitt::Richtung::west;
}

bool profilSichtbar(const SchnittEingabe &e, const QPointF &positionM)
{
    const schnitt::Eingabe &g = e.geometrie;
    if (!g.einzelraumId)
        return true;
    for (const schnitt::Raum &r : g.raeume)
        if (r.id == *g.einzelraumId)
            return schnitt::punktInPolygon(positionM * einheitenProMeter, r.punkte);
    return true;
}

double profilX(const SchnittEingabe &e, const QPointF &positionM)
{
    return schnitt::projiziere(positionM * einheitenProMeter, e.geometrie.richtung);
}

void profilFuellenUndRand(QPainter &m, const QRectF &r, const QColor &fuellung, const QPen &rand)
{
    m.setPen(Qt::NoPen);
    m.setBrush(fuellung);
    m.drawRect(r);
    m.setPen(rand);
    m.setBrush(Qt::NoBrush);
    m.drawRect(r);
}

// A short label centred in its box, 10 px held within 6..14 units; left out when it does not
// fit with one unit to spare on every side.
void profilLabel(QPainter &m, const Ansicht &a, const QRectF &r, const QString &text, QRgb farbe)
{
    const double einheiten = std::clamp(a.px(10), 6.0, 14.0);
    const TextStil stil {einheiten * a.scale, QFont::Bold, farbe};
    const QSizeF g = textGroessePx(text, stil);
    if (a.px(g.width()) < r.width() - 2 && a.px(g.height()) < r.height() - 2)
        zeichneText(m, a, r.center(), 0, text, stil);
}

// The rotate handle of the selected body in the middle of its height, turning with its tilt
// across the section.
template <typename Element>
void profilKoerperGriff(QPainter &m,
                        const SchnittEingabe &e,
                        const Element &k,
                        double basis,
                        const std::optional<QString> &auswahl)
{
    if (e.transformModus != TransformModus::rotate || auswahl != k.id)
        return;
    const double c = basis - k.bodenabstandM * einheitenProMeter;
    zeichneSchnittDrehgriff(m,
                            QPointF(profilX(e, k.positionM), c - k.hoeheM * einheitenProMeter / 2),
                            profilSeitlich(e.geometrie.richtung) ? k.rotationXGrad
                                                                 : k.rotationYGrad);
}

template <typename Element>
void profilKoerper(QPainter &m,
                   const SchnittEingabe &e,
                   const Element &k,
                   double basis,
                   const std::optional<QString> &auswahl)
{
    const Ansicht &a = e.ansicht;
    const double c = basis - k.bodenabstandM * einheitenProMeter;
    const double x = profilX(e, k.positionM);
    const double w = schnittBreite(k.breiteM, k.tiefeM, k.winkelGrad, e.geometrie.richtung);
    const double h = k.hoeheM * einheitenProMeter;
    if (w >= 1 && h >= 1) {
        const QRectF r(QPointF(x - w / 2, c - h), QPointF(x + w / 2, c));
        profilFuellenUndRand(m, r, farbeMit(profilAkzent, 0.07), pxStift(a, profilAkzent, 1, 1));
        if (w > profilLabelAbBreite && k.bezeichnung && !k.bezeichnung->isEmpty())
            zeichneText(m,
                        a,
                        QPointF(x, c - h - a.px(8)),
                        0,
                        *k.bezeichnung,
                        TextStil {8, QFont::Normal, profilAkzent});
    }
    profilKoerperGriff(m, e, k, basis, auswahl);
}

// A furniture piece as its model's side outline, standing on its underside; false, drawing
// nothing, without a loaded model or where the model gives no outline in this direction.
bool profilModell(QPainter &m, const SchnittEingabe &e, const MoebelInstanz &k, double basis)
{
    const auto modell = e.moebelModelle.constFind(k.id);
    if (!e.moebelProjektion || modell == e.moebelModelle.cend() || !modell->mesh)
        return false;
    const schnitt::Richtung r = e.geometrie.richtung;
    const MalZustand zustand(m);
    m.translate(0, basis - k.bodenabstandM * einheitenProMeter);
    return e.moebelProjektion->zeichneSeitenansicht(
        m,
        modell->schluessel,
        *modell->mesh,
        {.breiteM = k.breiteM,
         .tiefeM = k.tiefeM,
         .hoeheM = k.hoeheM,
         .winkelGrad = k.winkelGrad,
         .achse = profilSeitlich(r) ? moebelprojektion::Achse::y : moebelprojektion::Achse::x,
         .gespiegelt = r == schnitt::Richtung::nord || r == schnitt::Richtung::ost},
        e.ansicht.px(1),
        profilX(e, k.positionM));
}

} // namespace

void zeichneSchnittDrehgriff(QPainter &m, const QPointF &p, double winkelGrad)
{
    const double t = profilRad(winkelGrad);
    const QPointF griff = p + QPointF(std::sin(t), std::cos(t)) * profilDrehgriffAbstand;
    m.setPen(QPen(QColor::fromRgba(0xFFE74C3C), 2));
    m.drawLine(QLineF(p, griff));
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(0xFF00838F));
    m.drawEllipse(griff, 8, 8);
    m.setPen(QPen(QColor::fromRgba(profilWeiss), 1.5));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(griff, 8, 8);
}

double kegelNeigung(const LeuchtenInstanz &l, schnitt::Richtung richtung)
{
    if (std::abs(l.neigungTilt) < profilNeigungSchwelle)
        return 0;
    const double t = profilRad(l.neigungTilt), r = profilRad(l.rotationZ);
    const QPointF u = profilAchse(richtung);
    return std::atan2(-std::sin(t) * (std::cos(r) * u.x() + std::sin(r) * u.y()), std::cos(t));
}

double schnittBreite(double laengeM, double breiteM, double winkelGrad, schnitt::Richtung richtung)
{
    const double t = profilRad(winkelGrad);
    const double c = std::abs(std::cos(t)), s = std::abs(std::sin(t));
    if (profilSeitlich(richtung))
        return (laengeM * s + breiteM * c) * einheitenProMeter;
    return (laengeM * c + breiteM * s) * einheitenProMeter;
}

void zeichneLeuchtenProfile(QPainter &m,
                            const SchnittEingabe &e,
                            const QList<LeuchtenInstanz> &leuchten,
                            double basis,
                            double standardHoeheM,
                            RaumFilter filter)
{
    for (const LeuchtenInstanz &l : leuchten) {
        if (filter == RaumFilter::an && !profilSichtbar(e, l.position))
            continue;
        const double x = profilX(e, l.position);
        const double hoehe = schnitt::leuchtenHoeheM(l.montagehoeheM, standardHoeheM);
        const bool gewaehlt = e.auswahl.id(ElementArt::leuchte) == l.id;
        QRgb f = 0xFFF39C12;
        if (l.kontext == LeuchtenKontext::rettungszeichen)
            f = e.auswahl.id(ElementArt::rettungszeichen) == l.id ? profilAuswahl : 0xFF2ECC71;
        else if (l.kontext == LeuchtenKontext::notbeleuchtung && !gewaehlt)
            f = 0xFFE74C3C;
        double laenge = profilLeuchteStandardM, breite = profilLeuchteStandardM;
        double koerperM = profilLeuchteHoeheM;
        if (const auto typ = e.leuchtenTypen.constFind(l.leuchtenId);
            typ != e.leuchtenTypen.cend()) {
            laenge = typ->durchmesserM > 0 ? typ->durchmesserM : typ->laengeM;
            breite = typ->durchmesserM > 0 ? typ->durchmesserM : typ->breiteM;
            koerperM = typ->hoeheM;
        }
        koerperM = std::clamp(koerperM, profilKoerperMinM, profilKoerperMaxM);
        const double w = schnittBreite(laenge, breite, l.rotationZ, e.geometrie.richtung);
        const double hb = koerperM * einheitenProMeter;
        const QPointF mitte(x, basis - hoehe * einheitenProMeter + hb / 2);
        m.save();
        m.translate(mitte);
        if (l.neigungTilt > profilNeigungSchwelle)
            m.rotate(l.neigungTilt);
        const QRectF koerper(-w / 2, -hb / 2, w, hb);
        if (l.montageArtInstanz == MontageArt::einbau) {
            m.setPen(pxStift(e.ansicht, f, 0.5, 1));
            m.setBrush(Qt::NoBrush);
        } else {
            m.setPen(Qt::NoPen);
            m.setBrush(QColor::fromRgba(f));
        }
        m.drawRect(koerper);
        m.restore();
        const double decke = basis - standardHoeheM * einheitenProMeter;
        const double oben = basis - hoehe * einheitenProMeter;
        if (l.montageArtInstanz == MontageArt::pendel && oben > decke + 1) {
            m.setPen(pxStift(e.ansicht, f, 0.6, 0.8));
            m.drawLine(QLineF(x, decke, x, oben));
        }
        if (e.transformModus == TransformModus::rotate && gewaehlt)
            zeichneSchnittDrehgriff(m, mitte, l.neigungTilt);
    }
}

void zeichneLichtkegel(QPainter &m,
                       const SchnittEingabe &e,
                       const QList<LeuchtenInstanz> &leuchten,
                       double standardHoeheM)
{
    const QPointF u = profilAchse(e.geometrie.richtung);
    const double alpha = std::atan2(u.y(), u.x()) * 180 / std::numbers::pi;
    QPen rand = pxStift(e.ansicht, profilKegel, 0.9, 1.4);
    for (const LeuchtenInstanz &l : leuchten) {
        if (l.kontext == LeuchtenKontext::rettungszeichen || !profilSichtbar(e, l.position))
            continue;
        const auto typ = e.leuchtenTypen.constFind(l.leuchtenId);
        if (typ == e.leuchtenTypen.cend())
            continue;
        const double c = alpha - l.rotationZ;
        const auto kurve = eulumdat::berechneLvkPolarSchnitt(*typ, c + 180, c);
        if (kurve.size() <= 2)
            continue;
        QPainterPath pfad;
        pfad.moveTo(kurve.first().x * profilKegelLaenge, kurve.first().y * profilKegelLaenge);
        for (qsizetype i = 1; i < kurve.size(); ++i)
            pfad.lineTo(kurve[i].x * profilKegelLaenge, kurve[i].y * profilKegelLaenge);
        pfad.closeSubpath();
        const double x = profilX(e, l.position);
        const double hoehe = schnitt::leuchtenHoeheM(l.montagehoeheM, standardHoeheM);
        m.save();
        m.translate(x, -hoehe * einheitenProMeter);
        m.rotate(kegelNeigung(l, e.geometrie.richtung) * 180 / std::numbers::pi);
        m.setPen(rand);
        m.setBrush(farbeMit(profilKegel, 0.14));
        m.drawPath(pfad);
        m.restore();
    }
}

void zeichneMoebelProfile(QPainter &m,
                          const SchnittEingabe &e,
                          const QList<MoebelInstanz> &moebel,
                          const QList<SanitaerInstanz> &sanitaer,
                          double basis,
                          RaumFilter filter)
{
    const auto moebelAuswahl = e.auswahl.id(ElementArt::moebel);
    for (const MoebelInstanz &k : moebel) {
        if (filter == RaumFilter::an && !profilSichtbar(e, k.positionM))
            continue;
        if (profilModell(m, e, k, basis))
            profilKoerperGriff(m, e, k, basis, moebelAuswahl);
        else
            profilKoerper(m, e, k, basis, moebelAuswahl);
    }
    for (const SanitaerInstanz &k : sanitaer)
        if (filter == RaumFilter::aus || profilSichtbar(e, k.positionM))
            profilKoerper(m, e, k, basis, e.auswahl.id(ElementArt::sanitaer));
}

namespace {

// The rotate handle of a selected body that turns in the section.
template <typename E>
void drehgriffWennGewaehlt(
    QPainter &m, const SchnittEingabe &e, const E &element, ElementArt art, const QRectF &box)
{
    if (e.auswahl.id(art) == element.id && e.transformModus == TransformModus::rotate)
        zeichneSchnittDrehgriff(m,
                                box.center(),
                                profilSeitlich(e.geometrie.richtung) ? element.rotationXGrad
                                                                     : element.rotationYGrad);
}

// How an architecture kind's boxes look in the section; a selected box is filled in the
// selection colour.
struct KastenBild
{
    QColor fuellung;
    QRgb rand;
    // a see-through box is framed again when selected, else the selection would not show
    bool auswahlRahmen = false;
    QString beschriftung = {};
};

// `kasten`: an element's box in the section, or none where it has nothing to draw. `Drehbar`:
// the kind turns in the section and shows its rotate handle.
template <bool Drehbar = false, typename E, typename Kasten>
void zeichneKaesten(QPainter &m,
                    const SchnittEingabe &e,
                    const QList<E> &elemente,
                    ElementArt art,
                    const KastenBild &bild,
                    Kasten kasten)
{
    const Ansicht &a = e.ansicht;
    for (const E &element : elemente) {
        const std::optional<QRectF> box = kasten(element);
        if (!box)
            continue;
        const bool gewaehlt = e.auswahl.id(art) == element.id;
        profilFuellenUndRand(m,
                             *box,
                             gewaehlt ? QColor::fromRgba(profilAuswahl) : bild.fuellung,
                             pxStift(a, bild.rand, 1, 1));
        if (gewaehlt && bild.auswahlRahmen) {
            m.setPen(pxStift(a, profilAuswahl, 1, 2));
            m.drawRect(box->adjusted(-a.px(2), -a.px(2), a.px(2), a.px(2)));
        }
        if (!bild.beschriftung.isEmpty())
            profilLabel(m, a, *box, bild.beschriftung, gewaehlt ? profilWeiss : bild.rand);
        if constexpr (Drehbar)
            drehgriffWennGewaehlt(m, e, element, art, *box);
    }
}

} // namespace

// Columns as boxes of their footprint across the section.
void schnittProfilStuetzen(QPainter &m,
                           const SchnittEingabe &e,
                           const EtageModel &etage,
                           double basis)
{
    zeichneKaesten<true>(m,
                         e,
                         etage.stuetzen,
                         ElementArt::stuetze,
                         {QColor::fromRgba(0xFF455A64), 0xFF263238},
                         [&](const StuetzeInstanz &s) {
                             return std::optional(
                                 schnitt::stuetzenKasten(s, etage, e.geometrie.richtung, basis));
                         });
}

// Chimneys as boxes of their outer size across the section.
void schnittProfilSchornsteine(QPainter &m,
                               const SchnittEingabe &e,
                               const EtageModel &etage,
                               double basis)
{
    zeichneKaesten<true>(m,
                         e,
                         etage.schornsteine,
                         ElementArt::schornstein,
                         {QColor::fromRgba(0xFFBF360C), 0xFF7F0000},
                         [&](const SchornsteinInstanz &s) {
                             return std::optional(
                                 schnitt::schornsteinKasten(s, etage, e.geometrie.richtung, basis));
                         });
}

// Lift shafts as labelled boxes of their extent along the section.
void schnittProfilAufzuege(QPainter &m,
                           const SchnittEingabe &e,
                           const EtageModel &etage,
                           double basis)
{
    zeichneKaesten(m,
                   e,
                   etage.aufzuege,
                   ElementArt::aufzug,
                   {QColor::fromRgba(0xFFB0BEC5), 0xFF005F6A, false, u"AUF"_s},
                   [&](const AufzugInstanz &l) {
                       return schnitt::aufzugKasten(l, etage, e.geometrie.richtung, basis);
                   });
}

// Shafts as hatched boxes of their extent along the section.
void schnittProfilSchaechte(QPainter &m,
                            const SchnittEingabe &e,
                            const EtageModel &etage,
                            double basis)
{
    const Ansicht &a = e.ansicht;
    for (const SchachtInstanz &s : etage.schaechte) {
        const auto kasten = schnitt::schachtKasten(s, etage, e.geometrie.richtung, basis);
        if (!kasten)
            continue;
        const QRectF box = *kasten;
        m.setPen(Qt::NoPen);
        m.setBrush(QColor::fromRgba(e.auswahl.id(ElementArt::schacht) == s.id ? profilAuswahl
                                                                              : 0xFF546E7A));
        m.drawRect(box);
        m.setPen(pxStift(a, 0xFFECEFF1, 0.35, 0.5));
        for (double k = 0; k > -box.height(); k -= 12.5)
            m.drawLine(QLineF(box.left(), basis + k, box.right(), basis + k - 6.25));
        m.setPen(pxStift(a, 0xFF263238, 1, 1));
        m.setBrush(Qt::NoBrush);
        m.drawRect(box);
    }
}

// Stairs as labelled boxes as high as their rises.
void schnittProfilTreppen(QPainter &m,
                          const SchnittEingabe &e,
                          const EtageModel &etage,
                          double basis)
{
    zeichneKaesten(m,
                   e,
                   etage.treppen,
                   ElementArt::treppe,
                   {farbeMit(0xFF00838F, 0.3), 0xFF005F6A, true, u"TR"_s},
                   [&](const TreppeInstanz &t) {
                       return std::optional(schnitt::treppenKasten(t, e.geometrie.richtung, basis));
                   });
}

// Railings as boxes as high as the railing.
void schnittProfilGelaender(QPainter &m,
                            const SchnittEingabe &e,
                            const EtageModel &etage,
                            double basis)
{
    zeichneKaesten(m,
                   e,
                   etage.gelaender,
                   ElementArt::gelaender,
                   {farbeMit(0xFF95A5B5, 0.3), 0xFFECF0F1, true},
                   [&](const GelaenderInstanz &g) {
                       return schnitt::gelaenderKasten(g, e.geometrie.richtung, basis);
                   });
}

void zeichneArchitekturProfile(QPainter &m,
                               const SchnittEingabe &e,
                               const EtageModel &etage,
                               double basis)
{
    static const QList<const ElementArtZeile *> reihe = [] {
        QList<const ElementArtZeile *> r;
        for (const ElementArtZeile &z : elementArten())
            if (z.schnittProfil)
                r.append(&z);
        std::stable_sort(r.begin(), r.end(), [](const auto *x, const auto *y) {
            return x->rangSchnitt < y->rangSchnitt;
        });
        return r;
    }();
    for (const ElementArtZeile *z : reihe)
        z->schnittProfil(m, e, etage, basis);
}

} // namespace plan
