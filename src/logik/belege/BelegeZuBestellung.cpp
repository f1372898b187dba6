#include "logik/belege/BelegeZuBestellung.h"

#include "kern/Id.h"
#include "models/belege/KopfUebernahme.h"

using namespace Qt::StringLiterals;

namespace {

QList<BestellNotiz> fuerLieferanten(const QList<BelegNotiz> &notizen,
                                    std::initializer_list<BelegNotizZielgruppe> ziele)
{
    QList<BestellNotiz> l;
    for (const BelegNotiz &n : notizen) {
        bool passt = false;
        for (BelegNotizZielgruppe z : ziele)
            passt = passt || n.fuer(z);
        if (passt)
            l << BestellNotiz {ids::uuid(), {BelegNotizZielgruppe::lieferantBestellung}, n.text};
    }
    return l;
}

// An order line from a line of an order or an inquiry: a new id, its number, texts, quantity,
// packing, purchase price, app article and the manufacturer's number it was taken with.
template <typename Quelle> BestellPositionModel positionAus(const Quelle &q)
{
    BestellPositionModel p;
    p.id = ids::uuid();
    p.positionsNummer = q.positionsNummer;
    p.bezeichnung = q.bezeichnung;
    p.beschreibung = q.beschreibung;
    p.menge = q.menge;
    p.einheit = q.einheit;
    p.verpackungsmenge = q.verpackungsmenge;
    p.ekProEinheitInCent = q.ekProEinheitInCent;
    if (q.appArtikelId && !q.appArtikelId->isEmpty())
        p.appArtikelId = q.appArtikelId;
    p.herstellerArtNr = q.quellArtikelnummer;
    return p;
}

void kopfAus(BestellungModel &b, const BelegKopf &quelle)
{
    using belegkopf::Teil;
    belegkopf::uebernimm(b, quelle, Teil::termine | Teil::referenzen | Teil::lieferadresse);
}

} // namespace

namespace bestellung {

BestellungModel ausAuftragsGruppe(const AuftragModel &auftrag,
                                  const BestellGruppe &gruppe,
                                  const LieferantModel *lieferant,
                                  const QDateTime &jetzt)
{
    BestellungModel b = BestellungModel::entwurf(gruppe.lieferantId, {}, jetzt);
    if (lieferant) {
        b.lieferantenname = lieferant->name;
        b.lieferantenAdresse = lieferant->hatStrukturierteAdresse() ? lieferant->adresseFormatiert()
                                                                    : lieferant->adresseFreitext;
        const auto haupt = lieferant->hauptansprechpartner();
        b.lieferantenAnsprechpartner = haupt ? haupt->name : QString();
        b.lieferantenEmail = !lieferant->kontaktEmail.isEmpty() ? lieferant->kontaktEmail
            : haupt                                             ? haupt->email
                                                                : QString();
        b.lieferantenKundennummer = lieferant->kundennummer;
    }
    b.projektId = auftrag.projektId;
    b.auftragId = auftrag.id;
    b.auftragNummer = auftrag.nummer;
    kopfAus(b, auftrag);
    b.kopfNotizen =
        fuerLieferanten(auftrag.kopfNotizen, {BelegNotizZielgruppe::lieferantBestellung});
    for (const AuftragPosition &q : gruppe.positionen) {
        BestellPositionModel p = positionAus(q);
        p.bestellEinheit = bestelleinheit::vonKey(q.bestellEinheit);
        p.istNaturalrabatt = q.istNaturalrabatt;
        p.quellAuftragPositionId = q.id;
        p.notizen = fuerLieferanten(q.notizen, {BelegNotizZielgruppe::lieferantBestellung});
        b.positionen << p;
    }
    return b;
}

BestellungModel ausAnfrage(const AnfrageModel &anfrage, const QDateTime &jetzt)
{
    BestellungModel b =
        BestellungModel::entwurf(anfrage.lieferantId, anfrage.lieferantenname, jetzt);
    b.lieferantenAdresse = anfrage.lieferantenAdresse;
    b.lieferantenAnsprechpartner = anfrage.lieferantenAnsprechpartner;
    b.lieferantenEmail = anfrage.lieferantenEmail;
    b.lieferantenKundennummer = anfrage.lieferantenKundennummer;
    b.projektId = anfrage.projektId;
    b.quellAnfrageId = anfrage.id;
    kopfAus(b, anfrage);
    const auto ziele = {BelegNotizZielgruppe::lieferantBestellung,
                        BelegNotizZielgruppe::lieferantAnfrage};
    b.kopfNotizen = fuerLieferanten(anfrage.kopfNotizen, ziele);
    for (const AnfragePosition &q : anfrage.positionen) {
        if (q.istStruktur() || q.istLeerSkelett())
            continue;
        BestellPositionModel p = positionAus(q);
        p.ean = q.ean;
        p.lieferantenArtikelnummer = q.lieferantenArtikelnummer;
        p.bestellEinheit = q.bestellEinheit;
        p.notizen = fuerLieferanten(q.notizen, ziele);
        b.positionen << p;
    }
    return b;
}

} // namespace bestellung
