#pragma once

#include "provider/zeichnen/ZugAufzeichner.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>

class ZeichenZustandNotifier;
struct ZeichenZustand;

// The four kinds of outline whose corners can be dragged and inserted.
enum class UmrissArt { raum, gebaeude, gelaende, zone };

// One change of an outline's corners; an index outside the list changes nothing.
struct EckAenderung
{
    enum class Art { setzen, einfuegen, entfernen };
    Art art = Art::setzen;
    int index = 0;
    QPointF punkt;

    bool operator==(const EckAenderung &) const = default;
};

// Corner drags and corner insertion on the selected outline, each one undo step that writes the
// outline's change to the project.
class PunktOperationen
{
public:
    explicit PunktOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    void dragStarten(UmrissArt art, int index);
    void dragBewegen(UmrissArt art, QPointF position);
    // Records a command only when the corner left its start point.
    void dragBeenden(UmrissArt art);
    // The canvas passes the midpoint of the edge from corner `kantenIndex` to the next.
    void
    kantePunktEinfuegen(UmrissArt art, const QString &polygonId, int kantenIndex, QPointF punkt);

    // The step of the commands: the state, then the project.
    void eckeAendern(UmrissArt art, const QString &polygonId, const EckAenderung &aenderung);

    static void anwenden(QList<QPointF> &punkte, const EckAenderung &aenderung);

private:
    void eckeImZustand(ZeichenZustand &z,
                       UmrissArt art,
                       const QString &polygonId,
                       const EckAenderung &aenderung) const;
    void eckeSchreiben(UmrissArt art, const QString &polygonId, const EckAenderung &aenderung);

    ZeichenZustandNotifier &m_n;
    std::array<ZugAufzeichner<QPointF>, 4> m_zuege;
};
