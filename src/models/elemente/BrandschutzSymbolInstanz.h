#pragma once

#include "kern/Id.h"
#include "kern/NamensTabelle.h"
#include "kern/json/JsonFwd.h"
#include "kern/json/Rest.h"

#include <QPointF>
#include <QString>

#include <optional>

// The kind of a safety sign, after ISO 7010.
enum class BrandschutzSymbol {
    notausgangLinks,
    notausgangRechts,
    ersteHilfe,
    sammelstelle,
    rettungswegPfeilOben,
    rettungswegPfeilRechts,
    notruftelefon,
    notdusche,
    augenspuelung,
    defibrillator,
    feuerloescher,
    wandhydrant,
    feuermelder,
    brandmeldetelefon,
    brandbekaempfung,
    feuerleiter,
    krankentrage,
    treffpunktHilfsbeduerftige,
    notausgangBehindertengerecht,
    trinkwasser,
    loescheinrichtung,
    warnAllgemein,
    warnElektrizitaet,
    warnBrandgefahr,
    verbotFeuer,
    verbotWasserloeschen,
    gebotAllgemein,
    // A kind this build does not know (stored by a newer one): drawn as a neutral mark and
    // named as unknown, never as another sign; the stored name stays in `unbekannteArt`.
    unbekannt,
};

enum class BrandschutzSymbolMontage { wandFlach, ausleger };

// A safety sign placed on a floor plan.
struct BrandschutzSymbolInstanz
{
    QString id = ids::uuid();
    BrandschutzSymbol symbol = BrandschutzSymbol::notausgangRechts;
    // the stored name of an unknown kind, written back as it stood
    QString unbekannteArt;
    // metres on the floor plan
    QPointF positionM;
    // edge length of the drawn pictogram
    double groesseM = 0.4;
    double drehungGrad = 0;
    double rotationXGrad = 0;
    double rotationYGrad = 0;
    // more than 1 is drawn as a count badge
    int anzahl = 1;
    std::optional<QString> notiz;
    BrandschutzSymbolMontage montage = BrandschutzSymbolMontage::ausleger;
    // mounting height; the kind's default height unless set
    double hoeheM = 2.0;
    json::Rest extras;

    // A sign of the given kind at its default height.
    [[nodiscard]] static BrandschutzSymbolInstanz neu(QPointF positionM, BrandschutzSymbol symbol);

    bool operator==(const BrandschutzSymbolInstanz &) const = default;
};

const json::Schema<BrandschutzSymbolInstanz> &jsonSchema(const BrandschutzSymbolInstanz *);

const NamensTabelle<BrandschutzSymbol> &namensTabelle(BrandschutzSymbol);
const NamensTabelle<BrandschutzSymbolMontage> &namensTabelle(BrandschutzSymbolMontage);

namespace elemente {
// label with the ISO 7010 code; "Unbekanntes Zeichen" for a kind this build does not know
[[nodiscard]] QString anzeige(BrandschutzSymbol symbol);
// the same for a placed sign, an unknown kind with its stored name
[[nodiscard]] QString anzeige(const BrandschutzSymbolInstanz &zeichen);
// escape and rescue signs, as against fire equipment, warning, prohibition and mandatory signs
[[nodiscard]] bool istRettungszeichen(BrandschutzSymbol symbol);
[[nodiscard]] double defaultHoeheM(BrandschutzSymbol symbol);
} // namespace elemente
