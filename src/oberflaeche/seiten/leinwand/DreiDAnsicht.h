#pragma once

#include "logik/plan/DreiDTakt.h"
#include "logik/plan/EtagenSzene.h"
#include "logik/plan/RenderSchleife.h"
#include "logik/plan/SzenenBau.h"
#include "logik/raster/Gizmo3D.h"
#include "logik/raster/HitTest3D.h"
#include "logik/raster/Kamera3D.h"
#include "logik/raster/RenderWorker.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class QWidget;

// The canvas's 3D view of the open floor (or of one room of it, or of its whole building or
// site, floors stacked at their heights): the scene rebuilt off the
// interface thread only when what it shows changes (the last one shown until then), frames from
// the render worker with one in flight; the left button orbits or pans as the switch above the
// picture says ("Schwenken" / "Verschieben"), the right one (or Shift) pans, the wheel zooms,
// W A S D walk (Shift faster), a click picks, and a selected exit sign's axis handles move it.
class DreiDAnsicht : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        QWidget *flaeche = nullptr;
        std::function<std::optional<dreid::EtagenSzenenAuftrag>()> auftrag;
        // the 3D view is the one shown
        std::function<bool()> aktiv;
        // a pick: the id under the pointer, or none
        std::function<void(const std::optional<QString> &)> gewaehlt;
        // the selected exit sign's plan position and height, for the axis handles
        std::function<std::optional<raster::GizmoLage>()> gizmoZiel;
        // the handles moved the sign there; the drag goes on
        std::function<void(const raster::GizmoLage &)> gizmoSetzen;
        // the drag that began at `start` has ended
        std::function<void(const raster::GizmoLage &start)> gizmoFertig;
        // the centre of what is selected, for the axis handles
        std::function<std::optional<QString>()> auswahlId;
        // the material tool is active: a click paints what lies under it instead of picking
        std::function<bool()> malWerkzeug;
        std::function<void(const std::optional<raster::MalZiel3D> &)> malen;
        // A handle drag let go: the grabbed axis, its press and where the pointer ended.
        std::function<void(const raster::GizmoGriff &, const geo3d::Vec2 &, const geo3d::Vec2 &)>
            gizmoGezogen;
    };

    explicit DreiDAnsicht(Dienste dienste, QObject *parent = nullptr);
    ~DreiDAnsicht() override;

    void paint(QPainter &maler);
    void mausDruck(QMouseEvent *e);
    void mausBewegung(QMouseEvent *e);
    void mausLos(QMouseEvent *e);
    void rad(QWheelEvent *e);
    // true when the key belongs to the 3D view
    bool taste(QKeyEvent *e, bool gedrueckt);
    void fokusVerloren();
    // Fits the camera to what the picture shows.
    void einpassen();
    // Something changed that the frame shows.
    void neuZeichnen();

    [[nodiscard]] const raster::Kamera3D &kamera() const { return m_kamera; }
    [[nodiscard]] const QImage &bild() const { return m_bild; }
    // a drag with the left button orbits (true) or pans
    [[nodiscard]] bool orbitModus() const { return m_orbitModus; }
    void setzeOrbitModus(bool orbit);
    // where the switch's two buttons lie, canvas pixels
    [[nodiscard]] QRectF schwenkenKnopf() const;
    [[nodiscard]] QRectF verschiebenKnopf() const;
    // the scene shown, none before the first one
    [[nodiscard]] const dreid::EtagenSzene *gezeigteSzene() const { return m_bau->szene(); }
    // no scene is being built and no frame is on its way
    [[nodiscard]] bool ruht() const { return !m_bau->baut() && !m_schleife->laeuft(); }
    [[nodiscard]] std::optional<int> gizmoAchse() const
    {
        return m_griff ? std::optional(m_griff->achse) : std::nullopt;
    }

private:
    [[nodiscard]] const dreid::EtagenSzene *szene();
    std::optional<QFuture<QImage>> rendere();
    // what the cut-away keeps in sight; none shows everything
    [[nodiscard]] std::optional<geo3d::Vec3> ausschnittZentrum(const dreid::EtagenSzene &s) const;
    void gehen();
    [[nodiscard]] std::optional<geo3d::Vec3> auswahlZentrum();
    [[nodiscard]] std::optional<geo3d::Vec3> gizmoZentrum() const;
    // where the drag of a handle has taken `zentrum`; none without a drag
    [[nodiscard]] std::optional<geo3d::Vec3> gezogenesZentrum(const geo3d::Vec3 &zentrum) const;
    // the selected luminaire moved with the handle being dragged
    [[nodiscard]] std::optional<raster::Vorschau> vorschau();
    void zeichneUmschalter(QPainter &maler) const;

    Dienste m_d;
    raster::Kamera3D m_kamera;
    std::unique_ptr<raster::RenderWorker> m_worker;
    std::unique_ptr<dreid::RenderSchleife<QImage>> m_schleife;
    std::unique_ptr<dreid::SzenenBau<dreid::EtagenSzene, dreid::EtagenSzenenAuftrag>> m_bau;
    int m_gebaut = -1;
    quint64 m_version = 0;
    QImage m_bild;
    dreid::WalkTakt m_walk;
    QTimer m_walkTimer;
    QElapsedTimer m_walkUhr;
    bool m_shift = false;
    bool m_eingepasst = false;
    dreid::SzenenUmfang m_eingepasstFuer = dreid::SzenenUmfang::etage;
    std::optional<QPointF> m_druck;
    std::optional<QPointF> m_zuletzt;
    Qt::MouseButton m_knopf = Qt::NoButton;
    bool m_geste = false;
    // a handle grabbed at the press: the drag moves the selection along it, not the camera
    std::optional<raster::GizmoGriff> m_griff;
    bool m_orbitModus = true;
    // where the selected exit sign stood when its handle was grabbed
    std::optional<raster::GizmoLage> m_gizmoStart;
};
