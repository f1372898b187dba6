#include "provider/zeichnen/PlanBedienung.h"

#include "kern/Id.h"
#include "kern/Zahl.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/BemassungRenderer.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/OeffnungsSymbol.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/DachData.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/leuchte/LeuchtenReihe.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/ElementSchritte.h"
#include "provider/zeichnen/EntfernenOperationen.h"
#include "provider/zeichnen/FangOperationen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenZugOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/PunktOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/SchnittEbene.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QHash>
#include <QLineF>
#include <QPointer>
#include <QRectF>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace zeichnen {

namespace {

constexpr double pickPx = 44;
constexpr double pickMin = 7.5;
constexpr double pickMax = 25;
// the building outline 0.5 m around the first room, the site outline 5 m around the building
constexpr double gebaeudeAbstand = 25;
constexpr double gelaendeAbstand = 250;
constexpr double standardDeckenhoeheM = 2.8;
// a corner of the selected outline is grabbed within this many screen pixels
constexpr double eckGriffPx = 16;
// the turning knob is grabbed closer than this many screen pixels
constexpr double drehgriffPx = 30;
// a scale square is grabbed within this many screen pixels
constexpr double skaliergriffPx = 24;
// taps this close (drawing units) cycle through what lies under them
constexpr double zyklusAbstand = 5;
// row lines are picked within 12 screen pixels, kept within 8 … 24 drawing units
constexpr double reihePx = 12;
constexpr double reiheMin = 8;
constexpr double reiheMax = 24;

using W = ZeichenWerkzeug;
using A = TapAktion;

constexpr std::array<WerkzeugRegel, 28> regeln {{
    {W::auswaehlen, A::auswaehlen, false, false},
    {W::polygonZeichnen, A::polygon, true, true},
    {W::leuchteSetzen, A::leuchte, true, true},
    {W::notleuchteSetzen, A::notleuchte, true, true},
    // an exit sign sits on the wall it is tapped at and never snaps
    {W::rettungszeichenleuchteSetzen, A::rettungszeichen, false, true},
    {W::oeffnungSetzen, A::oeffnung, true, true},
    {W::wandauslassSetzen, A::wandauslass, true, true},
    {W::uvSetzen, A::uv, true, true},
    // a manifold stands where it is tapped
    {W::hkvSetzen, A::hkv, false, true},
    {W::sensorSetzen, A::sensor, true, true},
    {W::rahmenAuswaehlen, A::auswaehlen, false, false},
    {W::loeschen, A::loeschen, false, true},
    {W::massband, A::massband, true, false},
    {W::bemassung, A::bemassung, true, true},
    {W::leuchteEinfuegen, A::einfuegen, true, true},
    {W::ledStripeZeichnen, A::stripe, true, true},
    {W::moebelSetzen, A::moebel, true, true},
    {W::sanitaerSetzen, A::sanitaer, true, true},
    {W::brandschutzSymbolSetzen, A::brandschutz, true, true},
    {W::textAnnotation, A::text, true, true},
    {W::materialFaerben, A::malen, false, true},
    {W::pfeilLinie, A::pfeilLinie, true, true},
    {W::treppeSetzen, A::architektur, true, true},
    {W::aufzugSetzen, A::architektur, true, true},
    {W::gelaenderSetzen, A::architektur, true, true},
    {W::stuetzeSetzen, A::architektur, true, true},
    {W::schornsteinSetzen, A::architektur, true, true},
    {W::schachtSetzen, A::architektur, true, true},
}};

constexpr bool regelnGeordnet()
{
    for (std::size_t i = 0; i < regeln.size(); ++i)
        if (static_cast<std::size_t>(regeln[i].werkzeug) != i)
            return false;
    return static_cast<std::size_t>(W::schachtSetzen) + 1 == regeln.size();
}
static_assert(regelnGeordnet(), "one rule per tool, in the order of the tools");

// Signed area with y pointing down; positive for the order the plan shows clockwise.
double vorzeichenFlaeche(const QList<QPointF> &p)
{
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF &u = p[i];
        const QPointF &v = p[(i + 1) % p.size()];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2;
}

// The kind an architecture tool places.
ElementArt architekturArt(ZeichenWerkzeug w)
{
    switch (w) {
    case W::treppeSetzen:
        return ElementArt::treppe;
    case W::aufzugSetzen:
        return ElementArt::aufzug;
    case W::gelaenderSetzen:
        return ElementArt::gelaender;
    case W::schornsteinSetzen:
        return ElementArt::schornstein;
    case W::schachtSetzen:
        return ElementArt::schacht;
    default:
        return ElementArt::stuetze;
    }
}

} // namespace

const std::array<WerkzeugRegel, 28> &werkzeugRegeln()
{
    return regeln;
}

const WerkzeugRegel &werkzeugRegel(ZeichenWerkzeug werkzeug)
{
    return regeln.at(static_cast<std::size_t>(werkzeug));
}

double pickToleranz(double skala)
{
    if (!(skala > 0))
        return pickMax;
    return std::clamp(pickPx / skala, pickMin, pickMax);
}

QList<QPointF> polygonExpandieren(const QList<QPointF> &punkte, double abstand)
{
    const qsizetype n = punkte.size();
    if (n < 3)
        return punkte;
    const double richtung = vorzeichenFlaeche(punkte) >= 0 ? 1 : -1;
    const auto normale = [&](QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double l = std::hypot(d.x(), d.y());
        if (l == 0)
            return QPointF();
        return QPointF(d.y(), -d.x()) * (richtung / l);
    };
    QList<QPointF> aussen;
    aussen.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &vor = punkte[(i + n - 1) % n];
        const QPointF &p = punkte[i];
        const QPointF &nach = punkte[(i + 1) % n];
        const QPointF n1 = normale(vor, p);
        const QPointF n2 = normale(p, nach);
        const double k = 1 + QPointF::dotProduct(n1, n2);
        // a spike back along the same edge gets the plain offset instead of an endless mitre
        aussen.append(k > 1e-9 ? p + (n1 + n2) * (abstand / k) : p + n2 * abstand);
    }
    return aussen;
}

double rzlMittelpunktHoeheM(double deckenhoeheM, double erkennungsweiteM)
{
    const double h = std::clamp(erkennungsweiteM / 100, 0.06, 1.2);
    // under a ceiling lower than half a metre the sign still stays in the room
    return std::min(deckenhoeheM, std::max(0.5, deckenhoeheM - 0.2 - h / 2));
}

double rzlWandWinkelGrad(QPointF punkt, const QList<QPointF> &umriss)
{
    if (umriss.size() < 3)
        return 0;
    double bester = std::numeric_limits<double>::infinity();
    std::optional<QPointF> richtung;
    for (qsizetype i = 0; i < umriss.size(); ++i) {
        const QPointF a = umriss[i];
        const QPointF b = umriss[(i + 1) % umriss.size()];
        const QPointF d = b - a;
        const double laenge2 = QPointF::dotProduct(d, d);
        if (laenge2 < 1e-6)
            continue;
        const double t = std::clamp(QPointF::dotProduct(punkt - a, d) / laenge2, 0.0, 1.0);
        const double abstand = QLineF(punkt, a + d * t).length();
        if (abstand < bester) {
            bester = abstand;
            richtung = d;
        }
    }
    if (!richtung)
        return 0;
    return std::atan2(-richtung->y(), -richtung->x()) * 180 / std::numbers::pi;
}

std::optional<QString> naechsterRettungsweg(const ZeichenZustand &z, QPointF punkt)
{
    if (z.rettungswegPolylines.isEmpty())
        return std::nullopt;
    QList<QPointF> raum;
    if (const auto id = raumUnterPunkt(z, punkt))
        for (const CadPolygon &p : z.raumPolygone)
            if (p.id == *id)
                raum = p.punkte;
    double bester = std::numeric_limits<double>::infinity();
    std::optional<QString> weg;
    for (const CadPolyline &linie : z.rettungswegPolylines) {
        const bool imRaum =
            raum.isEmpty() || std::ranges::any_of(linie.aeste, [&](const auto &ast) {
                return std::ranges::any_of(
                    ast, [&](QPointF q) { return zeichnen::punktInPolygon(q, raum); });
            });
        if (!imRaum)
            continue;
        for (const QList<QPointF> &ast : linie.aeste)
            for (qsizetype i = 0; i + 1 < ast.size(); ++i) {
                const QPointF d = ast[i + 1] - ast[i];
                const double l2 = QPointF::dotProduct(d, d);
                const double t =
                    l2 > 0 ? std::clamp(QPointF::dotProduct(punkt - ast[i], d) / l2, 0.0, 1.0) : 0;
                const double abstand = QLineF(punkt, ast[i] + d * t).length();
                if (abstand < bester) {
                    bester = abstand;
                    weg = linie.id;
                }
            }
    }
    // 2 m in drawing units
    return bester < 100 ? weg : std::nullopt;
}

std::optional<WandOeffnung> blockierendeOeffnung(const QList<WandOeffnung> &oeffnungen,
                                                 int kante,
                                                 double positionM,
                                                 double breiteM)
{
    for (const WandOeffnung &o : oeffnungen)
        if (!o.gekoppelterRaumId && o.kanteIndex == kante
            && std::abs(o.positionEntlangM - positionM) < o.breiteM / 2 + breiteM / 2)
            return o;
    return std::nullopt;
}

QString blockiertText(const WandOeffnung &blocker, int kante)
{
    return u"Blockiert durch %1 (%2m) auf Kante %3 bei %4m"_s.arg(
        bezeichnung(blocker.typ),
        zahl::anzeige(blocker.breiteM, 1),
        QString::number(kante),
        zahl::anzeige(blocker.positionEntlangM, 1));
}

std::optional<std::pair<QString, WandOeffnung>>
nachbarKopie(const EtageModel &etage, const QString &raumId, const WandOeffnung &neu)
{
    constexpr double e = plan::einheitenProMeter;
    const RaumModel *raum = nullptr;
    for (const RaumModel &r : etage.raeume)
        if (r.id == raumId)
            raum = &r;
    if (!raum || raum->polygon.size() < 2 || neu.kanteIndex < 0
        || neu.kanteIndex >= raum->polygon.size())
        return std::nullopt;
    const QPointF a = raum->polygon[neu.kanteIndex];
    const QPointF b = raum->polygon[(neu.kanteIndex + 1) % raum->polygon.size()];
    const double laenge = QLineF(a, b).length();
    if (laenge < 0.001)
        return std::nullopt;
    const QPointF u = (b - a) / laenge;
    const QPointF c = a + u * neu.positionEntlangM * e;

    struct Kandidat
    {
        const RaumModel *raum;
        int kante;
        double position;
        double abstand;
        double zentral;
    };
    std::optional<Kandidat> bester;
    for (const RaumModel &r : etage.raeume) {
        if (r.id == raumId || r.polygon.size() < 2)
            continue;
        for (qsizetype i = 0; i < r.polygon.size(); ++i) {
            const QPointF s0 = r.polygon[i];
            const QPointF s1 = r.polygon[(i + 1) % r.polygon.size()];
            const double l = QLineF(s0, s1).length();
            if (l < 0.001)
                continue;
            const QPointF ev = (s1 - s0) / l;
            if (std::abs(u.x() * ev.y() - u.y() * ev.x()) > 0.14)
                continue;
            const double s = QPointF::dotProduct(c - s0, ev);
            // up to half a metre beyond either end, and a wall up to 1.3 m thick
            if (s < -25 || s > l + 25)
                continue;
            const double d = std::abs(QPointF::dotProduct(c - s0, QPointF(-ev.y(), ev.x())));
            if (d > 65)
                continue;
            const Kandidat k {&r,
                              static_cast<int>(i),
                              std::clamp(s / e, 0.0, l / e),
                              d,
                              std::abs(std::clamp(s / l, 0.0, 1.0) - 0.5)};
            // within 6 cm of each other the more central edge wins
            if (!bester || k.abstand < bester->abstand - 3
                || (k.abstand < bester->abstand + 3 && k.zentral < bester->zentral))
                bester = k;
        }
    }
    if (!bester)
        return std::nullopt;
    WandOeffnung kopie;
    kopie.id = ids::uuid();
    kopie.kanteIndex = bester->kante;
    kopie.positionEntlangM = bester->position;
    kopie.typ = neu.typ;
    kopie.breiteM = neu.breiteM;
    kopie.bruestungshoeheM = neu.bruestungshoeheM;
    kopie.fensterhoeheM = neu.fensterhoeheM;
    kopie.durchbruchHoeheM = neu.durchbruchHoeheM;
    kopie.oeffnetNachInnen = oeffnungssymbol::polygonIstCw(bester->raum->polygon);
    kopie.gekoppelterRaumId = raumId;
    kopie.kopplungsId = neu.kopplungsId;
    return std::pair {bester->raum->id, kopie};
}

std::optional<QString> raumUnterPunkt(const ZeichenZustand &z, QPointF punkt)
{
    for (const CadPolygon &p : z.raumPolygone)
        if (p.punkte.size() >= 3 && punktInPolygon(punkt, p.punkte))
            return p.id;
    return std::nullopt;
}

QList<CadPolygon> reihenRaeume(const ZeichenZustand &z, QPointF start, QPointF ende)
{
    QList<CadPolygon> raeume;
    for (const CadPolygon &p : z.raumPolygone)
        if (p.punkte.size() >= 3
            && (punktInPolygon(start, p.punkte) || punktInPolygon(ende, p.punkte)))
            raeume.append(p);
    return raeume;
}

bool ebeneWaehlbar(const ZeichenZustand &z, std::optional<ZeichenEbene> ebene)
{
    // the delete tool offers what it removes, on whatever layer is active
    if (!ebene || werkzeugRegel(z.aktivesWerkzeug).aktion != TapAktion::auswaehlen)
        return true;
    const bool installation = *ebene == ZeichenEbene::wandauslass || *ebene == ZeichenEbene::sensor
        || *ebene == ZeichenEbene::unterverteilung || *ebene == ZeichenEbene::heizkreisverteiler
        || *ebene == ZeichenEbene::kabelstrang;
    if (z.installationsModus || z.kabelmodusAktiv)
        return installation;
    return !installation && z.ebeneIstSichtbar(*ebene);
}

double reihenToleranz(double skala)
{
    if (!(skala > 0))
        return reiheMax;
    return std::clamp(reihePx / skala, reiheMin, reiheMax);
}

namespace {

// the picker's ranks of the kinds that are not placed elements
constexpr int rangBemassung = 0;
constexpr int rangPfeilLinie = 1;
constexpr int rangSicherheitsReihe = 2;
constexpr int rangAntipanik = 4;
constexpr int rangRettungsweg = 5;
constexpr int rangLeuchte = 6;
constexpr int rangStripe = 7;
constexpr int rangKabel = 12;
constexpr int rangZone = 18;
constexpr int rangArbeitsplatz = 19;
constexpr int rangRaum = 20;
constexpr int rangGebaeude = 22;
constexpr int rangDach = 23;
constexpr int rangGrundstueck = 24;
constexpr int rangReihe = 50;
// a dimension line is hit within this many drawing units
constexpr double bemassungToleranz = 10;

double abstandZurPolylinie(QPointF p, const QList<QPointF> &punkte)
{
    double bester = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i + 1 < punkte.size(); ++i)
        bester = std::min(
            bester, QLineF(projiziereAufSegment(p, punkte[i], punkte[i + 1]).punkt, p).length());
    return bester;
}

double abstandZurStrecke(QPointF p, QPointF a, QPointF b)
{
    return QLineF(projiziereAufSegment(p, a, b).punkt, p).length();
}

QString namensLabel(const std::optional<QString> &bezeichnung, const QString &sonst)
{
    return bezeichnung && !bezeichnung->isEmpty() ? *bezeichnung : sonst;
}

// The first polygon, from the one drawn on top, that holds the point.
const CadPolygon *oberstesPolygon(const QList<CadPolygon> &liste, QPointF punkt)
{
    for (auto it = liste.crbegin(); it != liste.crend(); ++it)
        if (it->punkte.size() >= 3 && punktInPolygon(punkt, it->punkte))
            return &*it;
    return nullptr;
}

QString dachLabel(DachForm form)
{
    switch (form) {
    case DachForm::flachdach:
        return u"Dach (Flach)"_s;
    case DachForm::pultdach:
        return u"Dach (Pult)"_s;
    case DachForm::satteldach:
        return u"Dach (Sattel)"_s;
    case DachForm::walmdach:
        return u"Dach (Walm)"_s;
    case DachForm::zeltdach:
        return u"Dach (Zelt)"_s;
    }
    return u"Dach"_s;
}

// The placed elements, with the strips and luminaire groups among the luminaires: a strip's
// support points are the strip, a group is offered before its first luminaire hit, and a light
// band's module only as its band.
void elementTreffer(const ZeichenZustand &z,
                    const EtageModel *etage,
                    QPointF punkt,
                    double skala,
                    double t,
                    QList<Treffer> &liste)
{
    const bool auswahl = werkzeugRegel(z.aktivesWerkzeug).aktion == TapAktion::auswaehlen;
    const auto elemente = plan::planTreffer(
        {etage, &z.leuchtenProRaum, skala}, punkt, t, [&](const plan::PlanTreffer &e) {
            return (auswahl || !plan::elementArt(e.ref.art).nurAuswahl)
                && ebeneWaehlbar(z, e.ebene);
        });
    const auto instanz = [&](const ElementRef &ref) -> const LeuchtenInstanz * {
        const auto it = z.leuchtenProRaum.constFind(ref.ortId);
        if (it == z.leuchtenProRaum.cend())
            return nullptr;
        for (const LeuchtenInstanz &l : *it)
            if (l.id == ref.id)
                return &l;
        return nullptr;
    };
    const bool gruppenWaehlbar = ebeneWaehlbar(z, ZeichenEbene::leuchten);
    QSet<QString> gruppen;
    for (const plan::PlanTreffer &e : elemente) {
        const LeuchtenInstanz *l = e.ref.art == ElementArt::leuchte ? instanz(e.ref) : nullptr;
        if (l && l->istStripeStuetzstelle)
            continue;
        if (l && l->kontext == LeuchtenKontext::allgemein && l->gruppenId) {
            const QString &g = *l->gruppenId;
            if (gruppenWaehlbar && !gruppen.contains(g)) {
                gruppen.insert(g);
                qsizetype anzahl = 0;
                for (const auto &raum : z.leuchtenProRaum)
                    anzahl += std::ranges::count_if(
                        raum, [&](const LeuchtenInstanz &x) { return x.gruppenId == g; });
                liste.append({TrefferArt::leuchtenGruppe,
                              {ElementArt::leuchte, g, {}},
                              e.label + u" ("_s + QString::number(anzahl) + u" Stk.)"_s,
                              rangLeuchte});
            }
            if (l->lichtbandMontageArt)
                continue;
        }
        liste.append({TrefferArt::element, e.ref, e.label, e.rang});
    }
    if (!ebeneWaehlbar(z, ZeichenEbene::leuchten))
        return;
    // strips: their support points in the order met, kept by the room of the first
    QList<QString> reihenfolge;
    QHash<QString, std::pair<QString, QList<QPointF>>> stripes;
    for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
        for (const LeuchtenInstanz &l : *it) {
            if (!l.istStripeStuetzstelle || !l.lichtbandGruppenId)
                continue;
            auto f = stripes.find(*l.lichtbandGruppenId);
            if (f == stripes.end()) {
                reihenfolge.append(*l.lichtbandGruppenId);
                f = stripes.insert(*l.lichtbandGruppenId, {it.key(), {}});
            }
            f->second.append(l.position * plan::einheitenProMeter);
        }
    for (const QString &g : reihenfolge) {
        const auto &[raum, punkte] = stripes[g];
        if (punkte.size() >= 2 && abstandZurPolylinie(punkt, punkte) < t)
            liste.append(
                {TrefferArt::stripe, {ElementArt::leuchte, g, raum}, u"LED-Stripe"_s, rangStripe});
    }
}

} // namespace

QList<Treffer> trefferListe(const ZeichenZustand &z,
                            const EtageModel *etage,
                            QPointF punkt,
                            double skala,
                            const GebaeudeModel *gebaeude)
{
    const bool auswahl = werkzeugRegel(z.aktivesWerkzeug).aktion == TapAktion::auswaehlen;
    const double t = pickToleranz(skala);
    QList<Treffer> liste;
    elementTreffer(z, etage, punkt, skala, t, liste);
    const auto mitRef =
        [](TrefferArt art, const QString &id, QString label, int rang, const QString &ort = {}) {
            return Treffer {art, {ElementArt::leuchte, id, ort}, std::move(label), rang};
        };

    if (ebeneWaehlbar(z, ZeichenEbene::rettungsweg))
        for (const CadPolyline &w : z.rettungswegPolylines)
            if (std::ranges::any_of(w.aeste, [&](const QList<QPointF> &ast) {
                    return abstandZurPolylinie(punkt, ast) < t;
                })) {
                liste.append(mitRef(TrefferArt::rettungsweg,
                                    w.id,
                                    namensLabel(w.bezeichnung, u"Rettungsweg"_s),
                                    rangRettungsweg));
                break;
            }
    if (ebeneWaehlbar(z, ZeichenEbene::kabelstrang))
        for (const CadPolyline &k : z.kabelstrangPolylines) {
            // the branch's id as the floor stores it, by its place in the run
            const KabelstrangModel *gespeichert = nullptr;
            if (etage)
                for (const KabelstrangModel &m : etage->kabelstraenge)
                    if (m.id == k.id)
                        gespeichert = &m;
            for (qsizetype i = 0; i < k.aeste.size(); ++i) {
                const QList<QPointF> &ast = k.aeste[i];
                const QString astId = gespeichert && i < gespeichert->aeste.size()
                    ? gespeichert->aeste[i].id
                    : QString();
                // a run is as many hits as it has segments near the point
                for (qsizetype s = 0; s + 1 < ast.size(); ++s)
                    if (abstandZurStrecke(punkt, ast[s], ast[s + 1]) < 1.5 * t)
                        liste.append(mitRef(TrefferArt::kabelstrang,
                                            k.id,
                                            namensLabel(k.bezeichnung, u"Kabelstrang"_s),
                                            rangKabel,
                                            astId));
            }
        }
    if (auswahl) {
        for (const BemassungInstanz &b : z.bemassungenAktuell) {
            // a section's dimension is not drawn in the plan, so it is not picked there either
            if (b.schnitt != BemassungEbene::draufsicht)
                continue;
            const auto linie = plan::masslinieImPlan(b);
            if (linie && abstandZurStrecke(punkt, linie->p1(), linie->p2()) < bemassungToleranz) {
                liste.append(mitRef(TrefferArt::bemassung, b.id, u"Bemaßung"_s, rangBemassung));
                break;
            }
        }
        for (const PfeilLinieInstanz &p : z.pfeilLinienAktuell) {
            const double grenze = std::max(4.0, p.dickeMm / 1000 * plan::einheitenProMeter + 4);
            if (abstandZurStrecke(
                    punkt, p.startM * plan::einheitenProMeter, p.endM * plan::einheitenProMeter)
                < grenze) {
                liste.append(
                    mitRef(TrefferArt::pfeilLinie, p.id, u"Pfeil/Linie"_s, rangPfeilLinie));
                break;
            }
        }
    }
    if (ebeneWaehlbar(z, ZeichenEbene::notleuchten))
        for (auto it = z.antipanikBereiche.cbegin(); it != z.antipanikBereiche.cend(); ++it)
            if (it->size() >= 3 && punktInPolygon(punkt, *it))
                liste.append(
                    mitRef(TrefferArt::antipanik, it.key(), u"Antipanik-Bereich"_s, rangAntipanik));
    if (ebeneWaehlbar(z, ZeichenEbene::leuchten)) {
        const double r = reihenToleranz(skala);
        for (const LeuchtenReihe &reihe : z.leuchtenReihen)
            if (abstandZurStrecke(punkt, reihe.start, reihe.ende) < r)
                liste.append(mitRef(
                    TrefferArt::leuchtenGruppe, reihe.gruppenId, u"Leuchten-Linie"_s, rangReihe));
    }
    // a tap on an emergency or exit-sign row plans it again
    const auto sicherheitsReihen =
        [&](const QList<SicherheitsReihe> &reihen, TrefferArt art, const QString &label) {
            const double r = reihenToleranz(skala);
            for (const SicherheitsReihe &reihe : reihen)
                if (abstandZurStrecke(punkt, reihe.startpunkt, reihe.endpunkt) < r)
                    liste.append(mitRef(art, reihe.id, label, rangSicherheitsReihe));
        };
    if (ebeneWaehlbar(z, ZeichenEbene::notleuchten))
        sicherheitsReihen(z.notleuchteReihen, TrefferArt::notleuchteReihe, u"Notleuchten-Linie"_s);
    if (ebeneWaehlbar(z, ZeichenEbene::rettungsweg))
        sicherheitsReihen(z.rzlReihen, TrefferArt::rzlReihe, u"Rettungszeichen-Linie"_s);

    // a room's own zone carries the room's id and is picked as the room
    const auto istRaum = [&](const QString &id) {
        return std::ranges::any_of(z.raumPolygone, [&](const CadPolygon &r) { return r.id == id; });
    };
    // rooms and zones are picked on every layer: a room stays reachable whatever is shown
    for (auto it = z.zonenPolygone.crbegin(); it != z.zonenPolygone.crend(); ++it)
        if (it->punkte.size() >= 3 && punktInPolygon(punkt, it->punkte) && !istRaum(it->id)) {
            liste.append(mitRef(TrefferArt::zone, it->id, u"Zone"_s, rangZone));
            break;
        }
    // workplaces may overlap: each one under the point is offered, the one drawn on top first
    if (ebeneWaehlbar(z, ZeichenEbene::arbeitsplatz))
        for (auto it = z.arbeitsplatzPolygone.crbegin(); it != z.arbeitsplatzPolygone.crend(); ++it)
            if (it->punkte.size() >= 3 && punktInPolygon(punkt, it->punkte))
                liste.append(mitRef(TrefferArt::arbeitsplatz,
                                    it->id,
                                    namensLabel(it->bezeichnung, u"Arbeitsplatz"_s),
                                    rangArbeitsplatz));
    const CadPolygon *raum = oberstesPolygon(z.raumPolygone, punkt);
    if (raum)
        liste.append(mitRef(TrefferArt::raum, raum->id, u"Raum"_s, rangRaum));
    if (ebeneWaehlbar(z, ZeichenEbene::gebaeude))
        if (const CadPolygon *g = oberstesPolygon(z.gebaeudePolygone, punkt))
            liste.append(mitRef(TrefferArt::gebaeude,
                                g->id,
                                etage ? (etage->bezeichnung.isEmpty()
                                             ? u"Etage "_s + QString::number(etage->etageNummer)
                                             : etage->bezeichnung)
                                      : namensLabel(g->bezeichnung, u"Gebäude"_s),
                                rangGebaeude));
    // the roof lies on the top floor; a tap inside one of its rooms reaches it
    if (raum && gebaeude && gebaeude->dach && etage && !gebaeude->etagen.isEmpty()) {
        const auto oberste =
            std::ranges::max_element(gebaeude->etagen, {}, &EtageModel::etageNummer);
        if (oberste->id == etage->id)
            liste.append(
                mitRef(TrefferArt::dach, gebaeude->id, dachLabel(gebaeude->dach->form), rangDach));
    }
    if (ebeneWaehlbar(z, ZeichenEbene::gelaende))
        if (const CadPolygon *g = oberstesPolygon(z.gelaendePolygone, punkt))
            liste.append(mitRef(TrefferArt::grundstueck,
                                g->id,
                                namensLabel(g->bezeichnung, u"Grundstück"_s),
                                rangGrundstueck));
    std::ranges::stable_sort(liste, {}, &Treffer::rang);
    return liste;
}

QList<Treffer> uebersichtTrefferListe(const ZeichenZustand &z,
                                      const QList<ProjektModel> &liste,
                                      const projekte::KnotenPfad &ebene,
                                      QPointF punkt)
{
    QList<Treffer> treffer;
    if (werkzeugRegel(z.aktivesWerkzeug).aktion != TapAktion::auswaehlen)
        return treffer;
    // the outlines as the level's plan draws them, so what is picked is what is seen
    const schnittebene::PlanUebersicht u = schnittebene::planUebersicht(liste, ebene);
    // without an outline the plan stays the open floor's, and so do its picks
    if (u.gebaeude.isEmpty() && u.raeume.isEmpty())
        return treffer;
    const auto oberstes = [&](const QList<plan::Umriss> &umrisse) -> const plan::Umriss * {
        for (auto it = umrisse.crbegin(); it != umrisse.crend(); ++it)
            if (it->punkte.size() >= 3 && punktInPolygon(punkt, it->punkte))
                return &*it;
        return nullptr;
    };
    const auto dazu = [&](TrefferArt art, const plan::Umriss &x, const QString &sonst, int rang) {
        treffer.append(
            {art, {ElementArt::leuchte, x.id, {}}, namensLabel(x.bezeichnung, sonst), rang});
    };
    // rooms are picked on every layer, as on a floor
    if (const plan::Umriss *r = oberstes(u.raeume))
        dazu(TrefferArt::raum, *r, u"Raum"_s, rangRaum);
    // no floor is open at this level, so an outline is its building's
    if (ebeneWaehlbar(z, ZeichenEbene::gebaeude))
        if (const plan::Umriss *b = oberstes(u.gebaeude))
            dazu(TrefferArt::gebaeude, *b, u"Gebäude"_s, rangGebaeude);
    if (ebeneWaehlbar(z, ZeichenEbene::gelaende))
        if (const GrundstueckModel *g = projekte::findeGrundstueck(liste, ebene)) {
            QList<plan::Umriss> gelaende;
            for (const CanvasPolygon &p : g->gelaendePolygone)
                gelaende.append({p.id, p.punkte, p.bezeichnung});
            if (const plan::Umriss *t = oberstes(gelaende))
                dazu(TrefferArt::grundstueck, *t, u"Grundstück"_s, rangGrundstueck);
        }
    std::ranges::stable_sort(treffer, {}, &Treffer::rang);
    return treffer;
}

} // namespace zeichnen

PlanBedienung::PlanBedienung(ZeichenZustandNotifier &notifier, Dienste dienste)
    : m_n(notifier)
    , m_d(std::move(dienste))
{}

PlanBedienung::~PlanBedienung() = default;

plan::Ansicht PlanBedienung::ansicht() const
{
    return m_d.ansicht ? m_d.ansicht() : plan::Ansicht {};
}

void PlanBedienung::setzeAnsicht(const plan::Ansicht &ansicht)
{
    if (m_d.setzeAnsicht)
        m_d.setzeAnsicht(ansicht);
}

QList<ProjektModel> PlanBedienung::offenesProjekt() const
{
    const ProjektModel *p = m_n.projekt();
    return p ? QList<ProjektModel> {*p} : QList<ProjektModel> {};
}

const EtageModel *PlanBedienung::etageImProjekt(const QList<ProjektModel> &projekt) const
{
    const auto pfad = m_n.etagenKontext();
    return pfad ? projekte::findeEtage(projekt, *pfad) : nullptr;
}

bool PlanBedienung::auswahlWerkzeug() const
{
    return zeichnen::werkzeugRegel(m_n.zustand().aktivesWerkzeug).aktion
        == zeichnen::TapAktion::auswaehlen;
}

bool PlanBedienung::gesperrt() const
{
    return m_d.gesperrt && m_d.gesperrt();
}

bool PlanBedienung::eckeGreifen(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    const double radius =
        ansicht().scale > 0 ? zeichnen::eckGriffPx / ansicht().scale : zeichnen::eckGriffPx;
    const auto suche =
        [&](const std::optional<QString> &id, const QList<CadPolygon> &liste, UmrissArt art) {
            if (!id)
                return false;
            for (const CadPolygon &p : liste) {
                if (p.id != *id)
                    continue;
                for (qsizetype i = 0; i < p.punkte.size(); ++i)
                    if (QLineF(p.punkte[i], punkt).length() < radius) {
                        m_sitzung = EckeZiehen {static_cast<int>(art)};
                        m_n.punkte().dragStarten(art, static_cast<int>(i));
                        return true;
                    }
            }
            return false;
        };
    return suche(z.ausgewaehltesRaumPolygonId, z.raumPolygone, UmrissArt::raum)
        || suche(z.ausgewaehltesGebaeudePolygonId, z.gebaeudePolygone, UmrissArt::gebaeude)
        || suche(z.ausgewaehltesGelaendePolygonId, z.gelaendePolygone, UmrissArt::gelaende)
        || suche(z.ausgewaehltesZonenPolygonId, z.zonenPolygone, UmrissArt::zone);
}

bool PlanBedienung::langerDruck(QPointF punkt)
{
    return std::holds_alternative<std::monostate>(m_sitzung) && eckeGreifen(punkt);
}

bool PlanBedienung::griffGreifen(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    const ProjektModel *p = m_n.projekt();
    if (!p || z.aktiverTransformMode == TransformMode::move)
        return false;
    const auto ziel = griffe::auswahlZiel(z, *p, m_n.etagenKontext());
    if (!ziel)
        return false;
    const double skala = ansicht().scale > 0 ? ansicht().scale : 1;
    const QString behaelter =
        ziel->halter == griffe::Halter::etage ? ziel->ort.etageId.value_or(QString()) : QString();
    if (z.aktiverTransformMode == TransformMode::rotate) {
        const QPointF knopf = griffe::drehgriff(ziel->art, ziel->lage);
        if (QLineF(knopf, punkt).length() * skala >= zeichnen::drehgriffPx)
            return false;
        m_sitzung = GriffZiehen {*ziel, true, {}, ziel->lage};
        m_n.objekte().rotateHandleDragStarten(ziel->art, ziel->id, behaelter);
        return true;
    }
    const auto ecken = griffe::skalierEcken(ziel->lage);
    for (qsizetype i = 0; i < qsizetype(ecken.size()); ++i)
        if (QLineF(ecken[i] * plan::einheitenProMeter, punkt).length() * skala
            < zeichnen::skaliergriffPx) {
            // the corner across from the grabbed one stays where it is
            const QPointF anker = ecken[ecken.size() - 1 - i];
            m_sitzung = GriffZiehen {*ziel, false, anker, ziel->lage};
            m_n.objekte().scaleHandleDragStarten(ziel->art, ziel->id, behaelter, anker);
            return true;
        }
    return false;
}

bool PlanBedienung::mengeGreifen(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    if (z.installationsModus)
        return false;
    const bool mehrfach = !z.ausgewaehlteLeuchtenIds.isEmpty();
    if (!mehrfach && !z.ausgewaehlteGruppenId)
        return false;
    // members are grabbed more generously than a single luminaire: the press lands on the set
    const double reichweite =
        2.5 * zeichnen::pickToleranz(ansicht().scale > 0 ? ansicht().scale : 1);
    const auto gehoertDazu = [&](const LeuchtenInstanz &l) {
        return mehrfach ? z.ausgewaehlteLeuchtenIds.contains(l.id)
                        : l.gruppenId == *z.ausgewaehlteGruppenId;
    };
    for (const QList<LeuchtenInstanz> &liste : z.leuchtenProRaum)
        for (const LeuchtenInstanz &l : liste)
            if (gehoertDazu(l)
                && QLineF(l.position * plan::einheitenProMeter, punkt).length() < reichweite) {
                if (mehrfach)
                    m_n.leuchtenZug().mehrfachLeuchtenDragStarten(punkt);
                else
                    m_n.leuchtenZug().leuchtenGruppeDragStarten(*z.ausgewaehlteGruppenId, punkt);
                m_sitzung = LeuchtenMengeZiehen {!mehrfach};
                return true;
            }
    return false;
}

ZugZielErgebnis PlanBedienung::zugZielErkennen(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    if (griffGreifen(punkt))
        return ZugZielErgebnis::gegriffen;
    // In the turning mode only the knob of the selected luminaire is grabbed; a drag beside it
    // neither moves anything nor draws a rubber band.
    if (z.aktiverTransformMode == TransformMode::rotate) {
        const auto ref = z.auswahl.von(ElementArt::leuchte);
        if (!ref)
            return ZugZielErgebnis::nichts;
        const double skala = ansicht().scale > 0 ? ansicht().scale : 1;
        for (const LeuchtenInstanz &l : z.leuchtenProRaum.value(ref->ortId)) {
            if (l.id != ref->id)
                continue;
            const double groesse = m_d.leuchtenGroesseM ? m_d.leuchtenGroesseM(l.leuchtenId) : 0;
            const QPointF griff = plan::leuchtenDrehgriff(l.position, l.rotationZ, groesse);
            if (QLineF(griff, punkt).length() * skala >= zeichnen::drehgriffPx)
                return ZugZielErgebnis::nichts;
            const QPointF mitte = l.position * plan::einheitenProMeter;
            const double winkel = std::atan2(punkt.y() - mitte.y(), punkt.x() - mitte.x());
            LeuchteDrehen drehen {ref->ortId,
                                  ref->id,
                                  l.position,
                                  l.rotationZ,
                                  winkel * 180 / std::numbers::pi,
                                  l.rotationZ};
            drehen.aufzeichner.starten(l.rotationZ);
            m_sitzung = std::move(drehen);
            return ZugZielErgebnis::gegriffen;
        }
        return ZugZielErgebnis::nichts;
    }
    if (eckeGreifen(punkt))
        return ZugZielErgebnis::gegriffen;
    if (mengeGreifen(punkt))
        return ZugZielErgebnis::gegriffen;
    const QList<ProjektModel> projekt = offenesProjekt();
    auto treffer = zeichnen::trefferListe(z, etageImProjekt(projekt), punkt, ansicht().scale);
    // a row line is planned again by a tap, never dragged: the luminaires on it are
    treffer.removeIf([](const zeichnen::Treffer &t) {
        return t.art == zeichnen::TrefferArt::notleuchteReihe
            || t.art == zeichnen::TrefferArt::rzlReihe;
    });
    if (!treffer.isEmpty() && treffer.first().art == zeichnen::TrefferArt::element
        && treffer.first().ref.art == ElementArt::leuchte) {
        const ElementRef &ref = treffer.first().ref;
        m_n.leuchten().leuchteAuswaehlen(ref.ortId, ref.id);
        m_sitzung = LeuchteZiehen {ref.ortId, ref.id};
        m_n.leuchtenZug().leuchtenDragStarten(ref.ortId, ref.id, punkt);
        return ZugZielErgebnis::gegriffen;
    }
    m_sitzung = Rahmen {punkt};
    return ZugZielErgebnis::rahmen;
}

void PlanBedienung::ziehen(QPointF punkt, bool bewegt)
{
    // inside the slop circle nothing moves: a held press must not nudge onto the grid
    if (!bewegt)
        return;
    if (std::holds_alternative<LeuchteZiehen>(m_sitzung)) {
        m_n.leuchtenZug().leuchtenDragBewegen(punkt);
    } else if (const auto *menge = std::get_if<LeuchtenMengeZiehen>(&m_sitzung)) {
        if (menge->gruppe)
            m_n.leuchtenZug().leuchtenGruppeDragBewegen(punkt);
        else
            m_n.leuchtenZug().mehrfachLeuchtenDragBewegen(punkt);
    } else if (const auto *e = std::get_if<EckeZiehen>(&m_sitzung)) {
        m_n.punkte().dragBewegen(static_cast<UmrissArt>(e->art), punkt);
    } else if (auto *d = std::get_if<LeuchteDrehen>(&m_sitzung)) {
        const QPointF mitte = d->mitteM * plan::einheitenProMeter;
        const double grad =
            std::atan2(punkt.y() - mitte.y(), punkt.x() - mitte.x()) * 180 / std::numbers::pi;
        // whole degrees, kept within 0 … 360
        double neu = std::round(d->startGrad + grad - d->griffGrad);
        neu = std::fmod(std::fmod(neu, 360) + 360, 360);
        d->jetztGrad = neu;
        drehungZeigen(d->raumId, d->id, neu);
    } else if (auto *g = std::get_if<GriffZiehen>(&m_sitzung)) {
        if (g->drehen) {
            g->jetzt.winkelGrad = griffe::winkelZumZeiger(g->ziel.lage.mitteM, punkt);
        } else {
            g->jetzt = griffe::skaliert(g->ziel.lage, g->ankerM, punkt / plan::einheitenProMeter);
        }
        m_n.aendere([&](ZeichenZustand &z) {
            z.griffVorschau = GriffVorschau {g->ziel.art, g->ziel.id, g->jetzt};
        });
    } else if (auto *r = std::get_if<Rahmen>(&m_sitzung)) {
        if (!m_n.zustand().rahmenStart)
            m_n.objekte().rahmenAuswaehlenStarten(r->start);
        m_n.objekte().rahmenAktualisieren(punkt);
    }
}

bool PlanBedienung::zugBeenden(bool bewegt)
{
    Sitzung sitzung = std::exchange(m_sitzung, std::monostate {});
    if (std::holds_alternative<LeuchteZiehen>(sitzung)) {
        m_n.leuchtenZug().leuchtenDragBeenden();
        return bewegt;
    }
    if (const auto *menge = std::get_if<LeuchtenMengeZiehen>(&sitzung)) {
        mengeZugBeenden(*menge);
        return bewegt;
    }
    if (const auto *e = std::get_if<EckeZiehen>(&sitzung)) {
        // a corner that never left the slop circle stays where it was: no step, no write
        m_n.punkte().dragBeenden(static_cast<UmrissArt>(e->art));
        return bewegt;
    }
    if (auto *d = std::get_if<LeuchteDrehen>(&sitzung)) {
        struct Drehung
        {
            QString raumId;
            QString id;
            double vorher;
            double nachher;
        };
        const bool aufgezeichnet = d->aufzeichner.beenden(
            d->jetztGrad,
            [&](double start) { drehungZeigen(d->raumId, d->id, start); },
            [&](double vorher, double nachher) {
                m_n.commandAusfuehren(paarCommand<Drehung>(
                    u"LeuchteDrehenCommand"_s,
                    {d->raumId, d->id, vorher, nachher},
                    [](ZeichenZustandNotifier &n, const Drehung &x) {
                        n.leuchtenEigenschaften().leuchtenInstanzDrehungSetzen(
                            x.id, x.nachher, std::nullopt, std::nullopt);
                    },
                    [](ZeichenZustandNotifier &n, const Drehung &x) {
                        n.leuchtenEigenschaften().leuchtenInstanzDrehungSetzen(
                            x.id, x.vorher, std::nullopt, std::nullopt);
                    }));
            });
        return aufgezeichnet || bewegt;
    }
    if (const auto *g = std::get_if<GriffZiehen>(&sitzung)) {
        griffZugAufraeumen();
        if (!bewegt || g->jetzt == g->ziel.lage)
            return bewegt;
        struct GriffSchritt
        {
            griffe::GriffZiel ziel;
            ElementLage nachher;
        };
        m_n.commandAusfuehren(paarCommand<GriffSchritt>(
            g->drehen ? u"GriffDrehenCommand"_s : u"GriffSkalierenCommand"_s,
            {g->ziel, g->jetzt},
            [](ZeichenZustandNotifier &n, const GriffSchritt &d) {
                griffe::lageSchreiben(n, d.ziel, d.nachher);
            },
            [](ZeichenZustandNotifier &n, const GriffSchritt &d) {
                griffe::lageSchreiben(n, d.ziel, d.ziel.lage);
            }));
        return true;
    }
    if (std::holds_alternative<Rahmen>(sitzung)) {
        const ZeichenZustand &z = m_n.zustand();
        if (!bewegt || !z.rahmenStart || !z.rahmenEnde) {
            m_n.aendere([](ZeichenZustand &neu) {
                neu.rahmenStart.reset();
                neu.rahmenEnde.reset();
            });
            return false;
        }
        const QRectF rahmen = QRectF(*z.rahmenStart, *z.rahmenEnde).normalized();
        QSet<QString> ids;
        for (const auto &liste : z.leuchtenProRaum)
            for (const LeuchtenInstanz &l : liste)
                if (rahmen.contains(l.position * plan::einheitenProMeter))
                    ids.insert(l.id);
        m_n.objekte().rahmenAbschliessen(ids);
        return true;
    }
    return false;
}

void PlanBedienung::abbrechen()
{
    const Sitzung sitzung = std::exchange(m_sitzung, std::monostate {});
    if (std::holds_alternative<LeuchteZiehen>(sitzung)) {
        // back to where it was grabbed: the step the end records is taken back at once
        const CanvasCommand *vorher = m_n.commandStack().letzter();
        m_n.leuchtenZug().leuchtenDragBeenden();
        if (m_n.commandStack().letzter() != vorher)
            m_n.undo();
    } else if (const auto *menge = std::get_if<LeuchtenMengeZiehen>(&sitzung)) {
        // one step per moved member: all of them are taken back
        const CanvasCommand *vorher = m_n.commandStack().letzter();
        mengeZugBeenden(*menge);
        while (m_n.commandStack().letzter() != vorher && m_n.commandStack().letzter())
            m_n.undo();
    } else if (const auto *e = std::get_if<EckeZiehen>(&sitzung)) {
        const CanvasCommand *vorher = m_n.commandStack().letzter();
        m_n.punkte().dragBeenden(static_cast<UmrissArt>(e->art));
        if (m_n.commandStack().letzter() != vorher)
            m_n.undo();
    } else if (const auto *d = std::get_if<LeuchteDrehen>(&sitzung)) {
        drehungZeigen(d->raumId, d->id, d->startGrad);
    } else if (std::holds_alternative<Rahmen>(sitzung)) {
        m_n.aendere([](ZeichenZustand &neu) {
            neu.rahmenStart.reset();
            neu.rahmenEnde.reset();
        });
    } else if (std::holds_alternative<GriffZiehen>(sitzung)) {
        griffZugAufraeumen();
    }
}

void PlanBedienung::mengeZugBeenden(const LeuchtenMengeZiehen &menge)
{
    if (menge.gruppe)
        m_n.leuchtenZug().leuchtenGruppeDragBeenden();
    else
        m_n.leuchtenZug().mehrfachLeuchtenDragBeenden();
}

void PlanBedienung::drehungZeigen(const QString &raumId, const QString &id, double grad)
{
    m_n.aendere([&](ZeichenZustand &z) {
        const auto liste = z.leuchtenProRaum.find(raumId);
        if (liste != z.leuchtenProRaum.end())
            for (LeuchtenInstanz &l : *liste)
                if (l.id == id)
                    l.rotationZ = grad;
    });
}

void PlanBedienung::griffZugAufraeumen()
{
    m_n.aendere([](ZeichenZustand &z) {
        z.griffVorschau.reset();
        z.dragRotateHandle.reset();
        z.dragScaleHandle.reset();
    });
}

void PlanBedienung::allesAbwaehlen()
{
    m_n.werkzeuge().allesAbwaehlen();
}

void PlanBedienung::tippen(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    const zeichnen::WerkzeugRegel &regel = zeichnen::werkzeugRegel(z.aktivesWerkzeug);
    if (regel.bearbeitet && gesperrt())
        return;
    // the move a tap marked ends with the next tap, whatever the tool
    if (z.tapVerschieben) {
        tippVerschiebenBestaetigen(punkt);
        return;
    }
    if (regel.snapErlaubt && z.snapAktiv && z.snapPosition)
        punkt = *z.snapPosition;
    // Installation mode is where the select tool picks devices, so their moves start there too;
    // in cable mode a tap goes to the cable.
    if (regel.aktion == zeichnen::TapAktion::auswaehlen && !z.kabelmodusAktiv
        && tippVerschiebenStarten(punkt))
        return;
    switch (regel.aktion) {
    case zeichnen::TapAktion::auswaehlen:
        auswaehlenTap(punkt);
        break;
    case zeichnen::TapAktion::polygon:
        polygonTap(punkt);
        break;
    case zeichnen::TapAktion::leuchte:
        leuchteTap(punkt);
        break;
    case zeichnen::TapAktion::loeschen:
        loeschenTap(punkt);
        break;
    case zeichnen::TapAktion::sensor:
        sensorTap(punkt);
        break;
    case zeichnen::TapAktion::architektur:
        architekturTap(zeichnen::architekturArt(z.aktivesWerkzeug), punkt);
        break;
    case zeichnen::TapAktion::notleuchte:
        notleuchteTap(punkt);
        break;
    case zeichnen::TapAktion::rettungszeichen:
        rettungszeichenTap(punkt);
        break;
    case zeichnen::TapAktion::oeffnung:
        oeffnungTap(punkt);
        break;
    case zeichnen::TapAktion::wandauslass:
        wandauslassTap(punkt);
        break;
    case zeichnen::TapAktion::einfuegen:
        einfuegenTap(punkt);
        break;
    case zeichnen::TapAktion::moebel:
        moebelTap(false, punkt);
        break;
    case zeichnen::TapAktion::sanitaer:
        moebelTap(true, punkt);
        break;
    case zeichnen::TapAktion::massband:
        massbandTap(punkt);
        break;
    case zeichnen::TapAktion::bemassung:
        bemassungTap(punkt);
        break;
    case zeichnen::TapAktion::pfeilLinie:
        pfeilLinieTap(punkt);
        break;
    case zeichnen::TapAktion::text:
        textTap(punkt);
        break;
    case zeichnen::TapAktion::malen:
        malenTap(punkt);
        break;
    case zeichnen::TapAktion::uv:
        uvTap(punkt);
        break;
    case zeichnen::TapAktion::hkv:
        hkvTap(punkt);
        break;
    case zeichnen::TapAktion::stripe:
        stripeTap(punkt);
        break;
    case zeichnen::TapAktion::brandschutz:
        if (m_d.schildSetzen)
            m_d.schildSetzen(punkt);
        break;
    }
}

void PlanBedienung::auswaehlenTap(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    const QList<ProjektModel> projekt = offenesProjekt();
    const auto pfad = m_n.etagenKontext();
    trefferWaehlen(zeichnen::trefferListe(z,
                                          etageImProjekt(projekt),
                                          punkt,
                                          ansicht().scale,
                                          pfad ? projekte::findeGebaeude(projekt, *pfad) : nullptr),
                   punkt);
}

void PlanBedienung::trefferWaehlen(const QList<zeichnen::Treffer> &treffer, QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    if (treffer.isEmpty()) {
        m_letzterTap.reset();
        m_n.werkzeuge().allesAbwaehlen();
        return;
    }
    const bool weiter =
        m_letzterTap && QLineF(*m_letzterTap, punkt).length() <= zeichnen::zyklusAbstand;
    m_tapIndex = weiter ? (m_tapIndex + 1) % treffer.size() : 0;
    m_letzterTap = punkt;
    const zeichnen::Treffer &gewaehlt = treffer[m_tapIndex];
    // the site is compared with the selection before this tap: a second tap lets it go
    const bool grundstueckWarGewaehlt = z.ausgewaehltesGelaendePolygonId == gewaehlt.ref.id;
    const auto &id = gewaehlt.ref.id;
    // a tap on the room already selected opens its editor; the canvas edits only rooms it draws
    if (gewaehlt.art == zeichnen::TrefferArt::raum && z.ausgewaehltesRaumPolygonId == id
        && m_d.raumBearbeiten
        && std::ranges::any_of(z.raumPolygone, [&](const CadPolygon &p) { return p.id == id; })) {
        m_d.raumBearbeiten(id);
        return;
    }
    using A = zeichnen::TrefferArt;
    if (gewaehlt.art != A::raum && gewaehlt.art != A::zone && gewaehlt.art != A::arbeitsplatz
        && gewaehlt.art != A::element)
        m_n.aendere([](ZeichenZustand &neu) { zeichnen::leereAlleAuswahlen(neu); });
    switch (gewaehlt.art) {
    case A::raum:
        m_n.polygone().raumPolygonAuswaehlen(id);
        break;
    case A::zone:
    case A::arbeitsplatz:
        // a workplace is stored as a zone of its room
        m_n.polygone().zonenPolygonAuswaehlen(id);
        break;
    case A::notleuchteReihe:
        reiheNeuPlanen(LeuchtenKontext::notbeleuchtung, id);
        break;
    case A::rzlReihe:
        reiheNeuPlanen(LeuchtenKontext::rettungszeichen, id);
        break;
    case A::element: {
        // while cables are drawn, the outlet tapped is the one whose cable is set up next
        const bool kabelKarte =
            gewaehlt.ref.art == ElementArt::wandauslass && z.kabelmodusAktiv && z.kabelSchritt == 1;
        m_n.objekte().elementAuswaehlen(gewaehlt.ref);
        if (kabelKarte)
            m_n.installation().kabelKonfigWaAuswaehlen(id);
        break;
    }
    case A::stripe:
        m_n.stripes().stripeAuswaehlen(id, gewaehlt.ref.ortId);
        m_d.melden(u"LED-Stripe ausgewählt — Anker-Punkte ziehen, um die Strecke zu verschieben."_s,
                   HinweisArt::info,
                   {});
        break;
    case A::leuchtenGruppe:
        m_n.leuchtenZug().leuchtenGruppeAuswaehlen(id);
        break;
    case A::rettungsweg:
        m_n.rettungswege().rettungswegAuswaehlen(id);
        break;
    case A::kabelstrang:
        m_n.kabel().kabelstrangAstAuswaehlen(
            id, gewaehlt.ref.ortId.isEmpty() ? std::nullopt : std::optional(gewaehlt.ref.ortId));
        break;
    case A::bemassung:
        m_n.annotationen().bemassungAuswaehlen(id);
        break;
    case A::pfeilLinie:
        m_n.annotationen().pfeilLinieAuswaehlen(id);
        break;
    case A::antipanik:
        m_n.rettungswege().antipanikBereichAuswaehlen(id);
        break;
    case A::dach:
        m_n.objekte().dachAuswaehlen(id);
        break;
    case A::grundstueck:
        m_n.polygone().gelaendePolygonAuswaehlen(grundstueckWarGewaehlt ? std::nullopt
                                                                        : std::optional(id));
        break;
    case A::gebaeude:
        m_n.polygone().gebaeudePolygonAuswaehlen(id);
        break;
    }
}

void PlanBedienung::uebersichtTippen(QPointF punkt, const projekte::KnotenPfad &ebene)
{
    // nothing of the open floor is shown, so nothing of it is picked, drawn or placed
    const ZeichenWerkzeug w = m_n.zustand().aktivesWerkzeug;
    switch (zeichnen::werkzeugRegel(w).aktion) {
    case zeichnen::TapAktion::auswaehlen:
        trefferWaehlen(
            zeichnen::uebersichtTrefferListe(m_n.zustand(), offenesProjekt(), ebene, punkt), punkt);
        break;
    case zeichnen::TapAktion::architektur:
        architekturAufEbeneTap(zeichnen::architekturArt(w), punkt, ebene);
        break;
    case zeichnen::TapAktion::leuchte:
        aussenleuchteTap(punkt, ebene);
        break;
    default:
        break;
    }
}

bool PlanBedienung::tippVerschiebenStarten(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    if (gesperrt())
        return false;
    const double weit = 2 * zeichnen::pickToleranz(ansicht().scale);
    GeraeteOperationen &geraete = m_n.geraete();
    for (const ElementArt art :
         {ElementArt::wandauslass, ElementArt::sensor, ElementArt::unterverteilung}) {
        const auto ref = z.auswahl.von(art);
        if (!ref)
            continue;
        std::optional<QPointF> posM;
        if (art == ElementArt::wandauslass)
            posM = geraete.wandauslassPosition(ref->ortId, ref->id);
        else if (art == ElementArt::sensor)
            posM = geraete.sensorPosition(ref->ortId, ref->id);
        else if (const auto fund = geraete.uvFinden(ref->id))
            posM = fund->position;
        // a tap on or near the device goes on to select what lies there
        if (!posM || QLineF(*posM * plan::einheitenProMeter, punkt).length() <= weit)
            continue;
        m_n.objekte().tapVerschiebenStarten(
            ref->id,
            art,
            art == ElementArt::unterverteilung ? std::nullopt : std::optional(ref->ortId));
        FangOperationen(m_n).cursorBewegen(punkt);
        return true;
    }
    return false;
}

void PlanBedienung::tippVerschiebenBestaetigen(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    // a floor another user holds keeps its devices where they are
    if (gesperrt()) {
        m_n.aendere([](ZeichenZustand &neu) { neu.tapVerschieben.reset(); });
        return;
    }
    if (z.tapVerschieben->art == ElementArt::wandauslass)
        m_n.geraete().wandSnapBerechnen(punkt, z.raumPolygone, ansicht().scale);
    else
        FangOperationen(m_n).cursorBewegenMitSnap(punkt, z.raumPolygone, ansicht().scale);
    m_n.objekte().tapVerschiebenAbbrechen();
    m_n.aendere([](ZeichenZustand &neu) { neu.wandSnap.reset(); });
}

std::optional<zeichnen::KabelGeraet> zeichnen::kabelGeraetBei(const EtageModel &etage,
                                                              QPointF punkt)
{
    // metres in the tree, drawing units on the plan
    constexpr double proMeter = 50;
    constexpr double fangweite = 56;
    std::optional<KabelGeraet> gefunden;
    const auto pruefe = [&](QPointF meter, const QString &id) {
        if (gefunden)
            return;
        const QPointF p = meter * proMeter;
        if (QLineF(p, punkt).length() < fangweite)
            gefunden = KabelGeraet {p, id};
    };
    for (const auto &uv : etage.unterverteilungen)
        pruefe(uv.position, uv.id);
    for (const auto &hkv : etage.heizkreisverteiler)
        if (hkv.position)
            pruefe(*hkv.position, hkv.id);
    for (const RaumModel &r : etage.raeume) {
        for (const auto &d : r.verteilerdosen)
            pruefe(d.position, d.id);
        for (const auto &w : r.wandauslaesse)
            pruefe(w.position, w.id);
        for (const auto &s : r.sensoren)
            pruefe(s.position, s.id);
        for (const auto &l : r.leuchten)
            pruefe(l.position, l.id);
    }
    return gefunden;
}

void PlanBedienung::kabelTap(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    std::optional<QString> ziel;
    if (z.snapAktiv && z.objektSnapId) {
        punkt = z.snapPosition.value_or(punkt);
        ziel = z.objektSnapId;
    } else {
        const QList<ProjektModel> projekt = offenesProjekt();
        if (const EtageModel *etage = etageImProjekt(projekt))
            if (const auto geraet = zeichnen::kabelGeraetBei(*etage, punkt)) {
                punkt = geraet->punkt;
                ziel = geraet->id;
            }
    }
    m_n.kabel().kabelstrangPunktHinzufuegen(punkt, ziel);
}

void PlanBedienung::polygonTap(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    const ZeichenEbene ebene = z.aktiveEbene;
    if (ebene == ZeichenEbene::kabelstrang) {
        kabelTap(punkt);
        return;
    }
    if (ebene == ZeichenEbene::rettungsweg) {
        // an escape route runs through rooms; a point set on a wall line (6 cm) still counts
        constexpr double wandRand = 3;
        if (std::ranges::any_of(z.raumPolygone, [&](const CadPolygon &p) {
                return zeichnen::punktInOderAmPolygon(punkt, p.punkte, wandRand);
            }))
            m_n.rettungswege().rettungswegPunktHinzufuegen(punkt);
        else
            m_d.melden(u"Rettungsweg nur innerhalb von Räumen möglich."_s, HinweisArt::fehler, {});
        return;
    }
    if (ebene == ZeichenEbene::notleuchten) {
        // a tap in a room switches its anti-panic area; beside every room nothing happens
        for (const CadPolygon &p : z.raumPolygone)
            if (zeichnen::punktInPolygon(punkt, p.punkte)) {
                m_n.rettungswege().antipanikBereichSetzenOderEntfernen(p.id, p.punkte);
                return;
            }
        return;
    }
    const QPointer<ZeichenZustandNotifier> n(&m_n);
    m_n.polygone().punktHinzufuegen(
        punkt,
        [this, n, ebene] {
            if (!n)
                return;
            switch (ebene) {
            case ZeichenEbene::raum:
                raumAbgeschlossen();
                break;
            case ZeichenEbene::gelaende:
                gelaendeAbgeschlossen();
                break;
            case ZeichenEbene::gebaeude:
                gebaeudeAbgeschlossen();
                break;
            case ZeichenEbene::zone:
                zoneAbgeschlossen();
                break;
            case ZeichenEbene::arbeitsplatz:
                arbeitsplatzAbgeschlossen();
                break;
            default:
                // other layers keep their points: the outline stays open
                break;
            }
        },
        ansicht().scale);
}

void PlanBedienung::raumAbgeschlossen()
{
    const ZeichenZustand &z = m_n.zustand();
    const QList<QPointF> punkte = z.aktivePunkte;
    if (punkte.size() < 3)
        return;
    const auto pfad = m_n.etagenKontext();
    const ProjektModel *p = m_n.projekt();
    const EtageModel *etage = nullptr;
    bool andereEtageMitRaeumen = false;
    if (p && pfad)
        for (const auto &g : p->grundstuecke)
            for (const auto &b : g.gebaeude)
                for (const auto &e : b.etagen)
                    if (e.id == pfad->etageId && g.id == pfad->grundstueckId
                        && b.id == pfad->gebaeudeId) {
                        etage = &e;
                        for (const auto &andere : b.etagen)
                            if (andere.id != e.id && !andere.raeume.isEmpty())
                                andereEtageMitRaeumen = true;
                    }
    if (!etage) {
        // without a floor the room would live on the canvas alone and be lost on closing
        m_d.melden(u"Bitte zuerst eine Etage öffnen."_s, HinweisArt::fehler, {});
        return;
    }
    const double deckenhoehe =
        etage->deckenhoehe > 0 ? etage->deckenhoehe : zeichnen::standardDeckenhoeheM;
    const bool autoUmriss = etage->etageNummer == 0 && !andereEtageMitRaeumen;
    const double flaeche = z.berechneAktiveFlaeche();
    const projekte::KnotenPfad ort = *pfad;
    const QPointer<ZeichenZustandNotifier> n(&m_n);
    m_d.raumFragen(
        deckenhoehe,
        flaeche,
        [this, n, ort, punkte, autoUmriss, flaeche](std::optional<RaumModel> raum) {
            if (!n)
                return;
            if (!raum) {
                m_n.polygone().aktivesPolygonVerwerfen();
                return;
            }
            if (raum->id.isEmpty())
                raum->id = ids::uuid();
            QList<QFuture<Aenderung>> schreiben {m_n.polygone().raumAnlegen(
                *ort.grundstueckId, *ort.gebaeudeId, *ort.etageId, *raum, punkte)};
            const ZeichenZustand &jetzt = m_n.zustand();
            const auto hat = [](const QList<CadPolygon> &liste, const QString &id) {
                return std::ranges::any_of(liste, [&](const CadPolygon &c) { return c.id == id; });
            };
            if (autoUmriss && !hat(jetzt.gebaeudePolygone, *ort.gebaeudeId)) {
                const bool gelaendeFehlt = !hat(jetzt.gelaendePolygone, *ort.grundstueckId);
                const QList<QPointF> gebaeude =
                    zeichnen::polygonExpandieren(punkte, zeichnen::gebaeudeAbstand);
                // the floor takes the first room's height, not undone with it
                m_n.schreibeEtage(ort, [h = raum->deckenhoehe](EtageModel &e) {
                    if (h > 0)
                        e.deckenhoehe = h;
                });
                // stored with the building and the site, so a floor opened again shows them
                schreiben.append(m_n.polygone().umrissAnlegen(
                    ort, ZeichenEbene::gebaeude, u"Gebäude"_s, gebaeude));
                if (gelaendeFehlt)
                    schreiben.append(m_n.polygone().umrissAnlegen(
                        ort,
                        ZeichenEbene::gelaende,
                        u"Grundstück"_s,
                        zeichnen::polygonExpandieren(gebaeude, zeichnen::gelaendeAbstand)));
            }
            // the tick only once the room and its outlines are stored: a skipped write is told
            // by the drawing state, and a success beside it would contradict it
            const std::weak_ptr<int> lebt = m_leben;
            const QString text = u"✓ \"%1\" angelegt – %2 m²"_s.arg(raum->bezeichnung)
                                     .arg(zahl::anzeige(flaeche, 1));
            (void)fortsetzung::wennFertig(
                QtFuture::whenAll(schreiben.begin(), schreiben.end()),
                &m_n,
                [this, lebt, text](const QList<QFuture<Aenderung>> &fertig) {
                    if (lebt.expired())
                        return;
                    const bool alle = std::ranges::all_of(fertig, [](const QFuture<Aenderung> &f) {
                        return f.resultCount() > 0 && f.result().ausgang == Ausgang::angewendet;
                    });
                    if (alle)
                        m_d.melden(text, HinweisArt::erfolg, {});
                });
        });
}

double PlanBedienung::deckenhoeheAmPunkt(QPointF punkt) const
{
    const ProjektModel *p = m_n.projekt();
    const auto pfad = m_n.etagenKontext();
    const auto raumId = zeichnen::raumUnterPunkt(m_n.zustand(), punkt);
    if (!p)
        return zeichnen::standardDeckenhoeheM;
    // the open floor's rooms, then the open floor itself: another building's floors say nothing
    // about the place tapped
    for (const auto &g : p->grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen) {
                if (raumId)
                    for (const RaumModel &r : e.raeume)
                        if (r.id == *raumId && r.deckenhoehe > 0)
                            return r.deckenhoehe;
                if (!raumId && pfad && e.id == pfad->etageId && e.deckenhoehe > 0)
                    return e.deckenhoehe;
            }
    return zeichnen::standardDeckenhoeheM;
}

void PlanBedienung::leuchteTap(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    if (!z.pendingLeuchtenId)
        return;
    if (z.leuchtenLinearModus && !z.leuchtenLichtbandModus && !z.leuchtenAutomatikModus) {
        reiheTap(LeuchtenKontext::allgemein, punkt);
        return;
    }
    const auto raumId = zeichnen::raumUnterPunkt(z, punkt);
    if (!raumId) {
        // a luminaire outside every room would go into some other room or nowhere
        m_d.melden(u"Leuchten bitte innerhalb eines Raums setzen."_s, HinweisArt::fehler, {});
        return;
    }
    if (z.leuchtenAutomatikModus && m_d.automatischAnordnen) {
        m_d.automatischAnordnen(*raumId);
        return;
    }
    if (z.leuchtenLichtbandModus && m_d.lichtbandAnordnen) {
        m_d.lichtbandAnordnen(*raumId);
        return;
    }
    m_n.leuchten().leuchteSetzen(*raumId, punkt, *z.pendingLeuchtenId, deckenhoeheAmPunkt(punkt));
}

void PlanBedienung::notleuchteTap(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    if (!z.pendingLeuchtenId)
        return;
    if (z.notleuchteLinearModus) {
        reiheTap(LeuchtenKontext::notbeleuchtung, punkt);
        return;
    }
    const std::optional<QString> weg = zeichnen::naechsterRettungsweg(z, punkt);
    std::optional<QString> bereichsRaum;
    if (!weg)
        for (auto it = z.antipanikBereiche.cbegin(); it != z.antipanikBereiche.cend(); ++it)
            if (zeichnen::punktInPolygon(punkt, it.value())) {
                bereichsRaum = it.key();
                break;
            }
    if (!weg && !bereichsRaum) {
        m_d.melden(u"Bitte in einen Antipanik-Bereich oder neben einen Rettungsweg tippen."_s,
                   HinweisArt::fehler,
                   {});
        return;
    }
    QString raumId = bereichsRaum.value_or(zeichnen::raumUnterPunkt(z, punkt).value_or(
        z.raumZonenZuordnung.isEmpty() ? u"default"_s : z.raumZonenZuordnung.firstKey()));
    LeuchtenInstanz l;
    l.id = ids::uuid();
    l.leuchtenId = *z.pendingLeuchtenId;
    l.position = punkt / plan::einheitenProMeter;
    l.montagehoeheM = deckenhoeheAmPunkt(punkt);
    l.kontext = LeuchtenKontext::notbeleuchtung;
    l.rettungswegId = weg;
    l.erkennungsweiteM = 20;
    m_n.sicherheit().notleuchteEinzelSetzen(raumId, l);
}

void PlanBedienung::rettungszeichenTap(QPointF punkt)
{
    if (!m_n.zustand().pendingLeuchtenId)
        return;
    if (!m_n.zustand().pendingPiktogramm) {
        m_d.melden(
            u"Bitte zuerst oben \"RZL\" antippen und Piktogramm wählen."_s, HinweisArt::fehler, {});
        return;
    }
    if (m_n.zustand().rzlLinearModus) {
        reiheTap(LeuchtenKontext::rettungszeichen, punkt);
        return;
    }
    QList<CadPolygon> kandidaten;
    for (const CadPolygon &p : m_n.zustand().raumPolygone)
        if (!m_n.zustand().einzelraumModus || p.id == m_n.zustand().einzelraumId)
            kandidaten.append(p);
    m_n.geraete().wandSnapBerechnen(punkt, kandidaten, ansicht().scale);
    // read after the snap: it is kept in the state
    const ZeichenZustand &z = m_n.zustand();
    const QPointF ort = z.wandSnap ? z.wandSnap->punkt : punkt;
    const std::optional<QString> umrissId =
        z.wandSnap ? std::optional(z.wandSnap->raumPolygonId) : zeichnen::raumUnterPunkt(z, punkt);
    QList<QPointF> umriss;
    for (const CadPolygon &p : z.raumPolygone)
        if (umrissId && p.id == *umrissId)
            umriss = p.punkte;
    const QString raumId = umrissId.value_or(
        z.raumZonenZuordnung.isEmpty() ? u"default"_s : z.raumZonenZuordnung.firstKey());
    LeuchtenInstanz l;
    l.id = ids::uuid();
    l.leuchtenId = *z.pendingLeuchtenId;
    l.position = ort / plan::einheitenProMeter;
    l.montagehoeheM =
        zeichnen::rzlMittelpunktHoeheM(deckenhoeheAmPunkt(ort), z.pendingErkennungsweiteM);
    l.rotationZ = zeichnen::rzlWandWinkelGrad(ort, umriss);
    l.kontext = LeuchtenKontext::rettungszeichen;
    l.piktogramm = z.pendingPiktogramm;
    l.erkennungsweiteM = z.pendingErkennungsweiteM;
    l.betriebsdauer = z.pendingBetriebsdauer;
    m_n.sicherheit().rettungszeichenEinzelSetzen(raumId, l);
}

void PlanBedienung::oeffnungTap(QPointF punkt)
{
    // the wall is found at the tap itself: a snap kept from an earlier tap would put the opening
    // where the user tapped before
    QList<CadPolygon> kandidaten;
    for (const CadPolygon &p : m_n.zustand().raumPolygone)
        if (!m_n.zustand().einzelraumModus || p.id == m_n.zustand().einzelraumId)
            kandidaten.append(p);
    m_n.geraete().wandSnapBerechnen(punkt, kandidaten, ansicht().scale);
    const ZeichenZustand &z = m_n.zustand();
    if (!z.wandSnap) {
        m_d.melden(u"Bitte auf eine Raumwand tippen."_s, HinweisArt::fehler, {});
        return;
    }
    const WandSnap snap = *z.wandSnap;
    const ProjektModel *p = m_n.projekt();
    const auto pfad = m_n.etagenKontext();
    if (!p || !pfad)
        return;
    const QList<ProjektModel> liste {*p};
    const EtageModel *etage = projekte::findeEtage(liste, *pfad);
    if (!etage)
        return;
    const auto raum = std::ranges::find(etage->raeume, snap.raumPolygonId, &RaumModel::id);
    if (raum == etage->raeume.cend())
        return;
    if (const auto blocker = zeichnen::blockierendeOeffnung(
            raum->oeffnungen, snap.kantenIndex, snap.abstandM, z.pendingOeffnungsBreiteM)) {
        m_d.melden(zeichnen::blockiertText(*blocker, snap.kantenIndex), HinweisArt::fehler, {});
        return;
    }
    WandOeffnung o;
    o.id = ids::uuid();
    o.kanteIndex = snap.kantenIndex;
    o.positionEntlangM = snap.abstandM;
    o.typ = z.pendingOeffnungsTyp;
    o.breiteM = z.pendingOeffnungsBreiteM;
    o.bruestungshoeheM = z.pendingOeffnungsBruestungshoeheM;
    o.fensterhoeheM = z.pendingOeffnungsFensterhoeheM;
    o.hatElektrischeJalousie = z.pendingOeffnungsHatJalousie;
    o.jalousieMitKnx = z.pendingOeffnungsJalousieMitKnx;
    o.anschlagSeite = z.pendingOeffnungsAnschlagSeite;
    o.verschattungsTyp = z.pendingOeffnungsVerschattungsTyp;
    if (o.typ == WandOeffnungsTyp::durchbruch)
        o.durchbruchHoeheM = z.pendingOeffnungsDurchbruchHoeheM;
    o.oeffnetNachInnen = oeffnungssymbol::polygonIstCw(raum->polygon);
    o.kopplungsId = ids::uuid();

    // the room's opening and its copy across the wall are one step, written and undone together
    OeffnungsAenderung aenderung;
    aenderung.raumId = raum->id;
    aenderung.vorher = raum->oeffnungen;
    aenderung.nachher = raum->oeffnungen;
    aenderung.nachher.append(o);
    const auto nachbar = zeichnen::nachbarKopie(*etage, raum->id, o);
    if (nachbar) {
        const auto n = std::ranges::find(etage->raeume, nachbar->first, &RaumModel::id);
        aenderung.nachbarRaumId = nachbar->first;
        aenderung.nachbarVorher = n->oeffnungen;
        aenderung.nachbarNachher = n->oeffnungen;
        aenderung.nachbarNachher->append(nachbar->second);
    }
    // a blind's motor gets its outlet at the opening, with the opening in one step
    if (o.hatElektrischeJalousie) {
        WandauslassInstanz w;
        w.id = ids::uuid();
        w.position = snap.punkt / plan::einheitenProMeter;
        w.felderOben = {o.jalousieMitKnx ? WandauslassFeldTyp::jalousieMotorKnx
                                         : WandauslassFeldTyp::jalousieMotor};
        o.jalousieWandauslassId = w.id;
        aenderung.nachher.last().jalousieWandauslassId = w.id;
        aenderung.jalousieAuslass = w;
    }
    QString text = bezeichnung(o.typ) + u" gesetzt"_s;
    if (o.hatElektrischeJalousie)
        text += u" + Jalousie-WA"_s;
    // a door or passage that leads nowhere is placed, but the user should look at it
    const bool ohneNachbar = !nachbar && o.typ != WandOeffnungsTyp::fenster;
    if (nachbar)
        text += u" · mit Nachbarraum verknüpft"_s;
    else if (ohneNachbar)
        text += u" · kein angrenzender Raum gefunden"_s;
    // told at once; a write the cloud refuses is announced by the drawing state right after
    // and takes the notice's place
    m_n.oeffnungen().oeffnungenAendern(aenderung);
    m_d.melden(text, ohneNachbar ? HinweisArt::warnung : HinweisArt::info, {});
}

void PlanBedienung::wandauslassTap(QPointF punkt)
{
    const ProjektModel *p = m_n.projekt();
    const auto pfad = m_n.etagenKontext();
    const QList<ProjektModel> liste = p ? QList<ProjektModel> {*p} : QList<ProjektModel> {};
    const EtageModel *etage = pfad ? projekte::findeEtage(liste, *pfad) : nullptr;
    // a tap on an outlet selects it instead of placing another on top of it
    if (etage) {
        if (const auto ref = plan::naechsterTreffer(
                ElementArt::wandauslass, {etage}, punkt, zeichnen::pickToleranz(ansicht().scale))) {
            m_n.geraete().wandauslassAuswaehlen(ref->ortId, ref->id);
            return;
        }
    }
    QList<CadPolygon> kandidaten;
    for (const CadPolygon &c : m_n.zustand().raumPolygone)
        if (!m_n.zustand().einzelraumModus || c.id == m_n.zustand().einzelraumId)
            kandidaten.append(c);
    m_n.geraete().wandSnapBerechnen(punkt, kandidaten, ansicht().scale);
    const ZeichenZustand &z = m_n.zustand();
    if (!z.wandSnap) {
        m_d.melden(u"Bitte auf eine Raumwand tippen."_s, HinweisArt::fehler, {});
        return;
    }
    if (!etage)
        return;
    const WandSnap snap = *z.wandSnap;
    const auto raum = std::ranges::find(etage->raeume, snap.raumPolygonId, &RaumModel::id);
    if (raum == etage->raeume.cend())
        return;
    double winkel = 0;
    for (const CadPolygon &c : z.raumPolygone)
        if (c.id == raum->id)
            winkel = zeichnen::kantenWinkel(c.punkte, snap.kantenIndex);
    WandauslassInstanz w;
    w.id = ids::uuid();
    w.raumId = raum->id;
    w.position = snap.punkt / plan::einheitenProMeter;
    w.wandWinkelRad = winkel;
    // fixed when placed: after a deletion a new outlet may repeat a label
    const QString label = u"WA-%1"_s.arg(raum->wandauslaesse.size() + 1);
    w.nummerLabel = label;
    if (!m_d.wandauslassFelderFragen || z.installationsUnterSchritt != 0) {
        m_n.geraete().wandauslassSetzen(raum->id, w);
        m_d.melden(label + u" gesetzt"_s, HinweisArt::info, {});
        return;
    }
    const std::weak_ptr<int> lebt = m_leben;
    m_d.wandauslassFelderFragen(
        u"WA %1"_s.arg(raum->wandauslaesse.size() + 1),
        [this, lebt, w, label](
            const std::pair<QList<WandauslassFeldTyp>, QList<WandauslassFeldTyp>> &felder) {
            if (lebt.expired())
                return;
            // the room may have gone while the dialog was open
            const ProjektModel *p = m_n.projekt();
            const auto pfad = m_n.etagenKontext();
            if (!p || !pfad)
                return;
            const QList<ProjektModel> liste {*p};
            const EtageModel *e = projekte::findeEtage(liste, *pfad);
            if (!e || std::ranges::find(e->raeume, w.raumId, &RaumModel::id) == e->raeume.cend())
                return;
            WandauslassInstanz neu = w;
            neu.felderOben = felder.first;
            neu.felderUnten = felder.second;
            m_n.geraete().wandauslassSetzen(neu.raumId, neu);
            m_d.melden(label + u" gesetzt"_s, HinweisArt::info, {});
        });
}

void PlanBedienung::sensorTap(QPointF punkt)
{
    const auto raumId = zeichnen::raumUnterPunkt(m_n.zustand(), punkt);
    if (!raumId) {
        m_d.melden(u"Bitte in einen Raum tippen."_s, HinweisArt::fehler, {});
        return;
    }
    const ProjektModel *p = m_n.projekt();
    const auto pfad = m_n.etagenKontext();
    if (!p || !pfad || !m_d.sensorFragen)
        return;
    const QList<ProjektModel> liste {*p};
    double hoehe = zeichnen::standardDeckenhoeheM;
    if (const EtageModel *etage = projekte::findeEtage(liste, *pfad))
        for (const RaumModel &r : etage->raeume)
            if (r.id == *raumId && r.deckenhoehe > 0)
                hoehe = r.deckenhoehe;
    const std::weak_ptr<int> lebt = m_leben;
    m_d.sensorFragen(hoehe, [this, lebt, punkt, raum = *raumId](std::optional<SensorInstanz> s) {
        if (lebt.expired() || !s)
            return;
        // the room may have gone while the dialog was open
        if (!zeichnen::raumUnterPunkt(m_n.zustand(), punkt))
            return;
        s->id = ids::uuid();
        s->raumId = raum;
        s->position = punkt / plan::einheitenProMeter;
        sensorMitKabelSetzen(raum, *s);
        m_d.melden(elemente::sensorTypBezeichnung(s->typ) + u" platziert"_s, HinweisArt::info, {});
    });
}

void PlanBedienung::loeschenTap(QPointF punkt)
{
    // only what this tool removes is offered: a confirmed deletion always deletes
    const QList<ProjektModel> projekt = offenesProjekt();
    auto treffer =
        zeichnen::trefferListe(m_n.zustand(), etageImProjekt(projekt), punkt, ansicht().scale);
    // an element tapped inside a room is the one deleted, not the room around it
    treffer.removeIf([](const zeichnen::Treffer &t) {
        if (t.art == zeichnen::TrefferArt::raum)
            return false;
        if (t.art != zeichnen::TrefferArt::element)
            return true;
        const plan::ElementArtZeile &zeile = plan::elementArt(t.ref.art);
        return t.ref.art != ElementArt::leuchte && t.ref.art != ElementArt::rettungszeichen
            && t.ref.art != ElementArt::oeffnung && !(zeile.entferne && zeile.zurueckSetzen);
    });
    if (treffer.isEmpty() || !m_d.bestaetigen)
        return;
    // the element confirmed is the one removed: no second search with other tolerances
    const zeichnen::Treffer erster = treffer.first();
    const QPointer<ZeichenZustandNotifier> n(&m_n);
    m_d.bestaetigen(erster.label, [this, n, erster](bool ja) {
        if (!ja || !n)
            return;
        if (erster.art == zeichnen::TrefferArt::raum) {
            m_n.entfernen().raumEntfernen(erster.ref.id);
            return;
        }
        if (erster.ref.art == ElementArt::oeffnung) {
            if (m_n.oeffnungen().oeffnungEntfernen(erster.ref.ortId, erster.ref.id))
                loeschHinweis(erster.label + u" entfernt"_s);
            return;
        }
        if (erster.ref.art != ElementArt::leuchte
            && erster.ref.art != ElementArt::rettungszeichen) {
            if (zeichnen::elementEntfernen(m_n, erster.ref))
                loeschHinweis(erster.label + u" entfernt"_s);
            return;
        }
        const bool da =
            std::ranges::any_of(m_n.zustand().leuchtenProRaum.value(erster.ref.ortId),
                                [&](const LeuchtenInstanz &l) { return l.id == erster.ref.id; });
        if (!da)
            return;
        m_n.leuchten().leuchteEntfernen(erster.ref.ortId, erster.ref.id);
        loeschHinweis(erster.label + u" entfernt"_s);
    });
}

void PlanBedienung::loeschHinweis(const QString &text)
{
    const CanvasCommand *befehl = m_n.commandStack().letzter();
    const QPointer<ZeichenZustandNotifier> n(&m_n);
    m_d.melden(text, HinweisArt::fehler, [n, befehl] {
        // only the deletion the notice names is taken back, never a later edit
        if (n && befehl && n->commandStack().letzter() == befehl)
            n->undo();
    });
}
