#pragma once

#include "models/elemente/BrandschutzSymbolInstanz.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <optional>

class QPainter;

class PiktogrammCache;

namespace plan {

// A direction arrow over a sign; the order is the stored one.
enum class PiktogrammPfeil {
    keiner,
    oben,
    unten,
    links,
    rechts,
    obenLinks,
    obenRechts,
    untenLinks,
    untenRechts,
};
// The turn of an upward arrow to point this way, clockwise on the screen; 0 for `keiner`.
[[nodiscard]] double pfeilWinkelRad(PiktogrammPfeil pfeil);

// How one sign looks: its artwork, the colour of its fallback and an arrow.
struct PiktogrammDarstellung
{
    // under "assets/symbole/brandschutz/"; empty for signs that are an arrow only
    QStringView assetPfad;
    // safety green for escape and first-aid signs, signal red for all others
    bool istGruen = true;
    PiktogrammPfeil pfeil = PiktogrammPfeil::keiner;
    // the mark of a kind this build does not know: grey with a question mark, so that it is
    // never taken for a sign it is not
    bool unbekannt = false;
};

inline constexpr QRgb sicherheitsGruen = 0xFF237F52;
inline constexpr QRgb signalRot = 0xFFC8102E;
inline constexpr QRgb piktogrammKontur = 0xFF1A1A1A;
inline constexpr QRgb unbekanntGrau = 0xFF8C8C8C;

[[nodiscard]] const PiktogrammDarstellung &darstellungFuer(BrandschutzSymbol symbol);

// The sign's registration number in ISO 7010 as its label carries it in parentheses, "E001";
// empty for the stand-alone direction arrows, which the register no longer holds (a direction
// is only given beside a sign), so the picker does not offer them while stored plans keep them.
[[nodiscard]] QString zeichenCode(BrandschutzSymbol symbol);

// The signs of one category, in the order the picker shows them.
struct ZeichenGruppe
{
    QChar buchstabe;
    QString titel;
    QList<BrandschutzSymbol> arten;
};
// The five categories E, F, W, P, M with the kinds whose code starts with their letter, each in
// the kinds' own order; a category without kinds is left out, and so is a kind without a code.
[[nodiscard]] QList<ZeichenGruppe> zeichenGruppen();

// An upward arrow of size `a` centred on the origin: a head 0.76a wide and 0.5a high on a
// shaft 0.3a wide.
[[nodiscard]] QPainterPath pfeilPfad(double a);

// Draws the sign centred on the painter's origin in a box of side `s` (current units): the
// cached picture with its aspect kept, else a rounded square in the fallback colour; then the
// arrow, centred on arrow-only signs and as a badge at the lower right on the others. Returns
// the box used. Without a cache every sign draws its fallback.
QSizeF zeichnePiktogramm(QPainter &maler,
                         const PiktogrammDarstellung &d,
                         double s,
                         const PiktogrammCache *cache);

// The count badge of a fire-safety sign of side `s`: its disc and the text size on it.
struct ZaehlPlakette
{
    QPointF mitte;
    double radius = 0;
    double schriftGroesse = 0;
};
// None for a count of 1 or less.
[[nodiscard]] std::optional<ZaehlPlakette> zaehlPlakette(int anzahl, double s);

// A placed fire-safety sign at `massstab` canvas units per metre: its pictogram, turned with
// the sign, and the count badge in its upper right corner. The painter's state is kept.
void zeichneBrandschutzSymbol(QPainter &maler,
                              const BrandschutzSymbolInstanz &symbol,
                              double massstab,
                              const PiktogrammCache *cache);

// The small preview of a kind on a canvas of `groesse`: a sign of that kind at its defaults,
// centred, as wide as the canvas, drawn at 50 canvas units per metre as on the plan.
void zeichneBrandschutzVorschau(QPainter &maler,
                                BrandschutzSymbol art,
                                const QSizeF &groesse,
                                const PiktogrammCache *cache);

} // namespace plan
