#include "provider/rechnungen/RechnungAusAuftrag.h"

#include "kern/Geld.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/BelegNotiz.h"
#include "models/kunden/KundeModel.h"
#include "models/kunden/KundenEnums.h"

#include <gtest/gtest.h>

namespace rechnungausauftragtest {

using namespace Qt::StringLiterals;
using namespace rechnungausauftrag;

namespace {

AuftragsZeile auftragsZeile(const QString &text, double menge, qint64 vk, qint64 nummer)
{
    AngebotPosition p = AngebotPosition::neu(text, AngebotKategorie::sonstiges, menge);
    p.positionsNummer = nummer;
    return {p, vk};
}

RegieEintrag regie(const QString &id, bool stunden, double menge, double preis, bool drauf = true)
{
    return {id, stunden, id, id + u" kurz"_s, menge, preis, drauf, {id + u"-quelle"_s}};
}

zuschlaege::Zuschlag zuschlag(double prozent, zuschlaege::Basis basis)
{
    return {u"Z"_s + QString::number(prozent), u"Zuschlag"_s, prozent, basis, true};
}

} // namespace

// The order's heading stays a heading without number, quantity or unit ("Verteilung", never
// "Verteilung 0 × 0,00" as line 10); the empty quick-entry row is dropped; a priced line with
// freight and an article number and a line without one become lines 10 and 20 with the
// order's rate on priced lines only;
// the line total is the rounded price times quantity plus freight; the position notes for the
// invoice land on the first line.
TEST(RechnungAusAuftrag, AuftragsZeilen)
{
    Quellen q;
    q.mwstProzent = 7;
    q.auftrag.zeilen << AuftragsZeile {AngebotPosition::ueberschrift(u"Verteilung"_s), 0};
    AuftragsZeile leer = auftragsZeile(QString(), 1, 0, 0);
    q.auftrag.zeilen << leer;
    AuftragsZeile kabel = auftragsZeile(u"Kabel"_s, 2.5, 1999, 20);
    kabel.position.portoFrachtInCent = 300;
    kabel.position.quellArtikelnummer = u" 4711 "_s;
    kabel.position.beschreibung = u"NYM-J 3x1,5"_s;
    kabel.position.notizen = {
        {u"N1"_s, {BelegNotizZielgruppe::kundeRechnung}, u"Verlegt im Keller"_s},
        {u"N2"_s, {BelegNotizZielgruppe::intern}, u"nur intern"_s},
    };
    q.auftrag.zeilen << kabel;
    AuftragsZeile dose = auftragsZeile(u"Dose"_s, 3, 250, 30);
    dose.position.beschreibung = u"UP"_s;
    q.auftrag.zeilen << dose;

    const QList<RechnungPosition> z = zeilen(q);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].typ, RechnungPositionsTyp::ueberschrift);
    EXPECT_EQ(z[0].bezeichnung, u"Verteilung"_s);
    EXPECT_EQ(z[0].positionsNummer, 0);
    EXPECT_EQ(z[0].menge, 0);
    EXPECT_TRUE(z[0].einheit.isEmpty());
    EXPECT_EQ(z[0].gesamtInCent, 0);
    EXPECT_EQ(z[0].mwstSatzProzent, 0);
    EXPECT_EQ(z[1].positionsNummer, 10);
    EXPECT_EQ(z[1].typ, RechnungPositionsTyp::auftragsPosition);
    EXPECT_EQ(z[1].einzelpreisInCent, 1999);
    EXPECT_EQ(z[1].gesamtInCent, 5298); // 4997.5 → 4998, plus 300
    EXPECT_EQ(z[1].beschreibung, u"Art.-Nr. 4711\nNYM-J 3x1,5"_s);
    EXPECT_EQ(z[1].mwstSatzProzent, 7);
    EXPECT_EQ(z[1].quellPositionId, kabel.position.id);
    EXPECT_EQ(z[2].positionsNummer, 20);
    EXPECT_EQ(rechnungsposition::anzahl(z), 2);
    EXPECT_EQ(z[2].beschreibung, u"UP"_s);
    EXPECT_EQ(z[2].gesamtInCent, 750);
    ASSERT_EQ(z[0].notizen.size(), 1);
    EXPECT_EQ(belegnotiz::lese(z[0].notizen[0], BelegNotizAltform::keine).text,
              u"Pos. 20: Verlegt im Keller"_s);
    EXPECT_DOUBLE_EQ(summen(q).auftragNetto, 60.48);
}

// Only entries marked for the invoice become lines, hours before material whatever the list
// order; a material entry at price 0 is a line of 0 cents and is marked billed all the same.
TEST(RechnungAusAuftrag, RegieUndAbrechnungsmarken)
{
    Quellen q;
    q.regie = {regie(u"material:1"_s, false, 4, 0),
               regie(u"stunden:1"_s, true, 2.5, 58.5),
               regie(u"stunden:2"_s, true, 1, 58.5, false),
               regie(u"material:2"_s, false, 3, 1.995)};
    const QList<RechnungPosition> z = zeilen(q);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].typ, RechnungPositionsTyp::regieStunden);
    EXPECT_EQ(z[0].einheit, u"h"_s);
    EXPECT_EQ(z[0].gesamtInCent, 14625);
    EXPECT_EQ(z[1].typ, RechnungPositionsTyp::regieMaterial);
    EXPECT_EQ(z[1].gesamtInCent, 0);
    EXPECT_EQ(z[2].einheit, u"Stk"_s);
    // the line bills its printed price: 1,995 € is 2,00 € a piece, 3 × 2,00 € = 6,00 €, as a
    // quote's line would
    EXPECT_EQ(z[2].einzelpreisInCent, 200);
    EXPECT_EQ(z[2].gesamtInCent, 600);
    EXPECT_EQ(z[2].positionsNummer, 30);

    const Abrechnungsmarken m = marken(q.regie);
    EXPECT_EQ(m.stempelIds, QStringList {u"stunden:1-quelle"_s});
    EXPECT_EQ(m.materialIds, (QStringList {u"material:1-quelle"_s, u"material:2-quelle"_s}));
}

// A surcharge is reckoned on the cents of its base and becomes a line only from half a cent on;
// the travel line is never part of its base, and a travel line of 0 € is left out.
TEST(RechnungAusAuftrag, ZuschlaegeUndAnfahrt)
{
    using zuschlaege::Basis;
    const struct
    {
        const char *fall;
        double stundenEuro;
        zuschlaege::Zuschlag zuschlag;
        std::optional<qint64> zeileInCent;
    } faelle[] = {
        {"0,004 € gibt keine Zeile", 0.04, zuschlag(10, Basis::alleStunden), std::nullopt},
        {"0,005 € gibt einen Cent", 0.05, zuschlag(10, Basis::alleStunden), 1},
        {"negativer Prozentsatz", 100, zuschlag(-10, Basis::alleStunden), -1000},
        {"Materialbasis ohne Material", 100, zuschlag(10, Basis::alleMaterial), std::nullopt},
        // 100 € hours + 50 € order; the 80 € travel line is not in the base
        {"Gesamtsumme ohne Anfahrt", 100, zuschlag(10, Basis::gesamtsumme), 1500},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        Quellen q;
        q.auftrag.zeilen << auftragsZeile(u"Pauschale"_s, 1, 5000, 10);
        q.regie = {regie(u"stunden:1"_s, true, 1, f.stundenEuro)};
        q.anfahrt = Anfahrt {20, 2, 80, u"20 km"_s};
        q.zuschlaege = {f.zuschlag};
        const QList<RechnungPosition> z = zeilen(q);
        ASSERT_EQ(z.size(), f.zeileInCent ? 4 : 3);
        EXPECT_EQ(z[2].typ, RechnungPositionsTyp::anfahrt);
        EXPECT_EQ(z[2].menge, 40);
        EXPECT_EQ(z[2].gesamtInCent, 8000);
        if (f.zeileInCent) {
            EXPECT_EQ(z[3].typ, RechnungPositionsTyp::zuschlag);
            EXPECT_EQ(z[3].gesamtInCent, *f.zeileInCent);
            EXPECT_EQ(z[3].einheit, u"pauschal"_s);
            EXPECT_EQ(z[3].positionsNummer, 40);
        }
    }

    Quellen ohne;
    ohne.anfahrt = Anfahrt {0, 1, 0, QString()};
    ohne.zuschlaege = {zuschlag(10, Basis::gesamtsumme)};
    EXPECT_TRUE(zeilen(ohne).isEmpty());
}

// The invoice to update is the order's newest plain invoice that stands: never the
// cancellation invoice that carries the same order reference, nor the invoice it cancelled.
TEST(RechnungAusAuftrag, BestehendeRechnungDesAuftrags)
{
    const QDateTime jetzt(QDate(2026, 3, 2), QTime(9, 0));
    const auto rechnung = [&](const QString &auftrag, RechnungBelegart art, RechnungStatus s) {
        RechnungModel::Entwurf e;
        e.auftragId = auftrag;
        RechnungModel r = RechnungModel::entwurf(e, jetzt);
        r.belegArt = art;
        r.status = s;
        return r;
    };
    const RechnungModel storno =
        rechnung(u"A1"_s, RechnungBelegart::storno, RechnungStatus::erstellt);
    const RechnungModel storniert =
        rechnung(u"A1"_s, RechnungBelegart::rechnung, RechnungStatus::storniert);
    const RechnungModel anderer =
        rechnung(u"A2"_s, RechnungBelegart::rechnung, RechnungStatus::erstellt);
    EXPECT_FALSE(bestehende({storno, storniert, anderer}, u"A1"_s));
    const RechnungModel neu =
        rechnung(u"A1"_s, RechnungBelegart::rechnung, RechnungStatus::entwurf);
    EXPECT_EQ(bestehende({storno, neu, storniert, anderer}, u"A1"_s)->id, neu.id);
    EXPECT_EQ(bestehende({storno, neu, anderer}, u"A2"_s)->id, anderer.id);
    EXPECT_FALSE(bestehende(
        {rechnung(QString(), RechnungBelegart::rechnung, RechnungStatus::entwurf)}, QString()));
}

// A first save makes a draft of the order (construction work for a recipient not known to build
// itself taxed as usual, due 14 days on when the order names no payment days, with the header
// notes); a later save takes the
// stored invoice and replaces only lines, recipient, discount and service dates.
TEST(RechnungAusAuftrag, NeuOderAktualisiert)
{
    const QDateTime jetzt(QDate(2026, 3, 2), QTime(9, 0));
    Kopf kopf;
    kopf.projektId = u"P1"_s;
    kopf.auftragId = u"A1"_s;
    kopf.auftragsnummer = u"AU-2026-0000007"_s;
    kopf.empfaenger.name = u"Huber GmbH"_s;
    kopf.bauleistung = true;
    kopf.mwstProzent = 19;
    kopf.skontoProzent = 2;
    kopf.skontoTage = 10;
    kopf.leistungVon = jetzt.addDays(-3);
    kopf.kopfNotizen = {{u"N1"_s, {BelegNotizZielgruppe::kundeRechnung}, u"Danke"_s}};
    const QList<RechnungPosition> zeilenA = {RechnungPosition::neu(u"Montage"_s, 1, u"Stk"_s, 100)};

    const RechnungModel neu = zuSpeichern(kopf, zeilenA, std::nullopt, jetzt);
    EXPECT_EQ(neu.status, RechnungStatus::entwurf);
    EXPECT_EQ(neu.belegArt, RechnungBelegart::rechnung);
    EXPECT_FALSE(neu.reverseCharge);
    EXPECT_TRUE(neu.istBauleistung);
    EXPECT_EQ(neu.faelligAm, jetzt.addDays(14));
    EXPECT_EQ(neu.auftragId, u"A1"_s);
    EXPECT_EQ(neu.referenzAuftragsnummer, u"AU-2026-0000007"_s);
    EXPECT_EQ(neu.kopfNotizen, kopf.kopfNotizen);
    EXPECT_EQ(neu.leistungsdatumVon, kopf.leistungVon);
    EXPECT_EQ(neu.positionen, zeilenA);

    RechnungModel gespeichert = neu;
    gespeichert.nummer = u"RE-2026-0000001"_s;
    gespeichert.status = RechnungStatus::versendet;
    gespeichert.mehrwertsteuerProzent = 7;
    gespeichert.kopfNotizen = {};
    Kopf spaeter = kopf;
    spaeter.empfaenger.name = u"Huber & Söhne GmbH"_s;
    spaeter.leistungVon.reset();
    spaeter.mwstProzent = 19;
    const QList<RechnungPosition> zeilenB = {RechnungPosition::neu(u"Kabel"_s, 2, u"m"_s, 50)};
    const RechnungModel update = zuSpeichern(spaeter, zeilenB, gespeichert, jetzt.addDays(1));
    EXPECT_EQ(update.id, gespeichert.id);
    EXPECT_EQ(update.nummer, gespeichert.nummer);
    EXPECT_EQ(update.status, RechnungStatus::versendet);
    EXPECT_EQ(update.mehrwertsteuerProzent, 7);
    EXPECT_TRUE(update.kopfNotizen.isEmpty());
    EXPECT_EQ(update.kundenname, u"Huber & Söhne GmbH"_s);
    EXPECT_FALSE(update.leistungsdatumVon);
    EXPECT_EQ(update.positionen, zeilenB);
}

// Brought up to date from the order alone, the draft's order lines take the order's figures
// under the invoice's wording, a line new on the order goes before the order line that follows
// it, the user's line between order lines stays there, and the time-and-material line with
// its billed records stays untouched.
TEST(RechnungAusAuftrag, AbgleichBehaeltEigeneZeilen)
{
    const auto zeileVon =
        [](RechnungPositionsTyp typ, const QString &text, const QString &quelle, qint64 cent) {
            RechnungPosition p = RechnungPosition::neu(text, 1, u"Stk"_s, cent);
            p.typ = typ;
            p.quellPositionId = quelle;
            return p;
        };
    using T = RechnungPositionsTyp;
    RechnungPosition alt = zeileVon(T::auftragsPosition, u"Leuchte"_s, u"a"_s, 1000);
    alt.beschreibung = u"wie besprochen"_s;
    RechnungPosition regie = zeileVon(T::regieStunden, u"Montage"_s, u"a"_s, 5850);
    regie.quellIds = {u"s1"_s};
    const QList<RechnungPosition> bisher = {zeileVon(T::ueberschrift, u"Flur"_s, u"h"_s, 0),
                                            alt,
                                            zeileVon(T::manuell, u"Entsorgung"_s, {}, 3500),
                                            zeileVon(T::auftragsPosition, u"Dose"_s, u"b"_s, 200),
                                            zeileVon(T::auftragsPosition, u"Sensor"_s, u"x"_s, 40),
                                            regie};
    RechnungPosition neuA = zeileVon(T::auftragsPosition, u"Leuchte LED"_s, u"a"_s, 1200);
    neuA.menge = 3;
    neuA.gesamtInCent = 3600;
    const QList<RechnungPosition> ausAuftrag = {
        zeileVon(T::ueberschrift, u"Flur"_s, u"h"_s, 0),
        neuA,
        zeileVon(T::auftragsPosition, u"Netzteil"_s, u"c"_s, 3000),
        zeileVon(T::auftragsPosition, u"Dose"_s, u"b"_s, 250)};

    const QList<RechnungPosition> z = abgleichen(bisher, ausAuftrag);
    QStringList texte;
    QList<qint64> nummern;
    for (const RechnungPosition &p : z) {
        texte << p.bezeichnung;
        nummern << p.positionsNummer;
    }
    EXPECT_EQ(
        texte,
        (QStringList {
            u"Flur"_s, u"Leuchte"_s, u"Entsorgung"_s, u"Netzteil"_s, u"Dose"_s, u"Montage"_s}));
    EXPECT_EQ(nummern, (QList<qint64> {0, 10, 20, 30, 40, 50}));
    EXPECT_EQ(z[1].id, alt.id);
    EXPECT_EQ(z[1].beschreibung, u"wie besprochen"_s);
    EXPECT_EQ(z[1].menge, 3);
    EXPECT_EQ(z[1].gesamtInCent, 3600);
    EXPECT_EQ(z[4].einzelpreisInCent, 250);
    EXPECT_EQ(z[5].id, regie.id);
    EXPECT_EQ(z[5].quellIds, QStringList {u"s1"_s});

    // a draft that never held the order's lines gets them on top
    EXPECT_EQ(abgleichen({bisher[2]}, ausAuftrag).size(), 5);
    EXPECT_EQ(abgleichen({bisher[2]}, ausAuftrag).last().bezeichnung, u"Entsorgung"_s);
}

// Construction work moves the VAT to the recipient only when the recipient builds itself (the
// customer record's flag or VAT status); a private person gets the retention note instead, and
// an order marked reverse charge stays so whatever the customer.
TEST(RechnungAusAuftrag, ReverseChargeNurFuerBauleistendeEmpfaenger)
{
    const struct
    {
        const char *fall;
        bool bauleistung;
        bool auftragRc;
        bool kundeFlag;
        UmsatzsteuerStatus status;
        BpKategorie kategorie;
        bool rc;
        bool privatHinweis;
    } faelle[] = {
        {"Bau für Privatkunde",
         true,
         false,
         false,
         UmsatzsteuerStatus::regelbesteuert,
         BpKategorie::person,
         false,
         true},
        {"Bau für Büro-Firma",
         true,
         false,
         false,
         UmsatzsteuerStatus::regelbesteuert,
         BpKategorie::organisation,
         false,
         false},
        {"Bau für Baufirma (Merker)",
         true,
         false,
         true,
         UmsatzsteuerStatus::regelbesteuert,
         BpKategorie::organisation,
         true,
         false},
        {"Bau für Baufirma (USt-Status)",
         true,
         false,
         false,
         UmsatzsteuerStatus::reverseCharge13b,
         BpKategorie::organisation,
         true,
         false},
        {"Lieferung an Baufirma",
         false,
         false,
         true,
         UmsatzsteuerStatus::regelbesteuert,
         BpKategorie::organisation,
         false,
         false},
        {"Auftrag mit §13b, Privatkunde",
         true,
         true,
         false,
         UmsatzsteuerStatus::regelbesteuert,
         BpKategorie::person,
         true,
         false},
    };
    const QDateTime jetzt(QDate(2026, 3, 2), QTime(9, 0));
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        AuftragModel a;
        a.id = u"A1"_s;
        a.kundeId = u"K1"_s;
        a.bestelltyp = f.bauleistung ? AuftragBestelltyp::bauleistung : AuftragBestelltyp::standard;
        a.reverseCharge = f.auftragRc;
        KundeModel k;
        k.id = u"K1"_s;
        k.bauleistungsEmpfaenger = f.kundeFlag;
        k.umsatzsteuerStatus = f.status;
        k.bpKategorie = f.kategorie;
        k.datevDebitorenkonto = 10042;
        Kopf kopf = kopfAus(a);
        uebernimmKunde(kopf, k);
        EXPECT_EQ(reverseCharge(kopf), f.rc);
        const RechnungModel r = zuSpeichern(
            kopf, {RechnungPosition::neu(u"Montage"_s, 1, u"Stk"_s, 10000)}, std::nullopt, jetzt);
        EXPECT_EQ(r.reverseCharge, f.rc);
        EXPECT_EQ(r.istBauleistung, f.bauleistung);
        EXPECT_EQ(r.bauleistungPrivat, f.privatHinweis);
        EXPECT_EQ(r.kundenDebitorenkonto, 10042);
        // reverse charge takes the VAT off the amount, the retention note does not
        EXPECT_EQ(rechnungsbetrag::mwst(r), f.rc ? 0 : 1900);
    }
    // without a customer record the order alone decides: construction work is taxed as usual
    AuftragModel a;
    a.bestelltyp = AuftragBestelltyp::bauleistung;
    EXPECT_FALSE(reverseCharge(kopfAus(a)));
}

// A stored order read for its invoice: a cancelled line and free goods stay on the invoice at
// nothing (the cancelled one says why), the order's net counts neither, and the invoice goes
// to the differing invoice recipient with the order's terms and reference.
TEST(RechnungAusAuftrag, AusGespeichertemAuftrag)
{
    AuftragModel a;
    a.id = u"AU1"_s;
    a.nummer = u"AB-2025-0000003"_s;
    a.projektId = u"P1"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.rechnungsempfaengerAbweichend = true;
    a.rechnungsempfaengerName = u"Huber Verwaltung"_s;
    a.rechnungsempfaengerAdresse = u"Postfach 1\n80331 München"_s;
    a.zahlungszielTage = 10;
    a.mehrwertsteuerProzent = 19;
    a.kopfNotizen = {{u"N1"_s, {BelegNotizZielgruppe::kundeRechnung}, u"Danke"_s}};
    const auto position = [](const QString &id, double menge, qint64 vk, qint64 nummer) {
        AuftragPosition p;
        p.id = id;
        p.bezeichnung = id;
        p.beschreibung = u"Text "_s + id;
        p.menge = menge;
        p.vkProEinheitInCent = vk;
        p.positionsNummer = nummer;
        return p;
    };
    a.positionen << position(u"Leuchte"_s, 2, 1250, 10);
    AuftragPosition weg = position(u"Sensor"_s, 1, 4000, 20);
    weg.storniert = true;
    weg.stornoGrund = u"Kunde verzichtet"_s;
    a.positionen << weg;
    AuftragPosition gratis = position(u"Abdeckung"_s, 3, 300, 30);
    gratis.istNaturalrabatt = true;
    a.positionen << gratis;
    AuftragPosition ohneGrund = position(u"Dose"_s, 1, 200, 40);
    ohneGrund.storniert = true;
    a.positionen << ohneGrund;
    EXPECT_EQ(a.nettoSummeInCent(), 2500);
    EXPECT_EQ(a.mwstInCent(), 475);

    Quellen q;
    q.auftrag = auftrag::alsEntwurf(a);
    q.mwstProzent = a.mehrwertsteuerProzent;
    const QList<RechnungPosition> z = zeilen(q);
    ASSERT_EQ(z.size(), 4);
    EXPECT_EQ(z[0].gesamtInCent, 2500);
    EXPECT_EQ(z[1].gesamtInCent, 0);
    EXPECT_EQ(z[1].einzelpreisInCent, 0);
    EXPECT_EQ(z[1].beschreibung, u"Storniert: Kunde verzichtet"_s);
    EXPECT_EQ(z[1].menge, 1);
    EXPECT_EQ(z[2].gesamtInCent, 0);
    EXPECT_EQ(z[2].einzelpreisInCent, 0);
    EXPECT_EQ(z[2].beschreibung, u"Text Abdeckung"_s);
    EXPECT_EQ(z[3].beschreibung, u"Text Dose"_s);
    EXPECT_EQ(z[3].gesamtInCent, 0);
    EXPECT_DOUBLE_EQ(summen(q).auftragNetto, 25.0);

    const Kopf k = kopfAus(a);
    EXPECT_EQ(k.empfaenger.name, u"Huber Verwaltung"_s);
    EXPECT_EQ(k.empfaenger.adresse, u"Postfach 1\n80331 München"_s);
    const RechnungModel r =
        zuSpeichern(k, z, std::nullopt, QDateTime(QDate(2025, 7, 3), QTime(9, 0)));
    EXPECT_EQ(r.auftragId, u"AU1"_s);
    EXPECT_EQ(r.referenzAuftragsnummer, u"AB-2025-0000003"_s);
    EXPECT_EQ(r.projektId, u"P1"_s);
    EXPECT_EQ(r.faelligAm, QDateTime(QDate(2025, 7, 13), QTime(9, 0)));
    ASSERT_EQ(r.kopfNotizen.size(), 1);
    EXPECT_EQ(r.kopfNotizen[0].text, u"Danke"_s);
    EXPECT_EQ(rechnungsbetrag::netto(r), 2500);
}

// A priced line nobody named is billed under a name that asks for one; the blank row kept
// for typing gives no invoice line.
TEST(RechnungAusAuftrag, UnbenannteZeileMitPreisWirdBerechnet)
{
    AuftragModel a;
    a.id = u"AU2"_s;
    a.mehrwertsteuerProzent = 19;
    AuftragPosition ohneText;
    ohneText.id = u"p1"_s;
    ohneText.typ = AuftragPositionsTyp::manuell;
    ohneText.vkProEinheitInCent = 2500;
    AuftragPosition leer;
    leer.id = u"p2"_s;
    leer.typ = AuftragPositionsTyp::manuell;
    a.positionen = {ohneText, leer};
    EXPECT_EQ(a.nettoSummeInCent(), 2500);

    Quellen q;
    q.auftrag = auftrag::alsEntwurf(a);
    q.mwstProzent = a.mehrwertsteuerProzent;
    const QList<RechnungPosition> z = zeilen(q);
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0].bezeichnung, u"(ohne Bezeichnung)"_s);
    EXPECT_EQ(z[0].gesamtInCent, 2500);
    EXPECT_DOUBLE_EQ(summen(q).auftragNetto, 25.0);
}

} // namespace rechnungausauftragtest

namespace rechnungausauftragtest {

// Hours times rate over a sweep of quantities in hundredths and thousandths of an hour and
// rates in cents, against the decimal product worked out in integers: thousandths of an hour
// times cents, rounded once, halves up. The invoice line, its running sum and the quote's
// product agree on every pair; 0,1 h × 33,05 € is 3,31 €, not 3,30 €.
TEST(RechnungAusAuftrag, StundenMalSatzCentGenau)
{
    const auto referenz = [](qint64 tausendstelStunden, qint64 cent) {
        return (tausendstelStunden * cent + 500) / 1000;
    };
    struct Bereich
    {
        qint64 vonTausendstel;
        qint64 bisTausendstel;
        qint64 schritt;
    };
    const Bereich mengen[] = {{10, 10'000, 10}, {1, 2'000, 1}};
    const qint64 saetze[] = {1, 5, 3305, 4750, 5995, 6450, 7125, 8999, 12'345, 99'999};
    qint64 paare = 0;
    qint64 abweichungen = 0;
    for (const Bereich &b : mengen)
        for (const qint64 satz : saetze) {
            Quellen q;
            qint64 summe = 0;
            for (qint64 t = b.vonTausendstel; t <= b.bisTausendstel; t += b.schritt) {
                // the quantity as a field would hold it: the typed decimal read into a double
                const double stunden = QString::number(double(t) / 1000.0, 'f', 3).toDouble();
                q.regie << regie(QString::number(t), true, stunden, double(satz) / 100.0);
                summe += referenz(t, satz);
            }
            const QList<RechnungPosition> z = zeilen(q);
            ASSERT_EQ(z.size(), q.regie.size());
            for (qsizetype i = 0; i < z.size(); ++i) {
                const qint64 t = q.regie[i].id.toLongLong();
                ++paare;
                if (z[i].gesamtInCent != referenz(t, satz)) {
                    if (++abweichungen <= 5)
                        ADD_FAILURE() << t << " /1000 h × " << satz << " ct: " << z[i].gesamtInCent
                                      << " statt " << referenz(t, satz);
                }
                EXPECT_EQ(geld::mal(satz, q.regie[i].menge), referenz(t, satz));
            }
            EXPECT_EQ(geld::ausEuro(summen(q).stunden), summe) << satz;
        }
    EXPECT_EQ(abweichungen, 0) << "von " << paare << " Paaren";
    const QList<RechnungPosition> eins =
        zeilen({{}, 19, {regie(u"a"_s, true, 0.1, 33.05)}, {}, {}});
    ASSERT_EQ(eins.size(), 1);
    EXPECT_EQ(eins[0].gesamtInCent, 331);
}

// A surcharge is the percentage of the cents its base bills, rounded once: 15 % of the hours
// and 7,5 % of the material, each against the integer product.
TEST(RechnungAusAuftrag, ZuschlagAufCentGenau)
{
    struct Fall
    {
        double stunden;
        qint64 satzCent;
        double prozent;
        zuschlaege::Basis basis;
        qint64 zuschlagCent;
    };
    const Fall faelle[] = {
        // 0,1 h × 33,05 € = 3,305 € → 331 ct; 15 % = 49,65 → 50
        {0.1, 3305, 15, zuschlaege::Basis::alleStunden, 50},
        // 2,35 h × 64,50 € = 151,575 € → 15158 ct; 7,5 % = 1136,85 → 1137
        {2.35, 6450, 7.5, zuschlaege::Basis::alleStunden, 1137},
        // 1,005 h × 10,00 € = 10,05 € → 1005 ct; 10 % = 100,5 → 101
        {1.005, 1000, 10, zuschlaege::Basis::gesamtsumme, 101},
    };
    for (const Fall &f : faelle) {
        Quellen q;
        q.regie << regie(u"r"_s, true, f.stunden, double(f.satzCent) / 100.0);
        q.zuschlaege << zuschlag(f.prozent, f.basis);
        const QList<RechnungPosition> z = zeilen(q);
        ASSERT_EQ(z.size(), 2);
        EXPECT_EQ(z[1].typ, RechnungPositionsTyp::zuschlag);
        EXPECT_EQ(z[1].gesamtInCent, f.zuschlagCent) << f.stunden << " h";
        const Summen s = summen(q);
        EXPECT_EQ(geld::ausEuro(s.netto), z[0].gesamtInCent + z[1].gesamtInCent);
    }
}

} // namespace rechnungausauftragtest
