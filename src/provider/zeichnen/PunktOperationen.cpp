#include "provider/zeichnen/PunktOperationen.h"

#include "provider/projekte/BaumRegeln.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

struct UmrissFelder
{
    QList<CadPolygon> ZeichenZustand::*liste;
    ElementArt art;
    const char16_t *verschiebenName;
    const char16_t *einfuegenName;
    // whether removing an inserted corner ends a corner drag of the kind
    bool entfernenBeendetZug;
};

const UmrissFelder &umrissFelder(UmrissArt art)
{
    using Z = ZeichenZustand;
    static const UmrissFelder tabelle[] = {
        {&Z::raumPolygone,
         ElementArt::raum,
         u"RaumPunktVerschiebenCommand",
         u"RaumKantePunktEinfuegenCommand",
         false},
        {&Z::gebaeudePolygone,
         ElementArt::gebaeude,
         u"GebaeudePunktVerschiebenCommand",
         u"GebaeudeKantePunktEinfuegenCommand",
         true},
        {&Z::gelaendePolygone,
         ElementArt::gelaende,
         u"GelaendePunktVerschiebenCommand",
         u"GelaendeKantePunktEinfuegenCommand",
         false},
        {&Z::zonenPolygone,
         ElementArt::zone,
         u"ZonenPunktVerschiebenCommand",
         u"ZonenKantePunktEinfuegenCommand",
         true},
    };
    return tabelle[static_cast<int>(art)];
}

struct EckDaten
{
    UmrissArt art;
    QString polygonId;
    EckAenderung hin;
    EckAenderung zurueck;
};

std::unique_ptr<CanvasCommand> eckCommandAus(const char16_t *name, EckDaten daten)
{
    return paarCommand<EckDaten>(
        QString::fromUtf16(name),
        std::move(daten),
        [](ZeichenZustandNotifier &n, const EckDaten &d) {
            n.punkte().eckeAendern(d.art, d.polygonId, d.hin);
        },
        [](ZeichenZustandNotifier &n, const EckDaten &d) {
            n.punkte().eckeAendern(d.art, d.polygonId, d.zurueck);
        });
}

// The corner being dragged on an outline of the kind; none while no corner of it is.
std::optional<int> eckZugIndex(const ZeichenZustand &z, const UmrissFelder &f)
{
    return z.punktZug && z.punktZug->art == f.art && z.punktZug->teil
        ? std::optional(z.punktZug->teil->punkt)
        : std::nullopt;
}

void eckZugSetzen(ZeichenZustand &z, const UmrissFelder &f, const QString &id, int index)
{
    z.punktZug = ElementRef {f.art, id, {}, ElementTeil {0, index}};
}

void eckZugBeenden(ZeichenZustand &z, const UmrissFelder &f)
{
    if (eckZugIndex(z, f))
        z.punktZug.reset();
}

std::optional<QPointF> ausgewaehlteEcke(const ZeichenZustand &z, UmrissArt art, int index)
{
    const UmrissFelder &f = umrissFelder(art);
    const std::optional<QString> id = z.auswahl.id(f.art);
    if (!id)
        return std::nullopt;
    for (const CadPolygon &p : z.*f.liste)
        if (p.id == *id)
            return index >= 0 && index < p.punkte.size() ? std::optional(p.punkte[index])
                                                         : std::nullopt;
    return std::nullopt;
}

} // namespace

void PunktOperationen::anwenden(QList<QPointF> &punkte, const EckAenderung &aenderung)
{
    const int i = aenderung.index;
    switch (aenderung.art) {
    case EckAenderung::Art::setzen:
        if (i >= 0 && i < punkte.size())
            punkte[i] = aenderung.punkt;
        break;
    case EckAenderung::Art::einfuegen:
        if (i >= 0 && i <= punkte.size())
            punkte.insert(i, aenderung.punkt);
        break;
    case EckAenderung::Art::entfernen:
        if (i >= 0 && i < punkte.size())
            punkte.removeAt(i);
        break;
    }
}

void PunktOperationen::dragStarten(UmrissArt art, int index)
{
    if (const std::optional<QPointF> start = ausgewaehlteEcke(m_n.zustand(), art, index))
        m_zuege[static_cast<int>(art)].starten(*start);
    else
        m_zuege[static_cast<int>(art)].abbrechen();
    m_n.aendere([&](ZeichenZustand &z) {
        const UmrissFelder &f = umrissFelder(art);
        eckZugSetzen(z, f, z.auswahl.id(f.art).value_or(QString()), index);
    });
}

void PunktOperationen::dragBewegen(UmrissArt art, QPointF position)
{
    const UmrissFelder &f = umrissFelder(art);
    const ZeichenZustand &jetzt = m_n.zustand();
    const std::optional<int> index = eckZugIndex(jetzt, f);
    const std::optional<QString> gewaehlt = jetzt.auswahl.id(f.art);
    if (!index || !gewaehlt)
        return;
    const QString id = *gewaehlt;
    const EckAenderung setzen {EckAenderung::Art::setzen, *index, position};
    m_n.aendere([&](ZeichenZustand &z) { eckeImZustand(z, art, id, setzen); });
}

void PunktOperationen::dragBeenden(UmrissArt art)
{
    const UmrissFelder &f = umrissFelder(art);
    const ZeichenZustand &jetzt = m_n.zustand();
    const std::optional<int> index = eckZugIndex(jetzt, f);
    const std::optional<QString> id = jetzt.auswahl.id(f.art);
    const std::optional<QPointF> ende =
        index ? ausgewaehlteEcke(jetzt, art, *index) : std::optional<QPointF>();
    m_zuege[static_cast<int>(art)].beenden(
        id ? ende : std::nullopt,
        [&](QPointF start) {
            m_n.aendere([&](ZeichenZustand &z) {
                eckeImZustand(z, art, *id, {EckAenderung::Art::setzen, *index, start});
            });
        },
        [&](QPointF start, QPointF ziel) {
            m_n.commandAusfuehren(eckCommandAus(f.verschiebenName,
                                                {art,
                                                 *id,
                                                 {EckAenderung::Art::setzen, *index, ziel},
                                                 {EckAenderung::Art::setzen, *index, start}}));
        });
    m_n.aendere([&](ZeichenZustand &z) { eckZugBeenden(z, f); });
}

void PunktOperationen::kantePunktEinfuegen(UmrissArt art,
                                           const QString &polygonId,
                                           int kantenIndex,
                                           QPointF punkt)
{
    m_n.commandAusfuehren(eckCommandAus(umrissFelder(art).einfuegenName,
                                        {art,
                                         polygonId,
                                         {EckAenderung::Art::einfuegen, kantenIndex + 1, punkt},
                                         {EckAenderung::Art::entfernen, kantenIndex + 1, punkt}}));
}

void PunktOperationen::eckeAendern(UmrissArt art,
                                   const QString &polygonId,
                                   const EckAenderung &aenderung)
{
    m_n.aendere([&](ZeichenZustand &z) {
        eckeImZustand(z, art, polygonId, aenderung);
        const UmrissFelder &f = umrissFelder(art);
        if (aenderung.art == EckAenderung::Art::einfuegen)
            eckZugSetzen(z, f, polygonId, aenderung.index);
        else if (aenderung.art == EckAenderung::Art::entfernen && f.entfernenBeendetZug)
            eckZugBeenden(z, f);
    });
    eckeSchreiben(art, polygonId, aenderung);
}

void PunktOperationen::eckeImZustand(ZeichenZustand &z,
                                     UmrissArt art,
                                     const QString &polygonId,
                                     const EckAenderung &aenderung) const
{
    std::optional<QList<QPointF>> neu;
    for (CadPolygon &p : z.*umrissFelder(art).liste)
        if (p.id == polygonId) {
            anwenden(p.punkte, aenderung);
            neu = p.punkte;
        }
    if (art != UmrissArt::raum || !neu)
        return;
    for (CadPolygon &p : z.zonenPolygone)
        if (p.id == polygonId)
            p.punkte = *neu;
    if (aenderung.art == EckAenderung::Art::setzen) {
        z.luxGitter.remove(polygonId);
        z.antipanikBereiche.remove(polygonId);
    }
    z.veralteteRaumIds.insert(polygonId);
}

void PunktOperationen::eckeSchreiben(UmrissArt art,
                                     const QString &polygonId,
                                     const EckAenderung &aenderung)
{
    switch (art) {
    case UmrissArt::raum: {
        const std::optional<projekte::KnotenPfad> pfad = m_n.raumPfad(polygonId);
        if (!pfad || !m_n.etagenKontext())
            return;
        projekte::KnotenPfad etage = *pfad;
        etage.raumId.reset();
        m_n.schreibeEtage(etage, [polygonId, aenderung](EtageModel &e) {
            for (RaumModel &r : e.raeume)
                if (r.id == polygonId) {
                    QList<QPointF> neu = r.polygon;
                    anwenden(neu, aenderung);
                    projekte::umrissSetzen(r, neu, e.pixelProMeter);
                }
            projekte::waendeNeuBerechnen(e);
        });
        return;
    }
    case UmrissArt::gebaeude:
        m_n.schreibeEtage([polygonId, aenderung](EtageModel &e) {
            for (CanvasPolygon &p : e.aussenHuelle)
                if (p.id == polygonId)
                    anwenden(p.punkte, aenderung);
        });
        return;
    case UmrissArt::gelaende:
    case UmrissArt::zone:
        // Site outlines and extra zones are written by the canvas write-back of their panels.
        return;
    }
}
