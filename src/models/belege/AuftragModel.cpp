#include "models/belege/AuftragModel.h"

#include "kern/EigeneNamen.h"
#include "kern/EnumTabelle.h"
#include "kern/Geld.h"
#include "kern/json/Schema.h"
#include "models/belege/BelegSchemaFelder.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<AuftragStatus> &auftragStatusTabelle()
{
    using T = AuftragStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::entwurf>, u"Entwurf"_s},
        {enumWert<T::bestaetigt>, u"Bestätigt"_s},
        {enumWert<T::inAusfuehrung>, u"In Ausführung"_s},
        {enumWert<T::geliefert>, u"Geliefert"_s},
        {enumWert<T::abgerechnet>, u"Abgerechnet"_s},
        {enumWert<T::storniert>, u"Storniert"_s},
        {enumWert<T::archiviert>, u"Archiviert"_s},
    };
    return t;
}

const EnumTabelle<AuftragBestelltyp> &bestelltypTabelle()
{
    using T = AuftragBestelltyp;
    static const EnumTabelle<T> t {
        {enumWert<T::standard>, u"Standard (Lieferung + Service)"_s},
        {enumWert<T::nurLieferung>, u"Nur Lieferung"_s},
        {enumWert<T::nurDienstleistung>, u"Dienstleistung / Wartung"_s},
        {enumWert<T::bauleistung>, u"Bauleistung (§13b)"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<AuftragStatus> &namensTabelle(AuftragStatus)
{
    return auftragStatusTabelle().namen();
}

const NamensTabelle<AuftragPositionsTyp> &namensTabelle(AuftragPositionsTyp)
{
    return eigeneNamenBis<AuftragPositionsTyp::zwischensumme>();
}

const NamensTabelle<AuftragBestelltyp> &namensTabelle(AuftragBestelltyp)
{
    return bestelltypTabelle().namen();
}

QString bezeichnung(AuftragBestelltyp wert)
{
    return bestelltypTabelle().bezeichnung(wert);
}

QString bezeichnung(AuftragStatus wert)
{
    return auftragStatusTabelle().bezeichnung(wert);
}

namespace auftragstatus {

std::optional<AuftragStatus> naechster(AuftragStatus s)
{
    switch (s) {
    case AuftragStatus::entwurf:
        return AuftragStatus::bestaetigt;
    case AuftragStatus::bestaetigt:
        return AuftragStatus::inAusfuehrung;
    case AuftragStatus::inAusfuehrung:
        return AuftragStatus::geliefert;
    case AuftragStatus::geliefert:
        return AuftragStatus::abgerechnet;
    case AuftragStatus::abgerechnet:
    case AuftragStatus::storniert:
    case AuftragStatus::archiviert:
        break;
    }
    return std::nullopt;
}

bool aenderbar(AuftragStatus s)
{
    return s == AuftragStatus::entwurf || s == AuftragStatus::bestaetigt
        || s == AuftragStatus::inAusfuehrung || s == AuftragStatus::geliefert;
}

bool lieferbar(AuftragStatus s)
{
    return s == AuftragStatus::bestaetigt || s == AuftragStatus::inAusfuehrung
        || s == AuftragStatus::geliefert || s == AuftragStatus::abgerechnet;
}

void schritt(AuftragModel &auftrag, AuftragStatus neu, const QDateTime &jetzt)
{
    auftrag.status = neu;
    if (neu == AuftragStatus::bestaetigt && !auftrag.bestaetigtAm)
        auftrag.bestaetigtAm = jetzt;
    if (neu == AuftragStatus::geliefert && !auftrag.geliefertAm)
        auftrag.geliefertAm = jetzt;
}

} // namespace auftragstatus

bool AuftragPosition::istLeerSkelett() const
{
    // A priced line without a text is still billed: dropping it would lose money silently.
    // the amounts first: a list asks this of every line of thousands of orders
    return vkProEinheitInCent == 0 && portoFrachtInCent == 0 && traegtBetrag() && ohneArtikel()
        && quellArtikelnummer.isEmpty() && artikelNummer.isEmpty()
        && bezeichnung.trimmed().isEmpty();
}

qint64 AuftragPosition::gesamtSummeInCent() const
{
    if (!traegtBetrag() || istLeerSkelett() || storniert || istNaturalrabatt)
        return 0;
    return geld::mal(vkProEinheitInCent, menge) + portoFrachtInCent;
}

const json::Schema<AuftragPosition> &jsonSchema(const AuftragPosition *)
{
    using P = AuftragPosition;
    static const auto s = json::mitRest<P>([](json::Schema<P> &s) {
        const belegschema::Felder<P> f {s};
        f.id();
        s.feld("typ", &P::typ).sonst(AuftragPositionsTyp::uebernommen);
        s.feld("kategorie", &P::kategorie).sonst(AngebotKategorie::sonstiges);
        f.ganz("positionsNummer", &P::positionsNummer);
        f.text("artikelNummer", &P::artikelNummer);
        f.ware();
        f.ganz("ekProEinheitInCent", &P::ekProEinheitInCent);
        f.ganz("vkProEinheitInCent", &P::vkProEinheitInCent);
        f.zahl("aufschlagProzent", &P::aufschlagProzent, 0.0);
        f.ganz("portoFrachtInCent", &P::portoFrachtInCent);
        f.text("quellArtikelnummer", &P::quellArtikelnummer);
        f.flag("istNaturalrabatt", &P::istNaturalrabatt);
        f.notizen<BelegNotizAltform::auftrag>("notizen", &P::notizen);
        f.text("lieferantId", &P::lieferantId);
        f.text("bevorzugterZugangId", &P::bevorzugterZugangId);
        f.verpackung();
        f.flag("storniert", &P::storniert);
        f.text("stornoGrund", &P::stornoGrund);
    });
    return s;
}

const json::Schema<AuftragModel> &jsonSchema(const AuftragModel *)
{
    using A = AuftragModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::Felder<A> f {s};
        f.kundenKopf("kundenTelefon");
        f.optZeit("bestaetigtAm", &A::bestaetigtAm);
        s.feld("status", &A::status).sonst(AuftragStatus::entwurf);
        s.feld("bestelltyp", &A::bestelltyp).sonst(AuftragBestelltyp::standard);
        f.positionen("positionen", &A::positionen);
        f.text("referenzAngebotId", &A::referenzAngebotId);
        f.text("referenzAngebotsnummer", &A::referenzAngebotsnummer);
        f.kopf("einleitungsText", "liefertermin");
        f.optZeit("geliefertAm", &A::geliefertAm);
        f.kopf("zahlungszielTage", "interneNotiz");
        f.notizen<BelegNotizAltform::auftrag>("kopfNotizen", &A::kopfNotizen);
        f.kopf("eigentuemerId", "lizenzSchluessel");
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        f.rest();
    });
    return s;
}
