#include "provider/zeichnen/EtageLaden.h"

#include "logik/zeichnen/ZeichenGeometrie.h"
#include "provider/zeichnen/HintergrundBildOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 ladeRaumFarbe = 0xFF00838F;
constexpr quint32 ladeZonenFarbe = 0xFFE74C3C;
constexpr quint32 ladeArbeitsplatzFarbe = 0xFFF39C12;
constexpr int ladeStandardEmSoll = 500;
constexpr double ladeStandardRaumhoeheM = 3.0;
// An anti-panic area keeps 0.5 m from the walls.
constexpr double antipanikAbstandPx = 25;

bool istArbeitsplatzZone(const ZonenModel &zone)
{
    return zone.gruppenId
        && (zone.name.endsWith(u"Arbeitsbereich"_s) || zone.name.endsWith(u"Umgebungsbereich"_s)
            || zone.name.endsWith(u"Hintergrundbereich"_s));
}

CadPolygon ladeUmriss(const QString &id,
                      const QList<QPointF> &punkte,
                      const QString &bezeichnung,
                      quint32 farbe)
{
    return {id, punkte, CadLayer::architektur, bezeichnung, farbe};
}

QList<CadPolygon> ladeUmrisseAus(const QList<CanvasPolygon> &polygone)
{
    QList<CadPolygon> liste;
    for (const CanvasPolygon &p : polygone)
        liste.append(ladeUmriss(p.id, p.punkte, p.bezeichnung, ladeRaumFarbe));
    return liste;
}

} // namespace

const NormKatalogAufgabe *EtageLaden::aufgabe(const QString &bezeichnung) const
{
    if (!m_normen)
        return nullptr;
    for (const NormKatalogAufgabe &a : m_normen->alleAufgaben())
        if (a.bereich + u" – "_s + a.bezeichnung == bezeichnung)
            return &a;
    return nullptr;
}

std::optional<EtageLaden::NormWerte> EtageLaden::normWerte(const QString &normBereich) const
{
    if (normBereich.isEmpty())
        return std::nullopt;
    QString text = normBereich;
    const qsizetype klammer = text.lastIndexOf(u'(');
    if (klammer >= 0)
        text = text.left(klammer);
    const NormKatalogAufgabe *a = aufgabe(text.trimmed());
    if (!a)
        return std::nullopt;
    return NormWerte {a->emSoll, a->nutzebeneM};
}

ZonenModel EtageLaden::standardZone(const RaumModel &raum) const
{
    const std::optional<NormWerte> norm = normWerte(raum.normBereich);
    ZonenModel z;
    z.id = raum.id;
    z.projektId = m_n.projektId();
    z.name = raum.bezeichnung;
    z.geometrie = raum.polygon;
    z.normBereich = raum.normBereich;
    z.emSoll = norm ? norm->emSoll : ladeStandardEmSoll;
    z.parameter.hoeheM = raum.deckenhoehe > 0 ? raum.deckenhoehe : ladeStandardRaumhoeheM;
    z.parameter.nutzebeneM = norm ? norm->nutzebeneM : raum.nutzebeneM;
    z.parameter.wartungsfaktor = raum.wartungsfaktor;
    z.parameter.reflexionDecke = raum.reflexionsgradDecke;
    z.parameter.reflexionWaende = raum.reflexionsgradWand;
    z.parameter.reflexionBoden = raum.reflexionsgradBoden;
    return z;
}

void EtageLaden::uebernehmen(ZeichenZustand &z,
                             const EtageModel &etage,
                             const GrundstueckModel &grundstueck,
                             const GebaeudeModel &gebaeude) const
{
    z.raumPolygone.clear();
    z.zonenPolygone.clear();
    z.arbeitsplatzPolygone.clear();
    z.raumZonenZuordnung.clear();
    z.zonenModelle.clear();
    z.leuchtenProRaum.clear();
    for (const RaumModel &raum : etage.raeume) {
        if (!raum.polygon.isEmpty()) {
            z.raumPolygone.append(
                ladeUmriss(raum.id, raum.polygon, raum.bezeichnung, ladeRaumFarbe));
            z.zonenPolygone.append(
                ladeUmriss(raum.id, raum.polygon, raum.normBereich, ladeZonenFarbe));
        }
        QStringList zonen {raum.id};
        z.zonenModelle.insert(raum.id, standardZone(raum));
        if (!raum.leuchten.isEmpty())
            z.leuchtenProRaum.insert(raum.id, raum.leuchten);
        for (ZonenModel zone : raum.zusatzZonen) {
            zonen.append(zone.id);
            if (!zone.geometrie.isEmpty()) {
                if (istArbeitsplatzZone(zone))
                    z.arbeitsplatzPolygone.append(
                        ladeUmriss(zone.id, zone.geometrie, zone.name, ladeArbeitsplatzFarbe));
                else
                    z.zonenPolygone.append(
                        ladeUmriss(zone.id, zone.geometrie, zone.name, ladeZonenFarbe));
            }
            if (zone.gruppenId && !zone.normBereich.isEmpty())
                if (const NormKatalogAufgabe *a = aufgabe(zone.normBereich)) {
                    const int ziel = zone.name.endsWith(u"Umgebungsbereich"_s) ? a->emUmgebung
                        : zone.name.endsWith(u"Hintergrundbereich"_s)          ? a->emHintergrund
                                                                               : a->emSoll;
                    zone.emSoll = ziel;
                    zone.parameter.nutzebeneM = a->nutzebeneM;
                }
            z.zonenModelle.insert(zone.id, zone);
        }
        z.raumZonenZuordnung.insert(raum.id, zonen);
    }
    z.gelaendePolygone = ladeUmrisseAus(grundstueck.gelaendePolygone);
    z.gebaeudePolygone = ladeUmrisseAus(effektiveAussenHuelle(etage, gebaeude.gebaeudePolygone));

    z.rettungswegPolylines.clear();
    for (const RettungswegModel &weg : etage.rettungswege) {
        CadPolyline p;
        p.id = weg.id;
        for (const RettungswegAst &ast : weg.aeste)
            p.aeste.append(ast.punkte);
        p.layer = CadLayer::rettungsweg;
        p.bezeichnung = weg.bezeichnung;
        p.breiteM = weg.breiteM;
        z.rettungswegPolylines.append(p);
    }
    z.kabelstrangPolylines.clear();
    z.kabelstrangSnapIds.clear();
    for (const KabelstrangModel &strang : etage.kabelstraenge) {
        CadPolyline p;
        p.id = strang.id;
        p.bezeichnung = strang.bezeichnung;
        QList<KabelAstEnden> enden;
        for (int i = 0; i < strang.aeste.size(); ++i) {
            const KabelstrangAst &ast = strang.aeste[i];
            p.aeste.append(ast.punkte);
            if (ast.istEintrittsAst)
                p.eintrittsAstIndizes.insert(i);
            if (ast.istWandDurchbruch)
                p.wandDurchbruchAstIndizes.insert(i);
            enden.append({ast.startObjektId, ast.endObjektId});
        }
        z.kabelstrangPolylines.append(p);
        z.kabelstrangSnapIds.insert(strang.id, enden);
    }

    z.antipanikBereiche.clear();
    z.luxGitter.clear();
    for (const RaumModel &raum : etage.raeume) {
        if (raum.hatAntipanikBereich && !raum.polygon.isEmpty()
            && !z.antipanikBereiche.contains(raum.id))
            if (const auto innen = zeichnen::polygonEinruecken(raum.polygon, antipanikAbstandPx);
                innen && innen->size() >= 3)
                z.antipanikBereiche.insert(raum.id, *innen);
        // An outdated result stays outdated in the drawing, and its isolux lines, made for
        // luminaires that have since moved or gone, are not drawn over the present ones.
        if (raum.ergebnisVeraltet) {
            z.veralteteRaumIds.insert(raum.id);
            continue;
        }
        if (raum.luxGitterDaten && !raum.luxGitterDaten->isEmpty() && raum.luxGitterOriginXM
            && raum.luxGitterOriginYM && raum.luxGitterSchrittXM && raum.luxGitterSchrittYM) {
            const double f = zeichnen::einheitenProMeter;
            const std::optional<NormWerte> norm = normWerte(raum.normBereich);
            z.luxGitter.insert(raum.id,
                               {raum.id,
                                QPointF(*raum.luxGitterOriginXM * f, *raum.luxGitterOriginYM * f),
                                *raum.luxGitterSchrittXM * f,
                                *raum.luxGitterSchrittYM * f,
                                *raum.luxGitterDaten,
                                norm ? double(norm->emSoll) : 0.0});
        }
    }
    z.bemassungenAktuell = etage.bemassungen;
    z.pfeilLinienAktuell = etage.pfeilLinien;
    z.hintergrundBild = etage.hintergrundBild;
    if (!etage.hintergrundBild)
        z.hintergrundBildImage.reset();
}

void EtageLaden::canvasAusEtageModellLaden(const EtageModel &etage,
                                           const GrundstueckModel &grundstueck,
                                           const GebaeudeModel &gebaeude,
                                           bool installationsModus)
{
    m_n.aendere([&](ZeichenZustand &z) {
        uebernehmen(z, etage, grundstueck, gebaeude);
        if (!installationsModus) {
            z.aktivesWerkzeug = ZeichenWerkzeug::auswaehlen;
            zeichnen::leereInstallationsModus(z);
        }
        zeichnen::leereAuswaehlung(z);
        z.auswahl.leere(ElementArt::rettungsweg);
        z.auswahl.leere(ElementArt::kabelstrang);
        z.auswahl.leere(ElementArt::antipanik);
        z.auswahl.leere(ElementArt::rettungszeichen);
        zeichnen::leereEinzelraum(z);
        z.pfeilLinieVorschauStartM.reset();
        z.auswahl.leere(ElementArt::pfeilLinie);
    });
    if (etage.hintergrundBild)
        HintergrundBildOperationen {m_n}.hintergrundBildBytesLaden(etage.hintergrundBild->bytes);
}

void EtageLaden::raumZuordnungenVorladen(const QList<RaumModel> &raeume)
{
    if (raeume.isEmpty())
        return;
    m_n.aendere([&](ZeichenZustand &z) {
        for (const RaumModel &raum : raeume) {
            if (!z.raumZonenZuordnung.contains(raum.id))
                z.raumZonenZuordnung.insert(raum.id, {raum.id});
            if (z.leuchtenProRaum.value(raum.id).isEmpty() && !raum.leuchten.isEmpty())
                z.leuchtenProRaum.insert(raum.id, raum.leuchten);
        }
    });
}
