#pragma once

#include "models/projekt/RettungswegAst.h"
#include "provider/zeichnen/ZugAufzeichner.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class ZeichenZustandNotifier;

struct RettungswegModel;

// Escape routes: drawing a branch as a new route or a fork, dragging points of the main run,
// width and label, removing a route with the emergency luminaires that serve it, and reading a
// branch from its stored form. Each edit reaches the open floor's route as well.
class RettungswegOperationen
{
public:
    explicit RettungswegOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    void rettungswegPunktHinzufuegen(QPointF punkt);
    void rettungswegLetztenPunktLoeschen();
    // The pending fork stays.
    void rettungswegAstVerwerfen();
    void rettungswegAbzweigStarten(const QString &rettungswegId);
    // A new route is one undo step; a fork is added to its route without one.
    void rettungswegAstAbschliessen();

    void rettungswegPunktDragStarten(const QString &rettungswegId, int astIndex, int punktIndex);
    void rettungswegPunktDragBewegen(QPointF punkt);
    // A moved point of the main run is one undo step; a fork's point just stays.
    void rettungswegPunktDragBeenden();

    // Limited to 0.5 … 10 m.
    void rettungswegBreiteSetzen(const QString &rettungswegId, double breiteM);
    void rettungswegBezeichnungSetzen(const QString &rettungswegId, const QString &bezeichnung);

    // `ast.id` is the new route's id.
    void rettungswegAstAbschliessenIntern(const RettungswegAst &ast);
    void rettungswegAstEntfernenIntern(const QString &rettungswegId);
    // A point of the main run.
    void rettungswegPunktSetzenIntern(const QString &rettungswegId, int punktIndex, QPointF punkt);

    // One undo step that brings back the route as it was (label, width, forks) and its
    // emergency luminaires, on the canvas and in the project.
    void rettungswegEntfernen(const QString &rettungswegId);

    // A tap on the room switches its anti-panic area (the room inset by 0.5 m) on or off; the
    // room's flag in the project follows.
    void antipanikBereichSetzenOderEntfernen(const QString &raumId,
                                             const QList<QPointF> &raumPolygon);
    void antipanikBereichEntfernen(const QString &raumId);
    void antipanikBereichSetzenIntern(const QString &raumId,
                                      const std::optional<QList<QPointF>> &bereich);

    // A branch that cannot be read becomes a notice; nothing changes.
    std::optional<RettungswegAst> astLesen(const QByteArray &json);

private:
    // The route as the open floor stores it changes with the drawing.
    void wegSchreiben(const QString &rettungswegId, std::function<void(RettungswegModel &)> f);

    ZeichenZustandNotifier &m_n;
    ZugAufzeichner<QPointF> m_punktZug;
};
