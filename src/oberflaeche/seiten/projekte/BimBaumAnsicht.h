#pragma once

#include "oberflaeche/seiten/projekte/BaumKnoepfe.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "provider/projekte/ProjektBaum.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QHBoxLayout;
class QTimer;
class QVBoxLayout;
struct EtageModel;
struct ProjektModel;
struct RaumModel;

// A project's sites, buildings, floors and rooms as a tree whose levels open and close. A floor
// opens its drawing or is copied from its head line; every node can be deleted after a question;
// with `mitAuswahl` (the wide layouts) a site's or a room's "Ergebnisse", a building's or a
// floor's chevron also choose that node for the results beside the tree. The tree keeps no state of
// its own: the page rebuilds it on every change and owns `Zustand`, so open nodes survive the
// rebuild.
class BimBaumAnsicht final : public QWidget
{
    Q_OBJECT

public:
    // What the user opened or closed, by id. A node the user has not touched follows its
    // content, so a level just created (also through "Räume zeichnen") shows at once.
    struct Zustand
    {
        QHash<QString, bool> gewaehlt;
    };
    enum class Ebene { grundstueck, gebaeude, etage, raum };

    // `seite` carries the sheets and questions and owns `zustand`: the tree itself goes with
    // the next rebuild. `neuZeichnen` rebuilds the page after a node was opened or closed or a
    // sheet created one; it is called only while `seite` exists. `gewaehlterRaum` is the room
    // whose results show beside the tree, its pill marked.
    BimBaumAnsicht(const ProjektSeitenDienste &dienste,
                   const ProjektModel &projekt,
                   Zustand &zustand,
                   bool mitAuswahl,
                   // a narrow window: the head lines' pills show their symbols only
                   bool schmal,
                   QWidget *seite,
                   std::function<void()> neuZeichnen,
                   QWidget *parent = nullptr,
                   const QString &gewaehlterRaum = {});

signals:
    void etageOeffnen(const QString &etageId);
    void raumOeffnen(const QString &raumId);
    void gewaehlt(BimBaumAnsicht::Ebene ebene, const QString &id);

private:
    // One step of the build, in the tree's order: a head line, or a floor's with its rooms.
    struct Schritt
    {
        qsizetype zeilen = 0;
        std::function<void()> bauen;
    };
    // Rows built with a page that opens, and then in each turn of the event loop: a 30 MB
    // project's hundred floors held the page's opening 30 ms and its first show as long again.
    // A turn of this many rows stays well within a frame's worth of waiting. The page's own
    // first turn builds, polishes, lays out and paints all its cards besides: half as many rows
    // there took its longest wait from 38-47 to 33-40 ms.
    static constexpr qsizetype sofortZeilen = 8;
    static constexpr qsizetype zeilenJeSchub = 16;

    // Builds steps until `zeilen` rows are built, the rest in the next turn.
    void weiterBauen(qsizetype zeilen);
    // puts the rows of a part built later behind those above it in the tab order
    void inDieTabReihe(QWidget *teil);
    void etagenChips(BaumKnoepfe *knoepfe,
                     const projekte::KnotenPfad &ePfad,
                     bool darfAendern,
                     bool nurSymbol,
                     const std::function<void(const QString &)> &angelegt);
    [[nodiscard]] QWidget *raumMitKnoepfen(const EtageModel &e,
                                           const projekte::KnotenPfad &ePfad,
                                           const RaumModel &r,
                                           bool darfAendern,
                                           bool mitAuswahl,
                                           const QString &gewaehlterRaum);

    ProjektSeitenDienste m_dienste;
    QPointer<QWidget> m_seite;
    // what the steps not built yet show; they point into it
    std::shared_ptr<const ProjektModel> m_projekt;
    std::deque<Schritt> m_schritte;
    // where the steps put their rows
    QVBoxLayout *m_ziel = nullptr;
    QTimer *m_takt = nullptr;
    // the buttons whose style the head lines' buttons are drawn in
    BaumKnoepfe::Vorlagen m_vorlagen;
};

class QToolButton;
class RaumBearbeitenSheet;
class RaumErgebnisZeile;
struct RettungswegModel;

namespace projektbaum {

// A room's row with its results as the tree shows it: outdated by the record or by the open
// drawing, with its floor's escape routes and the drawing's anti-panic result.
[[nodiscard]] RaumErgebnisZeile *raumZeile(const ProjektSeitenDienste &dienste,
                                           const QString &projektId,
                                           const EtageModel &etage,
                                           const RaumModel &raum,
                                           QWidget *parent);
[[nodiscard]] RaumErgebnisZeile *raumZeile(const ProjektSeitenDienste &dienste,
                                           const QString &projektId,
                                           const QList<RettungswegModel> &rettungswege,
                                           const RaumModel &raum,
                                           QWidget *parent);

// Beside the results: the room's "Ergebnisse" pill, which shows its row in the middle column and
// stays marked while it does.
[[nodiscard]] QToolButton *ergebnisPill(const QString &raumId, bool gewaehlt, QWidget *parent);

// "Raum bearbeiten" of a stored room, from wherever its row shows: the sheet writes through the
// project's operations, and the project's open drawing, if any, renames the room's outline.
RaumBearbeitenSheet *raumBearbeiten(QWidget *seite,
                                    const ProjektSeitenDienste &dienste,
                                    const projekte::KnotenPfad &pfad);
// The row's edit symbol that opens it.
[[nodiscard]] QToolButton *bearbeitenKnopf(QWidget *seite,
                                           const ProjektSeitenDienste &dienste,
                                           const projekte::KnotenPfad &pfad,
                                           QWidget *parent);

// Deletes one node of the tree after "Löschen bestätigen": the open drawing lets go of what goes
// with it and forgets its undo steps, then the store deletes it. A failed deletion says so.
void loeschen(QWidget *seite,
              const ProjektSeitenDienste &dienste,
              const projekte::KnotenPfad &pfad,
              const QString &bezeichnung);

} // namespace projektbaum
