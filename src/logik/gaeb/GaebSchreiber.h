#pragma once

#include "models/gaeb/GaebLv.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Writes a priced bill of quantities as the bid of phase 84 in the XML form of the GAEB
// exchange, rebuilding the nested sections from the ordinal numbers of the flat outline. The
// recipient's program validates a bid against the published schema of that phase (DA XML 3.3,
// "GAEB_DA_XML_84_3.3_2021-05.xsd"), so the file holds only what that schema lets a bid hold:
// the bidder as contractor (CTR/Address), quantities, unit prices and line amounts, and the
// sums under Totals; no texts, units or owner, which stay the tender's.
namespace gaeb {

// The bidder's address as the contractor's element of the bid holds it.
struct Bieter
{
    QString name;
    QString strasse;
    QString plz;
    QString ort;
};

struct ExportErgebnis
{
    QByteArray xml;
    QString dateiName;
    QStringList warnungen;
};

// Never fails: gaps are left out or filled as the format allows, and named in the warnings.
[[nodiscard]] ExportErgebnis
exportieren(const GaebLeistungsverzeichnis &lv, const Bieter &bieter, const QDateTime &jetzt);

// "DA84_2024-03-05_Schule_Nord_2_BA.X84"
[[nodiscard]] QString dateiNameVorschlag(const QString &massnahme, const QDate &heute);

} // namespace gaeb
