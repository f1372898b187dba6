#include "logik/reklamation/ReklamationRegeln.h"

#include "hilfen/TestHilfen.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"

#include <gtest/gtest.h>
#include <variant>

using namespace Qt::StringLiterals;

namespace reklamationregelntest {

AuftragPosition auftragsZeile(const QString &id, qint64 nr, AuftragPositionsTyp typ)
{
    AuftragPosition p;
    p.id = id;
    p.typ = typ;
    p.positionsNummer = nr;
    p.bezeichnung = u"Zeile "_s + id;
    p.menge = 10;
    p.einheit = u"Stk"_s;
    p.ekProEinheitInCent = 800;
    p.vkProEinheitInCent = 1250;
    p.appArtikelId = u"art-"_s + id;
    p.bestellEinheit = u"karton"_s;
    return p;
}

ReklamationModel beispiel(const QString &nummer,
                          const QString &kunde,
                          ReklamationStatus status = ReklamationStatus::eingegangen)
{
    ReklamationModel r;
    r.id = nummer;
    r.nummer = nummer;
    r.kundenname = kunde;
    r.status = status;
    return r;
}

} // namespace reklamationregelntest

// What the complaint's fields show reads back through the shared readers as shown: quantities
// with the decimal comma of every other page, prices without a thousands dot.
TEST(ReklamationRegeln, EingabenUndTexte)
{
    EXPECT_EQ(reklamation::mengeText(3.0), u"3"_s);
    EXPECT_EQ(reklamation::mengeText(2.5), u"2,5"_s);
    EXPECT_EQ(reklamation::mengeText(0.25), u"0,25"_s);
    EXPECT_EQ(reklamation::mengeText(0.1 + 0.2), u"0,3"_s);
    EXPECT_EQ(std::get<double>(zahl::menge(reklamation::mengeText(2.5))), 2.5);
    EXPECT_EQ(reklamation::betragText(1250), u"12,50 €"_s);
    EXPECT_EQ(reklamation::betragText(4998), u"49,98 €"_s);
    EXPECT_EQ(reklamation::betragText(-320), u"-3,20 €"_s);
    EXPECT_EQ(reklamation::betragText(5), u"0,05 €"_s);
    EXPECT_EQ(reklamation::betragText(123456), u"1.234,56 €"_s);
    EXPECT_EQ(reklamation::preisFeld(0), QString());
    EXPECT_EQ(reklamation::preisFeld(1250), u"12,50"_s);
    EXPECT_EQ(reklamation::preisFeld(123456), u"1234,56"_s);
    EXPECT_EQ(std::get<qint64>(geld::betrag(reklamation::preisFeld(123456))), 123456);
}

// A complaint about an order takes the lines the user chose in the order's order, with the
// complained quantity and reason, the order line as reference and both prices; headings and
// subtotals are never offered. The paid flag needs an invoice.
TEST(ReklamationRegeln, ReklamationAusAuftrag)
{
    using namespace reklamationregelntest;
    using T = AuftragPositionsTyp;
    const QList<AuftragPosition> auftrag {auftragsZeile(u"h"_s, 0, T::ueberschrift),
                                          auftragsZeile(u"a"_s, 10, T::uebernommen),
                                          auftragsZeile(u"s"_s, 0, T::zwischensumme),
                                          auftragsZeile(u"b"_s, 30, T::dienstleistung)};
    const QList<AuftragPosition> waehlbar = reklamation::waehlbarePositionen(auftrag);
    ASSERT_EQ(waehlbar.size(), 2);
    EXPECT_EQ(waehlbar.at(0).id, u"a"_s);

    ReklamationsEntwurf e;
    e.kundeId = u"k1"_s;
    e.kunde.name = u"Huber GmbH"_s;
    e.kunde.adresse = u"Weg 1\n12345 Ort"_s;
    e.bezugAuftragId = u"A1"_s;
    e.bezugAuftragsnummer = u"AB-2025-0000003"_s;
    e.bezugRechnungBezahltSnapshot = true;
    const ReklamationModel r =
        reklamation::ausAuftrag(e,
                                {{waehlbar.at(0), 12, ReklamationGrund::transportSchaden},
                                 {waehlbar.at(1), 2.5, ReklamationGrund::mangel}});
    EXPECT_EQ(r.kundenname, u"Huber GmbH"_s);
    EXPECT_EQ(r.kundenAdresse, u"Weg 1\n12345 Ort"_s);
    EXPECT_EQ(r.bezugAuftragsnummer, u"AB-2025-0000003"_s);
    EXPECT_FALSE(r.bezugRechnungBezahltSnapshot);
    ASSERT_EQ(r.positionen.size(), 2);
    const ReklamationPosition &p = r.positionen.at(0);
    EXPECT_EQ(p.positionsNummer, 10);
    EXPECT_EQ(r.positionen.at(1).positionsNummer, 20);
    EXPECT_EQ(p.bezugPositionId, u"a"_s);
    // never more than the line delivered (10): a replacement is a delivery line of its own
    EXPECT_EQ(p.menge, 10);
    EXPECT_EQ(p.grund, ReklamationGrund::transportSchaden);
    EXPECT_EQ(p.loesung, ReklamationLoesung::offen);
    EXPECT_EQ(p.vkProEinheitInCent, 1250);
    EXPECT_EQ(p.ekProEinheitInCent, 800);
    EXPECT_EQ(p.bestellEinheit, BestellEinheit::karton);
    EXPECT_EQ(p.appArtikelId, u"art-a"_s);
    EXPECT_FALSE(p.id.isEmpty());
}

// What is left to complain about of an order line: its quantity less what other complaints
// about the same order took of that line. Complaints about another order or another line, and
// the complaint being edited, do not count; what is left never goes below 0.
TEST(ReklamationRegeln, ReklamierbarNachFruehererReklamation)
{
    using namespace reklamationregelntest;
    AuftragPosition zeile = auftragsZeile(u"a"_s, 10, AuftragPositionsTyp::uebernommen);
    zeile.menge = 5;
    const auto reklamation =
        [](const QString &id, const QString &auftrag, QList<std::pair<QString, double>> zeilen) {
            ReklamationModel r;
            r.id = id;
            r.bezugAuftragId = auftrag;
            for (const auto &[bezug, menge] : zeilen) {
                ReklamationPosition p = ReklamationPosition::neu(u"x"_s);
                p.bezugPositionId = bezug;
                p.menge = menge;
                r.positionen << p;
            }
            return r;
        };
    const QList<ReklamationModel> alle {reklamation(u"r1"_s, u"A1"_s, {{u"a"_s, 2}, {u"b"_s, 9}}),
                                        reklamation(u"r2"_s, u"A2"_s, {{u"a"_s, 4}}),
                                        reklamation(u"r3"_s, u"A1"_s, {{u"a"_s, 1}})};
    struct Fall
    {
        QString auftrag;
        QList<ReklamationModel> reklamationen;
        QString ausser;
        double rest;
    };
    const Fall faelle[] = {
        {u"A1"_s, {}, {}, 5},
        {u"A1"_s, alle, {}, 2}, // 5 − 2 − 1; the other order's 4 do not count
        {u"A1"_s, alle, u"r3"_s, 3}, // the complaint being edited does not limit itself
        {u"A2"_s, alle, {}, 1},
        {u"A1"_s, {reklamation(u"r4"_s, u"A1"_s, {{u"a"_s, 5}, {u"a"_s, 2}})}, {}, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.rest);
        EXPECT_DOUBLE_EQ(reklamation::reklamierbar(zeile, f.auftrag, f.reklamationen, f.ausser),
                         f.rest);
    }
    EXPECT_EQ(reklamation::hoechstmengeText(5, u"Stk"_s), u"Höchstens 5 Stück reklamierbar."_s);
    EXPECT_EQ(reklamation::hoechstmengeText(2.5, u"m"_s), u"Höchstens 2,5 m reklamierbar."_s);
}

// The list's search looks into number, customer number and name, order and invoice number,
// any case, inside words; the state filter and the search combine.
TEST(ReklamationRegeln, FilterUndBezug)
{
    using namespace reklamationregelntest;
    ReklamationModel a = beispiel(u"REK-2025-0000001"_s, u"Huber GmbH"_s);
    a.bezugRechnungsnummer = u"RE-2025-0000009"_s;
    a.bezugLieferscheinnummer = u"LS-2025-0000004"_s;
    ReklamationModel b =
        beispiel(u"REK-2026-0000002"_s, u"Maier KG"_s, ReklamationStatus::erledigt);
    b.bezugAuftragsnummer = u"AB-2026-0000001"_s;
    const QList<ReklamationModel> alle {a, b};
    const auto nummern = [](const QList<ReklamationModel> &l) {
        QStringList n;
        for (const ReklamationModel &r : l)
            n << r.nummer;
        return n;
    };
    EXPECT_EQ(nummern(reklamation::filtere(alle, std::nullopt, u"rek-2025"_s)),
              QStringList {a.nummer});
    EXPECT_EQ(nummern(reklamation::filtere(alle, std::nullopt, u"UBER"_s)), QStringList {a.nummer});
    // the delivery note is shown, not searched
    EXPECT_TRUE(reklamation::filtere(alle, std::nullopt, u"LS-2025"_s).isEmpty());
    EXPECT_EQ(nummern(reklamation::filtere(alle, ReklamationStatus::erledigt, u"ab-"_s)),
              QStringList {b.nummer});
    EXPECT_TRUE(reklamation::filtere(alle, ReklamationStatus::erledigt, u"huber"_s).isEmpty());
    EXPECT_EQ(reklamation::bezugText(a), u"LS: LS-2025-0000004 · RE: RE-2025-0000009"_s);
    EXPECT_EQ(reklamation::bezugText(b), u"AB: AB-2026-0000001"_s);
    ReklamationModel nurRechnung;
    nurRechnung.bezugRechnungsnummer = u"RE-1"_s;
    EXPECT_EQ(reklamation::bezugText(nurRechnung), u"RE: RE-1"_s);
}

// The goods of a complaint go back with their purchase price, renumbered 10, 20, 30, with
// the complaint as reference; "zu wenig geliefert" is nothing to send back. A purchase
// order's return carries only what arrived.
TEST(ReklamationRegeln, RetoureAusReklamationUndBestellung)
{
    ReklamationModel k;
    k.id = u"k1"_s;
    k.nummer = u"REK-2025-0000007"_s;
    k.projektId = u"p1"_s;
    k.hauptgrund = ReklamationGrund::transportSchaden;
    const struct
    {
        qint64 nr;
        ReklamationGrund grund;
    } zeilen[] = {{10, ReklamationGrund::mangel},
                  {20, ReklamationGrund::zuWenigGeliefert},
                  {40, ReklamationGrund::qualitaet}};
    for (const auto &z : zeilen) {
        ReklamationPosition p = ReklamationPosition::neu(u"L"_s + QString::number(z.nr));
        p.positionsNummer = z.nr;
        p.grund = z.grund;
        p.bezugPositionId = u"auftrag-"_s + QString::number(z.nr);
        p.ekProEinheitInCent = 700;
        p.vkProEinheitInCent = 1200;
        p.erledigt = true;
        k.positionen << p;
    }
    LieferantModel l;
    l.id = u"l1"_s;
    l.name = u"Elektro-Großhandel Süd"_s;
    l.kundennummer = u"K-4711"_s;
    l.kontaktEmail = u"retouren@example.org"_s;
    const RetoureModel r = retoure::ausReklamation(k, l);
    EXPECT_EQ(r.lieferantId, u"l1"_s);
    EXPECT_EQ(r.lieferantenKundennummer, u"K-4711"_s);
    EXPECT_EQ(r.lieferantenAnsprechpartner, QString());
    EXPECT_EQ(r.bezugReklamationId, u"k1"_s);
    EXPECT_EQ(r.bezugReklamationsnummer, u"REK-2025-0000007"_s);
    EXPECT_EQ(r.projektId, u"p1"_s);
    EXPECT_EQ(r.einleitungsText,
              u"Mangelware aus Kunden-Reklamation REK-2025-0000007 (Transport-Schaden)."_s);
    ASSERT_EQ(r.positionen.size(), 3);
    QList<qint64> nummern;
    for (const RetourePosition &p : r.positionen)
        nummern << p.positionsNummer;
    EXPECT_EQ(nummern, (QList<qint64> {10, 20, 30}));
    EXPECT_EQ(r.positionen.at(1).grund, RetoureGrund::sonstiges);
    EXPECT_EQ(r.positionen.at(2).grund, RetoureGrund::qualitaet);
    EXPECT_EQ(r.positionen.at(0).bezugPositionId, u"auftrag-10"_s);
    EXPECT_EQ(r.positionen.at(0).ekProEinheitInCent, 700);
    EXPECT_FALSE(r.positionen.at(0).erledigt);

    BestellungModel b;
    b.id = u"b1"_s;
    b.nummer = u"BE-2025-0000002"_s;
    b.lieferantId = u"l1"_s;
    b.lieferantenname = l.name;
    BestellPositionModel geliefert = BestellPositionModel::neu(u"Panel"_s, 10, 4500);
    geliefert.gelieferteMenge = 6;
    geliefert.appArtikelId = u"a1"_s;
    BestellPositionModel offen = BestellPositionModel::neu(u"Kabel"_s, 100, 90);
    BestellPositionModel storniert = BestellPositionModel::neu(u"Dose"_s, 5, 50);
    storniert.gelieferteMenge = 5;
    storniert.storniert = true;
    b.positionen = {geliefert, offen, storniert};
    const RetoureModel rb = retoure::ausBestellung(b);
    EXPECT_EQ(rb.bezugBestellungId, u"b1"_s);
    EXPECT_EQ(rb.bezugBestellnummer, u"BE-2025-0000002"_s);
    ASSERT_EQ(rb.positionen.size(), 1);
    EXPECT_EQ(rb.positionen.at(0).menge, 6);
    EXPECT_EQ(rb.positionen.at(0).appArtikelId, u"a1"_s);
    EXPECT_EQ(rb.positionen.at(0).ekProEinheitInCent, 4500);
    EXPECT_EQ(rb.positionen.at(0).bezugPositionId, geliefert.id);
}

// The supplier choice: archived suppliers never, the search in name or customer number, any
// case, as typed (a leading blank stays part of it).
TEST(ReklamationRegeln, LieferantenWahl)
{
    const auto lieferant = [](const QString &name, const QString &nr, bool archiviert) {
        LieferantModel l;
        l.id = name;
        l.name = name;
        l.kundennummer = nr;
        l.archiviert = archiviert;
        return l;
    };
    const QList<LieferantModel> alle {lieferant(u"sonepar"_s, u"KD-12345"_s, false),
                                      lieferant(u"Rexel"_s, u""_s, false),
                                      lieferant(u"Alt GmbH"_s, u"KD-999"_s, true)};
    const auto namen = [&alle](const QString &suche) {
        QStringList n;
        for (const LieferantModel &l : retoure::lieferantenFuer(alle, suche))
            n << l.name;
        return n;
    };
    EXPECT_EQ(namen({}), (QStringList {u"sonepar"_s, u"Rexel"_s}));
    EXPECT_EQ(namen(u"SONE"_s), QStringList {u"sonepar"_s});
    EXPECT_EQ(namen(u"234"_s), QStringList {u"sonepar"_s});
    EXPECT_TRUE(namen(u"999"_s).isEmpty());
    EXPECT_TRUE(namen(u" rexel"_s).isEmpty());
}

// Completing a complaint: an unpaid reference invoice is corrected only when the money is
// settled internally; a credit note needs money back, the solution "Gutschrift" and lines; all
// else is only marked done. The credit note counts every line at its selling price.
TEST(ReklamationRegeln, ErledigungUndGutschrift)
{
    using E = reklamation::Erledigung;
    ReklamationModel r;
    r.nummer = u"REK-2025-0000007"_s;
    r.hauptgrund = ReklamationGrund::transportSchaden;
    r.kundenname = u"Huber GmbH"_s;
    r.bezugAuftragsnummer = u"AB-1"_s;
    r.hauptloesung = ReklamationLoesung::gutschrift;
    EXPECT_EQ(reklamation::erledigungsweg(r), E::einfach);
    ReklamationPosition p = ReklamationPosition::neu(u"Leuchte"_s);
    p.menge = 1.5;
    p.vkProEinheitInCent = 1999;
    p.bezugPositionId = u"ap1"_s;
    p.grund = ReklamationGrund::mangel;
    ReklamationPosition leer = ReklamationPosition::neu(u"Kabel"_s);
    leer.menge = 0;
    leer.vkProEinheitInCent = 500;
    r.positionen = {p, leer};
    EXPECT_EQ(reklamation::erledigungsweg(r), E::gutschrift);
    r.hauptloesung = ReklamationLoesung::tausch;
    EXPECT_EQ(reklamation::erledigungsweg(r), E::einfach);
    r.auszahlungArt = ReklamationAuszahlungArt::intern;
    EXPECT_EQ(reklamation::erledigungsweg(r), E::einfach);
    r.bezugRechnungId = u"R1"_s;
    EXPECT_EQ(reklamation::erledigungsweg(r), E::korrektur);
    // paid when the complaint came in: never corrected
    r.bezugRechnungBezahltSnapshot = true;
    EXPECT_EQ(reklamation::erledigungsweg(r), E::einfach);

    EXPECT_EQ(reklamation::grundText(r), u"Reklamation REK-2025-0000007 (Transport-Schaden)"_s);
    const RechnungModel::Entwurf e = reklamation::gutschriftAngaben(r, u"Licht GmbH"_s, u"Anna"_s);
    EXPECT_EQ(e.kundenname, u"Huber GmbH"_s);
    EXPECT_EQ(e.bearbeiterFirma, u"Licht GmbH"_s);
    EXPECT_EQ(e.referenzAuftragsnummer, u"AB-1"_s);
    ASSERT_EQ(e.positionen.size(), 2);
    EXPECT_EQ(e.positionen.at(0).positionsNummer, 10);
    EXPECT_EQ(e.positionen.at(0).einzelpreisInCent, 1999);
    EXPECT_EQ(e.positionen.at(0).gesamtInCent, 2999);
    EXPECT_EQ(e.positionen.at(0).quellPositionId, u"ap1"_s);
    EXPECT_EQ(e.positionen.at(1).positionsNummer, 20);
    EXPECT_EQ(e.positionen.at(1).gesamtInCent, 0);
}

// A return made for a supplier carries his address as his card keeps it: the structured one
// where it is filled (the free text is only its fallback), and the first contact. A return made
// from the list once took the free text alone, so a supplier entered with street and town went
// out without address.
TEST(ReklamationRegeln, NeueRetoureTraegtDieAnschriftDesLieferanten)
{
    LieferantModel l;
    l.id = u"l1"_s;
    l.name = u"Elektro Nord"_s;
    l.kundennummer = u"K-1"_s;
    l.kontaktEmail = u"berg@nord.de"_s;
    l.strasse = u"Hafenstr. 1"_s;
    l.plz = u"20457"_s;
    l.ort = u"Hamburg"_s;
    AnsprechpartnerModel a;
    a.name = u"Frau Berg"_s;
    l.ansprechpartner = {a};
    const RetoureModel r = retoure::fuerLieferant(l);
    EXPECT_EQ(r.lieferantId, u"l1"_s);
    EXPECT_EQ(r.lieferantenname, u"Elektro Nord"_s);
    EXPECT_EQ(r.lieferantenAdresse, u"Hafenstr. 1, 20457 Hamburg"_s);
    EXPECT_EQ(r.lieferantenAnsprechpartner, u"Frau Berg"_s);
    EXPECT_EQ(r.lieferantenEmail, u"berg@nord.de"_s);
    EXPECT_EQ(r.lieferantenKundennummer, u"K-1"_s);
    EXPECT_EQ(r.status, RetoureStatus::entwurf);

    LieferantModel nurText;
    nurText.name = u"Kabel Süd"_s;
    nurText.adresseFreitext = u"Postfach 7\n80331 München"_s;
    EXPECT_EQ(retoure::fuerLieferant(nurText).lieferantenAdresse, u"Postfach 7\n80331 München"_s);
    EXPECT_EQ(retoure::fuerLieferant(nurText).lieferantenAnsprechpartner, QString());
}
