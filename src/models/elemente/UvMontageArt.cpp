#include "models/elemente/UvMontageArt.h"

using namespace Qt::StringLiterals;

const NamensTabelle<UvMontageArt> &namensTabelle(UvMontageArt)
{
    static const NamensTabelle<UvMontageArt> t {
        {UvMontageArt::aufputz, u"aufputz"_s},
        {UvMontageArt::unterputz, u"unterputz"_s},
    };
    return t;
}

namespace elemente {

QString uvMontageArtBezeichnung(UvMontageArt art)
{
    switch (art) {
    case UvMontageArt::aufputz:
        return u"Aufputz (AP)"_s;
    case UvMontageArt::unterputz:
        return u"Unterputz (UP)"_s;
    }
    return {};
}

} // namespace elemente
