#pragma once

#include "kern/geo3d/Vec2.h"
#include "logik/beleuchtung/LeuchtenAnordnung.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/EtagenSzene.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/PlanMaler.h"
#include "logik/plan/SchnittMaler.h"
#include "logik/raster/Gizmo3D.h"
#include "models/elemente/KatalogVorlage.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/material/Material.h"
#include "models/profil/NutzerprofilModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/SchnittZug.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

struct EtageModel;
struct Aenderung;
class LeinwandOverlays;
class GestenAutomat;
class LeinwandTasten;
class PlanBedienung;
class Uhr;
class ZeichenZustandNotifier;
class DreiDAnsicht;
class GlbMeshLader;
struct Mesh3D;

// The views of the canvas.
enum class LeinwandSicht { draufsicht, nordSchnitt, suedSchnitt, ostSchnitt, westSchnitt, dreiD };

// The direction a section view looks in; the plan counts as north.
[[nodiscard]] schnitt::Richtung richtungVon(LeinwandSicht sicht);

// The drawing surface of one open floor: plan or section of the drawing state, zoomed with the
// wheel, Ctrl+wheel, a touchpad's or a touch screen's pinch at the pointer, panned with the
// right button or a touchpad's scroll, fitted on demand. In the plan the left button taps,
// drags and draws with the active tool; a right click deselects. It repaints on every change of
// the drawing state, so edits that only reach the project store show at once too.
class ZeichenLeinwand : public QWidget
{
    Q_OBJECT

public:
    explicit ZeichenLeinwand(ZeichenZustandNotifier &notifier, QWidget *parent = nullptr);
    ~ZeichenLeinwand() override;

    [[nodiscard]] const plan::Ansicht &ansicht() const { return m_ansicht; }
    void setzeAnsicht(const plan::Ansicht &ansicht);
    [[nodiscard]] LeinwandSicht sicht() const { return m_sicht; }
    void setzeSicht(LeinwandSicht sicht);
    // Fits the open floor into the area the tool bars leave free; nothing without outlines.
    void einpassen();
    // Whether another user holds the open floor: then drawing tools, drags and the editing keys
    // stay off it, and the select tool only selects.
    void setzeSperrAbfrage(std::function<bool()> fremdGesperrt);
    // The clock of the gesture delays; tests hand in their own before the first press.
    void setzeUhr(Uhr &uhr);
    // The sensor dialog, opened with the ceiling height of the room tapped; none when cancelled.
    void sensorFragen(double deckenhoeheM,
                      std::function<void(std::optional<SensorInstanz>)> antwort);
    // With the luminaire tool in automatic mode: proposes a grid of the prepared type for the
    // room and places it, if accepted, as one step beside the room's luminaires.
    void automatischAnordnen(const QString &raumId);
    // With the luminaire tool in light-band mode: lays out rows of the prepared module type in
    // the room and places them, if confirmed, as one step; the mode ends either way.
    void lichtbandAnordnen(const QString &raumId);
    // The light-band dialog for a placed band; confirmed, the new band replaces it in one step.
    void lichtbandNeuKonfigurieren(const QString &gruppenId);
    // Deletes the selection as the Delete key does, with its question where one is asked.
    void auswahlLoeschen();
    // The catalogue types the footprints are drawn from; without them luminaires have none.
    void setzeLeuchtenTypen(const QList<LeuchteModel> &typen);
    // the user's 3D quality: how fine the 3D view's lightmaps are
    void setzeDreiDQualitaet(DreiDQualitaet qualitaet);
    // The level the navigation stands on above the open floor: a site without a building, or a
    // building without a floor; none is the open floor. The 3D view shows that site or building
    // as a whole.
    void setzeUebersicht(const std::optional<projekte::KnotenPfad> &ebene);
    [[nodiscard]] const std::optional<projekte::KnotenPfad> &uebersicht() const
    {
        return m_uebersicht;
    }
    // where the 3D view gets the luminaire types' and the pieces' models from; none: boxes
    void setzeModellLader(GlbMeshLader *lader);
    // The catalogue entries whose models the 3D view shows: a piece takes the model of the
    // entry whose name it carries (of two entries with one name, the later; sanitary entries
    // after furniture entries).
    void setzeModellVorlagen(const QList<MoebelPreset> &moebel,
                             const QList<SanitaerPreset> &sanitaer);
    // the materials whose colours the 3D view paints rooms, walls, openings and pieces in
    void setzeMaterialien(const QList<Material> &materialien);
    [[nodiscard]] const QHash<QString, LeuchteModel> &leuchtenTypen() const
    {
        return m_leuchtenTypen;
    }
    // The safety-sign pictures: loading starts after the next frame, and the plan is drawn
    // again once they are there. Without them every sign shows its coloured fallback.
    void setzePiktogramme(PiktogrammCache *cache);
    // The stored project changed: what is drawn from it and the overlays follow.
    void projektGeaendert();
    [[nodiscard]] LeinwandOverlays &overlays() const { return *m_overlays; }

    // None once the project was closed under the canvas.
    [[nodiscard]] ZeichenZustandNotifier *notifier() const;
    [[nodiscard]] plan::PlanEingabe planEingabe() const;
    [[nodiscard]] plan::SchnittEingabe schnittEingabe() const;
    [[nodiscard]] const plan::PlanMaler &planMaler() const { return m_planMaler; }

    // The canvas's hands, for the toolbar and tests.
    [[nodiscard]] PlanBedienung *bedienung() const { return m_bedienung.get(); }
    [[nodiscard]] DreiDAnsicht &dreiD() const { return *m_dreiD; }

signals:
    void hinweis(const QString &text, bool fehler);
    // done with a caveat, or what to do next: shown in orange
    void warnHinweis(const QString &text);
    // A deletion's red notice, whose "Rückgängig" runs `rueckgaengig`.
    void loeschHinweis(const QString &text, std::function<void()> rueckgaengig);
    // The zoom, the offset or the view (plan, section, 3D) changed.
    void ansichtGeaendert();
    // A floor made on the canvas (a drawn building's ground floor) is to be shown.
    void etageAngelegt(const QString &etageId);
    // The room editor of a room of the open floor is asked for (a tap on the selected room).
    void raumBearbeitenGewuenscht(const QString &raumId);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void wheelEvent(QWheelEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void keyReleaseEvent(QKeyEvent *ereignis) override;
    void focusOutEvent(QFocusEvent *ereignis) override;
    bool event(QEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    // The section drag let go: its value stored as one step, a failed write told.
    void schnittZugBeenden();
    // A handle of the selected luminaire dragged in the 3D view: moved along that axis as one
    // step.
    void
    gizmoGezogen(const raster::GizmoGriff &griff, const geo3d::Vec2 &druck, const geo3d::Vec2 &los);
    [[nodiscard]] std::optional<EtageModel> etage() const;
    // starts loading the sign artwork once the open floor has a sign to draw with it
    void piktogrammeAnfordern();
    // What the layout dialogs know of a room: outline, heights, reflectances, name, target.
    struct RaumFuerAnordnung
    {
        beleuchtung::AnordnungsRaum raum;
        QString name;
        std::optional<int> normZiel;
    };
    [[nodiscard]] RaumFuerAnordnung raumFuerAnordnung(const QString &raumId) const;
    // The luminaire type `typId` when it is loaded; else the user is told and none.
    [[nodiscard]] const LeuchteModel *geladenerTyp(const QString &typId);
    // The loaded type of the luminaire waiting to be placed; none while none waits.
    [[nodiscard]] const LeuchteModel *wartenderTyp();
    // The user told `text` once a light band's placing is applied, else why it was not.
    void lichtbandMelden(const QFuture<Aenderung> &laeuft, const QString &text);
    // a pick in the 3D view selects the luminaire hit, anything else clears the selection
    void waehleIn3D(const std::optional<QString> &id);
    // what the 3D view shows: the open floor with the drawing's luminaires, the types they use,
    // the photometric-solid layer and the single room; or the building or site of the level
    // (asks the models of the types once; their arrival builds the scene anew)
    [[nodiscard]] std::optional<dreid::EtagenSzenenAuftrag> dreiDAuftrag();
    // The model of an address when it is loaded; else it is asked for once, and its arrival
    // builds the 3D scene anew or draws the plan or section again.
    [[nodiscard]] std::shared_ptr<const Mesh3D> modell(const QString &adresse);
    // asks for the models of the open floor's furniture that the plan and sections show
    void moebelModelleAnfragen();
    // the open floor's furniture pieces whose catalogue model is loaded, by id
    [[nodiscard]] QHash<QString, plan::MoebelModell> moebelModelle(const EtageModel &etage) const;
    // the selected exit sign where the drawing has it, for the axis handles
    [[nodiscard]] std::optional<raster::GizmoLage> gewaehltesRettungszeichen() const;
    void beruehrung(QEvent *ereignis);

    QPointer<ZeichenZustandNotifier> m_n;
    plan::Ansicht m_ansicht;
    LeinwandSicht m_sicht = LeinwandSicht::draufsicht;
    plan::PlanMaler m_planMaler;
    QHash<QString, LeuchteModel> m_leuchtenTypen;
    QPointer<PiktogrammCache> m_piktogramme;
    DreiDQualitaet m_dreiDQualitaet = DreiDQualitaet::normal;
    QPointer<GlbMeshLader> m_modelle;
    // model addresses asked for once; a failed one is not asked again by this canvas
    QSet<QString> m_modellAngefragt;
    // model address by catalogue entry name
    QHash<QString, QString> m_vorlagenModelle;
    dreid::MaterialFarben m_materialFarben;
    plan::SchnittMaler m_schnittMaler;
    std::function<bool()> m_fremdGesperrt;
    std::unique_ptr<Uhr> m_eigeneUhr;
    std::unique_ptr<PlanBedienung> m_bedienung;
    std::unique_ptr<GestenAutomat> m_gesten;
    std::unique_ptr<LeinwandTasten> m_tasten;
    std::unique_ptr<LeinwandOverlays> m_overlays;
    std::unique_ptr<DreiDAnsicht> m_dreiD;
    std::optional<QPointF> m_rechtsZuletzt;
    bool m_linksGedrueckt = false;
    // a drag in a section view; its value is only shown until it ends
    std::optional<SchnittZug> m_schnittZug;
    // a press of the measuring tools in a section view, set where it is let go
    bool m_schnittMessen = false;
    // presses at one spot of a section step through the elements under it
    SchnittZug::Zyklus m_schnittZyklus;
    // a press in a section that found nothing: let go there, it empties the object selection
    std::optional<QPointF> m_schnittLeer;
    // a press on the plan of a whole site or building, a tap there when let go near it
    std::optional<QPointF> m_uebersichtDruck;
    // touch: the spread of the fingers the pinch scale counts from
    int m_finger = 0;
    double m_basisSpanne = 0;
    bool m_eingepasst = false;
    // the drawing state's luminaires by room, and all of them in one list for the plan
    mutable QMap<QString, QList<LeuchtenInstanz>> m_leuchtenQuelle;
    mutable QList<LeuchtenInstanz> m_leuchtenFlach;
    std::optional<projekte::KnotenPfad> m_uebersicht;

    // The plan shows the level bar's site or building in place of the open floor.
    [[nodiscard]] bool uebersichtImPlan() const;
};
