#pragma once

#include "models/projekt/RaumModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a room's row in the building tree shows of its general lighting: the measured values
// against the targets of the room's norm task, or why there are none to show.
namespace projektseiten {

// The targets of one norm task.
struct NormSoll
{
    qint64 emSoll = 0;
    double uoMin = 0;
    qint64 ugrMax = 0;
    qint64 raMin = 0;
    // none where the norm's table row gives no target
    std::optional<qint64> emWand;
    std::optional<qint64> emDecke;
    std::optional<qint64> emZylindrisch;
};

// The task a room's stored norm text names (a bracketed note at its end ignored); none when the
// text is empty or names no task of the table.
[[nodiscard]] std::optional<NormSoll> normSollwerte(const QString &normBereich);

// What stands where the verdict would, for a room without a task.
[[nodiscard]] QString ohneSehaufgabe();

struct IstSollZeile
{
    QString label;
    QString ist;
    // empty without targets
    QString soll;
    bool erfuellt = false;
    // false where nothing judged the value
    bool bewertet = true;

    bool operator==(const IstSollZeile &) const = default;
};

enum class RaumErgebnisStand {
    // no general luminaire: nothing to calculate
    keineLeuchten,
    nichtBerechnet,
    // the stored result no longer matches the drawing
    veraltet,
    berechnet,
};

struct RaumErgebnis
{
    RaumErgebnisStand stand = RaumErgebnisStand::nichtBerechnet;
    int allgemeineLeuchten = 0;
    bool normOk = false;
    // no task chosen (or none of the table): no verdict, neither OK nor failed
    bool ohneVerdikt = false;
    // only while `berechnet`
    QList<IstSollZeile> zeilen;
    // wall outlets and sensors of a room without luminaires, e.g. "3 Wandauslass…"
    QStringList ePlanung;
};

// `veraltet`: the room's id is among the stale ones (stored mark or the open drawing's).
[[nodiscard]] RaumErgebnis raumErgebnis(const RaumModel &raum, bool veraltet);

} // namespace projektseiten
