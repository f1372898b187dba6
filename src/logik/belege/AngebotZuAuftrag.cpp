#include "logik/belege/AngebotZuAuftrag.h"

#include "kern/Id.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace angebot {

std::optional<QString> auftragsVerbot(const AngebotModel &angebot)
{
    if (angebot.nummer.isEmpty())
        return u"Das Angebot hat noch keine Nummer. Bitte mit Verbindung speichern, dann in "
               "einen Auftrag wandeln."_s;
    switch (angebot.status) {
    case AngebotStatus::entwurf:
    case AngebotStatus::versendet:
    case AngebotStatus::angenommen:
        return std::nullopt;
    case AngebotStatus::abgelehnt:
    case AngebotStatus::storniert:
    case AngebotStatus::archiviert:
        break;
    }
    return u"Angebot "_s + angebot.nummer + u" kann im Status \""_s + bezeichnung(angebot.status)
        + u"\" nicht in einen Auftrag gewandelt werden."_s;
}

QList<BelegNotiz> notizenFuerAuftrag(const QList<BelegNotiz> &notizen)
{
    QList<BelegNotiz> ergebnis;
    for (const BelegNotiz &n : notizen) {
        BelegNotizTags tags = n.tags;
        tags.removeAll(BelegNotizZielgruppe::kundeAngebot);
        if (tags.isEmpty())
            continue;
        ergebnis << BelegNotiz {ids::uuid(), tags, n.text};
    }
    return ergebnis;
}

AuftragsEntwurf auftragAusAngebot(const AngebotModel &angebot, const QDateTime &jetzt)
{
    AuftragsEntwurf e;
    e.referenzAngebotId = angebot.id;
    e.referenzAngebotsnummer = angebot.nummer;
    e.kopf = angebot;
    e.kopf.positionen.clear();
    e.kopf.kopfNotizen.clear();
    e.kopfNotizen = notizenFuerAuftrag(angebot.kopfNotizen);
    e.bestaetigtAm = jetzt;
    qint64 nummer = 0;
    for (const AngebotPosition &p : angebot.positionen) {
        if (p.istLeerSkelett())
            continue;
        AuftragsZeile z {p, p.vkProEinheitInCent()};
        z.position.positionsNummer = (nummer += 10);
        z.position.notizen = notizenFuerAuftrag(p.notizen);
        z.position.notiz.clear();
        e.zeilen << z;
    }
    return e;
}

} // namespace angebot

namespace auftrag {

namespace {

AuftragPositionsTyp typAus(AngebotPositionsTyp t)
{
    switch (t) {
    case AngebotPositionsTyp::stueckliste:
        return AuftragPositionsTyp::uebernommen;
    case AngebotPositionsTyp::manuell:
        return AuftragPositionsTyp::manuell;
    case AngebotPositionsTyp::dienstleistung:
        return AuftragPositionsTyp::dienstleistung;
    case AngebotPositionsTyp::ueberschrift:
        return AuftragPositionsTyp::ueberschrift;
    case AngebotPositionsTyp::zwischensumme:
        return AuftragPositionsTyp::zwischensumme;
    }
    return AuftragPositionsTyp::uebernommen;
}

AngebotPositionsTyp typAus(AuftragPositionsTyp t)
{
    switch (t) {
    case AuftragPositionsTyp::uebernommen:
        return AngebotPositionsTyp::stueckliste;
    case AuftragPositionsTyp::manuell:
        return AngebotPositionsTyp::manuell;
    case AuftragPositionsTyp::dienstleistung:
        return AngebotPositionsTyp::dienstleistung;
    case AuftragPositionsTyp::ueberschrift:
        return AngebotPositionsTyp::ueberschrift;
    case AuftragPositionsTyp::zwischensumme:
        return AngebotPositionsTyp::zwischensumme;
    }
    return AngebotPositionsTyp::stueckliste;
}

} // namespace

AuftragModel ausEntwurf(const AuftragsEntwurf &e, const QString &id)
{
    const AngebotModel &k = e.kopf;
    AuftragModel a;
    a.id = id;
    a.projektId = k.projektId;
    a.kundeId = k.kundeId;
    a.kundenname = k.kundenname;
    a.kundenAdresse = k.kundenAdresse;
    a.kundenAnsprechpartner = k.kundenAnsprechpartner;
    a.kundenEmail = k.kundenEmail;
    a.erstelltAm = e.bestaetigtAm;
    a.geaendertAm = e.bestaetigtAm;
    a.bestaetigtAm = e.bestaetigtAm;
    a.status = AuftragStatus::bestaetigt;
    a.referenzAngebotId = e.referenzAngebotId;
    a.referenzAngebotsnummer = e.referenzAngebotsnummer;
    a.einleitungsText = k.einleitungsText;
    a.schlussText = k.schlussText;
    a.mehrwertsteuerProzent = k.mehrwertsteuerProzent;
    a.kleinunternehmer = k.kleinunternehmer;
    a.reverseCharge = k.reverseCharge;
    a.kundenBestellnummer = k.kundenBestellnummer;
    a.kundenBestelldatum = k.kundenBestelldatum;
    a.kommission = k.kommission;
    a.unsereReferenz = k.unsereReferenz;
    a.verkaeuferIntern = k.verkaeuferIntern;
    a.auftragsart = k.auftragsart;
    a.wunschtermin = k.wunschtermin;
    a.liefertermin = k.liefertermin;
    a.zahlungszielTage = k.zahlungszielTage;
    a.skontoProzent = k.skontoProzent;
    a.skontoTage = k.skontoTage;
    a.versandArt = k.versandArt;
    a.incoterms = k.incoterms;
    a.rechnungsempfaengerAbweichend = k.rechnungsempfaengerAbweichend;
    a.rechnungsempfaengerName = k.rechnungsempfaengerName;
    a.rechnungsempfaengerAdresse = k.rechnungsempfaengerAdresse;
    a.rechnungsempfaengerAnsprechpartner = k.rechnungsempfaengerAnsprechpartner;
    a.rechnungsempfaengerEmail = k.rechnungsempfaengerEmail;
    a.leistungsempfaengerAbweichend = k.leistungsempfaengerAbweichend;
    a.leistungsempfaengerName = k.leistungsempfaengerName;
    a.leistungsempfaengerAdresse = k.leistungsempfaengerAdresse;
    a.lieferadresseAbweichend = k.lieferadresseAbweichend;
    a.lieferadresseName = k.lieferadresseName;
    a.lieferadresseAdresse = k.lieferadresseAdresse;
    a.lieferadresseAnsprechpartner = k.lieferadresseAnsprechpartner;
    a.lieferadresseHinweis = k.lieferadresseHinweis;
    a.kopfNotizen = e.kopfNotizen;
    for (const AuftragsZeile &z : e.zeilen) {
        const AngebotPosition &p = z.position;
        AuftragPosition o;
        // Fresh ids: a second order from the same quote must not share its lines' ids.
        o.id = ids::uuid();
        o.typ = typAus(p.typ);
        o.kategorie = p.kategorie;
        o.positionsNummer = p.positionsNummer;
        o.bezeichnung = p.bezeichnung;
        o.beschreibung = p.beschreibung;
        o.menge = p.menge;
        o.einheit = p.einheit;
        o.appArtikelId = p.appArtikelId;
        o.ekProEinheitInCent = p.ekProEinheitInCent;
        o.vkProEinheitInCent = z.vkProEinheitInCent;
        o.aufschlagProzent = p.aufschlagProzent;
        o.portoFrachtInCent = p.portoFrachtInCent;
        o.quellArtikelnummer = p.quellArtikelnummer;
        o.notizen = p.notizen;
        o.lieferantId = p.lieferantId;
        o.bevorzugterZugangId = p.bevorzugterZugangId;
        o.bestellEinheit = p.bestellEinheit;
        o.verpackungsmenge = p.verpackungsmenge;
        o.istNaturalrabatt = z.naturalrabatt;
        o.storniert = z.storniert;
        o.stornoGrund = z.stornoGrund;
        a.positionen << o;
    }
    return a;
}

AuftragModel angebotUebernehmen(AuftragModel a, const AngebotModel &angebot, const QDateTime &jetzt)
{
    const AuftragModel q = ausEntwurf(angebot::auftragAusAngebot(angebot, jetzt), QString());
    a.positionen = q.positionen;
    a.referenzAngebotId = angebot.id;
    a.referenzAngebotsnummer = angebot.nummer;
    a.mehrwertsteuerProzent = q.mehrwertsteuerProzent;
    a.kleinunternehmer = q.kleinunternehmer;
    a.reverseCharge = q.reverseCharge;
    a.zahlungszielTage = q.zahlungszielTage;
    a.skontoProzent = q.skontoProzent;
    a.skontoTage = q.skontoTage;
    a.rechnungsempfaengerAbweichend = q.rechnungsempfaengerAbweichend;
    a.rechnungsempfaengerName = q.rechnungsempfaengerName;
    a.rechnungsempfaengerAdresse = q.rechnungsempfaengerAdresse;
    a.rechnungsempfaengerAnsprechpartner = q.rechnungsempfaengerAnsprechpartner;
    a.rechnungsempfaengerEmail = q.rechnungsempfaengerEmail;
    a.leistungsempfaengerAbweichend = q.leistungsempfaengerAbweichend;
    a.leistungsempfaengerName = q.leistungsempfaengerName;
    a.leistungsempfaengerAdresse = q.leistungsempfaengerAdresse;
    a.lieferadresseAbweichend = q.lieferadresseAbweichend;
    a.lieferadresseName = q.lieferadresseName;
    a.lieferadresseAdresse = q.lieferadresseAdresse;
    a.lieferadresseAnsprechpartner = q.lieferadresseAnsprechpartner;
    a.lieferadresseHinweis = q.lieferadresseHinweis;
    // an id the order has (even an empty one) is its own
    if (!a.projektId)
        a.projektId = q.projektId;
    if (!a.kundeId)
        a.kundeId = q.kundeId;
    if (!a.wunschtermin)
        a.wunschtermin = q.wunschtermin;
    if (!a.liefertermin)
        a.liefertermin = q.liefertermin;
    const std::initializer_list<QString AuftragModel::*> eigeneTexte = {
        &AuftragModel::kundenname,
        &AuftragModel::kundenAdresse,
        &AuftragModel::kundenAnsprechpartner,
        &AuftragModel::kundenEmail,
        &AuftragModel::kundenBestellnummer,
        &AuftragModel::kommission,
        &AuftragModel::unsereReferenz,
        &AuftragModel::verkaeuferIntern,
        &AuftragModel::auftragsart,
        &AuftragModel::versandArt,
        &AuftragModel::incoterms};
    for (QString AuftragModel::*feld : eigeneTexte)
        if ((a.*feld).isEmpty())
            a.*feld = q.*feld;
    return a;
}

AuftragsEntwurf alsEntwurf(const AuftragModel &a)
{
    AuftragsEntwurf e;
    e.referenzAngebotId = a.referenzAngebotId;
    e.referenzAngebotsnummer = a.referenzAngebotsnummer;
    e.bestaetigtAm = a.stand();
    AngebotModel &k = e.kopf;
    k.id = a.id;
    k.nummer = a.nummer;
    k.projektId = a.projektId;
    k.kundeId = a.kundeId;
    k.kundenname = a.kundenname;
    k.kundenAdresse = a.kundenAdresse;
    k.kundenAnsprechpartner = a.kundenAnsprechpartner;
    k.kundenEmail = a.kundenEmail;
    k.erstelltAm = a.erstelltAm;
    k.geaendertAm = a.geaendertAm;
    k.einleitungsText = a.einleitungsText;
    k.schlussText = a.schlussText;
    k.mehrwertsteuerProzent = a.mehrwertsteuerProzent;
    k.kleinunternehmer = a.kleinunternehmer;
    k.reverseCharge = a.reverseCharge;
    k.kundenBestellnummer = a.kundenBestellnummer;
    k.zahlungszielTage = a.zahlungszielTage;
    k.skontoProzent = a.skontoProzent;
    k.skontoTage = a.skontoTage;
    k.rechnungsempfaengerAbweichend = a.rechnungsempfaengerAbweichend;
    k.rechnungsempfaengerName = a.rechnungsempfaengerName;
    k.rechnungsempfaengerAdresse = a.rechnungsempfaengerAdresse;
    k.rechnungsempfaengerAnsprechpartner = a.rechnungsempfaengerAnsprechpartner;
    k.rechnungsempfaengerEmail = a.rechnungsempfaengerEmail;
    e.kopfNotizen = a.kopfNotizen;
    for (const AuftragPosition &o : a.positionen) {
        if (o.istLeerSkelett())
            continue;
        AuftragsZeile z;
        AngebotPosition &p = z.position;
        p.id = o.id;
        p.typ = typAus(o.typ);
        p.kategorie = o.kategorie;
        p.positionsNummer = o.positionsNummer;
        p.bezeichnung = o.bezeichnung;
        // a priced line nobody named is billed all the same, under a name that asks for one
        if (o.traegtBetrag() && p.bezeichnung.trimmed().isEmpty())
            p.bezeichnung = QStringLiteral("(ohne Bezeichnung)");
        p.beschreibung = o.beschreibung;
        p.menge = o.menge;
        p.einheit = o.einheit;
        p.appArtikelId = o.appArtikelId;
        p.ekProEinheitInCent = o.ekProEinheitInCent;
        p.aufschlagProzent = o.aufschlagProzent;
        p.vkProEinheitInCentOverride = o.vkProEinheitInCent;
        p.portoFrachtInCent = o.portoFrachtInCent;
        // the article number typed on the order counts like a source number on the invoice
        p.quellArtikelnummer =
            o.quellArtikelnummer.isEmpty() ? o.artikelNummer : o.quellArtikelnummer;
        p.notizen = o.notizen;
        p.lieferantId = o.lieferantId;
        p.bevorzugterZugangId = o.bevorzugterZugangId;
        p.bestellEinheit = o.bestellEinheit;
        p.verpackungsmenge = o.verpackungsmenge;
        z.vkProEinheitInCent = o.vkProEinheitInCent;
        z.storniert = o.storniert;
        z.stornoGrund = o.stornoGrund;
        z.naturalrabatt = o.istNaturalrabatt;
        e.zeilen << z;
    }
    return e;
}

} // namespace auftrag
