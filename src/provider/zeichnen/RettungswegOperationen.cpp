/*
 * Draws and edits escape routes and anti-panic areas, keeping two records in step through m_n: the
 * drawing state (ZeichenZustand) and the floor or room model of the project. Removing a route,
 * finishing a new one, moving a point of a route's first branch and changing an anti-panic area go
 * through commandAusfuehren, with one function that applies the change and one that reverts it,
 * both fed from the same data. Finishing a fork, moving a fork's point, width and name are written
 * directly. A new branch gathers its points in aktiverRettungswegAst until it is finished or
 * dropped. A drag runs start, move, end, and reaches the floor model at the end.
 */
#include "provider/zeichnen/RettungswegOperationen.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

// Everything needed to take a route away and bring it back, copied before the removal so that the
// revert doesn't depend on what the state holds by then.
struct WegEntfernenDaten
{
    // The route as the drawing holds it; its id also finds the stored route in the floor.
    CadPolyline linie;
    // Position in the drawing's route list, so that the revert keeps the old order.
    qsizetype index = 0;
    // Stays empty when no stored route with this id was found; the revert then restores the
    // drawing and the luminaires and leaves the floor's routes alone.
    std::optional<RettungswegModel> gespeichert;
    // room id to the luminaires that served the route
    QMap<QString, QList<LeuchtenInstanz>> leuchten;
};

// Takes out the route, then its luminaires room by room, then the stored route. The selection is
// cleared only if it points at this route, so another selected route stays selected.
void wegHin(ZeichenZustandNotifier &n, const WegEntfernenDaten &d)
{
    n.aendere([&](ZeichenZustand &z) {
        z.rettungswegPolylines.removeIf([&](const CadPolyline &p) { return p.id == d.linie.id; });
        if (z.auswahl.ist(ElementArt::rettungsweg, d.linie.id))
            z.auswahl.leere(ElementArt::rettungsweg);
    });
    for (auto it = d.leuchten.cbegin(); it != d.leuchten.cend(); ++it) {
        // The removal works on a set of ids per room, so luminaires of the same room that don't
        // serve this route are left in place.
        QSet<QString> ids;
        for (const LeuchtenInstanz &l : it.value())
            ids.insert(l.id);
        LeuchtenOperationen {n}.leuchtenEntfernenIntern(it.key(), ids);
    }
    n.schreibeEtage([id = d.linie.id](EtageModel &e) {
        e.rettungswege.removeIf([&](const RettungswegModel &w) { return w.id == id; });
    });
}

// Mirrors wegHin from the same data. The selection isn't restored.
void wegZurueck(ZeichenZustandNotifier &n, const WegEntfernenDaten &d)
{
    n.aendere([&](ZeichenZustand &z) {
        // The list may have become shorter since the index was taken, so it is capped at the end:
        // index 3 in a list of 2 inserts at 2.
        z.rettungswegPolylines.insert(std::min(d.index, z.rettungswegPolylines.size()), d.linie);
    });
    for (auto it = d.leuchten.cbegin(); it != d.leuchten.cend(); ++it)
        LeuchtenOperationen {n}.leuchtenEinfuegenIntern(it.key(), it.value());
    // The lambda takes the data by value, so it doesn't rely on the caller's reference. A route
    // already present with this id is not inserted again, and the position is capped against the
    // floor's own list.
    if (d.gespeichert)
        n.schreibeEtage([d](EtageModel &e) {
            if (!std::ranges::any_of(e.rettungswege, [&](const RettungswegModel &w) {
                    return w.id == d.gespeichert->id;
                }))
                e.rettungswege.insert(std::min(d.index, e.rettungswege.size()), *d.gespeichert);
        });
}

// An anti-panic area keeps 0.5 m from the walls.
constexpr double antipanikEinzugPx = 25;

// A change of one room's anti-panic area, usable in both directions. An empty optional means the
// room has no area on that side: setting has only nachher, removing only vorher.
struct AntipanikDaten
{
    QString raumId;
    std::optional<QList<QPointF>> vorher;
    std::optional<QList<QPointF>> nachher;
};

} // namespace

// Collects the route, its position, its luminaires and the stored route first and changes nothing
// until the command runs. An unknown id ends here without a command.
void RettungswegOperationen::rettungswegEntfernen(const QString &rettungswegId)
{
    const ZeichenZustand &z = m_n.zustand();
    WegEntfernenDaten d;
    bool gefunden = false;
    for (qsizetype i = 0; i < z.rettungswegPolylines.size(); ++i)
        if (z.rettungswegPolylines[i].id == rettungswegId) {
            d.linie = z.rettungswegPolylines[i];
            d.index = i;
            gefunden = true;
            break;
        }
    if (!gefunden)
        return;
    // A route may be served from several rooms, so all rooms are searched and the hits stay
    // grouped by room id, as the removal and the insertion need them.
    for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
        for (const LeuchtenInstanz &l : it.value())
            if (l.rettungswegId == rettungswegId)
                d.leuchten[it.key()].append(l);
    if (const auto kontext = m_n.etagenKontext())
        if (const EtageModel *e = projekte::findeEtage(
                m_n.projekt() ? QList<ProjektModel> {*m_n.projekt()} : QList<ProjektModel> {},
                *kontext))
            for (const RettungswegModel &w : e->rettungswege)
                if (w.id == rettungswegId) {
                    d.gespeichert = w;
                    break;
                }
    m_n.commandAusfuehren(paarCommand<WegEntfernenDaten>(
        u"RettungswegEntfernenCommand"_s, std::move(d), wegHin, wegZurueck));
}

// Turns a failed read or conversion into a message for the user and an empty result, so callers
// test the optional and need no handler of their own for std::exception.
std::optional<RettungswegAst> RettungswegOperationen::astLesen(const QByteArray &json)
{
    try {
        return json::lese<RettungswegAst>(json::lies(json));
    } catch (const std::exception &e) {
        m_n.melde(u"Der Rettungsweg-Ast konnte nicht gelesen werden: "_s + fehlerText(e));
        return std::nullopt;
    }
}

// Works as a switch: a room that has an area loses it, and raumPolygon is then not looked at.
// Otherwise the area is the room polygon drawn in by antipanikEinzugPx. If that gives no polygon
// or fewer than three points, both sides stay empty and no command is made.
void RettungswegOperationen::antipanikBereichSetzenOderEntfernen(const QString &raumId,
                                                                 const QList<QPointF> &raumPolygon)
{
    AntipanikDaten d {raumId, std::nullopt, std::nullopt};
    if (m_n.zustand().antipanikBereiche.contains(raumId))
        d.vorher = m_n.zustand().antipanikBereiche.value(raumId);
    else if (auto innen = zeichnen::polygonEinruecken(raumPolygon, antipanikEinzugPx);
             innen && innen->size() >= 3)
        d.nachher = std::move(innen);
    if (!d.vorher && !d.nachher)
        return;
    m_n.commandAusfuehren(paarCommand<AntipanikDaten>(
        u"AntipanikBereichSetzenOderEntfernenCommand"_s,
        std::move(d),
        [](ZeichenZustandNotifier &n, const AntipanikDaten &d) {
            n.rettungswege().antipanikBereichSetzenIntern(d.raumId, d.nachher);
        },
        [](ZeichenZustandNotifier &n, const AntipanikDaten &d) {
            n.rettungswege().antipanikBereichSetzenIntern(d.raumId, d.vorher);
        }));
}

// Unlike the switch above, this never creates an area. The anti-panic selection is cleared even
// when the room had none.
void RettungswegOperationen::antipanikBereichEntfernen(const QString &raumId)
{
    if (m_n.zustand().antipanikBereiche.contains(raumId))
        m_n.commandAusfuehren(paarCommand<AntipanikDaten>(
            u"AntipanikBereichEntfernenCommand"_s,
            {raumId, m_n.zustand().antipanikBereiche.value(raumId), std::nullopt},
            [](ZeichenZustandNotifier &n, const AntipanikDaten &d) {
                n.rettungswege().antipanikBereichSetzenIntern(d.raumId, d.nachher);
            },
            [](ZeichenZustandNotifier &n, const AntipanikDaten &d) {
                n.rettungswege().antipanikBereichSetzenIntern(d.raumId, d.vorher);
            }));
    m_n.aendere([](ZeichenZustand &z) { z.auswahl.leere(ElementArt::antipanik); });
}

// Shared by both directions of the anti-panic commands: a value sets or replaces the room's area,
// an empty optional removes it.
void RettungswegOperationen::antipanikBereichSetzenIntern(
    const QString &raumId, const std::optional<QList<QPointF>> &bereich)
{
    m_n.aendere([&](ZeichenZustand &z) {
        if (bereich)
            z.antipanikBereiche.insert(raumId, *bereich);
        else
            z.antipanikBereiche.remove(raumId);
    });
    // The project keeps only the flag; loading the floor derives the area again.
    m_n.schreibeRaum(raumId,
                     [an = bereich.has_value()](RaumModel &r) { r.hatAntipanikBereich = an; });
}

namespace {

// The width the panel allows; a route is at least a door wide and never wider than a hall.
constexpr double wegBreiteMinM = 0.5;
constexpr double wegBreiteMaxM = 10.0;
// Width in metres given to a newly drawn route; rettungswegBreiteSetzen changes it later within
// the two limits above.
constexpr double wegStandardBreiteM = 1.2;

// Applies fn to the drawn routes with this id; with an unknown id nothing happens. It changes the
// drawing alone, so a lasting edit also needs wegSchreiben.
template <typename Fn> void wegeAendern(ZeichenZustand &z, const QString &id, Fn fn)
{
    for (CadPolyline &p : z.rettungswegPolylines)
        if (p.id == id)
            fn(p);
}

} // namespace

// The floor model's counterpart to wegeAendern. The id and f are moved or copied into the lambda,
// so it holds no references to the caller's locals.
void RettungswegOperationen::wegSchreiben(const QString &rettungswegId,
                                          std::function<void(RettungswegModel &)> f)
{
    m_n.schreibeEtage([rettungswegId, f = std::move(f)](EtageModel &e) {
        for (RettungswegModel &w : e.rettungswege)
            if (w.id == rettungswegId)
                f(w);
    });
}

void RettungswegOperationen::rettungswegPunktHinzufuegen(QPointF punkt)
{
    m_n.aendere([punkt](ZeichenZustand &z) { z.aktiverRettungswegAst.append(punkt); });
}

void RettungswegOperationen::rettungswegLetztenPunktLoeschen()
{
    m_n.aendere([](ZeichenZustand &z) {
        if (!z.aktiverRettungswegAst.isEmpty())
            z.aktiverRettungswegAst.removeLast();
    });
}

void RettungswegOperationen::rettungswegAstVerwerfen()
{
    m_n.aendere([](ZeichenZustand &z) { z.aktiverRettungswegAst.clear(); });
}

// Prepares the drawing of a fork: the remembered id makes rettungswegAstAbschliessen append the
// next branch to this route instead of creating a new one. Points left from an unfinished branch
// are dropped so that they don't end up in the fork.
void RettungswegOperationen::rettungswegAbzweigStarten(const QString &rettungswegId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.aktiveEbene = ZeichenEbene::rettungsweg;
        z.aktivesWerkzeug = ZeichenWerkzeug::polygonZeichnen;
        z.pendingAbzweigRettungswegId = rettungswegId;
        z.aktiverRettungswegAst.clear();
        zeichnen::leereAuswaehlung(z);
        z.auswahl.leere(ElementArt::rettungsweg);
    });
}

// Finishes the branch being drawn, either as a new route or, with a pending fork, as a further
// branch of an existing one.
void RettungswegOperationen::rettungswegAstAbschliessen()
{
    const ZeichenZustand &z = m_n.zustand();
    // Points and fork id are copied because the changes below clear them in the state while they
    // are still needed.
    const QList<QPointF> punkte = z.aktiverRettungswegAst;
    const std::optional<QString> abzweig = z.pendingAbzweigRettungswegId;
    // A branch needs two points to form a line. With none or one, the drawing is dropped and the
    // pending fork with it.
    if (punkte.size() < 2) {
        m_n.aendere([](ZeichenZustand &z) {
            z.aktiverRettungswegAst.clear();
            z.pendingAbzweigRettungswegId.reset();
        });
        return;
    }
    if (!abzweig) {
        // The id is made once and kept in the command's data, so applying it again yields the same
        // route id and the revert finds the route by it.
        m_n.commandAusfuehren(paarCommand<RettungswegAst>(
            u"RettungswegAstAbschliessenCommand"_s,
            RettungswegAst {ids::uuid(), punkte, {}},
            [](ZeichenZustandNotifier &n, const RettungswegAst &ast) {
                n.rettungswege().rettungswegAstAbschliessenIntern(ast);
            },
            [](ZeichenZustandNotifier &n, const RettungswegAst &ast) {
                n.rettungswege().rettungswegAstEntfernenIntern(ast.id);
            }));
        m_n.aendere([](ZeichenZustand &z) { z.aktiverRettungswegAst.clear(); });
        return;
    }
    // Both records append at the end, so the fork has the same branch index in each as long as
    // their branch lists match. Dragging relies on this, since it addresses a branch by index.
    m_n.aendere([&](ZeichenZustand &z) {
        wegeAendern(z, *abzweig, [&](CadPolyline &p) { p.aeste.append(punkte); });
        z.aktiverRettungswegAst.clear();
        z.pendingAbzweigRettungswegId.reset();
    });
    wegSchreiben(*abzweig, [punkte](RettungswegModel &w) {
        w.aeste.append(RettungswegAst {ids::uuid(), punkte, {}});
    });
}

// Builds the route with one branch in the drawing and then copies it to the floor. Both lists drop
// an entry with the same id before appending.
void RettungswegOperationen::rettungswegAstAbschliessenIntern(const RettungswegAst &ast)
{
    CadPolyline weg;
    weg.id = ast.id;
    weg.aeste = {ast.punkte};
    weg.layer = CadLayer::sicherheit;
    weg.breiteM = wegStandardBreiteM;
    m_n.aendere([&](ZeichenZustand &z) {
        // A step carried out again must not leave the route twice.
        z.rettungswegPolylines.removeIf([&](const CadPolyline &p) { return p.id == ast.id; });
        // Counted after the removal above, so the route itself doesn't raise its own number: with
        // two other routes it becomes "Rettungsweg 3", also when applied again. The name is set on
        // the outer weg, because the floor model takes it from there below.
        weg.bezeichnung = u"Rettungsweg "_s + QString::number(z.rettungswegPolylines.size() + 1);
        z.rettungswegPolylines.append(weg);
    });
    // Without a current floor the route exists in the drawing alone.
    const std::optional<projekte::KnotenPfad> etage = m_n.etagenKontext();
    if (!etage)
        return;
    RettungswegModel model;
    model.id = weg.id;
    model.parentId = etage->etageId.value_or(QString {});
    model.bezeichnung = weg.bezeichnung.value_or(QString {});
    model.breiteM = weg.breiteM;
    model.aeste = {RettungswegAst {ids::uuid(), ast.punkte, {}}};
    m_n.schreibeEtage([model](EtageModel &e) {
        e.rettungswege.removeIf([&](const RettungswegModel &w) { return w.id == model.id; });
        e.rettungswege.append(model);
    });
}

void RettungswegOperationen::rettungswegAstEntfernenIntern(const QString &rettungswegId)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.rettungswegPolylines.removeIf(
            [&](const CadPolyline &p) { return p.id == rettungswegId; });
    });
    m_n.schreibeEtage([rettungswegId](EtageModel &e) {
        e.rettungswege.removeIf([&](const RettungswegModel &w) { return w.id == rettungswegId; });
    });
}

// Sets a point of the first branch in both records; forks are not reached from here. The index is
// checked against each record separately, so one that is shorter is left unchanged instead of
// being read past its end.
void RettungswegOperationen::rettungswegPunktSetzenIntern(const QString &rettungswegId,
                                                          int punktIndex,
                                                          QPointF punkt)
{
    const auto setzen = [punktIndex, punkt](QList<QList<QPointF>> &aeste) {
        if (!aeste.isEmpty() && punktIndex >= 0 && punktIndex < aeste.first().size())
            aeste.first()[punktIndex] = punkt;
    };
    m_n.aendere([&](ZeichenZustand &z) {
        wegeAendern(z, rettungswegId, [&](CadPolyline &p) { setzen(p.aeste); });
    });
    wegSchreiben(rettungswegId, [punktIndex, punkt](RettungswegModel &w) {
        if (!w.aeste.isEmpty() && punktIndex >= 0 && punktIndex < w.aeste.first().punkte.size())
            w.aeste.first().punkte[punktIndex] = punkt;
    });
}

// Ends any earlier drag and remembers where the point lies now, as the value to compare with and
// return to. With an index outside the route no start point is taken, though the reference in the
// state is still set.
void RettungswegOperationen::rettungswegPunktDragStarten(const QString &rettungswegId,
                                                         int astIndex,
                                                         int punktIndex)
{
    m_punktZug.abbrechen();
    for (const CadPolyline &p : m_n.zustand().rettungswegPolylines) {
        if (p.id != rettungswegId)
            continue;
        if (astIndex >= 0 && astIndex < p.aeste.size() && punktIndex >= 0
            && punktIndex < p.aeste[astIndex].size())
            m_punktZug.starten(p.aeste[astIndex][punktIndex]);
        break;
    }
    m_n.aendere([&](ZeichenZustand &z) {
        z.punktZug = ElementRef {
            ElementArt::rettungsweg, rettungswegId, {}, ElementTeil {astIndex, punktIndex}};
    });
}

// Moves the point in the drawing only, so the floor model isn't rewritten on each mouse movement.
// Without a running route drag, or one that names no point, nothing happens.
void RettungswegOperationen::rettungswegPunktDragBewegen(QPointF punkt)
{
    const std::optional<ElementRef> zug = m_n.zustand().punktZug;
    if (!zug || zug->art != ElementArt::rettungsweg || !zug->teil)
        return;
    m_n.aendere([punkt, &zug](ZeichenZustand &z) {
        const int ast = zug->teil->ast;
        const int idx = zug->teil->punkt;
        wegeAendern(z, zug->id, [&](CadPolyline &p) {
            if (ast >= 0 && ast < p.aeste.size() && idx >= 0 && idx < p.aeste[ast].size())
                p.aeste[ast][idx] = punkt;
        });
    });
}

// Closes the drag and decides by branch: index 0 goes through a command, a fork is written
// straight to the floor. In every case the start point and the reference in the state are cleared
// last, after they have been used.
void RettungswegOperationen::rettungswegPunktDragBeenden()
{
    const ZeichenZustand &z = m_n.zustand();
    std::optional<QPointF> jetzt;
    const bool wegZug = z.punktZug && z.punktZug->art == ElementArt::rettungsweg;
    const std::optional<QString> id = wegZug ? std::optional(z.punktZug->id) : std::nullopt;
    // With no route drag, or no point named, both indexes are -1, which fails the range check and
    // leaves jetzt empty. An ast of 0 therefore also means that id is set, which the first case
    // below relies on.
    const int ast = wegZug && z.punktZug->teil ? z.punktZug->teil->ast : -1;
    const int idx = wegZug && z.punktZug->teil ? z.punktZug->teil->punkt : -1;
    if (id)
        for (const CadPolyline &p : z.rettungswegPolylines)
            if (p.id == *id) {
                if (ast >= 0 && ast < p.aeste.size() && idx >= 0 && idx < p.aeste[ast].size())
                    jetzt = p.aeste[ast][idx];
                break;
            }
    if (ast == 0) {
        // The first function puts the point back to its start in the drawing; the second makes the
        // command from start and end. Applying the command writes neu and reverting it writes alt,
        // each to drawing and floor.
        m_punktZug.beenden(
            jetzt,
            [&](QPointF start) {
                m_n.aendere([&](ZeichenZustand &zz) {
                    wegeAendern(zz, *id, [&](CadPolyline &p) { p.aeste[0][idx] = start; });
                });
            },
            [&](QPointF start, QPointF ende) {
                struct Verschiebung
                {
                    QString id;
                    int punktIndex = 0;
                    QPointF alt;
                    QPointF neu;
                };
                m_n.commandAusfuehren(paarCommand<Verschiebung>(
                    u"RettungswegPunktVerschiebenCommand"_s,
                    {*id, idx, start, ende},
                    [](ZeichenZustandNotifier &n, const Verschiebung &d) {
                        n.rettungswege().rettungswegPunktSetzenIntern(d.id, d.punktIndex, d.neu);
                    },
                    [](ZeichenZustandNotifier &n, const Verschiebung &d) {
                        n.rettungswege().rettungswegPunktSetzenIntern(d.id, d.punktIndex, d.alt);
                    }));
            });
    } else if (id && jetzt && m_punktZug.start() && *jetzt != *m_punktZug.start()) {
        // A fork's point stays where it was dragged, without a step; the floor keeps it too.
        wegSchreiben(*id, [ast, idx, p = *jetzt](RettungswegModel &w) {
            // The lower bounds need no check here: jetzt is set only for indexes that are not
            // negative. The floor's own lists may differ in length from the drawing's, so the
            // upper bounds are checked again.
            if (ast < w.aeste.size() && idx < w.aeste[ast].punkte.size())
                w.aeste[ast].punkte[idx] = p;
        });
    }
    m_punktZug.abbrechen();
    m_n.aendere([](ZeichenZustand &z) { z.punktZug.reset(); });
}

// Brings the width into the allowed range before either record sees it, so both hold the same
// value: 0.2 becomes 0.5 and 12 becomes 10. The change is made directly, without a command.
void RettungswegOperationen::rettungswegBreiteSetzen(const QString &rettungswegId, double breiteM)
{
    const double m = std::clamp(breiteM, wegBreiteMinM, wegBreiteMaxM);
    m_n.aendere([&](ZeichenZustand &z) {
        wegeAendern(z, rettungswegId, [m](CadPolyline &p) { p.breiteM = m; });
    });
    wegSchreiben(rettungswegId, [m](RettungswegModel &w) { w.breiteM = m; });
}

// Takes the name as given, empty included, and writes it to both records directly, without a
// command.
void RettungswegOperationen::rettungswegBezeichnungSetzen(const QString &rettungswegId,
                                                          const QString &bezeichnung)
{
    m_n.aendere([&](ZeichenZustand &z) {
        wegeAendern(z, rettungswegId, [&](CadPolyline &p) { p.bezeichnung = bezeichnung; });
    });
    wegSchreiben(rettungswegId,
                 [bezeichnung](RettungswegModel &w) { w.bezeichnung = bezeichnung; });
}
