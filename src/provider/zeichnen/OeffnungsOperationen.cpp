#include "provider/zeichnen/OeffnungsOperationen.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/BaumRegeln.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void OeffnungsOperationen::oeffnungDragStarten(const QString &raumId, const QString &oeffnungId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.zug = ElementZug {{ElementArt::oeffnung, oeffnungId, raumId}};
    });
}

void OeffnungsOperationen::oeffnungDragBeenden()
{
    m_n.aendere([](ZeichenZustand &z) { zeichnen::leereZug(z, ElementArt::oeffnung); });
}

void OeffnungsOperationen::oeffnungsTypWaehlen(WandOeffnungsTyp typ)
{
    m_n.aendere([typ](ZeichenZustand &z) { z.pendingOeffnungsTyp = typ; });
}

void OeffnungsOperationen::oeffnungsmasseSetzen(const OeffnungsMasse &m)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.pendingOeffnungsAnschlagSeite = m.anschlagSeite;
        z.pendingOeffnungsDurchbruchHoeheM = m.durchbruchHoeheM;
        z.pendingOeffnungsHatJalousie = m.hatJalousie;
        z.pendingOeffnungsJalousieMitKnx = m.jalousieMitKnx;
        z.pendingOeffnungsVerschattungsTyp = m.verschattung;
        z.pendingOeffnungsBreiteM = m.breiteM;
        z.pendingOeffnungsBruestungshoeheM = m.bruestungshoeheM;
        z.pendingOeffnungsFensterhoeheM = m.fensterhoeheM;
    });
}

QFuture<Aenderung> OeffnungsOperationen::oeffnungenAendern(const OeffnungsAenderung &aenderung)
{
    return m_n.commandAusfuehren(command(aenderung));
}

std::unique_ptr<CanvasCommand> OeffnungsOperationen::command(const OeffnungsAenderung &aenderung)
{
    return paarCommand<OeffnungsAenderung>(
        u"OeffnungAenderungCommand"_s,
        aenderung,
        [](ZeichenZustandNotifier &n, const OeffnungsAenderung &d) {
            OeffnungsOperationen {n}.oeffnungenAktualisierenIntern(d.raumId, d.nachher);
            if (d.nachbarRaumId && d.nachbarNachher)
                OeffnungsOperationen {n}.oeffnungenAktualisierenIntern(*d.nachbarRaumId,
                                                                       *d.nachbarNachher);
            if (const auto &w = d.jalousieAuslass)
                n.schreibeRaum(d.raumId, [w = *w](RaumModel &r) {
                    if (!std::ranges::any_of(r.wandauslaesse, [&](const WandauslassInstanz &x) {
                            return x.id == w.id;
                        }))
                        r.wandauslaesse.append(w);
                });
        },
        [](ZeichenZustandNotifier &n, const OeffnungsAenderung &d) {
            OeffnungsOperationen {n}.oeffnungenAktualisierenIntern(d.raumId, d.vorher);
            if (d.nachbarRaumId && d.nachbarVorher)
                OeffnungsOperationen {n}.oeffnungenAktualisierenIntern(*d.nachbarRaumId,
                                                                       *d.nachbarVorher);
            // the outlet goes with the opening it was made for
            if (const auto &w = d.jalousieAuslass)
                n.schreibeRaum(d.raumId, [id = w->id](RaumModel &r) {
                    r.wandauslaesse.removeIf(
                        [&](const WandauslassInstanz &x) { return x.id == id; });
                });
        });
}

void OeffnungsOperationen::oeffnungenAktualisierenIntern(const QString &raumId,
                                                         const QList<WandOeffnung> &liste)
{
    std::optional<projekte::KnotenPfad> etage = m_n.raumPfad(raumId);
    if (!etage)
        return;
    etage->raumId.reset();
    m_n.schreibeEtage(*etage, [raumId, liste](EtageModel &e) {
        for (RaumModel &r : e.raeume)
            if (r.id == raumId)
                r.oeffnungen = liste;
        projekte::oeffnungenNeuVerknuepfen(e);
    });
}

std::optional<QFuture<Aenderung>> OeffnungsOperationen::oeffnungEntfernen(const QString &raumId,
                                                                          const QString &oeffnungId)
{
    const auto pfad = m_n.raumPfad(raumId);
    const ProjektModel *p = m_n.projekt();
    if (!pfad || !p)
        return std::nullopt;
    const QList<ProjektModel> liste {*p};
    const EtageModel *etage = projekte::findeEtage(liste, *pfad);
    if (!etage)
        return std::nullopt;
    OeffnungsAenderung aenderung;
    aenderung.raumId = raumId;
    std::optional<WandOeffnung> weg;
    for (const RaumModel &r : etage->raeume)
        if (r.id == raumId) {
            aenderung.vorher = r.oeffnungen;
            for (const WandOeffnung &o : r.oeffnungen)
                if (o.id == oeffnungId)
                    weg = o;
                else
                    aenderung.nachher.append(o);
        }
    if (!weg)
        return std::nullopt;
    // the counterpart shares the coupling id; it sits in the named neighbour or any other room
    if (weg->kopplungsId)
        for (const RaumModel &r : etage->raeume) {
            if (r.id == raumId || (weg->gekoppelterRaumId && r.id != *weg->gekoppelterRaumId))
                continue;
            QList<WandOeffnung> ohne;
            for (const WandOeffnung &o : r.oeffnungen)
                if (o.kopplungsId != weg->kopplungsId)
                    ohne.append(o);
            if (ohne.size() == r.oeffnungen.size())
                continue;
            aenderung.nachbarRaumId = r.id;
            aenderung.nachbarVorher = r.oeffnungen;
            aenderung.nachbarNachher = ohne;
            break;
        }
    QFuture<Aenderung> gespeichert = oeffnungenAendern(aenderung);
    m_n.aendere([](ZeichenZustand &z) { z.auswahl.leere(ElementArt::oeffnung); });
    return gespeichert;
}
