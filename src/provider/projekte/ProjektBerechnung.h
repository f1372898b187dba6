#pragma once

#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "models/projekt/Gitter.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ErgebnisOperationen.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ProjektOperationen;

// What the run hands back for a room that got values, in calculation order.
struct RaumBerechnungsErgebnis
{
    QString raumId;
    QString normBereich;
    // exactly as the engine returned it, possibly without rows
    projekt::Gitter luxGitter;
    double emMaximum = 0;
    QPointF luxGitterOrigin;
    QPointF luxGitterSchritt;

    bool operator==(const RaumBerechnungsErgebnis &) const = default;
};

enum class LaufAusgang {
    fertig,
    // nothing was written
    abgebrochen,
    // nothing was written; `fehler` says why
    fehlgeschlagen,
};

struct ProjektBerechnungsErgebnis
{
    LaufAusgang ausgang = LaufAusgang::fertig;
    QString fehler;
    QList<RaumBerechnungsErgebnis> raeume;
    // for the user, one per room whose placements the calculation had to leave out, per room
    // or route changed during the run, per floor not written for a newer cloud version
    QStringList hinweise;
};

// The debug switches the run reads anew for every room.
struct LichtDebugSchalter
{
    bool radiosityPatches = false;
    bool radiosityShadows = false;
    bool lightmapPlumbing = false;
};

struct ProjektBerechnungsOptionen
{
    // none: radiosity
    std::optional<beleuchtung::BerechnungsMethode> methode;
    // rooms done, rooms to do, label of the room about to be calculated; on the caller's thread
    std::function<void(int fertig, int gesamt, const QString &bezeichnung)> onFortschritt;
    // threads of the run: small rooms calculated at once, or a large room's threads; 0: all
    // cores
    int threads = 0;
};

// Calculates every room of a project that holds luminaires, each in a worker (several small
// rooms at once; a large room first and on all threads), and takes the results in tree order,
// with its zones, colour rendering, ceiling and cylindrical values and the escape routes of its
// floor; then writes them floor by floor, each through the floor's conflict check, into the
// floor as it is then. A room or escape route changed while the run went on keeps its values
// and its stale mark and is named in `hinweise`; `raeume` holds only the rooms written. A
// cancelled run, or one whose calculation failed, writes nothing. Cancel through the returned
// future; the rooms being calculated still finish.
class ProjektBerechnung : public QObject
{
    Q_OBJECT

public:
    using DebugQuelle = std::function<LichtDebugSchalter()>;

    explicit ProjektBerechnung(ProjektOperationen &rahmen,
                               DebugQuelle debug = {},
                               QObject *parent = nullptr);
    ~ProjektBerechnung() override;

    QFuture<ProjektBerechnungsErgebnis>
    projektBerechnen(const QString &projektId,
                     const beleuchtung::Katalog &katalog,
                     const ProjektBerechnungsOptionen &optionen);

private:
    struct Lauf;

    void naechsterSchritt(const std::shared_ptr<Lauf> &lauf);
    void vorausStarten(const std::shared_ptr<Lauf> &lauf);
    void ergebnisAbwarten(const std::shared_ptr<Lauf> &lauf, qsizetype index);
    void abschliessen(const std::shared_ptr<Lauf> &lauf);

    ProjektOperationen &m_rahmen;
    DebugQuelle m_debug;
};

namespace projekte {
// The room values of an engine result as the room stores them.
[[nodiscard]] RaumErgebnisWerte ergebnisWerte(const beleuchtung::BerechnungsErgebnis &ergebnis);
// Even-odd test with strict comparisons; fewer than 3 points contain nothing.
[[nodiscard]] bool punktInPolygon(const QPointF &punkt, const QList<QPointF> &polygon);
} // namespace projekte
