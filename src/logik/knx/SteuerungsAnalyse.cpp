#include "logik/knx/SteuerungsAnalyse.h"

#include "kern/EnumText.h"

#include <QSet>
#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace knx {

namespace {

struct Merker
{
    bool knx = false;
    bool dali = false;
    bool einsZehnV = false;
    bool phase = false;
};

void obereReihen(const RaumModel &raum, Merker &m)
{
    for (const auto &wa : raum.wandauslaesse) {
        for (const auto feld : wa.felderOben) {
            if (feld == WandauslassFeldTyp::knxTaster)
                m.knx = true;
            else if (istDaliGeraet(feld))
                m.dali = true;
            else if (istPhasenDimmer(feld))
                m.phase = true;
        }
    }
}

SteuerungsTyp urteil(const Merker &m)
{
    if (m.knx && m.dali)
        return SteuerungsTyp::daliMitKnxGateway;
    if (m.knx)
        return SteuerungsTyp::knx;
    if (m.dali)
        return SteuerungsTyp::dali;
    if (m.einsZehnV)
        return SteuerungsTyp::einZehnV;
    if (m.phase)
        return SteuerungsTyp::phasendimmer;
    return SteuerungsTyp::wippschalter;
}

} // namespace

QString zweigText(WizardZweig zweig)
{
    static constexpr std::array<QStringView, 4> texte {
        u"KNX + DALI",
        u"KNX + Schaltaktor",
        u"DALI Standalone",
        u"Keine Konfig",
    };
    return enumText<WizardZweig::keineKonfig>(texte, zweig);
}

QString zweigTextZusammenfassung(WizardZweig zweig)
{
    if (zweig == WizardZweig::knxDali)
        return u"KNX + DALI-Gateway"_s;
    if (zweig == WizardZweig::keineKonfig)
        return u"Keine Konfig nötig"_s;
    return zweigText(zweig);
}

bool istKnxTasterpunkt(const WandauslassInstanz &wa)
{
    return wa.felderOben.contains(WandauslassFeldTyp::knxTaster)
        || wa.felderUnten.contains(WandauslassFeldTyp::knxTaster);
}

bool istDaliGeraet(WandauslassFeldTyp typ)
{
    switch (typ) {
    case WandauslassFeldTyp::daliTaster:
    case WandauslassFeldTyp::daliTasterMitPille:
    case WandauslassFeldTyp::daliPille:
    case WandauslassFeldTyp::daliTastsensor:
    case WandauslassFeldTyp::daliDrehsensor:
    case WandauslassFeldTyp::daliPassivSensor:
    case WandauslassFeldTyp::drehdimmerDali:
    case WandauslassFeldTyp::bewegungsmelderDaliWand:
        return true;
    default:
        return false;
    }
}

bool istPhasenDimmer(WandauslassFeldTyp typ)
{
    return typ == WandauslassFeldTyp::tastdimmerPhasenanschnitt
        || typ == WandauslassFeldTyp::tastdimmerPhasenabschnitt
        || typ == WandauslassFeldTyp::drehdimmerPhasenanschnitt
        || typ == WandauslassFeldTyp::drehdimmerPhasenabschnitt;
}

SteuerungsTyp analysiereRaum(const RaumModel &raum, const LeuchtenTypen &typen)
{
    Merker m;
    for (const auto &l : raum.leuchten) {
        const auto typ = typen.constFind(l.leuchtenId);
        if (typ == typen.cend())
            continue;
        switch (typ->dimmTyp) {
        case DimmTyp::dali:
            m.dali = true;
            break;
        case DimmTyp::einsZehnV:
            m.einsZehnV = true;
            break;
        case DimmTyp::phasenanschnitt:
        case DimmTyp::phasenabschnitt:
            m.phase = true;
            break;
        case DimmTyp::nein:
            break;
        }
    }
    obereReihen(raum, m);
    return urteil(m);
}

SteuerungsTyp effektiv(const RaumModel &raum)
{
    if (raum.steuerungsTyp)
        return *raum.steuerungsTyp;
    Merker m;
    obereReihen(raum, m);
    return urteil(m);
}

WizardZweig zweigFuerRaum(const RaumModel &raum, const LeuchtenTypen &typen)
{
    bool knx = false;
    for (const auto &wa : raum.wandauslaesse)
        knx = knx || istKnxTasterpunkt(wa);
    const auto art = analysiereRaum(raum, typen);
    const bool dali = art == SteuerungsTyp::dali || art == SteuerungsTyp::daliMitKnxGateway;
    if (knx && dali)
        return WizardZweig::knxDali;
    if (knx)
        return WizardZweig::knxSchalt;
    if (dali)
        return WizardZweig::daliStandalone;
    return WizardZweig::keineKonfig;
}

int leuchtenAnzahl(const RaumModel &raum, const std::function<bool(const LeuchtenInstanz &)> &nur)
{
    QSet<QString> stripes;
    int n = 0;
    for (const LeuchtenInstanz &l : raum.leuchten) {
        if (l.kontext != LeuchtenKontext::allgemein || (nur && !nur(l)))
            continue;
        if (!l.istStripeStuetzstelle)
            ++n;
        else
            stripes.insert(leuchtenSchluessel(l));
    }
    return n + static_cast<int>(stripes.size());
}

QString leuchtenSchluessel(const LeuchtenInstanz &l)
{
    return l.istStripeStuetzstelle ? l.lichtbandGruppenId.value_or(l.id) : l.id;
}

QStringList eineLeuchte(const RaumModel &raum, const QString &leuchteId)
{
    const auto allgemein = [](const LeuchtenInstanz &l) {
        return l.kontext == LeuchtenKontext::allgemein;
    };
    const auto gefunden =
        std::find_if(raum.leuchten.cbegin(), raum.leuchten.cend(), [&](const LeuchtenInstanz &l) {
            return l.id == leuchteId && allgemein(l);
        });
    if (gefunden == raum.leuchten.cend())
        return {};
    if (!gefunden->istStripeStuetzstelle)
        return {leuchteId};
    const QString schluessel = leuchtenSchluessel(*gefunden);
    QStringList ids;
    for (const LeuchtenInstanz &l : raum.leuchten)
        if (allgemein(l) && l.istStripeStuetzstelle && leuchtenSchluessel(l) == schluessel)
            ids.append(l.id);
    return ids;
}

} // namespace knx
