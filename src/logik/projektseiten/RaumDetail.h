#pragma once

#include "logik/belege/Wartungsplan.h"
#include "logik/planung/RaumUrteil.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// What the page of one room shows beside its result row: the target it is measured against,
// the luminaires it holds, how its values rate and where it lies in the building.
namespace projektseiten {

// The illuminance a room is measured against: its task's target from the norm table; for a
// text of no table task the "(500 lx)" it names; else 300 lx.
[[nodiscard]] qint64 emSoll(const QString &normBereich);

// The glare limit of the room's task; none without a task or for a task without a limit.
[[nodiscard]] std::optional<qint64> ugrGrenze(const QString &normBereich);
// Without a limit a room is held to UGR 19.
[[nodiscard]] bool ugrEingehalten(double ugr, std::optional<qint64> grenze);

// The task's minimum uniformity, 0.6 for a room without a task.
[[nodiscard]] double uoMindestens(const QString &normBereich);

enum class Wertung { erfuellt, knapp, unterschritten };

// Calculated against target illuminance: the bar's fill (0 to 1) and its rating, "knapp" from
// 80 % of the target.
struct EmFortschritt
{
    double anteil = 0;
    Wertung wertung = Wertung::unterschritten;
    // "420 / 500 lx"
    QString text;

    bool operator==(const EmFortschritt &) const = default;
};
[[nodiscard]] EmFortschritt emFortschritt(double ist, double soll);

// One placement as the luminaire card lists it.
struct LeuchtenKartenZeile
{
    QString name;
    // "3400 lm", or "—" for a type the library does not hold
    QString lichtstrom;
    bool bekannt = false;

    bool operator==(const LeuchtenKartenZeile &) const = default;
};
[[nodiscard]] QList<LeuchtenKartenZeile>
leuchtenZeilen(const RaumModel &raum, const QHash<QString, LeuchteModel> &katalog);

// "Projekt  ›  Haus A  ›  EG  ›  Büro 1"; a building without name is left out.
[[nodiscard]] QString raumPfad(const QString &projekt,
                               const QString &gebaeude,
                               const QString &etage,
                               const QString &raum);

// The notice after a stored single-room calculation: "Em = 512 lx  ·  U₀ = 0,61  ·
// UGR (Tabelle) = 18,4", the UGR under its method's label as the room's verdict shows it.
[[nodiscard]] QString
berechnungsMeldung(double emMittel, double uniformitaet, std::optional<raumurteil::Ugr> ugr);

// One point of the room's handover checklist; `hinweis` says what to do while it is open, and
// `kritisch` marks a measured value that misses its target.
struct CheckPunkt
{
    QString titel;
    bool erfuellt = false;
    QString hinweis;
    bool kritisch = false;

    bool operator==(const CheckPunkt &) const = default;
};
// The checklist, 8 to 12 points: geometry, height, norm, reflectances, maintenance factor
// (0.5 … 1.0), luminaires, calculation and Em against the target; then colour rendering when
// Ra is known, and wall, ceiling and cylindrical illuminance when they were calculated and the
// task's row in the norm table gives their target.
[[nodiscard]] QList<CheckPunkt> uebergabeCheckliste(const RaumModel &raum);

// The lighting tasks of the norm table as the maintenance plan reads them.
[[nodiscard]] const QList<WartungsNormAufgabe> &wartungsNormen();

} // namespace projektseiten
