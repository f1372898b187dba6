// The recipe of a staff-record kind: a small kind (a safety note on a member) is its record,
// its row and cloud forms, its descriptor and a store on the staff frame with only its own
// steps. Two computers of one company share one cloud; the tests show what the frame gives the
// kind: the row and the mirror as written, the newer change winning on either side, a removal
// erased in the mirror and staying removed, and HR's right deciding on the device.
#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/arbeitszeit/PersonalStore.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace personalarttest {

const QTimeZone berlin("Europe/Berlin");

// 1. the record
struct Hinweis
{
    QString id;
    QString lizenzSchluessel;
    QString mitarbeiterUid;
    int slotNr = 0;
    QString text;
    QDateTime geaendertAm;

    bool operator==(const Hinweis &) const = default;
};

// 2. its row form, which is also its cloud form
QVariantMap alsZeile(const Hinweis &h)
{
    return {{u"id"_s, h.id},
            {u"lizenz_schluessel"_s, personaldb::alsText(h.lizenzSchluessel)},
            {u"mitarbeiter_uid"_s, personaldb::alsText(h.mitarbeiterUid)},
            {u"slot_nr"_s, h.slotNr},
            {u"text"_s, personaldb::alsText(h.text)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(h.geaendertAm)}};
}

Hinweis ausZeile(const QVariantMap &z, const QTimeZone &zone)
{
    Hinweis h;
    h.id = personaldb::textSpalte(z, u"id"_s);
    h.lizenzSchluessel = personaldb::textSpalte(z, u"lizenz_schluessel"_s);
    h.mitarbeiterUid = personaldb::textSpalte(z, u"mitarbeiter_uid"_s);
    h.slotNr = z.value(u"slot_nr"_s).toInt();
    h.text = personaldb::textSpalte(z, u"text"_s);
    const auto geaendert =
        arbeitszeitform::liesZeit(personaldb::textSpalte(z, u"geaendert_iso"_s), zone);
    if (h.id.isEmpty() || !geaendert)
        throw Fehler(u"Hinweis ohne lesbare Zeit."_s);
    h.geaendertAm = *geaendert;
    return h;
}

json::Json cloudForm(const Hinweis &h)
{
    return {{"id", json::utf8(h.id)},
            {"lizenz_schluessel", json::utf8(h.lizenzSchluessel)},
            {"mitarbeiter_uid", json::utf8(h.mitarbeiterUid)},
            {"slot_nr", h.slotNr},
            {"text", json::utf8(h.text)},
            {"geaendert_iso", json::utf8(arbeitszeitform::zeitText(h.geaendertAm))}};
}

// 3. its table, with the tombstones of the kind
DatenbankSchema schema()
{
    DatenbankSchema s;
    s.anlegen = [](Datenbank &db) {
        db.ausfuehren(u"CREATE TABLE hinweise (id TEXT PRIMARY KEY, lizenz_schluessel TEXT NOT "
                      "NULL, mitarbeiter_uid TEXT NOT NULL, slot_nr INTEGER NOT NULL, text TEXT "
                      "NOT NULL, geaendert_iso TEXT NOT NULL)"_s);
    };
    s.grabsteinArten = {u"hinweise"_s};
    return s;
}

// 4. its descriptor, found by the frame beside the record
PersonalArt<Hinweis> personalArt(std::type_identity<Hinweis>)
{
    return {.art = u"hinweise"_s,
            .tabelle = u"hinweise"_s,
            .ordnung = u"geaendert_iso"_s,
            .ausZeile = &ausZeile,
            .alsZeile = &alsZeile,
            .cloudForm = &cloudForm,
            .ohneFirma = u"Hinweise gibt es nur in einer Firma."_s,
            .ohneRecht = u"Keine Berechtigung: Hinweise pflegt nur die Personalabteilung."_s};
}

// 5. its store: only its own steps, on the frame's constructor
class HinweisStore final : public SchlichterPersonalStore<Hinweis>
{
public:
    using SchlichterPersonalStore::SchlichterPersonalStore;

    [[nodiscard]] QList<Hinweis> liste() const { return darfAlle() ? m_alle : QList<Hinweis>(); }

    Hinweis neu(int slotNr, const QString &text)
    {
        pruefe();
        const Hinweis h {ids::uuid(), m_schluessel, m_uid, slotNr, text, jetzt()};
        schreibe(h);
        m_alle.append(h);
        emit geaendert();
        return h;
    }
    void aendere(const QString &id, const QString &text)
    {
        pruefe();
        if (const Hinweis *alt = finde(id)) {
            Hinweis h = *alt;
            h.text = text;
            h.geaendertAm = jetzt();
            ersetze(h);
        }
    }
    void entferne(const QString &id)
    {
        pruefe();
        if (finde(id))
            entferneSatz(id, m_schluessel);
    }
};

class Kreis final : public Mitarbeiterkreis
{
public:
    QString schluessel = u"K"_s;
    bool hr = true;

    QString uid() const override { return u"u-hr"_s; }
    QString email() const override { return u"hr@lichtbau.de"_s; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return hr; }
    void setzeHr(bool recht)
    {
        hr = recht;
        emit geaendert();
    }
};

// one computer of the company: its own staff file, clock and circle
struct Rechner
{
    Rechner(ProtokollDokumente &dokumente, const QDateTime &um, bool hr = true)
        : uhr(um)
    {
        kreis.hr = hr;
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"u-hr"_s, u"hr@lichtbau.de"_s));
        db = Datenbank::oeffne(ordner.filePath(u"personal.db"_s), schema());
        store = std::make_unique<HinweisStore>(
            PersonalGrundlage {*db, dokumente, &anmeldung, kreis, uhr, berlin});
    }
    void sync()
    {
        cloudtest::warte(store->synchronisiere());
        QCoreApplication::processEvents();
    }

    QTemporaryDir ordner;
    TestUhr uhr;
    FakeAnmeldung anmeldung;
    Kreis kreis;
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<HinweisStore> store;
};

const QDateTime morgens(QDate(2026, 5, 4), QTime(9, 0), berlin);

// Written on one computer, the row and the mirror hold the kind's forms; the other takes it
// in, a later change wins on either side, and a removal goes everywhere and stays gone, even
// against a change the other computer made before it heard of it.
TEST(PersonalArt, ZweiRechnerTeilenAnlageAenderungUndLoeschung)
{
    ProtokollDokumente cloud;
    Rechner a(cloud, morgens);
    Rechner b(cloud, morgens);

    const Hinweis h = a.store->neu(3, u"Leiter prüfen"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.db->eine(u"SELECT * FROM hinweise WHERE id = ?"_s, {h.id}), alsZeile(h));
    EXPECT_EQ(cloud.daten(u"lizenzen/K/hr_hinweise/"_s + h.id), cloud::mapAusJson(cloudForm(h)));

    b.sync();
    EXPECT_EQ(b.store->liste(), QList<Hinweis> {h});

    // the later change wins, whichever computer made it
    a.uhr.vorspulen(60'000);
    a.store->aendere(h.id, u"Leiter tauschen"_s);
    b.sync();
    ASSERT_EQ(b.store->liste().size(), 1);
    EXPECT_EQ(b.store->liste().front().text, u"Leiter tauschen"_s);
    b.uhr.vorspulen(120'000);
    b.store->aendere(h.id, u"Leiter entsorgt"_s);
    a.sync();
    ASSERT_EQ(a.store->liste().size(), 1);
    EXPECT_EQ(a.store->liste().front().text, u"Leiter entsorgt"_s);

    // removed on the first, while the second changes it once more: the removal wins
    a.store->entferne(h.id);
    QCoreApplication::processEvents();
    EXPECT_FALSE(cloud.daten(u"lizenzen/K/hr_hinweise/"_s + h.id));
    EXPECT_TRUE(cloud.daten(u"lizenzen/K/hr_hinweise_tombstones/"_s + h.id));
    b.uhr.vorspulen(480'000);
    b.store->aendere(h.id, u"noch da?"_s);
    b.sync();
    EXPECT_TRUE(b.store->liste().isEmpty());
    EXPECT_FALSE(b.db->eine(u"SELECT 1 FROM hinweise WHERE id = ?"_s, {h.id}));
    a.sync();
    EXPECT_TRUE(a.store->liste().isEmpty());
    EXPECT_FALSE(cloud.daten(u"lizenzen/K/hr_hinweise/"_s + h.id))
        << "the change made before the removal was heard of does not bring it back";
}

// A removal whose mirror could not be reached is kept in the file: the copy left behind does
// not come back, and the next round erases it there.
TEST(PersonalArt, FehlgeschlageneLoeschungHoltDieKopieNichtZurueck)
{
    ProtokollDokumente cloud;
    Rechner a(cloud, morgens);
    const Hinweis h = a.store->neu(3, u"Helm"_s);
    QCoreApplication::processEvents();
    cloud.stoerung = [](const QString &zeile) -> std::optional<CloudFehler> {
        if (zeile.startsWith(u"setze"_s) || zeile.startsWith(u"loesche"_s))
            return CloudFehler(u"unavailable"_s, u"offline"_s);
        return std::nullopt;
    };
    a.store->entferne(h.id);
    QCoreApplication::processEvents();
    ASSERT_TRUE(cloud.daten(u"lizenzen/K/hr_hinweise/"_s + h.id));
    EXPECT_TRUE(a.db->grabsteine(u"hinweise"_s).contains(h.id));

    cloud.stoerung = {};
    a.store->laden();
    a.sync();
    EXPECT_TRUE(a.store->liste().isEmpty());
    EXPECT_FALSE(cloud.daten(u"lizenzen/K/hr_hinweise/"_s + h.id));
    a.sync();
    EXPECT_FALSE(a.db->grabsteine(u"hinweise"_s).contains(h.id))
        << "the file forgets the removal once the cloud holds its tombstone";
}

// Without HR's right nothing shows and every step is refused with the kind's words; without a
// company too. When the right comes, what other computers wrote comes in without a new start.
TEST(PersonalArt, HrRechtUndFirmaEntscheidenAufDemGeraet)
{
    ProtokollDokumente cloud;
    Rechner a(cloud, morgens);
    const Hinweis h = a.store->neu(5, u"Gurt"_s);
    QCoreApplication::processEvents();

    Rechner b(cloud, morgens, false);
    EXPECT_TRUE(b.store->liste().isEmpty());
    EXPECT_EQ(fehlerMeldung([&] { b.store->neu(5, u"x"_s); }),
              u"Keine Berechtigung: Hinweise pflegt nur die Personalabteilung."_s);
    EXPECT_EQ(fehlerMeldung([&] { b.store->entferne(h.id); }),
              u"Keine Berechtigung: Hinweise pflegt nur die Personalabteilung."_s);
    EXPECT_FALSE(b.db->eine(u"SELECT 1 FROM hinweise"_s)) << "nothing came in without the right";

    b.kreis.setzeHr(true);
    cloudtest::warteBis([&] { return !b.store->liste().isEmpty(); });
    EXPECT_EQ(b.store->liste(), QList<Hinweis> {h});

    b.kreis.schluessel.clear();
    emit b.kreis.geaendert();
    EXPECT_TRUE(b.store->liste().isEmpty());
    EXPECT_EQ(fehlerMeldung([&] { b.store->neu(5, u"x"_s); }),
              u"Hinweise gibt es nur in einer Firma."_s);
}

} // namespace personalarttest
