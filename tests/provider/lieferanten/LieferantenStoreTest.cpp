#include "provider/lieferanten/LieferantenStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "models/firma/RechteMatrix.h"
#include "models/firma/RechteSet.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/lieferanten/LieferantenDatenbank.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace lieferantenstoretest {

struct Umgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(tmp.filePath(lieferantendb::dateiName), lieferantendb::schema());
    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2026, 1, 15), QTime(9, 0))};
    BereichsNutzer nutzer {u"U1"_s, u"K1"_s, {}};
    std::optional<Recht> verweigert;
    BereichsStore<LieferantModel> bereich {LieferantenStore::art(),
                                           {*db, dokumente, uhr, [this] { return nutzer; }}};
    LieferantenStore store {{bereich,
                             [this] { return nutzer; },
                             [this](Modul m, Recht r) {
                                 if (m != Modul::lieferanten)
                                     throw Fehler(u"falsches Modul"_s);
                                 if (verweigert == r)
                                     throw Fehler(u"Keine Berechtigung"_s);
                             }}};

    Umgebung() { bereich.ladeJetzt(); }
    LieferantModel neu(const QString &name) { return LieferantModel::neu(name, true, uhr.jetzt()); }
};

QString fehlerVon(QFuture<void> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

// The journal rows of `tabelle` the cloud is not known to hold.
qsizetype ungesendet(Datenbank &db, const QString &tabelle)
{
    return db.abfrage(u"SELECT id FROM "_s + tabelle + u" WHERE hochgeladen = 0"_s).size();
}

// Whether the cloud was asked anything about `teil`, alone or in a batch, since `abStapel`.
bool gefragt(const ProtokollDokumente &d, const QString &teil, qsizetype abStapel = 0)
{
    const auto nennt = [&](const QString &z) { return z.contains(teil); };
    const QList<QStringList> &stapel = d.stapel();
    return std::any_of(d.protokoll().cbegin(), d.protokoll().cend(), nennt)
        || std::any_of(stapel.cbegin() + abStapel, stapel.cend(), [&](const QStringList &pfade) {
               return std::any_of(pfade.cbegin(), pfade.cend(), nennt);
           });
}

void lasseAntwortenEin()
{
    (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(300));
}

} // namespace lieferantenstoretest

using lieferantenstoretest::fehlerVon;
using lieferantenstoretest::gefragt;
using lieferantenstoretest::ungesendet;

// A new supplier carries its owner and the company key and goes to the cloud; every write asks
// the supplier module's right, and a refusal changes nothing.
TEST(LieferantenStore, SchreibenFragtDasRechtDesLieferantenmoduls)
{
    lieferantenstoretest::Umgebung u;
    const LieferantModel l = u.neu(u"Elektro Groß AG"_s);
    cloudtest::warte(u.store.hinzufuegen(l));
    const auto gespeichert = u.store.lieferant(l.id);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->eigentuemerId, u"U1"_s);
    EXPECT_EQ(gespeichert->lizenzSchluessel, u"K1"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.dokumente.daten(u"lieferanten/"_s + l.id).has_value(); }));

    struct Fall
    {
        Recht recht;
        std::function<QFuture<void>()> schreibe;
    };
    const Fall faelle[] = {
        {Recht::anlegen, [&] { return u.store.hinzufuegen(u.neu(u"Zweiter"_s)); }},
        {Recht::bearbeiten,
         [&] {
             return u.store.aktualisieren(l.id, [](LieferantModel &x) { x.notizen = u"neu"_s; });
         }},
        {Recht::bearbeiten, [&] { return u.store.archivieren(l.id, u"teuer"_s); }},
        {Recht::bearbeiten, [&] { return u.store.reaktivieren(l.id); }},
    };
    for (const Fall &f : faelle) {
        u.verweigert = f.recht;
        EXPECT_EQ(fehlerVon(f.schreibe()), u"Keine Berechtigung"_s);
        EXPECT_FALSE(u.store.darf(f.recht));
    }
    EXPECT_EQ(u.store.liste().size(), 1);
    EXPECT_TRUE(u.store.lieferant(l.id)->notizen.isEmpty());
    EXPECT_FALSE(u.store.lieferant(l.id)->archiviert);
}

TEST(LieferantenStore, ArchivierenNurMitGrund)
{
    lieferantenstoretest::Umgebung u;
    const LieferantModel l = u.neu(u"Licht & Co"_s);
    cloudtest::warte(u.store.hinzufuegen(l));
    EXPECT_FALSE(fehlerVon(u.store.archivieren(l.id, u"   "_s)).isEmpty());
    EXPECT_FALSE(u.store.lieferant(l.id)->archiviert);
    cloudtest::warte(u.store.archivieren(l.id, u"  teuer "_s));
    EXPECT_TRUE(u.store.lieferant(l.id)->archiviert);
    EXPECT_EQ(u.store.lieferant(l.id)->archivierungsgrund, u"teuer"_s);
    EXPECT_TRUE(u.store.aktive().isEmpty());
    cloudtest::warte(u.store.reaktivieren(l.id));
    EXPECT_TRUE(u.store.lieferant(l.id)->archivierungsgrund.isEmpty());
    EXPECT_EQ(u.store.aktive().size(), 1);
}

// A cloud copy without its own id must not come in as a new supplier on every pull: it is
// never taken under an id of its own making.
TEST(LieferantenStore, CloudKopieOhneIdKommtNichtBeiJedemAbgleichNeuHinzu)
{
    lieferantenstoretest::Umgebung u;
    cloudtest::warte(u.dokumente.setze(u"lieferanten/D1"_s,
                                       {{u"name"_s, u"Ohne Id"_s},
                                        {u"geaendertAm"_s, u"2026-01-10T08:00:00.000"_s},
                                        {u"eigentuemerId"_s, u"U1"_s},
                                        {u"lizenzSchluessel"_s, u"K1"_s}},
                                       Schreibart::ersetzen));
    cloudtest::warte(u.dokumente.setze(u"lieferanten/D2"_s,
                                       {{u"id"_s, u"D2"_s},
                                        {u"name"_s, u"Mit Id"_s},
                                        {u"geaendertAm"_s, u"2026-01-10T08:00:00.000"_s},
                                        {u"eigentuemerId"_s, u"U1"_s},
                                        {u"lizenzSchluessel"_s, u"K1"_s}},
                                       Schreibart::ersetzen));
    for (int i = 0; i < 3; ++i)
        cloudtest::warte(u.store.synchronisiere());
    ASSERT_EQ(u.store.liste().size(), 1);
    EXPECT_EQ(u.store.liste().first().id, u"D2"_s);
    EXPECT_EQ(u.db->abfrage(u"SELECT id FROM lieferanten"_s).size(), 1);
}

// Each of the four operations leaves its entries, newest first, each mirrored below the
// supplier and below its company copy; an unchanged save leaves none.
TEST(LieferantenStore, AenderungsprotokollDerVierOperationen)
{
    lieferantenstoretest::Umgebung u;
    u.nutzer.firmaId = u"F1"_s;
    const LieferantModel l = u.neu(u"Elektro Groß AG"_s);
    cloudtest::warte(u.store.hinzufuegen(l));
    u.uhr.vorspulen(60000);
    cloudtest::warte(u.store.aktualisieren(l.id, [](LieferantModel &x) {
        x.mindestbestellwert = 50;
        x.bestellsperre = true;
    }));
    u.uhr.vorspulen(60000);
    cloudtest::warte(u.store.aktualisieren(l.id, [](LieferantModel &) {}));
    cloudtest::warte(u.store.archivieren(l.id, u" teuer "_s));
    u.uhr.vorspulen(60000);
    cloudtest::warte(u.store.reaktivieren(l.id));

    const auto eintraege = u.store.aenderungenFuerLieferant(l.id);
    QStringList zeilen;
    for (const auto &e : eintraege)
        zeilen << e.feld + u'|' + e.alterWert + u'|' + e.neuerWert;
    const QStringList erwartet {
        u"reaktiviert|archiviert|aktiv"_s,
        u"archiviert|aktiv|archiviert: teuer"_s,
        u"Bestellsperre|false|true"_s,
        u"Mindestbestellwert|0.00 €|50.00 €"_s,
        u"angelegt||Elektro Groß AG"_s,
    };
    // the two fields of one change carry one time; their order among themselves is free
    ASSERT_EQ(zeilen.size(), erwartet.size());
    for (const QString &z : erwartet)
        EXPECT_TRUE(zeilen.contains(z)) << z.toStdString();
    EXPECT_EQ(zeilen.first(), erwartet.first());
    EXPECT_EQ(zeilen.last(), erwartet.last());
    for (const auto &e : eintraege) {
        EXPECT_FALSE(e.nutzerUid.has_value());
        const QString unter = l.id + u"/aenderungen/"_s + e.id;
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
            return u.dokumente.daten(u"lieferanten/"_s + unter).has_value()
                && u.dokumente.daten(u"firmen/F1/lieferanten/"_s + unter).has_value();
        })) << unter.toStdString();
    }
}

// An activity is stored and mirrored, read back newest first; signed out it stays local; a
// user without the right to change suppliers records none.
TEST(LieferantenStore, AktivitaetenSpeichernUndLesen)
{
    lieferantenstoretest::Umgebung u;
    const LieferantModel l = u.neu(u"Licht & Co"_s);
    cloudtest::warte(u.store.hinzufuegen(l));
    const auto erste = LieferantAktivitaetModel::neu(u"Preise angefragt"_s,
                                                     std::nullopt,
                                                     l.id,
                                                     u"Angebot prüfen"_s,
                                                     u.uhr.jetzt().addDays(3),
                                                     AktivitaetTyp::anruf,
                                                     u.uhr.jetzt());
    cloudtest::warte(u.store.aktivitaetHinzufuegen(erste));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return u.dokumente.daten(u"lieferanten/"_s + l.id + u"/aktivitaeten/"_s + erste.id)
            .has_value();
    }));
    u.nutzer.uid.clear();
    const auto zweite = LieferantAktivitaetModel::neu(u"Besuch"_s,
                                                      u"gut"_s,
                                                      l.id,
                                                      std::nullopt,
                                                      std::nullopt,
                                                      AktivitaetTyp::treffen,
                                                      u.uhr.jetzt().addDays(1));
    cloudtest::warte(u.store.aktivitaetHinzufuegen(zweite));
    const auto liste = u.store.aktivitaetenFuerLieferant(l.id);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste.at(0), zweite);
    EXPECT_EQ(liste.at(1), erste);
    EXPECT_FALSE(
        u.dokumente.daten(u"lieferanten/"_s + l.id + u"/aktivitaeten/"_s + zweite.id).has_value());

    u.verweigert = Recht::bearbeiten;
    EXPECT_EQ(fehlerVon(u.store.aktivitaetHinzufuegen(erste)), u"Keine Berechtigung"_s);

    // rows of other writers: an unknown kind reads as "sonstiges", broken attachments as none
    u.db->ausfuehren(u"INSERT INTO lieferant_aktivitaeten (id, lieferantId, typ, datum, "
                     "beschreibung, anhaenge) VALUES ('X', ?, 'fax', '2026-01-01T08:00:00.000', "
                     "'alt', 'kein json')"_s,
                     {l.id});
    const auto mitAlter = u.store.aktivitaetenFuerLieferant(l.id);
    ASSERT_EQ(mitAlter.size(), 3);
    EXPECT_EQ(mitAlter.last().typ, AktivitaetTyp::sonstiges);
    EXPECT_TRUE(mitAlter.last().anhaenge.isEmpty());
    EXPECT_EQ(mitAlter.last().beschreibung, u"alt"_s);
}

// A journal row the cloud did not take when it was made, written signed out or while the
// connection was gone, goes with the next sync below the supplier and below its company copy,
// and is marked sent; a sync after that sends no row again.
TEST(LieferantenStore, JournalOhneCloudGehtMitDemNaechstenSync)
{
    for (const bool abgemeldet : {true, false}) {
        SCOPED_TRACE(abgemeldet ? "abgemeldet" : "ohne Verbindung");
        lieferantenstoretest::Umgebung u;
        u.nutzer.firmaId = u"F1"_s;
        if (abgemeldet)
            u.nutzer.uid.clear();
        else
            u.dokumente.stoerung = [](const QString &) {
                return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
            };
        const LieferantModel l = u.neu(u"Elektro Groß AG"_s);
        cloudtest::warte(u.store.hinzufuegen(l));
        const auto anruf = LieferantAktivitaetModel::neu(u"Liefertermin bestätigt"_s,
                                                         std::nullopt,
                                                         l.id,
                                                         std::nullopt,
                                                         std::nullopt,
                                                         AktivitaetTyp::anruf,
                                                         u.uhr.jetzt());
        cloudtest::warte(u.store.aktivitaetHinzufuegen(anruf));
        lieferantenstoretest::lasseAntwortenEin();
        EXPECT_EQ(ungesendet(*u.db, u"lieferant_aktivitaeten"_s), 1);
        EXPECT_EQ(ungesendet(*u.db, u"lieferant_aenderungen"_s), 1);

        u.nutzer.uid = u"U1"_s;
        u.dokumente.stoerung = {};
        cloudtest::warte(u.store.synchronisiere());
        const QString angelegt =
            l.id + u"/aenderungen/"_s + u.store.aenderungenFuerLieferant(l.id).front().id;
        const QString aktivitaet = l.id + u"/aktivitaeten/"_s + anruf.id;
        for (const QString &unter : {angelegt, aktivitaet})
            for (const QString &vor : {u"lieferanten/"_s, u"firmen/F1/lieferanten/"_s}) {
                SCOPED_TRACE((vor + unter).toStdString());
                ASSERT_TRUE(cloudtest::warteBisHoechstens(
                    [&] { return u.dokumente.daten(vor + unter).has_value(); }));
            }
        EXPECT_EQ(
            u.dokumente.daten(u"lieferanten/"_s + aktivitaet)->value(u"beschreibung"_s).textOder(),
            u"Liefertermin bestätigt"_s);
        EXPECT_FALSE(u.dokumente.daten(u"lieferanten/"_s + aktivitaet)->contains(u"hochgeladen"_s));
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
            return ungesendet(*u.db, u"lieferant_aktivitaeten"_s) == 0
                && ungesendet(*u.db, u"lieferant_aenderungen"_s) == 0;
        }));

        u.dokumente.protokollLeeren();
        const qsizetype stapel = u.dokumente.stapel().size();
        cloudtest::warte(u.store.synchronisiere());
        lieferantenstoretest::lasseAntwortenEin();
        EXPECT_FALSE(gefragt(u.dokumente, u"/aktivitaeten/"_s, stapel))
            << u.dokumente.protokoll().join(u'\n').toStdString();
        EXPECT_FALSE(gefragt(u.dokumente, u"/aenderungen/"_s, stapel));
    }
}

// Rows the cloud refuses stay unsent in the file, but no later sync of this run asks again;
// a refused batch is tried row by row, so the row the cloud takes is not held back.
TEST(LieferantenStore, AbgelehntesJournalWirdNichtEndlosWiederholt)
{
    lieferantenstoretest::Umgebung u;
    const LieferantModel l = u.neu(u"Licht & Co"_s);
    cloudtest::warte(u.store.hinzufuegen(l));
    cloudtest::warte(u.store.synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return ungesendet(*u.db, u"lieferant_aenderungen"_s) == 0; }));
    // the journal's writes get lost on the way
    u.dokumente.stoerung = [](const QString &z) {
        return z.contains(u"/aktivitaeten/"_s) || z.contains(u"/aenderungen/"_s)
            ? std::optional(CloudFehler(u"unavailable"_s, u"offline"_s))
            : std::nullopt;
    };
    const auto anruf = LieferantAktivitaetModel::neu(u"Rückruf"_s,
                                                     std::nullopt,
                                                     l.id,
                                                     std::nullopt,
                                                     std::nullopt,
                                                     AktivitaetTyp::anruf,
                                                     u.uhr.jetzt());
    cloudtest::warte(u.store.aktivitaetHinzufuegen(anruf));
    u.uhr.vorspulen(60'000);
    cloudtest::warte(u.store.aktualisieren(l.id, [](LieferantModel &x) { x.notizen = u"neu"_s; }));
    lieferantenstoretest::lasseAntwortenEin();
    ASSERT_EQ(ungesendet(*u.db, u"lieferant_aktivitaeten"_s), 1);
    ASSERT_EQ(ungesendet(*u.db, u"lieferant_aenderungen"_s), 1);

    // the cloud refuses the activity, and with it every batch that holds it
    const QString aktivitaet = l.id + u"/aktivitaeten/"_s + anruf.id;
    u.dokumente.stoerung = [aktivitaet](const QString &z) {
        return z == u"stapel"_s || z.contains(aktivitaet)
            ? std::optional(CloudFehler(u"permission-denied"_s, u"Kein Schreibzugriff"_s))
            : std::nullopt;
    };
    cloudtest::warte(u.store.synchronisiere());
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return ungesendet(*u.db, u"lieferant_aenderungen"_s) == 0; }));
    EXPECT_TRUE(gefragt(u.dokumente, u"setze lieferanten/"_s + aktivitaet));
    lieferantenstoretest::lasseAntwortenEin();
    EXPECT_FALSE(u.dokumente.daten(u"lieferanten/"_s + aktivitaet));

    for (int runde = 0; runde < 2; ++runde) {
        u.dokumente.protokollLeeren();
        const qsizetype stapel = u.dokumente.stapel().size();
        cloudtest::warte(u.store.synchronisiere());
        lieferantenstoretest::lasseAntwortenEin();
        EXPECT_FALSE(gefragt(u.dokumente, aktivitaet, stapel))
            << u.dokumente.protokoll().join(u'\n').toStdString();
    }
    EXPECT_EQ(ungesendet(*u.db, u"lieferant_aktivitaeten"_s), 1);
    EXPECT_EQ(u.store.aktivitaetenFuerLieferant(l.id), QList<LieferantAktivitaetModel> {anruf});
}

// Another member's supplier of the company: its journal goes to the cloud when this user may
// change the company's suppliers, as the supplier does; with the right to view only the rows
// stay on this device, unsent, and no sync asks the cloud to take them.
TEST(LieferantenStore, JournalFolgtDemRechtAmLieferanten)
{
    for (const bool bearbeiten : {true, false}) {
        SCOPED_TRACE(bearbeiten ? "bearbeiten" : "nur ansehen");
        lieferantenstoretest::Umgebung u;
        u.nutzer.firmaId = u"F1"_s;
        u.nutzer.rechte = RechteMatrix {
            {Modul::lieferanten,
             bearbeiten ? RechteSet::ansehenUndBearbeiten() : RechteSet::nurAnsehen()}};
        LieferantModel l = u.neu(u"Elektro Groß AG"_s);
        l.eigentuemerId = u"U2"_s;
        cloudtest::warte(u.store.hinzufuegen(l));
        ASSERT_TRUE(u.store.lieferant(l.id));
        const auto anruf = LieferantAktivitaetModel::neu(u"Preise angefragt"_s,
                                                         std::nullopt,
                                                         l.id,
                                                         std::nullopt,
                                                         std::nullopt,
                                                         AktivitaetTyp::anruf,
                                                         u.uhr.jetzt());
        cloudtest::warte(u.store.aktivitaetHinzufuegen(anruf));
        cloudtest::warte(u.store.synchronisiere());
        const QString journal = u"lieferanten/"_s + l.id + u"/a"_s;
        if (bearbeiten) {
            EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
                return ungesendet(*u.db, u"lieferant_aktivitaeten"_s) == 0
                    && ungesendet(*u.db, u"lieferant_aenderungen"_s) == 0;
            }));
            EXPECT_TRUE(
                u.dokumente.daten(u"lieferanten/"_s + l.id + u"/aktivitaeten/"_s + anruf.id));
            continue;
        }
        lieferantenstoretest::lasseAntwortenEin();
        EXPECT_FALSE(gefragt(u.dokumente, journal))
            << u.dokumente.protokoll().join(u'\n').toStdString();
        EXPECT_EQ(ungesendet(*u.db, u"lieferant_aktivitaeten"_s), 1);
        EXPECT_EQ(ungesendet(*u.db, u"lieferant_aenderungen"_s), 1);
    }
}
