#include "models/belege/AnfrageModel.h"

#include "kern/EigeneNamen.h"
#include "kern/EnumTabelle.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegSchemaFelder.h"

using namespace Qt::StringLiterals;

const EnumTabelle<AnfrageStatus> &belegTabelle(AnfrageStatus)
{
    using T = AnfrageStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::entwurf>, u"Entwurf"_s},
        {enumWert<T::versendet>, u"Versendet"_s},
        {enumWert<T::antwortErhalten>, u"Antwort erhalten"_s},
        {enumWert<T::inAngebotUebernommen>, u"Im Angebot"_s},
        {enumWert<T::inBestellungUebernommen>, u"Bestellt"_s},
        {enumWert<T::inLieferantAngebotUebernommen>, u"Lief.-Angebot erfasst"_s},
        {enumWert<T::storniert>, u"Storniert"_s},
        {enumWert<T::archiviert>, u"Archiviert"_s},
    };
    return t;
}

const EnumTabelle<AnfragePositionsTyp> &belegTabelle(AnfragePositionsTyp)
{
    using T = AnfragePositionsTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::stueckliste>, u"Stückliste"_s},
        {enumWert<T::manuell>, u"Manuell"_s},
        {enumWert<T::dienstleistung>, u"Dienstleistung"_s},
        {enumWert<T::ueberschrift>, u"Überschrift"_s},
        {enumWert<T::zwischensumme>, u"Zwischensumme"_s},
    };
    return t;
}

const EnumTabelle<AnfrageKategorie> &belegTabelle(AnfrageKategorie)
{
    using T = AnfrageKategorie;
    return eigeneTabelle<T::leuchten,
                         T::notbeleuchtung,
                         T::schaltstellen,
                         T::wandauslaesse,
                         T::sensoren,
                         T::steuerung,
                         T::verteiler,
                         T::kabel,
                         T::sonderverbraucher,
                         T::sonstiges>();
}

AnfragePosition AnfragePosition::neu(const QString &bezeichnung,
                                     AnfragePositionsTyp typ,
                                     AnfrageKategorie kategorie)
{
    AnfragePosition p;
    p.id = ids::uuid();
    p.bezeichnung = bezeichnung;
    p.typ = typ;
    p.kategorie = kategorie;
    return p;
}

bool AnfragePosition::istLeerSkelett() const
{
    return !istStruktur() && bezeichnung.trimmed().isEmpty()
        && (!appArtikelId || appArtikelId->isEmpty()) && quellArtikelnummer.isEmpty()
        && ean.isEmpty();
}

qint64 AnfrageModel::nettoSummeInCent() const
{
    qint64 summe = 0;
    for (const AnfragePosition &p : positionen)
        if (p.zaehlt())
            summe += geld::mal(p.ekProEinheitInCent, p.menge);
    return summe;
}

int AnfrageModel::anzahlOffenerPreise() const
{
    int n = 0;
    for (const AnfragePosition &p : positionen)
        if (p.zaehlt() && p.ekProEinheitInCent <= 0)
            ++n;
    return n;
}

int AnfrageModel::anzahlEchterPositionen() const
{
    int n = 0;
    for (const AnfragePosition &p : positionen)
        if (!p.istStruktur() && !p.istLeerSkelett())
            ++n;
    return n;
}

namespace anfrage {

bool istBearbeitbar(AnfrageStatus s)
{
    return s != AnfrageStatus::storniert && s != AnfrageStatus::archiviert;
}

} // namespace anfrage

const json::Schema<AnfragePosition> &jsonSchema(const AnfragePosition *)
{
    using P = AnfragePosition;
    static const auto s = json::mitRest<P>([](json::Schema<P> &s) {
        const belegschema::Felder<P> f {s};
        f.id();
        s.feld("typ", &P::typ).sonst(AnfragePositionsTyp::stueckliste);
        s.feld("kategorie", &P::kategorie).sonst(AnfrageKategorie::sonstiges);
        f.ganz("positionsNummer", &P::positionsNummer);
        f.ware();
        f.text("quellArtikelnummer", &P::quellArtikelnummer);
        f.text("ean", &P::ean);
        f.text("lieferantenArtikelnummer", &P::lieferantenArtikelnummer);
        f.verpackung();
        f.text("mengenstaffelHinweis", &P::mengenstaffelHinweis);
        f.ganz("ekProEinheitInCent", &P::ekProEinheitInCent);
        f.ganz("wunschZielpreisInCent", &P::wunschZielpreisInCent);
        f.notizen<BelegNotizAltform::anfrage>("notizen", &P::notizen);
        // rows stored before the flag existed were all asked for
        s.feld<bool, json::FlagEinsOderWahr>("wirdAngefragt", &P::wirdAngefragt).sonst(true);
    });
    return s;
}

const json::Schema<AnfrageModel> &jsonSchema(const AnfrageModel *)
{
    using A = AnfrageModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::Felder<A> f {s};
        f.id();
        f.text("nummer", &A::nummer);
        f.optText("projektId", &A::projektId);
        f.lieferant();
        f.zeiten();
        f.optZeit("versendetAm", &A::versendetAm);
        f.optZeit("antwortAm", &A::antwortAm);
        f.kopf("wunschtermin", "liefertermin");
        f.optZeit("gueltigBis", &A::gueltigBis);
        s.feld("status", &A::status).sonst(AnfrageStatus::entwurf);
        f.positionen("positionen", &A::positionen);
        f.kopf("einleitungsText", "schlussText");
        f.kopf("kommission", "verkaeuferIntern");
        f.kopf("versandArt", "incoterms");
        f.kopf("lieferadresseAbweichend", "interneNotiz");
        f.notizen<BelegNotizAltform::anfrage>("kopfNotizen", &A::kopfNotizen);
        f.text("uglExportPfad", &A::uglExportPfad);
        f.optZeit("uglExportiertAm", &A::uglExportiertAm);
        f.text("uglAntwortPfad", &A::uglAntwortPfad);
        f.optZeit("uglAntwortImportiertAm", &A::uglAntwortImportiertAm);
        f.text("uglFehler", &A::uglFehler);
        f.text("angebotId", &A::angebotId);
        f.text("bestellungId", &A::bestellungId);
        f.text("lieferantAngebotId", &A::lieferantAngebotId);
        f.text("kundeId", &A::kundeId);
        f.text("kundennummer", &A::kundennummer);
        f.kopf("kundenname", "kundenTelefon");
        f.kopf("eigentuemerId", "lizenzSchluessel");
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        f.rest();
    });
    return s;
}
