#include "models/reisen/Geschaeftsreise.h"
#include "models/reisen/ReisePosition.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/reisen/ReiseBelegeHochladen.h"
#include "provider/reisen/ReiseStore.h"
#include "provider/sync/StorageService.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reisenzwei {

class ReisenZweiGeraete : public zweigeraete::Geraete
{
protected:
    // The owner of a new company on two devices, each with the company key loaded.
    void SetUp() override
    {
        zweigeraete::Geraete::SetUp();
        if (IsSkipped())
            return;
        a = geraet(u"a"_s);
        b = geraet(u"b"_s);
        cloudtest::warte(a->anmeldung().registrieren(u"chef@licht.de"_s, u"geheim123"_s));
        schluessel = cloudtest::firmaAnlegen(a->funktionen(), "Lichtbau").lizenzSchluessel;
        // the account reads the company it now belongs to on the next sign-in
        cloudtest::warte(a->anmeldung().abmelden());
        cloudtest::warte(a->anmeldung().anmelden(u"chef@licht.de"_s, u"geheim123"_s));
        cloudtest::warte(b->anmeldung().anmelden(u"chef@licht.de"_s, u"geheim123"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit(*a) && bereit(*b); }));
    }

    bool bereit(const AppKontext &k) const
    {
        return k.konto().firmenSchluessel() == schluessel && k.firma().rechte().vollzugriff()
            && k.personal().reisen().geladen() && k.personal().reisen().darfFreigeben();
    }

    // Syncs `k` until `fertig` holds: the other device's writes go up without being waited for.
    static bool syncBis(AppKontext &k, const std::function<bool()> &fertig)
    {
        for (int runde = 0; runde < 50; ++runde) {
            cloudtest::warte(k.personal().reisen().synchronisiere());
            if (fertig())
                return true;
            (void)cloudtest::warteBisHoechstens([] { return false; },
                                                std::chrono::milliseconds(20));
        }
        return false;
    }

    static ReisePosition posten(const Geschaeftsreise &r, const QString &id, qint64 cent, Uhr &uhr)
    {
        ReisePosition p;
        p.id = id;
        p.reiseId = r.id;
        p.typ = ReisePositionTyp::beleg;
        p.kategorie = ReiseKategorie::nebenkosten;
        p.bezeichnung = u"Parken "_s + id;
        p.betragInCent = cent;
        p.datum = r.vonDatum;
        p.erstelltAm = uhr.jetzt();
        p.geaendertAm = p.erstelltAm;
        return p;
    }

    std::unique_ptr<AppKontext> a;
    std::unique_ptr<AppKontext> b;
    QString schluessel;
};

} // namespace reisenzwei

using reisenzwei::ReisenZweiGeraete;

INSTANTIATE_TEST_SUITE_P(Backends, ReisenZweiGeraete, zweigeraete::backends(), zweigeraete::name);

// A trip with its item made on device a appears on device b with both; an item and the
// submission made on b reach a with the new total; a draft deleted on a is gone from b, and a
// sync with nothing new writes nothing locally.
TEST_P(ReisenZweiGeraete, ReiseUndPositionenErreichenDasAndereGeraet)
{
    ReiseStore &ra = a->personal().reisen();
    ReiseStore &rb = b->personal().reisen();
    const QDateTime von(QDate(2026, 1, 20), QTime(7, 0));
    const Geschaeftsreise reise = ra.entwurfAnlegen(von, von.addDays(1), u"Montage Halle 3"_s);
    ra.positionHinzufuegen(posten(reise, u"P1"_s, 1200, a->uhr()));

    // the total's version went up after the draft's; a sync may see the draft alone first
    ASSERT_TRUE(syncBis(*b, [&] {
        return rb.reise(reise.id) && rb.reise(reise.id)->gesamtBetragInCent == 1200
            && rb.positionen(reise.id).size() == 1;
    }));
    EXPECT_EQ(rb.reise(reise.id)->zweck, u"Montage Halle 3"_s);
    EXPECT_EQ(rb.reise(reise.id)->nummer, reise.nummer);
    EXPECT_EQ(rb.positionen(reise.id).first().bezeichnung, u"Parken P1"_s);

    // a minute later on device b
    dynamic_cast<TestUhr &>(b->uhr()).vorspulen(60'000);
    rb.positionHinzufuegen(posten(reise, u"P2"_s, 800, b->uhr()));
    rb.einreichen(reise.id);
    ASSERT_TRUE(syncBis(*a, [&] {
        return ra.reise(reise.id)->status == GeschaeftsreiseStatus::eingereicht
            && ra.reise(reise.id)->gesamtBetragInCent == 2000
            && ra.positionen(reise.id).size() == 2;
    }));

    // a draft deleted on a leaves b at its next sync, with its items
    dynamic_cast<TestUhr &>(a->uhr()).vorspulen(120'000);
    const Geschaeftsreise entwurf = ra.entwurfAnlegen(von, von, u"Abgesagt"_s);
    ra.positionHinzufuegen(posten(entwurf, u"P3"_s, 500, a->uhr()));
    ASSERT_TRUE(syncBis(*b, [&] { return rb.positionen(entwurf.id).size() == 1; }));
    ra.reiseLoeschen(entwurf.id);
    ASSERT_TRUE(syncBis(*b, [&] { return !rb.reise(entwurf.id); }));
    EXPECT_EQ(rb.liste().size(), 1);
    EXPECT_TRUE(syncBis(*a, [&] { return ra.liste().size() == 1; }));

    // nothing new: the list is not read again
    int neuGeladen = 0;
    QObject::connect(&rb, &ReiseStore::geaendert, [&] { ++neuGeladen; });
    cloudtest::warte(rb.synchronisiere());
    EXPECT_EQ(neuGeladen, 0);
}

// Both devices draw the next number before either has synced, so both drafts carry the same
// one. After the syncs both devices hold both trips under two different numbers, and neither
// trip is lost.
TEST_P(ReisenZweiGeraete, GleicheNummerOfflineGezogenWirdAufgeloest)
{
    ReiseStore &ra = a->personal().reisen();
    ReiseStore &rb = b->personal().reisen();
    const QDateTime von(QDate(2026, 2, 2), QTime(8, 0));
    const Geschaeftsreise erste = ra.entwurfAnlegen(von, von, u"Erste"_s);
    dynamic_cast<TestUhr &>(b->uhr()).vorspulen(1'000);
    const Geschaeftsreise zweite = rb.entwurfAnlegen(von, von, u"Zweite"_s);
    ASSERT_EQ(erste.nummer, zweite.nummer);

    const auto nummern = [](const ReiseStore &s) {
        QSet<QString> n;
        for (const Geschaeftsreise &r : s.liste())
            n.insert(r.nummer);
        return n;
    };
    const auto aufgeloest = [&] {
        return ra.liste().size() == 2 && rb.liste().size() == 2 && nummern(ra).size() == 2
            && nummern(ra) == nummern(rb);
    };
    for (int runde = 0; runde < 20 && !aufgeloest(); ++runde) {
        (void)syncBis(*a, [] { return true; });
        (void)syncBis(*b, [] { return true; });
    }
    ASSERT_TRUE(aufgeloest());
    // the earlier trip keeps its number
    EXPECT_EQ(ra.reise(erste.id)->nummer, erste.nummer);
    EXPECT_EQ(rb.reise(erste.id)->nummer, erste.nummer);
    EXPECT_EQ(rb.reise(zweite.id)->zweck, u"Zweite"_s);
}

namespace reisenzwei {

// The owner of a craft business on device a; its members sign in on device b.
class ReisebelegeZweiGeraete : public ReisenZweiGeraete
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
        cloudtest::warte(a->anmeldung().anmelden(u"chef@licht.de"_s, u"geheim123"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit(*a); }));
    }
};

} // namespace reisenzwei

using reisenzwei::ReisebelegeZweiGeraete;

INSTANTIATE_TEST_SUITE_P(Backends,
                         ReisebelegeZweiGeraete,
                         zweigeraete::backends(),
                         zweigeraete::name);

// The hand-over on the approver's machine: a fitter's receipt goes up into the fitter's folder
// from the owner, who approves the company's trips, and the item keeps its address; a salesman
// of the same company, who approves none, cannot put a file there nor read it.
TEST_P(ReisebelegeZweiGeraete, GenehmigerLaedtDenBelegDesReisendenHoch)
{
    const auto mitglied = [&](const char *email, const char *rolle, int platz) {
        const QString erstes = cloudtest::monteurEinladen(
            a->funktionen(), schluessel, email, {{"rolle", rolle}, {"slotNr", platz}});
        cloudtest::warte(b->anmeldung().abmelden());
        // a sign-in at the clock's zero counts as none for the password change
        dynamic_cast<TestUhr &>(b->uhr()).vorspulen(1000);
        cloudtest::warte(b->anmeldung().anmelden(QString::fromLatin1(email), erstes));
        // the member becomes active with a password of his own
        cloudtest::warte(b->anmeldung().passwortAendern(u"Eigenes-2026"_s));
        cloudtest::warte(b->konto().passwortPflicht().alsErledigtMarkieren());
        bool profil = false;
        b->konto().nutzerprofil().firestoreSyncAusfuehren([&] { profil = true; });
        cloudtest::warteBis([&] { return profil; });
        return cloudtest::warteBisHoechstens([&] {
            return b->personal().kreis().lizenzSchluessel() == schluessel
                && b->firma().rechte().grundlage().eintragBekannt
                && b->personal().reisen().geladen();
        });
    };
    ASSERT_TRUE(mitglied("max@licht.de", "monteur", 1));
    ReiseStore &ra = a->personal().reisen();
    ReiseStore &rb = b->personal().reisen();
    const QString reisender = b->anmeldung().nutzer()->uid;
    const QDateTime von(QDate(2026, 1, 20), QTime(7, 0));
    const Geschaeftsreise reise = rb.entwurfAnlegen(von, von, u"Montage Halle 3"_s);
    const QString bild = m_tmp.filePath(u"Fahrkarte.JPG"_s);
    QFile datei(bild);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("JPEG-Inhalt");
    datei.close();
    ReisePosition p = posten(reise, u"P1"_s, 11900, b->uhr());
    p.belegPfad = bild;
    rb.positionHinzufuegen(p);
    rb.einreichen(reise.id);

    ASSERT_TRUE(
        syncBis(*a, [&] { return ra.reise(reise.id) && ra.positionen(reise.id).size() == 1; }));
    ra.genehmigen(reise.id, u"chef@licht.de"_s);
    StorageService speicherA(a->dateien(), a->anmeldung());
    QObject kontext;
    bool fertig = false;
    reisebelege::hochladen(&kontext, speicherA, ra, reise.id, [&] { fertig = true; });
    cloudtest::warteBis([&] { return fertig; });
    ASSERT_FALSE(ra.positionen(reise.id).first().belegStorageUrl.isEmpty());
    const QString pfad = u"users/"_s + reisender + u"/reise_belege/"_s + reise.id + u"/P1.jpg"_s;
    EXPECT_EQ(cloudtest::warte(speicherA.herunterladenBytes(pfad)).value_or(QByteArray()),
              QByteArray("JPEG-Inhalt"));

    ASSERT_TRUE(mitglied("vk@licht.de", "verkaeufer", 2));
    StorageService speicherB(b->dateien(), b->anmeldung());
    EXPECT_EQ(cloudtest::warte(speicherB.hochladen(bild, pfad)), std::nullopt);
    EXPECT_EQ(cloudtest::warte(speicherB.herunterladenBytes(pfad)), std::nullopt);
}
