#include "models/belege/EingangsRechnungModel.h"

#include "kern/EnumTabelle.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegSchemaFelder.h"
#include "models/belege/EingangsbelegFelder.h"

using namespace Qt::StringLiterals;

namespace {

// When it was released for payment and paid: what the accountant's batch books by month and
// other devices and the cloud's rules compare. Written with the zone; a stored text without one
// still reads as local time, as it always did.
using EingangBuchungsZeit = json::OptionaleIsoZeit<belegschema::zeitform | json::isoMitZone>;

const EnumTabelle<EingangsRechnungStatus> &statusTabelle()
{
    using T = EingangsRechnungStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::entwurf>, u"Entwurf"_s},
        {enumWert<T::erfasst>, u"Erfasst"_s},
        {enumWert<T::freigegeben>, u"Zur Zahlung freigegeben"_s},
        {enumWert<T::teilbezahlt>, u"Teilbezahlt"_s},
        {enumWert<T::bezahlt>, u"Bezahlt"_s},
        {enumWert<T::mitSkonto>, u"Bezahlt mit Skonto"_s},
        {enumWert<T::mahnstufe1>, u"Mahnung Stufe 1"_s},
        {enumWert<T::mahnstufe2>, u"Mahnung Stufe 2"_s},
        {enumWert<T::mahnstufe3>, u"Mahnung Stufe 3"_s},
        {enumWert<T::storniert>, u"Storniert"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<EingangsRechnungStatus> &namensTabelle(EingangsRechnungStatus)
{
    return statusTabelle().namen();
}

QString bezeichnung(EingangsRechnungStatus wert)
{
    return statusTabelle().bezeichnung(wert);
}

EingangsRechnungModel EingangsRechnungModel::entwurf(const QString &lieferantId,
                                                     const QDateTime &jetzt)
{
    return belegschema::lieferantenEntwurf(
        lieferantId, jetzt, &EingangsRechnungModel::rechnungsdatum);
}

namespace eingangsrechnung {

const QList<EingangsRechnungStatus> &alleStatus()
{
    static const QList<EingangsRechnungStatus> l = belegschema::werteVon(statusTabelle());
    return l;
}

bool istOffen(EingangsRechnungStatus s)
{
    return s != EingangsRechnungStatus::bezahlt && s != EingangsRechnungStatus::mitSkonto
        && s != EingangsRechnungStatus::storniert;
}

bool istAbgeschlossen(EingangsRechnungStatus s)
{
    return !istOffen(s);
}

} // namespace eingangsrechnung

const json::Schema<EingangsRechnungModel> &jsonSchema(const EingangsRechnungModel *)
{
    using A = EingangsRechnungModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::EingangsFelder<A> f {{s}};
        const auto buchungsZeit = [&s](const char *name, std::optional<QDateTime> A::*feld) {
            s.feld<std::optional<QDateTime>, EingangBuchungsZeit>(name, feld);
        };
        f.nummern("lieferantenRechnungsnummer", &A::lieferantenRechnungsnummer);
        f.text("lieferantId", &A::lieferantId);
        f.text("lieferantenname", &A::lieferantenname);
        f.text("lieferantenAdresse", &A::lieferantenAdresse);
        f.text("lieferantenKundennummer", &A::lieferantenKundennummer);
        f.text("lieferantenUstId", &A::lieferantenUstId);
        f.ganz("lieferantenKreditorenkonto", &A::lieferantenKreditorenkonto);
        f.bestellung();
        f.liste("bestellLieferungIds", &A::bestellLieferungIds);
        f.text("projektId", &A::projektId);
        f.daten("rechnungsdatum", &A::rechnungsdatum);
        f.optZeit("leistungsdatum", &A::leistungsdatum);
        f.optZeit("faelligAm", &A::faelligAm);
        f.optZeit("skontoFristAm", &A::skontoFristAm);
        f.summen();
        f.ganz("netto19InCent", &A::netto19InCent);
        f.ganz("mwst19InCent", &A::mwst19InCent);
        f.ganz("netto7InCent", &A::netto7InCent);
        f.ganz("mwst7InCent", &A::mwst7InCent);
        f.ganz("netto0InCent", &A::netto0InCent);
        f.skonto();
        f.ganz("skontoBetragInCent", &A::skontoBetragInCent);
        s.feld("status", &A::status).sonst(EingangsRechnungStatus::entwurf);
        buchungsZeit("bezahltAm", &A::bezahltAm);
        f.ganz("bezahlterBetragInCent", &A::bezahlterBetragInCent);
        f.flag("mitSkontoGezahlt", &A::mitSkontoGezahlt);
        f.ganz("mahnstufeLieferant", &A::mahnstufeLieferant);
        f.optZeit("letzteMahnungAm", &A::letzteMahnungAm);
        f.ablage();
        f.text("interneNotiz", &A::interneNotiz);
        f.text("mahnSperreGrund", &A::mahnSperreGrund);
        f.flag("mahnSperre", &A::mahnSperre);
        f.stempel();
        f.text("erfasstVon", &A::erfasstVon);
        f.text("freigegebenVon", &A::freigegebenVon);
        buchungsZeit("freigegebenAm", &A::freigegebenAm);
        f.text("eigentuemerId", &A::eigentuemerId);
        f.text("lizenzSchluessel", &A::lizenzSchluessel);
        f.freigaben();
        f.restEingang(&A::rechnungsdatum);
    });
    return s;
}
