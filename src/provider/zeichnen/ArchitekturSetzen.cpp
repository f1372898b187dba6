// The six architecture tools and the furniture and sanitary tools: a tap puts a stair, lift,
// railing, column, chimney or shaft of its start size, or an object of the chosen catalogue
// entry, on the open floor as one undo step and selects it for its panel. On the plan of a whole
// site or building a column stands on that site or building.

#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/KatalogVorlage.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/ElementSchritte.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

// "eine Treppe": how the notice names what could not be placed
QString elementText(ElementArt art)
{
    switch (art) {
    case ElementArt::treppe:
        return u"eine Treppe"_s;
    case ElementArt::aufzug:
        return u"einen Aufzug"_s;
    case ElementArt::gelaender:
        return u"ein Geländer"_s;
    case ElementArt::schornstein:
        return u"einen Schornstein"_s;
    case ElementArt::schacht:
        return u"einen Schacht"_s;
    default:
        return u"eine Stütze"_s;
    }
}

// A column put on a whole site or building, and taken away again, by its id.
struct UebersichtStuetze
{
    projekte::KnotenPfad ort;
    StuetzeInstanz stuetze;
};

void stuetzeAufEbene(ZeichenZustandNotifier &n, const UebersichtStuetze &d, bool setzen)
{
    const auto pflegen = [d, setzen](QList<StuetzeInstanz> &liste) {
        liste.removeIf([&](const StuetzeInstanz &s) { return s.id == d.stuetze.id; });
        if (setzen)
            liste.append(d.stuetze);
    };
    if (d.ort.gebaeudeId)
        n.schreibeGebaeude(d.ort, [pflegen](GebaeudeModel &b) { pflegen(b.stuetzen); });
    else
        n.schreibeGrundstueck(d.ort, [pflegen](GrundstueckModel &g) { pflegen(g.stuetzen); });
}

QList<QPointF> quadrat(QPointF mitte, double halb)
{
    return {mitte + QPointF(-halb, -halb),
            mitte + QPointF(halb, -halb),
            mitte + QPointF(halb, halb),
            mitte + QPointF(-halb, halb)};
}

} // namespace

void zeichnen::setzen::architekturTap(const SetzKontext &k, ElementArt art, QPointF punkt)
{
    const auto pfad = k.n.etagenKontext();
    const std::optional<EtageModel> etage = k.n.offeneEtage();
    if (!etage) {
        k.d.melden(u"Bitte zuerst eine Etage öffnen, um %1 zu platzieren."_s.arg(elementText(art)),
                   HinweisArt::fehler,
                   {});
        return;
    }
    constexpr double e = plan::einheitenProMeter;
    const QPointF m = punkt / e;
    EtageModel mit = *etage;
    QString id;
    switch (art) {
    case ElementArt::treppe: {
        TreppeInstanz t;
        t.antrittM = m;
        // a straight run of 3 m down the plan
        t.austrittM = m + QPointF(0, 3);
        id = t.id;
        mit.treppen.append(t);
        break;
    }
    case ElementArt::aufzug: {
        AufzugInstanz a;
        // a shaft of 1.5 m square, kept in drawing units
        a.schachtPolygon = quadrat(punkt, 37.5);
        id = a.id;
        mit.aufzuege.append(a);
        break;
    }
    case ElementArt::gelaender: {
        GelaenderInstanz g;
        g.punkteM = {m, m + QPointF(2, 0)};
        id = g.id;
        mit.gelaender.append(g);
        break;
    }
    case ElementArt::stuetze: {
        StuetzeInstanz s;
        s.positionM = m;
        id = s.id;
        mit.stuetzen.append(s);
        break;
    }
    case ElementArt::schornstein: {
        SchornsteinInstanz s;
        s.positionM = m;
        id = s.id;
        mit.schornsteine.append(s);
        break;
    }
    case ElementArt::schacht: {
        SchachtInstanz s;
        // 1 m square, in drawing units
        s.polygon = quadrat(punkt, 25);
        id = s.id;
        mit.schaechte.append(s);
        break;
    }
    default:
        return;
    }
    const ElementRef ref {art, id, etage->id};
    zeichnen::elementSetzen(k.n, u"ArchitekturSetzenCommand"_s, *pfad, ref, std::move(mit));
    ObjektAuswahlOperationen {k.n}.elementAuswaehlen({art, id});
}

void zeichnen::setzen::architekturAufEbeneTap(const SetzKontext &k,
                                              ElementArt art,
                                              QPointF punkt,
                                              const projekte::KnotenPfad &ebene)
{
    if (art != ElementArt::stuetze) {
        k.d.melden(u"Bitte zuerst eine Etage öffnen, um %1 zu platzieren."_s.arg(elementText(art)),
                   HinweisArt::fehler,
                   {});
        return;
    }
    const ProjektModel *p = k.n.projekt();
    const QList<ProjektModel> liste = p ? QList<ProjektModel> {*p} : QList<ProjektModel> {};
    const bool da = ebene.gebaeudeId ? projekte::findeGebaeude(liste, ebene) != nullptr
                                     : projekte::findeGrundstueck(liste, ebene) != nullptr;
    if (!da) {
        k.d.melden(u"Bitte zuerst ein Grundstück, Gebäude oder eine Etage öffnen."_s,
                   HinweisArt::fehler,
                   {});
        return;
    }
    UebersichtStuetze d {ebene, {}};
    d.stuetze.positionM = punkt / plan::einheitenProMeter;
    const QString id = d.stuetze.id;
    k.n.commandAusfuehren(paarCommand<UebersichtStuetze>(
        u"ArchitekturSetzenCommand"_s,
        std::move(d),
        [](ZeichenZustandNotifier &n, const UebersichtStuetze &x) { stuetzeAufEbene(n, x, true); },
        [](ZeichenZustandNotifier &n, const UebersichtStuetze &x) {
            n.aendere([&](ZeichenZustand &neu) { neu.auswahl.leere(ElementArt::stuetze); });
            stuetzeAufEbene(n, x, false);
        }));
    ObjektAuswahlOperationen {k.n}.elementAuswaehlen({art, id});
}

void zeichnen::setzen::moebelTap(const SetzKontext &k, bool sanitaer, QPointF punkt)
{
    const ZeichenZustand &z = k.n.zustand();
    if (sanitaer ? !z.aktuellesSanitaerPreset : !z.aktuellesMoebelPreset)
        return;
    const auto pfad = k.n.etagenKontext();
    const std::optional<EtageModel> etage = k.n.offeneEtage();
    // objects belong to a floor: at the site or building level there is none to take them
    if (!etage)
        return;
    // the object stands on the floor wherever tapped, inside a room or not
    const QPointF m = punkt / plan::einheitenProMeter;
    EtageModel mit = *etage;
    QString id;
    ElementArt art = ElementArt::moebel;
    if (sanitaer) {
        SanitaerInstanz s = z.aktuellesSanitaerPreset->erzeugeInstanz(m);
        id = s.id;
        art = ElementArt::sanitaer;
        mit.sanitaer.append(std::move(s));
    } else {
        MoebelInstanz o = z.aktuellesMoebelPreset->erzeugeInstanz(m);
        id = o.id;
        mit.moebel.append(std::move(o));
    }
    const QString etageId = etage->id;
    const ElementRef ref {art, id, etageId};
    zeichnen::elementSetzen(k.n,
                            sanitaer ? u"SanitaerSetzenCommand"_s : u"MoebelSetzenCommand"_s,
                            *pfad,
                            ref,
                            std::move(mit));
    ObjektAuswahlOperationen {k.n}.elementAuswaehlen(ref);
}
