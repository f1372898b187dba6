#pragma once

#include "logik/projektseiten/ProjektAufgabe.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A date of the project plan that the milestone task follows.
struct Meilenstein
{
    QString label;
    QDateTime datum;

    bool operator==(const Meilenstein &) const = default;
};

// What the sub-items of the milestone task need to follow the dates.
struct UnterpunktPlan
{
    // with their position among the milestones as sort order
    QList<QPair<int, Meilenstein>> hinzufuegen;
    // sub-item id and its milestone with a new date
    QList<QPair<QString, Meilenstein>> datumAendern;
    QStringList loeschen;

    bool operator==(const UnterpunktPlan &) const = default;
};

// How the cockpit's task tab goes on.
struct CockpitAufgabeWahl
{
    enum class Schritt {
        // the task list is not there yet, or a task is being added
        warten,
        zeigen,
        anlegen,
    };
    Schritt schritt = Schritt::warten;
    QString aufgabeId;

    bool operator==(const CockpitAufgabeWahl &) const = default;
};

namespace projektseiten {

// The set dates in the order planning, quote, award.
[[nodiscard]] QList<Meilenstein> meilensteine(const std::optional<QDateTime> &planungsAbschluss,
                                              const std::optional<QDateTime> &angebotsAbgabe,
                                              const std::optional<QDateTime> &vergabeDatum);
// The first date from the start of today on, else the earliest; none without dates.
[[nodiscard]] std::optional<QDateTime> faelligkeit(const QList<Meilenstein> &liste,
                                                   const QDateTime &jetzt);
// "Label: dd.MM.yyyy" per line.
[[nodiscard]] QString meilensteinBeschreibung(const QList<Meilenstein> &liste);
[[nodiscard]] QString erinnerungText(const Meilenstein &meilenstein);
// "Projektmeilensteine: " + name
[[nodiscard]] QString meilensteinTitel(const QString &projektName);
// Titles of the one-task-per-date form of earlier versions.
[[nodiscard]] bool istAltePhasenAufgabe(const QString &titel, const QString &projektName);

// The project's milestone task: the one under the current name, else one under an earlier
// name of the same project, so that a renamed project keeps its task.
[[nodiscard]] std::optional<qsizetype> meilensteinAufgabe(const QList<TodoAufgabe> &aufgaben,
                                                          const QString &projektId,
                                                          const QString &projektName);
// Sub-items follow the milestones by label. Only sub-items that stand for a milestone which is
// no longer set are deleted; items the user added by hand stay.
[[nodiscard]] UnterpunktPlan unterpunktPlan(const QList<TodoUnterpunkt> &vorhanden,
                                            const QList<Meilenstein> &liste);

// The task the cockpit shows: the milestone task of the project, else its first task; a new
// one only once the task list is loaded and no other adding is under way.
[[nodiscard]] CockpitAufgabeWahl cockpitAufgabe(bool aufgabenGeladen,
                                                bool anlegenLaeuft,
                                                const QList<TodoAufgabe> &aufgaben,
                                                const QString &projektId,
                                                const QString &projektName);

} // namespace projektseiten
