#pragma once

#include "logik/plan/Schnitt.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/WandOeffnung.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CanvasCommand.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class ZeichenZustandNotifier;
struct ZeichenZustand;

// A one-pointer drag in a section view: a luminaire's mounting height or, by its handle in the
// turning mode, its tilt (or a body's: furniture, sanitary objects, columns, chimneys); in the
// scaling mode a body's size by a corner (furniture, sanitary objects, chimneys); an opening along
// its wall (a window's or breakthrough's sill too) or the open floor's ceiling. Nothing moves
// within 5 px of the press; while dragging only the picture follows, and the end stores the last
// value once, as one step of the undo history. A luminaire goes through the drawing state's own
// operation, so the room's next write keeps it; one of another floor, picked in a building's
// section, is written to its room in the project. A body picked there is written to its own
// floor.
class SchnittZug
{
public:
    static constexpr double schwellePx = 5;
    // a ceiling dragged from a height outside this range may stay there, but is never pulled
    // into it by the first pixel
    static constexpr double deckeMinM = 2.0;
    static constexpr double deckeMaxM = 6.0;

    // `objekt`: an element the press selected that a drag does not move; `koerper`: furniture
    // or a sanitary object moved along the section and up and down; `gelaende`: a building's
    // terrain offset in a site's section
    enum class Art { leuchte, neigung, groesse, oeffnung, decke, objekt, koerper, gelaende };
    // presses this close to the last one (section units) step to the next element under it
    static constexpr double zyklusAbstand = 5;
    // a building stands at most this far above or below its site's terrain, metres
    static constexpr double gelaendeGrenzeM = 20;

    // Where the last press that found elements was, and which of them it took.
    struct Zyklus
    {
        std::optional<QPointF> punkt;
        int index = 0;
    };
    // the size handles at a body's corners are grabbed within this many screen pixels
    static constexpr double groessenGriffPx = 24;
    // a body is never made thinner or lower than this, metres
    static constexpr double koerperMinM = 0.05;
    // a chimney sized in a section stays within these, metres
    static constexpr double schornsteinBreiteMinM = 0.15;
    static constexpr double schornsteinBreiteMaxM = 5.0;
    static constexpr double schornsteinHoeheMinM = 0.3;
    static constexpr double schornsteinHoeheMaxM = 50;

    // A body's place and size in the plan and above the floor, metres.
    struct Koerper
    {
        QPointF positionM;
        double breiteM = 0;
        double tiefeM = 0;
        double hoeheM = 0;
        double bodenabstandM = 0;

        bool operator==(const Koerper &) const = default;
    };
    // the tilt handle stands this far from the luminaire, drawing units, and is grabbed within
    // as many screen pixels
    static constexpr double neigungsGriffAbstand = 40;
    static constexpr double bruestungMaxM = 3.0;

    // What lies under the press `q` (section units): a handle of the selection, else an element
    // (the smallest first, then the openings; with `zyklus`, a press at the same spot takes the
    // next), else the ceiling line of the open floor.
    [[nodiscard]] static std::optional<SchnittZug> greifen(const ZeichenZustand &z,
                                                           const schnitt::Eingabe &e,
                                                           QPointF q,
                                                           double skala,
                                                           Zyklus *zyklus = nullptr);
    // In a site's section the building under the press, whose terrain offset the drag sets;
    // nothing else is grabbed there. `grundstueck` names the site.
    [[nodiscard]] static std::optional<SchnittZug>
    gelaendeGreifen(const QList<GebaeudeModel> &gebaeude,
                    const projekte::KnotenPfad &grundstueck,
                    schnitt::Richtung richtung,
                    QPointF q,
                    double skala);
    // The element the press selected; none for a handle, the ceiling and a building.
    [[nodiscard]] const std::optional<ElementRef> &auswahl() const { return m_auswahl; }
    // the building whose terrain is dragged
    [[nodiscard]] const std::optional<projekte::KnotenPfad> &gebaeude() const { return m_gebaeude; }

    // The pointer at `q`; true when the value shown changed.
    bool bewegen(QPointF q);
    [[nodiscard]] bool bewegt() const { return m_bewegt; }
    [[nodiscard]] Art art() const { return m_art; }
    [[nodiscard]] double hoeheM() const { return m_jetzt; }
    // a tilt's angle from straight down, degrees
    [[nodiscard]] double neigungGrad() const { return m_jetzt; }
    [[nodiscard]] double startHoeheM() const { return m_start; }
    [[nodiscard]] const QString &raumId() const { return m_raumId; }
    [[nodiscard]] const QString &leuchteId() const { return m_leuchteId; }
    // The room's openings with the dragged one where the pointer has it.
    [[nodiscard]] QList<WandOeffnung> oeffnungenJetzt() const;
    [[nodiscard]] double positionM() const { return m_position; }
    // A tilting luminaire's turn about its vertical axis as the pointer has it: half a turn
    // from the start once the pointer passes to the other side.
    [[nodiscard]] double drehungGrad() const { return m_jetztDrehung; }
    // what a tilt turns or a size handle sizes
    [[nodiscard]] ElementArt neigungsArt() const { return m_neigungsArt; }
    // a sized or moved body as the pointer has it; a luminaire's place in the plan, metres
    [[nodiscard]] const Koerper &koerperJetzt() const { return m_koerperJetzt; }
    // The dragged tilt or size shown in the section in place of the stored one, until the end's
    // one write lands.
    void zeigeIn(schnitt::Eingabe &e) const;
    // The same for a dragged luminaire, on the open floor's list or a building's floors.
    void zeigeLeuchteIn(schnitt::Eingabe &e) const;
    // the luminaire is held by another floor than the one the drawing holds
    [[nodiscard]] bool andereEtage() const { return m_andereEtage; }

    // The step that stores the end value; none when the pointer never left the threshold or
    // the value is unchanged. `etage` names the open floor for a ceiling.
    [[nodiscard]] std::unique_ptr<CanvasCommand>
    schritt(const std::optional<projekte::KnotenPfad> &etage) const;

private:
    [[nodiscard]] std::unique_ptr<CanvasCommand> oeffnungsSchritt() const;
    [[nodiscard]] static std::optional<SchnittZug>
    oeffnungGreifen(SchnittZug zug, const schnitt::Eingabe &e, const schnitt::OeffnungsTreffer &t);
    // false when the element is not there to pick, so the press goes on to the ceiling
    static bool objektGreifen(SchnittZug &zug,
                              const ZeichenZustand &z,
                              const schnitt::Eingabe &e,
                              const schnitt::Objekt &o,
                              double decke);
    // The tilt handle of the selected luminaire, else of the first selected body the section
    // turns, under the press; none in another mode or beside them.
    // A size handle of the first selected body the section sizes, in the scaling mode.
    [[nodiscard]] static std::optional<SchnittZug>
    groesseGreifen(const ZeichenZustand &z, const schnitt::Eingabe &e, QPointF q, double skala);
    [[nodiscard]] static std::optional<SchnittZug> neigungGreifen(
        const ZeichenZustand &z, const schnitt::Eingabe &e, QPointF q, double skala, double decke);

    Art m_art = Art::decke;
    std::optional<ElementRef> m_auswahl;
    std::optional<projekte::KnotenPfad> m_gebaeude;
    QString m_raumId;
    QString m_leuchteId;
    QPointF m_druck;
    double m_skala = 1;
    double m_start = 0;
    double m_jetzt = 0;
    // a luminaire's mounting height as stored, which undo puts back (0 hangs at the ceiling)
    double m_gespeichertM = 0;
    bool m_andereEtage = false;
    // a body picked in a building's stack: the floor that holds it
    QString m_etageId;
    double m_unten = 0;
    double m_oben = 0;
    bool m_bewegt = false;
    // a tilt: what tilts (a body tilts about the axis across the section, within ±90°), the
    // point it turns about (section units) and a luminaire's turn about the vertical
    ElementArt m_neigungsArt = ElementArt::leuchte;
    QPointF m_drehpunkt;
    double m_startDrehung = 0;
    double m_jetztDrehung = 0;
    // a size: the corner that stays (section units), whether the section's width is the body's
    // width (else its depth), and the body before and now
    QPointF m_anker;
    bool m_entlangBreite = true;
    // a chimney keeps its foot on the floor; one without a height of its own gets none back by
    // undo
    bool m_amBoden = false;
    bool m_ohneHoehe = false;
    Koerper m_koerperStart;
    Koerper m_koerperJetzt;
    // an opening: its room's list, the edge it sits on and its partner across the wall
    schnitt::Richtung m_richtung = schnitt::Richtung::nord;
    QList<WandOeffnung> m_oeffnungen;
    QList<QPointF> m_umriss;
    double m_startPosition = 0;
    double m_position = 0;
    std::optional<QString> m_partnerRaumId;
    QList<WandOeffnung> m_partnerOeffnungen;
    QList<QPointF> m_partnerUmriss;
};
