#include "VersetzteUhr.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/KollaborationsNotifier.h"
#include "provider/kollaboration/KollaborationsService.h"
#include "provider/kollaboration/OeffnungsHalt.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <source_location>

using namespace Qt::StringLiterals;

namespace sperrlebensdauer {

// Machines on one cloud, the embedded one or the company server; the cloud's clock is shared,
// so moving it on moves every machine's timers. The company server judges locks by its own
// time: a test moves the clock on by less than a lock reaches beyond it (two minutes).
class SperrLebensdauer : public zweigeraete::Geraete
{
protected:
    // Anna's machine `a` and Bernd's `b`, both signed in
    void SetUp() override
    {
        Geraete::SetUp();
        if (IsSkipped())
            return;
        a = geraet(u"a"_s, std::make_unique<VersetzteUhr>(m_zeit, 0), m_zeit);
        b = geraet(u"b"_s, std::make_unique<VersetzteUhr>(m_zeit, 0), m_zeit);
        uidA = zweigeraete::anmelden(*a, u"anna@licht.de"_s);
        uidB = zweigeraete::anmelden(*b, u"bernd@licht.de"_s);
    }

    // Moves the clock on in steps, each with some real time for the cloud's worker.
    void bis(const std::function<bool()> &bedingung,
             std::source_location ort = std::source_location::current())
    {
        zweigeraete::bisVorgespult(*m_zeit, 100, bedingung, ort);
    }

    // Moves the clock on and lets the timers' cloud work finish.
    void vorspulen(qint64 ms)
    {
        m_zeit->vorspulen(ms);
        (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(300));
    }

    [[nodiscard]] static Zeitstempel zeit(const std::optional<CloudMap> &d, const QString &feld)
    {
        return d ? d->value(feld).zeit().value_or(Zeitstempel {}) : Zeitstempel {};
    }

    [[nodiscard]] static QString angebotSperrPfad(const QString &id)
    {
        return kollaboration::dokumentLockPfad(DokumentArt::angebot, id);
    }

    [[nodiscard]] static QString halter(const std::optional<CloudMap> &d)
    {
        return d ? d->value(u"gehaltenVonUid"_s).textOder() : QString();
    }

    std::shared_ptr<TestUhr> m_zeit = std::make_shared<TestUhr>();
    // after the clock, so that they end before it
    std::unique_ptr<AppKontext> a;
    std::unique_ptr<AppKontext> b;
    QString uidA;
    QString uidB;
};

} // namespace sperrlebensdauer

using sperrlebensdauer::SperrLebensdauer;
using zweigeraete::dokument;

INSTANTIATE_TEST_SUITE_P(Backends, SperrLebensdauer, zweigeraete::backends(), zweigeraete::name);

// The lock a page takes outlives the page: renewed while nobody looks, the same on reopening
// without a second request, and given up only by "Freigeben"; afterwards the page edits under
// the free lock, or reads when someone else took it meanwhile.
TEST_P(SperrLebensdauer, BelegSperreUeberlebtDieSeite)
{
    KollaborationsBereich &ka = a->kollaboration();
    const QString pfad = angebotSperrPfad(u"Q5"_s);

    DokumentSperre *sperre = nullptr;
    {
        auto seite = ka.dokumentOeffnen(DokumentArt::angebot, u"Q5"_s);
        auto zweiteSeite = ka.dokumentOeffnen(DokumentArt::angebot, u"Q5"_s);
        sperre = ka.dokumentSperre(DokumentArt::angebot, u"Q5"_s);
        ASSERT_NE(sperre, nullptr);
        cloudtest::warteBis([&] { return sperre->zustand().hatLock; });
    }
    ASSERT_EQ(ka.dokumentSperre(DokumentArt::angebot, u"Q5"_s), sperre) << "lebt ohne Seite";
    const auto genommen = dokument(*b, pfad);
    ASSERT_EQ(halter(genommen), uidA);

    // Past its 60 s of validity with no page open: renewed every 30 s, still Anna's.
    Zeitstempel gueltigBis = zeit(genommen, u"heartbeatBis"_s);
    for (const qint64 schritt : {30'000, 30'000, 15'000}) {
        m_zeit->vorspulen(schritt);
        if (schritt == 30'000)
            cloudtest::warteBis(
                [&] { return zeit(dokument(*b, pfad), u"heartbeatBis"_s) > gueltigBis; });
        gueltigBis = zeit(dokument(*b, pfad), u"heartbeatBis"_s);
    }
    EXPECT_TRUE(sperre->zustand().hatLock);
    EXPECT_EQ(cloudtest::warte(b->kollaboration().service().dokumentLockAnfordern(
                  DokumentArt::angebot, u"Q5"_s, u"Bernd"_s, uidB)),
              LockAntwort::abgelehnt);

    // Back on the page: the same lock, not asked for again (a new request would restart the
    // time held).
    auto wieder = ka.dokumentOeffnen(DokumentArt::angebot, u"Q5"_s);
    EXPECT_EQ(ka.dokumentSperre(DokumentArt::angebot, u"Q5"_s), sperre);
    vorspulen(0);
    EXPECT_EQ(zeit(dokument(*b, pfad), u"gehaltenSeit"_s), zeit(genommen, u"gehaltenSeit"_s));

    // "Freigeben": gone, and neither a renewal nor a retry brings it back.
    cloudtest::warte(sperre->uebernahmeAnnehmen());
    EXPECT_FALSE(dokument(*b, pfad).has_value());
    vorspulen(30'000);
    EXPECT_FALSE(dokument(*b, pfad).has_value());
    EXPECT_EQ(sperre->zustand(), ProjektLockZustand {});
    EXPECT_TRUE(sperre->darfBearbeiten()) << "frei";

    // Reopened after Bernd took it: read-only, and Anna does not take it back.
    wieder.reset();
    ASSERT_EQ(cloudtest::warte(b->kollaboration().service().dokumentLockAnfordern(
                  DokumentArt::angebot, u"Q5"_s, u"Bernd"_s, uidB)),
              LockAntwort::gewaehrt);
    wieder = ka.dokumentOeffnen(DokumentArt::angebot, u"Q5"_s);
    bis([&] { return sperre->ownerInfo().gehaltenVonUid == uidB; });
    EXPECT_FALSE(sperre->darfBearbeiten());
    vorspulen(30'000);
    EXPECT_EQ(halter(dokument(*b, pfad)), uidB);
    EXPECT_FALSE(sperre->zustand().hatLock);
}

// A take-over request does not hand the lock over; given up, the lock goes to the one who was
// refused it: he asks again as soon as he sees it free, and the giver is left reading.
TEST_P(SperrLebensdauer, UebernahmeAngefragtUndAngenommen)
{
    const QString pfad = angebotSperrPfad(u"Q1"_s);
    auto seiteA = a->kollaboration().dokumentOeffnen(DokumentArt::angebot, u"Q1"_s);
    DokumentSperre &sa = *a->kollaboration().dokumentSperre(DokumentArt::angebot, u"Q1"_s);
    cloudtest::warteBis([&] { return sa.zustand().hatLock; });

    auto seiteB = b->kollaboration().dokumentOeffnen(DokumentArt::angebot, u"Q1"_s);
    DokumentSperre &sb = *b->kollaboration().dokumentSperre(DokumentArt::angebot, u"Q1"_s);
    bis([&] { return sb.ownerInfo().gehaltenVonUid == uidA; });
    EXPECT_FALSE(sb.darfBearbeiten());
    EXPECT_EQ(sb.ownerInfo().gehaltenVonName, u"anna@licht.de"_s);
    EXPECT_TRUE(sa.darfBearbeiten());

    cloudtest::warte(sb.uebernahmeAnfordern());
    bis([&] { return sa.ownerInfo().uebernahmeAngefordert; });
    EXPECT_EQ(sa.ownerInfo().uebernahmeAnforderungName, u"bernd@licht.de"_s);
    EXPECT_EQ(halter(dokument(*b, pfad)), uidA);

    cloudtest::warte(sa.uebernahmeAnnehmen());
    bis([&] { return sb.ownerInfo().istEigen; });
    EXPECT_TRUE(sb.darfBearbeiten());
    EXPECT_EQ(sa.zustand(), ProjektLockZustand {});
    EXPECT_EQ(halter(dokument(*b, pfad)), uidB);
    bis([&] { return sa.ownerInfo().gehaltenVonUid == uidB; });
    EXPECT_FALSE(sa.darfBearbeiten());
}

// A refused lock is asked for again only while a page of it is open: a document the user only
// looked at is not taken when its holder lets go, but is on the next opening.
TEST_P(SperrLebensdauer, AbgelehnteSperreNurMitOffenerSeite)
{
    KollaborationsService &serviceB = b->kollaboration().service();
    KollaborationsBereich &ka = a->kollaboration();
    const QString pfad = angebotSperrPfad(u"Q7"_s);
    ASSERT_EQ(cloudtest::warte(
                  serviceB.dokumentLockAnfordern(DokumentArt::angebot, u"Q7"_s, u"Bernd"_s, uidB)),
              LockAntwort::gewaehrt);

    auto seite = ka.dokumentOeffnen(DokumentArt::angebot, u"Q7"_s);
    DokumentSperre *sperre = ka.dokumentSperre(DokumentArt::angebot, u"Q7"_s);
    cloudtest::warteBis([&] { return sperre->antwort() == LockAntwort::abgelehnt; });
    EXPECT_FALSE(sperre->darfBearbeiten());
    seite.reset();

    cloudtest::warte(serviceB.dokumentLockFreigeben(DokumentArt::angebot, u"Q7"_s, uidB));
    bis([&] { return !sperre->lock(); });
    vorspulen(30'000);
    EXPECT_FALSE(dokument(*b, pfad).has_value()) << "nicht hinter Annas Rücken genommen";

    seite = ka.dokumentOeffnen(DokumentArt::angebot, u"Q7"_s);
    cloudtest::warteBis([&] { return sperre->zustand().hatLock; });
    EXPECT_EQ(halter(dokument(*b, pfad)), uidA);
}

// A project opened once stays open for working together: with no page of it left, the presence
// beats on and a floor lock taken stays held and renewed.
TEST_P(SperrLebensdauer, ProjektBleibtAnwesendUndHaeltDieEtage)
{
    KollaborationsBereich &ka = a->kollaboration();
    const QString presence = kollaboration::presencePfad(u"P5"_s, uidA);
    const QString etage = kollaboration::etagenLockPfad(u"P5"_s, u"E1"_s);

    KollaborationsNotifier &n = ka.projektOeffnen(u"P5"_s);
    EXPECT_EQ(&ka.projektOeffnen(u"P5"_s), &n) << "ein Mitglied je Projekt";
    cloudtest::warteBis([&] { return dokument(*b, presence).has_value(); });
    ASSERT_TRUE(cloudtest::warte(n.etageLockErwerben(u"E1"_s)));

    const Zeitstempel schlag = zeit(dokument(*b, presence), u"letzteAktivitaet"_s);
    const Zeitstempel gueltigBis = zeit(dokument(*b, etage), u"heartbeatBis"_s);
    m_zeit->vorspulen(30'000);
    cloudtest::warteBis([&] {
        return zeit(dokument(*b, presence), u"letzteAktivitaet"_s) > schlag
            && zeit(dokument(*b, etage), u"heartbeatBis"_s) > gueltigBis;
    });
    EXPECT_EQ(n.zustand().gehalteEtageId, std::optional(u"E1"_s));
}

// Signing out gives up every lock, the presence and the floor lock, and forgets them: the next
// user on this machine takes his own locks on his first opening. Nobody signed in takes and
// releases nothing. The program's end gives up what it holds.
TEST_P(SperrLebensdauer, AbmeldenGibtAllesAufUndVergisstEs)
{
    KollaborationsBereich &ka = a->kollaboration();
    const QString presence = kollaboration::presencePfad(u"P6"_s, uidA);
    const QString etage = kollaboration::etagenLockPfad(u"P6"_s, u"E1"_s);

    auto seite = ka.dokumentOeffnen(DokumentArt::angebot, u"Q6"_s);
    cloudtest::warteBis(
        [&] { return ka.dokumentSperre(DokumentArt::angebot, u"Q6"_s)->zustand().hatLock; });
    KollaborationsNotifier &n = ka.projektOeffnen(u"P6"_s);
    cloudtest::warteBis([&] { return dokument(*b, presence).has_value(); });
    ASSERT_TRUE(cloudtest::warte(n.etageLockErwerben(u"E1"_s)));

    cloudtest::warte(a->konto().auth().abmelden());
    EXPECT_FALSE(dokument(*b, angebotSperrPfad(u"Q6"_s)).has_value());
    EXPECT_FALSE(dokument(*b, presence).has_value());
    EXPECT_FALSE(dokument(*b, etage).has_value());
    EXPECT_EQ(ka.dokumentSperre(DokumentArt::angebot, u"Q6"_s), nullptr);
    EXPECT_EQ(ka.kollaboration(u"P6"_s), nullptr);
    // A page still open over the sign-out closes without harm.
    seite.reset();

    // Nobody signed in.
    auto ohne = ka.dokumentOeffnen(DokumentArt::angebot, u"Q9"_s);
    DokumentSperre *q9 = ka.dokumentSperre(DokumentArt::angebot, u"Q9"_s);
    vorspulen(0);
    EXPECT_FALSE(q9->zustand().hatLock);
    cloudtest::warte(q9->uebernahmeAnnehmen());
    EXPECT_FALSE(dokument(*b, angebotSperrPfad(u"Q9"_s)).has_value());
    ohne.reset();

    // Bernd on Anna's machine: his own locks, on the first opening after he signed in.
    ASSERT_EQ(zweigeraete::anmelden(*a, u"bernd@licht.de"_s), uidB);
    auto q6 = ka.dokumentOeffnen(DokumentArt::angebot, u"Q6"_s);
    auto q9Wieder = ka.dokumentOeffnen(DokumentArt::angebot, u"Q9"_s);
    cloudtest::warteBis([&] {
        return ka.dokumentSperre(DokumentArt::angebot, u"Q6"_s)->zustand().hatLock
            && q9->zustand().hatLock;
    });
    EXPECT_EQ(halter(dokument(*b, angebotSperrPfad(u"Q6"_s))), uidB);
    EXPECT_EQ(halter(dokument(*b, angebotSperrPfad(u"Q9"_s))), uidB);

    // The program ends with its pages closed: its locks go with it.
    q6.reset();
    q9Wieder.reset();
    a.reset();
    EXPECT_FALSE(dokument(*b, angebotSperrPfad(u"Q6"_s)).has_value());
    EXPECT_FALSE(dokument(*b, angebotSperrPfad(u"Q9"_s)).has_value());
}
