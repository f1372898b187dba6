#include "provider/arbeitszeit/EinsatzTermineStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace termintest {

const QTimeZone terminZone("Europe/Berlin");

QDateTime um(QDate tag, int stunde, int minute = 0)
{
    return QDateTime(tag, QTime(stunde, minute), terminZone);
}

// The dispatcher (u1) may plan; Max (u2, member number 3) may not.
class TerminKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"u1"_s;
    QString schluessel = u"K"_s;
    bool planen = true;
    std::optional<MitgliedsEintrag> eintrag;

    QString uid() const override { return uidWert; }
    QString email() const override { return {}; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return eintrag; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return false; }
    bool darf(Modul modul, Recht recht) const override
    {
        // every member of the module sees the plan, as the fitter's template has it
        return modul == Modul::personalEinsatzplan
            && ((recht == Recht::anlegen && planen) || recht == Recht::ansehen);
    }
    void alsMax()
    {
        uidWert = u"u2"_s;
        planen = false;
        MitgliedsEintrag m;
        m.slotNr = 3;
        m.email = u"max@x.de"_s;
        eintrag = m;
        emit geaendert();
    }
};

struct TerminUmgebung
{
    TerminUmgebung()
        : uhr(QDateTime(QDate(2026, 3, 10), QTime(9, 0), terminZone))
    {
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"u1"_s, u"dispo@x.de"_s));
        db = Datenbank::oeffne(ordner.filePath(u"torvalumen_personal.db"_s), personaldb::schema());
        store = neu();
    }
    std::unique_ptr<EinsatzTermineStore> neu()
    {
        return std::make_unique<EinsatzTermineStore>(
            PersonalGrundlage {*db, dokumente, &anmeldung, kreis, uhr, terminZone});
    }
    EinsatzTermin lege(const QDateTime &von, const QDateTime &bis, QList<int> nummern = {3})
    {
        EinsatzTermineStore::Eingabe e;
        e.titel = u"Montage"_s;
        e.beginn = von;
        e.ende = bis;
        e.slotIds = nummern;
        return store->anlegen(e);
    }
    QString meldung(const std::function<void()> &schritt) { return fehlerMeldung(schritt); }

    QTemporaryDir ordner;
    TestUhr uhr;
    ProtokollDokumente dokumente;
    FakeAnmeldung anmeldung;
    TerminKreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<EinsatzTermineStore> store;
};

// The company's copy that the fitters' devices read: every field under its name, the member
// numbers and tasks as lists, the times as instants in UTC, a removed project as null and a
// customer only when there is one.
TEST(EinsatzTermineStore, KopieTraegtJedesFeldUnterSeinemNamen)
{
    TerminUmgebung u;
    EinsatzTermineStore::Eingabe e;
    e.titel = u"Zählerschrank"_s;
    e.ortText = u"Hauptstraße 1"_s;
    e.beginn = QDateTime(QDate(2026, 3, 11), QTime(8, 0), terminZone);
    e.ende = QDateTime(QDate(2026, 3, 11), QTime(12, 0), terminZone);
    e.ganztaegig = true;
    e.slotIds = {3, 5};
    e.projektId = u"p1"_s;
    e.projektName = u"Halle Nord"_s;
    e.aufgabenText = u"Zähler setzen"_s;
    e.notiz = u"Schlüssel beim Hausmeister"_s;
    const EinsatzTermin t = u.store->anlegen(e);
    QCoreApplication::processEvents();
    const QString pfad = u"lizenzen/K/hr_einsatz_termine/"_s + t.id;
    CloudMap erwartet {{u"id"_s, t.id},
                       {u"lizenzSchluessel"_s, u"K"_s},
                       {u"titel"_s, u"Zählerschrank"_s},
                       {u"ortText"_s, u"Hauptstraße 1"_s},
                       {u"beginn"_s, u"2026-03-11T07:00:00.000Z"_s},
                       {u"ende"_s, u"2026-03-11T11:00:00.000Z"_s},
                       {u"ganztaegig"_s, true},
                       {u"slotIds"_s, CloudListe {CloudWert(3), CloudWert(5)}},
                       {u"projektId"_s, u"p1"_s},
                       {u"projektName"_s, u"Halle Nord"_s},
                       {u"kundeName"_s, u""_s},
                       {u"todoIds"_s, CloudListe {}},
                       {u"aufgabenText"_s, u"Zähler setzen"_s},
                       {u"status"_s, u"geplant"_s},
                       {u"farbeHex"_s, t.farbeHex},
                       {u"erstelltVonUid"_s, u"u1"_s},
                       {u"notiz"_s, u"Schlüssel beim Hausmeister"_s},
                       {u"erstelltAm"_s, u"2026-03-10T08:00:00.000Z"_s},
                       {u"geaendertAm"_s, u"2026-03-10T08:00:00.000Z"_s}};
    EXPECT_EQ(u.dokumente.daten(pfad), erwartet);

    EinsatzTermin ohne = t;
    ohne.projektId.reset();
    ohne.ganztaegig = false;
    u.uhr.vorspulen(60'000);
    u.store->aktualisieren(ohne);
    QCoreApplication::processEvents();
    erwartet[u"projektId"_s] = nullptr;
    erwartet[u"projektName"_s] = u""_s;
    erwartet[u"ganztaegig"_s] = false;
    erwartet[u"geaendertAm"_s] = u"2026-03-10T08:01:00.000Z"_s;
    EXPECT_EQ(u.dokumente.daten(pfad), erwartet);
}

// A week from Monday 00:00 to the next Monday 00:00 holds what overlaps it, both bounds
// strict; a day runs from midnight to midnight also on the day the clocks go forward.
TEST(EinsatzTermineStore, ZeitraumUndTagStrengBegrenzt)
{
    TerminUmgebung u;
    const QDate montag(2026, 3, 23);
    const QDate naechsterMontag(2026, 3, 30);
    struct Fall
    {
        QDateTime von;
        QDateTime bis;
        bool inWoche;
    };
    const Fall faelle[] = {
        {um(QDate(2026, 3, 29), 23), um(naechsterMontag, 0), true},
        {um(naechsterMontag, 0), um(naechsterMontag, 8), false},
        {um(QDate(2026, 3, 22), 20), um(montag, 2), true},
        {um(QDate(2026, 3, 22), 20), um(montag, 0), false},
    };
    const TerminZeitraum woche {um(montag, 0), um(naechsterMontag, 0)};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.von.toString(Qt::ISODate).toStdString());
        const EinsatzTermin t = u.lege(f.von, f.bis);
        EXPECT_EQ(u.store->imZeitraum(woche).contains(t), f.inWoche);
    }
    // 29 March 2026 has 23 hours in Berlin
    EinsatzTermin spaet;
    spaet.beginn = um(QDate(2026, 3, 29), 23, 15);
    spaet.ende = um(QDate(2026, 3, 29), 23, 45);
    EXPECT_TRUE(spaet.betrifftTag(QDate(2026, 3, 29), terminZone));
    EXPECT_FALSE(spaet.betrifftTag(QDate(2026, 3, 30), terminZone));

    // yesterday 22:00 to today 06:00 concerns today; one ending at 00:00 today does not
    const EinsatzTermin nacht = u.lege(um(QDate(2026, 3, 9), 22), um(QDate(2026, 3, 10), 6));
    const EinsatzTermin bisMitternacht =
        u.lege(um(QDate(2026, 3, 9), 20), um(QDate(2026, 3, 10), 0));
    const auto heute = u.store->heuteFuerSlot(3);
    EXPECT_TRUE(heute.contains(nacht));
    EXPECT_FALSE(heute.contains(bisMitternacht));
    EXPECT_TRUE(u.store->heuteFuerSlot(4).isEmpty());
}

// What planning stores: a blank title as "Termin", the row a restart reads, the mirror's copy
// without a project key when there is none; a cancelled row stays in the list but in no
// derived one; a deleted one is gone from the file and the mirror, also on the next load.
TEST(EinsatzTermineStore, AnlegenAendernLoeschen)
{
    TerminUmgebung u;
    EinsatzTermineStore::Eingabe e;
    e.titel = u"   "_s;
    e.beginn = um(QDate(2026, 3, 11), 9);
    e.ende = um(QDate(2026, 3, 11), 16);
    e.slotIds = {3, 5};
    e.projektId = u"p1"_s;
    e.projektName = u"Halle Nord"_s;
    const EinsatzTermin t = u.store->anlegen(e);
    EXPECT_EQ(t.titel, u"Termin"_s);
    EXPECT_EQ(t.erstelltVonUid, u"u1"_s);
    EXPECT_EQ(t.status, TerminStatus::geplant);
    ASSERT_EQ(u.neu()->liste().size(), 1);
    EXPECT_EQ(u.neu()->liste().front(), t);
    QCoreApplication::processEvents();
    auto kopie = u.dokumente.daten(u"lizenzen/K/hr_einsatz_termine/"_s + t.id);
    ASSERT_TRUE(kopie);
    EXPECT_EQ(kopie->value(u"projektId"_s), CloudWert(u"p1"_s));

    EinsatzTermin geaendert = t;
    geaendert.titel = u"  "_s;
    geaendert.projektId.reset();
    geaendert.projektName = u"bleibt nicht"_s;
    u.uhr.vorspulen(60000);
    u.store->aktualisieren(geaendert);
    const EinsatzTermin gelesen = u.neu()->liste().front();
    EXPECT_EQ(gelesen.titel, u"Termin"_s);
    EXPECT_FALSE(gelesen.projektId);
    EXPECT_EQ(gelesen.projektName, u""_s);
    EXPECT_GT(gelesen.geaendertAm, t.geaendertAm);
    QCoreApplication::processEvents();
    kopie = u.dokumente.daten(u"lizenzen/K/hr_einsatz_termine/"_s + t.id);
    EXPECT_TRUE(kopie->value(u"projektId"_s).istNull()) << "the mirror forgets the project too";

    u.db->ausfuehren(u"UPDATE einsatz_termine SET status = 'abgesagt'"_s);
    u.store->laden();
    EXPECT_EQ(u.store->liste().size(), 1);
    EXPECT_TRUE(u.store->fuerSlot(3).isEmpty());
    EXPECT_TRUE(
        u.store->imZeitraum({um(QDate(2026, 3, 9), 0), um(QDate(2026, 3, 16), 0)}).isEmpty());

    const auto zeile = u.db->eine(u"SELECT * FROM einsatz_termine"_s);
    u.store->loeschen(t.id);
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.store->liste().isEmpty());
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_einsatz_termine/"_s + t.id));
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_einsatz_termine_tombstones/"_s + t.id));
    QStringList spalten;
    QVariantList werte;
    for (auto it = zeile->cbegin(); it != zeile->cend(); ++it) {
        spalten << it.key();
        werte << it.value();
    }
    u.db->ausfuehren(u"INSERT INTO einsatz_termine ("_s + spalten.join(u", "_s) + u") VALUES ("_s
                         + QStringList(spalten.size(), u"?"_s).join(u", "_s) + u")"_s,
                     werte);
    u.store->laden();
    EXPECT_TRUE(u.store->liste().isEmpty()) << "deleted stays deleted in this run";
}

// Planning needs the right; an assigned member confirms his own planned appointment only.
// Without a company the user keeps what he planned himself.
TEST(EinsatzTermineStore, RechteUndBestaetigen)
{
    TerminUmgebung u;
    const EinsatzTermin seiner = u.lege(um(QDate(2026, 3, 11), 9), um(QDate(2026, 3, 11), 12));
    const EinsatzTermin fremd = u.lege(um(QDate(2026, 3, 12), 9), um(QDate(2026, 3, 12), 12), {5});
    u.kreis.alsMax();
    const QString keinRecht =
        u"Keine Berechtigung: Termine plant nur, wer im Einsatzplan anlegen darf."_s;
    EXPECT_EQ(u.meldung([&] { u.lege(um(QDate(2026, 3, 13), 9), um(QDate(2026, 3, 13), 10)); }),
              keinRecht);
    EXPECT_EQ(u.meldung([&] { u.store->loeschen(seiner.id); }), keinRecht);
    EXPECT_EQ(u.meldung([&] { u.store->bestaetigen(fremd.id); }),
              u"Bestätigen kann nur, wer dem Termin zugewiesen ist."_s);
    u.store->bestaetigen(seiner.id);
    EXPECT_EQ(u.neu()->liste().front().status, TerminStatus::bestaetigt);
    EXPECT_EQ(u.store->liste().size(), 2);

    // without a company only what the user made without one, kept across a restart
    u.kreis.schluessel.clear();
    u.kreis.uidWert = u"u1"_s;
    u.kreis.planen = true;
    emit u.kreis.geaendert();
    EXPECT_TRUE(u.store->liste().isEmpty());
    const EinsatzTermin eigener = u.lege(um(QDate(2026, 3, 13), 9), um(QDate(2026, 3, 13), 10));
    EXPECT_EQ(eigener.lizenzSchluessel, u""_s);
    ASSERT_EQ(u.neu()->liste().size(), 1);
    EXPECT_EQ(u.neu()->liste().front().id, eigener.id);
}

// The office plans on its computer, the fitter's device takes the appointment in with its next
// round and his confirmation goes back: the plan is read by everybody it sends somewhere, not
// only by who may plan.
TEST(EinsatzTermineStore, PlanErreichtDenMonteurUndSeineBestaetigungDasBuero)
{
    TerminUmgebung buero;
    QTemporaryDir ordner;
    auto db = Datenbank::oeffne(ordner.filePath(u"torvalumen_personal.db"_s), personaldb::schema());
    TerminKreis maxKreis;
    maxKreis.alsMax();
    FakeAnmeldung maxAnmeldung;
    maxAnmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"u2"_s, u"max@x.de"_s));
    EinsatzTermineStore max(
        PersonalGrundlage {*db, buero.dokumente, &maxAnmeldung, maxKreis, buero.uhr, terminZone});
    ASSERT_TRUE(max.liste().isEmpty());

    const EinsatzTermin t = buero.lege(um(QDate(2026, 3, 11), 9), um(QDate(2026, 3, 11), 12), {3});
    // the office's push is not waited for either: the fitter's rounds take it once it is there
    for (int runde = 0; runde < 200 && max.liste().isEmpty(); ++runde) {
        QCoreApplication::processEvents();
        cloudtest::warte(max.synchronisiere());
    }
    ASSERT_EQ(max.liste().size(), 1);
    EXPECT_EQ(max.liste().front().id, t.id);
    EXPECT_EQ(max.liste().front().beginn, t.beginn);

    buero.uhr.vorspulen(60 * 1000);
    max.bestaetigen(t.id);
    // the confirmation goes up without being waited for: the office's rounds take it once there
    for (int runde = 0;
         runde < 200 && buero.store->liste().front().status != TerminStatus::bestaetigt;
         ++runde) {
        QCoreApplication::processEvents();
        cloudtest::warte(buero.store->synchronisiere());
    }
    EXPECT_EQ(buero.store->liste().front().status, TerminStatus::bestaetigt);
    EXPECT_EQ(buero.neu()->liste().front().status, TerminStatus::bestaetigt);
}

// Damaged list columns give no members rather than wrong ones; numbers are cut to whole ones,
// and an unknown status reads as planned.
TEST(EinsatzTermineStore, ZeilenNachsichtig)
{
    const struct
    {
        QString text;
        QList<int> nummern;
    } faelle[] = {
        {u"[3.9, 1]"_s, {3, 1}},
        {u"kein json"_s, {}},
        {u"{\"a\": 1}"_s, {}},
        {u"[1, \"2\"]"_s, {}},
        {u""_s, {}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(einsatz::slotIdsAus(f.text), f.nummern) << f.text.toStdString();
    EXPECT_EQ(einsatz::todoIdsAus(u"[\"a\", 7]"_s), (QStringList {u"a"_s, u"7"_s}));
    EXPECT_EQ(einsatz::statusVon(u"Bestaetigt"_s), TerminStatus::geplant);
    EXPECT_EQ(einsatz::statusVon(u"abgesagt"_s), TerminStatus::abgesagt);
}

} // namespace termintest
