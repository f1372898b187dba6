#include "models/belege/RetoureModel.h"

#include "kern/EnumTabelle.h"
#include "kern/json/Schema.h"
#include "models/belege/BelegSchemaFelder.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RueckgabeSchema.h"

using namespace Qt::StringLiterals;

const EnumTabelle<RetoureStatus, quint32> &belegTabelle(RetoureStatus)
{
    using T = RetoureStatus;
    static const EnumTabelle<T, quint32> t {
        // white at 54 %
        {enumWert<T::entwurf>, u"Entwurf"_s, 0x8AFFFFFFu},
        {enumWert<T::versendet>, u"Versendet"_s, 0xFF00ACC1u},
        {enumWert<T::akzeptiert>, u"Akzeptiert"_s, 0xFF2ECC71u},
        {enumWert<T::abgelehnt>, u"Abgelehnt"_s, 0xFFE74C3Cu},
        {enumWert<T::gutschriftErhalten>, u"Gutschrift erhalten"_s, 0xFF2ECC71u},
        {enumWert<T::erledigt>, u"Erledigt"_s, 0xFF27AE60u},
        // white at 24 %
        {enumWert<T::archiviert>, u"Archiviert"_s, 0x3DFFFFFFu},
    };
    return t;
}

// The reasons a return shares with the complaint it is often made from read as the
// complaint names them; only our own ordering error is the return's alone.
const EnumTabelle<RetoureGrund> &belegTabelle(RetoureGrund)
{
    using T = RetoureGrund;
    using R = ReklamationGrund;
    static const EnumTabelle<T> t {
        {enumWert<T::mangel>, bezeichnung(R::mangel)},
        {enumWert<T::falschlieferung>, bezeichnung(R::falschlieferung)},
        {enumWert<T::transportSchaden>, bezeichnung(R::transportSchaden)},
        {enumWert<T::garantie>, bezeichnung(R::garantie)},
        {enumWert<T::zuVielGeliefert>, bezeichnung(R::zuVielGeliefert)},
        {enumWert<T::qualitaet>, bezeichnung(R::qualitaet)},
        {enumWert<T::fehlbestellung>, u"Fehlbestellung (unsere Schuld)"_s},
        {enumWert<T::sonstiges>, bezeichnung(R::sonstiges)},
    };
    return t;
}

namespace retoure {

quint32 farbe(RetoureStatus s)
{
    return belegTabelle(s).daten(s);
}

bool istOffen(RetoureStatus s)
{
    return s != RetoureStatus::erledigt && s != RetoureStatus::archiviert
        && s != RetoureStatus::abgelehnt;
}

QList<RetoureSchritt> schritteAb(RetoureStatus s)
{
    using S = RetoureStatus;
    using M = RetoureModel;
    static const QList<RetoureSchritt> alle = {
        {S::entwurf, u"Versenden"_s, u"send"_s, 0xFFE74C3C, S::versendet, &M::versendetAm},
        {S::versendet, u"Akzeptiert"_s, u"thumb_up"_s, 0xFF2ECC71, S::akzeptiert, &M::bestaetigtAm},
        {S::versendet, u"Abgelehnt"_s, u"thumb_down"_s, 0xFFE74C3C, S::abgelehnt, nullptr},
        {S::akzeptiert,
         u"Gutschrift erhalten"_s,
         u"payments"_s,
         0xFF2ECC71,
         S::gutschriftErhalten,
         &M::gutschriftErhaltenAm},
        {S::gutschriftErhalten, u"Erledigt"_s, u"check"_s, 0xFF27AE60, S::erledigt, &M::erledigtAm},
    };
    QList<RetoureSchritt> l;
    for (const RetoureSchritt &r : alle)
        if (r.von == s)
            l << r;
    return l;
}

} // namespace retoure

const json::Schema<RetourePosition> &jsonSchema(const RetourePosition *)
{
    using P = RetourePosition;
    static const auto s = rueckgabeschema::zeile<P>([](const belegschema::Felder<P> &f) {
        f.text("herstellerArtNr", &P::herstellerArtNr);
        f.text("ean", &P::ean);
        f.text("lieferantenArtikelnummer", &P::lieferantenArtikelnummer);
        rueckgabeschema::ware(f);
        f.s.feld("grund", &P::grund).sonst(RetoureGrund::sonstiges);
        f.flag("erledigt", &P::erledigt);
    });
    return s;
}

const json::Schema<RetoureModel> &jsonSchema(const RetoureModel *)
{
    using A = RetoureModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::Felder<A> f {s};
        rueckgabeschema::anfang<&A::bezugBestellungId,
                                &A::bezugBestellnummer,
                                &A::bezugWareneingangId,
                                &A::bezugWareneingangsnummer,
                                &A::bezugReklamationId,
                                &A::bezugReklamationsnummer>(f);
        f.lieferant();
        rueckgabeschema::stand<&A::versendetAm, &A::bestaetigtAm, &A::gutschriftErhaltenAm>(f);
        f.text("erhalteneGutschriftNummer", &A::erhalteneGutschriftNummer);
        f.ganz("erhaltenerGutschriftBetragInCent", &A::erhaltenerGutschriftBetragInCent);
        rueckgabeschema::texte(f);
        rueckgabeschema::ende(f);
        s.feld("gebuchtePositionIds", &A::gebuchtePositionIds).sonst({});
        f.rest();
    });
    return s;
}
