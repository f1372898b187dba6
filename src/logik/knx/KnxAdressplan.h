#pragma once

#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

// The KNX group-address plan of a project: three-level addresses main/middle/sub, the main group
// by function, the middle group by building (counted over the whole project) and the sub group
// counted per building and main group. Never stored; every caller derives it afresh.
namespace knx {

// What three-level addressing can carry: main 0–31, middle 0–7, sub 0–255.
inline constexpr int hauptgruppeMax = 31;
inline constexpr int mittelgruppeMax = 7;
inline constexpr int untergruppeMax = 255;

struct KnxGruppenadresse
{
    int haupt = 0;
    int mitte = 0;
    int unter = 0;
    QString raumName;
    QString etageName;
    QString funktion;
    QString objekt;
    // DPT number and its English word, "1.001 switch"
    QString datentyp;

    bool operator==(const KnxGruppenadresse &) const = default;

    // "2/0/13"
    [[nodiscard]] QString adresse() const;
    [[nodiscard]] bool imBereich() const;
    // One line of the ETS import without its line feed.
    [[nodiscard]] QString etsCsvZeile() const;
};

struct RaumAusserhalbAdressplan
{
    QString raumName;
    QString etageName;
    QString begruendung;

    bool operator==(const RaumAusserhalbAdressplan &) const = default;
};

struct KnxAdressplan
{
    // sorted by main, middle and sub group as numbers
    QList<KnxGruppenadresse> adressen;
    // in the order the rooms were met
    QList<RaumAusserhalbAdressplan> raeumeAusserhalb;

    bool operator==(const KnxAdressplan &) const = default;

    [[nodiscard]] QMap<int, int> belegungJeHauptgruppe() const;
    // Addresses three-level addressing cannot carry (a ninth building, a 257th address of one
    // function in one building). ETS refuses them, so the export leaves them out and says so.
    [[nodiscard]] QList<KnxGruppenadresse> ausserhalbDesBereichs() const;
    // The ETS import text: a header and one line per address in range, each ended by a line
    // feed, fields in double quotes joined by ";" with inner quotes doubled.
    [[nodiscard]] QString etsCsv() const;
};

// The label a main group's addresses carry ("Licht", "Heizung", …); empty for 11.
[[nodiscard]] QString hauptgruppenText(int haupt);
// The datapoint type an object name implies, by the keywords it contains.
[[nodiscard]] QString datentypFuerObjekt(const QString &objekt);

[[nodiscard]] KnxAdressplan adressplan(const ProjektModel &projekt);
// One building, found by its site and its own id, with the building index it has in the whole
// project; the empty plan when none matches.
[[nodiscard]] KnxAdressplan adressplanFuerGebaeude(const ProjektModel &projekt,
                                                   const QString &grundstueckId,
                                                   const QString &gebaeudeId);

} // namespace knx

// Its members are an int triple and implicitly shared strings: a list of 30,000 addresses grows
// by reallocating its block in place instead of moving every record into fresh memory.
Q_DECLARE_TYPEINFO(knx::KnxGruppenadresse, Q_RELOCATABLE_TYPE);
