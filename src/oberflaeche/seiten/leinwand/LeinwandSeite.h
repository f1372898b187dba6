#pragma once

#include "models/elemente/LeuchtenInstanz.h"
#include "models/projekt/WandOeffnung.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektBerechnung.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/BauwerkPanelInhalt.h"
#include "provider/zeichnen/GruppenPanelInhalt.h"
#include "provider/zeichnen/NotlichtPanelInhalt.h"
#include "provider/zeichnen/ObjektPanelInhalt.h"
#include "provider/zeichnen/PanelInhalt.h"
#include "provider/zeichnen/RzlPanelInhalt.h"
#include "provider/zeichnen/TextPanelInhalt.h"
#include "provider/zeichnen/WerkzeugLeistenModell.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class FortschrittsKarte;
class KontextLeiste;
class LeistenUmschalter;
class LeinwandSteuerung;
class RaumBearbeitenSheet;
class ZonenSheet;
class Einstellungen;
class EtagenSperrPlakette;
class KatalogNotifier;
class KiAutoPlacementService;
class KiPlacementNotifier;
class KiTextDienst;
class KollaborationsBereich;
class LeuchtenStore;
class MaterialBibliothek;
struct LeuchteModel;
class GlbMeshLader;
class NutzerprofilNotifier;
class PanelAnsicht;
class QHBoxLayout;
class SeitenRahmen;
class SpaltenAnordnung;
class ProjektListeNotifier;
class QPushButton;
class DateiWahl;
class QScrollArea;
class Uhr;
class Router;
class ZeichenLeinwand;
class ZeichenWerkzeugLeiste;
class ZeichenEbenenLeiste;
class ZeichenZustandNotifier;
class ZeichenZustandRegister;
class PiktogrammCache;
namespace design {
class AktionsReihe;
}

// A floor of a project on the drawing canvas, with the switch between plan and sections, the
// floor's lock badge and a button that fits the floor into view. Opening it loads the floor into
// the drawing state and writes nothing to the project.
class LeinwandSeite : public QWidget
{
    Q_OBJECT

public:
    // What the page works with beyond the project; each may be missing.
    struct Dienste
    {
        // none without collaboration (a machine that never signed in): no lock badge
        KollaborationsBereich *kollaboration = nullptr;
        // the luminaire library, which the picker also stores downloads and imports in; none:
        // luminaires are drawn without their type and none can be chosen
        LeuchtenStore *leuchten = nullptr;
        // where the guided planning keeps its progress; none: nothing is kept
        Einstellungen *einstellungen = nullptr;
        // the run over all rooms; none: no "Berechnen"
        ProjektBerechnung *berechnung = nullptr;
        // the calculation method the user chose; none: radiosity
        const NutzerprofilNotifier *profil = nullptr;
        // the file dialog and clock of the floor-plan import; none: no such button
        DateiWahl *dateiWahl = nullptr;
        const Uhr *uhr = nullptr;
        // the furniture, sanitary and material catalogues; none: those pickers have no action
        MaterialBibliothek *bibliothek = nullptr;
        // the cloud catalogue of the luminaire picker; none: only the own library
        KatalogNotifier *katalog = nullptr;
        // the safety-sign pictures; none: coloured fallbacks
        PiktogrammCache *piktogramme = nullptr;
        // the text service of the assisted placement; none: no "KI-Vorschlag" for rooms
        KiTextDienst *ki = nullptr;
        // the catalogues' 3D models; none: the 3D view shows luminaires as boxes
        GlbMeshLader *modelle = nullptr;
    };

    LeinwandSeite(const ProjektListeNotifier &projekte,
                  ZeichenZustandRegister &zeichnungen,
                  const QString &projektId,
                  const QString &etageId,
                  Router *router,
                  const Dienste &dienste,
                  QWidget *parent = nullptr);

    // None when the floor was not found.
    [[nodiscard]] ZeichenLeinwand *leinwand() const { return m_leinwand; }
    // None without collaboration (a machine that never signed in) or when the floor is missing.
    [[nodiscard]] EtagenSperrPlakette *sperrPlakette() const { return m_sperrPlakette; }
    // None when the floor was not found.
    [[nodiscard]] PanelAnsicht *panel() const { return m_panel; }
    // where the results stand: beside the plan or, on a narrow window, over it
    [[nodiscard]] const SpaltenAnordnung *ergebnisAnordnung() const { return m_ergebnisAnordnung; }
    // The layer bar beside the plan; none when the floor was not found.
    [[nodiscard]] ZeichenEbenenLeiste *ebenenLeiste() const { return m_ebenenLeiste; }
    // the two bars beside the plan and, on a narrow window, their handles
    [[nodiscard]] LeistenUmschalter *leisten() const { return m_leisten; }

    // "Berechnen": every room of the project with luminaires, after the note on furniture
    // (unless the user turned it off), with the progress card; the results show on the plan.
    void berechnen();
    // Copies the open floor right above itself and moves the canvas onto the copy.
    void etageKopieren();
    // Moves the drawing onto another floor of the project; the open one is fitted into view.
    void etageWechseln(const projekte::KnotenPfad &ziel);
    // Opens the edit sheet of a stored room of the open project; none when it is not stored.
    RaumBearbeitenSheet *raumBearbeiten(const QString &raumId);
    // Opens the sheet of a zone of a stored room; a room's own zone opens the room's sheet.
    ZonenSheet *zoneBearbeiten(const QString &zonenId);
    [[nodiscard]] KontextLeiste *kontextLeiste() const { return m_kontext; }
    [[nodiscard]] LeinwandSteuerung *steuerung() const { return m_steuerung; }
    // The placement assistant of the open floor; none without a text service.
    [[nodiscard]] KiPlacementNotifier *kiAssistent() const { return m_ki; }

private:
    // The constructor's parts, in the order it builds them (`LeinwandSeiteAufbau.cpp`).
    struct SichtTeile;
    QHBoxLayout *planZeileBauen(ZeichenZustandNotifier &notifier,
                                const ProjektListeNotifier &projekte,
                                QWidget *rahmen);
    [[nodiscard]] QList<panel::Eintrag> panelInhalte(ZeichenZustandNotifier &notifier,
                                                     const ProjektListeNotifier &projekte,
                                                     const projekte::KnotenPfad &pfad);
    void kiEinrichten(ZeichenZustandNotifier &notifier,
                      const ProjektListeNotifier &projekte,
                      const projekte::KnotenPfad &pfad,
                      panel::BauwerkDienste &bauwerk);
    void panelBauen(ZeichenZustandNotifier &notifier,
                    const ProjektListeNotifier &projekte,
                    const projekte::KnotenPfad &pfad,
                    QHBoxLayout *mitte,
                    QWidget *rahmen);
    void ergebnisSpalteBauen(QHBoxLayout *mitte, QWidget *rahmen);
    void kontextBauen(const ProjektListeNotifier &projekte,
                      ZeichenZustandNotifier &notifier,
                      SeitenRahmen *rahmen);
    void leinwandVerbinden(const ProjektListeNotifier &projekte);
    void katalogeVerbinden();
    void notifierVerbinden(ZeichenZustandNotifier &notifier);
    SichtTeile sichtLeisteBauen(QHBoxLayout *leiste, QWidget *rahmen);
    design::AktionsReihe *aktionenBauen(ZeichenZustandNotifier &notifier,
                                        QHBoxLayout *leiste,
                                        QWidget *kopf,
                                        QWidget *rahmen);
    void kopfBreiteVerbinden(QWidget *kopf,
                             QHBoxLayout *leiste,
                             design::AktionsReihe *aktionen,
                             const SichtTeile &sicht);

    void berechnungStarten();
    void berechnungBeendet(const QFuture<ProjektBerechnungsErgebnis> &lauf);
    // The floor's results beside the plan, rebuilt from the project while they are shown.
    void ergebnisseZeigen();
    // the open floor's anti-panic areas against their emergency luminaires, on a worker
    void antipanikBerechnen();
    // the site's outdoor lighting on a worker, stored on the site for the 3D view
    void gelaendeBerechnen(const QString &grundstueckId);
    // The drawing toolbar's ways out to this page: calculation, floor copy, luminaire choice.
    [[nodiscard]] werkzeugleiste::LeistenHost werkzeugHost();
    // The floor-plan import of the toolbar and the page's header: a file for the open floor.
    void grundrissImportieren();
    // The toolbar's furniture picker: the chosen preset is placed next by its tool.
    void moebelWaehlen();
    // The roof dialog for a building of the project: a new roof, or the stored one to edit or
    // remove; confirmed, the building is written.
    void dachKonfigurieren(const QString &gebaeudeId);
    // A building of the open project and where it stands; none without the project or the
    // building.
    struct GebaeudeFund
    {
        projekte::KnotenPfad ort;
        const GebaeudeModel *gebaeude;
    };
    [[nodiscard]] std::optional<GebaeudeFund> gebaeudeImProjekt(const QString &gebaeudeId) const;
    // The door and window editor on an opening; its answer is one undo step.
    void tuerFensterBearbeiten(const QString &raumId, const WandOeffnung &oeffnung);
    // Pictogram, distance and duration of the exit signs to place, then the placing tool.
    void rzlKonfigurieren();
    // The paint tool's material picker: the chosen material is painted next.
    void malMaterialWaehlen();
    [[nodiscard]] werkzeugleiste::DachInfo dachInfo() const;
    // The roof dialog for the building's roof, or a new one; its answer is stored on the
    // building.
    // "Abschl." of the strip tool: light colour, switching, height and cover asked in the strip
    // dialog, then the strip built from the drawn line as one undo step.
    void stripeAbschliessen();
    // "Verlegungsart" of the cable branch just closed
    void kabelVerlegungsartFragen(ZeichenZustandNotifier &notifier);
    // Opens the luminaire picker for the tool's kind, then the placement choices.
    void leuchteWaehlen(ZeichenWerkzeug werkzeug);
    // Prepares the chosen type for the tool: a stripe starts drawing, anything else opens the
    // placement choices.
    void leuchteVorbereiten(ZeichenWerkzeug werkzeug, const LeuchteModel &typ);
    // The panel's delete of one luminaire, with its notice and undo.
    void leuchteLoeschen(ZeichenZustandNotifier &n, const QString &raumId, const QString &id);
    // A deletion's notice: its undo offered when it was stored, else why it was not.
    void loeschHinweis(ZeichenZustandNotifier &n,
                       QFuture<Aenderung> loeschen,
                       const QString &erfolg,
                       const QString &fehlschlag);
    // What the group and multi-selection panels delete through and look up.
    [[nodiscard]] panel::GruppenDienste gruppenDienste(ZeichenZustandNotifier &n);
    [[nodiscard]] panel::MehrfachDienste mehrfachDienste(ZeichenZustandNotifier &n);
    [[nodiscard]] panel::RzlDienste rzlDienste(ZeichenZustandNotifier &n);
    [[nodiscard]] panel::NotlichtDienste notlichtDienste(ZeichenZustandNotifier &n);
    // What the text panel reads and opens: the floor's annotations and the text editor.
    [[nodiscard]] panel::TextDienste textDienste(ZeichenZustandNotifier &n);
    [[nodiscard]] panel::ObjektDienste objektDienste(ZeichenZustandNotifier &n);
    // What the room, zone, roof, building and site contents open and delete.
    [[nodiscard]] panel::BauwerkDienste bauwerkDienste(ZeichenZustandNotifier &n);
    // A building's or site's delete button: asked first, then one undo step.
    void bauwerkLoeschen(QPointer<ZeichenZustandNotifier> notifier,
                         LoeschBestaetigung art,
                         const QString &id);
    // Leaves the floor shown once it is no longer in the project, for another floor when the
    // project still has one.
    void etageVerlassenWennGeloescht();
    // The app bar names what the drawing shows: the open floor, or the building or site the
    // level bar chose as a whole.
    void titelZeigen();

    ZeichenLeinwand *m_leinwand = nullptr;
    ZeichenWerkzeugLeiste *m_werkzeugLeiste = nullptr;
    ZeichenEbenenLeiste *m_ebenenLeiste = nullptr;
    LeistenUmschalter *m_leisten = nullptr;
    PanelAnsicht *m_panel = nullptr;
    EtagenSperrPlakette *m_sperrPlakette = nullptr;
    QPointer<Router> m_router;
    QString m_projektId;
    Dienste m_dienste;
    ZeichenZustandNotifier *m_notifier = nullptr;
    FortschrittsKarte *m_karte = nullptr;
    QFuture<ProjektBerechnungsErgebnis> m_lauf;
    // the drawing's luminaires when the run started: a room changed since keeps its stale mark
    QMap<QString, QList<LeuchtenInstanz>> m_laufLeuchten;
    QScrollArea *m_ergebnisse = nullptr;
    SpaltenAnordnung *m_ergebnisAnordnung = nullptr;
    const ProjektListeNotifier *m_projekte = nullptr;
    projekte::KnotenPfad m_pfad;
    KontextLeiste *m_kontext = nullptr;
    LeinwandSteuerung *m_steuerung = nullptr;
    std::shared_ptr<KiAutoPlacementService> m_kiDienst;
    KiPlacementNotifier *m_ki = nullptr;
};
