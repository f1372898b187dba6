#include "logik/kabel/KabelmengenQuelle.h"

#include "logik/kabel/MengenSchaetzung.h"

namespace kabel {

QMap<QString, double> KabelmengenQuelle::etage(const EtageModel &etage) const
{
    QMap<QString, double> meter;
    for (const auto &[bezeichnung, wert] : etageKabelmengen(etage).gesamt.eintraege)
        meter.insert(bezeichnung, wert);
    return meter;
}

} // namespace kabel
