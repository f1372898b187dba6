#include "models/arbeitszeit/Bewerber.h"
#include "models/arbeitszeit/MitarbeiterDokument.h"
#include "models/arbeitszeit/Mitarbeitergespraech.h"
#include "models/arbeitszeit/Notfallkontakt.h"
#include "models/arbeitszeit/Schulung.h"
#include "models/arbeitszeit/Zielvereinbarung.h"
#include "models/firma/Rolle.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/arbeitszeit/BewerberStore.h"
#include "provider/arbeitszeit/MitarbeiterDokumentStore.h"
#include "provider/arbeitszeit/MitarbeitergespraechStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/NotfallkontaktStore.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/arbeitszeit/SchulungenStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/RechteStore.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hraktenzwei {

// The owner, HR of his company, on two computers sharing the cloud; a fitter of the company,
// Max (number 1), invited.
class HrAktenZweiGeraete : public zweigeraete::Geraete
{
protected:
    void SetUp() override
    {
        zweigeraete::Geraete::SetUp();
        if (IsSkipped())
            return;
        a = geraet(u"a"_s);
        b = geraet(u"b"_s);
        cloudtest::warte(a->anmeldung().registrieren(u"chef@licht.de"_s, u"geheim123"_s));
        schluessel = cloudtest::firmaAnlegen(a->funktionen(), "Lichtbau", "handwerksbetrieb")
                         .lizenzSchluessel;
        cloudtest::warte(a->anmeldung().abmelden());
        for (AppKontext *k : {a.get(), b.get()})
            ASSERT_NO_FATAL_FAILURE(alsChef(*k));
    }

    void alsChef(AppKontext &k)
    {
        cloudtest::warte(k.anmeldung().anmelden(u"chef@licht.de"_s, u"geheim123"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return k.konto().firmenSchluessel() == schluessel && k.firma().rechte().vollzugriff()
                && k.personal().kreis().hrFreigabe() && k.personal().bewerber().darfSehen();
        }));
    }

    // Invites Max from `chef` and signs him in on `k` with his own password.
    void maxAuf(AppKontext &chef, AppKontext &k)
    {
        FirmenAdminStore::NeuesMitglied neu;
        neu.email = u"max@licht.de"_s;
        neu.lizenzSchluessel = schluessel;
        neu.vorname = u"Max"_s;
        neu.nachname = u"Monteur"_s;
        neu.rolle = Rolle::monteur;
        neu.slotNr = 1;
        std::optional<QString> passwort;
        chef.firma().admin().monteurEinladen(neu, [&](const auto &text, const auto &fehler) {
            EXPECT_FALSE(fehler);
            passwort = text ? text->text.section(u"Erstes Passwort: "_s, 1).section(u'\n', 0, 0)
                            : QString();
        });
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return passwort.has_value(); }));
        cloudtest::warte(k.anmeldung().abmelden());
        cloudtest::warte(k.anmeldung().anmelden(neu.email, *passwort));
        ASSERT_TRUE(
            cloudtest::warteBisHoechstens([&] { return k.konto().passwortPflicht().wert(); }));
        cloudtest::warte(k.konto().passwortPflicht().alsErledigtMarkieren());
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return k.personal().kreis().lizenzSchluessel() == schluessel
                && k.personal().kreis().uid() == k.anmeldung().nutzer()->uid;
        }));
    }

    // Syncs `sync` until `fertig` holds: the other computer's writes go up without being waited
    // for.
    static bool syncBis(const std::function<QFuture<void>()> &sync,
                        const std::function<bool()> &fertig)
    {
        for (int runde = 0; runde < 50; ++runde) {
            cloudtest::warte(sync());
            if (fertig())
                return true;
            (void)cloudtest::warteBisHoechstens([] { return false; },
                                                std::chrono::milliseconds(20));
        }
        return false;
    }

    static void spaeter(AppKontext &k) { dynamic_cast<TestUhr &>(k.uhr()).vorspulen(60'000); }

    std::unique_ptr<AppKontext> a;
    std::unique_ptr<AppKontext> b;
    QString schluessel;
};

} // namespace hraktenzwei

using hraktenzwei::HrAktenZweiGeraete;

INSTANTIATE_TEST_SUITE_P(Backends, HrAktenZweiGeraete, zweigeraete::backends(), zweigeraete::name);

// What HR records on one computer reaches HR on the other: an applicant, an emergency contact,
// a training and a talk with its goal, as stored. A later change there wins over the copy held
// here, and a removal there removes the record here too (a talk with its goals).
TEST_P(HrAktenZweiGeraete, HrSiehtAufDemZweitenRechnerWasDerErsteAnlegt)
{
    PersonalBereich &hier = a->personal();
    PersonalBereich &dort = b->personal();
    const Bewerber tom =
        hier.bewerber().hinzufuegen({u"Tom Licht"_s, u"tom@mail.de"_s, {}, u"Elektroniker"_s, {}});
    const Notfallkontakt eva = hier.notfall().hinzufuegen(
        1, {NotfallBeziehung::ehepartner, {}, u"Eva"_s, u"0301"_s}, u"max@licht.de"_s);
    SchulungenStore::Eingabe kurs;
    kurs.absolviertAm = QDateTime(QDate(2025, 3, 15), QTime(9, 30));
    kurs.typ = SchulungsTyp::arbeitssicherheit;
    const Schulung schulung = hier.schulungen().hinzufuegen(1, kurs, u"max@licht.de"_s);
    const Mitarbeitergespraech gespraech = hier.gespraeche().hinzufuegen(
        1, QDateTime(QDate(2026, 1, 10), QTime(10, 0)), GespraechsTyp::jahresgespraech, {});
    const Zielvereinbarung ziel =
        hier.gespraeche().zielHinzufuegen(gespraech.id, u"Meister"_s, u"bis 2027"_s, {});

    const auto alle = [&dort] {
        QList<QFuture<void>> r = {dort.bewerber().synchronisiere(),
                                  dort.notfall().synchronisiere(),
                                  dort.schulungen().synchronisiere(),
                                  dort.gespraeche().synchronisiere()};
        return QtFuture::whenAll(r.begin(), r.end()).then([](const auto &) {});
    };
    ASSERT_TRUE(syncBis(alle, [&] {
        return dort.bewerber().liste().size() == 1 && dort.notfall().liste(1).size() == 1
            && dort.schulungen().liste(1).size() == 1
            && dort.gespraeche().ziele(gespraech.id).size() == 1;
    }));
    EXPECT_EQ(dort.bewerber().liste().front(), tom);
    EXPECT_EQ(dort.notfall().liste(1).front(), eva);
    EXPECT_EQ(dort.schulungen().liste(1).front(), schulung);
    EXPECT_EQ(dort.gespraeche().liste(1), QList<Mitarbeitergespraech> {gespraech});
    EXPECT_EQ(dort.gespraeche().ziele(gespraech.id).front(), ziel);

    // the later change wins; the goal stays with its talk
    spaeter(*a);
    hier.bewerber().statusSetzen(tom.id, BewerberStatus::zusage);
    Mitarbeitergespraech inhalt = gespraech;
    inhalt.inhalt = u"Gute Arbeit"_s;
    hier.gespraeche().aktualisieren(inhalt);
    ASSERT_TRUE(syncBis(alle, [&] {
        return !dort.bewerber().liste().isEmpty()
            && dort.bewerber().liste().front().status == BewerberStatus::zusage
            && dort.gespraeche().gespraech(gespraech.id)
            && dort.gespraeche().gespraech(gespraech.id)->inhalt == u"Gute Arbeit"_s;
    }));
    EXPECT_EQ(dort.gespraeche().ziele(gespraech.id).size(), 1);

    // removed on the first computer, gone on the second
    hier.bewerber().entfernen(tom.id);
    hier.notfall().entfernen(eva.id);
    hier.schulungen().entfernen(schulung.id);
    hier.gespraeche().entfernen(gespraech.id);
    ASSERT_TRUE(syncBis(alle, [&] {
        return dort.bewerber().liste().isEmpty() && dort.notfall().liste(1).isEmpty()
            && dort.schulungen().liste(1).isEmpty() && dort.gespraeche().liste(1).isEmpty();
    }));
    EXPECT_TRUE(dort.gespraeche().ziele(gespraech.id).isEmpty());

    // and it stays gone there after a fresh load, while nothing comes back here
    dort.bewerber().laden();
    cloudtest::warte(dort.bewerber().synchronisiere());
    cloudtest::warte(hier.bewerber().synchronisiere());
    EXPECT_TRUE(dort.bewerber().liste().isEmpty());
    EXPECT_TRUE(hier.bewerber().liste().isEmpty());
}

// A document HR released on one computer shows in the employee's own file on another where a
// row of it is held; once HR withdraws the release on the first, the next read from the cloud
// takes it out of his file, though that row still holds the release.
TEST_P(HrAktenZweiGeraete, ZurueckgenommeneFreigabeVerschwindetAusDerEigenenAkte)
{
    MitarbeiterDokumentStore &hr = a->personal().dokumente();
    MitarbeiterDokumentStore::Eingabe e;
    e.typ = DokumentTyp::lohnabrechnung;
    e.titel = u"Lohn Januar"_s;
    e.fuerMitarbeiterFreigegeben = true;
    e.mitarbeiterUid = u"max@licht.de"_s;
    const MitarbeiterDokument lohn = cloudtest::warte(hr.hinzufuegen(1, e));
    // HR on the second computer takes the document into that computer's staff file
    MitarbeiterDokumentStore &dort = b->personal().dokumente();
    ASSERT_TRUE(
        syncBis([&] { return dort.synchronisiere(); }, [&] { return dort.liste(1).size() == 1; }));
    EXPECT_EQ(dort.liste(1).front(), lohn);

    // Max signs in there
    ASSERT_NO_FATAL_FAILURE(maxAuf(*a, *b));
    ASSERT_TRUE(syncBis([&] { return dort.synchronisiere(); },
                        [&] { return dort.eigeneAkte().size() == 1; }));

    spaeter(*a);
    hr.freigabeUmschalten(lohn);
    ASSERT_TRUE(syncBis([&] { return dort.synchronisiere(); },
                        [&] { return dort.eigeneAkte().isEmpty(); }));
    // released again, it is back
    spaeter(*a);
    hr.freigabeUmschalten(hr.liste(1).front());
    ASSERT_TRUE(syncBis([&] { return dort.synchronisiere(); },
                        [&] { return dort.eigeneAkte().size() == 1; }));
}
