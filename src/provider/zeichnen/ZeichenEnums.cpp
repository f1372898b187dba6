#include "provider/zeichnen/ZeichenEnums.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<ZeichenEbene, EbenenStil> &ebenenTabelle()
{
    using E = ZeichenEbene;
    using L = CadLayer;
    static const EnumTabelle<E, EbenenStil> t {
        {enumWert<E::gelaende>, u"Gelände"_s, {0xFF2ECC71, L::referenz}},
        {enumWert<E::gebaeude>, u"Gebäude"_s, {0xFF00838F, L::architektur}},
        {enumWert<E::raum>, u"Räume"_s, {0xFFF39C12, L::architektur}},
        {enumWert<E::zone>, u"Zonen"_s, {0xFFE74C3C, L::architektur}},
        {enumWert<E::arbeitsplatz>, u"Arbeitsplätze"_s, {0xFFF39C12, L::architektur}},
        {enumWert<E::leuchten>, u"Leuchten"_s, {0xFFFFEB3B, L::lichttechnik}},
        {enumWert<E::rettungsweg>, u"Rettungswege"_s, {0xFF2ECC71, L::sicherheit}},
        {enumWert<E::notleuchten>, u"Notleuchten"_s, {0xFF2ECC71, L::sicherheit}},
        {enumWert<E::heatmap>, u"Heatmap"_s, {0xFF1565C0, L::lichttechnik}},
        {enumWert<E::lvkDraufsicht>, u"LVK-Draufsicht"_s, {0xFF00ACC1, L::lichttechnik}},
        {enumWert<E::wandauslass>, u"Wandauslässe"_s, {0xFF00838F, L::architektur}},
        {enumWert<E::unterverteilung>, u"Unterverteilung"_s, {0xFF00838F, L::architektur}},
        {enumWert<E::heizkreisverteiler>, u"Heizkreisverteiler"_s, {0xFFE74C3C, L::architektur}},
        {enumWert<E::sensor>, u"Sensoren"_s, {0xFFE74C3C, L::architektur}},
        {enumWert<E::kabelstrang>, u"Kabelstränge"_s, {0xFF00ACC1, L::architektur}},
        {enumWert<E::hintergrundBild>, u"Hintergrund-Bild"_s, {0xFF27AE60, L::referenz}},
    };
    return t;
}

const EnumTabelle<TransformMode> &transformTabelle()
{
    using T = TransformMode;
    static const EnumTabelle<T> t {
        {enumWert<T::move>, u"Verschieben"_s},
        {enumWert<T::rotate>, u"Drehen"_s},
        {enumWert<T::scale>, u"Skalieren"_s},
    };
    return t;
}

} // namespace

namespace zeichnen {

QString bezeichnung(ZeichenEbene ebene)
{
    return ebenenTabelle().bezeichnung(ebene);
}

EbenenStil ebenenStil(ZeichenEbene ebene)
{
    return ebenenTabelle().daten(ebene);
}

QString bezeichnung(TransformMode modus)
{
    return transformTabelle().bezeichnung(modus);
}

} // namespace zeichnen
