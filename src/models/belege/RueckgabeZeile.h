#pragma once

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
