#include "logik/knx/DaliLastRechner.h"

#include "kern/Zahl.h"
#include "logik/knx/DaliBemessung.h"

using namespace Qt::StringLiterals;

namespace knx {

const QList<DaliGeraeteArt> &daliGeraeteArten()
{
    static const QList<DaliGeraeteArt> arten {
        {DaliGeraeteTyp::evgStandard, u"EVG Standard"_s, 2, 1, false},
        {DaliGeraeteTyp::evgHochleistung, u"EVG Hochleistung"_s, 4, 1, false},
        {DaliGeraeteTyp::sensorBewegung, u"Sensor (Bewegung)"_s, 10, 1, false},
        {DaliGeraeteTyp::sensorTageslicht, u"Sensor (Tageslicht)"_s, 10, 1, false},
        {DaliGeraeteTyp::sensorHochleistung, u"Sensor (Hochleistung)"_s, 45, 1, true},
        {DaliGeraeteTyp::taster, u"DALI-Taster"_s, 2, 1, false},
        {DaliGeraeteTyp::koppler, u"Bus-Koppler"_s, 2, 0, false},
        {DaliGeraeteTyp::benutzerdefiniert, u"Benutzerdefiniert"_s, 2, 1, true},
    };
    return arten;
}

const DaliGeraeteArt &daliGeraeteArt(DaliGeraeteTyp typ)
{
    return daliGeraeteArten().at(int(typ));
}

DaliLast daliLast(const QList<DaliTeilnehmer> &zeilen)
{
    DaliLast last;
    for (const auto &z : zeilen) {
        last.adressen += z.adressenProGeraet * z.anzahl;
        last.stromMa += z.stromMa * z.anzahl;
    }
    last.adressenOk = last.adressen <= daliAdressenJeBus;
    last.stromOk = last.stromMa <= daliBusStromMaxMa;
    return last;
}

// The app's one number reader: a decimal comma as German users type it, or a point.
std::optional<double> daliStromEingabe(const QString &text)
{
    const auto wert = zahl::lese(text);
    if (!wert || *wert <= 0)
        return std::nullopt;
    return wert;
}

} // namespace knx
