#include "models/arbeitszeit/StempelNachtrag.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace nachtrag {
namespace {

const EnumTabelle<StempelNachtragStatus> &tabelle()
{
    using T = StempelNachtragStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::eingereicht>, u"Eingereicht"_s},
        {enumWert<T::genehmigt>, u"Genehmigt"_s},
        {enumWert<T::abgelehnt>, u"Abgelehnt"_s},
    };
    return t;
}

} // namespace

QString name(StempelNachtragStatus status)
{
    return tabelle().name(status);
}

QString anzeige(StempelNachtragStatus status)
{
    return tabelle().bezeichnung(status);
}

StempelNachtragStatus statusVon(const QString &text)
{
    return tabelle().namen().aus(text, StempelNachtragStatus::eingereicht);
}

} // namespace nachtrag
