#include "provider/lieferanten/LieferantenStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/lieferanten/LieferantenDatenbank.h"

#include <QTemporaryDir>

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

} // namespace lieferantenstoretest

using lieferantenstoretest::fehlerVon;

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
