#include "provider/arbeitszeit/StempelNachtragStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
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

namespace nachtragstoretest {

const QTimeZone nachtragZone("Europe/Berlin");

MitgliedsEintrag mitglied(const QString &email, double stunden)
{
    MitgliedsEintrag m;
    m.email = email;
    m.lizenzSchluessel = u"K"_s;
    m.status = u"aktiv"_s;
    m.bundesland = u"BY"_s;
    m.sollStundenProTag = stunden;
    return m;
}

// Anna (u1) works 8 hours a day, HR (uH) 6: an approval must use Anna's, never HR's.
class NachtragKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"u1"_s;
    QString emailWert = u"anna@x.de"_s;
    QString schluessel = u"K"_s;
    bool freigabe = false;
    QList<MitgliedsEintrag> liste {mitglied(u"Anna@X.de"_s, 8), mitglied(u"hr@x.de"_s, 6)};

    QString uid() const override { return uidWert; }
    QString email() const override { return emailWert; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override
    {
        for (const MitgliedsEintrag &m : liste)
            if (m.email.toLower() == emailWert && !schluessel.isEmpty())
                return m;
        return std::nullopt;
    }
    std::optional<double> profilStunden() const override { return 6; }
    bool hrFreigabe() const override { return freigabe; }
    QList<MitgliedsEintrag> mitglieder() const override
    {
        return schluessel.isEmpty() ? QList<MitgliedsEintrag> {} : liste;
    }

    void werde(const QString &uid, const QString &email, bool darf)
    {
        uidWert = uid;
        emailWert = email;
        freigabe = darf;
        emit geaendert();
    }
};

struct NachtragUmgebung
{
    NachtragUmgebung()
        : uhr(QDateTime(QDate(2026, 3, 10), QTime(9, 0), nachtragZone))
    {
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"u1"_s, u"anna@x.de"_s));
        db = Datenbank::oeffne(ordner.filePath(u"torvalumen_personal.db"_s), personaldb::schema());
        zeit = std::make_unique<ArbeitszeitStore>(*db, dokumente, kreis, uhr, nachtragZone);
        store = neu();
    }
    std::unique_ptr<StempelNachtragStore> neu()
    {
        return std::make_unique<StempelNachtragStore>(
            PersonalGrundlage {*db, dokumente, &anmeldung, kreis, uhr, nachtragZone}, *zeit);
    }
    QString meldung(const std::function<void()> &schritt) { return fehlerMeldung(schritt); }
    StempelNachtrag einreichen(QTime kommen, QTime gehen, const QString &notiz = {})
    {
        return store->einreichen(u"Handy-Akku leer"_s, tag, kommen, gehen, notiz, typ);
    }
    void alsHr() { kreis.werde(u"uH"_s, u"hr@x.de"_s, true); }
    std::optional<QVariantMap> tagZeile()
    {
        return db->eine(u"SELECT * FROM arbeitszeit_tage WHERE mitarbeiter_uid = 'u1' AND "
                        "datum = '2026-03-09'"_s);
    }
    qint64 saldoVon(const QString &uid)
    {
        const auto z = db->eine(
            u"SELECT saldo_minuten FROM arbeitszeit_konten WHERE mitarbeiter_uid = ?"_s, {uid});
        return z ? z->value(u"saldo_minuten"_s).toLongLong() : 0;
    }

    QTemporaryDir ordner;
    TestUhr uhr;
    ProtokollDokumente dokumente;
    FakeAnmeldung anmeldung;
    NachtragKreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<ArbeitszeitStore> zeit;
    std::unique_ptr<StempelNachtragStore> store;
    // Monday 9 March 2026, a working day in Bayern
    QDate tag {2026, 3, 9};
    ArbeitszeitPhaseTyp typ = ArbeitszeitPhaseTyp::buero;
};

// What filing refuses, and what it keeps: trimmed texts, the wall-clock times of the day in
// the company's zone, the row that a restart reads and the company's mirror.
TEST(StempelNachtragStore, EinreichenPrueftUndSpeichert)
{
    NachtragUmgebung u;
    EXPECT_EQ(u.meldung([&] {
        u.store->einreichen(u"  "_s, u.tag, QTime(8, 0), QTime(9, 0), {}, u.typ);
    }),
              u"Begründung ist Pflicht."_s);
    EXPECT_EQ(u.meldung([&] { u.einreichen(QTime(9, 0), QTime(8, 59)); }),
              u"Gehen-Zeit muss nach Kommen-Zeit liegen."_s);
    const StempelNachtrag null = u.store->einreichen(
        u"Handy-Akku leer"_s, u.tag.addDays(-1), QTime(8, 0), QTime(8, 0), u"   "_s, u.typ);
    EXPECT_EQ(null.dauerSekunden(), 0) << "the sheet refuses equal times, the store does not";
    EXPECT_EQ(null.notiz, u""_s);

    const StempelNachtrag a = u.einreichen(QTime(7, 30), QTime(16, 0), u" Bitte prüfen "_s);
    EXPECT_EQ(a.datum, u"2026-03-09"_s);
    EXPECT_EQ(a.mitarbeiterEmail, u"anna@x.de"_s);
    EXPECT_EQ(a.kommen, QDateTime(u.tag, QTime(7, 30), nachtragZone));
    EXPECT_EQ(a.notiz, u"Bitte prüfen"_s);
    EXPECT_EQ(a.status, StempelNachtragStatus::eingereicht);

    const auto wieder = u.neu();
    ASSERT_EQ(wieder->eigeneOffene().size(), 2);
    EXPECT_EQ(wieder->eigeneOffene().front(), a) << "newest first, read back as stored";
    QCoreApplication::processEvents();
    const auto doc = u.dokumente.daten(u"lizenzen/K/hr_stempel_nachtraege/"_s + a.id);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->value(u"mitarbeiterUid"_s), CloudWert(u"u1"_s));
    EXPECT_EQ(doc->value(u"kommen"_s), CloudWert(u"2026-03-09T06:30:00.000Z"_s));
    EXPECT_FALSE(doc->contains(u"entschiedenAm"_s));

    u.kreis.werde({}, {}, false);
    EXPECT_EQ(u.meldung([&] { u.einreichen(QTime(8, 0), QTime(9, 0)); }), u"Nicht angemeldet."_s);
}

// An approval enters the missing day closed, with the audit entry and the statutory break a
// clocked day of that length gets, and books it on the employee's own account against his own
// target; the request names the day.
TEST(StempelNachtragStore, GenehmigenLegtDenTagAnUndBucht)
{
    NachtragUmgebung u;
    const StempelNachtrag a = u.einreichen(QTime(7, 0), QTime(17, 0), u"Baustelle Nord"_s);
    u.alsHr();
    const std::optional<QString> tagId = u.store->genehmigen(a.id, u"hr@x.de"_s);
    ASSERT_TRUE(tagId);
    const StempelNachtrag entschieden = u.store->sichtbare().front();
    EXPECT_EQ(entschieden.status, StempelNachtragStatus::genehmigt);
    EXPECT_EQ(entschieden.erzeugterTagId, tagId);
    EXPECT_EQ(entschieden.entscheiderUid, u"uH"_s);
    ASSERT_TRUE(entschieden.entschiedenAm);

    const auto zeile = u.tagZeile();
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->value(u"id"_s).toString(), *tagId);
    EXPECT_EQ(zeile->value(u"abgeschlossen"_s).toInt(), 1);
    EXPECT_EQ(zeile->value(u"notiz"_s).toString(), u"Nachgetragen durch HR — Baustelle Nord"_s);
    const auto phasen =
        arbeitszeitform::phasenAus(zeile->value(u"phasen_json"_s).toByteArray(), nachtragZone);
    ASSERT_EQ(phasen.size(), 2);
    EXPECT_EQ(phasen[1].typ, ArbeitszeitPhaseTyp::pause);
    EXPECT_EQ(phasen[1].start, QDateTime(u.tag, QTime(16, 15), nachtragZone))
        << "10 hours need 45 minutes of break";
    const auto korrekturen = arbeitszeitform::korrekturenAus(
        zeile->value(u"korrekturen_json"_s).toByteArray(), nachtragZone);
    ASSERT_FALSE(korrekturen.isEmpty());
    EXPECT_EQ(korrekturen[0].feld, u"tag_nachtrag"_s);
    EXPECT_EQ(korrekturen[0].alterWert, u"(Tag fehlte)"_s);
    EXPECT_EQ(korrekturen[0].neuerWert, u"07:00–17:00 Büro"_s);
    EXPECT_EQ(korrekturen[0].begruendung,
              u"Nachtrag genehmigt durch hr@x.de. Mitarbeiter-Begründung: Handy-Akku leer"_s);
    EXPECT_EQ(korrekturen[0].durchgefuehrtVonUid, u"uH"_s);

    // net 9 h 15 min against Anna's 8 hours, on her account, not on HR's
    EXPECT_EQ(u.saldoVon(u"u1"_s), 75);
    EXPECT_EQ(u.saldoVon(u"uH"_s), 0);

    EXPECT_FALSE(u.store->genehmigen(a.id, u"hr@x.de"_s)) << "decided once";
    EXPECT_EQ(u.saldoVon(u"u1"_s), 75);
    EXPECT_FALSE(u.store->ablehnen(a.id, u"zu spät"_s, u"hr@x.de"_s));
    EXPECT_EQ(u.neu()->sichtbare().front(), entschieden);

    // the employee sees his own closed day on his clock
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    const auto eigener = u.zeit->tagVom(u.tag);
    ASSERT_TRUE(eigener);
    EXPECT_TRUE(eigener->abgeschlossen);
    ASSERT_TRUE(u.zeit->konto());
    EXPECT_EQ(u.zeit->konto()->saldoMinuten, 75);
}

// A short day has its one phase and one audit entry; without a note the day says only who
// entered it.
TEST(StempelNachtragStore, KurzerTagOhneNotiz)
{
    NachtragUmgebung u;
    u.typ = ArbeitszeitPhaseTyp::homeoffice;
    const StempelNachtrag a = u.einreichen(QTime(8, 0), QTime(12, 0));
    u.alsHr();
    ASSERT_TRUE(u.store->genehmigen(a.id, u"HR"_s));
    const auto zeile = u.tagZeile();
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->value(u"notiz"_s).toString(), u"Nachgetragen durch HR"_s);
    EXPECT_EQ(arbeitszeitform::phasenAus(zeile->value(u"phasen_json"_s).toByteArray(), nachtragZone)
                  .size(),
              1);
    const auto korrekturen = arbeitszeitform::korrekturenAus(
        zeile->value(u"korrekturen_json"_s).toByteArray(), nachtragZone);
    ASSERT_EQ(korrekturen.size(), 1);
    EXPECT_EQ(korrekturen[0].neuerWert, u"08:00–12:00 Homeoffice"_s);
    EXPECT_EQ(u.saldoVon(u"u1"_s), -240);
}

// A day the employee already has is never overwritten: the approval fails with the message,
// the request keeps waiting and nothing is booked.
TEST(StempelNachtragStore, VorhandenerTagWirdNieUeberschrieben)
{
    NachtragUmgebung u;
    const StempelNachtrag a = u.einreichen(QTime(8, 0), QTime(16, 30));
    u.db->ausfuehren(u"INSERT INTO arbeitszeit_tage (id, mitarbeiter_uid, lizenz_schluessel, "
                     "datum, notiz, erstellt_iso, geaendert_iso) VALUES ('alt', 'u1', 'K', "
                     "'2026-03-09', 'gestempelt', '2026-03-09T07:00:00Z', "
                     "'2026-03-09T07:00:00Z')"_s);
    u.alsHr();
    EXPECT_EQ(u.meldung([&] { u.store->genehmigen(a.id, u"HR"_s); }),
              u"Für 2026-03-09 existiert bereits ein Arbeitszeit-Tag des Mitarbeiters. Bitte den "
              u"vorhandenen Tag korrigieren statt einen Nachtrag zu genehmigen, um Datenverlust "
              u"zu vermeiden."_s);
    EXPECT_EQ(u.tagZeile()->value(u"id"_s).toString(), u"alt"_s);
    EXPECT_EQ(u.tagZeile()->value(u"notiz"_s).toString(), u"gestempelt"_s);
    EXPECT_EQ(u.store->offene().size(), 1);
    EXPECT_EQ(u.neu()->offene().front().status, StempelNachtragStatus::eingereicht);
    EXPECT_EQ(u.saldoVon(u"u1"_s), 0);
}

// A day holds one attendance record and an approval never replaces one: a second request for
// a day that waits, was approved or was clocked is refused when filed, so it can neither fail
// at approval nor count the hours twice. A rejected request frees the day again, and another
// employee's request is no obstacle.
TEST(StempelNachtragStore, EinTagNimmtEinenNachtrag)
{
    const QString wartet = u"Für diesen Tag wartet bereits ein Nachtrag."_s;
    const QString genehmigt = u"Für diesen Tag wurde bereits ein Nachtrag genehmigt. Ein zweiter "
                              u"würde die Stunden doppelt zählen. Bitte HR um eine Korrektur des "
                              u"vorhandenen Tages."_s;
    const QString gestempelt = u"Für diesen Tag gibt es bereits gestempelte Zeiten. Ein Nachtrag "
                               u"würde sie doppelt zählen. Bitte HR um eine Korrektur des "
                               u"vorhandenen Tages."_s;
    NachtragUmgebung u;
    const StempelNachtrag erster = u.einreichen(QTime(8, 0), QTime(12, 0));
    EXPECT_EQ(u.store->hindernis(u.tag), wartet);
    EXPECT_EQ(u.meldung([&] { u.einreichen(QTime(13, 0), QTime(17, 0)); }), wartet);
    EXPECT_EQ(u.store->eigeneOffene().size(), 1) << "the refused one is not stored";
    EXPECT_FALSE(u.store->hindernis(u.tag.addDays(-1)));

    u.kreis.werde(u"u2"_s, u"ben@x.de"_s, false);
    EXPECT_FALSE(u.store->hindernis(u.tag)) << "Anna's request does not block Ben's day";
    u.einreichen(QTime(9, 0), QTime(13, 0));

    u.alsHr();
    ASSERT_TRUE(u.store->ablehnen(erster.id, u"Falsche Zeiten"_s, u"HR"_s));
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    EXPECT_FALSE(u.store->hindernis(u.tag)) << "a rejection leaves the day free";
    const StempelNachtrag zweiter = u.einreichen(QTime(7, 0), QTime(15, 30));

    u.alsHr();
    ASSERT_TRUE(u.store->genehmigen(zweiter.id, u"HR"_s));
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    const qint64 saldo = u.saldoVon(u"u1"_s);
    EXPECT_EQ(u.meldung([&] { u.einreichen(QTime(16, 0), QTime(18, 0)); }), genehmigt);
    EXPECT_EQ(u.saldoVon(u"u1"_s), saldo);

    // today's clocked day, not closed yet
    u.zeit->kommen(ArbeitszeitPhaseTyp::buero);
    const QDate heute = u.store->heute();
    EXPECT_EQ(u.store->hindernis(heute), gestempelt);
    EXPECT_EQ(u.meldung([&] {
        u.store->einreichen(u"vergessen"_s, heute, QTime(6, 0), QTime(8, 0), {}, u.typ);
    }),
              gestempelt);
    EXPECT_EQ(u.store->eigeneOffene().size(), 0);
}

// Deciding needs approval in the time clock; a member sees only his own requests and
// withdraws only his own waiting one. A rejection needs its reason.
TEST(StempelNachtragStore, RechteUndAblehnung)
{
    NachtragUmgebung u;
    const StempelNachtrag anna = u.einreichen(QTime(8, 0), QTime(12, 0));
    u.kreis.werde(u"u2"_s, u"ben@x.de"_s, false);
    const StempelNachtrag ben = u.einreichen(QTime(9, 0), QTime(13, 0));
    ASSERT_EQ(u.store->sichtbare().size(), 1);
    EXPECT_EQ(u.store->sichtbare().front().id, ben.id);
    const QString keinRecht =
        u"Keine Berechtigung: Nachträge entscheidet nur, wer Stempelzeiten freigeben darf."_s;
    EXPECT_EQ(u.meldung([&] { u.store->genehmigen(ben.id, u"Ben"_s); }), keinRecht);
    EXPECT_EQ(u.meldung([&] { u.store->ablehnen(anna.id, u"nein"_s, u"Ben"_s); }), keinRecht);
    u.store->zurueckziehen(anna.id);
    EXPECT_TRUE(u.db->eine(u"SELECT 1 FROM stempel_nachtraege WHERE id = ?"_s, {anna.id}))
        << "another's request stays";

    u.alsHr();
    EXPECT_EQ(u.store->sichtbare().size(), 2);
    EXPECT_EQ(u.meldung([&] { u.store->ablehnen(anna.id, u"  "_s, u"HR"_s); }),
              u"Ablehnungs-Begründung ist Pflicht."_s);
    EXPECT_TRUE(u.store->ablehnen(anna.id, u" Datum schon erfasst "_s, u"hr@x.de"_s));
    StempelNachtrag abgelehnt;
    for (const StempelNachtrag &a : u.neu()->sichtbare())
        if (a.id == anna.id)
            abgelehnt = a;
    EXPECT_EQ(abgelehnt.status, StempelNachtragStatus::abgelehnt);
    EXPECT_EQ(abgelehnt.ablehnungsBegruendung, u"Datum schon erfasst"_s);
    EXPECT_FALSE(abgelehnt.erzeugterTagId);
    EXPECT_FALSE(u.tagZeile()) << "a rejection enters no day";

    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    u.store->zurueckziehen(anna.id);
    EXPECT_EQ(u.store->sichtbare().size(), 1) << "a decided request is never withdrawn";
}

// Withdrawing removes the waiting request from the file and the mirror with a tombstone, and
// an older copy that turns up again stays away for the rest of the run.
TEST(StempelNachtragStore, ZurueckziehenBleibtZurueckgezogen)
{
    NachtragUmgebung u;
    const StempelNachtrag a = u.einreichen(QTime(8, 0), QTime(12, 0));
    QCoreApplication::processEvents();
    const auto zeile = u.db->eine(u"SELECT * FROM stempel_nachtraege WHERE id = ?"_s, {a.id});
    ASSERT_TRUE(zeile);
    u.store->zurueckziehen(a.id);
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.store->sichtbare().isEmpty());
    EXPECT_FALSE(u.db->eine(u"SELECT 1 FROM stempel_nachtraege WHERE id = ?"_s, {a.id}));
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_stempel_nachtraege/"_s + a.id));
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_stempel_nachtraege_tombstones/"_s + a.id));

    QStringList spalten;
    QVariantList werte;
    for (auto it = zeile->cbegin(); it != zeile->cend(); ++it) {
        spalten << it.key();
        werte << it.value();
    }
    u.db->ausfuehren(u"INSERT INTO stempel_nachtraege ("_s + spalten.join(u", "_s) + u") VALUES ("_s
                         + QStringList(spalten.size(), u"?"_s).join(u", "_s) + u")"_s,
                     werte);
    u.store->laden();
    EXPECT_TRUE(u.store->sichtbare().isEmpty());
}

// The company's copy that approvers' and employees' devices read: every field under its
// name, the times as instants in UTC, the decision's fields only once decided.
TEST(StempelNachtragStore, KopieTraegtJedesFeldUnterSeinemNamen)
{
    NachtragUmgebung u;
    const StempelNachtrag a = u.einreichen(QTime(7, 30), QTime(16, 0), u"Bitte prüfen"_s);
    QCoreApplication::processEvents();
    const QString pfad = u"lizenzen/K/hr_stempel_nachtraege/"_s + a.id;
    CloudMap erwartet {{u"id"_s, a.id},
                       {u"mitarbeiterUid"_s, u"u1"_s},
                       {u"mitarbeiterEmail"_s, u"anna@x.de"_s},
                       {u"lizenzSchluessel"_s, u"K"_s},
                       {u"datum"_s, u"2026-03-09"_s},
                       {u"zeitzone"_s, u"Europe/Berlin"_s},
                       {u"kommen"_s, u"2026-03-09T06:30:00.000Z"_s},
                       {u"gehen"_s, u"2026-03-09T15:00:00.000Z"_s},
                       {u"phaseTyp"_s, u"buero"_s},
                       {u"begruendung"_s, u"Handy-Akku leer"_s},
                       {u"notiz"_s, u"Bitte prüfen"_s},
                       {u"status"_s, u"eingereicht"_s},
                       {u"entscheiderUid"_s, u""_s},
                       {u"entscheiderName"_s, u""_s},
                       {u"ablehnungsBegruendung"_s, u""_s},
                       {u"erstelltAm"_s, u"2026-03-10T08:00:00.000Z"_s},
                       {u"geaendertAm"_s, u"2026-03-10T08:00:00.000Z"_s}};
    EXPECT_EQ(u.dokumente.daten(pfad), erwartet);

    u.alsHr();
    u.uhr.vorspulen(3'600'000);
    const std::optional<QString> tagId = u.store->genehmigen(a.id, u"Hanna Rat"_s);
    ASSERT_TRUE(tagId);
    QCoreApplication::processEvents();
    erwartet[u"status"_s] = u"genehmigt"_s;
    erwartet[u"entscheiderUid"_s] = u"uH"_s;
    erwartet[u"entscheiderName"_s] = u"Hanna Rat"_s;
    erwartet[u"entschiedenAm"_s] = u"2026-03-10T09:00:00.000Z"_s;
    erwartet[u"erzeugterTagId"_s] = *tagId;
    erwartet[u"geaendertAm"_s] = u"2026-03-10T09:00:00.000Z"_s;
    EXPECT_EQ(u.dokumente.daten(pfad), erwartet);
}

// A withdrawal made while the mirror could not be reached is kept in the file: after a new
// start the copy left behind does not bring the request back to the employee (nor on to an
// approver), the next round erases it there, and the file forgets the withdrawal only once a
// round over all of the company's copies finds it gone.
TEST(StempelNachtragStore, ZurueckziehenOhneNetzUeberstehtDenNeustart)
{
    NachtragUmgebung u;
    const StempelNachtrag a = u.einreichen(QTime(8, 0), QTime(12, 0));
    QCoreApplication::processEvents();
    const QString kopie = u"lizenzen/K/hr_stempel_nachtraege/"_s + a.id;
    ASSERT_TRUE(u.dokumente.daten(kopie));
    u.dokumente.stoerung = [](const QString &zeile) -> std::optional<CloudFehler> {
        if (zeile.startsWith(u"setze"_s) || zeile.startsWith(u"loesche"_s))
            return CloudFehler(u"unavailable"_s, u"offline"_s);
        return std::nullopt;
    };
    u.store->zurueckziehen(a.id);
    QCoreApplication::processEvents();
    ASSERT_TRUE(u.dokumente.daten(kopie)) << "the delete did not go through";
    EXPECT_TRUE(u.db->grabsteine(u"stempel_nachtraege"_s).contains(a.id));

    u.dokumente.stoerung = {};
    u.store = u.neu();
    cloudtest::warte(u.store->synchronisiere());
    QCoreApplication::processEvents();
    EXPECT_TRUE(u.store->sichtbare().isEmpty());
    EXPECT_FALSE(u.db->eine(u"SELECT 1 FROM stempel_nachtraege WHERE id = ?"_s, {a.id}));
    EXPECT_FALSE(u.dokumente.daten(kopie)) << "the copy left behind is erased";
    EXPECT_TRUE(u.dokumente.daten(u"lizenzen/K/hr_stempel_nachtraege_tombstones/"_s + a.id));

    // another employee's round on this computer reads only his own copies: it cannot tell
    // that the withdrawal went through, and a copy of it would still stay away
    u.kreis.werde(u"u2"_s, u"ben@x.de"_s, false);
    cloudtest::warte(u.store->synchronisiere());
    EXPECT_TRUE(u.db->grabsteine(u"stempel_nachtraege"_s).contains(a.id));
    u.alsHr();
    cloudtest::warte(u.store->synchronisiere());
    EXPECT_FALSE(u.db->grabsteine(u"stempel_nachtraege"_s).contains(a.id))
        << "the file forgets the withdrawal once a round over all copies no longer finds it";
}

// Without a company the own requests stay in the file only; a damaged kind or status reads
// as its default.
TEST(StempelNachtragStore, OhneFirmaUndUnbekannteWerte)
{
    NachtragUmgebung u;
    u.kreis.schluessel.clear();
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    u.dokumente.protokollLeeren();
    const StempelNachtrag a = u.einreichen(QTime(8, 0), QTime(12, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(a.lizenzSchluessel, u""_s);
    EXPECT_TRUE(u.dokumente.protokoll().isEmpty()) << "nothing goes to a mirror";
    EXPECT_EQ(u.neu()->sichtbare().size(), 1);

    u.db->ausfuehren(u"UPDATE stempel_nachtraege SET phase_typ = 'mond', status = 'x'"_s);
    const StempelNachtrag gelesen = u.neu()->sichtbare().front();
    EXPECT_EQ(gelesen.phaseTyp, ArbeitszeitPhaseTyp::buero);
    EXPECT_EQ(gelesen.status, StempelNachtragStatus::eingereicht);
}

// A staff file of the version before correction requests gains their table and keeps its
// days.
TEST(StempelNachtragStore, AlteDateiBekommtDieTabelle)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"torvalumen_personal.db"_s);
    {
        DatenbankSchema alt = personaldb::schema();
        alt.version = 3;
        alt.schritte.remove(4);
        alt.anlegen = [](Datenbank &db) {
            db.ausfuehren(u"CREATE TABLE arbeitszeit_tage (id TEXT PRIMARY KEY, "
                          "mitarbeiter_uid TEXT NOT NULL, datum TEXT NOT NULL)"_s);
            db.ausfuehren(u"INSERT INTO arbeitszeit_tage VALUES ('t1', 'u1', '2025-12-01')"_s);
        };
        auto db = Datenbank::oeffne(pfad, alt);
        ASSERT_FALSE(db->hatTabelle(u"stempel_nachtraege"_s));
    }
    auto db = Datenbank::oeffne(pfad, personaldb::schema());
    EXPECT_EQ(db->version(), personaldb::schemaVersion);
    EXPECT_TRUE(db->hatTabelle(u"stempel_nachtraege"_s));
    EXPECT_TRUE(db->eine(u"SELECT 1 FROM arbeitszeit_tage WHERE id = 't1'"_s));
}

} // namespace nachtragstoretest
