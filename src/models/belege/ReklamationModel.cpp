#include "models/belege/ReklamationModel.h"

#include "kern/EnumTabelle.h"
#include "kern/json/Schema.h"
#include "models/belege/BelegSchemaFelder.h"
#include "models/belege/RueckgabeSchema.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const EnumTabelle<ReklamationStatus, quint32> &belegTabelle(ReklamationStatus)
{
    using T = ReklamationStatus;
    static const EnumTabelle<T, quint32> t {
        {enumWert<T::eingegangen>, u"Eingegangen"_s, 0xFFE74C3Cu},
        {enumWert<T::inBearbeitung>, u"In Bearbeitung"_s, 0xFFF39C12u},
        {enumWert<T::erledigt>, u"Erledigt"_s, 0xFF2ECC71u},
        // white at 38 % and 24 %
        {enumWert<T::abgelehnt>, u"Abgelehnt"_s, 0x61FFFFFFu},
        {enumWert<T::archiviert>, u"Archiviert"_s, 0x3DFFFFFFu},
    };
    return t;
}

const EnumTabelle<ReklamationGrund> &belegTabelle(ReklamationGrund)
{
    using T = ReklamationGrund;
    static const EnumTabelle<T> t {
        {enumWert<T::mangel>, u"Mangel / Defekt"_s},
        {enumWert<T::falschlieferung>, u"Falschlieferung"_s},
        {enumWert<T::transportSchaden>, u"Transport-Schaden"_s},
        {enumWert<T::garantie>, u"Garantie / Gewährleistung"_s},
        {enumWert<T::zuVielGeliefert>, u"Zu viel geliefert"_s},
        {enumWert<T::zuWenigGeliefert>, u"Zu wenig geliefert"_s},
        {enumWert<T::qualitaet>, u"Qualitäts-Mangel"_s},
        {enumWert<T::sonstiges>, u"Sonstiges"_s},
    };
    return t;
}

const EnumTabelle<ReklamationLoesung> &belegTabelle(ReklamationLoesung)
{
    using T = ReklamationLoesung;
    static const EnumTabelle<T> t {
        {enumWert<T::offen>, u"Offen"_s},
        {enumWert<T::tausch>, u"Tausch / Ersatzlieferung"_s},
        {enumWert<T::reparatur>, u"Reparatur"_s},
        {enumWert<T::gutschrift>, u"Gutschrift"_s},
        {enumWert<T::nachlieferung>, u"Nachlieferung"_s},
        {enumWert<T::abgewiesen>, u"Abgewiesen"_s},
    };
    return t;
}

const EnumTabelle<ReklamationAuszahlungArt> &belegTabelle(ReklamationAuszahlungArt)
{
    using T = ReklamationAuszahlungArt;
    // `extern` is a keyword, so the value is spelled with a trailing underscore in code only.
    static const EnumTabelle<T> t {
        {EnumName<T> {T::extern_, "extern"}, u"Geld zurück"_s},
        {enumWert<T::intern>, u"Intern verrechnen"_s},
    };
    return t;
}

const EnumTabelle<ReklamationKorrekturPfad> &belegTabelle(ReklamationKorrekturPfad)
{
    using T = ReklamationKorrekturPfad;
    static const EnumTabelle<T> t {
        {enumWert<T::offen>, u"Offen"_s},
        {enumWert<T::kompletStorno>, u"Komplett-Storno + Neuausstellung"_s},
        {enumWert<T::positionStundung>, u"Position-Stundung in Korrektur-Rechnung"_s},
    };
    return t;
}

int ReklamationModel::offeneAnzahl() const
{
    return static_cast<int>(
        std::count_if(positionen.cbegin(), positionen.cend(), [](const ReklamationPosition &p) {
            return !p.erledigt;
        }));
}

namespace reklamation {

quint32 farbe(ReklamationStatus s)
{
    return belegTabelle(s).daten(s);
}

} // namespace reklamation

const json::Schema<ReklamationPosition> &jsonSchema(const ReklamationPosition *)
{
    using P = ReklamationPosition;
    static const auto s = rueckgabeschema::zeile<P>([](const belegschema::Felder<P> &f) {
        rueckgabeschema::ware(f);
        f.ganz("vkProEinheitInCent", &P::vkProEinheitInCent);
        f.s.feld("grund", &P::grund).sonst(ReklamationGrund::sonstiges);
        f.s.feld("loesung", &P::loesung).sonst(ReklamationLoesung::offen);
        f.flag("erledigt", &P::erledigt);
        f.s.feld("ersatzMenge", &P::ersatzMenge).sonst({});
    });
    return s;
}

const json::Schema<ReklamationModel> &jsonSchema(const ReklamationModel *)
{
    using A = ReklamationModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::Felder<A> f {s};
        rueckgabeschema::anfang<&A::bezugAuftragId,
                                &A::bezugAuftragsnummer,
                                &A::bezugLieferscheinId,
                                &A::bezugLieferscheinnummer,
                                &A::bezugRechnungId,
                                &A::bezugRechnungsnummer>(f);
        f.optText("kundeId", &A::kundeId);
        f.text("kundennummer", &A::kundennummer);
        f.kopf("kundenname", "kundenTelefon");
        rueckgabeschema::stand<&A::eingegangenAm, &A::bearbeitetAm>(f);
        s.feld("hauptloesung", &A::hauptloesung).sonst(ReklamationLoesung::offen);
        s.feld("auszahlungArt", &A::auszahlungArt).sonst(ReklamationAuszahlungArt::extern_);
        s.feld("korrekturPfad", &A::korrekturPfad).sonst(ReklamationKorrekturPfad::offen);
        // true only for the integer 1 or true: a text "1" is no stored flag
        f.flag("bezugRechnungBezahltSnapshot", &A::bezugRechnungBezahltSnapshot);
        rueckgabeschema::texte(f);
        belegschema::eigeneTexte<&A::folgeGutschriftId,
                                 &A::folgeStornoRechnungId,
                                 &A::folgeKorrekturRechnungId,
                                 &A::folgeLieferscheinId,
                                 &A::folgeRetoureId>(f);
        rueckgabeschema::ende(f);
        f.rest();
    });
    return s;
}
