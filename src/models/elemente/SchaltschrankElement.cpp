#include "models/elemente/SchaltschrankElement.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

namespace {

using T = SchaltschrankElementTyp;

struct TypDaten
{
    int te;
    QString kurz;
    // empty for the breakers, whose long label is composed from the short one
    QString lang;
};

TypDaten daten(T typ)
{
    switch (typ) {
    case T::lssB6:
        return {1, u"LSS B6"_s, {}};
    case T::lssB10:
        return {1, u"LSS B10"_s, {}};
    case T::lssB13:
        return {1, u"LSS B13"_s, {}};
    case T::lssB16:
        return {1, u"LSS B16"_s, {}};
    case T::lssB20:
        return {1, u"LSS B20"_s, {}};
    case T::lssB25:
        return {1, u"LSS B25"_s, {}};
    case T::lssB32:
        return {1, u"LSS B32"_s, {}};
    case T::lssB40:
        return {1, u"LSS B40"_s, {}};
    case T::lssB50:
        return {1, u"LSS B50"_s, {}};
    case T::lssB63:
        return {1, u"LSS B63"_s, {}};
    case T::fiLs2pol:
        return {2, u"FI/LS 2p"_s, u"FI/LS-Kombi 2-polig (Personen- und Leitungsschutz)"_s};
    case T::fiLs4pol:
        return {4, u"FI/LS 4p"_s, u"FI/LS-Kombi 4-polig (Personen- und Leitungsschutz)"_s};
    case T::fi2pol:
        return {2, u"FI 2p"_s, u"Fehlerstrom-Schutzschalter (FI) 2-polig"_s};
    case T::fi4pol:
        return {4, u"FI 4p"_s, u"Fehlerstrom-Schutzschalter (FI) 4-polig"_s};
    case T::afdd16A:
        return {1, u"AFDD"_s, u"Brandschutzschalter AFDD 16A (DIN VDE 0100-420)"_s};
    case T::afddLsB16:
        return {2, u"AFDD+LS"_s, u"AFDD + LS-Kombi 16A (Brand- + Leitungsschutz)"_s};
    case T::afddLsFiB16:
        return {2,
                u"AFDD+LS+FI"_s,
                u"FI/LS/AFDD Triple-Kombi 16A (Personen-, Leitungs- + Brandschutz)"_s};
    case T::daliPsu:
        return {4, u"DALI-PSU"_s, u"DALI-Busversorgung (Spannungsquelle für DALI-Leuchten)"_s};
    case T::knxPsu:
        return {4, u"KNX-PSU"_s, u"KNX-Busversorgung (Spannungsquelle für KNX-Geräte)"_s};
    case T::daliKnxGateway:
        return {4, u"DALI/KNX-GW"_s, u"KNX/DALI-Gateway (verbindet KNX-Bus mit DALI-Leuchten)"_s};
    case T::knxSchaltaktor:
        return {4, u"KNX-Schaltaktor"_s, u"KNX-Schaltaktor (schaltet Lichtkreise über KNX-Bus)"_s};
    case T::knxJalousieAktor4fach:
        return {4, u"JalAktor 4"_s, u"KNX-Jalousieaktor 4-fach (4 Motoren Auf/Ab/Stop/Position)"_s};
    case T::knxJalousieAktor8fach:
        return {8, u"JalAktor 8"_s, u"KNX-Jalousieaktor 8-fach (8 Motoren Auf/Ab/Stop/Position)"_s};
    case T::knxHeizungsaktor6fach:
        return {4, u"HeizAktor 6"_s, u"KNX-Heizungsaktor 6-fach (6 FBH-Kreise, Stellantriebe)"_s};
    case T::knxHeizungsaktor12fach:
        return {
            6, u"HeizAktor 12"_s, u"KNX-Heizungsaktor 12-fach (12 FBH-Kreise, Stellantriebe)"_s};
    case T::zaehlerPlatz:
        return {6, u"Zähler"_s, u"Zählerplatz (eHZ – elektronischer Haushaltszähler)"_s};
    case T::zaehlerPlatz3P:
        return {1, u"3P-Zähler"_s, u"Drehstrom-Zähler (3-phasig)"_s};
    case T::zweirichtungsZaehler:
        return {
            6, u"⇄ eHZ (PV)"_s, u"eHZ Zweirichtungszähler (PV) – misst Bezug und Einspeisung"_s};
    case T::naSchutz:
        return {4, u"NA-Schutz"_s, u"Netz- und Anlagenschutz (NA-Schutz für PV-Einspeisung)"_s};
    case T::sls35:
        return {3, u"SLS 35A"_s, u"Selektiver Hauptleitungsschutz 35A (SLS)"_s};
    case T::sls50:
        return {3, u"SLS 50A"_s, u"Selektiver Hauptleitungsschutz 50A (SLS)"_s};
    case T::sls63:
        return {3, u"SLS 63A"_s, u"Selektiver Hauptleitungsschutz 63A (SLS)"_s};
    case T::sls80:
        return {3, u"SLS 80A"_s, u"Selektiver Hauptleitungsschutz 80A (SLS)"_s};
    case T::sls100:
        return {3, u"SLS 100A"_s, u"Selektiver Hauptleitungsschutz 100A (SLS)"_s};
    case T::apzFeld:
        return {6, u"APZ"_s, u"APZ – Anwendungsplatz für Zusatzgeräte"_s};
    case T::spd2pol:
        return {2, u"ÜSS 2p"_s, u"Überspannungsschutz 2-polig (SPD)"_s};
    case T::spd3pol:
        return {2, u"ÜSS 3p"_s, u"Überspannungsschutz 3-polig (SPD)"_s};
    case T::ussTyp1:
        return {2, u"ÜSS Typ 1"_s, u"Überspannungsschutz Typ 1 – Blitzstromableiter"_s};
    case T::ussTyp2:
        return {2, u"ÜSS Typ 2"_s, u"Überspannungsschutz Typ 2 – Mittelschutz"_s};
    case T::ussTyp1und2:
        return {2, u"ÜSS 1+2"_s, u"Überspannungsschutz Typ 1+2 – Kombiableiter"_s};
    case T::klemmeN:
        return {1, u"N-Kl."_s, u"Neutralleiter-Klemme (N)"_s};
    case T::klemmePE:
        return {1, u"PE-Kl."_s, u"Schutzleiter-Klemme (PE)"_s};
    case T::leerStelle:
        return {1, u"Leer"_s, u"Leerplatz"_s};
    case T::sammelschiene:
        return {1, u"Samm."_s, u"Sammelschiene"_s};
    case T::verteilerFeld:
        return {1, u"Verteilerfeld"_s, u"Zusätzliches Verteilerfeld"_s};
    case T::verteilerFeldOhneApz:
        return {1, u"Verteilerfeld o. APZ"_s, u"Verteilerfeld ohne APZ-Zone"_s};
    case T::medienverteiler:
        return {1, u"Medienverteiler"_s, u"Medienverteiler (Netzwerk, TV, Telefon)"_s};
    }
    return {1, {}, {}};
}

} // namespace

const NamensTabelle<SchaltschrankElementTyp> &namensTabelle(SchaltschrankElementTyp)
{
    static const NamensTabelle<T> t {
        {T::lssB6, u"lssB6"_s},
        {T::lssB10, u"lssB10"_s},
        {T::lssB13, u"lssB13"_s},
        {T::lssB16, u"lssB16"_s},
        {T::lssB20, u"lssB20"_s},
        {T::lssB25, u"lssB25"_s},
        {T::lssB32, u"lssB32"_s},
        {T::lssB40, u"lssB40"_s},
        {T::lssB50, u"lssB50"_s},
        {T::lssB63, u"lssB63"_s},
        {T::fiLs2pol, u"fiLs2pol"_s},
        {T::fiLs4pol, u"fiLs4pol"_s},
        {T::fi2pol, u"fi2pol"_s},
        {T::fi4pol, u"fi4pol"_s},
        {T::afdd16A, u"afdd16A"_s},
        {T::afddLsB16, u"afddLsB16"_s},
        {T::afddLsFiB16, u"afddLsFiB16"_s},
        {T::daliPsu, u"daliPsu"_s},
        {T::knxPsu, u"knxPsu"_s},
        {T::daliKnxGateway, u"daliKnxGateway"_s},
        {T::knxSchaltaktor, u"knxSchaltaktor"_s},
        {T::knxJalousieAktor4fach, u"knxJalousieAktor4fach"_s},
        {T::knxJalousieAktor8fach, u"knxJalousieAktor8fach"_s},
        {T::knxHeizungsaktor6fach, u"knxHeizungsaktor6fach"_s},
        {T::knxHeizungsaktor12fach, u"knxHeizungsaktor12fach"_s},
        {T::zaehlerPlatz, u"zaehlerPlatz"_s},
        {T::zaehlerPlatz3P, u"zaehlerPlatz3P"_s},
        {T::zweirichtungsZaehler, u"zweirichtungsZaehler"_s},
        {T::naSchutz, u"naSchutz"_s},
        {T::sls35, u"sls35"_s},
        {T::sls50, u"sls50"_s},
        {T::sls63, u"sls63"_s},
        {T::sls80, u"sls80"_s},
        {T::sls100, u"sls100"_s},
        {T::apzFeld, u"apzFeld"_s},
        {T::spd2pol, u"spd2pol"_s},
        {T::spd3pol, u"spd3pol"_s},
        {T::ussTyp1, u"ussTyp1"_s},
        {T::ussTyp2, u"ussTyp2"_s},
        {T::ussTyp1und2, u"ussTyp1und2"_s},
        {T::klemmeN, u"klemmeN"_s},
        {T::klemmePE, u"klemmePE"_s},
        {T::leerStelle, u"leerStelle"_s},
        {T::sammelschiene, u"sammelschiene"_s},
        {T::verteilerFeld, u"verteilerFeld"_s},
        {T::verteilerFeldOhneApz, u"verteilerFeldOhneApz"_s},
        {T::medienverteiler, u"medienverteiler"_s},
    };
    return t;
}

SchaltschrankElement
SchaltschrankElement::neu(SchaltschrankElementTyp typ, bool istPflicht, json::Json parameter)
{
    SchaltschrankElement e;
    e.typ = typ;
    e.teGroesse = standardTeGroesse(typ);
    e.istPflicht = istPflicht;
    e.parameter = parameter.is_object() ? std::move(parameter) : json::Json::object();
    return e;
}

int SchaltschrankElement::standardTeGroesse(SchaltschrankElementTyp typ)
{
    return daten(typ).te;
}

QString SchaltschrankElement::bezeichnungFuerTyp(SchaltschrankElementTyp typ)
{
    return daten(typ).kurz;
}

QString SchaltschrankElement::bezeichnungLang(SchaltschrankElementTyp typ)
{
    const TypDaten d = daten(typ);
    if (!d.lang.isEmpty())
        return d.lang;
    // the breakers: the short label without "LSS B" is the rated current
    return u"Leitungsschutzschalter "_s + QString(d.kurz).remove(u"LSS B"_s)
        + u"A (Sicherungsautomat)"_s;
}

const json::Schema<SchaltschrankElement> &jsonSchema(const SchaltschrankElement *)
{
    static const json::Schema<SchaltschrankElement> s = [] {
        using E = SchaltschrankElement;
        json::Schema<E> s;
        s.feld("id", &E::id).standardAus(elemente::neueId<E>);
        s.feld("typ", &E::typ).unbekannt(T::lssB16);
        s.feld("reiheIndex", &E::reiheIndex).nurGanzzahl();
        s.feld("slotIndex", &E::slotIndex).nurGanzzahl();
        s.feld("teGroesse", &E::teGroesse).nurGanzzahl().standardAus([](const E &e) {
            return E::standardTeGroesse(e.typ);
        });
        s.feld("istPflicht", &E::istPflicht);
        s.feld<json::Json, json::Objekt>("parameter", &E::parameter);
        s.extras(&E::extras);
        return s;
    }();
    return s;
}
