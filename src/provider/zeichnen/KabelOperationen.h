#pragma once

#include "models/elemente/KabelstrangModel.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

class KabelRouting;
class ZeichenZustandNotifier;
struct EtageModel;

// Cable strands drawn branch by branch: a tap adds a point, a tap near the last point or on a
// device closes the branch as a strand of its own, the laying method is remembered per branch.
class KabelOperationen
{
public:
    explicit KabelOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    void kabelstrangPunktHinzufuegen(QPointF punkt, const std::optional<QString> &geraetId);
    void kabelstrangLetztenPunktLoeschen();
    void kabelstrangAstAbschliessen();
    void kabelstrangAstVerwerfen();
    void kabelstrangFolgePunktStarten();
    // Remembered under the closed strand's id and branch index, the key its branch is written by.
    void kabelstrangVerlegungsartSetzen(KabelVerlegungsart art,
                                        std::optional<KabelkanalGroesse> kanal,
                                        std::optional<KabelpritscheBreite> pritsche,
                                        std::optional<LeerrohrDurchmesser> leerrohr);
    // The laying dialog closed without a choice: the branch keeps the method it was stored
    // with, and the next closed branch asks again.
    void kabelstrangVerlegungsartOffenLassen();
    void kabelstrangLoeschen(const QString &strangId);
    // Replaces the floor's strands by routed ones, in the drawing and the project, as one undo
    // step that brings the drawn strands back.
    void kabelAutoGenerieren(const EtageModel &etage, KabelRouting &routing);
    // The same for the open floor with the built-in routing, computed on a worker so the canvas
    // keeps answering; the result arrives as one step. While a run is going a second call is
    // ignored; when the floor changes meanwhile the result is dropped.
    void kabelAutoGenerierenImHintergrund();
    [[nodiscard]] bool routingLaeuft() const { return m_routingLaeuft; }
    // Replaces the floor's strands by these, in the drawing and the project, as one undo step.
    void routingUebernehmen(QList<KabelstrangModel> modelle);

    void punktAnhaengenIntern(QPointF punkt);
    void letztenPunktLoeschenIntern();
    void astAbschliessenIntern(const CadPolyline &strang,
                               const std::optional<QString> &endId,
                               const std::optional<QString> &startId);
    void astWiederherstellenIntern(const QList<QPointF> &punkte,
                                   const std::optional<QString> &startId);
    void strangEntfernenIntern(const QString &strangId);
    void strangWiederherstellenIntern(const CadPolyline &strang);
    void straengeSetzenIntern(const QList<CadPolyline> &straenge,
                              const QMap<QString, QList<KabelAstEnden>> &snapIds);

private:
    [[nodiscard]] CadPolyline strangAus(const QList<QPointF> &punkte) const;
    void abschliessenMit(const QList<QPointF> &punkte, const std::optional<QString> &endId);
    void auswahlLeeren();

    ZeichenZustandNotifier &m_n;
    bool m_routingLaeuft = false;
};
