#include "provider/arbeitszeit/UrlaubStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace urlaubstoretest {

const QTimeZone urlaubZone("Europe/Berlin");

MitgliedsEintrag mitglied(const QString &email, const QString &land)
{
    MitgliedsEintrag m;
    m.email = email;
    m.lizenzSchluessel = u"K"_s;
    m.status = u"aktiv"_s;
    m.bundesland = land;
    return m;
}

// Anna (u1) works in Bayern; Ben in Sachsen; HR (uH) has no member record of his own here.
class UrlaubKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"u1"_s;
    QString emailWert = u"anna@x.de"_s;
    QString schluessel = u"K"_s;
    bool freigabe = false;
    std::optional<int> profilAnspruch = 30;
    QList<MitgliedsEintrag> liste {mitglied(u"Anna@X.de"_s, u"BY"_s),
                                   mitglied(u"ben@x.de"_s, u"SN"_s)};

    // false while the member records are not known (loading, a sign-out under way)
    bool bekannt = true;

    QString uid() const override { return uidWert; }
    QString email() const override { return emailWert; }
    QString lizenzSchluessel() const override { return schluessel; }
    bool eigenerEintragBekannt() const override { return bekannt; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override
    {
        if (schluessel.isEmpty() || !bekannt)
            return std::nullopt;
        for (const MitgliedsEintrag &m : liste)
            if (m.email.toLower() == emailWert)
                return m;
        return std::nullopt;
    }
    std::optional<double> profilStunden() const override { return 6; }
    bool hrFreigabe() const override { return false; }
    bool urlaubFreigabe() const override { return freigabe; }
    std::optional<int> profilUrlaubsanspruch() const override { return profilAnspruch; }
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

struct UrlaubUmgebung
{
    UrlaubUmgebung()
        : uhr(QDateTime(QDate(2026, 1, 2), QTime(9, 0), urlaubZone))
    {
        db = Datenbank::oeffne(ordner.filePath(u"torvalumen_personal.db"_s), personaldb::schema());
        zeit = std::make_unique<ArbeitszeitStore>(*db, dokumente, kreis, uhr, urlaubZone);
        store = std::make_unique<UrlaubStore>(
            PersonalGrundlage {*db, dokumente, nullptr, kreis, uhr, urlaubZone}, *zeit);
    }
    std::unique_ptr<UrlaubStore> neuGelesen()
    {
        return std::make_unique<UrlaubStore>(
            PersonalGrundlage {*db, dokumente, nullptr, kreis, uhr, urlaubZone}, *zeit);
    }
    QString meldung(const std::function<void()> &schritt) { return fehlerMeldung(schritt); }
    qint64 saldoVon(const QString &uid)
    {
        const auto z = db->eine(u"SELECT saldo_minuten FROM arbeitszeit_konten "
                                "WHERE mitarbeiter_uid = ?"_s,
                                {uid});
        return z ? z->value(u"saldo_minuten"_s).toLongLong() : 0;
    }

    QTemporaryDir ordner;
    TestUhr uhr;
    ProtokollDokumente dokumente;
    UrlaubKreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<ArbeitszeitStore> zeit;
    std::unique_ptr<UrlaubStore> store;
};

const QDate montag5(2026, 1, 5);
const QDate freitag9(2026, 1, 9);

// The company's copy that approvers' and employees' devices read: every field under its
// name, the times as instants in UTC, the approver only once decided.
TEST(UrlaubStore, KopieTraegtJedesFeldUnterSeinemNamen)
{
    UrlaubUmgebung u;
    const UrlaubsAntrag a =
        u.store->einreichen(UrlaubsArt::erholung, u"Skiurlaub"_s, montag5, freitag9);
    QCoreApplication::processEvents();
    const QString pfad = u"lizenzen/K/hr_urlaub/"_s + a.id;
    CloudMap erwartet {{u"id"_s, a.id},
                       {u"mitarbeiterUid"_s, u"u1"_s},
                       {u"mitarbeiterEmail"_s, a.mitarbeiterEmail},
                       {u"lizenzSchluessel"_s, u"K"_s},
                       {u"vonDatum"_s, u"2026-01-05"_s},
                       {u"bisDatum"_s, u"2026-01-09"_s},
                       {u"arbeitstage"_s, 4},
                       {u"art"_s, u"erholung"_s},
                       {u"bemerkung"_s, u"Skiurlaub"_s},
                       {u"status"_s, u"eingereicht"_s},
                       {u"genehmigerName"_s, u""_s},
                       {u"ablehnungsBegruendung"_s, u""_s},
                       {u"eingereichtAm"_s, u"2026-01-02T08:00:00.000Z"_s},
                       {u"geaendertAm"_s, u"2026-01-02T08:00:00.000Z"_s}};
    EXPECT_EQ(u.dokumente.daten(pfad), erwartet);

    u.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    u.uhr.vorspulen(3'600'000);
    u.store->genehmigen(a.id, u"Hanna Rat"_s);
    QCoreApplication::processEvents();
    erwartet[u"status"_s] = u"genehmigt"_s;
    erwartet[u"genehmigerUid"_s] = u"uH"_s;
    erwartet[u"genehmigerName"_s] = u"Hanna Rat"_s;
    erwartet[u"genehmigtAm"_s] = u"2026-01-02T09:00:00.000Z"_s;
    erwartet[u"geaendertAm"_s] = u"2026-01-02T09:00:00.000Z"_s;
    EXPECT_EQ(u.dokumente.daten(pfad), erwartet);
}

// Submitted with the employee's state, kept across a restart and in the company's mirror;
// changed and withdrawn only while it waits, and only by himself.
TEST(UrlaubStore, AntragVomEinreichenBisZurueckziehen)
{
    UrlaubUmgebung u;
    const UrlaubsAntrag a =
        u.store->einreichen(UrlaubsArt::erholung, u" Skiurlaub "_s, montag5, freitag9);
    EXPECT_EQ(a.arbeitstage, 4) << "6 January is a holiday in Bayern";
    EXPECT_EQ(a.vonDatum, u"2026-01-05"_s);
    EXPECT_EQ(a.bemerkung, u"Skiurlaub"_s);
    EXPECT_EQ(a.status, UrlaubsStatus::eingereicht);
    QCoreApplication::processEvents();
    const auto kopie = u.dokumente.daten(u"lizenzen/K/hr_urlaub/"_s + a.id);
    ASSERT_TRUE(kopie);
    EXPECT_EQ(kopie->value(u"mitarbeiterUid"_s).textOder(), u"u1"_s);
    EXPECT_EQ(kopie->value(u"status"_s).textOder(), u"eingereicht"_s);
    EXPECT_FALSE(kopie->contains(u"genehmigtAm"_s));

    const auto wieder = u.neuGelesen();
    ASSERT_EQ(wieder->eigene().size(), 1);
    // the cloud accepted it, so it no longer waits for its upload
    UrlaubsAntrag hochgeladen = a;
    hochgeladen.synced = true;
    EXPECT_EQ(wieder->eigene()[0], hochgeladen);

    // nobody else changes or withdraws it, not even an approver
    u.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    u.store->aktualisieren(a.id, UrlaubsArt::sonderurlaub, {}, montag5, montag5);
    u.store->zurueckziehen(a.id);
    ASSERT_TRUE(u.store->antrag(a.id));
    EXPECT_EQ(u.store->antrag(a.id)->art, UrlaubsArt::erholung);
    EXPECT_EQ(u.store->antrag(a.id)->status, UrlaubsStatus::eingereicht);

    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    EXPECT_EQ(u.meldung([&] {
        u.store->aktualisieren(a.id, UrlaubsArt::erholung, {}, freitag9, montag5);
    }),
              u"Bis-Datum muss nach Von-Datum liegen."_s);
    u.store->aktualisieren(
        a.id, UrlaubsArt::bildungsurlaub, u"Kurs"_s, freitag9, freitag9.addDays(3));
    EXPECT_EQ(u.store->antrag(a.id)->arbeitstage, 2);
    EXPECT_EQ(u.store->antrag(a.id)->art, UrlaubsArt::bildungsurlaub);
    u.store->zurueckziehen(a.id);
    EXPECT_EQ(u.store->antrag(a.id)->status, UrlaubsStatus::zurueckgezogen);
    // withdrawn is final
    u.store->aktualisieren(a.id, UrlaubsArt::erholung, {}, montag5, freitag9);
    u.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    u.store->genehmigen(a.id, u"hr@x.de"_s);
    EXPECT_EQ(u.store->antrag(a.id)->status, UrlaubsStatus::zurueckgezogen);
    EXPECT_TRUE(u.store->offene().isEmpty());
}

// Approval needs the right in leave, also for one's own request: a member without it sees
// neither the company's requests nor another's by its id.
TEST(UrlaubStore, EntscheidenNurMitFreigabe)
{
    UrlaubUmgebung u;
    const UrlaubsAntrag a = u.store->einreichen(UrlaubsArt::erholung, {}, montag5, freitag9);
    u.kreis.werde(u"u2"_s, u"ben@x.de"_s, false);
    EXPECT_TRUE(u.store->alle().isEmpty());
    EXPECT_TRUE(u.store->offene().isEmpty());
    EXPECT_FALSE(u.store->antrag(a.id));
    const QString keinRecht = u"Keine Berechtigung: Urlaub und Krankheit gibt nur frei, wer "
                              u"Urlaubsanträge freigeben darf."_s;
    EXPECT_EQ(u.meldung([&] { u.store->genehmigen(a.id, u"ben"_s); }), keinRecht);
    EXPECT_EQ(u.meldung([&] { u.store->ablehnen(a.id, u"nein"_s, u"ben"_s); }), keinRecht);
    EXPECT_EQ(u.meldung([&] {
        u.store->krankheitEintragen(u"ben"_s, {}, montag5, montag5, u"anna@x.de"_s);
    }),
              keinRecht);

    u.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    ASSERT_EQ(u.store->offene().size(), 1);
    EXPECT_EQ(u.meldung([&] { u.store->ablehnen(a.id, u"  "_s, u"hr@x.de"_s); }),
              u"Begründung ist Pflicht bei Ablehnung."_s);
    u.store->ablehnen(a.id, u" Inventur "_s, u"hr@x.de"_s);
    const auto abgelehnt = u.neuGelesen()->antrag(a.id);
    ASSERT_TRUE(abgelehnt);
    EXPECT_EQ(abgelehnt->status, UrlaubsStatus::abgelehnt);
    EXPECT_EQ(abgelehnt->ablehnungsBegruendung, u"Inventur"_s);
    EXPECT_EQ(abgelehnt->genehmigerUid, u"uH"_s);
    EXPECT_FALSE(abgelehnt->genehmigtAm);

    u.kreis.werde({}, {}, false);
    EXPECT_EQ(u.meldung([&] { u.store->einreichen(UrlaubsArt::erholung, {}, montag5, montag5); }),
              u"Nicht angemeldet."_s);
    EXPECT_EQ(u.store->saldo(), ResturlaubsSaldo {});
}

// Time off in lieu books the employee's own hours per day on his account, not the approver's,
// and only once; other kinds book nothing.
TEST(UrlaubStore, FreizeitausgleichBuchtAufDasKontoDesMitarbeiters)
{
    UrlaubUmgebung u;
    u.kreis.liste[0].sollStundenProTag = 7.5;
    const UrlaubsAntrag fza =
        u.store->einreichen(UrlaubsArt::freizeitausgleich, {}, QDate(2026, 1, 7), freitag9);
    const UrlaubsAntrag erholung =
        u.store->einreichen(UrlaubsArt::erholung, {}, QDate(2026, 2, 2), QDate(2026, 2, 2));
    EXPECT_EQ(fza.arbeitstage, 3);
    u.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    u.store->genehmigen(erholung.id, u"hr@x.de"_s);
    EXPECT_EQ(u.saldoVon(u"u1"_s), 0);
    u.store->genehmigen(fza.id, u"hr@x.de"_s);
    EXPECT_EQ(u.saldoVon(u"u1"_s), -3 * 450);
    EXPECT_EQ(u.saldoVon(u"uH"_s), 0);
    const auto b = u.db->eine(u"SELECT * FROM arbeitszeit_buchungen"_s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->value(u"anlass"_s).toString(), u"freizeitausgleich"_s);
    EXPECT_EQ(b->value(u"begruendung"_s).toString(),
              u"Freizeitausgleich genehmigt: 3 Tage × 7.5 h"_s);
    EXPECT_EQ(b->value(u"quell_id"_s).toString(), fza.id);
    EXPECT_EQ(b->value(u"durchgefuehrt_von"_s).toString(), u"uH"_s);
    EXPECT_TRUE(b->value(u"datum_iso"_s).toString().startsWith(u"2026-01-06T23:00"_s))
        << b->value(u"datum_iso"_s).toString().toStdString();
    // booked once, whatever asks again
    u.zeit->freizeitausgleichBuchen(fza.id, 3, u"u1"_s, u.kreis.liste[0], QDate(2026, 1, 7));
    EXPECT_EQ(u.saldoVon(u"u1"_s), -3 * 450);

    // back as the employee: his account shows it
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    ASSERT_TRUE(u.zeit->konto());
    EXPECT_EQ(u.zeit->konto()->saldoMinuten, -1350);
}

// HR enters sick days for a member picked by his address; the balance over the last 365 days
// finds him whatever the letter case, and from 30 days the reintegration procedure is due.
TEST(UrlaubStore, KrankheitEintragenUndBilanz)
{
    UrlaubUmgebung u;
    u.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    // 18 November 2026 is Buß- und Bettag in Sachsen, Ben's state
    u.uhr.vorspulen(u.uhr.jetzt().msecsTo(QDateTime(QDate(2026, 11, 30), QTime(9, 0), urlaubZone)));
    const UrlaubsAntrag k = u.store->krankheitEintragen(
        u"hr@x.de"_s, u" Grippe "_s, QDate(2026, 11, 16), QDate(2026, 11, 20), u"ben@x.de"_s);
    EXPECT_TRUE(k.id.startsWith(u"k_"_s));
    EXPECT_EQ(k.arbeitstage, 4);
    EXPECT_EQ(k.status, UrlaubsStatus::genehmigt);
    EXPECT_EQ(k.art, UrlaubsArt::krankheit);
    EXPECT_EQ(k.genehmigtAm, k.eingereichtAm);
    EXPECT_EQ(u.store->krankheitsBilanz(u"Ben@X.de"_s), (KrankheitsBilanz {4, false}));
    u.store->krankheitEintragen(
        u"hr@x.de"_s, {}, QDate(2026, 9, 1), QDate(2026, 10, 13), u"ben@x.de"_s);
    EXPECT_TRUE(u.neuGelesen()->krankheitsBilanz(u"ben@x.de"_s).bemPflichtig);
    EXPECT_EQ(
        u.meldung([&] { u.store->krankheitEintragen(u"hr@x.de"_s, {}, montag5, montag5, u" "_s); }),
        u"Bitte einen Mitarbeiter wählen."_s);
}

// Without a company a request stays on this machine: nothing reaches the cloud, and it is
// still there at the next start. The year's entitlement is HR's on the member record, else
// the profile's.
TEST(UrlaubStore, OhneFirmaBleibtDerAntragUndAnspruchAusDemEintrag)
{
    UrlaubUmgebung u;
    u.kreis.liste[0].urlaubsanspruchProJahr = 28;
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    EXPECT_EQ(u.store->saldo().anspruchTage, 28);

    u.kreis.schluessel.clear();
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    const UrlaubsAntrag a = u.store->einreichen(UrlaubsArt::erholung, {}, montag5, freitag9);
    EXPECT_EQ(a.arbeitstage, 5) << "without a company no state's own holidays";
    QCoreApplication::processEvents();
    EXPECT_FALSE(u.dokumente.daten(u"lizenzen/K/hr_urlaub/"_s + a.id));
    const auto wieder = u.neuGelesen();
    ASSERT_EQ(wieder->eigene().size(), 1);
    EXPECT_EQ(wieder->saldo().anspruchTage, 30) << "the profile's default";
    EXPECT_EQ(wieder->saldo().genommenTage, 0) << "submitted, not approved";
}

// The year's account is made when the balance is first needed, with the entitlement HR keeps on
// the member record, and follows it; reading it again writes nothing. The next year's account
// carries last year's rest, with the day it lapses.
TEST(UrlaubStore, JahreskontoMitUebertrag)
{
    UrlaubUmgebung u;
    u.kreis.liste[0].urlaubsanspruchProJahr = 26;
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    const auto konto2026 = u.db->eine(
        u"SELECT * FROM resturlaubs_konten WHERE mitarbeiter_uid = 'u1' AND jahr = 2026"_s);
    ASSERT_TRUE(konto2026);
    EXPECT_EQ(konto2026->value(u"anspruch_tage"_s).toInt(), 26);
    EXPECT_EQ(konto2026->value(u"uebertrag_vorjahr"_s).toDouble(), 0);
    QCoreApplication::processEvents();
    const auto kopie = u.dokumente.daten(u"lizenzen/K/hr_resturlaubs_konten/"_s
                                         + konto2026->value(u"id"_s).toString());
    ASSERT_TRUE(kopie);
    EXPECT_EQ(kopie->value(u"anspruchTage"_s), CloudWert(26));
    EXPECT_EQ(kopie->value(u"mitarbeiterUid"_s), CloudWert(u"u1"_s));

    u.dokumente.protokollLeeren();
    auto wieder = u.neuGelesen();
    QCoreApplication::processEvents();
    for (const QString &zeile : u.dokumente.protokoll())
        EXPECT_TRUE(zeile.startsWith(u"lies"_s) || zeile.startsWith(u"abfrage"_s))
            << zeile.toStdString() << ": reading an unchanged account writes nothing";
    wieder.reset();

    const UrlaubsAntrag a =
        u.store->einreichen(UrlaubsArt::erholung, {}, QDate(2026, 2, 2), QDate(2026, 2, 6));
    u.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    u.store->genehmigen(a.id, u"hr@x.de"_s);
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    EXPECT_EQ(u.store->saldo().restTage, 21);

    u.uhr.vorspulen(qint64(QDate(2026, 1, 2).daysTo(QDate(2027, 1, 4))) * 24 * 3600 * 1000);
    const auto neuesJahr = u.neuGelesen();
    const ResturlaubsSaldo s = neuesJahr->saldo();
    EXPECT_EQ(s.anspruchTage, 26);
    EXPECT_EQ(s.uebertragVorjahr, 21);
    EXPECT_EQ(s.restTage, 47);
    EXPECT_EQ(s.uebertragVerfaelltAm, QDate(2027, 3, 31));
    EXPECT_EQ(u.db->eine(u"SELECT COUNT(*) AS n FROM resturlaubs_konten "
                         "WHERE mitarbeiter_uid = 'u1'"_s)
                  ->value(u"n"_s)
                  .toInt(),
              2);
}

// A sign-out clears the member record before the user: the account HR set to 30 days is not
// rewritten with the profile's default meanwhile. Two devices, or two sign-ins, make one account
// of a person and year, under one cloud record.
TEST(UrlaubStore, AbmeldungBehaeltDenAnspruchUndEinKontoJeJahr)
{
    UrlaubUmgebung u;
    u.kreis.profilAnspruch = 24;
    u.kreis.liste[0].urlaubsanspruchProJahr = 30;
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    EXPECT_EQ(u.store->saldo().anspruchTage, 30);

    u.kreis.bekannt = false;
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    const auto zeile =
        u.db->eine(u"SELECT anspruch_tage FROM resturlaubs_konten WHERE mitarbeiter_uid = 'u1'"_s);
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->value(u"anspruch_tage"_s).toInt(), 30);
    u.kreis.werde(QString(), QString(), false);
    u.kreis.bekannt = true;
    u.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    EXPECT_EQ(u.store->saldo().anspruchTage, 30);

    // a second device: its own file, the same cloud
    QTemporaryDir anderes;
    auto db2 = Datenbank::oeffne(anderes.filePath(u"p.db"_s), personaldb::schema());
    ArbeitszeitStore zeit2(*db2, u.dokumente, u.kreis, u.uhr, urlaubZone);
    UrlaubStore zweites(PersonalGrundlage {*db2, u.dokumente, nullptr, u.kreis, u.uhr, urlaubZone},
                        zeit2);
    EXPECT_EQ(zweites.saldo().anspruchTage, 30);
    QCoreApplication::processEvents();
    const auto id = [](Datenbank &db) {
        return db.eine(u"SELECT id FROM resturlaubs_konten WHERE jahr = 2026"_s)
            ->value(u"id"_s)
            .toString();
    };
    EXPECT_EQ(id(*db2), id(*u.db));
    const auto kopie = u.dokumente.daten(u"lizenzen/K/hr_resturlaubs_konten/"_s + id(*u.db));
    ASSERT_TRUE(kopie);
    EXPECT_EQ(kopie->value(u"anspruchTage"_s), CloudWert(30));
}

} // namespace urlaubstoretest

namespace urlaubstoretest {

// A staff file from before leave was kept here gains its tables on opening, and the days it
// holds stay.
TEST(UrlaubStore, AlteDateiBekommtDieUrlaubstabellen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"torvalumen_personal.db"_s);
    {
        DatenbankSchema alt;
        alt.version = 1;
        alt.anlegen = [](Datenbank &db) {
            db.ausfuehren(u"CREATE TABLE arbeitszeit_tage (id TEXT PRIMARY KEY, "
                          "mitarbeiter_uid TEXT NOT NULL, datum TEXT NOT NULL)"_s);
            db.ausfuehren(u"INSERT INTO arbeitszeit_tage VALUES ('t1', 'u1', '2025-12-01')"_s);
        };
        auto db = Datenbank::oeffne(pfad, alt);
        ASSERT_FALSE(db->hatTabelle(u"urlaubs_antraege"_s));
    }
    auto db = Datenbank::oeffne(pfad, personaldb::schema());
    EXPECT_EQ(db->version(), personaldb::schemaVersion);
    EXPECT_TRUE(db->hatTabelle(u"resturlaubs_konten"_s));
    EXPECT_TRUE(db->eine(u"SELECT 1 FROM arbeitszeit_tage WHERE id = 't1'"_s));
    TestUhr uhr(QDateTime(QDate(2026, 1, 2), QTime(9, 0), urlaubZone));
    ProtokollDokumente dokumente;
    UrlaubKreis kreis;
    ArbeitszeitStore zeit(*db, dokumente, kreis, uhr, urlaubZone);
    UrlaubStore store(PersonalGrundlage {*db, dokumente, nullptr, kreis, uhr, urlaubZone}, zeit);
    store.einreichen(UrlaubsArt::erholung, {}, montag5, freitag9);
    EXPECT_EQ(UrlaubStore(PersonalGrundlage {*db, dokumente, nullptr, kreis, uhr, urlaubZone}, zeit)
                  .eigene()
                  .size(),
              1);
}

// An approver's round reads every request of the company, an employee's only his own; once the
// approval right arrives, the company's requests come in without a new start. A refused read
// fails the round, so the sync does not report it as done, and changes nothing here.
TEST(UrlaubStore, AbgleichNachRechtUndFehlschlagGemeldet)
{
    UrlaubUmgebung u;
    UrlaubsAntrag ben;
    ben.id = u"ben-1"_s;
    ben.mitarbeiterUid = u"u2"_s;
    ben.mitarbeiterEmail = u"ben@x.de"_s;
    ben.lizenzSchluessel = u"K"_s;
    ben.vonDatum = u"2026-02-02"_s;
    ben.bisDatum = u"2026-02-03"_s;
    ben.arbeitstage = 2;
    ben.eingereichtAm = QDateTime(QDate(2026, 1, 2), QTime(8, 0), urlaubZone);
    ben.geaendertAm = ben.eingereichtAm;
    u.dokumente.lege(u"lizenzen/K/hr_urlaub/ben-1"_s,
                     {{u"id"_s, ben.id},
                      {u"mitarbeiterUid"_s, ben.mitarbeiterUid},
                      {u"mitarbeiterEmail"_s, ben.mitarbeiterEmail},
                      {u"lizenzSchluessel"_s, ben.lizenzSchluessel},
                      {u"vonDatum"_s, ben.vonDatum},
                      {u"bisDatum"_s, ben.bisDatum},
                      {u"arbeitstage"_s, ben.arbeitstage},
                      {u"art"_s, u"erholung"_s},
                      {u"status"_s, u"eingereicht"_s},
                      {u"eingereichtAm"_s, u"2026-01-02T07:00:00.000Z"_s},
                      {u"geaendertAm"_s, u"2026-01-02T07:00:00.000Z"_s}});
    cloudtest::warte(u.store->synchronisiere());
    EXPECT_FALSE(u.db->eine(u"SELECT 1 FROM urlaubs_antraege WHERE id = 'ben-1'"_s))
        << "an employee's round reads only his own";

    u.kreis.freigabe = true;
    emit u.kreis.geaendert();
    cloudtest::warteBis([&] { return u.store->antrag(ben.id).has_value(); });
    ben.synced = true;
    EXPECT_EQ(*u.store->antrag(ben.id), ben);

    u.dokumente.stoerung = [](const QString &zeile) -> std::optional<CloudFehler> {
        if (zeile.startsWith(u"abfrage"_s))
            return CloudFehler(u"permission-denied"_s, u"refused"_s);
        return std::nullopt;
    };
    EXPECT_THROW(cloudtest::warte(u.store->synchronisiere()), std::exception);
    EXPECT_EQ(u.store->alle().size(), 1);
}

} // namespace urlaubstoretest
