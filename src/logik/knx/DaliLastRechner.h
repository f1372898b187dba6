#pragma once

#include <QList>
#include <QString>

#include <optional>

// The free-standing load check of one DALI-2 bus: lines of devices against 64 addresses and
// 250 mA. Independent of projects; the lines live only while the page is open.
namespace knx {

enum class DaliGeraeteTyp {
    evgStandard,
    evgHochleistung,
    sensorBewegung,
    sensorTageslicht,
    sensorHochleistung,
    taster,
    koppler,
    benutzerdefiniert
};

struct DaliGeraeteArt
{
    DaliGeraeteTyp typ = DaliGeraeteTyp::evgStandard;
    QString text;
    double stromMa = 0;
    int adressen = 1;
    // the current per device is typed in
    bool stromEingebbar = false;
};

// in declared order
[[nodiscard]] const QList<DaliGeraeteArt> &daliGeraeteArten();
[[nodiscard]] const DaliGeraeteArt &daliGeraeteArt(DaliGeraeteTyp typ);

inline constexpr int daliZeileMaxAnzahl = 64;

struct DaliTeilnehmer
{
    QString id;
    DaliGeraeteTyp typ = DaliGeraeteTyp::evgStandard;
    // 1 to 64
    int anzahl = 1;
    double stromMa = 0;
    int adressenProGeraet = 1;

    bool operator==(const DaliTeilnehmer &) const = default;
};

struct DaliLast
{
    int adressen = 0;
    double stromMa = 0;
    bool adressenOk = true;
    bool stromOk = true;

    bool operator==(const DaliLast &) const = default;
};

[[nodiscard]] DaliLast daliLast(const QList<DaliTeilnehmer> &zeilen);
// A current typed per device: a number above 0; anything else keeps the line as it is.
[[nodiscard]] std::optional<double> daliStromEingabe(const QString &text);

} // namespace knx
