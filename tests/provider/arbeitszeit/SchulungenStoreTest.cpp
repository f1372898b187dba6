#include "provider/arbeitszeit/SchulungenStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace schulungenstoretest {

const QTimeZone zone("Europe/Berlin");

QDateTime um(int j, int m, int t, int h = 0, int min = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, min), zone);
}

// HR (u-hr) signed in with the approval right unless the test takes it; members 3 and 5.
class HrKreis final : public Mitarbeiterkreis
{
public:
    QString schluessel = u"K"_s;
    bool freigabe = true;

    QString uid() const override { return u"u-hr"_s; }
    QString email() const override { return u"hr@lichtbau.de"_s; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return freigabe; }
    QList<MitgliedsEintrag> mitglieder() const override
    {
        MitgliedsEintrag vera;
        vera.slotNr = 3;
        vera.email = u"vera@lichtbau.de"_s;
        MitgliedsEintrag max;
        max.slotNr = 5;
        max.email = u"max@lichtbau.de"_s;
        return {vera, max};
    }
};

struct Umgebung
{
    Umgebung()
        : uhr(um(2026, 5, 4, 9))
    {
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"u-hr"_s, u"hr@lichtbau.de"_s));
        db = Datenbank::oeffne(ordner.filePath(u"personal.db"_s), personaldb::schema());
        store = neu();
    }
    std::unique_ptr<SchulungenStore> neu()
    {
        return std::make_unique<SchulungenStore>(
            PersonalGrundlage {*db, dokumente, &anmeldung, kreis, uhr, zone});
    }
    Schulung lege(int slot,
                  SchulungsTyp typ,
                  const QDateTime &absolviert,
                  std::optional<QDateTime> gueltig = std::nullopt,
                  const QString &titel = {})
    {
        return store->hinzufuegen(
            slot, {absolviert, u"TÜV Süd"_s, gueltig, titel, typ}, u"vera@lichtbau.de"_s);
    }
    QString meldung(const std::function<void()> &schritt) { return fehlerMeldung(schritt); }

    QTemporaryDir ordner;
    TestUhr uhr;
    ProtokollDokumente dokumente;
    FakeAnmeldung anmeldung;
    HrKreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<SchulungenStore> store;
};

// The type's default validity lies at local midnight of the same day number the type's months
// later; a day the target month lacks carries into the next month.
TEST(Schulung, StandardGueltigkeit)
{
    struct Fall
    {
        SchulungsTyp typ;
        QDateTime absolviert;
        std::optional<QDateTime> gueltig;
    };
    const Fall faelle[] = {
        {SchulungsTyp::arbeitssicherheit, um(2025, 3, 15, 9, 30), um(2026, 3, 15)},
        {SchulungsTyp::ladungssicherung, um(2024, 6, 10), um(2029, 6, 10)},
        {SchulungsTyp::brandschutz, um(2025, 10, 26, 23, 30), um(2027, 10, 26)},
        {SchulungsTyp::gerust, um(2024, 2, 29, 14), um(2025, 3, 1)},
        {SchulungsTyp::ersteHilfe, um(2024, 2, 29), um(2026, 3, 1)},
        {SchulungsTyp::sonstiges, um(2025, 3, 15), std::nullopt},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(schulung::name(f.typ).toStdString());
        EXPECT_EQ(schulung::standardGueltigkeit(f.typ, f.absolviert, zone), f.gueltig);
    }
    EXPECT_EQ(schulung::typVon(u"gerust"_s), SchulungsTyp::gerust);
    EXPECT_EQ(schulung::typVon(u"geruest"_s), SchulungsTyp::sonstiges);
    EXPECT_EQ(schulung::typVon({}), SchulungsTyp::sonstiges);
}

// Expired from the start of the validity day, running out soon within 30 days before it.
TEST(Schulung, AblaufMarken)
{
    const QDateTime jetzt = um(2026, 5, 4, 9);
    struct Fall
    {
        const char *was;
        std::optional<QDateTime> gueltig;
        bool abgelaufen;
        bool bald;
    };
    const Fall faelle[] = {
        {"heute 00:00", um(2026, 5, 4), true, false},
        {"gestern", um(2026, 5, 3), true, false},
        {"in 10 Tagen", um(2026, 5, 14), false, true},
        {"in 29 Tagen", um(2026, 6, 2), false, true},
        {"in 40 Tagen", um(2026, 6, 13), false, false},
        {"ohne Datum", std::nullopt, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        Schulung s;
        s.gueltigBis = f.gueltig;
        EXPECT_EQ(schulung::istAbgelaufen(s, jetzt), f.abgelaufen);
        EXPECT_EQ(schulung::laeuftBaldAb(s, jetzt), f.bald);
    }
}

// A training is stored with its derived validity and the type's label for an empty title,
// read back as stored at the next start, mirrored in its row form, listed latest completion
// first; a removal takes it from the file and from the mirror, and opening writes nothing.
TEST(SchulungenStore, HinzufuegenLesenUndEntfernen)
{
    Umgebung u;
    const Schulung alt = u.lege(3, SchulungsTyp::hubsteiger, um(2024, 1, 10, 8));
    const Schulung neu = u.lege(3, SchulungsTyp::sonstiges, um(2025, 11, 2), {}, u"Löten"_s);
    EXPECT_EQ(alt.titel, u"Hubsteiger / Hubarbeitsbühne"_s);
    EXPECT_EQ(alt.gueltigBis, um(2025, 1, 10));
    EXPECT_EQ(alt.mitarbeiterUid, u"vera@lichtbau.de"_s);
    EXPECT_EQ(alt.lizenzSchluessel, u"K"_s);
    EXPECT_EQ(alt.erstelltAm, u.uhr.jetzt());
    EXPECT_FALSE(neu.gueltigBis);
    const QList<Schulung> gelesen = u.neu()->liste(3);
    ASSERT_EQ(gelesen.size(), 2);
    EXPECT_EQ(gelesen[0], neu) << "latest completion first, read back as stored";
    EXPECT_EQ(gelesen[1], alt);
    EXPECT_TRUE(u.store->liste(5).isEmpty());

    QCoreApplication::processEvents();
    const auto doc = u.dokumente.daten(u"lizenzen/K/hr_schulungen/"_s + alt.id);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->value(u"typ"_s), CloudWert(u"hubsteiger"_s));
    EXPECT_EQ(doc->value(u"slot_nr"_s), CloudWert(3));
    EXPECT_EQ(doc->value(u"gueltig_bis_iso"_s), CloudWert(u"2025-01-09T23:00:00.000Z"_s));
    EXPECT_EQ(doc->value(u"zertifikat_dokument_id"_s), CloudWert(nullptr));
    EXPECT_EQ(doc->value(u"anbieter"_s), CloudWert(u"TÜV Süd"_s));

    u.store->entfernen(alt.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(u.neu()->liste(3), QList<Schulung> {neu});
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_schulungen/"_s + alt.id))
        << "personal data does not stay behind in the mirror";
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_schulungen_tombstones/"_s + alt.id));

    u.dokumente.protokollLeeren();
    (void)u.neu();
    QCoreApplication::processEvents();
    // opening reads what other computers wrote, and writes nothing
    for (const QString &zeile : u.dokumente.protokoll())
        EXPECT_TRUE(zeile.startsWith(u"abfrage"_s))
            << "opening writes nothing: " << zeile.toStdString();
}

// The company's expired and soon expiring trainings of all members, earliest validity first;
// one long expired stays, one without validity or far ahead is not there.
TEST(SchulungenStore, AblaufendeDerGanzenFirma)
{
    Umgebung u;
    const Schulung bald = u.lege(3, SchulungsTyp::brandschutz, um(2024, 5, 14));
    const Schulung lange = u.lege(5, SchulungsTyp::dsgvo, um(2019, 1, 1));
    u.lege(5, SchulungsTyp::ersteHilfe, um(2026, 1, 1));
    u.lege(5, SchulungsTyp::sonstiges, um(2010, 1, 1));
    const Schulung gestern =
        u.lege(7, SchulungsTyp::sonstiges, um(2025, 5, 3), um(2026, 5, 3), u"Kran"_s);
    QStringList ids;
    for (const Schulung &s : u.neu()->ablaufende())
        ids << s.id;
    EXPECT_EQ(ids, (QStringList {lange.id, gestern.id, bald.id}));

    u.kreis.freigabe = false;
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->ablaufende().isEmpty());
}

// Trainings are HR's: without the approval right none are shown, added or removed; without a
// company nothing is stored that no start would load again.
TEST(SchulungenStore, NurMitHrRecht)
{
    Umgebung u;
    const Schulung s = u.lege(3, SchulungsTyp::dsgvo, um(2026, 1, 1));
    u.kreis.freigabe = false;
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste(3).isEmpty());
    const QString verboten = u"Keine Berechtigung: Schulungen pflegt nur die Personalabteilung."_s;
    EXPECT_EQ(u.meldung([&] { u.lege(3, SchulungsTyp::dsgvo, um(2026, 1, 1)); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->entfernen(s.id); }), verboten);
    u.kreis.freigabe = true;
    EXPECT_EQ(u.store->liste(3).size(), 1) << "refused removal kept it";

    u.kreis.schluessel.clear();
    emit u.kreis.geaendert();
    EXPECT_EQ(u.meldung([&] { u.lege(3, SchulungsTyp::dsgvo, um(2026, 1, 1)); }),
              u"Schulungen gibt es nur in einer Firma."_s);
    EXPECT_EQ(u.db->eine(u"SELECT count(*) AS n FROM schulungen"_s)->value(u"n"_s).toInt(), 1);
}

// Stored values the system does not know read as their defaults, a certificate id is kept,
// an unreadable validity date is none; a row without a readable completion fails the load.
TEST(SchulungenStore, GespeicherteWerteLesen)
{
    Umgebung u;
    const Schulung s = u.lege(3, SchulungsTyp::elektrofachkraft, um(2026, 1, 1));
    u.db->ausfuehren(u"UPDATE schulungen SET typ = 'schweissen', gueltig_bis_iso = 'bald', "
                     "zertifikat_dokument_id = 'dok-7'"_s);
    const Schulung gelesen = u.neu()->liste(3).front();
    EXPECT_EQ(gelesen.typ, SchulungsTyp::sonstiges);
    EXPECT_FALSE(gelesen.gueltigBis);
    EXPECT_EQ(gelesen.zertifikatDokumentId, u"dok-7"_s);
    EXPECT_EQ(personalArt(std::type_identity<Schulung>())
                  .alsZeile(gelesen)
                  .value(u"zertifikat_dokument_id"_s),
              u"dok-7"_s);

    QVariantMap zeile = personalArt(std::type_identity<Schulung>()).alsZeile(s);
    zeile.remove(u"slot_nr"_s);
    EXPECT_EQ(personalArt(std::type_identity<Schulung>()).ausZeile(zeile, zone).slotNr, 0);

    u.db->ausfuehren(u"UPDATE schulungen SET absolviert_iso = 'letztes Jahr'"_s);
    const auto kaputt = u.neu();
    ASSERT_TRUE(kaputt->ladeFehler());
    EXPECT_TRUE(kaputt->ladeFehler()->contains(s.id));
    EXPECT_TRUE(kaputt->liste(3).isEmpty());
}

// A staff file of version 6 gains the trainings and talks and keeps what it held.
TEST(SchulungenStore, DateiDerVersionSechs)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"personal.db"_s);
    {
        DatenbankSchema alt = personaldb::schema();
        alt.version = 6;
        const auto voll = alt.anlegen;
        alt.anlegen = [voll](Datenbank &db) {
            voll(db);
            for (const char *t : {"mitarbeiter_ziele", "mitarbeiter_gespraeche", "schulungen"})
                db.ausfuehren(u"DROP TABLE "_s + QString::fromLatin1(t));
            db.ausfuehren(u"INSERT INTO notfallkontakte (id, slot_nr, lizenz_schluessel, "
                          "mitarbeiter_uid, name, erstellt_iso, geaendert_iso) VALUES ('n1', 3, "
                          "'K', 'vera@lichtbau.de', 'Erika', '2026-05-01T07:00:00Z', "
                          "'2026-05-01T07:00:00Z')"_s);
        };
        auto db = Datenbank::oeffne(pfad, alt);
        ASSERT_FALSE(db->hatTabelle(u"schulungen"_s));
    }
    auto db = Datenbank::oeffne(pfad, personaldb::schema());
    EXPECT_EQ(db->version(), personaldb::schemaVersion);
    for (const char *t : {"schulungen", "mitarbeiter_gespraeche", "mitarbeiter_ziele"})
        EXPECT_TRUE(db->hatTabelle(QString::fromLatin1(t))) << t;
    EXPECT_TRUE(db->eine(u"SELECT 1 FROM notfallkontakte WHERE id = 'n1'"_s));
}

} // namespace schulungenstoretest
