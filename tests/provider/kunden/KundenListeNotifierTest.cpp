#include "provider/kunden/KundenListeNotifier.h"

#include "hilfen/TestHilfen.h"
#include "kern/Datum.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "models/firma/Modul.h"
#include "models/firma/RechteMatrix.h"
#include "models/firma/RechteSet.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/kunden/KundenDatenbank.h"
#include "provider/kunden/KundenTestHilfen.h"

#include <QHash>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct KundenUmgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(tmp.filePath(u"crm.db"_s), kundendb::schema());
    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2025, 3, 7), QTime(9, 0))};
    MerkenderBenachrichtiger benachrichtiger;
    BereichsNutzer nutzer {u"U1"_s, QString(), QString()};
    std::optional<QString> verweigert;
    KundenListeNotifier liste {{*db,
                                dokumente,
                                uhr,
                                benachrichtiger,
                                [this] { return nutzer; },
                                [] { return std::nullopt; },
                                [] { return std::optional<QString>(u"Anna"_s); },
                                [this](Modul, Recht) {
                                    if (verweigert)
                                        throw Fehler(*verweigert);
                                }}};

    KundenUmgebung() { liste.ladeJetzt(); }

    KundeModel kunde(const QString &nummer, const QString &firma)
    {
        return KundeModel::neu(nummer, firma, uhr.jetzt());
    }
    CloudMap wolke(const QString &id) { return dokumente.daten(u"kunden/"_s + id).value(); }
};

template <typename F> QString fehlerVon(QFuture<void> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

} // namespace

// Two edits started one after the other without waiting both arrive: each works on the
// record as the one before left it.
TEST(KundenListeNotifier, ZweiSchnelleAenderungenVerlierenNichts)
{
    KundenUmgebung u;
    KundeModel k = u.kunde(u"K-1"_s, u"Alpha"_s);
    cloudtest::warte(u.liste.kundeHinzufuegen(k));
    auto a = u.liste.kundeAktualisieren(k.id, [](KundeModel &x) { x.webseite = u"a.de"_s; });
    auto b = u.liste.kundeAktualisieren(k.id, [](KundeModel &x) { x.notizen = u"neu"_s; });
    cloudtest::warte(a);
    cloudtest::warte(b);
    const KundeModel ist = *u.liste.kunde(k.id);
    EXPECT_EQ(ist.webseite, u"a.de"_s);
    EXPECT_EQ(ist.notizen, u"neu"_s);
    u.liste.ladeJetzt();
    EXPECT_EQ(u.liste.kunde(k.id)->webseite, u"a.de"_s);
    EXPECT_EQ(u.liste.aenderungenFuerKunde(k.id).size(), 2);
}

TEST(KundenListeNotifier, KundennummerIstEindeutig)
{
    KundenUmgebung u;
    KundeModel alt = u.kunde(u"K-7"_s, u"Alt GmbH"_s);
    alt.archiviert = true;
    cloudtest::warte(u.liste.kundeHinzufuegen(alt));
    EXPECT_EQ(fehlerVon<void>(u.liste.kundeHinzufuegen(u.kunde(u"K-7"_s, u"Neu"_s))),
              u"Kundennummer K-7 ist bereits vergeben (Alt GmbH)."_s);
    cloudtest::warte(u.liste.kundeHinzufuegen(u.kunde(u"k-7"_s, u"Klein"_s)));
    cloudtest::warte(u.liste.kundeHinzufuegen(u.kunde(QString(), u"Ohne 1"_s)));
    cloudtest::warte(u.liste.kundeHinzufuegen(u.kunde(QString(), u"Ohne 2"_s)));
    EXPECT_EQ(u.liste.liste().size(), 4);
    EXPECT_EQ(u.liste.findeNachKundennummer(u"K-7"_s)->firma, u"Klein"_s);
    EXPECT_FALSE(u.liste.findeNachKundennummer(QString()));

    u.verweigert = u"Keine Berechtigung"_s;
    EXPECT_EQ(fehlerVon<void>(u.liste.kundeHinzufuegen(u.kunde(u"K-9"_s, u"X"_s))),
              u"Keine Berechtigung"_s);
}

// One row that cannot be read is skipped with a warning; the other customers load.
TEST(KundenListeNotifier, KaputteZeileFaelltNurSelbstAus)
{
    KundenUmgebung u;
    cloudtest::warte(u.liste.kundeHinzufuegen(u.kunde(u"K-1"_s, u"Gut"_s)));
    u.db->ausfuehren(u"INSERT INTO kunden (id, kundennummer, firma, erstelltAm, geaendertAm, "
                     "ansprechpartner, eigentuemerId) VALUES ('x', 'K-2', 'Kaputt', 'x', 'x', "
                     "'[kein json', 'U1')"_s);
    logbuch::Mitschnitt log;
    u.liste.ladeJetzt();
    EXPECT_EQ(u.liste.liste().size(), 1);
    EXPECT_TRUE(u.liste.ladeFehler().isEmpty());
    EXPECT_EQ(u.liste.store().uebersprungen(), 1);
}

TEST(KundenListeNotifier, ArchivierenUndErinnerungen)
{
    KundenUmgebung u;
    KundeModel k = u.kunde(u"K-1"_s, u"Huber"_s);
    k.naechsterKontakt = QDateTime(QDate(2025, 3, 7), QTime(15, 0));
    cloudtest::warte(u.liste.kundeHinzufuegen(k));
    EXPECT_EQ(u.benachrichtiger.gezeigt,
              QList<QString> {u"Wiedervorlage: Huber|Für heute ist ein Kontakt geplant."_s});
    cloudtest::warte(u.liste.kundeArchivieren(k.id, u"kein Bedarf"_s));
    EXPECT_EQ(u.benachrichtiger.gezeigt.size(), 1);
    EXPECT_TRUE(u.liste.kunde(k.id)->archiviert);
    // Archiving leaves no change-log row.
    EXPECT_TRUE(u.liste.aenderungenFuerKunde(k.id).isEmpty());
    cloudtest::warte(u.liste.kundeReaktivieren(k.id));
    EXPECT_EQ(u.benachrichtiger.gezeigt.size(), 2);
    EXPECT_EQ(fehlerVon<void>(u.liste.kundeArchivieren(u"gibtsnicht"_s, u"x"_s)),
              u"Kunde nicht gefunden"_s);
}

// A batch (a restore) lands in the list's order among the customers there, stores the
// customers before the first refusal, and shows the reminders of those taken only.
TEST(KundenListeNotifier, StapelBisZurErstenAblehnung)
{
    KundenUmgebung u;
    cloudtest::warte(u.liste.kundeHinzufuegen(u.kunde(u"K-1"_s, u"Mitte"_s)));
    const QDateTime heute(QDate(2025, 3, 7), QTime(15, 0));
    KundeModel zeta = u.kunde(u"K-2"_s, u"Zeta"_s);
    zeta.naechsterKontakt = heute;
    KundeModel alpha = u.kunde(u"K-3"_s, u"Alpha"_s);
    alpha.naechsterKontakt = heute;
    KundeModel doppelt = u.kunde(u"K-1"_s, u"Doppelt"_s);
    doppelt.naechsterKontakt = heute;
    KundeModel danach = u.kunde(u"K-4"_s, u"Beta"_s);
    danach.naechsterKontakt = heute;
    EXPECT_EQ(fehlerVon<void>(u.liste.kundenHinzufuegen({zeta, alpha, doppelt, danach})),
              u"Kundennummer K-1 ist bereits vergeben (Mitte)."_s);
    QStringList firmen;
    for (const KundeModel &k : u.liste.liste())
        firmen << k.firma;
    EXPECT_EQ(firmen, (QStringList {u"Alpha"_s, u"Mitte"_s, u"Zeta"_s}));
    EXPECT_EQ(u.benachrichtiger.gezeigt,
              (QList<QString> {u"Wiedervorlage: Zeta|Für heute ist ein Kontakt geplant."_s,
                               u"Wiedervorlage: Alpha|Für heute ist ein Kontakt geplant."_s}));
    u.liste.ladeJetzt();
    EXPECT_EQ(u.liste.liste().size(), 3);
    EXPECT_TRUE(u.liste.kunde(alpha.id));

    // all taken: every reminder, in the batch's order, once the future has ended
    u.benachrichtiger.gezeigt.clear();
    cloudtest::warte(u.liste.kundenHinzufuegen({danach}));
    EXPECT_EQ(u.benachrichtiger.gezeigt,
              QList<QString> {u"Wiedervorlage: Beta|Für heute ist ein Kontakt geplant."_s});
    EXPECT_EQ(u.liste.liste().at(1).firma, u"Beta"_s);
}

// A batch's numbers are checked against the list as its step finds it: a customer that came in
// while the batch was made ready holds its number first.
TEST(KundenListeNotifier, StapelPrueftDieListeBeimSchritt)
{
    KundenUmgebung u;
    const QFuture<void> stapel =
        u.liste.kundenHinzufuegen({u.kunde(u"K-5"_s, u"Erst"_s), u.kunde(u"K-6"_s, u"Zweit"_s)});
    cloudtest::warte(u.liste.kundeHinzufuegen(u.kunde(u"K-6"_s, u"Dazwischen"_s)));
    EXPECT_EQ(fehlerVon<void>(stapel), u"Kundennummer K-6 ist bereits vergeben (Dazwischen)."_s);
    QStringList firmen;
    for (const KundeModel &k : u.liste.liste())
        firmen << k.firma;
    EXPECT_EQ(firmen, (QStringList {u"Dazwischen"_s, u"Erst"_s}));
}

TEST(KundenListeNotifier, LieferadressenBehaltenEinenStandard)
{
    KundenUmgebung u;
    KundeModel k = u.kunde(u"K-1"_s, u"Huber"_s);
    cloudtest::warte(u.liste.kundeHinzufuegen(k));
    KundenLieferadresse a, b;
    a.id = u"a"_s;
    a.istStandard = true;
    b.id = u"b"_s;
    b.istStandard = true;
    cloudtest::warte(u.liste.lieferadresseHinzufuegen(k.id, a));
    cloudtest::warte(u.liste.lieferadresseHinzufuegen(k.id, b));
    const auto adressen = u.liste.kunde(k.id)->lieferadressen;
    EXPECT_FALSE(adressen[0].istStandard);
    EXPECT_TRUE(adressen[1].istStandard);
}

// Merge per id: equal change times move nothing, a newer remote copy replaces the row, and a
// pulled customer whose number another local customer holds is kept beside it.
TEST(KundenListeNotifier, AbgleichNachAenderungszeit)
{
    KundenUmgebung u;
    KundeModel lokal = u.kunde(u"K-7"_s, u"Lokal"_s);
    cloudtest::warte(u.liste.kundeHinzufuegen(lokal));
    lokal = *u.liste.kunde(lokal.id);
    u.dokumente.protokollLeeren();

    QHash<QString, Fassung<KundeModel>> remote;
    remote.insert(lokal.id, {lokal, false});
    u.liste.store().fuehreAbgleichAus(remote, u.nutzer);
    EXPECT_TRUE(u.dokumente.protokoll().isEmpty()) << "ein unveränderter Abgleich schreibt nichts";

    KundeModel neuer = lokal;
    neuer.firma = u"Aus der Cloud"_s;
    neuer.geaendertAm = lokal.geaendertAm.addSecs(60);
    KundeModel fremd = u.kunde(u"K-7"_s, u"Anderes Gerät"_s);
    fremd.eigentuemerId = u"U1"_s;
    remote.insert(lokal.id, {neuer, false});
    remote.insert(fremd.id, {fremd, false});
    u.liste.store().fuehreAbgleichAus(remote, u.nutzer);
    EXPECT_EQ(u.liste.kunde(lokal.id)->firma, u"Aus der Cloud"_s);
    ASSERT_TRUE(u.liste.kunde(fremd.id));
    EXPECT_EQ(u.liste.kunde(fremd.id)->kundennummer, u"K-7 (2)"_s);
    EXPECT_EQ(u.liste.liste().size(), 2);
}

// A sync that stores pulled copies shows them without reading the file again: the list is,
// record for record and in its order, what the next start reads from the file, for a copy with a
// local customer's number and name, another user's shared customer (stored, not listed), a
// deleted row and a change time with an offset. So it is when a row another connection changed
// since the list was read must be shown as the file holds it, and for a copy with a key this
// build does not know, which its row keeps only where it has a column.
TEST(KundenListeNotifier, ListeNachAbgleichIstWasDerNaechsteStartLiest)
{
    KundenUmgebung u;
    const BereichsCodec<KundeModel> codec(kundendb::kundenTabelle().spaltenNamen());
    const auto start = [&u] {
        return BereichsStore<KundeModel>::lade(KundenListeNotifier::art(), u.db->pfad(), u.nutzer);
    };
    // record by record, so that a failure shows the one that differs
    const auto gleich = [](const QList<KundeModel> &liste, const QList<KundeModel> &gelesen) {
        ASSERT_EQ(liste.size(), gelesen.size());
        for (qsizetype i = 0; i < liste.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(json::schreibe(liste[i]).dump(), json::schreibe(gelesen[i]).dump());
            EXPECT_TRUE(liste[i] == gelesen[i]);
        }
    };
    QHash<QString, KundeModel> lokal;
    for (const char *firma : {"Bleibt", "Wird neuer", "Wird gelöscht", "Ändert ein anderer"}) {
        KundeModel k = u.kunde(u"K-"_s + QString::fromUtf8(firma), QString::fromUtf8(firma));
        cloudtest::warte(u.liste.kundeHinzufuegen(k));
        lokal.insert(QString::fromUtf8(firma), *u.liste.kunde(k.id));
    }
    const QDateTime spaeter = u.uhr.jetzt().addSecs(600);
    const auto legeAb = [&](const KundeModel &k, const std::function<void(CloudMap &)> &dazu) {
        CloudMap m = codec.cloud(k);
        if (dazu)
            dazu(m);
        cloudtest::warte(u.dokumente.setze(u"kunden/"_s + k.id, m, Schreibart::ersetzen));
    };
    KundeModel neuer = lokal.value(u"Wird neuer"_s);
    neuer.firma = u"Aus der Cloud"_s;
    neuer.geaendertAm = spaeter;
    legeAb(neuer, {});
    // the same name as a local customer too: its place among equals is the file's
    KundeModel doppelt = u.kunde(u"K-Bleibt"_s, u"Bleibt"_s);
    doppelt.eigentuemerId = u"U1"_s;
    legeAb(doppelt, [](CloudMap &m) {
        m.insert(u"geaendertAm"_s, CloudWert(u"2025-03-07T11:30:00.000+02:00"_s));
    });
    KundeModel geteilt = u.kunde(u"K-G"_s, u"Geteilt von U2"_s);
    geteilt.eigentuemerId = u"U2"_s;
    geteilt.freigegebeneUids = {u"U1"_s};
    legeAb(geteilt, {});
    const KundeModel tot = lokal.value(u"Wird gelöscht"_s);
    cloudtest::warte(u.dokumente.setze(u"kunden/"_s + tot.id,
                                       {{u"id"_s, CloudWert(tot.id)},
                                        {u"geloescht"_s, CloudWert(true)},
                                        {u"geaendertAm"_s, CloudWert(datum::isoText(spaeter))},
                                        {u"eigentuemerId"_s, CloudWert(u"U1"_s)}},
                                       Schreibart::ersetzen));

    cloudtest::warte(u.liste.synchronisiere());
    ASSERT_EQ(u.liste.liste().size(), 4);
    EXPECT_FALSE(u.liste.kunde(tot.id));
    EXPECT_FALSE(u.liste.kunde(geteilt.id));
    EXPECT_TRUE(u.db->eine(u"SELECT 1 FROM kunden WHERE id = ?"_s, {geteilt.id}));
    EXPECT_EQ(u.liste.kunde(doppelt.id)->kundennummer, u"K-Bleibt (2)"_s);
    gleich(u.liste.liste(), start().liste);

    // Another connection changes a row; the next pull stores a copy and shows that row too.
    const KundeModel anders = lokal.value(u"Ändert ein anderer"_s);
    {
        const auto zweite = Datenbank::oeffne(u.db->pfad(), kundendb::schema());
        zweite->ausfuehren(u"UPDATE kunden SET firma = 'Von außen', geaendertAm = ? WHERE id = ?"_s,
                           {datum::isoText(spaeter), anders.id});
    }
    KundeModel nochNeuer = neuer;
    nochNeuer.firma = u"Noch einmal"_s;
    nochNeuer.geaendertAm = spaeter.addSecs(60);
    legeAb(nochNeuer, {});
    cloudtest::warte(u.liste.synchronisiere());
    EXPECT_EQ(u.liste.kunde(anders.id)->firma, u"Von außen"_s);
    EXPECT_EQ(u.liste.kunde(neuer.id)->firma, u"Noch einmal"_s);
    gleich(u.liste.liste(), start().liste);

    nochNeuer.geaendertAm = spaeter.addSecs(120);
    legeAb(nochNeuer, [](CloudMap &m) {
        m.insert(u"feldEinesNeuerenBuilds"_s, CloudWert(u"x"_s));
        m.insert(u"ort"_s, CloudWert(u"Köln"_s));
    });
    cloudtest::warte(u.liste.synchronisiere());
    EXPECT_EQ(u.liste.kunde(neuer.id)->ort, u"Köln"_s);
    gleich(u.liste.liste(), start().liste);
}

// A member with full access writes his edit to the cloud; an edit of someone else's company
// customer without it stays local while his rights are unknown or lack the right to edit.
TEST(KundenListeNotifier, VollzugriffSchreibtInDieCloud)
{
    KundenUmgebung u;
    u.nutzer.lizenzSchluessel = u"F1"_s;
    u.liste.ladeJetzt();
    KundeModel geteilt = u.kunde(u"K-1"_s, u"Geteilt"_s);
    geteilt.eigentuemerId = u"U2"_s;
    geteilt.lizenzSchluessel = u"F1"_s;
    geteilt.vollzugriffUids = {u"U1"_s};
    KundeModel gelesen = u.kunde(u"K-2"_s, u"Nur lesen"_s);
    gelesen.eigentuemerId = u"U2"_s;
    gelesen.lizenzSchluessel = u"F1"_s;
    cloudtest::warte(u.liste.kundeHinzufuegen(geteilt));
    cloudtest::warte(u.liste.kundeHinzufuegen(gelesen));
    u.dokumente.protokollLeeren();
    cloudtest::warte(
        u.liste.kundeAktualisieren(geteilt.id, [](KundeModel &k) { k.ort = u"Ulm"_s; }));
    cloudtest::warte(
        u.liste.kundeAktualisieren(gelesen.id, [](KundeModel &k) { k.ort = u"Ulm"_s; }));
    cloudtest::warteBis([&] { return u.dokumente.daten(u"kunden/"_s + geteilt.id).has_value(); });
    EXPECT_EQ(u.wolke(geteilt.id).value(u"ort"_s), CloudWert(u"Ulm"_s));
    EXPECT_EQ(u.wolke(geteilt.id).value(u"eigentuemerId"_s), CloudWert(u"U2"_s));
    EXPECT_FALSE(u.dokumente.daten(u"kunden/"_s + gelesen.id));

    // Known rights decide a company customer: only to view keeps the edit here, the right to
    // edit sends it under its owner.
    u.nutzer.rechte = RechteMatrix {{Modul::kunden, RechteSet::nurAnsehen()}};
    cloudtest::warte(
        u.liste.kundeAktualisieren(gelesen.id, [](KundeModel &k) { k.ort = u"Ulm"_s; }));
    cloudtest::warte(u.liste.store().inReihe([] {}));
    EXPECT_FALSE(u.dokumente.daten(u"kunden/"_s + gelesen.id));
    u.nutzer.rechte = RechteMatrix {{Modul::kunden, RechteSet::ansehenUndBearbeiten()}};
    cloudtest::warte(
        u.liste.kundeAktualisieren(gelesen.id, [](KundeModel &k) { k.ort = u"Bonn"_s; }));
    cloudtest::warteBis([&] { return u.dokumente.daten(u"kunden/"_s + gelesen.id).has_value(); });
    EXPECT_EQ(u.wolke(gelesen.id).value(u"ort"_s), CloudWert(u"Bonn"_s));
    EXPECT_EQ(u.wolke(gelesen.id).value(u"eigentuemerId"_s), CloudWert(u"U2"_s));
}

// Activities go to the cloud once, under their author; a row of another user on this device
// is never sent under the signed-in user.
TEST(KundenListeNotifier, AktivitaetenEinmalUnterIhremAutor)
{
    KundenUmgebung u;
    KundeModel k = u.kunde(u"K-1"_s, u"Huber"_s);
    cloudtest::warte(u.liste.kundeHinzufuegen(k));
    AktivitaetModel eigene;
    eigene.id = u"a1"_s;
    eigene.kundeId = k.id;
    eigene.datum = u.uhr.jetzt();
    eigene.nutzerUid = u"U1"_s;
    eigene.naechsteAktionAm = QDateTime(QDate(2025, 5, 5), QTime(0, 0));
    AktivitaetModel fremde = eigene;
    fremde.id = u"a2"_s;
    fremde.nutzerUid = u"U9"_s;
    fremde.naechsteAktionAm.reset();
    cloudtest::warte(u.liste.aktivitaetHinzufuegen(eigene));
    cloudtest::warte(u.liste.aktivitaetHinzufuegen(fremde));
    cloudtest::warteBis([&] {
        return u.db->eine(u"SELECT 1 FROM aktivitaeten WHERE id = 'a1' AND hochgeladen = 1"_s)
            .has_value();
    });
    EXPECT_TRUE(u.dokumente.daten(u"aktivitaeten/U1/eintraege/a1"_s));
    EXPECT_FALSE(u.dokumente.daten(u"aktivitaeten/U1/eintraege/a2"_s));
    EXPECT_EQ(u.liste.kunde(k.id)->naechsterKontakt, eigene.naechsteAktionAm);
    EXPECT_TRUE(u.liste.aenderungenFuerKunde(k.id).isEmpty());

    u.dokumente.protokollLeeren();
    cloudtest::warte(u.liste.synchronisiere());
    for (const QString &zeile : u.dokumente.protokoll())
        EXPECT_FALSE(zeile.contains(u"aktivitaeten"_s)) << zeile.toStdString();
    EXPECT_EQ(u.liste.aktivitaetenFuerKunde(k.id).size(), 2);
}

// Deleting every customer needs the delete right and leaves the history in place.
TEST(KundenListeNotifier, AlleLoeschenBrauchtDasRecht)
{
    KundenUmgebung u;
    KundeModel k = u.kunde(u"K-1"_s, u"Huber"_s);
    cloudtest::warte(u.liste.kundeHinzufuegen(k));
    cloudtest::warte(u.liste.kundeAktualisieren(k.id, [](KundeModel &x) { x.ort = u"Ulm"_s; }));
    u.verweigert = u"Keine Berechtigung zum Löschen"_s;
    EXPECT_EQ(fehlerVon<void>(u.liste.debugAlleLoeschen()), u"Keine Berechtigung zum Löschen"_s);
    EXPECT_EQ(u.liste.liste().size(), 1);
    u.verweigert.reset();
    cloudtest::warte(u.liste.debugAlleLoeschen());
    EXPECT_TRUE(u.liste.liste().isEmpty());
    EXPECT_EQ(u.liste.aenderungenFuerKunde(k.id).size(), 1);
}
