#include "hilfen/TestHilfen.h"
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
#include "provider/arbeitszeit/EinsatzTermineStore.h"
#include "provider/arbeitszeit/MitarbeiterDokumentStore.h"
#include "provider/arbeitszeit/MitarbeitergespraechStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/NotfallkontaktStore.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/arbeitszeit/SchulungenStore.h"
#include "provider/arbeitszeit/StempelNachtragStore.h"
#include "provider/arbeitszeit/UrlaubStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/RechteStore.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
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
    // for, and on a loaded machine that takes longer than any count of rounds foresees, so the
    // rounds are bounded by time, not by number.
    static bool syncBis(const std::function<QFuture<void>()> &sync,
                        const std::function<bool()> &fertig)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 30'000) {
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

namespace hraktenzwei {

// One kind of staff record as the frame test drives it through its store: created by HR on a
// computer for member 2 (another than Max) or for HR himself, seen (or not) on another, removed
// where the kind removes records, and a step of the kind that writes another's record.
struct Art
{
    const char *art;
    std::function<QString(PersonalBereich &)> anlegen;
    std::function<bool(PersonalBereich &, const QString &)> sichtbar;
    std::function<void(PersonalBereich &, const QString &)> entfernen;
    std::function<void(PersonalBereich &, const QString &)> fremdSchreiben;
};

template <typename S> bool enthaelt(const QList<S> &liste, const QString &id)
{
    return std::any_of(liste.cbegin(), liste.cend(), [&id](const S &s) { return s.id == id; });
}

QList<Art> alleArten()
{
    const QDateTime termin(QDate(2026, 2, 2), QTime(8, 0));
    return {
        {"schulungen",
         [](PersonalBereich &p) {
             SchulungenStore::Eingabe e;
             e.absolviertAm = QDateTime(QDate(2025, 3, 15), QTime(9, 30));
             e.titel = u"Ersthelfer"_s;
             return p.schulungen().hinzufuegen(2, e, u"eva@licht.de"_s).id;
         },
         [](PersonalBereich &p, const QString &id) {
             return enthaelt(p.schulungen().liste(2), id);
         },
         [](PersonalBereich &p, const QString &id) { p.schulungen().entfernen(id); },
         [](PersonalBereich &p, const QString &) {
             p.schulungen().hinzufuegen(2, {}, u"eva@licht.de"_s);
         }},
        {"notfallkontakte",
         [](PersonalBereich &p) {
             return p.notfall()
                 .hinzufuegen(2, {NotfallBeziehung::eltern, {}, u"Ida"_s, u"0302"_s}, {})
                 .id;
         },
         [](PersonalBereich &p, const QString &id) { return enthaelt(p.notfall().liste(2), id); },
         [](PersonalBereich &p, const QString &id) { p.notfall().entfernen(id); },
         [](PersonalBereich &p, const QString &) {
             p.notfall().hinzufuegen(2, {NotfallBeziehung::eltern, {}, u"x"_s, u"1"_s}, {});
         }},
        {"dokumente",
         [](PersonalBereich &p) {
             MitarbeiterDokumentStore::Eingabe e;
             e.typ = DokumentTyp::arbeitsvertrag;
             e.titel = u"Arbeitsvertrag"_s;
             e.mitarbeiterUid = u"eva@licht.de"_s;
             return cloudtest::warte(p.dokumente().hinzufuegen(2, e)).id;
         },
         [](PersonalBereich &p, const QString &id) { return enthaelt(p.dokumente().liste(2), id); },
         [](PersonalBereich &p, const QString &id) { p.dokumente().entfernen(id); },
         [](PersonalBereich &p, const QString &) { (void)p.dokumente().hinzufuegen(2, {}); }},
        {"gespraeche",
         [termin](PersonalBereich &p) {
             return p.gespraeche().hinzufuegen(2, termin, GespraechsTyp::jahresgespraech, {}).id;
         },
         [](PersonalBereich &p, const QString &id) {
             return enthaelt(p.gespraeche().liste(2), id);
         },
         [](PersonalBereich &p, const QString &id) { p.gespraeche().entfernen(id); },
         [termin](PersonalBereich &p, const QString &) {
             p.gespraeche().hinzufuegen(2, termin, GespraechsTyp::feedback, {});
         }},
        {"bewerber",
         [](PersonalBereich &p) {
             return p.bewerber().hinzufuegen({u"Lea Strom"_s, {}, {}, u"Azubi"_s, {}}).id;
         },
         [](PersonalBereich &p, const QString &id) { return enthaelt(p.bewerber().liste(), id); },
         [](PersonalBereich &p, const QString &id) { p.bewerber().entfernen(id); },
         [](PersonalBereich &p, const QString &) {
             p.bewerber().hinzufuegen({u"x"_s, {}, {}, {}, {}});
         }},
        // leave is never removed, only withdrawn as a state
        {"urlaub",
         [](PersonalBereich &p) {
             return p.urlaub()
                 .einreichen(UrlaubsArt::erholung, {}, QDate(2026, 3, 2), QDate(2026, 3, 6))
                 .id;
         },
         [](PersonalBereich &p, const QString &id) { return p.urlaub().antrag(id).has_value(); },
         {},
         [](PersonalBereich &p, const QString &id) { p.urlaub().genehmigen(id, u"Max"_s); }},
        {"stempel_nachtraege",
         [](PersonalBereich &p) {
             return p.nachtraege()
                 .einreichen(u"Akku leer"_s,
                             QDate(2026, 1, 14),
                             QTime(7, 0),
                             QTime(15, 0),
                             {},
                             ArbeitszeitPhaseTyp::buero)
                 .id;
         },
         [](PersonalBereich &p, const QString &id) {
             return enthaelt(p.nachtraege().sichtbare(), id);
         },
         [](PersonalBereich &p, const QString &id) { p.nachtraege().zurueckziehen(id); },
         [](PersonalBereich &p, const QString &id) { p.nachtraege().genehmigen(id, u"Max"_s); }},
        {"einsatz_termine",
         [termin](PersonalBereich &p) {
             EinsatzTermineStore::Eingabe e;
             e.titel = u"Zählerschrank"_s;
             e.beginn = termin;
             e.ende = termin.addSecs(3600);
             e.slotIds = {2};
             return p.termine().anlegen(e).id;
         },
         [](PersonalBereich &p, const QString &id) { return enthaelt(p.termine().liste(), id); },
         [](PersonalBereich &p, const QString &id) { p.termine().loeschen(id); },
         [](PersonalBereich &p, const QString &id) { p.termine().loeschen(id); }},
    };
}

QFuture<void> alleSynchronisieren(PersonalBereich &p)
{
    QList<QFuture<void>> r = {p.schulungen().synchronisiere(),
                              p.notfall().synchronisiere(),
                              p.dokumente().synchronisiere(),
                              p.gespraeche().synchronisiere(),
                              p.bewerber().synchronisiere(),
                              p.urlaub().synchronisiere(),
                              p.nachtraege().synchronisiere(),
                              p.termine().synchronisiere()};
    return QtFuture::whenAll(r.begin(), r.end()).then([](const auto &) {});
}

void alleLaden(PersonalBereich &p)
{
    p.schulungen().laden();
    p.notfall().laden();
    p.dokumente().laden();
    p.gespraeche().laden();
    p.bewerber().laden();
    p.urlaub().laden();
    p.nachtraege().laden();
    p.termine().laden();
}

} // namespace hraktenzwei

// What the staff frame guarantees every kind, against either backend: a record HR writes on
// one computer reaches the company's cloud and HR's other computer; a removal there erases
// the copy with a tombstone and takes the record out here; a member without HR's right is
// refused by his computer and by the cloud when he writes another's record.
TEST_P(HrAktenZweiGeraete, JedeArtGehtHochKommtAnUndWeichtDemGrabstein)
{
    const QList<hraktenzwei::Art> arten = hraktenzwei::alleArten();
    PersonalBereich &hier = a->personal();
    PersonalBereich &dort = b->personal();
    QHash<QString, QString> ids;
    for (const hraktenzwei::Art &art : arten) {
        SCOPED_TRACE(art.art);
        const QString id = art.anlegen(hier);
        ids.insert(QString::fromLatin1(art.art), id);
    }
    const auto sync = [](PersonalBereich &p) {
        return [&p] { return hraktenzwei::alleSynchronisieren(p); };
    };
    ASSERT_TRUE(syncBis(sync(dort), [&] {
        return std::all_of(arten.cbegin(), arten.cend(), [&](const hraktenzwei::Art &art) {
            return art.sichtbar(dort, ids.value(QString::fromLatin1(art.art)));
        });
    })) << "every kind reaches the other computer";
    const auto kopie = [&](const char *art, const QString &id) {
        return cloudtest::warte(a->dokumente().lies(u"lizenzen/"_s + schluessel + u"/hr_"_s
                                                    + QString::fromLatin1(art) + u'/' + id));
    };
    for (const hraktenzwei::Art &art : arten) {
        SCOPED_TRACE(art.art);
        EXPECT_TRUE(kopie(art.art, ids.value(QString::fromLatin1(art.art))).existiert);
    }

    // removed on the other computer: its copy goes with a tombstone, and the record goes here
    for (const hraktenzwei::Art &art : arten)
        if (art.entfernen)
            art.entfernen(dort, ids.value(QString::fromLatin1(art.art)));
    ASSERT_TRUE(syncBis(sync(hier), [&] {
        return std::none_of(arten.cbegin(), arten.cend(), [&](const hraktenzwei::Art &art) {
            return art.entfernen && art.sichtbar(hier, ids.value(QString::fromLatin1(art.art)));
        });
    })) << "a tombstone removes the record on the computer that wrote it";
    hraktenzwei::alleLaden(hier);
    cloudtest::warte(hraktenzwei::alleSynchronisieren(hier));
    for (const hraktenzwei::Art &art : arten) {
        SCOPED_TRACE(art.art);
        const QString id = ids.value(QString::fromLatin1(art.art));
        EXPECT_EQ(kopie(art.art, id).existiert, !art.entfernen);
        EXPECT_EQ(art.sichtbar(hier, id), !art.entfernen) << "and stays gone after a new load";
    }

    // Max, a fitter without HR's right, on the other computer: his computer refuses to write a
    // record of another, and so does the cloud when he writes its copy directly
    QHash<QString, QString> fremde;
    for (const hraktenzwei::Art &art : arten)
        fremde.insert(QString::fromLatin1(art.art), art.anlegen(hier));
    ASSERT_NO_FATAL_FAILURE(maxAuf(*a, *b));
    for (const hraktenzwei::Art &art : arten) {
        SCOPED_TRACE(art.art);
        const QString id = fremde.value(QString::fromLatin1(art.art));
        const Dokument vorher = kopie(art.art, id);
        ASSERT_TRUE(vorher.existiert);
        EXPECT_FALSE(fehlerMeldung([&] { art.fremdSchreiben(dort, id); }).isEmpty());
        EXPECT_ANY_THROW(
            cloudtest::warte(b->dokumente().setze(vorher.pfad,
                                                  {{u"geaendertAm"_s, u"2030-01-01T00:00:00Z"_s}},
                                                  Schreibart::zusammenfuehren)));
        EXPECT_ANY_THROW(cloudtest::warte(b->dokumente().loesche(vorher.pfad)));
        EXPECT_EQ(kopie(art.art, id), vorher);
    }
}
