#include "provider/auftraege/AuftragListeNotifier.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/angebote/AngebotDefinition.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/auftraege/AuftragDefinition.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One device with its quote and order files on one shared cloud.
struct AuGeraet
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2025, 7, 3), QTime(9, 0))};
    std::unique_ptr<Datenbank> auftragDb;
    std::unique_ptr<Datenbank> angebotDb;
    bool darfAuftraege = true;
    AuftragListeNotifier auftraege;
    AngebotListeNotifier angebote;

    static BereichsNutzer nutzer() { return {u"U1"_s, u"K1"_s, u"F1"_s}; }

    explicit AuGeraet(Dokumente &dokumente)
        : auftragDb(Datenbank::oeffne(tmp.filePath(auftrag::definition().dateiName),
                                      auftrag::definition().bereich.schema))
        , angebotDb(Datenbank::oeffne(tmp.filePath(angebot::definition().dateiName),
                                      angebot::definition().bereich.schema))
        , auftraege({*auftragDb, dokumente, uhr, nutzer, [this](Modul, Recht) { pruefe(); }})
        , angebote(
              {*angebotDb, dokumente, uhr, nutzer, auftraege, [this](Modul, Recht) { pruefe(); }})
    {
        auftraege.ladeJetzt();
        angebote.ladeJetzt();
    }

    void pruefe() const
    {
        if (!darfAuftraege)
            throw Fehler(u"Keine Berechtigung: Aufträge anlegen"_s);
    }
};

AngebotModel auAngebot(const QString &id, const QDateTime &jetzt)
{
    AngebotModel a = AngebotModel::entwurf(false, false, jetzt);
    a.id = id;
    a.projektId = u"P1"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.zahlungszielTage = 10;
    a.kopfNotizen = {{u"N1"_s,
                      {BelegNotizZielgruppe::kundeAngebot, BelegNotizZielgruppe::kundeRechnung},
                      u"Montage im August"_s}};
    for (int i = 0; i < 3; ++i) {
        AngebotPosition p =
            AngebotPosition::neu(u"Leuchte %1"_s.arg(i + 1), AngebotKategorie::leuchten, 2);
        p.ekProEinheitInCent = 1000;
        p.aufschlagProzent = 25;
        a.positionen << p;
    }
    a.positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    return a;
}

template <typename T> QString auFehlerVon(QFuture<T> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

void auWarteBis(const std::function<bool()> &bedingung)
{
    for (int i = 0; i < 50 && !bedingung(); ++i)
        QCoreApplication::processEvents();
}

} // namespace

// The quote becomes a stored, numbered, confirmed order with frozen prices that the quote
// finds again: no second order, and cancelling the quote cancels the order, after which the
// order is no longer the quote's live one.
TEST(AuftragListeNotifier, AusAngebotGespeichertUndMitStorniert)
{
    ProtokollDokumente dokumente;
    AuGeraet g(dokumente);
    cloudtest::warte(g.angebote.angebotSpeichern(auAngebot(u"A1"_s, g.uhr.jetzt())));

    const AngelegterAuftrag angelegt = cloudtest::warte(g.angebote.inAuftragWandeln(u"A1"_s));
    EXPECT_EQ(angelegt.nummer, u"AB-2025-0000001"_s);
    const auto auftrag = g.auftraege.auftrag(angelegt.id);
    ASSERT_TRUE(auftrag);
    EXPECT_EQ(auftrag->status, AuftragStatus::bestaetigt);
    EXPECT_EQ(auftrag->referenzAngebotsnummer, u"AN-2025-0000001"_s);
    EXPECT_EQ(auftrag->projektId, u"P1"_s);
    EXPECT_EQ(auftrag->zahlungszielTage, 10);
    EXPECT_EQ(auftrag->eigentuemerId, u"U1"_s);
    EXPECT_EQ(auftrag->lizenzSchluessel, u"K1"_s);
    ASSERT_EQ(auftrag->positionen.size(), 3);
    EXPECT_EQ(auftrag->positionen[2].positionsNummer, 30);
    EXPECT_EQ(auftrag->positionen[0].vkProEinheitInCent, 1250);
    EXPECT_EQ(auftrag->nettoSummeInCent(), 7500);
    ASSERT_EQ(auftrag->kopfNotizen.size(), 1);
    EXPECT_EQ(auftrag->kopfNotizen[0].tags, BelegNotizTags {BelegNotizZielgruppe::kundeRechnung});
    EXPECT_EQ(g.auftraege.fuerProjekt(u"P1"_s).size(), 1);
    // mirrored to the cloud, never awaited
    auWarteBis([&] { return dokumente.daten(u"auftraege/"_s + angelegt.id).has_value(); });
    EXPECT_TRUE(dokumente.daten(u"auftraege/"_s + angelegt.id));

    // a later change of the quote's purchase price leaves the order's price alone
    auto angebot = *g.angebote.angebot(u"A1"_s);
    angebot.positionen[0].ekProEinheitInCent = 5000;
    cloudtest::warte(g.angebote.angebotSpeichern(angebot));
    EXPECT_EQ(g.auftraege.auftrag(angelegt.id)->positionen[0].vkProEinheitInCent, 1250);

    EXPECT_EQ(auFehlerVon(g.angebote.inAuftragWandeln(u"A1"_s)),
              u"Aus Angebot AN-2025-0000001 wurde bereits Auftrag AB-2025-0000001 erzeugt."_s);

    cloudtest::warte(g.angebote.angebotStornieren(u"A1"_s, u"Kunde hat abgesagt"_s));
    auWarteBis(
        [&] { return g.auftraege.auftrag(angelegt.id)->status == AuftragStatus::storniert; });
    const auto storniert = g.auftraege.auftrag(angelegt.id);
    EXPECT_EQ(storniert->status, AuftragStatus::storniert);
    EXPECT_EQ(storniert->interneNotiz,
              u"STORNO am 03.07.2025: Angebot AN-2025-0000001 storniert: Kunde hat abgesagt"_s);
    EXPECT_FALSE(g.auftraege.auftragZuAngebot(u"A1"_s));
    // a cancelled order is never marked as billed
    cloudtest::warte(g.auftraege.alsAbgerechnetMarkieren(angelegt.id));
    EXPECT_EQ(g.auftraege.auftrag(angelegt.id)->status, AuftragStatus::storniert);
}

// Without the right nothing is stored; offline the order is a draft without number and is
// confirmed with its number at the next save; two devices never share a number.
TEST(AuftragListeNotifier, RechtOfflineUndZweiGeraete)
{
    ProtokollDokumente dokumente;
    AuGeraet a(dokumente), b(dokumente);
    const AuftragsEntwurf entwurf =
        angebot::auftragAusAngebot(auAngebot(u"A1"_s, a.uhr.jetzt()), a.uhr.jetzt());

    a.darfAuftraege = false;
    EXPECT_EQ(auFehlerVon(a.auftraege.auftragAnlegen(entwurf)),
              u"Keine Berechtigung: Aufträge anlegen"_s);
    EXPECT_TRUE(a.auftraege.liste().isEmpty());
    a.darfAuftraege = true;

    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
    };
    const AngelegterAuftrag offline = cloudtest::warte(a.auftraege.auftragAnlegen(entwurf));
    EXPECT_EQ(offline.nummer, QString());
    EXPECT_EQ(a.auftraege.auftrag(offline.id)->status, AuftragStatus::entwurf);
    dokumente.stoerung = {};

    const auto spaeter =
        cloudtest::warte(a.auftraege.auftragSpeichern(*a.auftraege.auftrag(offline.id)));
    EXPECT_EQ(spaeter.nummer, u"AB-2025-0000001"_s);
    EXPECT_EQ(spaeter.status, AuftragStatus::bestaetigt);

    auto vonA = a.auftraege.auftragAnlegen(entwurf);
    auto vonB = b.auftraege.auftragAnlegen(entwurf);
    EXPECT_NE(cloudtest::warte(vonA).nummer, cloudtest::warte(vonB).nummer);
}

// The order follows its invoices: a draft bills nothing, an issued invoice bills the order, its
// cancellation opens the order again; a cancelled order is never billed.
TEST(AuftragListeNotifier, AbrechnungFolgtDenRechnungen)
{
    ProtokollDokumente dokumente;
    AuGeraet g(dokumente);
    const AuftragsEntwurf entwurf =
        angebot::auftragAusAngebot(auAngebot(u"A1"_s, g.uhr.jetzt()), g.uhr.jetzt());
    const QString id = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    const QString zweiter = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    cloudtest::warte(g.auftraege.auftragStornieren(zweiter, u"doppelt"_s));

    const auto rechnung = [&](const QString &auftragId, RechnungStatus status) {
        RechnungModel::Entwurf e;
        e.auftragId = auftragId;
        RechnungModel r = RechnungModel::entwurf(e, g.uhr.jetzt());
        r.status = status;
        return r;
    };
    const auto wird = [&](const QString &auftragId, AuftragStatus soll) {
        return cloudtest::warteBisHoechstens(
            [&] { return g.auftraege.auftrag(auftragId)->status == soll; });
    };
    g.auftraege.abrechnungAbgleichen({rechnung(id, RechnungStatus::entwurf)});
    QCoreApplication::processEvents();
    EXPECT_EQ(g.auftraege.auftrag(id)->status, AuftragStatus::bestaetigt);
    g.auftraege.abrechnungAbgleichen(
        {rechnung(id, RechnungStatus::erstellt), rechnung(zweiter, RechnungStatus::erstellt)});
    EXPECT_TRUE(wird(id, AuftragStatus::abgerechnet));
    EXPECT_EQ(g.auftraege.auftrag(zweiter)->status, AuftragStatus::storniert);
    // cancelled and not yet billed anew: confirmed again
    g.auftraege.abrechnungAbgleichen({rechnung(id, RechnungStatus::storniert)});
    EXPECT_TRUE(wird(id, AuftragStatus::bestaetigt));
}

// The page's lines are written onto the order as it is stored: a header edit another device
// synced meanwhile stays, the lines are numbered 10, 20; an order an invoice billed after the
// page took its copy keeps its state and lines, and the save says why. Without the right
// nothing is written.
TEST(AuftragListeNotifier, ZeilenAufDenGespeichertenStand)
{
    ProtokollDokumente dokumente;
    AuGeraet g(dokumente);
    const AuftragsEntwurf entwurf =
        angebot::auftragAusAngebot(auAngebot(u"A1"_s, g.uhr.jetzt()), g.uhr.jetzt());
    const QString id = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    const AuftragModel seite = *g.auftraege.auftrag(id);
    cloudtest::warte(g.auftraege.store().aendere(
        id, [](AuftragModel &a) { a.kundenBestellnummer = u"PO-77"_s; }));

    QList<AuftragPosition> zeilen = seite.positionen.mid(0, 2);
    zeilen[1].bezeichnung = u"Leuchte geändert"_s;
    cloudtest::warte(g.auftraege.positionenSpeichern(id, zeilen));
    const AuftragModel nachher = *g.auftraege.auftrag(id);
    EXPECT_EQ(nachher.kundenBestellnummer, u"PO-77"_s);
    ASSERT_EQ(nachher.positionen.size(), 2);
    EXPECT_EQ(nachher.positionen[1].bezeichnung, u"Leuchte geändert"_s);
    EXPECT_EQ(nachher.positionen[1].positionsNummer, 20);

    cloudtest::warte(g.auftraege.alsAbgerechnetMarkieren(id));
    EXPECT_EQ(auFehlerVon(g.auftraege.positionenSpeichern(id, seite.positionen)),
              u"Der Auftrag ist inzwischen abgerechnet oder geschlossen und bleibt, wie er ist."_s);
    EXPECT_EQ(g.auftraege.auftrag(id)->status, AuftragStatus::abgerechnet);
    EXPECT_EQ(g.auftraege.auftrag(id)->positionen.size(), 2);

    g.darfAuftraege = false;
    EXPECT_EQ(auFehlerVon(g.auftraege.positionenSpeichern(id, {})),
              u"Keine Berechtigung: Aufträge anlegen"_s);
    EXPECT_EQ(g.auftraege.auftrag(id)->positionen.size(), 2);
}

// The header sheet's fields are written onto the order as stored: its customer, lines and
// status stay the store's, also for a cancelled order, and every business case reads back as
// written. Without the right nothing is written.
TEST(AuftragListeNotifier, KopfAufDenGespeichertenStand)
{
    ProtokollDokumente dokumente;
    AuGeraet g(dokumente);
    const AuftragsEntwurf entwurf =
        angebot::auftragAusAngebot(auAngebot(u"A1"_s, g.uhr.jetzt()), g.uhr.jetzt());
    const QString id = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    AuftragModel seite = *g.auftraege.auftrag(id);
    // meanwhile stored: another line set, a customer renamed, the order cancelled
    cloudtest::warte(g.auftraege.store().aendere(id, [](AuftragModel &a) {
        a.kundenname = u"Huber & Söhne"_s;
        a.positionen.removeLast();
        a.status = AuftragStatus::storniert;
    }));
    const AuftragModel gespeichert = *g.auftraege.auftrag(id);

    seite.kundenname = u"veraltet"_s;
    seite.kundenBestellnummer = u"PO-4711"_s;
    seite.kundenBestelldatum = QDateTime(QDate(2026, 2, 3), QTime(0, 0));
    seite.skontoProzent = 12.5;
    seite.zahlungszielTage = 11;
    seite.bestelltyp = AuftragBestelltyp::nurDienstleistung;
    seite.lieferadresseAbweichend = true;
    seite.lieferadresseName = u"Baustelle Nord"_s;
    seite.schlussText = u"Danke."_s;
    seite.status = AuftragStatus::bestaetigt;
    cloudtest::warte(g.auftraege.kopfSpeichern(id, seite));
    const AuftragModel nachher = *g.auftraege.auftrag(id);
    EXPECT_EQ(nachher.kundenname, u"Huber & Söhne"_s);
    EXPECT_EQ(nachher.status, AuftragStatus::storniert);
    EXPECT_EQ(nachher.positionen, gespeichert.positionen);
    EXPECT_EQ(nachher.kundenBestellnummer, u"PO-4711"_s);
    EXPECT_EQ(nachher.kundenBestelldatum, seite.kundenBestelldatum);
    EXPECT_DOUBLE_EQ(nachher.skontoProzent, 12.5);
    EXPECT_EQ(nachher.zahlungszielTage, 11);
    EXPECT_EQ(nachher.lieferadresseName, u"Baustelle Nord"_s);
    EXPECT_EQ(nachher.schlussText, u"Danke."_s);

    // each business case reads back as it was written
    for (const AuftragBestelltyp typ : {AuftragBestelltyp::standard,
                                        AuftragBestelltyp::nurLieferung,
                                        AuftragBestelltyp::nurDienstleistung,
                                        AuftragBestelltyp::bauleistung}) {
        AuftragModel a = nachher;
        a.bestelltyp = typ;
        const AuftragModel gelesen = json::lese<AuftragModel>(json::schreibe(a));
        EXPECT_EQ(gelesen.bestelltyp, typ) << bezeichnung(typ).toStdString();
    }

    g.darfAuftraege = false;
    seite.schlussText = u"ohne Recht"_s;
    EXPECT_FALSE(auFehlerVon(g.auftraege.kopfSpeichern(id, seite)).isEmpty());
    EXPECT_EQ(g.auftraege.auftrag(id)->schlussText, u"Danke."_s);
}

// Every order from a quote gets lines of its own: two orders of one quote share no line id,
// with each other or with the quote, and both save their lines again.
TEST(AuftragListeNotifier, JederAuftragHatEigeneZeilenIds)
{
    ProtokollDokumente dokumente;
    AuGeraet g(dokumente);
    const AngebotModel angebot = auAngebot(u"A1"_s, g.uhr.jetzt());
    const AuftragsEntwurf entwurf = angebot::auftragAusAngebot(angebot, g.uhr.jetzt());
    const QString erster = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    const QString zweiter = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    QSet<QString> ids;
    for (const AngebotPosition &p : angebot.positionen)
        ids.insert(p.id);
    for (const QString &auftrag : {erster, zweiter}) {
        // held here: the store hands out a copy, which a loop over its lines must outlive
        const auto gespeichert = g.auftraege.auftrag(auftrag);
        ASSERT_TRUE(gespeichert);
        for (const AuftragPosition &p : gespeichert->positionen) {
            EXPECT_FALSE(ids.contains(p.id)) << p.id.toStdString();
            ids.insert(p.id);
        }
    }
    for (const QString &auftrag : {erster, zweiter})
        EXPECT_EQ(auFehlerVon(g.auftraege.positionenSpeichern(
                      auftrag, g.auftraege.auftrag(auftrag)->positionen)),
                  QString());
}

// A cancellation needs a reason, trimmed, and keeps when and why below the remark.
TEST(AuftragListeNotifier, StornoMitGrund)
{
    ProtokollDokumente dokumente;
    AuGeraet g(dokumente);
    // from 3 July to 5 March of the next year
    g.uhr.vorspulen(qint64(245) * 24 * 3600 * 1000);
    const AuftragsEntwurf entwurf =
        angebot::auftragAusAngebot(auAngebot(u"A1"_s, g.uhr.jetzt()), g.uhr.jetzt());
    const QString id = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    cloudtest::warte(
        g.auftraege.store().aendere(id, [](AuftragModel &a) { a.interneNotiz = u"alt"_s; }));
    EXPECT_EQ(auFehlerVon(g.auftraege.auftragStornieren(id, u"   "_s)), beleg::grundPflicht);
    EXPECT_EQ(g.auftraege.auftrag(id)->status, AuftragStatus::bestaetigt);
    cloudtest::warte(g.auftraege.auftragStornieren(id, u" Grund "_s));
    EXPECT_EQ(g.auftraege.auftrag(id)->status, AuftragStatus::storniert);
    EXPECT_EQ(g.auftraege.auftrag(id)->interneNotiz, u"alt\nSTORNO am 05.03.2026: Grund"_s);
}

// The ordinary road one step per call, on the order as stored: confirmed, in progress,
// delivered (stamped once), billed, and no step after that; the approve right is needed. An
// invoice bills an order in progress or delivered as well.
TEST(AuftragListeNotifier, StatusSchritte)
{
    ProtokollDokumente dokumente;
    AuGeraet g(dokumente);
    const AuftragsEntwurf entwurf =
        angebot::auftragAusAngebot(auAngebot(u"A1"_s, g.uhr.jetzt()), g.uhr.jetzt());
    const QString id = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    const QDateTime bestaetigt = *g.auftraege.auftrag(id)->bestaetigtAm;
    const struct
    {
        AuftragStatus danach;
        bool geliefertGestempelt;
    } schritte[] = {{AuftragStatus::inAusfuehrung, false},
                    {AuftragStatus::geliefert, true},
                    {AuftragStatus::abgerechnet, true}};
    for (const auto &s : schritte) {
        g.uhr.vorspulen(3600 * 1000);
        cloudtest::warte(g.auftraege.statusWeiter(id));
        const AuftragModel a = *g.auftraege.auftrag(id);
        EXPECT_EQ(a.status, s.danach);
        EXPECT_EQ(a.bestaetigtAm, bestaetigt);
        EXPECT_EQ(a.geliefertAm.has_value(), s.geliefertGestempelt);
    }
    EXPECT_EQ(g.auftraege.auftrag(id)->geliefertAm, bestaetigt.addSecs(2 * 3600));
    EXPECT_EQ(auFehlerVon(g.auftraege.statusWeiter(id)),
              u"Der Auftrag hat keinen nächsten Status."_s);
    g.darfAuftraege = false;
    EXPECT_EQ(auFehlerVon(g.auftraege.statusWeiter(id)), u"Keine Berechtigung: Aufträge anlegen"_s);
    g.darfAuftraege = true;

    const QString zweiter = cloudtest::warte(g.auftraege.auftragAnlegen(entwurf)).id;
    cloudtest::warte(g.auftraege.statusWeiter(zweiter));
    RechnungModel::Entwurf e;
    e.auftragId = zweiter;
    RechnungModel r = RechnungModel::entwurf(e, g.uhr.jetzt());
    r.status = RechnungStatus::erstellt;
    g.auftraege.abrechnungAbgleichen({r});
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return g.auftraege.auftrag(zweiter)->status == AuftragStatus::abgerechnet; }));
}

// Only a draft is deleted, with the right to delete orders, decided again on the order as
// stored when the delete runs; it leaves a tombstone here and one in the cloud, and a later sync
// never brings it back. A confirmed order, or one the list does not show, stays.
TEST(AuftragListeNotifier, NurEntwuerfeWerdenGeloescht)
{
    ProtokollDokumente dokumente;
    AuGeraet g(dokumente);
    AuftragModel neu;
    neu.id = u"entwurf-1"_s;
    neu.kundenname = u"Huber GmbH"_s;
    neu.erstelltAm = g.uhr.jetzt();
    const AuftragModel entwurf = cloudtest::warte(g.auftraege.auftragSpeichern(neu));
    ASSERT_EQ(entwurf.status, AuftragStatus::entwurf);
    neu.id = u"entwurf-2"_s;
    const AuftragModel zweiter = cloudtest::warte(g.auftraege.auftragSpeichern(neu));
    const AngelegterAuftrag bestaetigt = cloudtest::warte(g.auftraege.auftragAnlegen(
        angebot::auftragAusAngebot(auAngebot(u"A1"_s, g.uhr.jetzt()), g.uhr.jetzt())));
    const QString aufbewahren = u" kann nicht gelöscht werden — Aufbewahrungspflicht 6-10 Jahre "
                                "(§147 AO + §257 HGB). Bitte stattdessen stornieren."_s;

    g.darfAuftraege = false;
    EXPECT_EQ(auFehlerVon(g.auftraege.auftragLoeschen(entwurf.id)),
              u"Keine Berechtigung: Aufträge anlegen"_s);
    g.darfAuftraege = true;
    EXPECT_EQ(auFehlerVon(g.auftraege.auftragLoeschen(bestaetigt.id)),
              u"Auftrag "_s + bestaetigt.nummer + aufbewahren);
    EXPECT_EQ(auFehlerVon(g.auftraege.auftragLoeschen(u"unbekannt"_s)),
              u"Auftrag nicht gefunden — es wurde nichts gelöscht."_s);
    // the status step queued first confirms the draft before the delete runs
    auto schritt = g.auftraege.statusWeiter(zweiter.id);
    EXPECT_EQ(auFehlerVon(g.auftraege.auftragLoeschen(zweiter.id)),
              u"Auftrag "_s + zweiter.nummer + aufbewahren);
    cloudtest::warte(schritt);
    EXPECT_EQ(g.auftraege.auftrag(zweiter.id)->status, AuftragStatus::bestaetigt);
    EXPECT_TRUE(g.auftraege.auftrag(bestaetigt.id).has_value());

    const QString pfad = u"auftraege/"_s + entwurf.id;
    ASSERT_TRUE(dokumente.daten(pfad).has_value());
    cloudtest::warte(g.auftraege.auftragLoeschen(entwurf.id));
    EXPECT_FALSE(g.auftraege.auftrag(entwurf.id).has_value());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        const auto d = dokumente.daten(pfad);
        return d && d->value(u"geloescht"_s) == CloudWert(true);
    }));
    cloudtest::warte(g.auftraege.synchronisiere());
    EXPECT_FALSE(g.auftraege.auftrag(entwurf.id).has_value());
    EXPECT_EQ(g.auftraege.liste().size(), 2);
    EXPECT_FALSE(g.auftragDb
                     ->eine(u"SELECT id FROM %1 WHERE id = ?"_s.arg(
                                auftrag::definition().bereich.tabelle.tabelle),
                            {entwurf.id})
                     .has_value());
}
