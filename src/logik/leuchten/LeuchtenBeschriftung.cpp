#include "logik/leuchten/LeuchtenBeschriftung.h"

#include "kern/EnumText.h"

#include <QStringView>

#include <array>

using namespace Qt::StringLiterals;

namespace leuchtentext {
namespace {

struct BauartZeile
{
    Bauart art;
    QString filter;
    QString katalog;
    QString import;
    QString auswahl;
    QString anordnung;
};

const QList<BauartZeile> &bauartZeilen()
{
    using B = Bauart;
    static const QList<BauartZeile> zeilen {
        {B::lichtbandeinsatz,
         u"Lichtbandeinsatz"_s,
         u"Lichtbandeinsatz"_s,
         u"Lichtbandeinsatz"_s,
         u"Lichtbandeinsatz"_s,
         u"Lichtband"_s},
        {B::lichtband,
         u"Lichtband"_s,
         u"Lichtband"_s,
         u"Lichtband"_s,
         u"Lichtband"_s,
         u"Lichtband"_s},
        {B::ledStripe,
         u"LED-Stripe"_s,
         u"LED-Stripe"_s,
         u"LED-Stripe"_s,
         u"LED-Stripe"_s,
         u"LED-Stripe"_s},
        {B::ledPanel,
         u"LED Panel"_s,
         u"LED Panel"_s,
         u"LED Panel"_s,
         u"LED-Panel"_s,
         u"LED-Panel"_s},
        {B::downlight,
         u"Downlight"_s,
         u"Downlight"_s,
         u"Downlight"_s,
         u"Downlight"_s,
         u"Downlight"_s},
        {B::einbaustrahler,
         u"Einbaustrahler"_s,
         u"Einbaustrahler"_s,
         u"Einbaustrahler"_s,
         u"Einbaustrahler"_s,
         u"Einbaustrahler"_s},
        {B::hallentiefstrahler,
         u"Hallenstrahler"_s,
         u"Hallenstrahler"_s,
         u"Hallentiefstrahler"_s,
         u"Hallenstrahler"_s,
         u"Tiefstrahler"_s},
        {B::lowbay, u"Lowbay"_s, u"Lowbay"_s, u"Lowbay"_s, u"Lowbay"_s, u"Lowbay"_s},
        {B::ringleuchte,
         u"Ringleuchte"_s,
         u"Ringleuchte"_s,
         u"Ringleuchte"_s,
         u"Ringleuchte"_s,
         u"Ringleuchte"_s},
        {B::feuchtraumleuchte,
         u"Feuchtraumleuchte"_s,
         u"Feuchtraum"_s,
         u"Feuchtraum"_s,
         u"Feuchtraum"_s,
         u"Feuchtraumleuchte"_s},
        {B::strassenleuchte,
         u"Mastleuchte"_s,
         u"Mastleuchte"_s,
         u"Mastleuchte"_s,
         u"Mastleuchte"_s,
         u"Mastleuchte"_s},
        {B::strahler, u"Strahler"_s, u"Strahler"_s, u"Strahler"_s, u"Strahler"_s, u"Strahler"_s},
        {B::fluter, u"Fluter"_s, u"Fluter"_s, u"Fluter"_s, u"Fluter"_s, u"Fluter"_s},
        {B::pollerleuchte,
         u"Pollerleuchte"_s,
         u"Pollerleuchte"_s,
         {},
         u"Pollerleuchte"_s,
         u"Pollerleuchte"_s},
        {B::bodeneinbauleuchte,
         u"Bodeneinbau"_s,
         u"Bodeneinbau"_s,
         {},
         u"Bodeneinbau"_s,
         u"Bodeneinbau"_s},
        {B::lichtstele, u"Lichtstele"_s, u"Lichtstele"_s, {}, u"Lichtstele"_s, u"Lichtstele"_s},
        {B::mastaufsatzleuchte,
         u"Mastaufsatz"_s,
         u"Mastaufsatz"_s,
         {},
         u"Mastaufsatz"_s,
         u"Mastaufsatz"_s},
        {B::stufenleuchte,
         u"Stufenleuchte"_s,
         u"Stufenleuchte"_s,
         {},
         u"Stufenleuchte"_s,
         u"Stufenleuchte"_s},
        {B::unterwasserleuchte,
         u"Unterwasser"_s,
         u"Unterwasser"_s,
         {},
         u"Unterwasser"_s,
         u"Unterwasser"_s},
        {B::bodenaufbauStrahler,
         u"Bodenaufbau-Strahler"_s,
         u"Bodenaufbau-Strahler"_s,
         {},
         u"Bodenaufbau-Strahler"_s,
         u"Bodenstrahler"_s},
        {B::unknown, {}, u"Sonstige"_s, u"Nicht angegeben"_s, u"Sonstige"_s, u"Leuchte"_s},
    };
    return zeilen;
}

} // namespace

QString bauart(Bauart art, BauartForm form)
{
    for (const BauartZeile &z : bauartZeilen()) {
        if (z.art != art)
            continue;
        switch (form) {
        case BauartForm::filter:
            return z.filter;
        case BauartForm::katalog:
            return z.katalog;
        case BauartForm::import:
            return z.import.isEmpty() ? namensTabelle(art).name(art) : z.import;
        case BauartForm::auswahl:
            return z.auswahl;
        case BauartForm::anordnung:
            return z.anordnung;
        }
    }
    return namensTabelle(art).name(art);
}

QList<Bauart> alleBauarten()
{
    QList<Bauart> arten;
    for (const BauartZeile &z : bauartZeilen())
        arten.append(z.art);
    return arten;
}

QString schienensystem(Schienensystem system)
{
    static constexpr std::array<QStringView, 6> namen {
        u"Ridi – Linea Evo",
        u"Regiolux – SDT",
        u"Regiolux – SRT",
        u"Zumtobel – TECTON",
        u"Zumtobel – TECTON II",
        u"Trilux – E-Line Next",
    };
    return enumText<Schienensystem::triluxELineNext>(namen, system, {});
}

QList<Schienensystem> alleSchienensysteme()
{
    using S = Schienensystem;
    return {S::ridiLineaEvo,
            S::regioluxSdt,
            S::regioluxSrt,
            S::zumtobelTecton,
            S::zumtobelTecton2,
            S::triluxELineNext};
}

QString dimmTyp(DimmTyp typ)
{
    static constexpr std::array<QStringView, 5> texte {
        u"DALI", u"1-10V", u"Phasenanschnitt", u"Phasenabschnitt", u"Nicht dimmbar"};
    return enumText<DimmTyp::nein>(texte, typ, {});
}

QList<DimmTyp> alleDimmTypen()
{
    return {DimmTyp::dali,
            DimmTyp::einsZehnV,
            DimmTyp::phasenanschnitt,
            DimmTyp::phasenabschnitt,
            DimmTyp::nein};
}

} // namespace leuchtentext
