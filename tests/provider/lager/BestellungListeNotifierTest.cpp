#include "provider/lager/BestellungListeNotifier.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "logik/belege/AuftragFolgebelege.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungDefinition.h"
#include "provider/lager/LagerBereich.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace bestellunglistetest {

class BestellungGeraete : public zweigeraete::Geraete
{
protected:
    std::unique_ptr<AppKontext> geraet(const QString &name)
    {
        return Geraete::geraet(name, QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    }

    // one account signed in on `a` (and `b`), everything loaded and every right there
    void anmelden(AppKontext &a, AppKontext *b = nullptr)
    {
        cloudtest::warte(a.anmeldung().registrieren(u"be@licht.de"_s, u"geheim123"_s));
        if (b)
            cloudtest::warte(b->anmeldung().anmelden(u"be@licht.de"_s, u"geheim123"_s));
        const auto bereit = [](const AppKontext &k) {
            const RechteStore &r = k.firma().rechte();
            return !k.lager().laedt() && !k.lager().bestellungen().laedt()
                && r.darf(Modul::lager, Recht::bearbeiten)
                && r.darf(Modul::bestellungen, Recht::anlegen)
                && r.darf(Modul::bestellungen, Recht::loeschen);
        };
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit(a) && (!b || bereit(*b)); }));
    }
};

BestellPositionModel zeile(const QString &id, const QString &artikel, double menge)
{
    BestellPositionModel p = BestellPositionModel::neu(u"Zeile "_s + id, menge, 1250);
    p.id = id;
    if (!artikel.isEmpty())
        p.appArtikelId = artikel;
    return p;
}

BestellungModel entwurf(const AppKontext &k, QList<BestellPositionModel> positionen)
{
    BestellungModel b = BestellungModel::entwurf(u"L-A"_s, u"Elektro Nord"_s, k.uhr().jetzt());
    b.positionen = std::move(positionen);
    return b;
}

void spaeter(AppKontext &k, qint64 ms = 1000)
{
    static_cast<TestUhr &>(k.uhr()).vorspulen(ms);
}

double bestand(const AppKontext &k, const QString &appArtikelId)
{
    for (const LagerArtikelModel &a : k.lager().artikel())
        if (a.appArtikelId == appArtikelId)
            return k.lager().bestand(a.id);
    return 0;
}

QList<LagerBuchungModel> zugaenge(const AppKontext &k, const QString &bestellungId)
{
    QList<LagerBuchungModel> l;
    for (const LagerBuchungModel &b : k.lager().buchungen())
        if (b.quelleId == bestellungId && b.typ == LagerBuchungTyp::zugang)
            l << b;
    return l;
}

template <typename T> QString fehlerVon(QFuture<T> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

WareneingangsErgebnis eingang(QHash<QString, double> mengen, const QString &ls = {})
{
    WareneingangsErgebnis e;
    e.mengen = std::move(mengen);
    e.lieferdatum = QDateTime(QDate(2026, 3, 6), QTime(10, 0));
    e.lieferscheinNummer = ls;
    return e;
}

void syncBeide(AppKontext &a, AppKontext &b)
{
    for (int runde = 0; runde < 2; ++runde)
        for (AppKontext *k : {&a, &b}) {
            cloudtest::warte(k->lager().synchronisiere());
            cloudtest::warte(k->lager().bestellungen().synchronisiere());
        }
}

} // namespace bestellunglistetest

using bestellunglistetest::BestellungGeraete;

INSTANTIATE_TEST_SUITE_P(Backends, BestellungGeraete, zweigeraete::backends(), zweigeraete::name);

// The life cycle: drafts numbered from the company's counter, ordered, confirmed, cancelled only
// with a reason and only while goods are owed, deleted only as a draft; a deleted draft does
// not come back from another device.
TEST_P(BestellungGeraete, Lebenslauf)
{
    using namespace bestellunglistetest;
    auto a = geraet(u"a"_s);
    auto b = geraet(u"b"_s);
    anmelden(*a, b.get());
    BestellungListeNotifier &l = a->lager().bestellungen();
    const BestellungModel eins = cloudtest::warte(l.bestellungAnlegen(entwurf(*a, {})));
    spaeter(*a);
    const BestellungModel zwei = cloudtest::warte(
        l.bestellungAnlegen(entwurf(*a, {zeile(u"x"_s, {}, 1), zeile(u"y"_s, {}, 2)})));
    EXPECT_EQ(eins.nummer, u"BE-2026-0000001"_s);
    EXPECT_EQ(zwei.nummer, u"BE-2026-0000002"_s);
    EXPECT_EQ(zwei.positionen[1].positionsNummer, 20);
    EXPECT_FALSE(zwei.eigentuemerId.isEmpty());
    EXPECT_EQ(l.liste().first().id, zwei.id);

    EXPECT_EQ(fehlerVon(l.stornieren(eins.id, u"   "_s)), u"Storno-Grund ist Pflicht."_s);
    EXPECT_EQ(fehlerVon(l.stornieren(u"unbekannt"_s, u""_s)), u"Storno-Grund ist Pflicht."_s);
    EXPECT_EQ(fehlerVon(l.stornieren(eins.id, u"weg"_s)),
              u"Bestellung BE-2026-0000001 kann im Status \"Entwurf\" nicht storniert werden."_s);

    spaeter(*a);
    cloudtest::warte(l.alsBestelltMarkieren(zwei.id));
    EXPECT_EQ(l.finde(zwei.id)->status, BestellungStatus::bestellt);
    const QDateTime bestelltAm = l.finde(zwei.id)->datum;
    EXPECT_NE(bestelltAm, zwei.datum);
    EXPECT_EQ(fehlerVon(l.loeschen(zwei.id)),
              u"Bestellung BE-2026-0000002 kann nicht gelöscht werden — Aufbewahrungspflicht 10 "
              "Jahre (§147 AO). Bitte stattdessen stornieren oder archivieren."_s);
    ASSERT_TRUE(l.finde(zwei.id));

    spaeter(*a);
    cloudtest::warte(l.abEintragen(zwei.id,
                                   u" AB-77 "_s,
                                   QDateTime(QDate(2026, 3, 6), QTime(0, 0)),
                                   std::nullopt,
                                   QDateTime(QDate(2026, 3, 20), QTime(0, 0))));
    const auto bestaetigt = l.finde(zwei.id);
    EXPECT_EQ(bestaetigt->status, BestellungStatus::bestaetigt);
    EXPECT_EQ(bestaetigt->abNummerLieferant, u"AB-77"_s);
    EXPECT_EQ(bestaetigt->liefertermin, QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
    EXPECT_EQ(l.offene().size(), 2);

    // a page copy opened before the confirmation does not wind it back
    BestellungModel alteKopie = zwei;
    alteKopie.kommission = u"Halle 3"_s;
    (void)cloudtest::warte(l.bestellungAktualisieren(alteKopie));
    EXPECT_EQ(l.finde(zwei.id)->status, BestellungStatus::bestaetigt);
    EXPECT_EQ(l.finde(zwei.id)->abNummerLieferant, u"AB-77"_s);
    EXPECT_EQ(l.finde(zwei.id)->kommission, u"Halle 3"_s);
    // nor the date ordering gave it, from which its retention runs
    EXPECT_EQ(l.finde(zwei.id)->datum, bestelltAm);

    BestellungModel mitNotiz = *l.finde(zwei.id);
    mitNotiz.interneNotiz = u"Rampe 2"_s;
    (void)cloudtest::warte(l.bestellungAktualisieren(mitNotiz));
    spaeter(*a);
    cloudtest::warte(l.stornieren(zwei.id, u" Kunde abgesprungen "_s));
    EXPECT_EQ(l.finde(zwei.id)->status, BestellungStatus::storniert);
    EXPECT_EQ(l.finde(zwei.id)->interneNotiz,
              u"Rampe 2\nSTORNO am 05.03.2026: Kunde abgesprungen"_s);
    // no save undoes it
    (void)cloudtest::warte(l.bestellungAktualisieren(mitNotiz));
    EXPECT_EQ(l.finde(zwei.id)->status, BestellungStatus::storniert);
    EXPECT_EQ(l.offene().size(), 1);

    // the draft was on the other device before it was deleted; after syncing it stays gone
    spaeter(*a);
    cloudtest::warte(a->lager().bestellungen().synchronisiere());
    cloudtest::warte(b->lager().bestellungen().synchronisiere());
    ASSERT_TRUE(b->lager().bestellungen().finde(eins.id));
    spaeter(*a);
    spaeter(*b);
    cloudtest::warte(l.loeschen(eins.id));
    EXPECT_FALSE(l.finde(eins.id));
    for (int runde = 0; runde < 2; ++runde)
        for (AppKontext *k : {a.get(), b.get()})
            cloudtest::warte(k->lager().bestellungen().synchronisiere());
    EXPECT_FALSE(b->lager().bestellungen().finde(eins.id));
    EXPECT_FALSE(l.finde(eins.id));
    EXPECT_EQ(b->lager().bestellungen().finde(zwei.id)->status, BestellungStatus::storniert);
}

// Ordered 10 with an own article, 2 without, one cancelled line: 4 arrive (partly delivered,
// stock 4, the booking named after order, delivery note and line), then the rest (delivered,
// two receipts newest first, stock 10). Nothing is taken in for the cancelled line; a stale
// page copy keeps the receipts; a line added to the delivered order opens it again; a new start
// reads the same.
TEST_P(BestellungGeraete, WareneingangTeilsUndRest)
{
    using namespace bestellunglistetest;
    auto a = geraet(u"a"_s);
    anmelden(*a);
    BestellungListeNotifier &l = a->lager().bestellungen();
    BestellPositionModel weg = zeile(u"p3"_s, u"QV-9"_s, 5);
    weg.storniert = true;
    const BestellungModel b = cloudtest::warte(l.bestellungAnlegen(
        entwurf(*a, {zeile(u"p1"_s, u"QV-1"_s, 10), zeile(u"p2"_s, {}, 2), weg})));
    const BestellungModel alteKopie = *l.finde(b.id);
    cloudtest::warte(l.alsBestelltMarkieren(b.id));

    EXPECT_EQ(cloudtest::warte(l.wareneingangBuchen(
                  b.id, eingang({{u"p1"_s, 4}, {u"p3"_s, 5}, {u"fremd"_s, 3}}, u"4711"_s))),
              1);
    auto jetzt = l.finde(b.id);
    EXPECT_EQ(jetzt->status, BestellungStatus::teilgeliefert);
    EXPECT_EQ(jetzt->positionen[0].gelieferteMenge, 4);
    EXPECT_EQ(jetzt->positionen[2].gelieferteMenge, 0);
    EXPECT_EQ(bestand(*a, u"QV-1"_s), 4);
    EXPECT_EQ(bestand(*a, u"QV-9"_s), 0);
    const QList<LagerBuchungModel> erste = zugaenge(*a, b.id);
    ASSERT_EQ(erste.size(), 1);
    EXPECT_EQ(erste[0].notiz, u"WE BE-2026-0000001 (LS 4711) Pos 10"_s);
    EXPECT_EQ(erste[0].quelle, LagerBuchungQuelle::bestellung);
    EXPECT_EQ(erste[0].quelleText, u"BE-2026-0000001"_s);
    EXPECT_EQ(erste[0].id, bestellung::buchungsId(jetzt->lieferungen[0].id, u"p1"_s));

    spaeter(*a);
    EXPECT_EQ(cloudtest::warte(l.wareneingangBuchen(b.id, eingang({{u"p1"_s, 6}, {u"p2"_s, 2}}))),
              2);
    jetzt = l.finde(b.id);
    // the cancelled line never came, so the order stays partly delivered
    EXPECT_EQ(jetzt->status, BestellungStatus::teilgeliefert);
    ASSERT_EQ(jetzt->lieferungen.size(), 2);
    EXPECT_EQ(jetzt->lieferungen[1].lieferscheinNummer, u"4711"_s);
    EXPECT_EQ(jetzt->positionen[0].gelieferteMenge, 10);
    EXPECT_EQ(bestand(*a, u"QV-1"_s), 10);
    EXPECT_EQ(zugaenge(*a, b.id).size(), 2);
    EXPECT_TRUE(
        zugaenge(*a, b.id)[0].notiz.startsWith(u"Wareneingang BE-2026-0000001 Pos 10"_s)
        || zugaenge(*a, b.id)[1].notiz.startsWith(u"Wareneingang BE-2026-0000001 Pos 10"_s));

    // the page removes the cancelled line: all that is left has come
    BestellungModel ohne = *l.finde(b.id);
    ohne.positionen.removeLast();
    (void)cloudtest::warte(l.bestellungAktualisieren(ohne));
    EXPECT_EQ(l.finde(b.id)->status, BestellungStatus::geliefert);

    // a copy from before every receipt changes a text and loses nothing
    BestellungModel alt = alteKopie;
    alt.positionen.removeLast();
    alt.unsereReferenz = u"R-5"_s;
    (void)cloudtest::warte(l.bestellungAktualisieren(alt));
    jetzt = l.finde(b.id);
    EXPECT_EQ(jetzt->lieferungen.size(), 2);
    EXPECT_EQ(jetzt->positionen[0].gelieferteMenge, 10);
    EXPECT_EQ(jetzt->status, BestellungStatus::geliefert);

    BestellungModel mehr = *jetzt;
    mehr.positionen << zeile(u"p4"_s, {}, 1);
    (void)cloudtest::warte(l.bestellungAktualisieren(mehr));
    EXPECT_EQ(l.finde(b.id)->status, BestellungStatus::teilgeliefert);

    a.reset();
    auto wieder = geraet(u"a"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !wieder->lager().laedt() && wieder->lager().bestellungen().finde(b.id); }));
    EXPECT_EQ(wieder->lager().bestellungen().finde(b.id)->lieferungen.size(), 2);
    EXPECT_EQ(bestand(*wieder, u"QV-1"_s), 10);
}

// One of three bookings fails: the two others are recorded in the receipt, which is stored,
// and the error names what went through; when every booking fails nothing is stored.
TEST_P(BestellungGeraete, WareneingangTeilweiseGescheitert)
{
    using namespace bestellunglistetest;
    auto a = geraet(u"a"_s);
    anmelden(*a);
    BestellungListeNotifier &l = a->lager().bestellungen();
    const BestellungModel b =
        cloudtest::warte(l.bestellungAnlegen(entwurf(*a,
                                                     {zeile(u"p1"_s, u"QV-1"_s, 10),
                                                      zeile(u"p2"_s, u"QV-2"_s, 10),
                                                      zeile(u"p3"_s, u"QV-3"_s, 10)})));
    cloudtest::warte(l.alsBestelltMarkieren(b.id));
    // more than any stock can hold: the stock refuses the booking
    const QString meldung = fehlerVon(
        l.wareneingangBuchen(b.id, eingang({{u"p1"_s, 1}, {u"p2"_s, 1e12}, {u"p3"_s, 3}})));
    EXPECT_TRUE(meldung.startsWith(u"2 von 3 Positionen gebucht — Rest fehlgeschlagen: "_s))
        << meldung.toStdString();
    const auto jetzt = l.finde(b.id);
    ASSERT_EQ(jetzt->lieferungen.size(), 1);
    EXPECT_EQ(jetzt->lieferungen[0].positionen.size(), 2);
    EXPECT_EQ(jetzt->positionen[1].gelieferteMenge, 0);
    EXPECT_EQ(bestand(*a, u"QV-3"_s), 3);

    EXPECT_TRUE(fehlerVon(l.wareneingangBuchen(b.id, eingang({{u"p2"_s, 1e12}})))
                    .startsWith(u"Wareneingang gescheitert: "_s));
    EXPECT_EQ(l.finde(b.id)->lieferungen.size(), 1);
    EXPECT_EQ(cloudtest::warte(l.wareneingangBuchen(b.id, eingang({{u"p2"_s, 0}}))), 0);
}

// Two devices receive goods on the same order while neither has seen the other's receipt:
// after syncing both hold both receipts, each line's quantities added once, and the stock
// rose by exactly what arrived; syncing and saving again books nothing more.
TEST_P(BestellungGeraete, ZweiGeraeteEmpfangenOffline)
{
    using namespace bestellunglistetest;
    auto a = geraet(u"a"_s);
    auto b = geraet(u"b"_s);
    anmelden(*a, b.get());
    BestellungListeNotifier &la = a->lager().bestellungen();
    BestellungListeNotifier &lb = b->lager().bestellungen();
    // the article is on stock on both devices before they go offline
    NeuerLagerArtikel neu;
    neu.appArtikelId = u"QV-1"_s;
    (void)cloudtest::warte(a->lager().artikelAnlegen(neu));
    const BestellungModel best = cloudtest::warte(
        la.bestellungAnlegen(entwurf(*a, {zeile(u"p1"_s, u"QV-1"_s, 10), zeile(u"p2"_s, {}, 4)})));
    cloudtest::warte(la.alsBestelltMarkieren(best.id));
    spaeter(*a);
    spaeter(*b);
    syncBeide(*a, *b);
    ASSERT_TRUE(lb.finde(best.id));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return b->lager().artikel().size() == 1; }));
    ASSERT_EQ(lb.finde(best.id)->status, BestellungStatus::bestellt);

    spaeter(*a);
    spaeter(*b, 2000);
    EXPECT_EQ(cloudtest::warte(la.wareneingangBuchen(best.id, eingang({{u"p1"_s, 3}}, u"LS-A"_s))),
              1);
    EXPECT_EQ(cloudtest::warte(
                  lb.wareneingangBuchen(best.id, eingang({{u"p1"_s, 5}, {u"p2"_s, 4}}, u"LS-B"_s))),
              2);
    syncBeide(*a, *b);
    for (AppKontext *k : {a.get(), b.get()}) {
        const auto x = k->lager().bestellungen().finde(best.id);
        ASSERT_TRUE(x);
        EXPECT_EQ(x->lieferungen.size(), 2);
        EXPECT_EQ(x->positionen[0].gelieferteMenge, 8);
        EXPECT_EQ(x->positionen[1].gelieferteMenge, 4);
        EXPECT_EQ(x->status, BestellungStatus::teilgeliefert);
        EXPECT_EQ(zugaenge(*k, best.id).size(), 2);
        EXPECT_EQ(bestand(*k, u"QV-1"_s), 8);
    }
    // saved and synced once more: still once
    (void)cloudtest::warte(la.bestellungAktualisieren(*la.finde(best.id)));
    syncBeide(*a, *b);
    for (AppKontext *k : {a.get(), b.get()}) {
        EXPECT_EQ(k->lager().bestellungen().finde(best.id)->positionen[0].gelieferteMenge, 8);
        EXPECT_EQ(bestand(*k, u"QV-1"_s), 8);
    }
}

// An order with lines for suppliers A, B and A gives two drafts, A's first with its two lines in
// their order; cancelled lines, headings and lines without supplier are not ordered; only the
// supplier's notes travel, tagged for the purchase order alone; a supplier not in the map gives
// a draft with its id alone. An inquiry gives one draft to its supplier.
TEST_P(BestellungGeraete, AusAuftragUndAnfrage)
{
    using namespace bestellunglistetest;
    auto a = geraet(u"a"_s);
    anmelden(*a);
    BestellungListeNotifier &l = a->lager().bestellungen();
    AuftragModel auftrag;
    auftrag.id = u"AU1"_s;
    auftrag.nummer = u"AB-2026-0000007"_s;
    auftrag.projektId = u"PR1"_s;
    auftrag.kommission = u"Halle 3"_s;
    auftrag.lieferadresseAbweichend = true;
    auftrag.lieferadresseAdresse = u"Baustelle 1"_s;
    const auto ap = [](const char *id, const char *lieferant) {
        AuftragPosition p;
        p.id = QString::fromLatin1(id);
        p.bezeichnung = u"Leuchte "_s + p.id;
        p.menge = 2;
        p.ekProEinheitInCent = 1999;
        p.lieferantId = QString::fromLatin1(lieferant);
        p.quellArtikelnummer = u"HX-"_s + p.id;
        return p;
    };
    AuftragPosition a1 = ap("a1", "LA");
    a1.notizen = {{u"n1"_s, {BelegNotizZielgruppe::intern}, u"nur intern"_s},
                  {u"n2"_s,
                   {BelegNotizZielgruppe::intern, BelegNotizZielgruppe::lieferantBestellung},
                   u"bitte verpacken"_s},
                  {u"n3"_s, {BelegNotizZielgruppe::lieferantAnfrage}, u"nur Anfrage"_s}};
    AuftragPosition storniert = ap("s", "LA");
    storniert.storniert = true;
    // an own article's line: its EAN, maker's number and this wholesaler's number go along
    AuftragPosition a2 = ap("a2", "LA");
    a2.appArtikelId = u"ART-1"_s;
    a2.quellArtikelnummer.clear();
    auftrag.positionen = {a1, ap("b1", "LB"), storniert, a2, ap("o", "")};
    AppArtikel eigen;
    eigen.id = u"ART-1"_s;
    eigen.ean = u"4011234567890"_s;
    eigen.hersteller = u"Hager"_s;
    eigen.herstellerArtNr = u"GD110"_s;
    AppArtikelQuelle andere;
    andere.zugangId = u"Z-SUED"_s;
    andere.datanormArtikelnummer = u"FALSCH"_s;
    AppArtikelQuelle nord;
    nord.zugangId = u"Z-NORD"_s;
    nord.datanormArtikelnummer = u"N-4711"_s;
    eigen.quellen = {andere, nord};
    LieferantModel la;
    la.grosshandelZugangId = u"Z-NORD"_s;
    la.id = u"LA"_s;
    la.name = u"Elektro Nord"_s;
    la.kundennummer = u"K-42"_s;
    la.adresseFreitext = u"Nordstr. 1, Kiel"_s;
    const BestellAufteilung auf = folgebeleg::bestellGruppen(auftrag);
    EXPECT_EQ(cloudtest::warte(l.erzeugeAusAuftrag(
                  {auftrag, auf.gruppen, {{u"LA"_s, la}}, {{u"ART-1"_s, eigen}}})),
              2);
    ASSERT_EQ(l.liste().size(), 2);
    const bool aZuerst = l.liste()[0].lieferantId == u"LA"_s;
    const BestellungModel &nachA = l.liste()[aZuerst ? 0 : 1];
    const BestellungModel &nachB = l.liste()[aZuerst ? 1 : 0];
    EXPECT_EQ(nachA.nummer, u"BE-2026-0000001"_s);
    EXPECT_EQ(nachB.nummer, u"BE-2026-0000002"_s);
    EXPECT_EQ(nachA.lieferantenname, u"Elektro Nord"_s);
    EXPECT_EQ(nachA.lieferantenAdresse, u"Nordstr. 1, Kiel"_s);
    EXPECT_EQ(nachA.lieferantenKundennummer, u"K-42"_s);
    EXPECT_EQ(nachA.auftragNummer, u"AB-2026-0000007"_s);
    EXPECT_EQ(nachA.projektId, u"PR1"_s);
    EXPECT_EQ(nachA.kommission, u"Halle 3"_s);
    EXPECT_EQ(nachA.lieferadresseAdresse, u"Baustelle 1"_s);
    EXPECT_EQ(nachA.status, BestellungStatus::entwurf);
    ASSERT_EQ(nachA.positionen.size(), 2);
    EXPECT_EQ(nachA.positionen[0].quellAuftragPositionId, u"a1"_s);
    EXPECT_EQ(nachA.positionen[1].quellAuftragPositionId, u"a2"_s);
    EXPECT_EQ(nachA.positionen[1].positionsNummer, 20);
    EXPECT_EQ(nachA.positionen[0].herstellerArtNr, u"HX-a1"_s);
    EXPECT_TRUE(nachA.positionen[0].ean.isEmpty());
    EXPECT_EQ(nachA.positionen[1].ean, u"4011234567890"_s);
    EXPECT_EQ(nachA.positionen[1].herstellerArtNr, u"GD110"_s);
    EXPECT_EQ(nachA.positionen[1].lieferantenArtikelnummer, u"N-4711"_s);
    EXPECT_EQ(nachA.nettoSummeInCent(), 2 * 2 * 1999);
    ASSERT_EQ(nachA.positionen[0].notizen.size(), 1);
    EXPECT_EQ(nachA.positionen[0].notizen[0].text, u"bitte verpacken"_s);
    EXPECT_EQ(nachA.positionen[0].notizen[0].tags,
              BelegNotizTags {BelegNotizZielgruppe::lieferantBestellung});
    EXPECT_NE(nachA.positionen[0].notizen[0].id, u"n2"_s);
    EXPECT_EQ(nachB.lieferantId, u"LB"_s);
    EXPECT_TRUE(nachB.lieferantenname.isEmpty());
    EXPECT_TRUE(nachB.lieferantenEmail.isEmpty());

    AnfrageModel anfrage;
    anfrage.id = u"AF1"_s;
    anfrage.lieferantId = u"LC"_s;
    anfrage.lieferantenname = u"Licht Süd"_s;
    anfrage.lieferantenEmail = u"bestellung@licht-sued.de"_s;
    AnfragePosition kopf = AnfragePosition::neu(u"Flur"_s, AnfragePositionsTyp::ueberschrift);
    AnfragePosition panel = AnfragePosition::neu(u"Panel"_s);
    panel.notizen = {{u"n"_s, {BelegNotizZielgruppe::lieferantAnfrage}, u"matt"_s}};
    AnfragePosition nicht = AnfragePosition::neu(u"Kabel"_s);
    nicht.wirdAngefragt = false;
    anfrage.positionen = {kopf, panel, nicht};
    const QString id = cloudtest::warte(l.erzeugeAusAnfrage(anfrage));
    const auto ausAnfrage = l.finde(id);
    ASSERT_TRUE(ausAnfrage);
    EXPECT_EQ(ausAnfrage->nummer, u"BE-2026-0000003"_s);
    EXPECT_EQ(ausAnfrage->quellAnfrageId, u"AF1"_s);
    EXPECT_EQ(ausAnfrage->lieferantenEmail, u"bestellung@licht-sued.de"_s);
    ASSERT_EQ(ausAnfrage->positionen.size(), 2);
    EXPECT_EQ(ausAnfrage->positionen[0].notizen[0].tags,
              BelegNotizTags {BelegNotizZielgruppe::lieferantBestellung});
}

// A second device pulls many orders at once, their rows written batch by batch while the next
// ones are built: its list, and its file read again, hold each order as the first device holds
// it, and each row's lines and receipts are the very bytes the first device stored.
TEST_P(BestellungGeraete, VieleBestellungenZusammengefuehrtWieGespeichert)
{
    using namespace bestellunglistetest;
    auto a = geraet(u"a"_s);
    auto b = geraet(u"b"_s);
    anmelden(*a, b.get());
    const QString uid = a->anmeldung().nutzer()->uid;
    QList<BestellungModel> alle;
    for (int i = 0; i < 1001; ++i) {
        BestellPositionModel p = zeile(u"%1-1"_s.arg(i), u"QV-1"_s, 0.1 + i);
        p.bezeichnung = u"Leuchte „Ärger“ \"%1\" \\ \t 💡"_s.arg(i);
        BestellungModel x = entwurf(*a, {p, zeile(u"%1-2"_s.arg(i), {}, 4)});
        x.id = u"BE%1"_s.arg(i);
        x.nummer = u"BE-2026-%1"_s.arg(qint64(i + 1), 7, 10, QChar(u'0'));
        x.eigentuemerId = uid;
        x.erstelltAm = x.datum.addSecs(-i);
        x.geaendertAm = x.erstelltAm;
        BestellLieferungModel e;
        e.id = x.id + u"-L"_s;
        e.bestellungId = x.id;
        e.lieferdatum = x.datum;
        BestellLieferungPosition ep;
        ep.id = u"%1-e"_s.arg(i);
        ep.bestellPositionId = p.id;
        ep.menge = 0.5;
        e.positionen = {ep};
        x.lieferungen = {e};
        alle << x;
    }
    BereichsStore<BestellungModel> &sa = a->lager().bestellungStore();
    cloudtest::warte(sa.fuegeAlleHinzu(alle));
    cloudtest::warte(a->lager().bestellungen().synchronisiere());
    BereichsStore<BestellungModel> &sb = b->lager().bestellungStore();
    cloudtest::warte(b->lager().bestellungen().synchronisiere());
    ASSERT_EQ(sb.liste().size(), 1001);
    EXPECT_EQ(sb.liste(), sa.liste());
    cloudtest::warte(sb.laden());
    EXPECT_EQ(sb.liste(), sa.liste());

    const QString sql = u"SELECT positionen, lieferungen FROM bestellungen WHERE id = ?"_s;
    for (const QString &id : {u"BE0"_s, u"BE499"_s, u"BE500"_s, u"BE1000"_s}) {
        SCOPED_TRACE(id.toStdString());
        const auto zeileA = sa.datenbank().eine(sql, {id});
        const auto zeileB = sb.datenbank().eine(sql, {id});
        ASSERT_TRUE(zeileA && zeileB);
        EXPECT_EQ(*zeileB, *zeileA);
        // the lines' text as the library's writer gives it, which earlier builds stored
        const BestellungModel x = *sb.finde(id);
        EXPECT_EQ(zeileB->value(u"positionen"_s), json::zelleAus(json::schreibe(x.positionen)));
        EXPECT_EQ(zeileB->value(u"lieferungen"_s), json::zelleAus(json::schreibe(x.lieferungen)));
    }
}

// After a pull the device hands freed memory and the pages of the files it read back once it is
// quiet; the list read from the stock file again afterwards, and a further sync that reads the
// cloud's copies anew, show every order as before, in the same order.
TEST_P(BestellungGeraete, NachAbholungFreigegebeneSeitenLiefernDieselbeListe)
{
    using namespace bestellunglistetest;
    auto a = geraet(u"a"_s);
    auto b = geraet(u"b"_s);
    anmelden(*a, b.get());
    const QString uid = a->anmeldung().nutzer()->uid;
    QList<BestellungModel> alle;
    for (int i = 0; i < 1200; ++i) {
        BestellungModel x = entwurf(*a, {zeile(u"%1-1"_s.arg(i), u"QV-1"_s, 1 + i % 7)});
        x.id = u"BE%1"_s.arg(i);
        x.nummer = u"BE-2026-%1"_s.arg(qint64(i + 1), 7, 10, QChar(u'0'));
        x.eigentuemerId = uid;
        x.positionen[0].bezeichnung = QString(400, QChar(u'a' + i % 26));
        x.erstelltAm = x.datum.addSecs(-i * 60);
        x.geaendertAm = x.erstelltAm;
        alle << x;
    }
    cloudtest::warte(a->lager().bestellungStore().fuegeAlleHinzu(alle));
    cloudtest::warte(a->lager().bestellungen().synchronisiere());
    BereichsStore<BestellungModel> &sb = b->lager().bestellungStore();
    cloudtest::warte(b->lager().bestellungen().synchronisiere());
    const QList<BestellungModel> erwartet = a->lager().bestellungen().liste();
    ASSERT_EQ(b->lager().bestellungen().liste().size(), 1200);
    EXPECT_EQ(b->lager().bestellungen().liste(), erwartet);

    // given back a second after the last request, in a thread of its own
    QElapsedTimer ruhe;
    ruhe.start();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return ruhe.elapsed() > 1500; }));

    cloudtest::warte(sb.laden());
    EXPECT_EQ(b->lager().bestellungen().liste(), erwartet);
    cloudtest::warte(b->lager().bestellungen().synchronisiere());
    EXPECT_EQ(b->lager().bestellungen().liste(), erwartet);
}
