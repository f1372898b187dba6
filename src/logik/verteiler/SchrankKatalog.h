#pragma once

#include "models/elemente/SchaltschrankElement.h"
#include "models/elemente/UnterverteilungInstanz.h"

#include <QList>
#include <QString>

#include <optional>

// The meter-cabinet maker's small catalogue: a ready-made housing with its field modules and
// the accessories every such cabinet needs, composed from a board's fitting, and the standard
// article the bill of materials names per device kind.
namespace verteiler {

enum class FTronicModulTyp { e216, e316, e416, v17, v17apz, kommunikationsfeld };

struct FTronicModul
{
    FTronicModulTyp typ = FTronicModulTyp::v17;
    QString code;
    QString bezeichnung;
    // rail rows of equipment the field holds
    int reihen = 0;
    bool operator==(const FTronicModul &) const = default;
};

struct FTronicGehaeuse
{
    QString typ;
    int felder = 0;
    // width × height × depth in mm
    QString masse;
    bool operator==(const FTronicGehaeuse &) const = default;
    [[nodiscard]] QString anzeigeName() const;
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
};

[[nodiscard]] const FTronicModul &fTronicModul(FTronicModulTyp typ);
[[nodiscard]] const QList<FTronicGehaeuse> &fTronicGehaeuseListe();

// The cabinet for a board; pure, never fails.
[[nodiscard]] FTronicZusammenstellung waehleFTronicSchrank(const UnterverteilungInstanz &board);
[[nodiscard]] std::optional<QString> fTronicSuchbegriffFuer(SchaltschrankElementTyp typ);

struct SchrankStandardArtikel
{
    QString hersteller;
    QString typ;
    QString bestellnummer;
    QString beschreibung;
    bool operator==(const SchrankStandardArtikel &) const = default;
    // maker, a blank, type
    [[nodiscard]] QString anzeigeName() const;
    // the order number, else maker and type: what a wholesaler's data is searched for
    [[nodiscard]] QString datanormSuchbegriff() const;
};

[[nodiscard]] std::optional<SchrankStandardArtikel>
schrankStandardFuer(SchaltschrankElementTyp typ);

} // namespace verteiler
