#include "models/elemente/BrandschutzSymbolInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

namespace {

using B = BrandschutzSymbol;

struct SymbolDaten
{
    QString anzeige;
    bool rettungszeichen;
    double hoeheM;
};

SymbolDaten daten(B symbol)
{
    switch (symbol) {
    case B::notausgangLinks:
        return {u"Notausgang links (E001)"_s, true, 2.0};
    case B::notausgangRechts:
        return {u"Notausgang rechts (E002)"_s, true, 2.0};
    case B::ersteHilfe:
        return {u"Erste Hilfe (E003)"_s, true, 1.5};
    case B::sammelstelle:
        return {u"Sammelstelle (E007)"_s, true, 2.5};
    case B::rettungswegPfeilOben:
        return {u"Rettungsweg ↑ (E013)"_s, true, 2.0};
    case B::rettungswegPfeilRechts:
        return {u"Rettungsweg → (E014)"_s, true, 2.0};
    case B::notruftelefon:
        return {u"Notruftelefon (E004)"_s, true, 2.0};
    case B::notdusche:
        return {u"Notdusche (E012)"_s, true, 2.0};
    case B::augenspuelung:
        return {u"Augenspülung (E011)"_s, true, 2.0};
    case B::defibrillator:
        return {u"Defibrillator AED (E010)"_s, true, 1.5};
    case B::feuerloescher:
        return {u"Feuerlöscher (F001)"_s, false, 2.0};
    case B::wandhydrant:
        return {u"Wandhydrant / Schlauchhaspel (F002)"_s, false, 2.0};
    case B::feuermelder:
        return {u"Brandmelder (F005)"_s, false, 1.4};
    case B::brandmeldetelefon:
        return {u"Brandmeldetelefon (F006)"_s, false, 1.4};
    case B::brandbekaempfung:
        return {u"Brandbekämpfung (F004)"_s, false, 2.0};
    case B::feuerleiter:
        return {u"Feuerleiter (F003)"_s, false, 2.0};
    case B::krankentrage:
        return {u"Krankentrage (E013)"_s, true, 1.5};
    case B::treffpunktHilfsbeduerftige:
        return {u"Treffpunkt Hilfsbedürftige (E016)"_s, true, 2.0};
    case B::notausgangBehindertengerecht:
        return {u"Notausgang barrierefrei (E017)"_s, true, 2.0};
    case B::trinkwasser:
        return {u"Trinkwasserstelle (E022)"_s, true, 2.0};
    case B::loescheinrichtung:
        return {u"Ortsfeste Löscheinrichtung (F007)"_s, false, 2.0};
    case B::warnAllgemein:
        return {u"Allgemeines Warnzeichen (W001)"_s, false, 2.0};
    case B::warnElektrizitaet:
        return {u"Warnung Elektrizität (W012)"_s, false, 2.0};
    case B::warnBrandgefahr:
        return {u"Warnung Brandgefahr (W021)"_s, false, 2.0};
    case B::verbotFeuer:
        return {u"Feuer / offenes Licht verboten (P003)"_s, false, 2.0};
    case B::verbotWasserloeschen:
        return {u"Mit Wasser löschen verboten (P011)"_s, false, 2.0};
    case B::gebotAllgemein:
        return {u"Allgemeines Gebot (M001)"_s, false, 2.0};
    }
    return {{}, false, 2.0};
}

} // namespace

const NamensTabelle<BrandschutzSymbol> &namensTabelle(BrandschutzSymbol)
{
    static const NamensTabelle<B> t {
        {B::notausgangLinks, u"notausgangLinks"_s},
        {B::notausgangRechts, u"notausgangRechts"_s},
        {B::ersteHilfe, u"ersteHilfe"_s},
        {B::sammelstelle, u"sammelstelle"_s},
        {B::rettungswegPfeilOben, u"rettungswegPfeilOben"_s},
        {B::rettungswegPfeilRechts, u"rettungswegPfeilRechts"_s},
        {B::notruftelefon, u"notruftelefon"_s},
        {B::notdusche, u"notdusche"_s},
        {B::augenspuelung, u"augenspuelung"_s},
        {B::defibrillator, u"defibrillator"_s},
        {B::feuerloescher, u"feuerloescher"_s},
        {B::wandhydrant, u"wandhydrant"_s},
        {B::feuermelder, u"feuermelder"_s},
        {B::brandmeldetelefon, u"brandmeldetelefon"_s},
        {B::brandbekaempfung, u"brandbekaempfung"_s},
        {B::feuerleiter, u"feuerleiter"_s},
        {B::krankentrage, u"krankentrage"_s},
        {B::treffpunktHilfsbeduerftige, u"treffpunktHilfsbeduerftige"_s},
        {B::notausgangBehindertengerecht, u"notausgangBehindertengerecht"_s},
        {B::trinkwasser, u"trinkwasser"_s},
        {B::loescheinrichtung, u"loescheinrichtung"_s},
        {B::warnAllgemein, u"warnAllgemein"_s},
        {B::warnElektrizitaet, u"warnElektrizitaet"_s},
        {B::warnBrandgefahr, u"warnBrandgefahr"_s},
        {B::verbotFeuer, u"verbotFeuer"_s},
        {B::verbotWasserloeschen, u"verbotWasserloeschen"_s},
        {B::gebotAllgemein, u"gebotAllgemein"_s},
    };
    return t;
}

const NamensTabelle<BrandschutzSymbolMontage> &namensTabelle(BrandschutzSymbolMontage)
{
    static const NamensTabelle<BrandschutzSymbolMontage> t {
        {BrandschutzSymbolMontage::wandFlach, u"wandFlach"_s},
        {BrandschutzSymbolMontage::ausleger, u"ausleger"_s},
    };
    return t;
}

BrandschutzSymbolInstanz BrandschutzSymbolInstanz::neu(QPointF positionM, BrandschutzSymbol symbol)
{
    BrandschutzSymbolInstanz b;
    b.positionM = positionM;
    b.symbol = symbol;
    b.hoeheM = daten(symbol).hoeheM;
    return b;
}

const json::Schema<BrandschutzSymbolInstanz> &jsonSchema(const BrandschutzSymbolInstanz *)
{
    static const json::Schema<BrandschutzSymbolInstanz> s = [] {
        using I = BrandschutzSymbolInstanz;
        json::Schema<I> s;
        s.feld("id", &I::id).standardAus(elemente::neueId<I>);
        s.feld("symbol", &I::symbol).unbekannt(B::notausgangRechts);
        s.feld<QPointF, json::PunktXY>("positionM", &I::positionM).pflicht();
        s.feld("groesseM", &I::groesseM).nurWennAnders();
        s.feld("drehungGrad", &I::drehungGrad).nurWennAnders();
        s.feld("rotationXGrad", &I::rotationXGrad).nurWennAnders();
        s.feld("rotationYGrad", &I::rotationYGrad).nurWennAnders();
        s.feld("anzahl", &I::anzahl).nurGanzzahl().nurWennAnders();
        s.feld("notiz", &I::notiz).nurWennVorhanden();
        s.feld("montage", &I::montage)
            .unbekannt(BrandschutzSymbolMontage::ausleger)
            .nurWennAnders();
        // the default height follows the kind actually read
        s.feld("hoeheM", &I::hoeheM)
            .standardAus([](const I &i) { return daten(i.symbol).hoeheM; })
            .nurWennAnders();
        s.extras(&I::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(BrandschutzSymbol symbol)
{
    return daten(symbol).anzeige;
}

bool istRettungszeichen(BrandschutzSymbol symbol)
{
    return daten(symbol).rettungszeichen;
}

double defaultHoeheM(BrandschutzSymbol symbol)
{
    return daten(symbol).hoeheM;
}

} // namespace elemente
