#include "provider/zeichnen/ObjektAuswahlOperationen.h"

#include "logik/plan/ElementArten.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

struct ObjektVerschiebung
{
    ElementArt art = ElementArt::wandauslass;
    QString raumId;
    QString id;
    QPointF startPosM;
    QPointF zielPosM;
    // an outlet turns with the wall it is put on
    double startWinkelRad = 0;
    double zielWinkelRad = 0;
};

void objektPositionSetzen(ZeichenZustandNotifier &n,
                          const ObjektVerschiebung &d,
                          QPointF posM,
                          double winkelRad)
{
    switch (d.art) {
    case ElementArt::wandauslass:
        n.geraete().wandauslassLageSetzenIntern(d.raumId, d.id, posM, winkelRad);
        break;
    case ElementArt::sensor:
        n.geraete().sensorPositionSetzenIntern(d.raumId, d.id, posM);
        break;
    case ElementArt::unterverteilung:
        // an empty floor id finds the board on any floor
        n.geraete().uvPositionSetzenIntern(d.raumId, d.id, posM);
        break;
    default:
        // no other kind moves by a tap
        break;
    }
}

} // namespace

void ObjektAuswahlOperationen::elementAuswaehlen(const ElementRef &element)
{
    m_n.aendere([&](ZeichenZustand &z) { zeichnen::waehle(z, element); });
}

void ObjektAuswahlOperationen::elementAbwaehlen(ElementArt art)
{
    m_n.aendere([art](ZeichenZustand &z) { z.auswahl.leere(art); });
}

void ObjektAuswahlOperationen::elementAlleinAuswaehlen(const ElementRef &element)
{
    m_n.aendere([&](ZeichenZustand &z) {
        zeichnen::leereAlleAuswahlen(z);
        z.ausgewaehlteLeuchtenIds.clear();
        z.auswahl.setze(element);
    });
}

void ObjektAuswahlOperationen::etagenElementDragStarten(ElementArt art,
                                                        const QString &etageId,
                                                        const QString &id,
                                                        QPointF startPosM)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.zug = ElementZug {{art, id, etageId}, startPosM, std::nullopt};
    });
}

void ObjektAuswahlOperationen::zugBeenden(ElementArt art)
{
    m_n.aendere([art](ZeichenZustand &z) { zeichnen::leereZug(z, art); });
}

void ObjektAuswahlOperationen::moebelDragStarten(const QString &etageId,
                                                 const QString &id,
                                                 QPointF startPosM)
{
    etagenElementDragStarten(ElementArt::moebel, etageId, id, startPosM);
}

void ObjektAuswahlOperationen::moebelDragBeenden()
{
    zugBeenden(ElementArt::moebel);
}

void ObjektAuswahlOperationen::sanitaerDragStarten(const QString &etageId,
                                                   const QString &id,
                                                   QPointF startPosM)
{
    etagenElementDragStarten(ElementArt::sanitaer, etageId, id, startPosM);
}

void ObjektAuswahlOperationen::sanitaerDragBeenden()
{
    zugBeenden(ElementArt::sanitaer);
}

void ObjektAuswahlOperationen::brandschutzSymbolDragStarten(const QString &etageId,
                                                            const QString &id,
                                                            QPointF startPosM)
{
    etagenElementDragStarten(ElementArt::brandschutzSymbol, etageId, id, startPosM);
}

void ObjektAuswahlOperationen::brandschutzSymbolDragBeenden()
{
    zugBeenden(ElementArt::brandschutzSymbol);
}

void ObjektAuswahlOperationen::architekturDragStarten(ElementArt art, const QString &id)
{
    m_n.aendere([&](ZeichenZustand &z) { z.zug = ElementZug {{art, id}}; });
}

void ObjektAuswahlOperationen::architekturDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) {
        if (z.zug && plan::elementArt(z.zug->ziel.art).planMaler)
            z.zug.reset();
    });
}

void ObjektAuswahlOperationen::tapVerschiebenStarten(const QString &id,
                                                     ElementArt art,
                                                     const std::optional<QString> &raumId)
{
    std::optional<QPointF> start;
    GeraeteOperationen &geraete = m_n.geraete();
    if (!raumId) {
        if (art == ElementArt::unterverteilung)
            if (const auto fund = geraete.uvFinden(id))
                start = fund->position;
    } else if (art == ElementArt::wandauslass) {
        start = geraete.wandauslassPosition(*raumId, id);
    } else if (art == ElementArt::sensor) {
        start = geraete.sensorPosition(*raumId, id);
    }
    m_n.aendere([&](ZeichenZustand &z) {
        z.tapVerschieben = TapVerschieben {id, raumId.value_or(QString {}), art, start};
    });
}

void ObjektAuswahlOperationen::tapVerschiebenAbbrechen()
{
    const ZeichenZustand &z = m_n.zustand();
    if (z.tapVerschieben && z.tapVerschieben->startPosM) {
        const TapVerschieben tap = *z.tapVerschieben;
        std::optional<QPointF> ziel;
        double startWinkel = 0;
        double zielWinkel = 0;
        if (tap.art == ElementArt::wandauslass) {
            startWinkel = m_n.geraete().wandauslassWinkel(tap.raumId, tap.id);
            zielWinkel = startWinkel;
            if (z.wandSnap) {
                ziel = z.wandSnap->punkt / zeichnen::einheitenProMeter;
                for (const CadPolygon &c : z.raumPolygone)
                    if (c.id == z.wandSnap->raumPolygonId)
                        zielWinkel = zeichnen::kantenWinkel(c.punkte, z.wandSnap->kantenIndex);
            }
        } else if (z.snapAktiv && z.snapPosition) {
            ziel = *z.snapPosition / zeichnen::einheitenProMeter;
        } else if (z.cursorPosition) {
            ziel = *z.cursorPosition / zeichnen::einheitenProMeter;
        }
        if (ziel && *ziel != *tap.startPosM)
            m_n.commandAusfuehren(paarCommand<ObjektVerschiebung>(
                u"ObjektVerschiebenCommand"_s,
                {tap.art, tap.raumId, tap.id, *tap.startPosM, *ziel, startWinkel, zielWinkel},
                [](ZeichenZustandNotifier &n, const ObjektVerschiebung &d) {
                    objektPositionSetzen(n, d, d.zielPosM, d.zielWinkelRad);
                },
                [](ZeichenZustandNotifier &n, const ObjektVerschiebung &d) {
                    objektPositionSetzen(n, d, d.startPosM, d.startWinkelRad);
                }));
    }
    m_n.aendere([](ZeichenZustand &z) { z.tapVerschieben.reset(); });
}

void ObjektAuswahlOperationen::scaleHandleDragStarten(ElementArt art,
                                                      const QString &elementId,
                                                      const QString &containerId,
                                                      QPointF ankerM)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.dragScaleHandle = ScaleHandleZug {containerId, ankerM, elementId, art};
    });
}

void ObjektAuswahlOperationen::scaleHandleDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) { z.dragScaleHandle.reset(); });
}

void ObjektAuswahlOperationen::rotateHandleDragStarten(ElementArt art,
                                                       const QString &elementId,
                                                       const QString &containerId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.dragRotateHandle = RotateHandleZug {containerId, elementId, art};
    });
}

void ObjektAuswahlOperationen::rotateHandleDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) { z.dragRotateHandle.reset(); });
}

void ObjektAuswahlOperationen::pitchHandleDragStarten(const QString &containerId,
                                                      const QString &elementId,
                                                      Blickrichtung richtung,
                                                      ElementArt art,
                                                      double startWinkelGrad)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.dragPitchHandle = PitchHandleZug {elementId, containerId, richtung, startWinkelGrad, art};
    });
}

void ObjektAuswahlOperationen::pitchHandleDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) { z.dragPitchHandle.reset(); });
}

void ObjektAuswahlOperationen::scaleHandleSeitenDragStarten(const QString &elementId,
                                                            Blickrichtung richtung,
                                                            ElementArt art,
                                                            double ankerXM,
                                                            double ankerYM,
                                                            double ankerHoeheM)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.dragScaleHandleSeiten =
            SeitenScaleHandleZug {ankerXM, ankerYM, ankerHoeheM, elementId, richtung, art};
    });
}

void ObjektAuswahlOperationen::scaleHandleSeitenDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) { z.dragScaleHandleSeiten.reset(); });
}

void ObjektAuswahlOperationen::rahmenAuswaehlenStarten(QPointF punkt)
{
    m_n.aendere([punkt](ZeichenZustand &z) {
        z.rahmenStart = punkt;
        z.rahmenEnde = punkt;
        z.ausgewaehlteLeuchtenIds.clear();
    });
}

void ObjektAuswahlOperationen::rahmenAktualisieren(QPointF punkt)
{
    m_n.aendere([punkt](ZeichenZustand &z) { z.rahmenEnde = punkt; });
}

void ObjektAuswahlOperationen::rahmenAbschliessen(const QSet<QString> &ids)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.ausgewaehlteLeuchtenIds = ids;
        z.rahmenStart.reset();
        z.rahmenEnde.reset();
        zeichnen::leereAuswaehlung(z);
    });
}

void ObjektAuswahlOperationen::rahmenAuswahlLeeren()
{
    m_n.aendere([](ZeichenZustand &z) { z.ausgewaehlteLeuchtenIds.clear(); });
}

void ObjektAuswahlOperationen::aktuellesMoebelPresetSetzen(
    const std::optional<MoebelPreset> &preset)
{
    m_n.aendere([&](ZeichenZustand &z) { z.aktuellesMoebelPreset = preset; });
}

void ObjektAuswahlOperationen::aktuellesSanitaerPresetSetzen(
    const std::optional<SanitaerPreset> &preset)
{
    m_n.aendere([&](ZeichenZustand &z) { z.aktuellesSanitaerPreset = preset; });
}

void ObjektAuswahlOperationen::aktuellesMalMaterialSetzen(const std::optional<Material> &material)
{
    if (material)
        m_n.aendere([&](ZeichenZustand &z) { z.aktuellesMalMaterial = material; });
}

void ObjektAuswahlOperationen::aktuellesBrandschutzSymbolSetzen(
    const std::optional<BrandschutzSymbol> &symbol)
{
    if (symbol)
        m_n.aendere([&](ZeichenZustand &z) { z.aktuellesBrandschutzSymbol = symbol; });
}
