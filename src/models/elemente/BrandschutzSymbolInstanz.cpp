#include "models/elemente/BrandschutzSymbolInstanz.h"

#include "kern/EigeneNamen.h"
#include "kern/EnumTabelle.h"
#include "kern/json/Json.h"
#include "kern/json/SchemaArten.h"
#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

namespace {

struct BrandschutzSymbolDaten
{
    bool rettungszeichen = false;
    double hoeheM = 2.0;
};

const EnumTabelle<BrandschutzSymbol, BrandschutzSymbolDaten> &tabelle(BrandschutzSymbol)
{
    using T = BrandschutzSymbol;
    static const EnumTabelle<T, BrandschutzSymbolDaten> t {
        {enumWert<T::notausgangLinks>, u"Notausgang links (E001)"_s, {true, 2.0}},
        {enumWert<T::notausgangRechts>, u"Notausgang rechts (E002)"_s, {true, 2.0}},
        {enumWert<T::ersteHilfe>, u"Erste Hilfe (E003)"_s, {true, 1.5}},
        {enumWert<T::sammelstelle>, u"Sammelstelle (E007)"_s, {true, 2.5}},
        {enumWert<T::rettungswegPfeilOben>, u"Rettungsweg ↑"_s, {true, 2.0}},
        {enumWert<T::rettungswegPfeilRechts>, u"Rettungsweg →"_s, {true, 2.0}},
        {enumWert<T::notruftelefon>, u"Notruftelefon (E004)"_s, {true, 2.0}},
        {enumWert<T::notdusche>, u"Notdusche (E012)"_s, {true, 2.0}},
        {enumWert<T::augenspuelung>, u"Augenspüleinrichtung (E011)"_s, {true, 2.0}},
        {enumWert<T::defibrillator>, u"Defibrillator AED (E010)"_s, {true, 1.5}},
        {enumWert<T::feuerloescher>, u"Feuerlöscher (F001)"_s, {false, 2.0}},
        {enumWert<T::wandhydrant>, u"Wandhydrant / Schlauchhaspel (F002)"_s, {false, 2.0}},
        {enumWert<T::feuermelder>, u"Brandmelder (F005)"_s, {false, 1.4}},
        {enumWert<T::brandmeldetelefon>, u"Brandmeldetelefon (F006)"_s, {false, 1.4}},
        {enumWert<T::brandbekaempfung>,
         u"Mittel und Geräte zur Brandbekämpfung (F004)"_s,
         {false, 2.0}},
        {enumWert<T::feuerleiter>, u"Feuerleiter (F003)"_s, {false, 2.0}},
        {enumWert<T::krankentrage>, u"Krankentrage (E013)"_s, {true, 1.5}},
        {enumWert<T::treffpunktHilfsbeduerftige>,
         u"Vorübergehender Schutzbereich bei Evakuierung (E024)"_s,
         {true, 2.0}},
        {enumWert<T::notausgangBehindertengerecht>,
         u"Notausgang rechts für Gehbehinderte (E030)"_s,
         {true, 2.0}},
        {enumWert<T::trinkwasser>, u"Trinkwasser (E015)"_s, {true, 2.0}},
        {enumWert<T::loescheinrichtung>, u"Ortsfeste Löscheinrichtung (F012)"_s, {false, 2.0}},
        {enumWert<T::warnAllgemein>, u"Allgemeines Warnzeichen (W001)"_s, {false, 2.0}},
        {enumWert<T::warnElektrizitaet>, u"Warnung Elektrizität (W012)"_s, {false, 2.0}},
        {enumWert<T::warnBrandgefahr>,
         u"Warnung vor feuergefährlichen Stoffen (W021)"_s,
         {false, 2.0}},
        {enumWert<T::verbotFeuer>, u"Feuer / offenes Licht verboten (P003)"_s, {false, 2.0}},
        {enumWert<T::verbotWasserloeschen>, u"Mit Wasser löschen verboten (P011)"_s, {false, 2.0}},
        {enumWert<T::gebotAllgemein>, u"Allgemeines Gebot (M001)"_s, {false, 2.0}},
    };
    return t;
}

const BrandschutzSymbolDaten &daten(BrandschutzSymbol typ)
{
    return tabelle(typ).daten(typ);
}

// The kind by its stored name. One this build does not know is kept as it stands, so that a
// newer build's sign is neither lost nor shown as one of ours.
void symbolLesen(BrandschutzSymbolInstanz &i, const json::Json &o, const json::LeseKontext &k)
{
    const auto it = o.find("symbol");
    if (it == o.end())
        return;
    const QString name = json::detail::leseName(*it, k.feld("symbol"));
    if (const auto wert = tabelle(BrandschutzSymbol {}).namen().finde(name)) {
        i.symbol = *wert;
        return;
    }
    i.symbol = BrandschutzSymbol::unbekannt;
    i.unbekannteArt = name;
}

void symbolSchreiben(const BrandschutzSymbolInstanz &i, json::Json &o)
{
    o["symbol"] =
        json::utf8(i.symbol == BrandschutzSymbol::unbekannt ? i.unbekannteArt
                                                            : tabelle(i.symbol).name(i.symbol));
}

} // namespace

const NamensTabelle<BrandschutzSymbol> &namensTabelle(BrandschutzSymbol wert)
{
    return tabelle(wert).namen();
}

const NamensTabelle<BrandschutzSymbolMontage> &namensTabelle(BrandschutzSymbolMontage)
{
    using T = BrandschutzSymbolMontage;
    return eigeneNamen<T::wandFlach, T::ausleger>();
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
    using I = BrandschutzSymbolInstanz;
    static const auto s = json::mitRest<I>([](json::Schema<I> &s) {
        s.feld("id", &I::id).standardAus(elemente::neueId<I>);
        s.eigen({"symbol"}, symbolLesen, symbolSchreiben);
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
    });
    return s;
}

namespace elemente {

QString anzeige(BrandschutzSymbol symbol)
{
    if (symbol == BrandschutzSymbol::unbekannt)
        return u"Unbekanntes Zeichen"_s;
    return tabelle(symbol).bezeichnung(symbol);
}

QString anzeige(const BrandschutzSymbolInstanz &zeichen)
{
    if (zeichen.symbol == BrandschutzSymbol::unbekannt)
        return u"Unbekanntes Zeichen „"_s + zeichen.unbekannteArt + u"“"_s;
    return anzeige(zeichen.symbol);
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
