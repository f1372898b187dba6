#pragma once

#include "models/normen/NormAufgabe.h"
#include "models/projekt/RaumModel.h"

#include <QList>
#include <QString>

#include <optional>

// Whether a room's general lighting meets its lighting task. Project page, results panel,
// report and plan sheets all show this one verdict and the values it was judged on, so a room
// never reads "OK" in one place and "nicht erfüllt" in another.
namespace raumurteil {

enum class Groesse { em, uo, ugr, ra, wand, decke, zylindrisch };

// The tabular UGR reads the types' UGR tables at the room's size (CIE 117, the value DIN EN
// 12464-1 limits as UGR_L); the point UGR looks from observers along the walls.
enum class UgrVerfahren { tabelle, punkt };

struct Ugr
{
    double wert = 0;
    UgrVerfahren verfahren = UgrVerfahren::tabelle;

    bool operator==(const Ugr &) const = default;
};

// One value against its target: at least `soll`, for the UGR at most.
struct Pruefung
{
    Groesse groesse = Groesse::em;
    double ist = 0;
    double soll = 0;
    bool erfuellt = false;

    bool operator==(const Pruefung &) const = default;
};

enum class Stand {
    // no mean illuminance stored
    nichtBerechnet,
    // calculated, but no task of the norm table to judge it by
    ohneAufgabe,
    bewertet,
};

struct Urteil
{
    Stand stand = Stand::nichtBerechnet;
    // only while `bewertet`
    bool erfuellt = false;
    // every value the verdict looked at, in the order of `Groesse`
    QList<Pruefung> pruefungen;
    // the UGR the room is judged and shown by, also without a task
    std::optional<Ugr> ugr;
    // the task of the norm table; none for a target named only as "(500 lx)" in free text
    std::optional<NormAufgabe> aufgabe;
    // values the room holds for which the task's table row gives no target: shown, not judged
    QList<Groesse> nichtTabelliert;

    bool operator==(const Urteil &) const = default;

    // none while not judged
    [[nodiscard]] std::optional<bool> ok() const;
    [[nodiscard]] const Pruefung *pruefung(Groesse g) const;
};

// The task a stored norm text names, a bracketed note at its end ignored.
[[nodiscard]] std::optional<NormAufgabe> aufgabeFuer(const QString &normBereich);

// The tabular UGR where the room has one, else the point UGR.
[[nodiscard]] std::optional<Ugr> massgeblicherUgr(const RaumModel &raum);
// The same from a calculation's two values, before they are stored in the room.
[[nodiscard]] std::optional<Ugr> massgeblicherUgr(std::optional<double> tabelle,
                                                  std::optional<double> punkt);

// Em, U₀, UGR, Ra and the wall, ceiling and cylindrical illuminance, each against the task's
// target where the room holds a value; a missing value is not judged, one that is no number
// fails, and so does a mean of 0 lx. A surface value whose target the table does not give is
// listed as not tabulated and leaves the verdict alone.
[[nodiscard]] Urteil beurteile(const RaumModel &raum, const NormAufgabe *aufgabe);
// Judged by the task the room's norm text names in the active norm table; a text that names
// none but carries a target such as "Lager (200 lx)" judges the mean alone.
[[nodiscard]] Urteil beurteile(const RaumModel &raum);
// "(500 lx)" in a free norm text, the first one when there are several.
[[nodiscard]] std::optional<int> zielLuxImText(const QString &normBereich);

// One value as every place shows it: "Em", "520 lx", "≥ 500 lx"; no result where not judged.
struct Zeile
{
    Groesse groesse = Groesse::em;
    QString label;
    QString ist;
    // empty where not judged; `nichtTabelliertText` where the table gives no target
    QString soll;
    std::optional<bool> erfuellt;

    bool operator==(const Zeile &) const = default;
};

// Every value the room holds, in the order of `Groesse`, judged as `urteil` judged it; the
// UGR under the label of its method.
[[nodiscard]] QList<Zeile> zeilen(const RaumModel &raum, const Urteil &urteil);

// What a failed verdict failed on, each value against its target: "Decke 72 lx, Soll ≥ 100 lx";
// several joined by "; ". Empty unless the verdict is "not met".
[[nodiscard]] QString verfehlt(const RaumModel &raum, const Urteil &urteil);

// "Em", "U₀", "UGR", "Ra", "Wand", "Decke", "Zylindrisch"
[[nodiscard]] QString label(Groesse g);
// What stands as the target of a value the norm's table row gives none for.
[[nodiscard]] QString nichtTabelliertText();
// "Tabellenverfahren" or "Punktverfahren"
[[nodiscard]] QString verfahrenText(UgrVerfahren v);
// "UGR (Tabelle)" or "UGR (Punkt)": every place that shows a UGR says which one it is
[[nodiscard]] QString ugrLabel(UgrVerfahren v);
// "Norm erfüllt", "Norm nicht erfüllt", "Keine Sehaufgabe gewählt" or "Nicht berechnet"
[[nodiscard]] QString text(const Urteil &u);

} // namespace raumurteil
