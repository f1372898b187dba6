// The markup tools of the plan: the measuring tape (two taps, kept in the drawing only), the
// dimension line (two points and its offset), the line or arrow (two taps) and the text
// annotation (a tap and its text). Each stored element is one undo step written to the open
// floor; without an open floor nothing is drawn that could not be kept.

#include "kern/Id.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/ElementSchritte.h"
#include "provider/zeichnen/FangOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// a second dimension tap closer than this (drawing units) to the first is a double tap, no line
constexpr double bemassungMindestAbstand = 10;
// a new line is 2 mm wide
constexpr double linienDickeMm = 2;

// One dimension or line in the drawing's working list and in the floor's stored list.
template <typename T, QList<T> ZeichenZustand::*imZustand, QList<T> EtageModel::*inEtage>
struct Anmerkung
{
    projekte::KnotenPfad etage;
    T element;

    static void setzen(ZeichenZustandNotifier &n, const Anmerkung &d)
    {
        const auto ohne = [id = d.element.id](QList<T> &liste) {
            liste.removeIf([&](const T &x) { return x.id == id; });
        };
        n.aendere([&](ZeichenZustand &z) {
            ohne(z.*imZustand);
            (z.*imZustand).append(d.element);
        });
        n.schreibeEtage(d.etage, [ohne, e = d.element](EtageModel &etage) {
            ohne(etage.*inEtage);
            (etage.*inEtage).append(e);
        });
    }

    static void wegnehmen(ZeichenZustandNotifier &n, const Anmerkung &d)
    {
        const auto ohne = [id = d.element.id](QList<T> &liste) {
            liste.removeIf([&](const T &x) { return x.id == id; });
        };
        n.aendere([&](ZeichenZustand &z) {
            ohne(z.*imZustand);
            for (const ElementArt art : {ElementArt::bemassung, ElementArt::pfeilLinie})
                if (z.auswahl.ist(art, d.element.id))
                    z.auswahl.leere(art);
        });
        n.schreibeEtage(d.etage, [ohne](EtageModel &etage) { ohne(etage.*inEtage); });
    }

    static std::unique_ptr<CanvasCommand> befehl(const QString &name, Anmerkung d)
    {
        return paarCommand<Anmerkung>(name, std::move(d), setzen, wegnehmen);
    }
};

using BemassungSchritt =
    Anmerkung<BemassungInstanz, &ZeichenZustand::bemassungenAktuell, &EtageModel::bemassungen>;
using LinienSchritt =
    Anmerkung<PfeilLinieInstanz, &ZeichenZustand::pfeilLinienAktuell, &EtageModel::pfeilLinien>;

} // namespace

std::optional<projekte::KnotenPfad> zeichnen::SetzKontext::offeneEtageOderMelden() const
{
    const ProjektModel *p = n.projekt();
    const auto pfad = n.etagenKontext();
    const QList<ProjektModel> liste = p ? QList<ProjektModel> {*p} : QList<ProjektModel> {};
    if (pfad && projekte::findeEtage(liste, *pfad))
        return pfad;
    // drawn on no floor it would be gone with the canvas
    d.melden(u"Bitte zuerst eine Etage öffnen."_s, PlanDienste::HinweisArt::fehler, {});
    return std::nullopt;
}

void zeichnen::setzen::massbandTap(const SetzKontext &k, QPointF punkt)
{
    AnnotationsOperationen {k.n}.massbandPunktSetzen(punkt);
    FangOperationen(k.n).cursorBewegen(punkt);
}

void zeichnen::setzen::bemassungTap(const SetzKontext &k, QPointF punkt, BemassungEbene ebene)
{
    const ZeichenZustand &z = k.n.zustand();
    if (!z.bemassungVorschauP1) {
        if (!k.offeneEtageOderMelden())
            return;
        AnnotationsOperationen {k.n}.bemassungVorschauP1Setzen(punkt);
        FangOperationen(k.n).cursorBewegen(punkt);
        return;
    }
    const QPointF p1 = *z.bemassungVorschauP1;
    if (!z.massbandPunkt1) {
        const double d = QLineF(p1, punkt).length();
        // a double tap on one spot must not jump to the offset step
        if (d < bemassungMindestAbstand)
            return;
        AnnotationsOperationen {k.n}.massbandPunktSetzen(punkt);
        // where the line lies when the third tap comes without moving: 1 m beside the middle
        const QPointF delta = punkt - p1;
        const QPointF mitte = (p1 + punkt) / 2;
        FangOperationen(k.n).cursorBewegen(
            mitte + QPointF(delta.y(), -delta.x()) * (plan::einheitenProMeter / d));
        return;
    }
    const QPointF p2 = *z.massbandPunkt1;
    const QPointF q = z.cursorPosition.value_or(punkt);
    const double a = p2.x() - p1.x();
    const double b = p2.y() - p1.y();
    const double c = std::hypot(a, b);
    k.n.aendere([](ZeichenZustand &neu) {
        neu.bemassungVorschauP1.reset();
        neu.massbandPunkt1.reset();
        neu.massbandPunkt2.reset();
    });
    if (c < 1)
        return;
    const auto etage = k.offeneEtageOderMelden();
    if (!etage)
        return;
    const double offsetM =
        ((q.x() - p1.x()) * (-b / c) + (q.y() - p1.y()) * (a / c)) / plan::einheitenProMeter;
    k.n.commandAusfuehren(
        BemassungSchritt::befehl(u"BemassungSetzenCommand"_s,
                                 {*etage,
                                  BemassungInstanz::zweiPunkte(ids::uuid(),
                                                               std::abs(a) >= std::abs(b),
                                                               p1 / plan::einheitenProMeter,
                                                               p2 / plan::einheitenProMeter,
                                                               offsetM,
                                                               ebene)}));
}

bool PlanBedienung::misst() const
{
    const ZeichenWerkzeug w = m_n.zustand().aktivesWerkzeug;
    return w == ZeichenWerkzeug::massband || w == ZeichenWerkzeug::bemassung;
}

void PlanBedienung::schnittMessCursor(QPointF punkt)
{
    FangOperationen fang(m_n);
    fang.snapZuruecksetzen();
    const ZeichenZustand &z = m_n.zustand();
    if (z.aktivesWerkzeug == ZeichenWerkzeug::bemassung && z.bemassungVorschauP1
        && z.massbandPunkt1) {
        const QPointF b = *z.bemassungVorschauP1;
        const QPointF a = *z.massbandPunkt1;
        const double laenge = QLineF(a, b).length();
        if (laenge > 1) {
            const QPointF normale = QPointF(-(a.y() - b.y()), a.x() - b.x()) / laenge;
            const double t = QPointF::dotProduct(punkt - b, normale);
            punkt = (a + b) / 2 + normale * t;
        }
    }
    fang.cursorBewegen(punkt);
}

void PlanBedienung::schnittMessen(QPointF punkt, BemassungEbene ebene)
{
    if (!misst() || (m_n.zustand().aktivesWerkzeug == ZeichenWerkzeug::bemassung && gesperrt()))
        return;
    schnittMessCursor(punkt);
    const QPointF p = m_n.zustand().cursorPosition.value_or(punkt);
    if (m_n.zustand().aktivesWerkzeug == ZeichenWerkzeug::massband)
        zeichnen::setzen::massbandTap(m_k, p);
    else
        zeichnen::setzen::bemassungTap(m_k, p, ebene);
}

void zeichnen::setzen::pfeilLinieTap(const SetzKontext &k, QPointF punkt)
{
    const ZeichenZustand &z = k.n.zustand();
    const QPointF m = punkt / plan::einheitenProMeter;
    if (!z.pfeilLinieVorschauStartM) {
        if (k.offeneEtageOderMelden())
            AnnotationsOperationen {k.n}.pfeilLinieStartSetzen(m);
        return;
    }
    PfeilLinieInstanz linie;
    linie.startM = *z.pfeilLinieVorschauStartM;
    linie.endM = m;
    linie.dickeMm = linienDickeMm;
    linie.istPfeil = z.pfeilLinieVorschauIstPfeil;
    k.n.aendere([](ZeichenZustand &neu) { neu.pfeilLinieVorschauStartM.reset(); });
    const auto etage = k.offeneEtageOderMelden();
    if (!etage)
        return;
    k.n.commandAusfuehren(
        LinienSchritt::befehl(u"PfeilLinieSetzenCommand"_s, {*etage, std::move(linie)}));
}

void zeichnen::setzen::textTap(const SetzKontext &k, QPointF punkt)
{
    if (!k.d.textFragen || !k.offeneEtageOderMelden())
        return;
    const std::weak_ptr<int> lebt = k.leben;
    k.d.textFragen({}, [&k, lebt, punkt](std::optional<QString> text) {
        if (lebt.expired() || !text)
            return;
        const QString inhalt = text->trimmed();
        if (inhalt.isEmpty())
            return;
        // the floor as it is once the text was written, not as it was when the dialog opened
        const auto pfad = k.n.etagenKontext();
        const std::optional<EtageModel> etage = k.n.offeneEtage();
        if (!etage)
            return;
        TextAnnotationInstanz t;
        t.positionM = punkt / plan::einheitenProMeter;
        t.text = inhalt;
        const QString id = t.id;
        EtageModel mit = *etage;
        mit.textAnnotationen.append(std::move(t));
        const ElementRef ref {ElementArt::textAnnotation, id, etage->id};
        zeichnen::elementSetzen(k.n, u"TextAnnotationSetzenCommand"_s, *pfad, ref, std::move(mit));
        // moved or edited at once: the select tool with the new text chosen
        WerkzeugOperationen {k.n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
        ObjektAuswahlOperationen {k.n}.elementAuswaehlen({ElementArt::textAnnotation, id});
    });
}
