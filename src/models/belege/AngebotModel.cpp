#include "models/belege/AngebotModel.h"

#include "kern/EigeneNamen.h"
#include "kern/EnumTabelle.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegSchemaFelder.h"
#include "models/belege/BestellEinheit.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<AngebotStatus> &angebotStatusTabelle()
{
    using T = AngebotStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::entwurf>, u"Entwurf"_s},
        {enumWert<T::versendet>, u"Versendet"_s},
        {enumWert<T::angenommen>, u"Angenommen"_s},
        {enumWert<T::abgelehnt>, u"Abgelehnt"_s},
        {enumWert<T::storniert>, u"Storniert"_s},
        {enumWert<T::archiviert>, u"Archiviert"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<AngebotStatus> &namensTabelle(AngebotStatus)
{
    return angebotStatusTabelle().namen();
}

const NamensTabelle<AngebotPositionsTyp> &namensTabelle(AngebotPositionsTyp)
{
    return eigeneNamenBis<AngebotPositionsTyp::zwischensumme>();
}

const NamensTabelle<AngebotKategorie> &namensTabelle(AngebotKategorie)
{
    return eigeneNamenBis<AngebotKategorie::sonstiges>();
}

QString bezeichnung(AngebotStatus wert)
{
    return angebotStatusTabelle().bezeichnung(wert);
}

AngebotPosition AngebotPosition::neu(const QString &bezeichnung,
                                     AngebotKategorie kategorie,
                                     double menge,
                                     AngebotPositionsTyp typ)
{
    AngebotPosition p;
    p.id = ids::uuid();
    p.bezeichnung = bezeichnung;
    p.kategorie = kategorie;
    p.menge = menge;
    p.typ = typ;
    return p;
}

AngebotPosition AngebotPosition::ueberschrift(const QString &text)
{
    AngebotPosition p =
        neu(text, AngebotKategorie::sonstiges, 0.0, AngebotPositionsTyp::ueberschrift);
    p.einheit.clear();
    return p;
}

qint64 AngebotPosition::vkProEinheitInCent() const
{
    if (vkProEinheitInCentOverride)
        return *vkProEinheitInCentOverride;
    if (ekProEinheitInCent == 0)
        return 0;
    return geld::mitAufschlag(ekProEinheitInCent, aufschlagProzent);
}

qint64 AngebotPosition::gesamtSummeInCent() const
{
    return geld::mal(vkProEinheitInCent(), menge) + portoFrachtInCent;
}

qint64 AngebotPosition::bestellMenge() const
{
    return bestelleinheit::bestellMenge(menge, verpackungsmenge);
}

bool AngebotPosition::istLeerSkelett() const
{
    // A priced line without a text is still offered, as an order's is still billed: dropping
    // it from total and paper would lose money silently.
    return traegtBetrag() && vkProEinheitInCent() == 0 && portoFrachtInCent == 0
        && bezeichnung.trimmed().isEmpty() && ohneArtikel() && quellArtikelnummer.isEmpty();
}

AngebotPosition AngebotPosition::leer()
{
    return neu({}, AngebotKategorie::sonstiges, 1);
}

bool AngebotPosition::istUnberuehrt() const
{
    if (!istLeerSkelett())
        return false;
    AngebotPosition wie = *this;
    const AngebotPosition frisch = leer();
    wie.id = frisch.id;
    wie.positionsNummer = frisch.positionsNummer;
    wie.bezeichnung = wie.bezeichnung.trimmed();
    wie.beschreibung = wie.beschreibung.trimmed();
    wie.appArtikelId = frisch.appArtikelId;
    return wie == frisch;
}

AngebotModel
AngebotModel::entwurf(bool kleinunternehmer, bool reverseCharge, const QDateTime &jetzt)
{
    AngebotModel a;
    a.id = ids::uuid();
    a.kleinunternehmer = kleinunternehmer;
    a.reverseCharge = reverseCharge;
    a.erstelltAm = jetzt;
    a.geaendertAm = jetzt;
    a.gueltigBis = jetzt.addDays(angebot::gueltigkeitTage);
    return a;
}

const json::Schema<AngebotPosition> &jsonSchema(const AngebotPosition *)
{
    using P = AngebotPosition;
    static const auto s = json::mitRest<P>([](json::Schema<P> &s) {
        const belegschema::Felder<P> f {s};
        f.id();
        s.feld("typ", &P::typ).sonst(AngebotPositionsTyp::stueckliste);
        s.feld("kategorie", &P::kategorie).sonst(AngebotKategorie::sonstiges);
        f.ganz("positionsNummer", &P::positionsNummer);
        f.ware();
        f.ganz("ekProEinheitInCent", &P::ekProEinheitInCent);
        f.zahl("aufschlagProzent", &P::aufschlagProzent, 0.0);
        s.feld<std::optional<qint64>, json::Optional<qint64, json::GanzzahlTolerant>>(
             "vkProEinheitInCentOverride", &P::vkProEinheitInCentOverride)
            .sonst({});
        f.text("notiz", &P::notiz);
        f.notizen<BelegNotizAltform::angebot>("notizen", &P::notizen);
        f.ganz("portoFrachtInCent", &P::portoFrachtInCent);
        f.text("quellArtikelnummer", &P::quellArtikelnummer);
        f.text("bevorzugterZugangId", &P::bevorzugterZugangId);
        f.text("lieferantId", &P::lieferantId);
        f.verpackung();
    });
    return s;
}

const json::Schema<AngebotModel> &jsonSchema(const AngebotModel *)
{
    using A = AngebotModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::Felder<A> f {s};
        f.kundenKopf("kundenEmail");
        f.optZeit("versendetAm", &A::versendetAm);
        f.optZeit("gueltigBis", &A::gueltigBis);
        s.feld("status", &A::status).sonst(AngebotStatus::entwurf);
        f.positionen("positionen", &A::positionen);
        f.kopf("einleitungsText", "interneNotiz");
        f.notizen<BelegNotizAltform::angebot>("kopfNotizen", &A::kopfNotizen);
        f.text("sapAngebotsnummer", &A::sapAngebotsnummer);
        f.kopf("eigentuemerId", "lizenzSchluessel");
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        f.rest();
    });
    return s;
}

namespace angebot {

const QList<AngebotStatus> &alleStatus()
{
    static const QList<AngebotStatus> werte = belegschema::werteVon(angebotStatusTabelle());
    return werte;
}

} // namespace angebot
