#pragma once

#include "logik/beleuchtung/ArbeitsplatzZonen.h"
#include "logik/plan/Ansicht.h"
#include "logik/raster/HitTest3D.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"
#include "models/projekt/ZonenModel.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/UvKonfiguration.h"

#include <QFuture>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ZeichenZustandNotifier;
struct EtageModel;
struct ProjektModel;

namespace zeichnen {

// What the plan's tools ask of the page: its view, its dialogs and its notices.
struct PlanDienste
{
    // `warnung`: done with a caveat, or an instruction for the next step
    enum class HinweisArt { info, erfolg, fehler, warnung };

    struct GebaeudeAntwort
    {
        GebaeudeModel gebaeude;
        double erdgeschossHoeheM = 2.8;
    };
    struct ArbeitsplatzAntwort
    {
        beleuchtung::ArbeitsplatzNorm norm;
        double nutzebeneM = 0.75;
        // put before the zones' names when given
        QString label;
    };

    // A row between two taps, asked of its dialog: the kind of luminaire, its type and ends.
    struct ReihenFrage
    {
        LeuchtenKontext kontext = LeuchtenKontext::allgemein;
        QString leuchtenId;
        QPointF start;
        QPointF ende;
    };
    struct ReihenAntwort
    {
        int anzahl = 3;
        // ordinary luminaires only: turned across the row
        bool quer = false;
    };

    std::function<plan::Ansicht()> ansicht;
    std::function<void(const plan::Ansicht &)> setzeAnsicht;
    // Asks for the name and ceiling height of a room just drawn; none: cancelled.
    std::function<void(double deckenhoeheM,
                       double flaecheM2,
                       std::function<void(std::optional<RaumModel>)> antwort)>
        raumFragen;
    // The sheets of the other outlines just drawn, each answering once, none when
    // cancelled: a site's name and description; a building with its ground floor's height;
    // a zone for the room that holds it (none: in no room); a workplace's task, work plane
    // and label.
    std::function<void(double flaecheM2,
                       std::function<void(std::optional<GrundstueckModel>)> antwort)>
        grundstueckFragen;
    std::function<void(double flaecheM2,
                       std::function<void(std::optional<GebaeudeAntwort>)> antwort)>
        gebaeudeFragen;
    std::function<void(const std::optional<RaumModel> &raum,
                       double flaecheM2,
                       const QList<QPointF> &geometrie,
                       std::function<void(std::optional<ZonenModel>)> antwort)>
        zoneFragen;
    std::function<void(std::function<void(std::optional<ArbeitsplatzAntwort>)> antwort)>
        arbeitsplatzFragen;
    // Shows the floor just created; without it the drawing state opens it, keeping its
    // undo steps.
    std::function<void(const projekte::KnotenPfad &etage)> etageWaehlen;
    // Asks before a deletion of the element named by `label`.
    std::function<void(const QString &label, std::function<void(bool)> antwort)> bestaetigen;
    // `rueckgaengig`, when given, is offered as the notice's action.
    std::function<void(const QString &text, HinweisArt art, std::function<void()> rueckgaengig)>
        melden;
    // The sensor tool's dialog, opened with the room's ceiling height: kind, technology,
    // protocol, mounting, reach and height of the sensor; none when cancelled.
    std::function<void(double deckenhoeheM,
                       std::function<void(std::optional<SensorInstanz>)> antwort)>
        sensorFragen;
    // The fields of a new wall outlet (upper row, lower row), asked with the dialog's title;
    // not answered when cancelled. Without it an outlet is placed empty.
    std::function<void(
        const QString &titel,
        std::function<void(std::pair<QList<WandauslassFeldTyp>, QList<WandauslassFeldTyp>>)>
            antwort)>
        wandauslassFelderFragen;
    // The layout dialogs of the luminaire tool's automatic and light-band modes, for the
    // room tapped.
    std::function<void(const QString &raumId)> automatischAnordnen;
    // The room editor of a room of the open floor, opened by a tap on the selected room.
    std::function<void(const QString &raumId)> raumBearbeiten;
    std::function<void(const QString &raumId)> lichtbandAnordnen;
    // The longest side of a luminaire type in metres, 0 when unknown: its turning knob
    // sits beyond it.
    std::function<double(const QString &leuchtenId)> leuchtenGroesseM;
    // The luminaire store holds this type; without it every type counts as held.
    std::function<bool(const QString &leuchtenId)> leuchtenTypBekannt;
    // The row dialog of the luminaire, emergency and exit-sign tools; none when cancelled.
    std::function<void(const ReihenFrage &frage,
                       std::function<void(std::optional<ReihenAntwort>)> antwort)>
        reiheFragen;
    // The room a row goes to when its ends do not name one, out of `raeume`; none when
    // cancelled. Without it the row goes to the room of its start, else of its end.
    std::function<void(const QList<CadPolygon> &raeume,
                       std::function<void(std::optional<QString>)> antwort)>
        raumWaehlen;
    // The configuration dialog of a new sub-distribution board; none or no answer when
    // cancelled.
    std::function<void(const UvKonfigEingabe &eingabe,
                       std::function<void(std::optional<UvKonfigErgebnis>)> antwort)>
        uvFragen;
    // The text of a new annotation; none when cancelled.
    std::function<void(const QString &anfang, std::function<void(std::optional<QString>)>)>
        textFragen;
    // The open floor is locked by another user.
    std::function<bool()> gesperrt;
    // Places the current fire-safety sign at the point, one undo step.
    std::function<void(QPointF punkt)> schildSetzen;
};

// What a tool's tap works with besides the point: the open drawing, the page's services, the
// view. The plan's hands (`PlanBedienung`) hold one for their whole life, so a dialog's answer
// that comes later reaches it while `leben` lives.
struct SetzKontext
{
    ZeichenZustandNotifier &n;
    PlanDienste d;
    std::shared_ptr<int> leben = std::make_shared<int>(0);

    [[nodiscard]] plan::Ansicht ansicht() const;
    // The open floor is locked by another user.
    [[nodiscard]] bool gesperrt() const;
    // The open project as a list of one, for the tree's look-ups; the floor open in it.
    [[nodiscard]] QList<ProjektModel> offenesProjekt() const;
    [[nodiscard]] const EtageModel *etageImProjekt(const QList<ProjektModel> &projekt) const;
    // The ceiling height of the room under the point, else of the open floor.
    [[nodiscard]] double deckenhoeheAmPunkt(QPointF punkt) const;
    // The open floor as stored; none, told, when no floor is open.
    [[nodiscard]] std::optional<projekte::KnotenPfad> offeneEtageOderMelden() const;
    // Tells `text` once the write was stored, else why it was not.
    void meldenWennGespeichert(QFuture<Aenderung> schreiben, const QString &text) const;
};

// What a tap of a tool places at a point, one row of the tool table each (`werkzeugRegeln`).
using Tipp = void (*)(const SetzKontext &k, QPointF punkt);

// Each kind's placing, beside its kind in a `…Setzen.cpp`; every edit is one command of the
// drawing state's stack.
namespace setzen {

using HinweisArt = PlanDienste::HinweisArt;
using GebaeudeAntwort = PlanDienste::GebaeudeAntwort;
using ArbeitsplatzAntwort = PlanDienste::ArbeitsplatzAntwort;
using ReihenFrage = PlanDienste::ReihenFrage;
using ReihenAntwort = PlanDienste::ReihenAntwort;

// Outlines (`PolygonSetzen.cpp`, `UmrissAbschluesse.cpp`): a point more, and what a closed
// outline becomes on its layer.
void polygonTap(const SetzKontext &k, QPointF punkt);
void raumAbgeschlossen(const SetzKontext &k);
void gelaendeAbgeschlossen(const SetzKontext &k);
void gebaeudeAbgeschlossen(const SetzKontext &k);
void zoneAbgeschlossen(const SetzKontext &k);
void arbeitsplatzAbgeschlossen(const SetzKontext &k);
// The site a building drawn now goes on: the open floor's, else the project's last; none
// when the project has no site.
[[nodiscard]] std::optional<projekte::KnotenPfad> grundstueckFuerGebaeude(const SetzKontext &k);
void gebaeudeAnlegen(const SetzKontext &k,
                     const projekte::KnotenPfad &grundstueck,
                     const QList<QPointF> &punkte,
                     const GebaeudeAntwort &antwort);

// Luminaires, emergency luminaires and exit signs (`LeuchtenSetzen.cpp`, `ReihenSetzen.cpp`).
void leuchteTap(const SetzKontext &k, QPointF punkt);
void notleuchteTap(const SetzKontext &k, QPointF punkt);
void rettungszeichenTap(const SetzKontext &k, QPointF punkt);
void einfuegenTap(const SetzKontext &k, QPointF punkt);
// The linear modes: the first tap keeps the start, the second asks the row dialog.
void reiheTap(const SetzKontext &k, LeuchtenKontext kontext, QPointF punkt);
void reiheInRaum(const SetzKontext &k,
                 LeuchtenKontext kontext,
                 QPointF start,
                 QPointF ende,
                 const QString &raumId);
// A row of emergency luminaires or exit signs tapped on the plan: its dialog again, with the
// toolbar's type (and, for signs, its pictogram); a confirmed count replaces the row's
// luminaires and its record in one step.
void reiheNeuPlanen(const SetzKontext &k, LeuchtenKontext kontext, const QString &reiheId);
// The luminaire tool on the site's own plan: outside every room the pending type stands on
// the site as an outdoor luminaire, one undo step (`AussenleuchteSetzen.cpp`).
void aussenleuchteTap(const SetzKontext &k, QPointF punkt, const projekte::KnotenPfad &ebene);

// Openings (`OeffnungSetzen.cpp`).
void oeffnungTap(const SetzKontext &k, QPointF punkt);

// Installation devices and cables (`InstallationSetzen.cpp`, `SensorKabel.cpp`).
void kabelTap(const SetzKontext &k, QPointF punkt);
void wandauslassTap(const SetzKontext &k, QPointF punkt);
void sensorTap(const SetzKontext &k, QPointF punkt);
// In the installation's sensor step also the cable from the room's first junction box,
// as a branch of the main strand, in the same undo step.
void sensorMitKabelSetzen(const SetzKontext &k, const QString &raumId, const SensorInstanz &sensor);

// Boards, heating manifolds and strips (`GeraeteSetzen.cpp`): a board after its dialog, a
// manifold at once; a tap on one of the tool's kind selects it instead. A strip takes one more
// point inside the room of its first point.
void uvTap(const SetzKontext &k, QPointF punkt);
void hkvTap(const SetzKontext &k, QPointF punkt);
void stripeTap(const SetzKontext &k, QPointF punkt);

// Architecture, furniture and sanitary objects (`ArchitekturSetzen.cpp`).
void architekturTap(const SetzKontext &k, ElementArt art, QPointF punkt);
void architekturAufEbeneTap(const SetzKontext &k,
                            ElementArt art,
                            QPointF punkt,
                            const projekte::KnotenPfad &ebene);
void moebelTap(const SetzKontext &k, bool sanitaer, QPointF punkt);

// Measures and annotations (`AnmerkungenSetzen.cpp`); in a section view a dimension lies in
// that view's plane.
void massbandTap(const SetzKontext &k, QPointF punkt);
void bemassungTap(const SetzKontext &k,
                  QPointF punkt,
                  BemassungEbene ebene = BemassungEbene::draufsicht);
void pfeilLinieTap(const SetzKontext &k, QPointF punkt);
void textTap(const SetzKontext &k, QPointF punkt);

// The floor's "Standort" mark of its escape plan (`StandortSetzen.cpp`): a tap puts it there,
// moving the one the floor had; removing it is one undo step too.
void standortTap(const SetzKontext &k, QPointF punkt);
void standortEntfernen(ZeichenZustandNotifier &n);

// The material tool (`MaterialMalen.cpp`): the furniture under the tap, else the room's wall
// edge beside it; in the 3D view what lies under the tap, none: nothing.
void malenTap(const SetzKontext &k, QPointF punkt);
void malen3D(const SetzKontext &k, const std::optional<raster::MalZiel3D> &ziel);
// Tells `text` once the paint was stored, else why not.
void malHinweis(const SetzKontext &k, QFuture<Aenderung> schreiben, const QString &text);

} // namespace setzen

} // namespace zeichnen
