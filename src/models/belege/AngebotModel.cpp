#include "models/belege/AngebotModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegListe.h"
#include "models/belege/BelegZeiten.h"
#include "models/belege/BestellEinheit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned angebotZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using AngebotZeit = json::IsoZeitForm<angebotZeitform>;
using AngebotOptZeit = json::OptionaleIsoZeit<angebotZeitform>;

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

const EnumTabelle<AngebotPositionsTyp> &angebotsTypTabelle()
{
    using T = AngebotPositionsTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::stueckliste>},
        {enumWert<T::manuell>},
        {enumWert<T::dienstleistung>},
        {enumWert<T::ueberschrift>},
        {enumWert<T::zwischensumme>},
    };
    return t;
}

const EnumTabelle<AngebotKategorie> &angebotsKategorieTabelle()
{
    using T = AngebotKategorie;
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
        {enumWert<T::service>},
        {enumWert<T::sonstiges>},
    };
    return t;
}

using AngebotsNotizenForm = json::FormAus<QList<BelegNotiz>,
                                          belegnotiz::listeLesenAls<BelegNotizAltform::angebot>,
                                          belegnotiz::listeSchreiben>;

} // namespace

const NamensTabelle<AngebotStatus> &namensTabelle(AngebotStatus)
{
    return angebotStatusTabelle().namen();
}

const NamensTabelle<AngebotPositionsTyp> &namensTabelle(AngebotPositionsTyp)
{
    return angebotsTypTabelle().namen();
}

const NamensTabelle<AngebotKategorie> &namensTabelle(AngebotKategorie)
{
    return angebotsKategorieTabelle().namen();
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
    return traegtBetrag() && bezeichnung.trimmed().isEmpty()
        && (!appArtikelId || appArtikelId->isEmpty()) && quellArtikelnummer.isEmpty();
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

qint64 AngebotModel::nettoSummeInCent() const
{
    qint64 summe = 0;
    for (const AngebotPosition &p : positionen)
        if (p.traegtBetrag() && !p.istLeerSkelett())
            summe += p.gesamtSummeInCent();
    return summe;
}

qint64 AngebotModel::mwstInCent() const
{
    return mwstAuf(nettoSummeInCent());
}

qint64 AngebotModel::anzahlOffenerZuordnungen() const
{
    qint64 n = 0;
    for (const AngebotPosition &p : positionen)
        if (p.traegtBetrag() && (!p.appArtikelId || p.appArtikelId->isEmpty())
            && p.ekProEinheitInCent == 0)
            ++n;
    return n;
}

const json::Schema<AngebotPosition> &jsonSchema(const AngebotPosition *)
{
    using P = AngebotPosition;
    static const json::Schema<P> s = [] {
        json::Schema<P> s;
        const auto text = [&s](const char *name, QString P::*feld) {
            s.feld(name, feld).sonst({});
        };
        s.feld("id", &P::id).pflicht();
        s.feld("typ", &P::typ).sonst(AngebotPositionsTyp::stueckliste);
        s.feld("kategorie", &P::kategorie).sonst(AngebotKategorie::sonstiges);
        s.feld<qint64, json::GanzzahlTolerant>("positionsNummer", &P::positionsNummer).sonst(0);
        text("bezeichnung", &P::bezeichnung);
        text("beschreibung", &P::beschreibung);
        s.feld<double, json::RealTolerant>("menge", &P::menge).sonst(1.0);
        s.feld("einheit", &P::einheit).sonst(u"Stk"_s);
        s.feld("appArtikelId", &P::appArtikelId).sonst({});
        s.feld<qint64, json::GanzzahlTolerant>("ekProEinheitInCent", &P::ekProEinheitInCent)
            .sonst(0);
        s.feld<double, json::RealTolerant>("aufschlagProzent", &P::aufschlagProzent).sonst(0.0);
        s.feld<std::optional<qint64>, json::Optional<qint64, json::GanzzahlTolerant>>(
             "vkProEinheitInCentOverride", &P::vkProEinheitInCentOverride)
            .sonst({});
        text("notiz", &P::notiz);
        s.feld<QList<BelegNotiz>, AngebotsNotizenForm>("notizen", &P::notizen).sonst({});
        s.feld<qint64, json::GanzzahlTolerant>("portoFrachtInCent", &P::portoFrachtInCent).sonst(0);
        text("quellArtikelnummer", &P::quellArtikelnummer);
        text("bevorzugterZugangId", &P::bevorzugterZugangId);
        text("lieferantId", &P::lieferantId);
        s.feld("bestellEinheit", &P::bestellEinheit).sonst(u"stueck"_s);
        s.feld<double, json::RealTolerant>("verpackungsmenge", &P::verpackungsmenge).sonst(1.0);
        s.extras(&P::extras);
        return s;
    }();
    return s;
}

const json::Schema<AngebotModel> &jsonSchema(const AngebotModel *)
{
    using A = AngebotModel;
    static const json::Schema<A> s = [] {
        json::Schema<A> s;
        // the head every document shares, its keys where this kind has always stored them
        const auto &kopf = jsonSchema(static_cast<const BelegKopf *>(nullptr));
        const auto text = [&s](const char *name, QString A::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto optZeit = [&s](const char *name, std::optional<QDateTime> A::*feld) {
            s.feld<std::optional<QDateTime>, AngebotOptZeit>(name, feld);
        };
        s.feld("id", &A::id).pflicht();
        text("nummer", &A::nummer);
        s.feld("projektId", &A::projektId).sonst({});
        s.feld("kundeId", &A::kundeId).sonst({});
        s.flach(kopf, belegkopf::schluessel("kundenname", "kundenEmail"));
        s.feld<QDateTime, AngebotZeit>("erstelltAm", &A::erstelltAm).pflicht();
        s.feld<QDateTime, AngebotZeit>("geaendertAm", &A::geaendertAm).pflicht();
        optZeit("versendetAm", &A::versendetAm);
        optZeit("gueltigBis", &A::gueltigBis);
        s.feld("status", &A::status).sonst(AngebotStatus::entwurf);
        s.feld<QList<AngebotPosition>, BelegListe<AngebotPosition>>("positionen", &A::positionen)
            .sonst({});
        s.flach(kopf, belegkopf::schluessel("einleitungsText", "interneNotiz"));
        s.feld<QList<BelegNotiz>, AngebotsNotizenForm>("kopfNotizen", &A::kopfNotizen).sonst({});
        text("sapAngebotsnummer", &A::sapAngebotsnummer);
        s.flach(kopf, belegkopf::schluessel("eigentuemerId", "lizenzSchluessel"));
        s.extras(&A::extras);
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        s.eigeneSchluessel({});
        s.nachLesen(
            [](A &a, const json::Json &, const json::LeseKontext &) { belegzeiten::repariere(a); });
        return s;
    }();
    return s;
}

namespace angebot {

const QList<AngebotStatus> &alleStatus()
{
    static const QList<AngebotStatus> werte = [] {
        QList<AngebotStatus> w;
        for (const auto &z : angebotStatusTabelle().zeilen())
            w << z.wert;
        return w;
    }();
    return werte;
}

} // namespace angebot
