#include "provider/arbeitszeit/MitarbeitergespraechStore.h"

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

namespace gespraechstoretest {

const QTimeZone zone("Europe/Berlin");

QDateTime um(int j, int m, int t, int h = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, 0), zone);
}

// HR (u-hr) signed in with the approval right unless the test takes it.
class HrKreis final : public Mitarbeiterkreis
{
public:
    QString schluessel = u"K"_s;
    QString emailWert = u"hr@lichtbau.de"_s;
    bool freigabe = true;

    QString uid() const override { return u"u-hr"_s; }
    QString email() const override { return emailWert; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return freigabe; }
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
    std::unique_ptr<MitarbeitergespraechStore> neu()
    {
        return std::make_unique<MitarbeitergespraechStore>(
            PersonalGrundlage {*db, dokumente, &anmeldung, kreis, uhr, zone});
    }
    Mitarbeitergespraech lege(int slot, const QDateTime &datum)
    {
        return store->hinzufuegen(slot, datum, GespraechsTyp::jahresgespraech, u"vera@x.de"_s);
    }
    int zeilen(const QString &tabelle)
    {
        return db->eine(u"SELECT count(*) AS n FROM "_s + tabelle)->value(u"n"_s).toInt();
    }
    QString meldung(const std::function<void()> &schritt) { return fehlerMeldung(schritt); }

    QTemporaryDir ordner;
    TestUhr uhr;
    ProtokollDokumente dokumente;
    FakeAnmeldung anmeldung;
    HrKreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<MitarbeitergespraechStore> store;
};

// A talk is recorded by the signed-in user, listed latest date first, mirrored in its row
// form; a change writes it in place with a new change time, so its goals stay, and the next
// start reads it as stored; a follow-up date once set is replaced, never removed.
TEST(MitarbeitergespraechStore, AnlegenAendernUndLesen)
{
    Umgebung u;
    const Mitarbeitergespraech alt = u.lege(3, um(2025, 3, 1));
    Mitarbeitergespraech neu = u.lege(3, um(2026, 4, 1, 14));
    u.lege(5, um(2026, 4, 2));
    EXPECT_EQ(neu.gefuehrtVon, u"hr@lichtbau.de"_s);
    EXPECT_EQ(neu.mitarbeiterUid, u"vera@x.de"_s);
    EXPECT_EQ(neu.erstelltAm, u.uhr.jetzt());
    ASSERT_EQ(u.store->liste(3).size(), 2);
    EXPECT_EQ(u.store->liste(3).front().id, neu.id);
    u.store->zielHinzufuegen(neu.id, u"  Meisterkurs "_s, u" bis Herbst "_s, um(2026, 9, 30));

    u.uhr.vorspulen(60 * 1000);
    neu.inhalt = u"Gut gelaufen"_s;
    neu.naechsteRunde = um(2026, 10, 1);
    neu.fuerMitarbeiterSichtbar = true;
    neu.typ = GespraechsTyp::konflikt; // not a field that changes
    u.store->aktualisieren(neu);
    neu.naechsteRunde.reset();
    u.store->aktualisieren(neu);
    const Mitarbeitergespraech gelesen = u.neu()->liste(3).front();
    EXPECT_EQ(gelesen.inhalt, u"Gut gelaufen"_s);
    EXPECT_EQ(gelesen.naechsteRunde, um(2026, 10, 1)) << "kept, not removed";
    EXPECT_TRUE(gelesen.fuerMitarbeiterSichtbar);
    EXPECT_EQ(gelesen.typ, GespraechsTyp::jahresgespraech);
    EXPECT_EQ(gelesen.geaendertAm, u.uhr.jetzt());
    EXPECT_EQ(gelesen, u.store->liste(3).front());
    const QList<Zielvereinbarung> ziele = u.neu()->ziele(neu.id);
    ASSERT_EQ(ziele.size(), 1) << "the goal survives the talk's rewrite";
    EXPECT_EQ(ziele.front().titel, u"Meisterkurs"_s);
    EXPECT_EQ(ziele.front().beschreibung, u"bis Herbst"_s);
    EXPECT_EQ(ziele.front().status, ZielStatus::offen);

    QCoreApplication::processEvents();
    const auto doc = u.dokumente.daten(u"lizenzen/K/hr_gespraeche/"_s + neu.id);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->value(u"fuer_mitarbeiter_sichtbar"_s), CloudWert(1));
    EXPECT_EQ(doc->value(u"typ"_s), CloudWert(u"jahresgespraech"_s));
    EXPECT_EQ(doc->value(u"naechste_runde_iso"_s), CloudWert(u"2026-09-30T22:00:00.000Z"_s));
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_ziele/"_s + ziele.front().id));

    u.kreis.emailWert.clear();
    EXPECT_EQ(u.lege(3, um(2026, 1, 1)).gefuehrtVon, u"Admin"_s);
    EXPECT_TRUE(u.neu()->gespraech(alt.id));
}

// Goals move through any status, the oldest first; deleting a talk with three goals removes
// four rows in one go and erases all four copies in the mirror; opening writes nothing.
TEST(MitarbeitergespraechStore, ZieleUndLoeschen)
{
    Umgebung u;
    const Mitarbeitergespraech g = u.lege(3, um(2026, 4, 1));
    const Mitarbeitergespraech anderes = u.lege(3, um(2026, 4, 2));
    QStringList ids;
    for (const char *titel : {"A", "B", "C"}) {
        ids << u.store->zielHinzufuegen(g.id, QString::fromLatin1(titel), {}, std::nullopt).id;
        u.uhr.vorspulen(1000);
    }
    u.store->zielHinzufuegen(anderes.id, u"D"_s, {}, std::nullopt);
    EXPECT_EQ(u.meldung([&] { u.store->zielHinzufuegen(g.id, u"  "_s, {}, std::nullopt); }),
              u"Ein Ziel braucht einen Titel."_s);
    u.store->zielStatusSetzen(ids[1], ZielStatus::erreicht);
    u.store->zielStatusSetzen(ids[1], ZielStatus::offen);
    u.store->zielStatusSetzen(ids[2], ZielStatus::nichtErreicht);
    QStringList titel;
    for (const Zielvereinbarung &z : u.neu()->ziele(g.id))
        titel << z.titel + u':' + ziel::name(z.status);
    EXPECT_EQ(titel, (QStringList {u"A:offen"_s, u"B:offen"_s, u"C:nichtErreicht"_s}));

    u.store->zielEntfernen(ids[0]);
    EXPECT_EQ(u.zeilen(u"mitarbeiter_ziele"_s), 3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_ziele/"_s + ids[0]));

    u.store->entfernen(g.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(u.zeilen(u"mitarbeiter_gespraeche"_s), 1);
    EXPECT_EQ(u.zeilen(u"mitarbeiter_ziele"_s), 1) << "only the other talk's goal";
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_gespraeche/"_s + g.id));
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_gespraeche_tombstones/"_s + g.id));
    for (const QString &id : ids.mid(1)) {
        EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_ziele/"_s + id));
        EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_ziele_tombstones/"_s + id));
    }
    EXPECT_TRUE(u.store->ziele(g.id).isEmpty());

    u.dokumente.protokollLeeren();
    (void)u.neu();
    QCoreApplication::processEvents();
    // opening reads what other computers wrote, and writes nothing
    for (const QString &zeile : u.dokumente.protokoll())
        EXPECT_TRUE(zeile.startsWith(u"abfrage"_s))
            << "opening writes nothing: " << zeile.toStdString();
}

// Talks are HR's: without the approval right none are shown and nothing changes; another
// company's talks and their goals are never loaded; without a company nothing is stored.
TEST(MitarbeitergespraechStore, NurMitHrRechtUndNurDieEigeneFirma)
{
    Umgebung u;
    const Mitarbeitergespraech g = u.lege(3, um(2026, 4, 1));
    const Zielvereinbarung z = u.store->zielHinzufuegen(g.id, u"Z"_s, {}, std::nullopt);
    u.kreis.freigabe = false;
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste(3).isEmpty());
    EXPECT_TRUE(u.store->ziele(g.id).isEmpty());
    const QString verboten =
        u"Keine Berechtigung: Mitarbeitergespräche führt nur die Personalabteilung."_s;
    EXPECT_EQ(u.meldung([&] { u.lege(3, um(2026, 4, 1)); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->aktualisieren(g); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->entfernen(g.id); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->zielStatusSetzen(z.id, ZielStatus::erreicht); }), verboten);
    EXPECT_EQ(u.meldung([&] { u.store->zielEntfernen(z.id); }), verboten);
    EXPECT_EQ(u.zeilen(u"mitarbeiter_ziele"_s), 1);

    u.kreis.freigabe = true;
    u.kreis.schluessel = u"L"_s;
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste(3).isEmpty());
    EXPECT_TRUE(u.store->ziele(g.id).isEmpty());
    EXPECT_EQ(u.meldung([&] { u.store->zielHinzufuegen(g.id, u"X"_s, {}, std::nullopt); }),
              u"Das Gespräch gibt es nicht mehr."_s)
        << "no goal on another company's talk";

    u.kreis.schluessel.clear();
    emit u.kreis.geaendert();
    EXPECT_EQ(u.meldung([&] { u.lege(3, um(2026, 4, 1)); }),
              u"Mitarbeitergespräche gibt es nur in einer Firma."_s);
}

// Stored values the system does not know read as their defaults; only 1 releases a talk; a
// talk without a readable date fails the load with its reason.
TEST(MitarbeitergespraechStore, GespeicherteWerteLesen)
{
    Umgebung u;
    const Mitarbeitergespraech g = u.lege(3, um(2026, 4, 1));
    const Zielvereinbarung z = u.store->zielHinzufuegen(g.id, u"Z"_s, {}, std::nullopt);
    u.db->ausfuehren(u"UPDATE mitarbeiter_gespraeche SET typ = 'kaffee', "
                     "fuer_mitarbeiter_sichtbar = 2, naechste_runde_iso = 'irgendwann'"_s);
    u.db->ausfuehren(u"UPDATE mitarbeiter_ziele SET status = 'vielleicht', "
                     "faelligkeit_iso = 'nie'"_s);
    const auto s = u.neu();
    const Mitarbeitergespraech gelesen = s->liste(3).front();
    EXPECT_EQ(gelesen.typ, GespraechsTyp::sonstiges);
    EXPECT_FALSE(gelesen.fuerMitarbeiterSichtbar);
    EXPECT_FALSE(gelesen.naechsteRunde);
    EXPECT_EQ(s->ziele(g.id).front().status, ZielStatus::offen);
    EXPECT_FALSE(s->ziele(g.id).front().faelligkeit);
    QVariantMap zeile = personalArt(std::type_identity<Mitarbeitergespraech>()).alsZeile(g);
    zeile.remove(u"slot_nr"_s);
    zeile[u"fuer_mitarbeiter_sichtbar"_s] = 1;
    EXPECT_EQ(personalArt(std::type_identity<Mitarbeitergespraech>()).ausZeile(zeile, zone).slotNr,
              0);
    EXPECT_TRUE(personalArt(std::type_identity<Mitarbeitergespraech>())
                    .ausZeile(zeile, zone)
                    .fuerMitarbeiterSichtbar);

    u.db->ausfuehren(u"UPDATE mitarbeiter_gespraeche SET datum_iso = 'Montag'"_s);
    const auto kaputt = u.neu();
    ASSERT_TRUE(kaputt->ladeFehler());
    EXPECT_TRUE(kaputt->ladeFehler()->contains(g.id));
    EXPECT_TRUE(kaputt->liste(3).isEmpty());
    EXPECT_TRUE(kaputt->ziele(z.gespraechId).isEmpty());
}

} // namespace gespraechstoretest
