// The follow-up steps as the application enters them: each makes its document through the
// target's store from the source as stored, finds what it made before instead of making it
// twice, refuses what the source's state does not allow, and marks the source.
#include "provider/belege/FolgebelegSchritte.h"

#include "../NeuesKonto.h"
#include "hilfen/TestHilfen.h"
#include "logik/belege/AuftragFolgebelege.h"
#include "logik/belege/Folgebelege.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "plattform/TestUhr.h"
#include "provider/AppKontext.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/AnfragenBereich.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/auftraege/FolgebelegAblagen.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/FolgebelegRegister.h"
#include "provider/einstellungen/Zuschlaege.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lager/LieferscheinListeNotifier.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/rechnungen/RechnungAusAuftrag.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace folgebelegschrittetest {

namespace {

struct Umgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;

    Umgebung()
    {
        kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"app"_s), std::make_unique<TestUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
        cloudtest::registriereMitRechten(*kontext, u"anna@licht.de"_s, u"geheim123"_s);
    }

    Folgebeleg schritt(const QString &schluessel, const Folgeauftrag &auftrag)
    {
        return cloudtest::warte(kontext->folgebelege().fuehreAus(schluessel, auftrag));
    }

    // the notice the step failed with
    QString verweigert(const QString &schluessel, const Folgeauftrag &auftrag)
    {
        try {
            (void)schritt(schluessel, auftrag);
        } catch (const Fehler &f) {
            return f.meldung();
        }
        return u"(nicht verweigert)"_s;
    }

    AuftragModel auftrag(const QString &id, AuftragStatus status)
    {
        AuftragModel a;
        a.id = id;
        a.kundenname = u"Huber GmbH"_s;
        a.status = status;
        a.erstelltAm = kontext->uhr().jetzt();
        a.mehrwertsteuerProzent = 19;
        AuftragPosition p;
        p.id = id + u"-p1"_s;
        p.bezeichnung = u"Panel LED"_s;
        p.menge = 4;
        p.vkProEinheitInCent = 12500;
        a.positionen << p;
        return cloudtest::warte(kontext->auftraege().liste().auftragSpeichern(a));
    }

    AnfrageModel beantworteteAnfrage(const QString &id)
    {
        AnfrageListeNotifier &anfragen = kontext->anfragen().liste();
        AnfrageModel a;
        a.id = id;
        a.lieferantId = u"L1"_s;
        a.lieferantenname = u"Elektro Nord"_s;
        AnfragePosition p = AnfragePosition::neu(u"Panel LED "_s + id);
        p.menge = 2;
        p.ekProEinheitInCent = 8900;
        a.positionen = {p};
        (void)cloudtest::warte(anfragen.anfrageAnlegen(a));
        cloudtest::warte(anfragen.alsVersendetMarkieren(id));
        cloudtest::warte(anfragen.alsAntwortMarkieren(id));
        return *anfragen.anfrage(id);
    }
};

// The purchase-order store as a fake: the inquiries it was handed, answered with "B-7".
struct FsBestellungen final : BestellungAblage
{
    QList<AnfrageModel> anfragen;
    QFuture<int> erzeugeAusAuftrag(const BestellAuftrag &) override
    {
        return QtFuture::makeReadyFuture(0);
    }
    QFuture<QString> erzeugeAusAnfrage(const AnfrageModel &a) override
    {
        anfragen << a;
        return QtFuture::makeReadyFuture(u"B-7"_s);
    }
};

} // namespace

// The register knows the table's steps only, takes each once, and a step nobody entered says
// so instead of doing nothing.
TEST(Folgebelegschritte, RegisterNimmtNurSchritteDerTabelle)
{
    FolgebelegRegister r;
    const auto nichts = [](const Folgeauftrag &) { return QFuture<Folgebeleg>(); };
    EXPECT_THROW(r.trageEin(u"angebotZuLieferschein"_s, nichts), std::logic_error);
    r.trageEin(u"angebotZuAuftrag"_s, nichts);
    EXPECT_THROW(r.trageEin(u"angebotZuAuftrag"_s, nichts), std::logic_error);
    EXPECT_EQ(r.eingetragen(), QStringList {u"angebotZuAuftrag"_s});
    try {
        (void)cloudtest::warte(r.fuehreAus(u"auftragZuRechnung"_s, {u"A1"_s}));
        ADD_FAILURE() << "ohne Operation";
    } catch (const Fehler &f) {
        EXPECT_EQ(f.meldung(), u"Rechnung erstellen ist in dieser Version nicht verfügbar."_s);
    }
}

// An order is billed once: the first step makes the draft from its lines, the next brings the
// same draft up to date, an issued invoice is only found; the invoice editor's choices go into
// the head. A draft order, a cancelled one and a missing one are refused with their reason.
TEST(Folgebelegschritte, RechnungAusAuftrag)
{
    Umgebung u;
    RechnungListeNotifier &rechnungen = u.kontext->rechnungen().liste();
    const AuftragModel a = u.auftrag(u"O1"_s, AuftragStatus::bestaetigt);

    auto wahl = std::make_shared<rechnungausauftrag::Wahl>();
    wahl->skontoProzent = 2;
    wahl->skontoTage = 10;
    wahl->leistungVon = QDate(2026, 1, 12);
    const Folgebeleg erste = u.schritt(u"auftragZuRechnung"_s, {a.id, {}, wahl});
    EXPECT_TRUE(erste.neu);
    EXPECT_EQ(erste.route, u"/rechnung/"_s + erste.id);
    EXPECT_EQ(erste.meldung, u"Rechnung (Entwurf) erstellt"_s);
    auto r = rechnungen.rechnung(erste.id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->auftragId, a.id);
    EXPECT_EQ(r->status, RechnungStatus::entwurf);
    ASSERT_EQ(r->positionen.size(), 1);
    EXPECT_EQ(r->positionen[0].bezeichnung, u"Panel LED"_s);
    EXPECT_DOUBLE_EQ(r->skontoProzent, 2);
    EXPECT_EQ(r->skontoTage, 10);
    ASSERT_TRUE(r->leistungsdatumVon);
    EXPECT_EQ(r->leistungsdatumVon->date(), QDate(2026, 1, 12));

    const Folgebeleg zweite = u.schritt(u"auftragZuRechnung"_s, {a.id});
    EXPECT_EQ(zweite.id, erste.id);
    EXPECT_FALSE(zweite.neu);
    EXPECT_EQ(zweite.meldung, u"Rechnung (Entwurf) aktualisiert"_s);
    int zumAuftrag = 0;
    for (const RechnungModel &x : rechnungen.liste())
        zumAuftrag += x.auftragId == a.id;
    EXPECT_EQ(zumAuftrag, 1);

    const RechnungModel ausgestellt = cloudtest::warte(rechnungen.ausstellen(erste.id)).beleg;
    const Folgebeleg dritte = u.schritt(u"auftragZuRechnung"_s, {a.id});
    EXPECT_EQ(dritte.id, erste.id);
    EXPECT_EQ(dritte.nummer, ausgestellt.nummer);
    EXPECT_TRUE(dritte.meldung.isEmpty()) << "nothing written";
    EXPECT_EQ(*rechnungen.rechnung(erste.id), ausgestellt);

    (void)u.auftrag(u"O2"_s, AuftragStatus::entwurf);
    (void)u.auftrag(u"O3"_s, AuftragStatus::storniert);
    const struct
    {
        QString auftrag;
        QString meldung;
    } faelle[] = {
        {u"O2"_s,
         u"Ein Auftragsentwurf wird erst abgerechnet, wenn der Kunde ihn bestätigt hat."_s},
        {u"O3"_s, u"Ein stornierter Auftrag wird nicht abgerechnet."_s},
        {u"weg"_s, u"Der Auftrag ist nicht mehr vorhanden."_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.auftrag.toStdString());
        EXPECT_EQ(u.verweigert(u"auftragZuRechnung"_s, {fall.auftrag}), fall.meldung);
    }
}

// "Rechnung aktualisieren" on the order page knows the order only; what the invoice editor put
// on the draft (an hours line, travel, a line of the user's own, a reworded order line, the
// discount and service date) survives it, while the order's changed quantity and its new line
// reach the draft and the line the order dropped leaves it.
TEST(Folgebelegschritte, AktualisierenBehaeltWasDieRechnungHinzufuegte)
{
    Umgebung u;
    RechnungListeNotifier &rechnungen = u.kontext->rechnungen().liste();
    AuftragModel a = u.auftrag(u"O1"_s, AuftragStatus::bestaetigt);
    AuftragPosition weg;
    weg.id = u"O1-weg"_s;
    weg.bezeichnung = u"Sensor"_s;
    weg.menge = 1;
    weg.vkProEinheitInCent = 4000;
    a.positionen << weg;
    a = cloudtest::warte(u.kontext->auftraege().liste().auftragSpeichern(a));

    auto wahl = std::make_shared<rechnungausauftrag::Wahl>();
    wahl->regie = {{u"stunden:1"_s, true, u"Montage"_s, u"Mo"_s, 2, 58.5, true, {u"s1"_s}}};
    wahl->anfahrt = rechnungausauftrag::Anfahrt {12, 2, 24, u"12 km"_s};
    wahl->skontoProzent = 2;
    wahl->skontoTage = 10;
    wahl->leistungVon = QDate(2026, 1, 12);
    const Folgebeleg erste = u.schritt(u"auftragZuRechnung"_s, {a.id, {}, wahl});
    RechnungModel entwurf = *rechnungen.rechnung(erste.id);
    ASSERT_EQ(entwurf.positionen.size(), 4);
    entwurf.positionen[0].beschreibung = u"Panels im Flur, wie besprochen"_s;
    entwurf.positionen << RechnungPosition::neu(u"Entsorgung"_s, 1, u"pauschal"_s, 3500);
    (void)cloudtest::warte(rechnungen.speichern(entwurf));

    a.positionen[0].menge = 6;
    a.positionen.removeLast();
    AuftragPosition dazu;
    dazu.id = u"O1-dazu"_s;
    dazu.bezeichnung = u"Netzteil"_s;
    dazu.menge = 2;
    dazu.vkProEinheitInCent = 3000;
    a.positionen << dazu;
    (void)cloudtest::warte(u.kontext->auftraege().liste().auftragSpeichern(a));

    const Folgebeleg zweite = u.schritt(u"auftragZuRechnung"_s, {a.id});
    EXPECT_EQ(zweite.id, erste.id);
    const RechnungModel r = *rechnungen.rechnung(erste.id);
    QStringList bezeichnungen;
    for (const RechnungPosition &p : r.positionen)
        bezeichnungen << p.bezeichnung;
    EXPECT_EQ(
        bezeichnungen,
        (QStringList {u"Panel LED"_s, u"Netzteil"_s, u"Montage"_s, u"Anfahrt"_s, u"Entsorgung"_s}));
    ASSERT_EQ(r.positionen.size(), 5);
    EXPECT_EQ(r.positionen[0].id, entwurf.positionen[0].id);
    EXPECT_EQ(r.positionen[0].beschreibung, u"Panels im Flur, wie besprochen"_s);
    EXPECT_EQ(r.positionen[0].menge, 6);
    EXPECT_EQ(r.positionen[0].gesamtInCent, 75000);
    EXPECT_EQ(r.positionen[1].gesamtInCent, 6000);
    EXPECT_EQ(r.positionen[2].gesamtInCent, 11700);
    EXPECT_EQ(r.positionen[2].quellIds, QStringList {u"s1"_s});
    EXPECT_EQ(r.positionen[3].gesamtInCent, 2400);
    EXPECT_EQ(r.positionen[4].gesamtInCent, 3500);
    EXPECT_EQ(r.positionen[4].positionsNummer, 50);
    EXPECT_DOUBLE_EQ(r.skontoProzent, 2);
    EXPECT_EQ(r.skontoTage, 10);
    ASSERT_TRUE(r.leistungsdatumVon);
    EXPECT_EQ(r.leistungsdatumVon->date(), QDate(2026, 1, 12));
}

// A quote becomes its order once; the step asked again opens that order. An order's delivery
// note takes what is still open, and once everything went out the step says so. The note's
// invoice is the order's, and the note names it.
TEST(Folgebelegschritte, AngebotAuftragLieferscheinRechnung)
{
    Umgebung u;
    AngebotModel angebot = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    angebot.kundenname = u"Huber GmbH"_s;
    angebot.positionen << AngebotPosition::neu(u"Panel LED"_s, AngebotKategorie::leuchten, 4.0);
    angebot = cloudtest::warte(u.kontext->angebote().angebote().angebotSpeichern(angebot));
    const Folgebeleg auftrag = u.schritt(u"angebotZuAuftrag"_s, {angebot.id});
    EXPECT_TRUE(auftrag.neu);
    EXPECT_EQ(auftrag.route, u"/auftrag/"_s + auftrag.id);
    EXPECT_EQ(auftrag.meldung, u"Auftrag "_s + auftrag.nummer + u" angelegt"_s);
    const Folgebeleg nochmal = u.schritt(u"angebotZuAuftrag"_s, {angebot.id});
    EXPECT_EQ(nochmal.id, auftrag.id);
    EXPECT_FALSE(nochmal.neu);

    const AuftragModel a = u.auftrag(u"O1"_s, AuftragStatus::bestaetigt);
    LieferscheinListeNotifier &notes = u.kontext->lager().lieferscheine();
    const Folgebeleg note = u.schritt(u"auftragZuLieferschein"_s, {a.id});
    EXPECT_EQ(note.route, u"/ausgangslieferschein/"_s + note.id);
    const auto n = notes.finde(note.id);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->auftragId, a.id);
    EXPECT_EQ(n->status, AusgangsLieferscheinStatus::entwurf);
    ASSERT_EQ(n->positionen.size(), 1);
    EXPECT_DOUBLE_EQ(n->positionen[0].menge, 4);
    // the whole order on that note: nothing is left for another
    EXPECT_EQ(u.verweigert(u"auftragZuLieferschein"_s, {a.id}),
              u"Auftrag "_s + a.nummer
                  + u" ist vollständig geliefert — es ist nichts mehr offen."_s);

    const Folgebeleg rechnung = u.schritt(u"lieferscheinZuRechnung"_s, {note.id});
    EXPECT_EQ(rechnung.route, u"/rechnung/"_s + rechnung.id);
    EXPECT_EQ(u.kontext->rechnungen().liste().rechnung(rechnung.id)->auftragId, a.id);
    EXPECT_EQ(notes.finde(note.id)->rechnungId, rechnung.id);
    EXPECT_FALSE(u.schritt(u"lieferscheinZuRechnung"_s, {note.id}).neu);
}

// Goods leave from the confirmation until the order is cancelled or archived: an order billed
// in advance or marked delivered by hand still has its lines open.
TEST(Folgebelegschritte, LieferscheinNachAuftragsstatus)
{
    Umgebung u;
    const struct
    {
        AuftragStatus status;
        bool geht;
    } faelle[] = {
        {AuftragStatus::entwurf, false},
        {AuftragStatus::bestaetigt, true},
        {AuftragStatus::inAusfuehrung, true},
        {AuftragStatus::geliefert, true},
        {AuftragStatus::abgerechnet, true},
        {AuftragStatus::storniert, false},
        {AuftragStatus::archiviert, false},
    };
    int n = 0;
    for (const auto &f : faelle) {
        const AuftragModel a = u.auftrag(u"L"_s + QString::number(++n), f.status);
        if (f.geht) {
            const Folgebeleg note = u.schritt(u"auftragZuLieferschein"_s, {a.id});
            const auto gespeichert = u.kontext->lager().lieferscheine().finde(note.id);
            ASSERT_TRUE(gespeichert) << int(f.status);
            EXPECT_EQ(gespeichert->auftragId, a.id);
            ASSERT_EQ(gespeichert->positionen.size(), 1);
        } else {
            EXPECT_EQ(
                u.verweigert(u"auftragZuLieferschein"_s, {a.id}),
                u"Geliefert wird nur zu einem bestätigten Auftrag, der nicht storniert ist."_s)
                << int(f.status);
        }
    }
}

// Two answered inquiries go into one quote, each marked with it; an inquiry without its
// answer is refused. The purchase order is made from a sent inquiry as stored and named by it.
TEST(Folgebelegschritte, AusAnfragenAngebotUndBestellung)
{
    Umgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    (void)u.beantworteteAnfrage(u"F1"_s);
    (void)u.beantworteteAnfrage(u"F2"_s);
    const Folgebeleg angebot = u.schritt(u"anfrageZuAngebot"_s, {u"F1"_s, {u"F2"_s}});
    EXPECT_EQ(angebot.route, u"/angebot/"_s + angebot.id);
    const auto gespeichert = u.kontext->angebote().angebote().angebot(angebot.id);
    ASSERT_TRUE(gespeichert);
    int zeilen = 0;
    for (const AngebotPosition &p : gespeichert->positionen)
        zeilen += p.bezeichnung.startsWith(u"Panel LED F"_s);
    EXPECT_EQ(zeilen, 2);
    for (const QString &id : {u"F1"_s, u"F2"_s}) {
        EXPECT_EQ(anfragen.anfrage(id)->angebotId, angebot.id);
        EXPECT_EQ(anfragen.anfrage(id)->status, AnfrageStatus::inAngebotUebernommen);
    }

    AnfrageModel entwurf;
    entwurf.id = u"F3"_s;
    entwurf.positionen = {AnfragePosition::neu(u"Kabel"_s)};
    (void)cloudtest::warte(anfragen.anfrageAnlegen(entwurf));
    EXPECT_EQ(u.verweigert(u"anfrageZuAngebot"_s, {u"F3"_s}),
              u"Die Anfrage ist noch nicht bereit, in ein Angebot übernommen zu werden."_s);

    FsBestellungen bestellungen;
    FolgebelegRegister eigenes;
    FolgebelegQuellen q {u.kontext->uhr()};
    q.anfragen = &anfragen;
    q.bestellungen = &bestellungen;
    folgebelegschritte::trageEin(eigenes, q);
    EXPECT_EQ(eigenes.eingetragen(), QStringList {u"anfrageZuBestellung"_s});
    try {
        (void)cloudtest::warte(eigenes.fuehreAus(u"anfrageZuBestellung"_s, {u"F3"_s}));
        ADD_FAILURE() << "aus dem Entwurf";
    } catch (const Fehler &f) {
        EXPECT_EQ(f.meldung(),
                  u"Bestellt wird aus einer versendeten Anfrage, die noch nicht abgeschlossen "
                  "ist."_s);
    }
    EXPECT_TRUE(bestellungen.anfragen.isEmpty());
    cloudtest::warte(anfragen.alsVersendetMarkieren(u"F3"_s));
    const Folgebeleg b = cloudtest::warte(eigenes.fuehreAus(u"anfrageZuBestellung"_s, {u"F3"_s}));
    EXPECT_EQ(b.id, u"B-7"_s);
    EXPECT_EQ(b.route, u"/bestellung/B-7"_s);
    EXPECT_EQ(b.meldung, u"Bestellung angelegt."_s);
    ASSERT_EQ(bestellungen.anfragen.size(), 1);
    EXPECT_EQ(bestellungen.anfragen[0].id, u"F3"_s);
    EXPECT_EQ(anfragen.anfrage(u"F3"_s)->bestellungId, u"B-7"_s);
    EXPECT_EQ(anfragen.anfrage(u"F3"_s)->status, AnfrageStatus::inBestellungUebernommen);
}

// A surcharge on the grand total that the editor put on the draft follows the order when the
// order page brings the draft up to date, at the rate the profile holds for it; a surcharge
// the profile no longer knows keeps its amount.
TEST(Folgebelegschritte, ZuschlagFolgtDemAuftrag)
{
    Umgebung u;
    NutzerprofilNotifier &profil = u.kontext->konto().nutzerprofil();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return profil.profil().has_value(); }));
    const zuschlaege::Zuschlag zehn {
        u"z1"_s, u"Nachtarbeit"_s, 10, zuschlaege::Basis::gesamtsumme, true};
    const zuschlaege::Zuschlag fuenf {
        u"z2"_s, u"Notdienst"_s, 5, zuschlaege::Basis::gesamtsumme, true};
    zuschlaege::speichern(profil, {zehn});
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return zuschlaege::liste(profil).size() == 1; }));
    RechnungListeNotifier &rechnungen = u.kontext->rechnungen().liste();
    AuftragModel a = u.auftrag(u"O1"_s, AuftragStatus::bestaetigt);

    auto wahl = std::make_shared<rechnungausauftrag::Wahl>();
    wahl->zuschlaege = {zehn, fuenf};
    const Folgebeleg erste = u.schritt(u"auftragZuRechnung"_s, {a.id, {}, wahl});
    const auto betrag = [&](const QString &id) {
        for (const RechnungPosition &p : rechnungen.rechnung(erste.id)->positionen)
            if (p.quellPositionId == id)
                return p.gesamtInCent;
        return qint64(-1);
    };
    // 4 × 125 € = 500 €
    EXPECT_EQ(betrag(u"z1"_s), 5000);
    EXPECT_EQ(betrag(u"z2"_s), 2500);

    a.positionen[0].menge = 6;
    (void)cloudtest::warte(u.kontext->auftraege().liste().auftragSpeichern(a));
    (void)u.schritt(u"auftragZuRechnung"_s, {a.id});
    // 10 % of 750 €; the rate of "Notdienst" is not known any more
    EXPECT_EQ(betrag(u"z1"_s), 7500);
    EXPECT_EQ(betrag(u"z2"_s), 2500);
    EXPECT_EQ(rechnungsbetrag::netto(*rechnungen.rechnung(erste.id)), 75000 + 7500 + 2500);
}

// The credit note of an issued invoice is a draft addressed to the invoice's customer with the
// lines still to credit and the sign of a credit; asked again while that draft is open, the
// step opens it instead of a second one. No reason, a draft invoice, a credit note and a
// missing invoice are refused, and once the invoice is credited in full nothing is left.
TEST(Folgebelegschritte, GutschriftAusRechnung)
{
    Umgebung u;
    RechnungListeNotifier &rechnungen = u.kontext->rechnungen().liste();
    const AuftragModel a = u.auftrag(u"O1"_s, AuftragStatus::bestaetigt);
    const Folgebeleg entwurf = u.schritt(u"auftragZuRechnung"_s, {a.id});
    EXPECT_EQ(u.verweigert(u"rechnungZuGutschrift"_s, {entwurf.id, {}, {}, u"Kulanz"_s}),
              u"Ein Entwurf wird geändert, nicht gutgeschrieben."_s);
    const RechnungModel r = cloudtest::warte(rechnungen.ausstellen(entwurf.id)).beleg;

    EXPECT_EQ(u.verweigert(u"rechnungZuGutschrift"_s, {r.id, {}, {}, u"   "_s}),
              u"Grund ist Pflicht."_s);
    const Folgebeleg g = u.schritt(u"rechnungZuGutschrift"_s, {r.id, {}, {}, u" Kulanz "_s});
    EXPECT_TRUE(g.neu);
    EXPECT_EQ(g.route, u"/rechnung/"_s + g.id);
    EXPECT_EQ(g.meldung, u"Gutschrift (Entwurf) angelegt"_s);
    const RechnungModel gutschrift = *rechnungen.rechnung(g.id);
    EXPECT_EQ(gutschrift.belegArt, RechnungBelegart::gutschrift);
    EXPECT_EQ(gutschrift.status, RechnungStatus::entwurf);
    EXPECT_EQ(gutschrift.originalRechnungId, r.id);
    EXPECT_EQ(gutschrift.stornoGrund, u"Kulanz"_s);
    EXPECT_EQ(gutschrift.kundenname, u"Huber GmbH"_s);
    ASSERT_EQ(gutschrift.positionen.size(), 1);
    EXPECT_EQ(gutschrift.positionen[0].gesamtInCent, -50000);

    const Folgebeleg nochmal = u.schritt(u"rechnungZuGutschrift"_s, {r.id, {}, {}, u"Neu"_s});
    EXPECT_EQ(nochmal.id, g.id);
    EXPECT_FALSE(nochmal.neu);
    int gutschriften = 0;
    for (const RechnungModel &x : rechnungen.liste())
        gutschriften += x.belegArt == RechnungBelegart::gutschrift;
    EXPECT_EQ(gutschriften, 1);

    (void)cloudtest::warte(rechnungen.ausstellen(g.id));
    const struct
    {
        QString id;
        QString meldung;
    } faelle[] = {
        {r.id, u"Rechnung "_s + r.nummer + u" ist bereits vollständig gutgeschrieben."_s},
        {g.id, u"Gutgeschrieben wird nur eine Rechnung."_s},
        {u"weg"_s, u"Die Rechnung ist nicht mehr vorhanden."_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.id.toStdString());
        EXPECT_EQ(u.verweigert(u"rechnungZuGutschrift"_s, {fall.id, {}, {}, u"Kulanz"_s}),
                  fall.meldung);
    }
}

// The purchase orders of an order follow its lines as stored, one per supplier, with the
// supplier's data; the step leads to their list. An order none of whose lines names a supplier
// makes none.
TEST(Folgebelegschritte, BestellungenAusAuftrag)
{
    Umgebung u;
    LieferantModel l;
    l.id = u"L1"_s;
    l.name = u"Elektro Nord"_s;
    l.erstelltAm = l.geaendertAm = u.kontext->uhr().jetzt();
    cloudtest::warte(u.kontext->lieferanten().liste().hinzufuegen(l));
    AuftragModel a = u.auftrag(u"O1"_s, AuftragStatus::bestaetigt);
    EXPECT_EQ(u.verweigert(u"auftragZuBestellung"_s, {a.id}),
              folgebeleg::ohneBestellGruppe(folgebeleg::bestellGruppen(a)));
    a.positionen[0].lieferantId = u"L1"_s;
    AuftragPosition zweite = a.positionen[0];
    zweite.id = u"O1-p2"_s;
    zweite.lieferantId = u"L2"_s;
    a.positionen << zweite;
    (void)cloudtest::warte(u.kontext->auftraege().liste().auftragSpeichern(a));

    const Folgebeleg b = u.schritt(u"auftragZuBestellung"_s, {a.id});
    EXPECT_EQ(b.route, u"/bestellungen"_s);
    EXPECT_EQ(b.meldung, u"2 Bestellungen erzeugt."_s);
    QList<BestellungModel> bestellungen = u.kontext->lager().bestellungen().zuAuftrag(a.id);
    ASSERT_EQ(bestellungen.size(), 2);
    std::sort(bestellungen.begin(), bestellungen.end(), [](const auto &x, const auto &y) {
        return x.lieferantId < y.lieferantId;
    });
    EXPECT_EQ(bestellungen[0].lieferantenname, u"Elektro Nord"_s);
    EXPECT_EQ(bestellungen[1].lieferantId, u"L2"_s);
    EXPECT_TRUE(bestellungen[1].lieferantenname.isEmpty());
    EXPECT_EQ(u.verweigert(u"auftragZuBestellung"_s, {u"weg"_s}),
              u"Der Auftrag ist nicht mehr vorhanden."_s);
}

// The supplier's invoice for a purchase order names the purchase order, its supplier and
// project, and takes the creditor account and cash discount from the supplier record; every
// use makes one more, each numbered. An archived supplier gives none of his terms.
TEST(Folgebelegschritte, EingangsrechnungAusBestellung)
{
    Umgebung u;
    LieferantenStore &lieferanten = u.kontext->lieferanten().liste();
    LieferantModel l;
    l.id = u"L1"_s;
    l.name = u"Elektro Nord"_s;
    l.datevKreditorenkonto = 70001;
    l.skontoProzent = 2;
    l.skontoFristTage = 10;
    l.erstelltAm = l.geaendertAm = u.kontext->uhr().jetzt();
    cloudtest::warte(lieferanten.hinzufuegen(l));
    BestellungModel b =
        BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, u.kontext->uhr().jetzt());
    b.lieferantenAdresse = u"Hafenstr. 3, 20457 Hamburg"_s;
    b.lieferantenKundennummer = u"K-991"_s;
    b.projektId = u"P1"_s;
    b = cloudtest::warte(u.kontext->lager().bestellungen().bestellungAnlegen(b));

    EingangsRechnungListeNotifier &eingang = u.kontext->rechnungen().eingang();
    const Folgebeleg erste = u.schritt(u"bestellungZuEingangsrechnung"_s, {b.id});
    EXPECT_EQ(erste.route, u"/eingangsrechnung/"_s + erste.id);
    const auto r = eingang.finde(erste.id);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->nummer.isEmpty());
    EXPECT_EQ(erste.meldung, u"Eingangsrechnung "_s + r->nummer + u" angelegt"_s);
    EXPECT_EQ(r->lieferantId, u"L1"_s);
    EXPECT_EQ(r->lieferantenname, u"Elektro Nord"_s);
    EXPECT_EQ(r->lieferantenAdresse, b.lieferantenAdresse);
    EXPECT_EQ(r->lieferantenKundennummer, u"K-991"_s);
    EXPECT_EQ(r->bestellungId, b.id);
    EXPECT_EQ(r->bestellungNummer, b.nummer);
    EXPECT_EQ(r->projektId, u"P1"_s);
    EXPECT_EQ(r->lieferantenKreditorenkonto, 70001);
    EXPECT_DOUBLE_EQ(r->skontoProzent, 2);
    EXPECT_EQ(r->skontoFristTage, 10);
    EXPECT_EQ(r->status, EingangsRechnungStatus::entwurf);
    EXPECT_FALSE(r->skontoFristAm);

    cloudtest::warte(lieferanten.archivieren(u"L1"_s, u"Insolvent"_s));
    const Folgebeleg zweite = u.schritt(u"bestellungZuEingangsrechnung"_s, {b.id});
    EXPECT_NE(zweite.id, erste.id);
    const auto r2 = eingang.finde(zweite.id);
    ASSERT_TRUE(r2);
    EXPECT_NE(r2->nummer, r->nummer);
    EXPECT_EQ(r2->bestellungId, b.id);
    EXPECT_EQ(r2->lieferantenKreditorenkonto, 0);
    EXPECT_DOUBLE_EQ(r2->skontoProzent, 0);
    EXPECT_EQ(u.verweigert(u"bestellungZuEingangsrechnung"_s, {u"weg"_s}),
              u"Die Bestellung ist nicht mehr vorhanden."_s);
}

} // namespace folgebelegschrittetest
