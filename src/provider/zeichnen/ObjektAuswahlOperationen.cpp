#include "provider/zeichnen/ObjektAuswahlOperationen.h"

#include "logik/zeichnen/ZeichenGeometrie.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> ZeichenZustand::*architekturFeld(ArchitekturArt art)
{
    switch (art) {
    case ArchitekturArt::treppe:
        return &ZeichenZustand::ausgewaehlteTreppeId;
    case ArchitekturArt::aufzug:
        return &ZeichenZustand::ausgewaehlterAufzugId;
    case ArchitekturArt::gelaender:
        return &ZeichenZustand::ausgewaehltesGelaenderId;
    case ArchitekturArt::stuetze:
        return &ZeichenZustand::ausgewaehlteStuetzeId;
    case ArchitekturArt::schornstein:
        return &ZeichenZustand::ausgewaehlterSchornsteinId;
    case ArchitekturArt::schacht:
        return &ZeichenZustand::ausgewaehlterSchachtId;
    }
    return &ZeichenZustand::ausgewaehlteTreppeId;
}

// Selecting an object takes away every other single selection a tap could have made.
void objektAuswahlVorbereiten(ZeichenZustand &z)
{
    zeichnen::leereAuswaehlung(z);
    z.ausgewaehltesRaumPolygonId.reset();
    z.ausgewaehlterWandauslass.reset();
    z.ausgewaehlterSensor.reset();
    z.ausgewaehlteVd.reset();
    z.ausgewaehlteOeffnung.reset();
}

struct ObjektVerschiebung
{
    GeraeteArt art = GeraeteArt::wandauslass;
    QString raumId;
    QString id;
    QPointF startPosM;
    QPointF zielPosM;
};

void objektPositionSetzen(ZeichenZustandNotifier &n, const ObjektVerschiebung &d, QPointF posM)
{
    switch (d.art) {
    case GeraeteArt::wandauslass:
        n.geraete().wandauslassPositionSetzenIntern(d.raumId, d.id, posM);
        break;
    case GeraeteArt::sensor:
        n.geraete().sensorPositionSetzenIntern(d.raumId, d.id, posM);
        break;
    case GeraeteArt::uv:
        // an empty floor id finds the board on any floor
        n.geraete().uvPositionSetzenIntern(d.raumId, d.id, posM);
        break;
    }
}

} // namespace

void ObjektAuswahlOperationen::architekturAuswaehlen(ArchitekturArt art,
                                                     const std::optional<QString> &id)
{
    const auto feld = architekturFeld(art);
    m_n.aendere([&](ZeichenZustand &z) {
        if (id)
            objektAuswahlVorbereiten(z);
        z.*feld = id;
    });
}

void ObjektAuswahlOperationen::etagenElementAuswaehlen(
    std::optional<ElementOrt> ZeichenZustand::*feld, const QString &etageId, const QString &id)
{
    m_n.aendere([&](ZeichenZustand &z) {
        if (etageId.isEmpty()) {
            (z.*feld).reset();
            return;
        }
        objektAuswahlVorbereiten(z);
        z.*feld = ElementOrt {id, etageId};
    });
}

void ObjektAuswahlOperationen::moebelAuswaehlen(const QString &etageId, const QString &id)
{
    etagenElementAuswaehlen(&ZeichenZustand::ausgewaehltesMoebel, etageId, id);
}

void ObjektAuswahlOperationen::sanitaerAuswaehlen(const QString &etageId, const QString &id)
{
    etagenElementAuswaehlen(&ZeichenZustand::ausgewaehltesSanitaer, etageId, id);
}

void ObjektAuswahlOperationen::brandschutzSymbolAuswaehlen(const QString &etageId,
                                                           const QString &id)
{
    etagenElementAuswaehlen(&ZeichenZustand::ausgewaehltesBrandschutzSymbol, etageId, id);
}

void ObjektAuswahlOperationen::dachAuswaehlen(const std::optional<QString> &gebaeudeId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        zeichnen::leereUmrissAuswahlen(z);
        z.ausgewaehlteRettungszeichenId.reset();
        z.ausgewaehltesDachGebaeudeId = gebaeudeId;
    });
}

void ObjektAuswahlOperationen::moebelDragStarten(const QString &etageId,
                                                 const QString &id,
                                                 QPointF startPosM)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.dragMoebel = ElementOrt {id, etageId};
        z.dragMoebelStartPosM = startPosM;
    });
}

void ObjektAuswahlOperationen::moebelDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) {
        z.dragMoebel.reset();
        z.dragMoebelStartPosM.reset();
    });
}

void ObjektAuswahlOperationen::sanitaerDragStarten(const QString &etageId,
                                                   const QString &id,
                                                   QPointF startPosM)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.dragSanitaer = ElementOrt {id, etageId};
        z.dragSanitaerStartPosM = startPosM;
    });
}

void ObjektAuswahlOperationen::sanitaerDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) {
        z.dragSanitaer.reset();
        z.dragSanitaerStartPosM.reset();
    });
}

void ObjektAuswahlOperationen::brandschutzSymbolDragStarten(const QString &etageId,
                                                            const QString &id,
                                                            QPointF startPosM)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.dragBrandschutzSymbol = ElementOrt {id, etageId};
        z.dragBrandschutzSymbolStartPosM = startPosM;
    });
}

void ObjektAuswahlOperationen::brandschutzSymbolDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) {
        z.dragBrandschutzSymbol.reset();
        z.dragBrandschutzSymbolStartPosM.reset();
    });
}

void ObjektAuswahlOperationen::architekturDragStarten(ArchitekturArt art, const QString &id)
{
    m_n.aendere([&](ZeichenZustand &z) { z.dragArchitektur = ArchitekturZug {id, art}; });
}

void ObjektAuswahlOperationen::architekturDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) { z.dragArchitektur.reset(); });
}

void ObjektAuswahlOperationen::tapVerschiebenStarten(const QString &id,
                                                     GeraeteArt art,
                                                     const std::optional<QString> &raumId)
{
    std::optional<QPointF> start;
    GeraeteOperationen &geraete = m_n.geraete();
    if (!raumId) {
        if (art == GeraeteArt::uv)
            if (const auto fund = geraete.uvFinden(id))
                start = fund->position;
    } else if (art == GeraeteArt::wandauslass) {
        start = geraete.wandauslassPosition(*raumId, id);
    } else if (art == GeraeteArt::sensor) {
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
        if (tap.art == GeraeteArt::wandauslass) {
            if (z.wandSnap)
                ziel = z.wandSnap->punkt / zeichnen::einheitenProMeter;
        } else if (z.snapAktiv && z.snapPosition) {
            ziel = *z.snapPosition / zeichnen::einheitenProMeter;
        } else if (z.cursorPosition) {
            ziel = *z.cursorPosition / zeichnen::einheitenProMeter;
        }
        if (ziel && *ziel != *tap.startPosM)
            m_n.commandAusfuehren(paarCommand<ObjektVerschiebung>(
                u"ObjektVerschiebenCommand"_s,
                {tap.art, tap.raumId, tap.id, *tap.startPosM, *ziel},
                [](ZeichenZustandNotifier &n, const ObjektVerschiebung &d) {
                    objektPositionSetzen(n, d, d.zielPosM);
                },
                [](ZeichenZustandNotifier &n, const ObjektVerschiebung &d) {
                    objektPositionSetzen(n, d, d.startPosM);
                }));
    }
    m_n.aendere([](ZeichenZustand &z) { z.tapVerschieben.reset(); });
}

void ObjektAuswahlOperationen::scaleHandleDragStarten(HandleArt art,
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

void ObjektAuswahlOperationen::rotateHandleDragStarten(HandleArt art,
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
                                                      HandleArt art,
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
                                                            HandleArt art,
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

void ObjektAuswahlOperationen::aktuellesBrandschutzSymbolSetzen(
    const std::optional<BrandschutzSymbol> &symbol)
{
    if (symbol)
        m_n.aendere([&](ZeichenZustand &z) { z.aktuellesBrandschutzSymbol = symbol; });
}
