#include "provider/arbeitszeit/MitarbeiterDokumentStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dateien.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/sync/StorageService.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace dokumentstoretest {

const QTimeZone dokumentZone("Europe/Berlin");

// Hanna of HR signed in (user id u-hanna), with the approval right unless a test takes it away;
// Max has member number 3 and Vera 5.
class AkteKreis final : public Mitarbeiterkreis
{
public:
    QString schluessel = u"K"_s;
    QString uidWert = u"u-hanna"_s;
    QString emailWert = u"hanna@lichtbau.de"_s;
    bool freigabe = true;

    QString uid() const override { return uidWert; }
    QString email() const override { return emailWert; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return freigabe; }
    QList<MitgliedsEintrag> mitglieder() const override
    {
        MitgliedsEintrag max;
        max.slotNr = 3;
        max.email = u"max@lichtbau.de"_s;
        MitgliedsEintrag vera;
        vera.slotNr = 5;
        vera.email = u"vera@lichtbau.de"_s;
        return {max, vera};
    }
};

// Cloud file storage that keeps what it is given; `verweigern` refuses every upload.
class MerkendeDateien final : public Dateien
{
public:
    QMap<QString, QByteArray> objekte;
    bool verweigern = false;

    QFuture<QString>
    hochladen(const QByteArray &bytes, const QString &, const QString &pfad) override
    {
        if (verweigern)
            return QtFuture::makeExceptionalFuture<QString>(
                std::make_exception_ptr(CloudFehler(u"permission-denied"_s, u"nein"_s)));
        objekte.insert(pfad, bytes);
        return QtFuture::makeReadyFuture(u"https://speicher.test/"_s + pfad);
    }
    QFuture<QByteArray> herunterladen(const QString &pfad) override
    {
        return QtFuture::makeReadyFuture(objekte.value(pfad));
    }
    QFuture<QByteArray> herunterladenViaAdresse(const QString &) override
    {
        return QtFuture::makeReadyFuture(QByteArray());
    }
    QFuture<void> loeschen(const QString &pfad) override
    {
        objekte.remove(pfad);
        return QtFuture::makeReadyFuture();
    }
};

struct AkteUmgebung
{
    AkteUmgebung()
        : uhr(QDateTime(QDate(2026, 5, 4), QTime(9, 0), dokumentZone))
        , speicher(dateien, anmeldung)
    {
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"u-hanna"_s, u"hanna@lichtbau.de"_s));
        db = Datenbank::oeffne(ordner.filePath(u"personal.db"_s), personaldb::schema());
        store = neu();
    }
    std::unique_ptr<MitarbeiterDokumentStore> neu()
    {
        return std::make_unique<MitarbeiterDokumentStore>(
            PersonalGrundlage {*db, dokumente, &anmeldung, kreis, uhr, dokumentZone}, speicher);
    }
    QString datei(const QString &name)
    {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 Vertrag");
        return pfad;
    }
    MitarbeiterDokument lege(int slot,
                             DokumentTyp typ,
                             const QString &pfad = {},
                             bool frei = false,
                             const QString &mitarbeiter = u"max@lichtbau.de"_s)
    {
        QFuture<MitarbeiterDokument> f =
            store->hinzufuegen(slot, {typ, {}, {}, pfad, frei, mitarbeiter});
        while (!f.isFinished())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return f.result();
    }
    QString meldung(const std::function<void()> &schritt) { return fehlerMeldung(schritt); }

    QTemporaryDir ordner;
    TestUhr uhr;
    ProtokollDokumente dokumente;
    MerkendeDateien dateien;
    FakeAnmeldung anmeldung;
    StorageService speicher;
    AkteKreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<MitarbeiterDokumentStore> store;
};

TEST(MitarbeiterDokument, DateinameUndAblagePfad)
{
    const struct
    {
        QString pfad;
        QString name;
        QString endung;
    } faelle[] = {
        {u"C:\\x\\Vertrag.PDF"_s, u"Vertrag.PDF"_s, u".pdf"_s},
        {u"/home/hanna/Lohn 05.2026.pdf"_s, u"Lohn 05.2026.pdf"_s, u".pdf"_s},
        {u"Scan"_s, u"Scan"_s, u""_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.pfad.toStdString());
        EXPECT_EQ(dokument::dateinameVon(fall.pfad), fall.name);
        EXPECT_EQ(StorageService::dateiendung(dokument::dateinameVon(fall.pfad)), fall.endung);
    }
    EXPECT_EQ(StorageService::personalaktePfad(u"K"_s, 3, u"d1"_s, u".pdf"_s),
              u"lizenzen/K/personalakte/3/d1.pdf"_s);
}

// A file added to member 3's record goes up under the document's id with its extension in lower
// case; the row keeps its download address, the mirror the row form, the next start reads it
// back as stored, and an empty title is the type's label.
TEST(MitarbeiterDokumentStore, HinzufuegenLaedtHochUndSpeichert)
{
    AkteUmgebung u;
    const QString pfad = u.datei(u"Vertrag.PDF"_s);
    const MitarbeiterDokument d = u.lege(3, DokumentTyp::dienstwagenvereinbarung, pfad, true);
    const QString ablage = u"lizenzen/K/personalakte/3/"_s + d.id + u".pdf"_s;
    EXPECT_EQ(u.dateien.objekte.value(ablage), QByteArray("%PDF-1.4 Vertrag"));
    EXPECT_EQ(d.storageUrl, u"https://speicher.test/"_s + ablage);
    EXPECT_EQ(d.titel, u"Dienstwagen-Vereinbarung"_s);
    EXPECT_EQ(d.dateiname, u"Vertrag.PDF"_s);
    EXPECT_EQ(d.hochgeladenVon, u"u-hanna"_s);
    EXPECT_TRUE(d.fuerMitarbeiterFreigegeben);
    EXPECT_GE(d.geaendertAm, d.erstelltAm);
    ASSERT_EQ(u.store->liste(3).size(), 1);
    EXPECT_EQ(u.neu()->liste(3).front(), d) << "read back as stored";

    const auto doc = u.dokumente.daten(u"lizenzen/K/hr_dokumente/"_s + d.id);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->value(u"slot_nr"_s), CloudWert(3));
    EXPECT_EQ(doc->value(u"typ"_s), CloudWert(u"dienstwagenvereinbarung"_s));
    EXPECT_EQ(doc->value(u"fuer_mitarbeiter_freigegeben"_s), CloudWert(1));
    EXPECT_EQ(doc->value(u"storage_url"_s), CloudWert(d.storageUrl));

    u.dokumente.protokollLeeren();
    (void)u.neu();
    QCoreApplication::processEvents();
    for (const QString &zeile : u.dokumente.protokoll())
        EXPECT_TRUE(zeile.startsWith(u"abfrage"_s))
            << "opening writes nothing: " << zeile.toStdString();
}

// Without a file at the path, or when storage refuses, the document is kept without address.
TEST(MitarbeiterDokumentStore, OhneUploadOhneAdresse)
{
    AkteUmgebung u;
    const MitarbeiterDokument fehlt =
        u.lege(3, DokumentTyp::arbeitsvertrag, u.ordner.filePath(u"weg.pdf"_s));
    EXPECT_TRUE(fehlt.storageUrl.isEmpty());
    EXPECT_EQ(fehlt.dateiname, u"weg.pdf"_s);
    u.dateien.verweigern = true;
    const MitarbeiterDokument verweigert =
        u.lege(3, DokumentTyp::lohnabrechnung, u.datei(u"Lohn.pdf"_s));
    EXPECT_TRUE(verweigert.storageUrl.isEmpty());
    EXPECT_TRUE(u.dateien.objekte.isEmpty());
    EXPECT_EQ(u.neu()->liste(3).size(), 2);
}

// Each member's store lists only his documents, newest first, although the company's are read.
TEST(MitarbeiterDokumentStore, NurDieDokumenteDesMitglieds)
{
    AkteUmgebung u;
    const auto alt = u.lege(5, DokumentTyp::arbeitsvertrag);
    u.lege(3, DokumentTyp::arbeitsvertrag);
    u.uhr.vorspulen(60 * 1000);
    const auto neuer = u.lege(5, DokumentTyp::krankmeldung);
    const auto liste = u.neu()->liste(5);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].id, neuer.id);
    EXPECT_EQ(liste[1].id, alt.id);
}

// Toggling twice gives the flag back and stamps each change; removing takes the row and the
// mirror's copy with a tombstone, while the uploaded file stays as the audit trail.
TEST(MitarbeiterDokumentStore, FreigabeUndEntfernen)
{
    AkteUmgebung u;
    const auto d = u.lege(3, DokumentTyp::lohnabrechnung, u.datei(u"Lohn.pdf"_s));
    u.uhr.vorspulen(60 * 1000);
    u.store->freigabeUmschalten(u.store->liste(3).front());
    EXPECT_TRUE(u.store->liste(3).front().fuerMitarbeiterFreigegeben);
    EXPECT_EQ(u.store->liste(3).front().geaendertAm, u.uhr.jetzt());
    u.uhr.vorspulen(60 * 1000);
    u.store->freigabeUmschalten(u.store->liste(3).front());
    EXPECT_FALSE(u.neu()->liste(3).front().fuerMitarbeiterFreigegeben);
    EXPECT_EQ(u.neu()->liste(3).front().geaendertAm, u.uhr.jetzt());

    u.store->entfernen(d.id);
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.store->liste(3).isEmpty());
    EXPECT_TRUE(u.neu()->liste(3).isEmpty());
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_dokumente/"_s + d.id));
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_dokumente_tombstones/"_s + d.id));
    EXPECT_EQ(u.dateien.objekte.size(), 1);
}

// Personnel files are HR's: without the approval right nothing is listed or changed, and
// without a company there is none.
TEST(MitarbeiterDokumentStore, NurMitHrRecht)
{
    AkteUmgebung u;
    const auto d = u.lege(3, DokumentTyp::arbeitsvertrag);
    u.kreis.freigabe = false;
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste(3).isEmpty());
    const QString verboten =
        u"Keine Berechtigung: Personalakten pflegt nur die Personalabteilung."_s;
    EXPECT_EQ(u.meldung([&] { u.lege(3, DokumentTyp::sonstiges); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->freigabeUmschalten(d); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->entfernen(d.id); }), verboten);
    EXPECT_EQ(u.db->abfrage(u"SELECT id FROM mitarbeiter_dokumente"_s).size(), 1);

    u.kreis.freigabe = true;
    u.kreis.schluessel.clear();
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste(3).isEmpty());
    EXPECT_EQ(u.meldung([&] { u.lege(3, DokumentTyp::sonstiges); }),
              u"Personalakten gibt es nur in einer Firma."_s);
}

// The employee's own file: his company's released documents whose employee is his user id or
// his address, in whatever case HR typed it; nothing of another company, another employee or
// unreleased.
TEST(MitarbeiterDokumentStore, EigeneAkte)
{
    AkteUmgebung u;
    const auto perUid = u.lege(3, DokumentTyp::lohnabrechnung, {}, true, u"u-max"_s);
    u.uhr.vorspulen(60 * 1000);
    const auto perMail = u.lege(3, DokumentTyp::arbeitsvertrag, {}, true, u" Max@Lichtbau.de"_s);
    u.lege(3, DokumentTyp::krankmeldung, {}, false);
    u.lege(5, DokumentTyp::arbeitsvertrag, {}, true, u"vera@lichtbau.de"_s);
    u.db->ausfuehren(u"INSERT INTO mitarbeiter_dokumente (id, slot_nr, lizenz_schluessel, "
                     "mitarbeiter_uid, fuer_mitarbeiter_freigegeben, erstellt_iso, "
                     "geaendert_iso) VALUES ('fremd', 3, 'B', 'max@lichtbau.de', 1, "
                     "'2026-05-04T07:00:00.000Z', '2026-05-04T07:00:00.000Z')"_s);

    u.kreis.uidWert = u"u-max"_s;
    u.kreis.emailWert = u"max@lichtbau.de"_s;
    u.kreis.freigabe = false;
    emit u.kreis.geaendert();
    const auto akte = u.store->eigeneAkte();
    ASSERT_EQ(akte.size(), 2);
    EXPECT_EQ(akte[0].id, perMail.id);
    EXPECT_EQ(akte[1].id, perUid.id);

    u.kreis.emailWert.clear();
    u.kreis.uidWert = u"u-niemand"_s;
    EXPECT_TRUE(u.store->eigeneAkte().isEmpty()) << "an empty address matches nothing";
    u.kreis.uidWert = u"u-max"_s;
    u.kreis.schluessel.clear();
    EXPECT_TRUE(u.store->eigeneAkte().isEmpty());
}

// Unknown types read as "Sonstiges"; a row without a readable time fails the load with its id.
TEST(MitarbeiterDokumentStore, GespeicherteWerteLesen)
{
    AkteUmgebung u;
    const auto d = u.lege(3, DokumentTyp::bescheinigung);
    u.db->ausfuehren(u"UPDATE mitarbeiter_dokumente SET typ = 'zeugnis', "
                     "fuer_mitarbeiter_freigegeben = 2"_s);
    const auto gelesen = u.neu()->liste(3).front();
    EXPECT_EQ(gelesen.typ, DokumentTyp::sonstiges);
    EXPECT_FALSE(gelesen.fuerMitarbeiterFreigegeben) << "only 1 releases";

    u.db->ausfuehren(u"UPDATE mitarbeiter_dokumente SET geaendert_iso = 'gestern'"_s);
    const auto kaputt = u.neu();
    ASSERT_TRUE(kaputt->ladeFehler());
    EXPECT_TRUE(kaputt->ladeFehler()->contains(d.id));
    EXPECT_TRUE(kaputt->liste(3).isEmpty());
}

// A staff file of the version before personnel files gains their table and keeps its rows.
TEST(MitarbeiterDokumentStore, DateiDerVersionSechs)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"personal.db"_s);
    {
        DatenbankSchema alt = personaldb::schema();
        alt.version = 6;
        for (int v = 7; v <= personaldb::schemaVersion; ++v)
            alt.schritte.remove(v);
        const auto voll = alt.anlegen;
        alt.anlegen = [voll](Datenbank &db) {
            voll(db);
            db.ausfuehren(u"DROP TABLE mitarbeiter_dokumente"_s);
            db.ausfuehren(u"INSERT INTO notfallkontakte (id, slot_nr, lizenz_schluessel, name, "
                          "erstellt_iso, geaendert_iso) VALUES ('n1', 3, 'K', 'Erika', "
                          "'2026-05-01T07:00:00Z', '2026-05-01T07:00:00Z')"_s);
        };
        auto db = Datenbank::oeffne(pfad, alt);
        ASSERT_FALSE(db->hatTabelle(u"mitarbeiter_dokumente"_s));
    }
    auto db = Datenbank::oeffne(pfad, personaldb::schema());
    EXPECT_EQ(db->version(), personaldb::schemaVersion);
    EXPECT_TRUE(db->hatTabelle(u"mitarbeiter_dokumente"_s));
    EXPECT_TRUE(db->eine(u"SELECT 1 FROM notfallkontakte WHERE id = 'n1'"_s));
}

} // namespace dokumentstoretest

namespace dokumentstoretest {

// HR releases on computer A; Max signs in on computer B, whose staff file never saw the
// document, and finds it in his own file from the cloud: only what was released to him, asked
// for as the rules let him read it (his id or address, released only).
TEST(MitarbeiterDokumentStore, EigeneAkteAufZweitemGeraet)
{
    AkteUmgebung a;
    const auto frei = a.lege(3, DokumentTyp::lohnabrechnung, a.datei(u"Mai.pdf"_s), true);
    const auto gesperrt = a.lege(3, DokumentTyp::arbeitsvertrag, {}, false);
    const auto vera = a.lege(5, DokumentTyp::krankmeldung, {}, true, u"vera@lichtbau.de"_s);
    QCoreApplication::processEvents();

    QTemporaryDir ordnerB;
    auto dbB = Datenbank::oeffne(ordnerB.filePath(u"personal.db"_s), personaldb::schema());
    AkteKreis max;
    max.uidWert = u"u-max"_s;
    max.emailWert = u"Max@Lichtbau.de "_s;
    max.freigabe = false;
    FakeAnmeldung anmeldungB;
    anmeldungB.setzeNutzer(FakeAnmeldung::nutzerMit(u"u-max"_s, u"max@lichtbau.de"_s));
    a.dokumente.protokollLeeren();
    MitarbeiterDokumentStore b(
        PersonalGrundlage {*dbB, a.dokumente, &anmeldungB, max, a.uhr, dokumentZone}, a.speicher);
    int meldungen = 0;
    QObject::connect(&b, &MitarbeiterDokumentStore::geaendert, [&meldungen] { ++meldungen; });
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    const auto akte = b.eigeneAkte();
    ASSERT_EQ(akte.size(), 1);
    EXPECT_EQ(akte[0].id, frei.id);
    EXPECT_EQ(akte[0].storageUrl, frei.storageUrl);
    EXPECT_FALSE(akte[0].storageUrl.isEmpty());
    EXPECT_GE(meldungen, 1) << "the page hears of the cloud's answer";
    for (const QString &zeile : a.dokumente.protokoll()) {
        if (zeile.startsWith(u"abfrage"_s)) {
            EXPECT_TRUE(zeile.contains(u"fuer_mitarbeiter_freigegeben==1"_s))
                << zeile.toStdString();
        }
    }
    EXPECT_TRUE(dbB->abfrage(u"SELECT id FROM mitarbeiter_dokumente"_s, {}).isEmpty())
        << "B's staff file stays untouched";
    (void)gesperrt;
    (void)vera;

    // another company's account on B gets nothing of it
    max.schluessel = u"K2"_s;
    emit max.geaendert();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(b.eigeneAkte().isEmpty());
}

} // namespace dokumentstoretest
