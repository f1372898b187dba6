#include "logik/leuchten/LeuchtenFilter.h"

#include "models/leuchte/LeuchteModel.h"

bool LeuchtenFilter::chipGesetzt() const
{
    return nurDimmbar || farbtemperatur || ugr || form || montage || bauart;
}

void LeuchtenFilter::chipsZuruecksetzen()
{
    const QString text = suche;
    *this = {};
    suche = text;
}

namespace leuchtenfilter {

bool passtUgr(UgrFilter filter, std::optional<double> ugr)
{
    if (!ugr)
        return false;
    switch (filter) {
    case UgrFilter::unter16:
        return *ugr <= 16;
    case UgrFilter::unter19:
        return *ugr <= 19;
    case UgrFilter::unter22:
        return *ugr <= 22;
    case UgrFilter::ab22:
        return *ugr > 22;
    }
    return false;
}

bool passtFarbtemperatur(FarbtemperaturFilter filter, bool tunableWhite, std::optional<int> cctK)
{
    if (tunableWhite)
        return true;
    if (filter == FarbtemperaturFilter::tunableWhite || !cctK)
        return false;
    switch (filter) {
    case FarbtemperaturFilter::warm:
        return *cctK < warmUnterK;
    case FarbtemperaturFilter::neutral:
        return *cctK >= warmUnterK && *cctK <= neutralBisK;
    case FarbtemperaturFilter::tageslicht:
        return *cctK >= tageslichtAbK;
    case FarbtemperaturFilter::tunableWhite:
        break;
    }
    return false;
}

bool passt(const LeuchtenFilter &filter, const LeuchteModel &leuchte)
{
    if (!filter.suche.isEmpty()) {
        const QString s = filter.suche.toLower();
        if (!leuchte.hersteller.toLower().contains(s) && !leuchte.modellName.toLower().contains(s)
            && !leuchte.artikelNummer.toLower().contains(s))
            return false;
    }
    if (filter.nurDimmbar && leuchte.dimmTyp == DimmTyp::nein)
        return false;
    if (filter.ugr && !passtUgr(*filter.ugr, referenzUgr(leuchte)))
        return false;
    if (filter.farbtemperatur
        && !passtFarbtemperatur(*filter.farbtemperatur,
                                leuchte.lichtKanalTyp == LichtKanalTyp::tunableWhite,
                                leuchte.cctK))
        return false;
    if (filter.form && leuchte.form != *filter.form)
        return false;
    if (filter.montage && !leuchte.montageArten.contains(*filter.montage))
        return false;
    if (filter.bauart && leuchte.bauart != *filter.bauart)
        return false;
    return true;
}

QList<LeuchteModel> gefiltert(const LeuchtenFilter &filter, const QList<LeuchteModel> &liste)
{
    QList<LeuchteModel> treffer;
    for (const LeuchteModel &l : liste)
        if (passt(filter, l))
            treffer.append(l);
    return treffer;
}

} // namespace leuchtenfilter
