#include "provider/arbeitszeit/NotfallkontaktStore.h"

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

namespace notfallstoretest {

const QTimeZone notfallZone("Europe/Berlin");

// Max (member number 3) signed in, without HR's approval unless the test grants it; Vera has
// number 5.
class NotfallKreis final : public Mitarbeiterkreis
{
public:
    QString schluessel = u"K"_s;
    QString emailWert = u"Max@Lichtbau.de "_s;
    bool freigabe = false;

    QString uid() const override { return u"u-max"_s; }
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

struct NotfallUmgebung
{
    NotfallUmgebung()
        : uhr(QDateTime(QDate(2026, 5, 4), QTime(9, 0), notfallZone))
    {
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"u-max"_s, u"max@lichtbau.de"_s));
        db = Datenbank::oeffne(ordner.filePath(u"personal.db"_s), personaldb::schema());
        store = neu();
    }
    std::unique_ptr<NotfallkontaktStore> neu()
    {
        return std::make_unique<NotfallkontaktStore>(
            PersonalGrundlage {*db, dokumente, &anmeldung, kreis, uhr, notfallZone});
    }
    Notfallkontakt lege(int slot, const QString &name, const QString &telefon = {})
    {
        return store->hinzufuegen(
            slot, {NotfallBeziehung::eltern, {}, name, telefon}, u"max@lichtbau.de"_s);
    }
    QString meldung(const std::function<void()> &schritt) { return fehlerMeldung(schritt); }
    QStringList namen(NotfallkontaktStore &s, int slot)
    {
        QStringList r;
        for (const Notfallkontakt &k : s.liste(slot))
            r << k.name + u':' + QString::number(k.prioritaet);
        return r;
    }

    QTemporaryDir ordner;
    TestUhr uhr;
    ProtokollDokumente dokumente;
    FakeAnmeldung anmeldung;
    NotfallKreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<NotfallkontaktStore> store;
};

// The member keeps his own list: priorities count on from the list's length and are never
// renumbered, the next start reads what was stored, the mirror holds the row form, and a
// removed contact is gone from the file and from the mirror.
TEST(NotfallkontaktStore, EigeneListePrioritaetenUndEntfernen)
{
    NotfallUmgebung u;
    const Notfallkontakt erste = u.lege(3, u"Erika"_s, u"0301234"_s);
    u.lege(3, u"Paul"_s);
    EXPECT_EQ(u.namen(*u.store, 3), (QStringList {u"Erika:1"_s, u"Paul:2"_s}));
    EXPECT_EQ(erste.mitarbeiterUid, u"max@lichtbau.de"_s);
    EXPECT_EQ(erste.lizenzSchluessel, u"K"_s);
    EXPECT_EQ(erste.erstelltAm, u.uhr.jetzt());
    EXPECT_EQ(u.neu()->liste(3).front(), erste) << "read back as stored";

    QCoreApplication::processEvents();
    const auto doc = u.dokumente.daten(u"lizenzen/K/hr_notfallkontakte/"_s + erste.id);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->value(u"slot_nr"_s), CloudWert(3));
    EXPECT_EQ(doc->value(u"beziehung"_s), CloudWert(u"eltern"_s));
    EXPECT_EQ(doc->value(u"telefon"_s), CloudWert(u"0301234"_s));
    EXPECT_EQ(doc->value(u"erstellt_iso"_s), CloudWert(u"2026-05-04T07:00:00.000Z"_s));

    u.store->entfernen(erste.id);
    u.lege(3, u"Lena"_s);
    EXPECT_EQ(u.namen(*u.store, 3), (QStringList {u"Paul:2"_s, u"Lena:2"_s}));
    QCoreApplication::processEvents();
    EXPECT_EQ(u.namen(*u.neu(), 3), (QStringList {u"Paul:2"_s, u"Lena:2"_s}))
        << "the removed one does not come back";
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_notfallkontakte/"_s + erste.id));
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_notfallkontakte_tombstones/"_s + erste.id));

    u.dokumente.protokollLeeren();
    (void)u.neu();
    QCoreApplication::processEvents();
    // opening reads what other computers wrote, and writes nothing
    for (const QString &zeile : u.dokumente.protokoll())
        EXPECT_TRUE(zeile.startsWith(u"abfrage"_s))
            << "opening writes nothing: " << zeile.toStdString();
}

// Another member's list is HR's: without the approval right it is neither shown nor changed;
// with it, a change keeps the contact on its member's list whatever the caller passes.
TEST(NotfallkontaktStore, FremdeListeNurMitHrRecht)
{
    NotfallUmgebung u;
    u.kreis.freigabe = true;
    Notfallkontakt vera = u.lege(5, u"Tom"_s);
    u.kreis.freigabe = false;
    emit u.kreis.geaendert();
    EXPECT_FALSE(u.store->darfSehen(5));
    EXPECT_TRUE(u.store->liste(5).isEmpty());
    const QString verboten =
        u"Keine Berechtigung: fremde Notfallkontakte pflegt nur die Personalabteilung."_s;
    EXPECT_EQ(u.meldung([&] { u.lege(5, u"X"_s); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->entfernen(vera.id); }), verboten);
    vera.name = u"Eve"_s;
    EXPECT_EQ(u.meldung([&] { u.store->aktualisieren(vera); }), verboten);
    vera.slotNr = 3;
    EXPECT_EQ(u.meldung([&] { u.store->aktualisieren(vera); }), verboten)
        << "moving it onto one's own list does not help";

    u.kreis.freigabe = true;
    u.uhr.vorspulen(5 * 60 * 1000);
    u.store->aktualisieren(vera);
    ASSERT_EQ(u.store->liste(5).size(), 1);
    EXPECT_EQ(u.store->liste(5).front().name, u"Eve"_s);
    EXPECT_EQ(u.store->liste(5).front().geaendertAm, u.uhr.jetzt());
    EXPECT_TRUE(u.store->liste(3).isEmpty());

    u.kreis.schluessel.clear();
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste(5).isEmpty());
    EXPECT_EQ(u.meldung([&] { u.lege(3, u"Y"_s); }),
              u"Notfallkontakte gibt es nur in einer Firma."_s);
}

// Stored values the system does not know read as their defaults; a row without a readable
// time fails the load with its reason instead of showing invented values.
TEST(NotfallkontaktStore, GespeicherteWerteLesen)
{
    NotfallUmgebung u;
    const Notfallkontakt k = u.lege(3, u""_s);
    u.db->ausfuehren(u"UPDATE notfallkontakte SET beziehung = 'onkel'"_s);
    EXPECT_EQ(u.neu()->liste(3).front().beziehung, NotfallBeziehung::sonstiges);
    EXPECT_EQ(notfall::label(u.neu()->liste(3).front().beziehung), u"Sonstiges"_s);

    QVariantMap zeile = personalArt(std::type_identity<Notfallkontakt>()).alsZeile(k);
    zeile.remove(u"slot_nr"_s);
    zeile.remove(u"prioritaet"_s);
    const Notfallkontakt ohne =
        personalArt(std::type_identity<Notfallkontakt>()).ausZeile(zeile, notfallZone);
    EXPECT_EQ(ohne.slotNr, 0);
    EXPECT_EQ(ohne.prioritaet, 1);

    u.db->ausfuehren(u"UPDATE notfallkontakte SET erstellt_iso = 'gestern'"_s);
    const auto kaputt = u.neu();
    ASSERT_TRUE(kaputt->ladeFehler());
    EXPECT_TRUE(kaputt->ladeFehler()->contains(k.id));
    EXPECT_TRUE(kaputt->liste(3).isEmpty());
}

// A staff file of the version before emergency contacts gains their table and keeps its rows.
TEST(NotfallkontaktStore, AlteDateiBekommtDieTabelle)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"personal.db"_s);
    {
        DatenbankSchema alt = personaldb::schema();
        alt.version = 5;
        for (int v = 6; v <= personaldb::schemaVersion; ++v)
            alt.schritte.remove(v);
        const auto voll = alt.anlegen;
        alt.anlegen = [voll](Datenbank &db) {
            voll(db);
            db.ausfuehren(u"DROP TABLE notfallkontakte"_s);
            db.ausfuehren(u"INSERT INTO einsatz_termine (id, lizenz_schluessel, beginn_iso, "
                          "ende_iso, erstellt_iso, geaendert_iso) VALUES ('t1', 'K', "
                          "'2026-05-04T07:00:00Z', '2026-05-04T15:00:00Z', "
                          "'2026-05-01T07:00:00Z', '2026-05-01T07:00:00Z')"_s);
        };
        auto db = Datenbank::oeffne(pfad, alt);
        ASSERT_FALSE(db->hatTabelle(u"notfallkontakte"_s));
    }
    auto db = Datenbank::oeffne(pfad, personaldb::schema());
    EXPECT_EQ(db->version(), personaldb::schemaVersion);
    EXPECT_TRUE(db->hatTabelle(u"notfallkontakte"_s));
    EXPECT_TRUE(db->eine(u"SELECT 1 FROM einsatz_termine WHERE id = 't1'"_s));
}

} // namespace notfallstoretest
