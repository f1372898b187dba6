#include "models/firma/EinladungModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"

using namespace Qt::StringLiterals;

const NamensTabelle<EinladungTyp> &namensTabelle(EinladungTyp)
{
    using T = EinladungTyp;
    static const EnumTabelle<T> t {{enumWert<T::projekt>}, {enumWert<T::kunde>}};
    return t.namen();
}

const NamensTabelle<ZugriffsLevel> &namensTabelle(ZugriffsLevel)
{
    using T = ZugriffsLevel;
    static const EnumTabelle<T> t {{enumWert<T::lesen>}, {enumWert<T::vollzugriff>}};
    return t.namen();
}

const NamensTabelle<EinladungStatus> &namensTabelle(EinladungStatus)
{
    using T = EinladungStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::ausstehend>}, {enumWert<T::angenommen>}, {enumWert<T::abgelehnt>}};
    return t.namen();
}

const json::Schema<EinladungModel> &jsonSchema(const EinladungModel *)
{
    using E = EinladungModel;
    using Zeit = std::optional<QDateTime>;
    // A text that is no date reads as none; the reader then stamps its own time. Written with
    // its zone: the inviter and the invited may sit in other zones, and the company server reads
    // a text without one as UTC. Texts of earlier builds, without zone, still read as local time.
    using LokaleZeit =
        json::OptionaleIsoZeit<json::isoLokal | json::isoUngueltigBeiFehler | json::isoMitZone>;
    static const auto s = json::mitRest<E>([](json::Schema<E> &s) {
        s.feld("id", &E::id).standardAus([](const E &) { return ids::uuid(); });
        s.feld("typ", &E::typ).unbekannt(EinladungTyp::projekt);
        s.feld("ressourceId", &E::ressourceId);
        s.feld("ressourceName", &E::ressourceName);
        s.feld("eingeladenVonUid", &E::eingeladenVonUid);
        s.feld("eingeladenVonName", &E::eingeladenVonName);
        s.feld("eingeladenVonEmail", &E::eingeladenVonEmail);
        s.feld("empfaengerEmail", &E::empfaengerEmail);
        s.feld("empfaengerUid", &E::empfaengerUid);
        s.feld("zugriffsLevel", &E::zugriffsLevel).unbekannt(ZugriffsLevel::lesen);
        s.feld("status", &E::status).unbekannt(EinladungStatus::ausstehend);
        s.feld<Zeit, LokaleZeit>("erstelltAm", &E::erstelltAm);
        s.feld<Zeit, LokaleZeit>("beantwortetAm", &E::beantwortetAm);
    });
    return s;
}

namespace firma {

QString sammlungVon(EinladungTyp typ)
{
    return typ == EinladungTyp::kunde ? u"kunden"_s : u"projekte"_s;
}

QString titelWort(EinladungTyp typ)
{
    return typ == EinladungTyp::kunde ? u"Kunden"_s : u"Projekt"_s;
}

} // namespace firma
