#pragma once

#include "provider/start/StartDaten.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct KundeModel;
struct ProjektModel;

// The rules of the start screen as plain functions: how many tile columns a width holds, how
// wide the side panel is, which tiles and status lines are shown, and what the panels list.
namespace start {

// Columns and width-to-height ratio of a tile grid of the given available width.
struct Spalten
{
    int anzahl = 2;
    double seitenverhaeltnis = 1.1;

    bool operator==(const Spalten &) const = default;
};
[[nodiscard]] Spalten spaltenRegel(int breite);

// Below this body width the side panel gives way to the task preview under the grid.
inline constexpr int seitenPanelAbBreite = 600;
// Below this window width the header folds its actions into a menu.
inline constexpr int kompakterKopfUnter = 500;
// The side panel's width at a body width of `breite` (at least seitenPanelAbBreite).
[[nodiscard]] int seitenPanelBreite(int breite);
// What the grid gets beside the panel and its 1-unit divider.
[[nodiscard]] int rasterBreite(int breite);

// What the start screen's tiles count.
struct StartZahlen
{
    int aktiveProjekte = 0;
    int kunden = 0;
    int offeneAufgaben = 0;
    int ueberfaelligeAufgaben = 0;
    BereichsZahlen bereiche;
};
[[nodiscard]] StartZahlen zaehle(const QList<ProjektModel> &projekte,
                                 const QList<KundeModel> &kunden,
                                 const QList<StartAufgabe> &aufgaben,
                                 const BereichsZahlen &bereiche,
                                 const QDateTime &jetzt);
// The nine tiles in their order, each with its status line and element key.
[[nodiscard]] QList<Kachel> startKacheln(const StartZahlen &zahlen);

// One milestone of a project in progress.
struct TerminEintrag
{
    QDateTime datum;
    QString projektId;
    QString projektName;
    int tage = 0;
    QString terminTyp;

    bool operator==(const TerminEintrag &) const = default;
};
// Milestones from three days back to thirty days ahead, earliest first.
[[nodiscard]] QList<TerminEintrag> termine(const QList<ProjektModel> &projekte,
                                           const QDateTime &jetzt);
// "vor 3 T.", "heute", "morgen", "in 5 T."
[[nodiscard]] QString tagesText(int tage);

// One contact person's next birthday.
struct GeburtstagEintrag
{
    QString firma;
    QDateTime geburtstag;
    QString kundeId;
    QString name;
    int tage = 0;

    bool operator==(const GeburtstagEintrag &) const = default;
};
// Birthdays of the contacts of customers not archived in the next thirty days, soonest first.
[[nodiscard]] QList<GeburtstagEintrag> geburtstage(const QList<KundeModel> &kunden,
                                                   const QDateTime &jetzt);

// Open tasks, the overdue first, then by due date, then by priority.
[[nodiscard]] QList<StartAufgabe> offeneAufgabenSortiert(const QList<StartAufgabe> &aufgaben,
                                                         const QDateTime &jetzt);
// The first three open tasks in the list's own order (newest first), not the most urgent.
[[nodiscard]] QList<StartAufgabe> aufgabenVorschau(const QList<StartAufgabe> &aufgaben);

// "1 offene Einladung", "2 offene Einladungen"
[[nodiscard]] QString einladungsText(int anzahl);

} // namespace start
