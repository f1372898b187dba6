#pragma once

#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class EtageLaden;
class GeraeteOperationen;
class KabelOperationen;
class LeuchtenZugOperationen;
class NormKatalog;
class PunktOperationen;
class RettungswegOperationen;
class StripeOperationen;

// Holds the drawing state of one open project and is the only place that replaces it. Edits of
// the canvas run here as commands on a stack of 50; an edit that must last is written to the
// project through the project's update frame as a change of the record as it then is, and a
// refused or failed write takes its undo step away and shows the stored record again. The
// groups of operations that hold nothing but the notifier are made over it where they are used;
// those that keep a drag or a running job between calls live here, reached through accessors.
class ZeichenZustandNotifier : public QObject
{
    Q_OBJECT

public:
    // `normen` gives the targets of the lighting tasks; none: no task is known.
    ZeichenZustandNotifier(QString projektId,
                           ProjektOperationen &rahmen,
                           const NormKatalog *normen = nullptr,
                           QObject *parent = nullptr);
    ~ZeichenZustandNotifier() override;

    [[nodiscard]] const QString &projektId() const { return m_projektId; }
    [[nodiscard]] const ZeichenZustand &zustand() const { return m_zustand; }

    // The one change: a copy of the state is changed and published only when it differs.
    bool aendere(const std::function<void(ZeichenZustand &)> &aenderung);

    // Runs the step; the answer is how its writes ended: `angewendet` once all of them are
    // stored (or when it wrote nothing), else the first that was not. A step not stored has
    // already left the stack and been announced when the answer arrives.
    QFuture<Aenderung> commandAusfuehren(std::unique_ptr<CanvasCommand> befehl);
    // Takes back the last point of a strip being drawn, else of an outline being drawn, else
    // the last command.
    void undo();
    [[nodiscard]] bool kannUndo() const { return !m_stack.leer(); }
    // Carries the step last taken back out again; its writes count as the step's own, so a
    // refused one drops it like a refused new step.
    void redo();
    [[nodiscard]] bool kannRedo() const { return m_stack.kannRedo(); }
    // On a floor change: the dropped steps are announced through the state.
    void commandStackLeeren();
    [[nodiscard]] const CommandStack &commandStack() const { return m_stack; }

    // The floor shown on the canvas, as the project holds it.
    [[nodiscard]] const ProjektModel *projekt() const;
    ProjektOperationen &rahmen() { return m_rahmen; }
    [[nodiscard]] std::optional<projekte::KnotenPfad> etagenKontext() const { return m_etage; }
    // The open floor as the project holds it now; none at the site or building level.
    [[nodiscard]] std::optional<EtageModel> offeneEtage() const;
    // The first floor in stored order that holds the room, with the room's id.
    [[nodiscard]] std::optional<projekte::KnotenPfad> raumPfad(const QString &raumId) const;
    // The first floor in stored order with the id.
    [[nodiscard]] std::optional<projekte::KnotenPfad> etagePfad(const QString &etageId) const;
    // Opens the floor: it becomes the target of floor writes and is loaded into the state. Its
    // site and building are those the project holds it under, whatever `etage` names.
    void etageOeffnen(const projekte::KnotenPfad &etage);

    // Writes to the project, each as a change of the record as it is when the write runs, so
    // that edits queued behind each other all arrive. A room is found in the project, else among
    // the open floor's outlines (its own write still queued); without either nothing is
    // written and the step answers `keinZiel`.
    void schreibeRaum(const QString &raumId, std::function<void(RaumModel &)> aenderung);
    void schreibeEtage(std::function<void(EtageModel &)> aenderung);
    // Answers how this one write ended, for a notice that must wait for it.
    QFuture<Aenderung> schreibeEtage(const projekte::KnotenPfad &etage,
                                     std::function<void(EtageModel &)> aenderung);
    // The site or building `ort` names (its own id in the path), as part of the running step.
    void schreibeGrundstueck(const projekte::KnotenPfad &ort,
                             std::function<void(GrundstueckModel &)> aenderung);
    void schreibeGebaeude(const projekte::KnotenPfad &ort,
                          std::function<void(GebaeudeModel &)> aenderung);
    // The canvas's own project, as part of the running step.
    void schreibeProjekt(std::function<void(ProjektModel &)> aenderung);

    // A failure the user must hear of, in German; the state stays as it was.
    void melde(const QString &text);

    EtageLaden &etageLaden() { return *m_etageLaden; }
    PunktOperationen &punkte() { return *m_punkte; }
    LeuchtenZugOperationen &leuchtenZug() { return *m_leuchtenZug; }
    StripeOperationen &stripes() { return *m_stripes; }
    KabelOperationen &kabel() { return *m_kabel; }
    RettungswegOperationen &rettungswege() { return *m_rettungswege; }
    GeraeteOperationen &geraete() { return *m_geraete; }

    // A write whose answer has not arrived yet.
    [[nodiscard]] bool schreibtNoch() const { return m_offeneSchreiben > 0; }

signals:
    void geaendert();
    void hinweis(const QString &text);
    // The last answered write of those running.
    void alleSchreibenBeantwortet();

private:
    // Rooms newly outdated in the drawing keep that mark in the project, so that a floor opened
    // later shows their old result as outdated too.
    void veraltetSpeichern(const QSet<QString> &vorher);
    struct Schrittergebnis;
    void beobachte(QFuture<Aenderung> schreiben,
                   std::weak_ptr<CanvasCommand> befehl,
                   std::shared_ptr<Schrittergebnis> schritt = {});
    void schreibenBeendet(const Aenderung &ergebnis,
                          const std::weak_ptr<CanvasCommand> &befehl,
                          const std::shared_ptr<Schrittergebnis> &schritt);
    void sammeln(QFuture<Aenderung> schreiben);
    // Shows the open floor as the project holds it, once no write of the project is waiting.
    void gespeichertesZeigen();

    QString m_projektId;
    ProjektOperationen &m_rahmen;
    ZeichenZustand m_zustand;
    CommandStack m_stack;
    std::optional<projekte::KnotenPfad> m_etage;
    // writes started while a command runs, so that their failure drops that command's step
    std::vector<QFuture<Aenderung>> *m_sammler = nullptr;
    bool m_gespeichertesFaellig = false;
    int m_offeneSchreiben = 0;

    std::unique_ptr<EtageLaden> m_etageLaden;
    std::unique_ptr<PunktOperationen> m_punkte;
    std::unique_ptr<LeuchtenZugOperationen> m_leuchtenZug;
    std::unique_ptr<StripeOperationen> m_stripes;
    std::unique_ptr<KabelOperationen> m_kabel;
    std::unique_ptr<RettungswegOperationen> m_rettungswege;
    std::unique_ptr<GeraeteOperationen> m_geraete;
};
