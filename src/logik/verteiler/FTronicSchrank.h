#pragma once

#include "models/elemente/SchaltschrankElement.h"
#include "models/elemente/UnterverteilungInstanz.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The meter-cabinet maker's small built-in catalogue: empty housings by number of fields, the
// field modules and the accessories every such cabinet needs, each with the term a wholesaler
// lists it under. The bill of materials proposes one cabinet per board from it.
namespace verteiler {

enum class FTronicModulTyp : std::uint8_t { e216, e316, e416, v17, v17apz, kommunikationsfeld };

struct FTronicModul
{
    FTronicModulTyp typ = FTronicModulTyp::v17;
    QString code;
    QString bezeichnung;
    // board rows of equipment the field holds
    int reihen = 0;

    bool operator==(const FTronicModul &) const = default;
};

struct FTronicGehaeuse
{
    QString typ;
    int felder = 0;
    // width × height × depth in mm
    QString masse;

    [[nodiscard]] QString anzeigeName() const;
    bool operator==(const FTronicGehaeuse &) const = default;
};

struct FTronicZubehoer
{
    QString bezeichnung;
    int menge = 1;
    QString einheit;
    QString hinweis;
    QString suchbegriff;

    bool operator==(const FTronicZubehoer &) const = default;
};

struct FTronicZusammenstellung
{
    FTronicGehaeuse gehaeuse;
    QList<FTronicModul> module;
    QList<FTronicZubehoer> zubehoer;
    QStringList warnungen;

    bool operator==(const FTronicZusammenstellung &) const = default;
};

[[nodiscard]] const FTronicModul &fTronicModul(FTronicModulTyp typ);
[[nodiscard]] const QList<FTronicGehaeuse> &fTronicGehaeuse();

// Board rows in use: distinct placed rows holding more than field markers.
[[nodiscard]] int fTronicBenoetigteReihen(const QList<SchaltschrankElement> &elemente);
// The cabinet for the board's equipment as it stands; never fails.
[[nodiscard]] FTronicZusammenstellung waehleFTronicSchrank(const UnterverteilungInstanz &uv);
// The maker's article search term of a device type, for the types the maker supplies.
[[nodiscard]] std::optional<QString> fTronicSuchbegriffFuer(SchaltschrankElementTyp typ);

} // namespace verteiler
