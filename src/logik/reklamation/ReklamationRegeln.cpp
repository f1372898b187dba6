#include "logik/reklamation/ReklamationRegeln.h"

#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/Zahl.h"
#include "models/belege/KopfUebernahme.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace reklamation {

QString wertBeschriftung(ReklamationAuszahlungArt art)
{
    return art == ReklamationAuszahlungArt::intern ? u"Verrechnungswert (VK × Menge)"_s
                                                   : u"Gutschrift-Wert (VK × Menge)"_s;
}

QString betragText(qint64 cent)
{
    return geld::formatiere(cent);
}

QString preisFeld(qint64 cent)
{
    if (cent == 0)
        return {};
    // no thousands dot, so that the field reads back as typed
    const qint64 betrag = cent < 0 ? -cent : cent;
    return (cent < 0 ? u"-"_s : QString()) + QString::number(betrag / 100) + u','
        + QString::number(betrag % 100).rightJustified(2, u'0');
}

QString mengeText(double menge)
{
    return zahl::anzeigeKurz(menge);
}

QString datumText(const QDateTime &zeit)
{
    return zeit.toLocalTime().date().toString(u"dd.MM.yyyy"_s);
}

QList<AuftragPosition> waehlbarePositionen(const QList<AuftragPosition> &positionen)
{
    QList<AuftragPosition> l;
    for (const AuftragPosition &p : positionen)
        if (p.typ != AuftragPositionsTyp::ueberschrift
            && p.typ != AuftragPositionsTyp::zwischensumme)
            l << p;
    return l;
}

double reklamierbar(const AuftragPosition &p,
                    const QString &auftragId,
                    const QList<ReklamationModel> &reklamationen,
                    const QString &ausser)
{
    double genommen = 0;
    for (const ReklamationModel &r : reklamationen) {
        if (r.id == ausser || auftragId.isEmpty() || r.bezugAuftragId != auftragId)
            continue;
        for (const ReklamationPosition &q : r.positionen)
            if (q.bezugPositionId == p.id)
                genommen += q.menge;
    }
    return std::max(0.0, p.menge - genommen);
}

QString hoechstmengeText(double rest, const QString &einheit)
{
    const bool stueck = einheit.isEmpty() || einheit.compare(u"Stk"_s, Qt::CaseInsensitive) == 0;
    return u"Höchstens "_s + mengeText(rest) + u' ' + (stueck ? u"Stück"_s : einheit)
        + u" reklamierbar."_s;
}

ReklamationModel ausAuftrag(const ReklamationsEntwurf &e, const QList<GewaehltePosition> &gewaehlt)
{
    ReklamationModel r;
    r.id = ids::uuid();
    r.kundeId = e.kundeId;
    r.kundennummer = e.kundennummer;
    belegkopf::setzePartner(r, e.kunde);
    r.projektId = e.projektId;
    r.bezugAuftragId = e.bezugAuftragId;
    r.bezugAuftragsnummer = e.bezugAuftragsnummer;
    r.bezugRechnungId = e.bezugRechnungId;
    r.bezugRechnungsnummer = e.bezugRechnungsnummer;
    r.bezugRechnungBezahltSnapshot = !e.bezugRechnungId.isEmpty() && e.bezugRechnungBezahltSnapshot;
    qint64 nummer = 0;
    for (const GewaehltePosition &g : gewaehlt) {
        const AuftragPosition &a = g.position;
        ReklamationPosition p = ReklamationPosition::neu(a.bezeichnung);
        p.positionsNummer = (nummer += 10);
        p.bezugPositionId = a.id;
        p.artikelNummer = a.artikelNummer;
        p.beschreibung = a.beschreibung;
        // never more than the line delivered, whatever the caller let through
        p.menge = std::min(g.menge, a.menge);
        p.einheit = a.einheit;
        p.bestellEinheit = bestelleinheit::vonKey(a.bestellEinheit);
        p.verpackungsmenge = a.verpackungsmenge;
        p.appArtikelId = a.appArtikelId.value_or(QString());
        p.ekProEinheitInCent = a.ekProEinheitInCent;
        p.vkProEinheitInCent = a.vkProEinheitInCent;
        p.grund = g.grund;
        r.positionen << p;
    }
    return r;
}

QString bezugText(const ReklamationModel &r)
{
    QStringList teile;
    if (!r.bezugAuftragsnummer.isEmpty())
        teile << u"AB: "_s + r.bezugAuftragsnummer;
    if (!r.bezugLieferscheinnummer.isEmpty())
        teile << u"LS: "_s + r.bezugLieferscheinnummer;
    if (!r.bezugRechnungsnummer.isEmpty())
        teile << u"RE: "_s + r.bezugRechnungsnummer;
    return teile.join(u" · "_s);
}

QList<ReklamationModel> filtere(const QList<ReklamationModel> &alle,
                                std::optional<ReklamationStatus> status,
                                const QString &suche)
{
    const QString s = suche.toLower();
    QList<ReklamationModel> l;
    for (const ReklamationModel &r : alle) {
        if (status && r.status != *status)
            continue;
        if (!s.isEmpty()) {
            const bool trifft = r.nummer.toLower().contains(s)
                || r.kundennummer.toLower().contains(s) || r.kundenname.toLower().contains(s)
                || r.bezugAuftragsnummer.toLower().contains(s)
                || r.bezugRechnungsnummer.toLower().contains(s);
            if (!trifft)
                continue;
        }
        l << r;
    }
    return l;
}

Erledigung erledigungsweg(const ReklamationModel &r)
{
    if (r.auszahlungArt == ReklamationAuszahlungArt::intern && r.internVerrechenbar())
        return Erledigung::korrektur;
    if (r.auszahlungArt == ReklamationAuszahlungArt::extern_
        && r.hauptloesung == ReklamationLoesung::gutschrift && !r.positionen.isEmpty())
        return Erledigung::gutschrift;
    return Erledigung::einfach;
}

QString grundText(const ReklamationModel &r)
{
    return u"Reklamation "_s + r.nummer + u" ("_s + bezeichnung(r.hauptgrund) + u")"_s;
}

RechnungModel::Entwurf
gutschriftAngaben(const ReklamationModel &r, const QString &firma, const QString &bearbeiter)
{
    RechnungModel::Entwurf e;
    e.projektId = r.projektId.value_or(QString());
    e.kundenname = r.kundenname;
    e.kundenAdresse = r.kundenAdresse;
    e.kundenEmail = r.kundenEmail;
    e.kundenTelefon = r.kundenTelefon;
    e.auftragId = r.bezugAuftragId;
    e.referenzAuftragsnummer = r.bezugAuftragsnummer;
    e.bearbeiterFirma = firma;
    e.bearbeiterName = bearbeiter;
    qint64 nummer = 0;
    for (const ReklamationPosition &p : r.positionen) {
        RechnungPosition z =
            RechnungPosition::neu(p.bezeichnung, p.menge, p.einheit, p.vkProEinheitInCent);
        z.positionsNummer = (nummer += 10);
        z.beschreibung = p.beschreibung;
        z.gesamtInCent = p.gutschriftInCent();
        z.quellPositionId = p.bezugPositionId;
        e.positionen << z;
    }
    return e;
}

} // namespace reklamation

namespace retoure {

RetoureGrund grundAus(ReklamationGrund g)
{
    using R = ReklamationGrund;
    using T = RetoureGrund;
    switch (g) {
    case R::mangel:
        return T::mangel;
    case R::falschlieferung:
        return T::falschlieferung;
    case R::transportSchaden:
        return T::transportSchaden;
    case R::garantie:
        return T::garantie;
    case R::zuVielGeliefert:
        return T::zuVielGeliefert;
    case R::qualitaet:
        return T::qualitaet;
    case R::zuWenigGeliefert:
    case R::sonstiges:
        return T::sonstiges;
    }
    return T::sonstiges;
}

namespace {

void setzeLieferant(RetoureModel &r, const LieferantModel &l)
{
    r.lieferantId = l.id;
    r.lieferantenname = l.name;
    r.lieferantenAdresse = l.adresseFormatiert();
    r.lieferantenEmail = l.kontaktEmail;
    r.lieferantenKundennummer = l.kundennummer;
    if (const auto a = l.hauptansprechpartner())
        r.lieferantenAnsprechpartner = a->name;
}

} // namespace

RetoureModel fuerLieferant(const LieferantModel &lieferant)
{
    RetoureModel r;
    setzeLieferant(r, lieferant);
    return r;
}

RetoureModel ausReklamation(const ReklamationModel &k, const LieferantModel &lieferant)
{
    RetoureModel r;
    r.id = ids::uuid();
    setzeLieferant(r, lieferant);
    r.projektId = k.projektId;
    r.bezugReklamationId = k.id;
    r.bezugReklamationsnummer = k.nummer;
    r.einleitungsText = u"Mangelware aus Kunden-Reklamation "_s + k.nummer + u" ("_s
        + bezeichnung(k.hauptgrund) + u")."_s;
    qint64 nummer = 0;
    for (const ReklamationPosition &q : k.positionen) {
        RetourePosition p = RetourePosition::neu(q.bezeichnung);
        p.positionsNummer = (nummer += 10);
        p.bezugPositionId = q.bezugPositionId;
        p.artikelNummer = q.artikelNummer;
        p.beschreibung = q.beschreibung;
        p.menge = q.menge;
        p.einheit = q.einheit;
        p.bestellEinheit = q.bestellEinheit;
        p.verpackungsmenge = q.verpackungsmenge;
        p.appArtikelId = q.appArtikelId;
        p.ekProEinheitInCent = q.ekProEinheitInCent;
        p.grund = grundAus(q.grund);
        r.positionen << p;
    }
    return r;
}

RetoureModel ausBestellung(const BestellungModel &b)
{
    RetoureModel r;
    r.id = ids::uuid();
    if (!b.lieferantId.isEmpty())
        r.lieferantId = b.lieferantId;
    r.lieferantenname = b.lieferantenname;
    r.lieferantenAdresse = b.lieferantenAdresse;
    r.lieferantenAnsprechpartner = b.lieferantenAnsprechpartner;
    r.lieferantenEmail = b.lieferantenEmail;
    r.lieferantenKundennummer = b.lieferantenKundennummer;
    r.projektId = b.projektId;
    r.bezugBestellungId = b.id;
    r.bezugBestellnummer = b.nummer;
    qint64 nummer = 0;
    for (const BestellPositionModel &q : b.positionen) {
        // only what arrived can go back
        if (q.storniert || q.gelieferteMenge <= 0)
            continue;
        RetourePosition p = RetourePosition::neu(q.bezeichnung);
        p.positionsNummer = (nummer += 10);
        p.bezugPositionId = q.id;
        p.herstellerArtNr = q.herstellerArtNr;
        p.ean = q.ean;
        p.lieferantenArtikelnummer = q.lieferantenArtikelnummer;
        p.beschreibung = q.beschreibung;
        p.menge = q.gelieferteMenge;
        p.einheit = q.einheit;
        p.bestellEinheit = q.bestellEinheit;
        p.verpackungsmenge = q.verpackungsmenge;
        p.appArtikelId = q.appArtikelId.value_or(QString());
        p.ekProEinheitInCent = q.istNaturalrabatt ? 0 : q.ekProEinheitInCent;
        r.positionen << p;
    }
    return r;
}

QList<RetoureModel>
filtere(const QList<RetoureModel> &alle, std::optional<RetoureStatus> status, const QString &suche)
{
    const QString s = suche.toLower();
    QList<RetoureModel> l;
    for (const RetoureModel &r : alle) {
        if (status && r.status != *status)
            continue;
        if (!s.isEmpty()) {
            const bool trifft = r.nummer.toLower().contains(s)
                || r.lieferantenname.toLower().contains(s)
                || r.bezugBestellnummer.toLower().contains(s)
                || r.bezugReklamationsnummer.toLower().contains(s);
            if (!trifft)
                continue;
        }
        l << r;
    }
    return l;
}

QList<LieferantModel> lieferantenFuer(const QList<LieferantModel> &alle, const QString &suche)
{
    const QString s = suche.toLower();
    QList<LieferantModel> l;
    for (const LieferantModel &x : alle) {
        if (x.archiviert)
            continue;
        if (!s.isEmpty() && !x.name.toLower().contains(s) && !x.kundennummer.toLower().contains(s))
            continue;
        l << x;
    }
    return l;
}

} // namespace retoure
