#include "provider/zeichnen/WaKabelKonfiguration.h"

#include "models/elemente/KabelstrangAst.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace wakabel {

namespace {

constexpr double ersatzDeckenhoeheM = 2.8;

// The room that holds the outlet, for when cables are drawn with no target room chosen.
std::optional<QString> raumDesAuslasses(const ProjektModel *p, const QString &waId)
{
    if (!p)
        return std::nullopt;
    for (const GrundstueckModel &g : p->grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume)
                    if (std::ranges::find(r.wandauslaesse, waId, &WandauslassInstanz::id)
                        != r.wandauslaesse.end())
                        return r.id;
    return std::nullopt;
}

std::optional<QString> zielRaum(const ZeichenZustandNotifier &n)
{
    const ZeichenZustand &z = n.zustand();
    if (z.kabelZielraumId)
        return z.kabelZielraumId;
    if (z.einzelraumId)
        return z.einzelraumId;
    if (z.kabelKonfigWaId)
        return raumDesAuslasses(n.projekt(), *z.kabelKonfigWaId);
    return std::nullopt;
}

// The first room with the id in stored order, with the floor that holds it.
std::optional<std::pair<projekte::KnotenPfad, const RaumModel *>>
raumFinden(const ZeichenZustandNotifier &n, const QString &raumId)
{
    const ProjektModel *p = n.projekt();
    const projekte::RaumOrt ort = projekte::findeRaumOrt(p, raumId);
    if (!ort.raum)
        return std::nullopt;
    return std::pair {
        projekte::KnotenPfad {p->id, ort.grundstueck->id, ort.gebaeude->id, ort.etage->id},
        ort.raum};
}

QString waText(qsizetype index)
{
    return u"WA "_s + QString::number(index + 1);
}

// The cable to an outlet, laid on the main strand, with the one it replaced.
struct WaKabel
{
    projekte::KnotenPfad etage;
    QString strangId;
    QString strangName;
    KabelstrangAst ast;
    std::optional<KabelstrangAst> vorher;
};

void astTauschenImZustand(ZeichenZustandNotifier &n,
                          const QString &strangId,
                          const std::optional<KabelstrangAst> &weg,
                          const std::optional<KabelstrangAst> &dazu)
{
    if (weg)
        n.aendere([&](ZeichenZustand &z) {
            for (CadPolyline &p : z.kabelstrangPolylines)
                if (p.id == strangId)
                    p.aeste.removeOne(weg->punkte);
        });
    if (dazu)
        // drawn from then on as a configured strand
        InstallationsOperationen {n}.kabelstrangWaKonfigSpeichern(strangId, dazu->punkte);
}

void astTauschenImSpeicher(ZeichenZustandNotifier &n,
                           const WaKabel &d,
                           const std::optional<KabelstrangAst> &weg,
                           const std::optional<KabelstrangAst> &dazu)
{
    n.schreibeEtage(d.etage, [d, weg, dazu](EtageModel &e) {
        auto strang = std::ranges::find(e.kabelstraenge, d.strangId, &KabelstrangModel::id);
        if (strang == e.kabelstraenge.end()) {
            if (!dazu)
                return;
            KabelstrangModel neu;
            neu.id = d.strangId;
            neu.parentId = e.id;
            neu.bezeichnung = d.strangName;
            e.kabelstraenge.append(neu);
            strang = e.kabelstraenge.end() - 1;
        }
        strang->aeste.removeIf([&](const KabelstrangAst &a) {
            return (weg && a.id == weg->id) || (dazu && a.id == dazu->id);
        });
        if (dazu)
            strang->aeste.append(*dazu);
    });
}

// Told the user at once, like a write the floor refused.
QFuture<Aenderung> nichtVerlegt(ZeichenZustandNotifier &n, const QString &warum)
{
    n.melde(warum);
    return QtFuture::makeReadyFuture(Aenderung {Ausgang::keinZiel, warum});
}

} // namespace

std::optional<Eingaben> eingaben(const ZeichenZustandNotifier &n)
{
    const ZeichenZustand &z = n.zustand();
    if (!z.kabelmodusAktiv || z.kabelSchritt != 1 || !z.kabelKonfigWaId)
        return std::nullopt;
    Eingaben e {u"Wandauslass"_s, {u"VD"_s}, zielRaum(n), *z.kabelKonfigWaId};
    if (!e.raumId)
        return e;
    const auto fund = raumFinden(n, *e.raumId);
    if (!fund)
        return e;
    const QList<WandauslassInstanz> &alle = fund->second->wandauslaesse;
    for (qsizetype i = 0; i < alle.size(); ++i) {
        if (alle[i].id == e.waId)
            e.titel = waText(i);
        else
            // the numbers keep their places, the configured outlet is left out
            e.abgaenge.append(waText(i));
    }
    return e;
}

QFuture<Aenderung>
konfigurieren(ZeichenZustandNotifier &n, KabelFuehrungsart fuehrung, const QString &abgang)
{
    const ZeichenZustand &z = n.zustand();
    const std::optional<QString> raumId = zielRaum(n);
    if (!raumId || !z.kabelKonfigWaId)
        return nichtVerlegt(n,
                            u"Kein Zielraum gewählt – der Wandauslass wurde nicht konfiguriert."_s);
    if (!z.kabelstrangHauptId)
        return nichtVerlegt(n,
                            u"Es wird kein Kabelstrang gezeichnet – der Wandauslass wurde nicht "
                            u"konfiguriert."_s);
    const auto fund = raumFinden(n, *raumId);
    if (!fund)
        return nichtVerlegt(n,
                            u"Der Raum ist nicht gespeichert – der Wandauslass wurde nicht "
                            u"konfiguriert."_s);
    const RaumModel &raum = *fund->second;
    const auto ziel =
        std::ranges::find(raum.wandauslaesse, *z.kabelKonfigWaId, &WandauslassInstanz::id);
    if (ziel == raum.wandauslaesse.end())
        return nichtVerlegt(n, u"Den Wandauslass gibt es nicht mehr."_s);

    KabelstrangAst ast;
    QPointF von;
    if (abgang == u"VD"_s) {
        if (raum.verteilerdosen.isEmpty())
            return nichtVerlegt(n,
                                u"Im Raum gibt es keine Verteilerdose (VD) – bitte zuerst eine "
                                u"setzen oder einen Wandauslass als Abgang wählen."_s);
        von = raum.verteilerdosen.first().position;
        ast.startObjektId = raum.verteilerdosen.first().id;
    } else {
        bool zahl = false;
        const qsizetype index = abgang.mid(3).toLongLong(&zahl) - 1;
        if (!abgang.startsWith(u"WA "_s) || !zahl || index < 0 || index >= raum.wandauslaesse.size()
            || raum.wandauslaesse[index].id == ziel->id)
            return nichtVerlegt(n, u"Den Abgang „"_s + abgang + u"“ gibt es im Raum nicht."_s);
        von = raum.wandauslaesse[index].position;
        ast.startObjektId = raum.wandauslaesse[index].id;
        ast.abgangVonWaId = raum.wandauslaesse[index].id;
    }
    QList<QPointF> umriss;
    for (const CadPolygon &c : z.raumPolygone)
        if (c.id == raum.id)
            umriss = c.punkte;
    ast.punkte = zeichnen::geraeteKabelweg(
        von, ziel->position, umriss, raum.deckenhoehe > 0 ? raum.deckenhoehe : ersatzDeckenhoeheM);
    ast.endObjektId = ziel->id;
    ast.verlegungsart =
        fuehrung == KabelFuehrungsart::decke ? KabelVerlegungsart::decke : KabelVerlegungsart::putz;

    WaKabel d {fund->first, *z.kabelstrangHauptId, {}, std::move(ast), std::nullopt};
    for (const CadPolyline &p : z.kabelstrangPolylines)
        if (p.id == d.strangId)
            d.strangName = p.bezeichnung.value_or(QString());
    // the outlet has one cable from where it departs: a second configuration replaces the first
    if (const EtageModel *etage = projekte::findeEtage(n.rahmen().projekte(), d.etage))
        for (const KabelstrangModel &s : etage->kabelstraenge)
            if (s.id == d.strangId)
                for (const KabelstrangAst &a : s.aeste)
                    if (a.endObjektId == ziel->id)
                        d.vorher = a;
    return n.commandAusfuehren(paarCommand<WaKabel>(
        u"WaKabelKonfigurierenCommand"_s,
        std::move(d),
        [](ZeichenZustandNotifier &m, const WaKabel &w) {
            astTauschenImZustand(m, w.strangId, w.vorher, w.ast);
            astTauschenImSpeicher(m, w, w.vorher, w.ast);
        },
        [](ZeichenZustandNotifier &m, const WaKabel &w) {
            astTauschenImZustand(m, w.strangId, w.ast, w.vorher);
            astTauschenImSpeicher(m, w, w.ast, w.vorher);
        }));
}

} // namespace wakabel
