#include "provider/zeichnen/PlanBedienung.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/BemassungRenderer.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/CadFormen.h"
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
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>
#include <QPointer>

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
// taps this close (drawing units) cycle through what lies under them
constexpr double zyklusAbstand = 5;
// row lines are picked within 12 screen pixels, kept within 8 … 24 drawing units
constexpr double reihePx = 12;
constexpr double reiheMin = 8;
constexpr double reiheMax = 24;

using W = ZeichenWerkzeug;
using A = TapAktion;

namespace S = setzen;

// The kind an architecture tool places.
constexpr ElementArt architekturArt(ZeichenWerkzeug w)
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

void planArchitekturTipp(const SetzKontext &k, QPointF punkt)
{
    S::architekturTap(k, architekturArt(k.n.zustand().aktivesWerkzeug), punkt);
}
void planMoebelTipp(const SetzKontext &k, QPointF punkt)
{
    S::moebelTap(k, false, punkt);
}
void planSanitaerTipp(const SetzKontext &k, QPointF punkt)
{
    S::moebelTap(k, true, punkt);
}
void planBemassungTipp(const SetzKontext &k, QPointF punkt)
{
    S::bemassungTap(k, punkt);
}
void planSchildTipp(const SetzKontext &k, QPointF punkt)
{
    if (k.d.schildSetzen)
        k.d.schildSetzen(punkt);
}

constexpr std::array<WerkzeugRegel, 29> regeln {{
    {W::auswaehlen, A::auswaehlen, false, false, nullptr},
    {W::polygonZeichnen, A::polygon, true, true, S::polygonTap},
    {W::leuchteSetzen, A::leuchte, true, true, S::leuchteTap},
    {W::notleuchteSetzen, A::notleuchte, true, true, S::notleuchteTap},
    // an exit sign sits on the wall it is tapped at and never snaps
    {W::rettungszeichenleuchteSetzen, A::rettungszeichen, false, true, S::rettungszeichenTap},
    // openings and outlets find their wall from the tapped point; their hover shows no
    // point snap
    {W::oeffnungSetzen, A::oeffnung, false, true, S::oeffnungTap},
    {W::wandauslassSetzen, A::wandauslass, false, true, S::wandauslassTap},
    {W::uvSetzen, A::uv, true, true, S::uvTap},
    // a manifold stands where it is tapped
    {W::hkvSetzen, A::hkv, false, true, S::hkvTap},
    {W::sensorSetzen, A::sensor, true, true, S::sensorTap},
    {W::rahmenAuswaehlen, A::auswaehlen, false, false, nullptr},
    {W::loeschen, A::loeschen, false, true, nullptr},
    {W::massband, A::massband, true, false, S::massbandTap},
    {W::bemassung, A::bemassung, true, true, planBemassungTipp},
    {W::leuchteEinfuegen, A::einfuegen, true, true, S::einfuegenTap},
    {W::ledStripeZeichnen, A::stripe, true, true, S::stripeTap},
    {W::moebelSetzen, A::moebel, true, true, planMoebelTipp},
    {W::sanitaerSetzen, A::sanitaer, true, true, planSanitaerTipp},
    {W::brandschutzSymbolSetzen, A::brandschutz, true, true, planSchildTipp},
    {W::textAnnotation, A::text, true, true, S::textTap},
    {W::materialFaerben, A::malen, false, true, S::malenTap},
    {W::pfeilLinie, A::pfeilLinie, true, true, S::pfeilLinieTap},
    {W::treppeSetzen, A::architektur, true, true, planArchitekturTipp},
    {W::aufzugSetzen, A::architektur, true, true, planArchitekturTipp},
    {W::gelaenderSetzen, A::architektur, true, true, planArchitekturTipp},
    {W::stuetzeSetzen, A::architektur, true, true, planArchitekturTipp},
    {W::schornsteinSetzen, A::architektur, true, true, planArchitekturTipp},
    {W::schachtSetzen, A::architektur, true, true, planArchitekturTipp},
    // the mark stands where the plan will hang, not on a snapped corner
    {W::standortSetzen, A::standort, false, true, S::standortTap},
}};

constexpr bool regelnVollstaendig()
{
    for (const WerkzeugRegel &r : regeln)
        if ((r.setzen == nullptr)
            != (r.aktion == TapAktion::auswaehlen || r.aktion == TapAktion::loeschen))
            return false;
    return true;
}
static_assert(regelnVollstaendig(), "every tool but selecting and deleting places something");

constexpr bool regelnGeordnet()
{
    for (std::size_t i = 0; i < regeln.size(); ++i)
        if (static_cast<std::size_t>(regeln[i].werkzeug) != i)
            return false;
    return static_cast<std::size_t>(W::standortSetzen) + 1 == regeln.size();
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

} // namespace

const std::array<WerkzeugRegel, 29> &werkzeugRegeln()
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

} // namespace zeichnen

PlanBedienung::PlanBedienung(ZeichenZustandNotifier &notifier, Dienste dienste)
    : m_n(notifier)
    , m_k {notifier, std::move(dienste)}
{}

PlanBedienung::~PlanBedienung() = default;

plan::Ansicht zeichnen::SetzKontext::ansicht() const
{
    return d.ansicht ? d.ansicht() : plan::Ansicht {};
}

bool zeichnen::SetzKontext::gesperrt() const
{
    return d.gesperrt && d.gesperrt();
}

plan::Ansicht PlanBedienung::ansicht() const
{
    return m_k.ansicht();
}

void PlanBedienung::setzeAnsicht(const plan::Ansicht &ansicht)
{
    if (m_k.d.setzeAnsicht)
        m_k.d.setzeAnsicht(ansicht);
}

QList<ProjektModel> zeichnen::SetzKontext::offenesProjekt() const
{
    const ProjektModel *p = n.projekt();
    return p ? QList<ProjektModel> {*p} : QList<ProjektModel> {};
}

const EtageModel *zeichnen::SetzKontext::etageImProjekt(const QList<ProjektModel> &projekt) const
{
    const auto pfad = n.etagenKontext();
    return pfad ? projekte::findeEtage(projekt, *pfad) : nullptr;
}

bool PlanBedienung::auswahlWerkzeug() const
{
    return zeichnen::werkzeugRegel(m_n.zustand().aktivesWerkzeug).aktion
        == zeichnen::TapAktion::auswaehlen;
}

bool PlanBedienung::gesperrt() const
{
    return m_k.gesperrt();
}

void PlanBedienung::malen3D(const std::optional<raster::MalZiel3D> &ziel)
{
    zeichnen::setzen::malen3D(m_k, ziel);
}

void PlanBedienung::allesAbwaehlen()
{
    WerkzeugOperationen {m_n}.allesAbwaehlen();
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
    if (regel.aktion == zeichnen::TapAktion::auswaehlen)
        auswaehlenTap(punkt);
    else if (regel.aktion == zeichnen::TapAktion::loeschen)
        loeschenTap(punkt);
    else
        regel.setzen(m_k, punkt);
}

void PlanBedienung::auswaehlenTap(QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    const QList<ProjektModel> projekt = m_k.offenesProjekt();
    const auto pfad = m_n.etagenKontext();
    trefferWaehlen(zeichnen::trefferListe(z,
                                          m_k.etageImProjekt(projekt),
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
        WerkzeugOperationen {m_n}.allesAbwaehlen();
        return;
    }
    const bool weiter =
        m_letzterTap && QLineF(*m_letzterTap, punkt).length() <= zeichnen::zyklusAbstand;
    m_tapIndex = weiter ? (m_tapIndex + 1) % treffer.size() : 0;
    m_letzterTap = punkt;
    const zeichnen::Treffer &gewaehlt = treffer[m_tapIndex];
    // the site is compared with the selection before this tap: a second tap lets it go
    const bool grundstueckWarGewaehlt = z.auswahl.ist(ElementArt::gelaende, gewaehlt.ref.id);
    const auto &id = gewaehlt.ref.id;
    // a tap on the room already selected opens its editor; the canvas edits only rooms it draws
    if (gewaehlt.art == zeichnen::TrefferArt::raum && z.auswahl.ist(ElementArt::raum, id)
        && m_k.d.raumBearbeiten
        && std::ranges::any_of(z.raumPolygone, [&](const CadPolygon &p) { return p.id == id; })) {
        m_k.d.raumBearbeiten(id);
        return;
    }
    using A = zeichnen::TrefferArt;
    if (gewaehlt.art != A::raum && gewaehlt.art != A::zone && gewaehlt.art != A::arbeitsplatz
        && gewaehlt.art != A::element)
        m_n.aendere([](ZeichenZustand &neu) { zeichnen::leereAlleAuswahlen(neu); });
    switch (gewaehlt.art) {
    case A::raum:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::raum, id});
        break;
    case A::zone:
    case A::arbeitsplatz:
        // a workplace is stored as a zone of its room
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::zone, id});
        break;
    case A::notleuchteReihe:
        zeichnen::setzen::reiheNeuPlanen(m_k, LeuchtenKontext::notbeleuchtung, id);
        break;
    case A::rzlReihe:
        zeichnen::setzen::reiheNeuPlanen(m_k, LeuchtenKontext::rettungszeichen, id);
        break;
    case A::element: {
        // while cables are drawn, the outlet tapped is the one whose cable is set up next
        const bool kabelKarte =
            gewaehlt.ref.art == ElementArt::wandauslass && z.kabelmodusAktiv && z.kabelSchritt == 1;
        ObjektAuswahlOperationen {m_n}.elementAlleinAuswaehlen(gewaehlt.ref);
        if (kabelKarte)
            InstallationsOperationen {m_n}.kabelKonfigWaAuswaehlen(id);
        break;
    }
    case A::stripe:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen(
            {ElementArt::stripe, id, gewaehlt.ref.ortId});
        m_k.d.melden(
            u"LED-Stripe ausgewählt — Anker-Punkte ziehen, um die Strecke zu verschieben."_s,
            HinweisArt::info,
            {});
        break;
    case A::leuchtenGruppe:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::leuchtenGruppe, id});
        break;
    case A::rettungsweg:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::rettungsweg, id});
        break;
    case A::kabelstrang:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen(gewaehlt.ref);
        break;
    case A::bemassung:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::bemassung, id});
        break;
    case A::pfeilLinie:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::pfeilLinie, id});
        break;
    case A::antipanik:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::antipanik, id});
        break;
    case A::dach:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::dach, id});
        break;
    case A::grundstueck:
        // every selection went above, so a second tap leaves the site let go
        if (!grundstueckWarGewaehlt)
            ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::gelaende, id});
        break;
    case A::gebaeude:
        ObjektAuswahlOperationen {m_n}.elementAuswaehlen({ElementArt::gebaeude, id});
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
            zeichnen::uebersichtTrefferListe(m_n.zustand(), m_k.offenesProjekt(), ebene, punkt),
            punkt);
        break;
    case zeichnen::TapAktion::architektur:
        zeichnen::setzen::architekturAufEbeneTap(m_k, zeichnen::architekturArt(w), punkt, ebene);
        break;
    case zeichnen::TapAktion::leuchte:
        zeichnen::setzen::aussenleuchteTap(m_k, punkt, ebene);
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
        ObjektAuswahlOperationen {m_n}.tapVerschiebenStarten(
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
    ObjektAuswahlOperationen {m_n}.tapVerschiebenAbbrechen();
    m_n.aendere([](ZeichenZustand &neu) { neu.wandSnap.reset(); });
}

void PlanBedienung::loeschenTap(QPointF punkt)
{
    // only what this tool removes is offered: a confirmed deletion always deletes
    const QList<ProjektModel> projekt = m_k.offenesProjekt();
    auto treffer =
        zeichnen::trefferListe(m_n.zustand(), m_k.etageImProjekt(projekt), punkt, ansicht().scale);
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
    if (treffer.isEmpty() || !m_k.d.bestaetigen)
        return;
    // the element confirmed is the one removed: no second search with other tolerances
    const zeichnen::Treffer erster = treffer.first();
    const QPointer<ZeichenZustandNotifier> n(&m_n);
    m_k.d.bestaetigen(erster.label, [this, n, erster](bool ja) {
        if (!ja || !n)
            return;
        if (erster.art == zeichnen::TrefferArt::raum) {
            EntfernenOperationen {m_n}.raumEntfernen(erster.ref.id);
            return;
        }
        if (erster.ref.art == ElementArt::oeffnung) {
            if (OeffnungsOperationen {m_n}.oeffnungEntfernen(erster.ref.ortId, erster.ref.id))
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
        LeuchtenOperationen {m_n}.leuchteEntfernen(erster.ref.ortId, erster.ref.id);
        loeschHinweis(erster.label + u" entfernt"_s);
    });
}

void PlanBedienung::loeschHinweis(const QString &text)
{
    const CanvasCommand *befehl = m_n.commandStack().letzter();
    const QPointer<ZeichenZustandNotifier> n(&m_n);
    m_k.d.melden(text, HinweisArt::fehler, [n, befehl] {
        // only the deletion the notice names is taken back, never a later edit
        if (n && befehl && n->commandStack().letzter() == befehl)
            n->undo();
    });
}
