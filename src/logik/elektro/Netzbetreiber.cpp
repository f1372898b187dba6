#include "logik/elektro/Netzbetreiber.h"

using namespace Qt::StringLiterals;

namespace elektro {

namespace {

// where Stromnetz Berlin takes feed-in registrations
const QString berlinEinspeisePortal = u"https://www.stromnetz.berlin/netzanschluss"_s;

} // namespace

const QList<NetzbetreiberDaten> &netzbetreiber()
{
    using N = HakNennstrom;
    using Z = ZaehlerTyp;
    static const QList<NetzbetreiberDaten> tabelle = [] {
        const QList<N> haushalt {N::a35, N::a50, N::a63};
        const QList<Z> nurEhz {Z::ehz};
        const QList<Z> beide {Z::ehz, Z::dreiPunkt};
        return QList<NetzbetreiberDaten> {
            {u"netze_bw"_s,
             u"Netze BW"_s,
             u"Baden-Württemberg"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             nurEhz,
             u"TAB BW 2019 + Ergänzungen 2023"_s,
             25,
             u"PV-Anlage: Anmeldung über Netze-BW-Portal. Einspeiseschutz nach VDE-AR-N 4105 "
             "erforderlich."_s},
            {u"enbw_odr"_s,
             u"EnBW ODR"_s,
             u"Baden-Württemberg (Ost)"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             nurEhz,
             u"TAB BW 2019"_s,
             25,
             std::nullopt},
            {u"bayernwerk"_s,
             u"Bayernwerk Netz"_s,
             u"Bayern"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             nurEhz,
             u"TAB 2019 + Bayernwerk-Ergänzungen"_s,
             25,
             u"PV-Anlage: Inbetriebsetzungsprotokoll über Bayernwerk-Portal. NA-Schutz nach "
             "VDE-AR-N 4105 zwingend."_s},
            {u"westnetz"_s,
             u"Westnetz (E.ON)"_s,
             u"NRW, Niedersachsen, Hessen"_s,
             haushalt,
             12.0,
             SpdTyp::typ2,
             beide,
             u"TAB NS Westnetz 2019"_s,
             25,
             std::nullopt},
            {u"ewe_netz"_s,
             u"EWE Netz"_s,
             u"Bremen, Niedersachsen, NW-Deutschland"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             nurEhz,
             u"TAB NS EWE Netz 2024"_s,
             25,
             u"EWE: PV-Anmeldung über EWE-Netz-Portal. Zweirichtungszähler (bidirektional) bei "
             "Einspeisung Pflicht."_s},
            {u"stromnetz_berlin"_s,
             u"Stromnetz Berlin"_s,
             u"Berlin"_s,
             haushalt,
             12.0,
             SpdTyp::typ2,
             beide,
             u"TAB NS Nord 2019 (Berlin)"_s,
             35,
             u"Stromnetz Berlin: Einspeiseanmeldung über "_s + berlinEinspeisePortal
                 + u". Besonderheit: Zählerschrank muss für bidirektionalen Zähler vorbereitet "
                   "sein."_s},
            {u"hanse_werk"_s,
             u"HanseWerk Netz"_s,
             u"Schleswig-Holstein, Hamburg"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             nurEhz,
             u"TAB 2019"_s,
             25,
             std::nullopt},
            {u"e_dis"_s,
             u"E.DIS Netz (E.ON)"_s,
             u"Brandenburg, MV, Sachsen, Sachsen-Anhalt, Thüringen"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             nurEhz,
             u"TAB 2019"_s,
             25,
             std::nullopt},
            {u"pfalzwerke"_s,
             u"Pfalzwerke Netz"_s,
             u"Rheinland-Pfalz"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             nurEhz,
             u"TAB 2019"_s,
             25,
             std::nullopt},
            {u"mitnetz"_s,
             u"MITNETZ Strom (E.ON)"_s,
             u"Sachsen, Sachsen-Anhalt, Thüringen"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             nurEhz,
             u"TAB 2019"_s,
             25,
             std::nullopt},
            {u"sonstiger_100a"_s,
             u"Sonstiger (Gewerbe/Industrie)"_s,
             u"Bundesweit – Gewerbe/Industrie"_s,
             {N::a35, N::a50, N::a63, N::a100},
             10.0,
             SpdTyp::typ1und2,
             beide,
             u"BDEW TAB 2019 (Gewerbe)"_s,
             35,
             u"Gewerbe/Industrie: PV-Anmeldung und Einspeisemanagement nach VDE-AR-N 4110 "
             "(Mittelspannung ggf. relevant). Zweirichtungszähler und "
             "Blindleistungskompensation prüfen."_s},
            {u"sonstiger"_s,
             u"Sonstiger / Unbekannt"_s,
             u"Bundesweit (BDEW-Standard)"_s,
             haushalt,
             14.0,
             SpdTyp::typ2,
             beide,
             u"BDEW TAB 2019"_s,
             25,
             std::nullopt},
        };
    }();
    return tabelle;
}

const NetzbetreiberDaten &bdewStandard()
{
    return netzbetreiber().last();
}

const NetzbetreiberDaten *netzbetreiberById(const std::optional<QString> &id)
{
    if (!id)
        return nullptr;
    for (const auto &b : netzbetreiber())
        if (b.id == *id)
            return &b;
    return nullptr;
}

HakKonfiguration netzbetreiberAnwenden(const HakKonfiguration &konfiguration,
                                       const NetzbetreiberDaten &betreiber)
{
    HakKonfiguration k = konfiguration;
    k.netzbetreiberId = betreiber.id;
    if (!betreiber.nennstroeme.contains(k.nennstrom) && !betreiber.nennstroeme.isEmpty())
        k.nennstrom = betreiber.nennstroeme.first();
    // the enum's order is the order of strength
    if (int(betreiber.spdTyp) > int(k.spdTyp))
        k.spdTyp = betreiber.spdTyp;
    if (!betreiber.zaehlerTypen.contains(k.zaehlerTyp) && !betreiber.zaehlerTypen.isEmpty())
        k.zaehlerTyp = betreiber.zaehlerTypen.first();
    return k;
}

} // namespace elektro
