#pragma once

#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/Rest.h"
#include "models/belege/BelegNotiz.h"
#include "models/belege/BestellEinheit.h"

#include <QList>
#include <QString>

// What a complained line and a returned line hold alike: the line it came with, the goods with
// their quantity, unit and purchase price, the own article they book, whether the line is
// dealt with, and its notes. Each kind adds its reason and what settles it.
struct RueckgabeZeile
{
    QString id;
    qint64 positionsNummer = 0;
    // the line of the order, purchase order or complaint the goods came with; empty for a
    // line typed in
    QString bezugPositionId;
    QString artikelNummer;
    QString bezeichnung;
    QString beschreibung;
    double menge = 1.0;
    QString einheit = QStringLiteral("Stk");
    BestellEinheit bestellEinheit = BestellEinheit::stueck;
    double verpackungsmenge = 1.0;
    QString appArtikelId;
    qint64 ekProEinheitInCent = 0;
    bool erledigt = false;
    QList<BelegNotiz> notizen;
    json::Rest extras;

    bool operator==(const RueckgabeZeile &) const = default;
};

// The frame a kind's line is built on: a new line, and its credit counted from the price the
// kind names as `P::preis()`: the selling price for a complaint, the purchase price for a
// return.
template <typename P> struct RueckgabeZeilenArt : RueckgabeZeile
{
    bool operator==(const RueckgabeZeilenArt &) const = default;

    // A new unnumbered line with a fresh id; the caller numbers it.
    [[nodiscard]] static P neu(const QString &bezeichnung)
    {
        P p;
        p.id = ids::uuid();
        p.bezeichnung = bezeichnung;
        return p;
    }
    // round(price × quantity), half away from zero
    [[nodiscard]] qint64 gutschriftInCent() const
    {
        return geld::mal(static_cast<const P &>(*this).*P::preis(), menge);
    }
};
