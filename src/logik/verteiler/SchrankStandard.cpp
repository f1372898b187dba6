#include "logik/verteiler/SchrankStandard.h"

using namespace Qt::StringLiterals;

namespace verteiler {

std::optional<SchrankStandardArtikel> schrankStandardFuer(SchaltschrankElementTyp typ)
{
    using T = SchaltschrankElementTyp;
    switch (typ) {
    case T::lssB6:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B6"_s,
                                       u"2CDS251001R0065"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 6A, 6kA"_s};
    case T::lssB10:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B10"_s,
                                       u"2CDS251001R0105"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 10A, 6kA"_s};
    case T::lssB13:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B13"_s,
                                       u"2CDS251001R0135"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 13A, 6kA"_s};
    case T::lssB16:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B16"_s,
                                       u"2CDS251001R0165"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 16A, 6kA"_s};
    case T::lssB20:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B20"_s,
                                       u"2CDS251001R0205"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 20A, 6kA"_s};
    case T::lssB25:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B25"_s,
                                       u"2CDS251001R0255"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 25A, 6kA"_s};
    case T::lssB32:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B32"_s,
                                       u"2CDS251001R0325"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 32A, 6kA"_s};
    case T::lssB40:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B40"_s,
                                       u"2CDS251001R0405"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 40A, 6kA"_s};
    case T::lssB50:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B50"_s,
                                       u"2CDS251001R0505"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 50A, 6kA"_s};
    case T::lssB63:
        return SchrankStandardArtikel {u"ABB"_s,
                                       u"S201-B63"_s,
                                       u"2CDS251001R0635"_s,
                                       u"LS-Schalter 1-polig, B-Charakteristik 63A, 6kA"_s};
    case T::fiLs2pol:
        return SchrankStandardArtikel {
            u"Hager"_s, u"ADC916D"_s, QString(), u"FI/LS-Kombi 2-polig, B16A, 30mA, Typ A"_s};
    case T::fiLs4pol:
        return SchrankStandardArtikel {
            u"Hager"_s, u"ADC940D"_s, QString(), u"FI/LS-Kombi 4-polig, B16A, 30mA, Typ A"_s};
    case T::fi2pol:
        return SchrankStandardArtikel {
            u"Hager"_s, u"CDA240D"_s, QString(), u"FI-Schutzschalter 2-polig, 40A, 30mA, Typ A"_s};
    case T::fi4pol:
        return SchrankStandardArtikel {
            u"Hager"_s, u"CDA440D"_s, QString(), u"FI-Schutzschalter 4-polig, 40A, 30mA, Typ A"_s};
    case T::afdd16A:
        return SchrankStandardArtikel {
            u"Hager"_s, u"ARC900D"_s, QString(), u"AFDD Brandschutzschalter, hinter LS, 16A"_s};
    case T::afddLsB16:
        return SchrankStandardArtikel {
            u"Hager"_s, u"AFC916D"_s, QString(), u"AFDD + LS B16 kombiniert (2 TE)"_s};
    case T::afddLsFiB16:
        return SchrankStandardArtikel {
            u"Hager"_s, u"ADA916D"_s, QString(), u"AFDD + LS B16 + FI 30mA kombiniert (2 TE)"_s};
    case T::sls35:
        return SchrankStandardArtikel {
            u"F-Tronic"_s, u"SHU3-35E-EE"_s, QString(), u"SLS 3-polig, 35A, E-Charakteristik"_s};
    case T::sls50:
        return SchrankStandardArtikel {
            u"F-Tronic"_s, u"SHU3-50E-EE"_s, QString(), u"SLS 3-polig, 50A, E-Charakteristik"_s};
    case T::sls63:
        return SchrankStandardArtikel {
            u"F-Tronic"_s, u"SHU3-63E-EE"_s, QString(), u"SLS 3-polig, 63A, E-Charakteristik"_s};
    case T::sls80:
        return SchrankStandardArtikel {
            u"F-Tronic"_s, u"SHU3-80E-EE"_s, QString(), u"SLS 3-polig, 80A, E-Charakteristik"_s};
    case T::sls100:
        return SchrankStandardArtikel {
            u"F-Tronic"_s, u"SHU3-100E-EE"_s, QString(), u"SLS 3-polig, 100A, E-Charakteristik"_s};
    case T::spd2pol:
        return SchrankStandardArtikel {
            u"DEHN"_s, u"DG M TN 275"_s, QString(), u"ÜSS Typ 2 für TN-Netze, 2-polig"_s};
    case T::spd3pol:
        return SchrankStandardArtikel {
            u"DEHN"_s, u"DG M TNS 275"_s, QString(), u"ÜSS Typ 2 für TN-S-Netze, 3-polig"_s};
    case T::ussTyp1:
        return SchrankStandardArtikel {
            u"DEHN"_s, u"DV M TNS 255"_s, QString(), u"ÜSS Typ 1 (Grobschutz), TN-S, B+C"_s};
    case T::ussTyp2:
        return SchrankStandardArtikel {
            u"DEHN"_s, u"DG M TNS 275"_s, QString(), u"ÜSS Typ 2 (Mittelschutz), TN-S"_s};
    case T::ussTyp1und2:
        return SchrankStandardArtikel {
            u"DEHN"_s, u"DSH TNS 255"_s, QString(), u"ÜSS Typ 1+2 kombiniert, TN-S"_s};
    case T::daliPsu:
        return SchrankStandardArtikel {u"Tridonic"_s,
                                       u"LP01 16W DALI"_s,
                                       QString(),
                                       u"DALI-Bus-Versorgung 16W (250mA Bus-Strom)"_s};
    case T::knxPsu:
        return SchrankStandardArtikel {
            u"MDT"_s, u"STC-640.03"_s, QString(), u"KNX-Spannungsversorgung 640mA mit Diagnose"_s};
    case T::daliKnxGateway:
        return SchrankStandardArtikel {u"MDT"_s,
                                       u"SCN-DA641.04"_s,
                                       QString(),
                                       u"DALI Control 64 Pro — KNX/DALI-Gateway 64 EVGs"_s};
    case T::knxSchaltaktor:
        return SchrankStandardArtikel {
            u"MDT"_s, u"AKK-04UP.03"_s, QString(), u"KNX Schaltaktor 4-fach 16A"_s};
    case T::knxJalousieAktor4fach:
        return SchrankStandardArtikel {
            u"MDT"_s, u"JAL-0410D.02"_s, QString(), u"KNX Jalousieaktor 4-fach 10A"_s};
    case T::knxJalousieAktor8fach:
        return SchrankStandardArtikel {
            u"MDT"_s, u"JAL-0810D.02"_s, QString(), u"KNX Jalousieaktor 8-fach 10A"_s};
    case T::knxHeizungsaktor6fach:
        return SchrankStandardArtikel {u"MDT"_s,
                                       u"AKH-0600.03"_s,
                                       QString(),
                                       u"KNX Heizungsaktor 6-fach für FBH-Stellantriebe"_s};
    case T::knxHeizungsaktor12fach:
        return SchrankStandardArtikel {u"MDT"_s,
                                       u"AKH-1200.03"_s,
                                       QString(),
                                       u"KNX Heizungsaktor 12-fach für FBH-Stellantriebe"_s};
    case T::zweirichtungsZaehler:
        return SchrankStandardArtikel {u"EMH"_s,
                                       u"eHZ Zweirichtung"_s,
                                       QString(),
                                       u"eHZ-Zähler mit Bezug + Lieferung (PV-Anlagen)"_s};
    case T::naSchutz:
        return SchrankStandardArtikel {
            u"ENTES"_s, u"MPR-49"_s, QString(), u"NA-Schutz für PV nach VDE-AR-N 4105"_s};
    case T::apzFeld:
        return SchrankStandardArtikel {u"F-Tronic"_s,
                                       u"APZ-Feld V17APZ"_s,
                                       QString(),
                                       u"APZ-Anschlussraum für intelligente Messsysteme"_s};
    default:
        return std::nullopt;
    }
}

} // namespace verteiler
