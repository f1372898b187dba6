#include "provider/arbeitszeit/BewerberStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dateien.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/sync/StorageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace bewerberstoretest {

const QTimeZone bewerberZone("Europe/Berlin");

// HR of company K signed in, with the approval right unless the test takes it away.
class BewerberKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"u-hr"_s;
    QString schluessel = u"K"_s;
    bool freigabe = true;

    QString uid() const override { return uidWert; }
    QString email() const override { return u"hr@lichtbau.de"_s; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return freigabe; }
};

struct BewerberUmgebung
{
    BewerberUmgebung()
        : uhr(QDateTime(QDate(2026, 5, 4), QTime(9, 0), bewerberZone))
    {
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"u-hr"_s, u"hr@lichtbau.de"_s));
        db = Datenbank::oeffne(ordner.filePath(u"personal.db"_s), personaldb::schema());
        store = neu();
    }
    std::unique_ptr<BewerberStore> neu()
    {
        return std::make_unique<BewerberStore>(
            PersonalGrundlage {*db, dokumente, &anmeldung, kreis, uhr, bewerberZone});
    }
    Bewerber lege(const QString &name, const QString &position = {})
    {
        return store->hinzufuegen({name, u"bew@mail.de"_s, u"0301"_s, position, u"StepStone"_s});
    }
    QString meldung(const std::function<void()> &schritt) { return fehlerMeldung(schritt); }
    static QStringList namen(const BewerberStore &s)
    {
        QStringList r;
        for (const Bewerber &b : s.liste())
            r << b.name + u':' + bewerber::name(b.status);
        return r;
    }

    QTemporaryDir ordner;
    TestUhr uhr;
    ProtokollDokumente dokumente;
    FakeAnmeldung anmeldung;
    BewerberKreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<BewerberStore> store;
};

// HR's pipeline: the latest receipt first, each step stored and read back at the next start,
// mirrored in the row form; an unknown id writes nothing, an appointment moves, and a removed
// applicant is gone from the file and from the mirror, and stays gone.
TEST(BewerberStore, PipelineGespeichertUndGespiegelt)
{
    BewerberUmgebung u;
    const Bewerber anna = u.lege(u"Anna"_s, u"Elektroniker"_s);
    u.uhr.vorspulen(60 * 1000);
    const Bewerber bert = u.lege(u"Bert"_s);
    EXPECT_EQ(u.namen(*u.store), (QStringList {u"Bert:eingegangen"_s, u"Anna:eingegangen"_s}));
    EXPECT_EQ(anna.eingangAm, anna.erstelltAm);
    EXPECT_EQ(anna.eingangAm, anna.geaendertAm);
    EXPECT_FALSE(anna.naechsterTermin);
    EXPECT_EQ(u.neu()->liste(), u.store->liste()) << "read back as stored";

    QCoreApplication::processEvents();
    const auto doc = u.dokumente.daten(u"lizenzen/K/hr_bewerber/"_s + anna.id);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->value(u"position"_s), CloudWert(u"Elektroniker"_s));
    EXPECT_EQ(doc->value(u"status"_s), CloudWert(u"eingegangen"_s));
    EXPECT_EQ(doc->value(u"eingangs_iso"_s), CloudWert(u"2026-05-04T07:00:00.000Z"_s));
    EXPECT_TRUE(doc->value(u"naechster_termin_iso"_s).istNull());

    u.dokumente.protokollLeeren();
    u.store->statusSetzen(u"gibt-es-nicht"_s, BewerberStatus::absage);
    u.store->statusSetzen(anna.id, BewerberStatus::eingegangen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.dokumente.protokoll().isEmpty()) << "nothing changed, nothing written";

    u.uhr.vorspulen(60 * 1000);
    u.store->statusSetzen(anna.id, BewerberStatus::zusage);
    u.store->terminSetzen(anna.id, QDate(2026, 5, 12));
    u.store->terminSetzen(anna.id, QDate(2026, 5, 14));
    const Bewerber gelesen = u.neu()->liste().back();
    EXPECT_EQ(gelesen.status, BewerberStatus::zusage);
    EXPECT_EQ(gelesen.naechsterTermin, QDateTime(QDate(2026, 5, 14), QTime(0, 0), bewerberZone));
    EXPECT_EQ(gelesen.geaendertAm, u.uhr.jetzt());
    EXPECT_EQ(gelesen.eingangAm, anna.eingangAm);

    u.store->entfernen(bert.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(u.namen(*u.neu()), (QStringList {u"Anna:zusage"_s}));
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_bewerber/"_s + bert.id));
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_bewerber_tombstones/"_s + bert.id));

    u.dokumente.protokollLeeren();
    (void)u.neu();
    QCoreApplication::processEvents();
    // opening reads what other computers wrote, and writes nothing
    for (const QString &zeile : u.dokumente.protokoll())
        EXPECT_TRUE(zeile.startsWith(u"abfrage"_s))
            << "opening writes nothing: " << zeile.toStdString();
}

// Applicants are HR's: without the approval right or without a company there is no list and
// every step is refused; another user signing in sees his own company's applicants.
TEST(BewerberStore, NurHrInEinerFirma)
{
    BewerberUmgebung u;
    const Bewerber anna = u.lege(u"Anna"_s);
    EXPECT_EQ(u.meldung([&] { u.lege(u"   "_s); }), u"Bitte einen Namen eingeben."_s);

    u.kreis.freigabe = false;
    emit u.kreis.geaendert();
    EXPECT_FALSE(u.store->darfSehen());
    EXPECT_TRUE(u.store->liste().isEmpty());
    EXPECT_TRUE(u.neu()->liste().isEmpty());
    const QString verboten = u"Keine Berechtigung: Bewerber pflegt nur die Personalabteilung."_s;
    EXPECT_EQ(u.meldung([&] { u.lege(u"X"_s); }), verboten);

    u.kreis.freigabe = true;
    emit u.kreis.geaendert();
    ASSERT_EQ(u.store->liste().size(), 1);
    u.kreis.freigabe = false;
    EXPECT_EQ(u.meldung([&] { u.store->statusSetzen(anna.id, BewerberStatus::absage); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->entfernen(anna.id); }), verboten);
    u.kreis.freigabe = true;
    EXPECT_EQ(u.neu()->liste().front().status, BewerberStatus::eingegangen);

    u.kreis.uidWert = u"u-andere"_s;
    u.kreis.schluessel = u"K2"_s;
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste().isEmpty()) << "another company's list";
    u.lege(u"Carla"_s);
    u.kreis.uidWert = u"u-hr"_s;
    u.kreis.schluessel = u"K"_s;
    emit u.kreis.geaendert();
    EXPECT_EQ(u.namen(*u.store), (QStringList {u"Anna:eingegangen"_s}));

    u.kreis.schluessel.clear();
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste().isEmpty());
    u.dokumente.protokollLeeren();
    EXPECT_EQ(u.meldung([&] { u.lege(u"Y"_s); }), u"Bewerber gibt es nur in einer Firma."_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.dokumente.protokoll().isEmpty()) << "nothing pushed without a company";
}

// Stored values the system does not know read as their defaults; an appointment that does not
// read is none; a row without a readable receipt fails the load with its reason.
TEST(BewerberStore, GespeicherteWerteLesen)
{
    BewerberUmgebung u;
    const Bewerber b = u.lege(u"Anna"_s);
    u.db->ausfuehren(
        u"UPDATE bewerber SET status = 'verschollen', naechster_termin_iso = 'morgen'"_s);
    const Bewerber gelesen = u.neu()->liste().front();
    EXPECT_EQ(gelesen.status, BewerberStatus::eingegangen);
    EXPECT_FALSE(gelesen.naechsterTermin);

    u.db->ausfuehren(u"UPDATE bewerber SET eingangs_iso = 'gestern'"_s);
    const auto kaputt = u.neu();
    ASSERT_TRUE(kaputt->ladeFehler());
    EXPECT_TRUE(kaputt->ladeFehler()->contains(b.id));
    EXPECT_TRUE(kaputt->liste().isEmpty());
}

// A staff file of version 6 gains the applicants' table and keeps its rows.
TEST(BewerberStore, DateiDerVersionSechs)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"personal.db"_s);
    {
        DatenbankSchema alt = personaldb::schema();
        alt.version = 6;
        for (int schritt = 7; schritt <= personaldb::schemaVersion; ++schritt)
            alt.schritte.remove(schritt);
        const auto voll = alt.anlegen;
        alt.anlegen = [voll](Datenbank &db) {
            voll(db);
            db.ausfuehren(u"DROP TABLE bewerber"_s);
            db.ausfuehren(u"INSERT INTO notfallkontakte (id, slot_nr, lizenz_schluessel, name, "
                          "erstellt_iso, geaendert_iso) VALUES ('n1', 3, 'K', 'Erika', "
                          "'2026-05-01T07:00:00Z', '2026-05-01T07:00:00Z')"_s);
        };
        auto db = Datenbank::oeffne(pfad, alt);
        ASSERT_EQ(db->version(), 6);
        ASSERT_FALSE(db->hatTabelle(u"bewerber"_s));
    }
    auto db = Datenbank::oeffne(pfad, personaldb::schema());
    EXPECT_EQ(db->version(), personaldb::schemaVersion);
    EXPECT_TRUE(db->hatTabelle(u"bewerber"_s));
    EXPECT_TRUE(db->eine(u"SELECT 1 FROM notfallkontakte WHERE id = 'n1'"_s));
}

// A removal the cloud refused waits in the staff file: the copy left in the cloud does not
// bring the applicant back at the next load, and the deletion goes up again then.
TEST(BewerberStore, VerweigerteEntfernungKommtNichtWieder)
{
    BewerberUmgebung u;
    const Bewerber anna = u.lege(u"Anna"_s);
    QCoreApplication::processEvents();
    ASSERT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_bewerber/"_s + anna.id));
    u.dokumente.stoerung = [](const QString &zeile) -> std::optional<CloudFehler> {
        if (zeile.startsWith(u"setze"_s) || zeile.startsWith(u"loesche"_s))
            return CloudFehler(u"unavailable"_s, u"offline"_s);
        return std::nullopt;
    };
    u.store->entfernen(anna.id);
    QCoreApplication::processEvents();
    ASSERT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_bewerber/"_s + anna.id)) << "still there";

    u.dokumente.stoerung = {};
    const auto wieder = u.neu();
    cloudtest::warte(wieder->synchronisiere());
    QCoreApplication::processEvents();
    EXPECT_TRUE(wieder->liste().isEmpty());
    EXPECT_FALSE(u.db->eine(u"SELECT 1 FROM bewerber WHERE id = ?"_s, {anna.id}));
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_bewerber/"_s + anna.id));
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_bewerber_tombstones/"_s + anna.id));
    // once the cloud holds the tombstone the reminder here is done with
    cloudtest::warte(wieder->synchronisiere());
    EXPECT_TRUE(u.db->grabsteine(u"bewerber"_s).isEmpty());
}

// Cloud file storage that keeps what it is given; `verweigern` refuses every upload.
class BewerberDateien final : public Dateien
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

// Cover letter and CV go to HR's part of storage under the applicant's id, their storage paths
// stored and read back; a second CV of another kind replaces the first in storage too; a
// refused upload or a missing file changes nothing; an opened file is an owner-only copy; and
// the removal of the applicant takes his files with him.
TEST(BewerberStore, AnschreibenUndLebenslauf)
{
    BewerberUmgebung u;
    BewerberDateien dateien;
    StorageService speicher(dateien, u.anmeldung);
    const QString ablage = u.ordner.filePath(u"ablage"_s);
    u.store->setzeDateien(&speicher, ablage);
    const Bewerber anna = u.lege(u"Anna"_s);
    const auto datei = [&u](const QString &name, const QByteArray &inhalt) {
        const QString pfad = u.ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    };
    const QString prefix = u"lizenzen/K/personalakte/bewerber/"_s + anna.id;
    cloudtest::warte(u.store->anhangSetzen(
        anna.id, BewerberStore::Anhang::anschreiben, datei(u"Anschreiben.PDF"_s, "%PDF an")));
    cloudtest::warte(u.store->anhangSetzen(
        anna.id, BewerberStore::Anhang::lebenslauf, datei(u"cv.pdf"_s, "%PDF cv")));
    Bewerber gelesen = u.neu()->liste().front();
    EXPECT_EQ(gelesen.anschreibenPfad, prefix + u"-anschreiben.pdf"_s);
    EXPECT_EQ(gelesen.lebenslaufPfad, prefix + u"-lebenslauf.pdf"_s);
    EXPECT_EQ(dateien.objekte.value(prefix + u"-anschreiben.pdf"_s), "%PDF an");

    u.uhr.vorspulen(60 * 1000);
    cloudtest::warte(u.store->anhangSetzen(
        anna.id, BewerberStore::Anhang::lebenslauf, datei(u"cv.docx"_s, "PK cv")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(dateien.objekte.contains(prefix + u"-lebenslauf.pdf"_s));
    gelesen = u.store->liste().front();
    EXPECT_EQ(gelesen.lebenslaufPfad, prefix + u"-lebenslauf.docx"_s);
    EXPECT_EQ(gelesen.geaendertAm, u.uhr.jetzt());
    const auto doc = u.dokumente.daten(u"lizenzen/K/hr_bewerber/"_s + anna.id);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->value(u"lebenslauf_pfad"_s), CloudWert(prefix + u"-lebenslauf.docx"_s));

    dateien.verweigern = true;
    auto abgelehnt = u.store->anhangSetzen(
        anna.id, BewerberStore::Anhang::anschreiben, datei(u"neu.pdf"_s, "%PDF neu"));
    cloudtest::warteBis([&] { return abgelehnt.isFinished(); });
    EXPECT_EQ(u.meldung([&] { (void)abgelehnt.result(); }),
              u"Die Datei wurde nicht hochgeladen. Bitte später erneut versuchen."_s);
    EXPECT_EQ(u.store->liste().front(), gelesen);
    EXPECT_EQ(u.meldung([&] {
        (void)u.store->anhangSetzen(
            anna.id, BewerberStore::Anhang::anschreiben, u.ordner.filePath(u"fehlt.pdf"_s));
    }),
              u"Die gewählte Datei gibt es nicht."_s);
    dateien.verweigern = false;

    const auto kopie =
        cloudtest::warte(u.store->lokaleKopie(gelesen, BewerberStore::Anhang::anschreiben));
    ASSERT_TRUE(kopie);
    EXPECT_EQ(QFileInfo(*kopie).dir().path(), ablage);
    EXPECT_EQ(QFileInfo(*kopie).permissions() & 0x0077, QFile::Permissions());
    EXPECT_EQ(QFileInfo(ablage).permissions() & 0x0077, QFile::Permissions());
    QFile f(*kopie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "%PDF an");

    u.store->entfernen(anna.id);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dateien.objekte.isEmpty()) << "his files go with him";
}

} // namespace bewerberstoretest
