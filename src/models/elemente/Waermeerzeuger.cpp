#include "models/elemente/Waermeerzeuger.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

namespace {

using T = WaermeerzeugerTyp;

struct TypDaten
{
    QString anzeige;
    double vorlaufC;
    std::optional<double> cop;
};

TypDaten daten(T typ)
{
    switch (typ) {
    case T::waermepumpeLuftWasser:
        return {u"Luft-Wasser-WP"_s, 35, 3.5};
    case T::waermepumpeSoleWasser:
        return {u"Sole-Wasser-WP"_s, 35, 4.5};
    case T::waermepumpeWasserWasser:
        return {u"Wasser-Wasser-WP"_s, 35, 5.0};
    case T::gasBrennwert:
        return {u"Gas-Brennwert"_s, 55, std::nullopt};
    case T::oelBrennwert:
        return {u"Öl-Brennwert"_s, 55, std::nullopt};
    case T::pelletKessel:
        return {u"Pellet-Kessel"_s, 55, std::nullopt};
    case T::holzkessel:
        return {u"Holz-Kessel"_s, 55, std::nullopt};
    case T::fernwaerme:
        return {u"Fernwärme"_s, 70, std::nullopt};
    case T::stromDirekt:
        return {u"Strom-Direkt"_s, 0, std::nullopt};
    }
    return {{}, 0, std::nullopt};
}

} // namespace

const NamensTabelle<WaermeerzeugerTyp> &namensTabelle(WaermeerzeugerTyp)
{
    static const NamensTabelle<T> t {
        {T::waermepumpeLuftWasser, u"waermepumpeLuftWasser"_s},
        {T::waermepumpeSoleWasser, u"waermepumpeSoleWasser"_s},
        {T::waermepumpeWasserWasser, u"waermepumpeWasserWasser"_s},
        {T::gasBrennwert, u"gasBrennwert"_s},
        {T::oelBrennwert, u"oelBrennwert"_s},
        {T::pelletKessel, u"pelletKessel"_s},
        {T::holzkessel, u"holzkessel"_s},
        {T::fernwaerme, u"fernwaerme"_s},
        {T::stromDirekt, u"stromDirekt"_s},
    };
    return t;
}

Waermeerzeuger Waermeerzeuger::neu(WaermeerzeugerTyp typ, double nennleistungKw)
{
    Waermeerzeuger w;
    w.typ = typ;
    w.nennleistungKw = nennleistungKw;
    w.vorlauftemperaturC = daten(typ).vorlaufC;
    w.cop = daten(typ).cop;
    return w;
}

double Waermeerzeuger::spreizungK() const
{
    return vorlauftemperaturC - ruecklauftemperaturC;
}

const json::Schema<Waermeerzeuger> &jsonSchema(const Waermeerzeuger *)
{
    static const json::Schema<Waermeerzeuger> s = [] {
        using W = Waermeerzeuger;
        json::Schema<W> s;
        s.feld("id", &W::id).standardAus(elemente::neueId<W>);
        s.feld("bezeichnung", &W::bezeichnung).nurWennVorhanden();
        s.feld("typ", &W::typ).unbekannt(T::waermepumpeLuftWasser);
        s.feld("nennleistungKw", &W::nennleistungKw).pflicht();
        s.feld("vorlauftemperaturC", &W::vorlauftemperaturC).standardAus([](const W &w) {
            return daten(w.typ).vorlaufC;
        });
        s.feld("ruecklauftemperaturC", &W::ruecklauftemperaturC);
        s.feld("cop", &W::cop)
            .standardAus([](const W &w) { return daten(w.typ).cop; })
            .nurWennVorhanden();
        s.feld("herstellerBezeichnung", &W::herstellerBezeichnung).nurWennVorhanden();
        // A heat pump stored without a COP, or with null, gets its kind's and keeps it.
        s.nachLesen([](W &w, const json::Json &, const json::LeseKontext &) {
            if (!w.cop)
                w.cop = daten(w.typ).cop;
        });
        s.extras(&W::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(WaermeerzeugerTyp typ)
{
    return daten(typ).anzeige;
}

double defaultVorlauftemperaturC(WaermeerzeugerTyp typ)
{
    return daten(typ).vorlaufC;
}

std::optional<double> defaultCop(WaermeerzeugerTyp typ)
{
    return daten(typ).cop;
}

bool istWaermepumpe(WaermeerzeugerTyp typ)
{
    return typ == T::waermepumpeLuftWasser || typ == T::waermepumpeSoleWasser
        || typ == T::waermepumpeWasserWasser;
}

} // namespace elemente
