#include "models/elemente/UvMontageArt.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<UvMontageArt> &tabelle(UvMontageArt)
{
    using T = UvMontageArt;
    static const EnumTabelle<T> t {
        {enumWert<T::aufputz>, u"Aufputz (AP)"_s},
        {enumWert<T::unterputz>, u"Unterputz (UP)"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<UvMontageArt> &namensTabelle(UvMontageArt wert)
{
    return tabelle(wert).namen();
}

namespace elemente {

QString uvMontageArtBezeichnung(UvMontageArt art)
{
    return tabelle(art).bezeichnung(art);
}

} // namespace elemente
