#include "models/firma/MitgliedsEintrag.h"

#include "kern/Datum.h"
#include "kern/json/IsoZeit.h"

using namespace Qt::StringLiterals;

QString MitgliedsEintrag::anzeigeName() const
{
    const QString name = (vorname + u' ' + nachname).trimmed();
    if (!name.isEmpty())
        return name;
    const qsizetype at = email.indexOf(u'@');
    return at > 0 ? email.left(at) : email;
}

RechteSet MitgliedsEintrag::rechteFuer(Modul modul) const
{
    return firma::rechteIn(rechte, modul);
}

RechteSet MitgliedsEintrag::effektiveRechte(Modul modul) const
{
    return rechteFuer(modul);
}

const json::Schema<MitgliedsEintrag> &jsonSchema(const MitgliedsEintrag *)
{
    using M = MitgliedsEintrag;
    using Zeit = std::optional<QDateTime>;
    using Tag = std::optional<QDate>;
    // The invitation and activation are instants that the server stamps and other devices
    // show: written with their zone, as the server's own stamp reads. Earlier texts without
    // zone still read as local time. The days below are stored as the instant of their midnight.
    using ZeitMitZone = json::OptionaleIsoZeit<json::isoLokal | json::isoMitZone>;
    using RechteForm =
        json::FormAus<RechteMatrix, &firma::matrixFromFirestore, &firma::matrixToFirestore>;
    static const auto s = json::mitRest<M>([](json::Schema<M> &s) {
        s.feld("slotNr", &M::slotNr);
        s.feld("lizenzSchluessel", &M::lizenzSchluessel);
        s.feld("email", &M::email);
        s.feld("status", &M::status).nurWennVorhanden();
        s.feld<Zeit, ZeitMitZone>("eingeladenAm", &M::eingeladenAm).nurWennVorhanden();
        s.feld<Zeit, ZeitMitZone>("aktiviertAm", &M::aktiviertAm).nurWennVorhanden();
        s.feld("vorname", &M::vorname);
        s.feld("nachname", &M::nachname);
        s.feld("qualifikation", &M::qualifikation).nurWennVorhanden();
        s.feld("stundensatzId", &M::stundensatzId).nurWennVorhanden();
        s.feld("rolle", &M::rolle).unbekannt(Rolle::eigene);
        s.feld<RechteMatrix, RechteForm>("rechte", &M::rechte);
        s.feld<Tag, json::OptionalerTag>("eintrittsDatum", &M::eintrittsDatum).nurWennVorhanden();
        s.feld("urlaubsanspruchProJahr", &M::urlaubsanspruchProJahr);
        s.feld("resturlaubsVerfallTyp", &M::resturlaubsVerfallTyp).nurWennVorhanden();
        s.feld("resturlaubsVerfallTage", &M::resturlaubsVerfallTage).nurWennVorhanden();
        s.feld("vorgesetzterSlotNr", &M::vorgesetzterSlotNr).nurWennVorhanden();
        s.feld("sollStundenProTag", &M::sollStundenProTag).nurWennVorhanden();
        s.feld<Tag, json::OptionalerTag>("geburtsdatum", &M::geburtsdatum).nurWennVorhanden();
        s.feld("geburtsort", &M::geburtsort);
        s.feld("strasse", &M::strasse);
        s.feld("plz", &M::plz);
        s.feld("ort", &M::ort);
        s.feld("land", &M::land);
        s.feld("telefonPrivat", &M::telefonPrivat);
        s.feld("steuerId", &M::steuerId);
        s.feld("steuerklasse", &M::steuerklasse).nurWennVorhanden();
        s.feld("konfession", &M::konfession);
        s.feld("svNummer", &M::svNummer);
        s.feld("krankenkasse", &M::krankenkasse);
        s.feld("krankenkasseZusatzProzent", &M::krankenkasseZusatzProzent).nurWennVorhanden();
        s.feld("behinderungsgradProzent", &M::behinderungsgradProzent).nurWennVorhanden();
        s.feld("staatsangehoerigkeit", &M::staatsangehoerigkeit);
        s.feld("versicherungsstatusKv", &M::versicherungsstatusKv);
        s.feld("rentenversicherungsPflichtig", &M::rentenversicherungsPflichtig);
        s.feld("pflegeversicherungZuschlagKinderlos", &M::pflegeversicherungZuschlagKinderlos);
        s.feld("kostenstelle", &M::kostenstelle);
        s.feld("lohnsteuerFreibetragJahr", &M::lohnsteuerFreibetragJahr).nurWennVorhanden();
        s.feld("iban", &M::iban);
        s.feld("bic", &M::bic);
        s.feld("kontoinhaber", &M::kontoinhaber);
        s.feld("personalnummer", &M::personalnummer);
        s.feld("beschaeftigungsart", &M::beschaeftigungsart);
        s.feld<Tag, json::OptionalerTag>("austrittsdatum", &M::austrittsdatum).nurWennVorhanden();
        s.feld("wochenArbeitstage", &M::wochenArbeitstage);
        s.feld("monatsgehaltBrutto", &M::monatsgehaltBrutto).nurWennVorhanden();
        s.feld("stundenlohnLohnabrechnung", &M::stundenlohnLohnabrechnung).nurWennVorhanden();
        s.feld("anzahlKinderfreibetraege", &M::anzahlKinderfreibetraege).nurWennVorhanden();
        s.feld("kindergeldBerechtigt", &M::kindergeldBerechtigt);
        s.feld("bundesland", &M::bundesland);
        s.feld("stammdatenAenderungsAntrag", &M::stammdatenAenderungsAntrag);
        s.feld("onboardingPunkte", &M::onboardingPunkte);
        s.feld("schichtPlan", &M::schichtPlan);
    });
    return s;
}

namespace firma {

QString entferntStatus()
{
    return u"entfernt"_s;
}

const QSet<QString> &antragsFelder()
{
    static const QSet<QString> felder = {
        u"vorname"_s,
        u"nachname"_s,
        u"geburtsdatum"_s,
        u"geburtsort"_s,
        u"strasse"_s,
        u"plz"_s,
        u"ort"_s,
        u"land"_s,
        u"telefonPrivat"_s,
        u"steuerId"_s,
        u"steuerklasse"_s,
        u"konfession"_s,
        u"svNummer"_s,
        u"krankenkasse"_s,
        u"krankenkasseZusatzProzent"_s,
        u"behinderungsgradProzent"_s,
        u"staatsangehoerigkeit"_s,
        u"versicherungsstatusKv"_s,
        u"iban"_s,
        u"bic"_s,
        u"kontoinhaber"_s,
        u"anzahlKinderfreibetraege"_s,
        u"kindergeldBerechtigt"_s,
        u"bundesland"_s,
    };
    return felder;
}

} // namespace firma
