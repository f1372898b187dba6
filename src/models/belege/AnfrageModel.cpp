#include "models/belege/AnfrageModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegListe.h"

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned anfrageZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using AnfrageZeit = json::IsoZeitForm<anfrageZeitform>;
using AnfrageOptZeit = json::OptionaleIsoZeit<anfrageZeitform>;

const EnumTabelle<AnfrageStatus> &anfrageStatusTabelle()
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

const EnumTabelle<AnfragePositionsTyp> &anfrageTypTabelle()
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

const EnumTabelle<AnfrageKategorie> &anfrageKategorieTabelle()
{
    using T = AnfrageKategorie;
    static const EnumTabelle<T> t {
        {enumWert<T::leuchten>},
        {enumWert<T::notbeleuchtung>},
        {enumWert<T::schaltstellen>},
        {enumWert<T::wandauslaesse>},
        {enumWert<T::sensoren>},
        {enumWert<T::steuerung>},
        {enumWert<T::verteiler>},
        {enumWert<T::kabel>},
        {enumWert<T::sonderverbraucher>},
        {enumWert<T::sonstiges>},
    };
    return t;
}

BestellEinheit anfrageEinheitLesen(const json::Json &j, const json::LeseKontext &)
{
    return bestelleinheit::vonKey(j.is_string() ? json::text(j.get<std::string>()).trimmed()
                                                : QString());
}

json::Json anfrageEinheitSchreiben(const BestellEinheit &e)
{
    return json::utf8(bestelleinheit::key(e));
}

using AnfrageEinheitForm =
    json::FormAus<BestellEinheit, &anfrageEinheitLesen, &anfrageEinheitSchreiben>;
using AnfrageNotizenForm = json::FormAus<QList<BelegNotiz>,
                                         belegnotiz::listeLesenAls<BelegNotizAltform::anfrage>,
                                         belegnotiz::listeSchreiben>;

template <typename E> QList<E> anfrageWerte(const EnumTabelle<E> &t)
{
    QList<E> l;
    for (const auto &z : t.zeilen())
        l << z.wert;
    return l;
}

} // namespace

const NamensTabelle<AnfrageStatus> &namensTabelle(AnfrageStatus)
{
    return anfrageStatusTabelle().namen();
}

const NamensTabelle<AnfragePositionsTyp> &namensTabelle(AnfragePositionsTyp)
{
    return anfrageTypTabelle().namen();
}

const NamensTabelle<AnfrageKategorie> &namensTabelle(AnfrageKategorie)
{
    return anfrageKategorieTabelle().namen();
}

QString bezeichnung(AnfrageStatus wert)
{
    return anfrageStatusTabelle().bezeichnung(wert);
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

const QList<AnfrageStatus> &alleStatus()
{
    static const QList<AnfrageStatus> l = anfrageWerte(anfrageStatusTabelle());
    return l;
}

const QList<AnfrageKategorie> &alleKategorien()
{
    static const QList<AnfrageKategorie> l = anfrageWerte(anfrageKategorieTabelle());
    return l;
}

const QList<AnfragePositionsTyp> &alleTypen()
{
    static const QList<AnfragePositionsTyp> l = anfrageWerte(anfrageTypTabelle());
    return l;
}

QString typLabel(AnfragePositionsTyp t)
{
    return anfrageTypTabelle().bezeichnung(t);
}

} // namespace anfrage

const json::Schema<AnfragePosition> &jsonSchema(const AnfragePosition *)
{
    using P = AnfragePosition;
    static const json::Schema<P> s = [] {
        json::Schema<P> s;
        const auto text = [&s](const char *name, QString P::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto cent = [&s](const char *name, qint64 P::*feld) {
            s.feld<qint64, json::GanzzahlTolerant>(name, feld).sonst(0);
        };
        s.feld("id", &P::id).pflicht();
        s.feld("typ", &P::typ).sonst(AnfragePositionsTyp::stueckliste);
        s.feld("kategorie", &P::kategorie).sonst(AnfrageKategorie::sonstiges);
        cent("positionsNummer", &P::positionsNummer);
        text("bezeichnung", &P::bezeichnung);
        text("beschreibung", &P::beschreibung);
        s.feld<double, json::RealTolerant>("menge", &P::menge).sonst(1.0);
        s.feld("einheit", &P::einheit).sonst(u"Stk"_s);
        s.feld("appArtikelId", &P::appArtikelId).sonst({});
        text("quellArtikelnummer", &P::quellArtikelnummer);
        text("ean", &P::ean);
        text("lieferantenArtikelnummer", &P::lieferantenArtikelnummer);
        s.feld<BestellEinheit, AnfrageEinheitForm>("bestellEinheit", &P::bestellEinheit)
            .sonst(BestellEinheit::stueck);
        s.feld<double, json::RealTolerant>("verpackungsmenge", &P::verpackungsmenge).sonst(1.0);
        text("mengenstaffelHinweis", &P::mengenstaffelHinweis);
        cent("ekProEinheitInCent", &P::ekProEinheitInCent);
        cent("wunschZielpreisInCent", &P::wunschZielpreisInCent);
        s.feld<QList<BelegNotiz>, AnfrageNotizenForm>("notizen", &P::notizen).sonst({});
        // rows stored before the flag existed were all asked for
        s.feld<bool, json::FlagEinsOderWahr>("wirdAngefragt", &P::wirdAngefragt).sonst(true);
        s.extras(&P::extras);
        return s;
    }();
    return s;
}

const json::Schema<AnfrageModel> &jsonSchema(const AnfrageModel *)
{
    using A = AnfrageModel;
    static const json::Schema<A> s = [] {
        json::Schema<A> s;
        const auto &kopf = jsonSchema(static_cast<const BelegKopf *>(nullptr));
        const auto text = [&s](const char *name, QString A::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto optZeit = [&s](const char *name, std::optional<QDateTime> A::*feld) {
            s.feld<std::optional<QDateTime>, AnfrageOptZeit>(name, feld);
        };
        const auto kopfFeld = [&s, &kopf](const char *erster, const char *letzter) {
            s.flach(kopf, belegkopf::schluessel(erster, letzter));
        };
        s.feld("id", &A::id).pflicht();
        text("nummer", &A::nummer);
        s.feld("projektId", &A::projektId).sonst({});
        text("lieferantId", &A::lieferantId);
        text("lieferantenname", &A::lieferantenname);
        text("lieferantenAdresse", &A::lieferantenAdresse);
        text("lieferantenAnsprechpartner", &A::lieferantenAnsprechpartner);
        text("lieferantenEmail", &A::lieferantenEmail);
        text("lieferantenKundennummer", &A::lieferantenKundennummer);
        s.feld<QDateTime, AnfrageZeit>("erstelltAm", &A::erstelltAm).pflicht();
        s.feld<QDateTime, AnfrageZeit>("geaendertAm", &A::geaendertAm).pflicht();
        optZeit("versendetAm", &A::versendetAm);
        optZeit("antwortAm", &A::antwortAm);
        kopfFeld("wunschtermin", "liefertermin");
        optZeit("gueltigBis", &A::gueltigBis);
        s.feld("status", &A::status).sonst(AnfrageStatus::entwurf);
        s.feld<QList<AnfragePosition>, BelegListe<AnfragePosition>>("positionen", &A::positionen)
            .sonst({});
        kopfFeld("einleitungsText", "schlussText");
        kopfFeld("kommission", "verkaeuferIntern");
        kopfFeld("versandArt", "incoterms");
        kopfFeld("lieferadresseAbweichend", "interneNotiz");
        s.feld<QList<BelegNotiz>, AnfrageNotizenForm>("kopfNotizen", &A::kopfNotizen).sonst({});
        text("uglExportPfad", &A::uglExportPfad);
        optZeit("uglExportiertAm", &A::uglExportiertAm);
        text("uglAntwortPfad", &A::uglAntwortPfad);
        optZeit("uglAntwortImportiertAm", &A::uglAntwortImportiertAm);
        text("uglFehler", &A::uglFehler);
        text("angebotId", &A::angebotId);
        text("bestellungId", &A::bestellungId);
        text("lieferantAngebotId", &A::lieferantAngebotId);
        text("kundeId", &A::kundeId);
        text("kundennummer", &A::kundennummer);
        kopfFeld("kundenname", "kundenTelefon");
        kopfFeld("eigentuemerId", "lizenzSchluessel");
        s.extras(&A::extras);
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        s.eigeneSchluessel({});
        s.nachLesen([](A &a, const json::Json &, const json::LeseKontext &) {
            // An unreadable change time must never win a merge.
            if (!a.geaendertAm.isValid())
                a.geaendertAm = QDateTime::fromMSecsSinceEpoch(0);
            if (!a.erstelltAm.isValid())
                a.erstelltAm = a.geaendertAm;
        });
        return s;
    }();
    return s;
}
