#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/belege/Anhang.h"
#include "models/anhaenge/BelegAnhangModel.h"
#include "models/belege/AngebotModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/firma/Rolle.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "models/kunden/KundeModel.h"
#include "models/lieferanten/LieferantAktivitaetModel.h"
#include "models/lieferanten/LieferantModel.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anhaenge/AnhaengeBereich.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/sync/StorageService.h"
#include "provider/sync/SyncRegister.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace firmenlesen {

// The owner of a company on one computer, his fitter Max (place 1, the fitter's template: no
// customers) on another.
class FirmenLesenNachRechten : public zweigeraete::Geraete
{
protected:
    void SetUp() override
    {
        zweigeraete::Geraete::SetUp();
        if (IsSkipped())
            return;
        chef = geraet(u"chef"_s);
        max = geraet(u"max"_s);
        cloudtest::warte(chef->anmeldung().registrieren(u"chef@licht.de"_s, u"geheim123"_s));
        schluessel = cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau", "handwerksbetrieb")
                         .lizenzSchluessel;
        cloudtest::warte(chef->anmeldung().abmelden());
        cloudtest::warte(chef->anmeldung().anmelden(u"chef@licht.de"_s, u"geheim123"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return chef->konto().firmenSchluessel() == schluessel
                && chef->firma().rechte().vollzugriff();
        }));
        FirmenAdminStore::NeuesMitglied neu;
        neu.email = u"max@licht.de"_s;
        neu.lizenzSchluessel = schluessel;
        neu.vorname = u"Max"_s;
        neu.nachname = u"Monteur"_s;
        neu.rolle = Rolle::monteur;
        neu.slotNr = 1;
        std::optional<QString> passwort;
        chef->firma().admin().monteurEinladen(neu, [&](const auto &text, const auto &fehler) {
            EXPECT_FALSE(fehler);
            passwort = text ? text->text.section(u"Erstes Passwort: "_s, 1).section(u'\n', 0, 0)
                            : QString();
        });
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return passwort.has_value(); }));
        cloudtest::warte(max->anmeldung().anmelden(neu.email, *passwort));
        ASSERT_TRUE(
            cloudtest::warteBisHoechstens([&] { return max->konto().passwortPflicht().wert(); }));
        cloudtest::warte(max->konto().passwortPflicht().alsErledigtMarkieren());
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return max->konto().firmenSchluessel() == schluessel
                && !max->firma().firma().firmaId().isEmpty()
                && max->firma().rechte().grundlage().eintragBekannt
                && max->firma().rechte().modulSichtbar(Modul::auftraege);
        })) << max->konto().firmenSchluessel().toStdString()
            << " " << max->firma().firma().firmaId().toStdString() << " "
            << max->firma().rechte().grundlage().eintragBekannt << " "
            << max->firma().rechte().modulSichtbar(Modul::auftraege);
    }

    // Max gets the rights to view and edit in `modul`, and his next round knows them.
    void gibRechte(Modul modul)
    {
        for (const Recht recht : {Recht::ansehen, Recht::bearbeiten}) {
            bool gesetzt = false;
            chef->firma().admin().slotRechtSetzen(
                schluessel, modul, recht, 1, true, [&](const auto &fehler) {
                    EXPECT_FALSE(fehler);
                    gesetzt = true;
                });
            ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gesetzt; }));
        }
        max->syncs().kurzSyncAusfuehren();
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return max->firma().rechte().darf(modul, Recht::bearbeiten); }));
    }

    // Every area's part of the full sync on `k`, each waited for.
    static void vollSync(AppKontext &k)
    {
        for (const auto &[modul, sync] : k.syncs().vollSyncs()) {
            SCOPED_TRACE(modul.toStdString());
            cloudtest::warte(sync());
        }
    }

    std::unique_ptr<AppKontext> chef;
    std::unique_ptr<AppKontext> max;
    QString schluessel;
};

} // namespace firmenlesen

using firmenlesen::FirmenLesenNachRechten;

INSTANTIATE_TEST_SUITE_P(Backends,
                         FirmenLesenNachRechten,
                         zweigeraete::backends(),
                         zweigeraete::name);

// The fitter's full round asks the cloud for nothing it refuses him: the company's customers,
// quotes or invoices he may not view are not requested. Once the owner gives him the view
// right on customers, his next round reads his rights anew and brings the company's customer
// whole, though no round before ever read the area.
TEST_P(FirmenLesenNachRechten, MonteurFragtNurWasErLesenDarfUndErhaeltNeuFreigegebenesGanz)
{
    KundenListeNotifier &kundenChef = chef->kunden().liste();
    const KundeModel kunde = KundeModel::neu(u"K-1"_s, u"Huber & Söhne"_s, chef->uhr().jetzt());
    cloudtest::warte(kundenChef.kundeHinzufuegen(kunde));
    cloudtest::warte(kundenChef.synchronisiere());
    ASSERT_EQ(kundenChef.liste().size(), 1);

    KundenListeNotifier &kundenMax = max->kunden().liste();
    {
        logbuch::Mitschnitt log;
        vollSync(*max);
        // and a round of the timer, whose reads nobody waits for
        max->syncs().kurzSyncAusfuehren();
        (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(1500));
        for (const QString &zeile : log.zeilen())
            EXPECT_FALSE(zeile.contains(u"permission-denied"_s)) << zeile.toStdString();
    }
    EXPECT_TRUE(kundenMax.liste().isEmpty());

    bool gesetzt = false;
    chef->firma().admin().slotRechtSetzen(
        schluessel, Modul::kunden, Recht::ansehen, 1, true, [&](const auto &fehler) {
            EXPECT_FALSE(fehler);
            gesetzt = true;
        });
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gesetzt; }));

    // one ordinary round of the timer
    max->syncs().kurzSyncAusfuehren();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return max->firma().rechte().modulSichtbar(Modul::kunden) && kundenMax.liste().size() == 1
            && !kundenMax.laedt();
    }));
    EXPECT_EQ(kundenMax.liste().front(), kundenChef.liste().front());
}

// The owner's company quote is the company's: Max, given the quotes' rights to view and edit,
// changes its job reference on his computer, and his full round brings the change to the cloud
// and so to the owner's computer; owner and company key stay the owner's.
TEST_P(FirmenLesenNachRechten, MitgliedMitRechtBearbeitenAendertDasAngebotDesInhabers)
{
    AngebotListeNotifier &angeboteChef = chef->angebote().angebote();
    AngebotModel neu = AngebotModel::entwurf(false, false, chef->uhr().jetzt());
    neu.id = u"AN-T1"_s;
    neu.kundenname = u"Huber GmbH"_s;
    const AngebotModel vomChef = cloudtest::warte(angeboteChef.angebotSpeichern(neu));
    cloudtest::warte(angeboteChef.synchronisiere());
    ASSERT_EQ(vomChef.lizenzSchluessel, schluessel);

    for (const Recht recht : {Recht::ansehen, Recht::bearbeiten}) {
        bool gesetzt = false;
        chef->firma().admin().slotRechtSetzen(
            schluessel, Modul::angebote, recht, 1, true, [&](const auto &fehler) {
                EXPECT_FALSE(fehler);
                gesetzt = true;
            });
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gesetzt; }));
    }
    max->syncs().kurzSyncAusfuehren();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return max->firma().rechte().darf(Modul::angebote, Recht::bearbeiten); }));
    AngebotListeNotifier &angeboteMax = max->angebote().angebote();
    cloudtest::warte(angeboteMax.synchronisiere());
    ASSERT_TRUE(angeboteMax.angebot(neu.id));

    // a minute later on Max's computer
    dynamic_cast<TestUhr &>(max->uhr()).vorspulen(60'000);
    AngebotModel seite = *angeboteMax.angebot(neu.id);
    seite.kommission = u"Halle 3"_s;
    const AngebotModel vonMax = cloudtest::warte(angeboteMax.angebotSpeichern(seite));
    EXPECT_EQ(vonMax.eigentuemerId, vomChef.eigentuemerId);
    vollSync(*max);

    cloudtest::warte(angeboteChef.synchronisiere());
    const auto beimChef = angeboteChef.angebot(neu.id);
    ASSERT_TRUE(beimChef);
    EXPECT_EQ(beimChef->kommission, u"Halle 3"_s);
    EXPECT_EQ(beimChef->eigentuemerId, vomChef.eigentuemerId);
    EXPECT_EQ(beimChef->lizenzSchluessel, schluessel);
}

// What is stored below the owner's customer is the company's as the customer is: Max, given
// the customers' rights to view and edit, records a meeting with its transcript on his
// computer; his full round brings head and transcript to the cloud and so to the owner's
// computer.
TEST_P(FirmenLesenNachRechten, MitgliedMitRechtBearbeitenSchreibtDieBesprechungDesInhaberkunden)
{
    KundenListeNotifier &kundenChef = chef->kunden().liste();
    cloudtest::warte(kundenChef.kundeHinzufuegen(
        KundeModel::neu(u"K-2"_s, u"Elektro Meier"_s, chef->uhr().jetzt())));
    cloudtest::warte(kundenChef.synchronisiere());
    ASSERT_EQ(kundenChef.liste().size(), 1);
    const QString kundeId = kundenChef.liste().front().id;
    gibRechte(Modul::kunden);
    KundenListeNotifier &kundenMax = max->kunden().liste();
    cloudtest::warte(kundenMax.synchronisiere());
    ASSERT_TRUE(kundenMax.kunde(kundeId));

    dynamic_cast<TestUhr &>(max->uhr()).vorspulen(60'000);
    BesprechungsNotizenModel notiz = BesprechungsNotizenModel::neu(max->uhr().jetzt());
    notiz.id = u"N-1"_s;
    notiz.status = NotizenStatus::abgeschlossen;
    notiz.segmente << TranskriptSegment {u"s1"_s, 0, 4000, u"a"_s, u"Angebot bis Freitag"_s};
    cloudtest::warte(kundenMax.besprechungsNotizHinzufuegen(kundeId, notiz.zuJson()));
    vollSync(*max);

    const Dokument imNetz =
        cloudtest::warte(chef->dokumente().lies(u"kunden/"_s + kundeId + u"/besprechungen/N-1"_s));
    EXPECT_TRUE(imNetz.existiert);
    cloudtest::warte(kundenChef.synchronisiere());
    const QList<json::Json> beimChef = kundenChef.besprechungsNotizen(kundeId);
    ASSERT_EQ(beimChef.size(), 1);
    EXPECT_TRUE(json::schreibe(beimChef.front()).contains("Angebot bis Freitag"));
    EXPECT_EQ(kundenChef.kunde(kundeId)->eigentuemerId, kundenMax.kunde(kundeId)->eigentuemerId);
}

// The same for a supplier's journal: Max, given the suppliers' rights to view and edit,
// records a call with the owner's supplier, and the cloud holds it below the supplier and
// below its company copy.
TEST_P(FirmenLesenNachRechten, MitgliedMitRechtBearbeitenSchreibtDasJournalDesInhaberlieferanten)
{
    LieferantenStore &lieferantenChef = chef->lieferanten().liste();
    cloudtest::warte(lieferantenChef.hinzufuegen(
        LieferantModel::neu(u"Elektro Groß AG"_s, false, chef->uhr().jetzt())));
    cloudtest::warte(lieferantenChef.synchronisiere());
    ASSERT_EQ(lieferantenChef.liste().size(), 1);
    const QString lieferantId = lieferantenChef.liste().front().id;
    gibRechte(Modul::lieferanten);
    LieferantenStore &lieferantenMax = max->lieferanten().liste();
    cloudtest::warte(lieferantenMax.synchronisiere());
    ASSERT_EQ(lieferantenMax.liste().size(), 1);

    const LieferantAktivitaetModel anruf =
        LieferantAktivitaetModel::neu(u"Liefertermin bestätigt"_s,
                                      std::nullopt,
                                      lieferantId,
                                      std::nullopt,
                                      std::nullopt,
                                      AktivitaetTyp::anruf,
                                      max->uhr().jetzt());
    cloudtest::warte(lieferantenMax.aktivitaetHinzufuegen(anruf));
    const QString unter = u"lieferanten/"_s + lieferantId + u"/aktivitaeten/"_s + anruf.id;
    const QString kopie = u"firmen/"_s + chef->firma().firma().firmaId() + u'/' + unter;
    for (const QString &pfad : {unter, kopie}) {
        SCOPED_TRACE(pfad.toStdString());
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return cloudtest::warte(chef->dokumente().lies(pfad)).existiert; }));
        EXPECT_EQ(cloudtest::warte(chef->dokumente().lies(pfad))
                      .daten.value(u"beschreibung"_s)
                      .textOder(),
                  u"Liefertermin bestätigt"_s);
    }
}

// A journal row Max's computer holds and the cloud does not (written before his rights let it
// go, or lost on the way) waits while he may only view the owner's supplier: his rounds ask the
// cloud nothing it would refuse. Once he may change suppliers, his next round brings the row
// below the supplier and below its company copy, and marks it sent.
TEST_P(FirmenLesenNachRechten, UngesendetesJournalDesMitgliedsGehtMitDemRechtZuAendern)
{
    LieferantenStore &lieferantenChef = chef->lieferanten().liste();
    cloudtest::warte(lieferantenChef.hinzufuegen(
        LieferantModel::neu(u"Elektro Groß AG"_s, false, chef->uhr().jetzt())));
    cloudtest::warte(lieferantenChef.synchronisiere());
    ASSERT_EQ(lieferantenChef.liste().size(), 1);
    const QString lieferantId = lieferantenChef.liste().front().id;
    bool gesetzt = false;
    chef->firma().admin().slotRechtSetzen(
        schluessel, Modul::lieferanten, Recht::ansehen, 1, true, [&](const auto &fehler) {
            EXPECT_FALSE(fehler);
            gesetzt = true;
        });
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gesetzt; }));
    max->syncs().kurzSyncAusfuehren();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return max->firma().rechte().modulSichtbar(Modul::lieferanten); }));
    LieferantenStore &lieferantenMax = max->lieferanten().liste();
    cloudtest::warte(lieferantenMax.synchronisiere());
    ASSERT_EQ(lieferantenMax.liste().size(), 1);

    Datenbank &db = lieferantenMax.store().datenbank();
    db.ausfuehren(u"INSERT INTO lieferant_aktivitaeten (id, lieferantId, typ, datum, beschreibung, "
                  "nutzerName) VALUES ('A-MAX', ?, 'anruf', '2027-01-04T08:00:00.000', "
                  "'Liefertermin bestätigt', 'Max Monteur')"_s,
                  {lieferantId});
    const auto gesendet = [&db] {
        return db.eine(u"SELECT hochgeladen FROM lieferant_aktivitaeten WHERE id = 'A-MAX'"_s)
            ->value(u"hochgeladen"_s)
            .toInt();
    };
    const QString unter = u"lieferanten/"_s + lieferantId + u"/aktivitaeten/A-MAX"_s;
    const QString kopie = u"firmen/"_s + chef->firma().firma().firmaId() + u'/' + unter;
    {
        logbuch::Mitschnitt log;
        vollSync(*max);
        (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(1500));
        for (const QString &zeile : log.zeilen())
            EXPECT_FALSE(zeile.contains(u"permission-denied"_s)) << zeile.toStdString();
    }
    EXPECT_FALSE(cloudtest::warte(chef->dokumente().lies(unter)).existiert);
    EXPECT_EQ(gesendet(), 0);

    gibRechte(Modul::lieferanten);
    vollSync(*max);
    for (const QString &pfad : {unter, kopie}) {
        SCOPED_TRACE(pfad.toStdString());
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return cloudtest::warte(chef->dokumente().lies(pfad)).existiert; }));
        EXPECT_EQ(cloudtest::warte(chef->dokumente().lies(pfad))
                      .daten.value(u"beschreibung"_s)
                      .textOder(),
                  u"Liefertermin bestätigt"_s);
    }
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return gesendet() == 1; }));
}

// The owner attaches a delivery note to a purchase order and a supplier invoice to an invoice.
// His fitter, with the rights on purchase orders only, brings the order's attachment and opens
// its file, but his rounds never ask for the invoice's, so nothing is refused him; the invoice's
// file stays closed to him even asked for by its path.
TEST_P(FirmenLesenNachRechten, AnhaengeNurDerBelegeMitLeserecht)
{
    gibRechte(Modul::bestellungen);
    BelegAnhaengeStore &anhaengeChef = chef->anhaenge().anhaenge();
    AnhangUpload upload;
    upload.belegId = u"BE1"_s;
    upload.bytes = "%PDF-Lieferschein";
    upload.dateiname = u"LS.pdf"_s;
    upload.kategorie = AnhangKategorie::lieferschein;
    const auto zurBestellung = cloudtest::warte(anhaengeChef.hochladen(upload));
    ASSERT_TRUE(zurBestellung);
    BelegAnhangModel zurRechnung = *zurBestellung;
    zurRechnung.id = u"ANH-R1"_s;
    zurRechnung.belegTyp = AnhangBelegTyp::eingangsrechnung;
    zurRechnung.belegId = u"ER1"_s;
    zurRechnung.dateiname = u"ER.pdf"_s;
    zurRechnung.storagePfad = *anhang::storagePfad(schluessel,
                                                   zurBestellung->eigentuemerId,
                                                   u"eingangsrechnung"_s,
                                                   u"ER1"_s,
                                                   zurRechnung.id,
                                                   zurRechnung.dateiname);
    StorageService dateienChef(chef->dateien(), chef->anmeldung());
    ASSERT_TRUE(cloudtest::warte(dateienChef.hochladenBytes(
        "%PDF-Eingangsrechnung", u"application/pdf"_s, zurRechnung.storagePfad)));
    cloudtest::warte(anhaengeChef.store().fuegeHinzu(zurRechnung));
    cloudtest::warte(anhaengeChef.synchronisiere());

    BelegAnhaengeStore &anhaengeMax = max->anhaenge().anhaenge();
    {
        logbuch::Mitschnitt log;
        cloudtest::warte(anhaengeMax.synchronisiere());
        vollSync(*max);
        for (const QString &zeile : log.zeilen())
            EXPECT_FALSE(zeile.contains(u"permission-denied"_s)) << zeile.toStdString();
    }
    // what his rounds brought into his file, listed or not (a colleague's is read, not listed)
    const auto geholt = [&anhaengeMax] {
        QStringList ids;
        for (const QVariantMap &z : anhaengeMax.store().datenbank().abfrage(
                 u"SELECT id FROM beleg_anhaenge ORDER BY id"_s))
            ids.append(z.value(u"id"_s).toString());
        return ids;
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return geholt() == QStringList {zurBestellung->id};
    })) << geholt().join(u',').toStdString();
    EXPECT_EQ(cloudtest::warte(anhaengeMax.herunterladen(*zurBestellung)),
              std::optional<QByteArray>("%PDF-Lieferschein"));
    EXPECT_EQ(cloudtest::warte(anhaengeMax.herunterladen(zurRechnung)), std::nullopt);
}
