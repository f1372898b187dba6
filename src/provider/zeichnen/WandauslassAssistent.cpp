#include "provider/zeichnen/WandauslassAssistent.h"

using namespace Qt::StringLiterals;

namespace {

using T = WandauslassFeldTyp;
using Filter = WandauslassAssistent::Filter;

QList<T> sonderverbraucher()
{
    QList<T> liste;
    for (int i = static_cast<int>(T::svKochfeld); i <= static_cast<int>(T::svBenutzerdefiniert);
         ++i)
        if (istSonderverbraucherFeld(static_cast<T>(i)))
            liste.append(static_cast<T>(i));
    return liste;
}

const QList<T> &schalterOptionen()
{
    static const QList<T> liste = [] {
        QList<T> l {T::wippschalter,
                    T::serienschalter,
                    T::wechselschalter,
                    T::taster,
                    T::tasterMitTreppenhausautomat,
                    T::tastdimmerPhasenanschnitt,
                    T::tastdimmerPhasenabschnitt,
                    T::drehdimmerPhasenanschnitt,
                    T::drehdimmerPhasenabschnitt,
                    T::drehdimmerDali,
                    T::daliTaster,
                    T::daliTasterMitPille,
                    T::knxTaster,
                    T::raumthermostat,
                    T::knxRaumthermostat,
                    T::bewegungsmelderWand,
                    T::bewegungsmelderDaliWand,
                    T::praesenzmelderWand};
        l << sonderverbraucher() << T::leer;
        return l;
    }();
    return liste;
}

const QList<T> &steckdosenOptionen()
{
    static const QList<T> liste = [] {
        QList<T> l {T::steckdose230V,
                    T::steckdoseMitUsb,
                    T::induktiveLadestation,
                    T::netzwerkdoseRj45,
                    T::doppelNetzwerkdoseRj45,
                    T::telefondoseRj11,
                    T::koaxAnschluss,
                    T::hdmiAvDose};
        l << sonderverbraucher() << T::leer;
        return l;
    }();
    return liste;
}

QList<T> zugelassen(Filter f)
{
    switch (f) {
    case Filter::schalter:
        return {T::wippschalter,
                T::serienschalter,
                T::wechselschalter,
                T::taster,
                T::tasterMitTreppenhausautomat};
    case Filter::dimmer:
        return {T::tastdimmerPhasenanschnitt,
                T::tastdimmerPhasenabschnitt,
                T::drehdimmerPhasenanschnitt,
                T::drehdimmerPhasenabschnitt};
    case Filter::dali:
        return {T::drehdimmerDali, T::daliTaster, T::daliTasterMitPille};
    case Filter::knx:
        return {T::knxTaster, T::knxRaumthermostat};
    case Filter::wandmelder:
        return {T::bewegungsmelderWand, T::bewegungsmelderDaliWand, T::praesenzmelderWand};
    case Filter::steckdosen:
        return {T::steckdose230V, T::steckdoseMitUsb, T::induktiveLadestation};
    case Filter::netzwerk:
        return {T::netzwerkdoseRj45, T::doppelNetzwerkdoseRj45, T::telefondoseRj11};
    case Filter::medien:
        return {T::koaxAnschluss, T::hdmiAvDose};
    case Filter::sonderverbraucher:
        return sonderverbraucher();
    }
    return {};
}

// The fixed list narrowed to `leer` and the types of the active categories that belong to it.
QList<T> gefiltert(const QList<T> &fest, const QSet<Filter> &filter, const QList<Filter> &eigene)
{
    if (filter.isEmpty())
        return fest;
    QSet<T> erlaubt {T::leer};
    for (const Filter f : eigene)
        if (filter.contains(f))
            for (const T t : zugelassen(f))
                erlaubt.insert(t);
    QList<T> liste;
    for (const T t : fest)
        if (erlaubt.contains(t))
            liste.append(t);
    return liste;
}

} // namespace

WandauslassAssistent
WandauslassAssistent::start(const std::optional<QList<WandauslassFeldTyp>> &oben,
                            const std::optional<QList<WandauslassFeldTyp>> &unten)
{
    WandauslassAssistent a;
    a.oben = oben.value_or(QList<T> {});
    a.unten = unten.value_or(QList<T> {T::steckdose230V});
    if (!a.oben.isEmpty() && !a.unten.isEmpty())
        a.ebene = Ebene::beide;
    else if (!a.oben.isEmpty())
        a.ebene = Ebene::oben;
    return a;
}

QString WandauslassAssistent::filterLabel(Filter f)
{
    switch (f) {
    case Filter::schalter:
        return u"Schalter"_s;
    case Filter::dimmer:
        return u"Dimmer"_s;
    case Filter::dali:
        return u"DALI"_s;
    case Filter::knx:
        return u"KNX"_s;
    case Filter::wandmelder:
        return u"Wandmelder"_s;
    case Filter::steckdosen:
        return u"Steckdosen"_s;
    case Filter::netzwerk:
        return u"Netzwerk"_s;
    case Filter::medien:
        return u"Medien"_s;
    case Filter::sonderverbraucher:
        return u"Sonderverbr."_s;
    }
    return {};
}

QList<WandauslassAssistent::Filter> WandauslassAssistent::filterDerHoehe(bool obenHoehe)
{
    if (obenHoehe)
        return {Filter::schalter,
                Filter::dimmer,
                Filter::dali,
                Filter::knx,
                Filter::wandmelder,
                Filter::steckdosen,
                Filter::netzwerk,
                Filter::medien,
                Filter::sonderverbraucher};
    return {Filter::steckdosen, Filter::netzwerk, Filter::medien, Filter::sonderverbraucher};
}

QList<WandauslassFeldTyp> WandauslassAssistent::optionen(bool obenHoehe) const
{
    const QList<Filter> zuSchaltern {Filter::schalter,
                                     Filter::dimmer,
                                     Filter::dali,
                                     Filter::knx,
                                     Filter::wandmelder,
                                     Filter::sonderverbraucher};
    const QList<Filter> zuSteckdosen {
        Filter::steckdosen, Filter::netzwerk, Filter::medien, Filter::sonderverbraucher};
    if (!obenHoehe)
        return gefiltert(steckdosenOptionen(), filterUnten, zuSteckdosen);
    QList<T> liste = gefiltert(schalterOptionen(), filterOben, zuSchaltern);
    for (const T t : gefiltert(steckdosenOptionen(), filterOben, zuSteckdosen))
        if (!liste.contains(t))
            liste.append(t);
    return liste;
}

QList<WandauslassFeldTyp> WandauslassAssistent::optionenFuerFeld(bool obenHoehe, int position) const
{
    QList<T> liste = optionen(obenHoehe);
    const QList<T> &felder = obenHoehe ? oben : unten;
    if (position >= 0 && position < felder.size() && !liste.contains(felder.at(position)))
        liste.prepend(felder.at(position));
    return liste;
}

void WandauslassAssistent::filterUmschalten(bool obenHoehe, Filter f)
{
    QSet<Filter> &filter = obenHoehe ? filterOben : filterUnten;
    if (!filter.remove(f))
        filter.insert(f);
}

void WandauslassAssistent::feldHinzufuegen(bool obenHoehe)
{
    QList<T> &felder = obenHoehe ? oben : unten;
    if (felder.size() >= maxFelder)
        return;
    T neu = T::leer;
    for (const T t : optionen(obenHoehe))
        if (t != T::leer) {
            neu = t;
            break;
        }
    felder.append(neu);
}

void WandauslassAssistent::feldAendern(bool obenHoehe, int position, WandauslassFeldTyp typ)
{
    QList<T> &felder = obenHoehe ? oben : unten;
    if (position >= 0 && position < felder.size())
        felder[position] = typ;
}

void WandauslassAssistent::feldEntfernen(bool obenHoehe, int position)
{
    QList<T> &felder = obenHoehe ? oben : unten;
    if (position >= 0 && position < felder.size())
        felder.removeAt(position);
}

std::pair<QList<WandauslassFeldTyp>, QList<WandauslassFeldTyp>>
WandauslassAssistent::ergebnis() const
{
    return {zeigtOben() ? oben : QList<T> {}, zeigtUnten() ? unten : QList<T> {}};
}
