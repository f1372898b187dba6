#include "provider/forum/ForumDienst.h"

#include "kern/Datum.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/forum/ForumStand.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace forumdiensttest {

const QString adminAdresse = u"admin@licht.de"_s;

// One account on its own computer, all on one embedded cloud.
struct ForumGeraet
{
    std::unique_ptr<AppKontext> kontext;
    std::unique_ptr<ForumDienst> forum;
    QString uid;
    QString email;

    ForumGeraet(const QString &wurzel, const QString &heim, const QString &adresse)
        : email(adresse)
    {
        kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
        uid = cloudtest::registriereMitRechten(*kontext, adresse, u"geheim123"_s).uid;
        cloudtest::warte(kontext->aufgaben().store().verzeichnisEintragen());
        forum = std::make_unique<ForumDienst>(
            ForumDienst::Dienste {kontext->dokumente(), kontext->anmeldung(), kontext->uhr(), [] {
                                      return QStringList {adminAdresse};
                                  }});
    }

    [[nodiscard]] ForumAutor autor() const
    {
        return {uid, email.section(u'@', 0, 0), email, {}, {}};
    }
    [[nodiscard]] TestUhr &uhr() const { return static_cast<TestUhr &>(kontext->uhr()); }

    std::optional<CloudMap> lies(const QString &pfad)
    {
        const Dokument d = cloudtest::warte(kontext->dokumente().lies(pfad));
        return d.existiert ? std::optional(d.daten) : std::nullopt;
    }

    // The newest post, as the forum lists it.
    ForumBeitrag neuester()
    {
        const auto l = cloudtest::warte(forum->beitraege());
        EXPECT_FALSE(l.eintraege.isEmpty());
        return l.eintraege.value(0);
    }
};

// The operator of the cloud names its administrator, as no account can.
void setzeAdministrator(const QString &heim, const QString &adresse)
{
    TestUhr uhr;
    CloudHeim betrieb(CloudHeimOptionen {heim, 1000, 500}, uhr, nullptr);
    cloudtest::warte(betrieb.starte());
    cloudtest::warte(betrieb.imHeim([adresse, jetzt = betrieb.jetzt()](HeimArbeitsplatz &p) {
        p.dokumente.schreibe(heim::Aufrufer::alsServer(),
                             {{Schreibvorgang::Art::ersetzen,
                               sammlungen::administratoren + u'/' + adresse,
                               {{u"email"_s, adresse}}}},
                             jetzt);
    }));
    betrieb.beenden();
}

template <typename T> bool verweigert(QFuture<T> f)
{
    try {
        cloudtest::warte(f);
    } catch (const std::exception &) {
        return true;
    }
    return false;
}

struct ForumWelt : ::testing::Test
{
    QTemporaryDir tmp;
    QString heim = tmp.filePath(u"heim"_s);
    std::unique_ptr<ForumGeraet> admin;
    std::unique_ptr<ForumGeraet> anna;
    std::unique_ptr<ForumGeraet> bernd;

    void SetUp() override
    {
        setzeAdministrator(heim, adminAdresse);
        admin = std::make_unique<ForumGeraet>(tmp.filePath(u"o"_s), heim, adminAdresse);
        anna = std::make_unique<ForumGeraet>(tmp.filePath(u"a"_s), heim, u"anna@licht.de"_s);
        bernd = std::make_unique<ForumGeraet>(tmp.filePath(u"b"_s), heim, u"bernd@licht.de"_s);
    }
};

// Bernd may neither delete nor edit Anna's post until the administrator appoints him; then he
// deletes it but still cannot edit hers; dismissed, he deletes nothing of hers again.
TEST_F(ForumWelt, ModeratorenLoeschenAberBearbeitenNicht)
{
    cloudtest::warte(anna->forum->beitragPosten(anna->autor(), u"KNX"_s, u" Frage "_s, {}, {}));
    const ForumBeitrag erster = anna->neuester();
    EXPECT_EQ(erster.text, u"Frage"_s);
    const QString pfad = sammlungen::forum + u'/' + erster.id;
    EXPECT_TRUE(verweigert(bernd->kontext->dokumente().loesche(pfad)));
    EXPECT_TRUE(
        verweigert(bernd->kontext->dokumente().aktualisiere(pfad, {{u"text"_s, u"Spam"_s}})));

    // only an administrator appoints, and only an address someone signed up with
    EXPECT_EQ(cloudtest::warte(anna->forum->ernennen(anna->email, bernd->email)),
              u"Keine Admin-Berechtigung."_s);
    EXPECT_EQ(cloudtest::warte(anna->forum->entlassen(anna->email, bernd->email)),
              u"Keine Admin-Berechtigung."_s);
    EXPECT_TRUE(cloudtest::warte(admin->forum->moderatoren()).eintraege.isEmpty());
    EXPECT_EQ(cloudtest::warte(admin->forum->ernennen(adminAdresse, u"   "_s)),
              u"E-Mail darf nicht leer sein."_s);
    EXPECT_EQ(cloudtest::warte(admin->forum->ernennen(adminAdresse, u"neu@licht.de"_s)),
              u"Unter dieser E-Mail-Adresse ist noch niemand registriert."_s);
    // a client that skips the check is refused by the cloud
    EXPECT_TRUE(verweigert(
        anna->kontext->dokumente().setze(sammlungen::moderatoren + u"/anna@licht.de"_s,
                                         {{u"email"_s, anna->email}, {u"uid"_s, anna->uid}},
                                         Schreibart::ersetzen)));

    EXPECT_EQ(cloudtest::warte(admin->forum->ernennen(adminAdresse, u"  Bernd@Licht.DE "_s)),
              QString());
    const auto ernennung = admin->lies(sammlungen::moderatoren + u"/bernd@licht.de"_s);
    ASSERT_TRUE(ernennung);
    EXPECT_EQ(ernennung->value(u"email"_s).textOder(), u"bernd@licht.de"_s);
    EXPECT_EQ(ernennung->value(u"name"_s).textOder(), u"bernd@licht.de"_s);
    EXPECT_EQ(ernennung->value(u"ernanntVon"_s).textOder(), adminAdresse);
    admin->uhr().vorspulen(60'000);
    EXPECT_EQ(cloudtest::warte(admin->forum->ernennen(adminAdresse, bernd->email)),
              u"Dieser Nutzer ist bereits Moderator."_s);
    EXPECT_EQ(admin->lies(sammlungen::moderatoren + u"/bernd@licht.de"_s), ernennung);

    const auto liste = cloudtest::warte(bernd->forum->moderatoren()).eintraege;
    EXPECT_TRUE(ForumDienst::istModerator(bernd->email, bernd->uid, false, liste));
    EXPECT_FALSE(ForumDienst::istModerator(anna->email, anna->uid, false, liste));
    // the administrator is a moderator without being listed
    EXPECT_TRUE(ForumDienst::istModerator(adminAdresse, admin->uid, true, {}));

    EXPECT_TRUE(
        verweigert(bernd->kontext->dokumente().aktualisiere(pfad, {{u"text"_s, u"Spam"_s}})));
    cloudtest::warte(bernd->forum->beitragLoeschen(erster.id));
    EXPECT_FALSE(anna->lies(pfad));

    EXPECT_EQ(cloudtest::warte(admin->forum->entlassen(adminAdresse, u" BERND@licht.de"_s)),
              QString());
    cloudtest::warte(anna->forum->beitragPosten(anna->autor(), {}, u"Zweite"_s, {}, {}));
    EXPECT_TRUE(verweigert(bernd->forum->beitragLoeschen(anna->neuester().id)));
}

// Replies count up and down by one, a reply deleted twice lowers the count once, and the
// author's post goes with all its replies, also those of others.
TEST_F(ForumWelt, AntwortenReaktionenUndMeldungen)
{
    cloudtest::warte(anna->forum->beitragPosten(anna->autor(), {}, u"Frage"_s, {}, {}));
    const QString id = anna->neuester().id;
    cloudtest::warte(bernd->forum->antwortPosten(id, bernd->autor(), u" Ja "_s, false));
    bernd->uhr().vorspulen(1000);
    cloudtest::warte(bernd->forum->antwortPosten(id, bernd->autor(), u"Nein"_s, true));
    EXPECT_EQ(anna->neuester().antwortCount, 2);
    const auto antworten = cloudtest::warte(anna->forum->antworten(id)).eintraege;
    ASSERT_EQ(antworten.size(), 2);
    EXPECT_EQ(antworten[0].text, u"Ja"_s);
    EXPECT_EQ(forum::angezeigterName(antworten[0]), u"Anonymer Nutzer"_s);
    EXPECT_EQ(forum::angezeigterName(antworten[1]), u"bernd"_s);

    // the post's author removes a reply of another; the reply's author, a moment later, finds
    // it gone and lowers nothing
    cloudtest::warte(anna->forum->antwortLoeschen(id, antworten[0].id));
    cloudtest::warte(bernd->forum->antwortLoeschen(id, antworten[0].id));
    EXPECT_EQ(anna->neuester().antwortCount, 1);

    // 👍 twice leaves an empty list under its key; the other kind stays untouched
    cloudtest::warte(bernd->forum->reaktionToggle(id, false, ForumReaktion::guteTipp, bernd->uid));
    cloudtest::warte(bernd->forum->reaktionToggle(id, false, ForumReaktion::hilfreich, bernd->uid));
    EXPECT_EQ(anna->neuester().reaktionen.value(u"hilfreich"_s), QStringList {bernd->uid});
    cloudtest::warte(bernd->forum->reaktionToggle(id, true, ForumReaktion::hilfreich, bernd->uid));
    const ForumBeitrag nachher = anna->neuester();
    EXPECT_TRUE(nachher.reaktionen.contains(u"hilfreich"_s));
    EXPECT_TRUE(nachher.reaktionen.value(u"hilfreich"_s).isEmpty());
    EXPECT_EQ(nachher.reaktionen.value(u"guteTipp"_s), QStringList {bernd->uid});

    cloudtest::warte(bernd->forum->beitragMelden(id, bernd->uid));
    cloudtest::warte(bernd->forum->beitragMelden(id, bernd->uid));
    EXPECT_EQ(anna->neuester().gemeldetVon, QStringList {bernd->uid});

    cloudtest::warte(anna->forum->beitragLoeschen(id));
    EXPECT_TRUE(cloudtest::warte(admin->forum->antworten(id)).eintraege.isEmpty());
}

TEST_F(ForumWelt, BearbeitenNurImFenster)
{
    cloudtest::warte(anna->forum->beitragPosten(anna->autor(), {}, u"Frage"_s, {}, {}));
    const ForumBeitrag b = anna->neuester();
    anna->uhr().vorspulen(14 * 60'000);
    EXPECT_EQ(cloudtest::warte(anna->forum->beitragBearbeiten(b.id, b.erstelltAm, u" Genauer "_s)),
              QString());
    const ForumBeitrag bearbeitet = anna->neuester();
    EXPECT_EQ(bearbeitet.text, u"Genauer"_s);
    EXPECT_TRUE(bearbeitet.bearbeitetAm);
    anna->uhr().vorspulen(2 * 60'000);
    EXPECT_EQ(cloudtest::warte(anna->forum->beitragBearbeiten(b.id, b.erstelltAm, u"Später"_s)),
              u"Beiträge können nur innerhalb von 15 Minuten bearbeitet werden."_s);
    // a client that lies about the time is refused by the cloud
    EXPECT_TRUE(
        verweigert(anna->forum->beitragBearbeiten(b.id, anna->forum->jetzt(), u"Später"_s)));
    EXPECT_EQ(anna->neuester().text, u"Genauer"_s);
}

TEST_F(ForumWelt, ThemenUndRundmitteilungen)
{
    const std::optional<QString> oben;
    EXPECT_EQ(cloudtest::warte(anna->forum->themaErstellen({}, {}, anna->email, anna->uid, oben)),
              u"Oberthemen dürfen nur von Admins erstellt werden."_s);
    EXPECT_EQ(
        cloudtest::warte(admin->forum->themaErstellen(u"  "_s, {}, adminAdresse, admin->uid, oben)),
        u"Bezeichnung darf nicht leer sein."_s);
    EXPECT_EQ(cloudtest::warte(admin->forum->themaErstellen(
                  u"Licht"_s, u"Alles"_s, adminAdresse, admin->uid, oben)),
              QString());
    const QString lichtId = cloudtest::warte(anna->forum->themen()).eintraege.value(0).id;
    EXPECT_EQ(cloudtest::warte(anna->forum->themaErstellen(
                  u"   "_s, {}, anna->email, anna->uid, std::optional(lichtId))),
              u"Bezeichnung darf nicht leer sein."_s);
    EXPECT_EQ(cloudtest::warte(anna->forum->themaErstellen(
                  u" DALI "_s, {}, anna->email, anna->uid, std::optional(lichtId))),
              QString());
    const auto themen = cloudtest::warte(anna->forum->themen()).eintraege;
    ASSERT_EQ(themen.size(), 2);
    const ForumThema unter = themen[0].istOberthema ? themen[1] : themen[0];
    EXPECT_EQ(unter.bezeichnung, u"DALI"_s);
    EXPECT_FALSE(unter.istOberthema);
    EXPECT_EQ(unter.oberthemaId, lichtId);
    EXPECT_EQ(unter.sortierung, 0);

    EXPECT_EQ(cloudtest::warte(anna->forum->themaLoeschen(lichtId, anna->email)),
              u"Keine Admin-Berechtigung."_s);
    try {
        cloudtest::warte(anna->forum->broadcastSenden(anna->email, u"Anna"_s, u"Gratis"_s, u"!"_s));
        ADD_FAILURE() << "Rundmitteilung eines Nutzers angenommen";
    } catch (const std::exception &f) {
        EXPECT_STREQ(f.what(), "Keine Admin-Berechtigung.");
    }
    cloudtest::warte(
        admin->forum->broadcastSenden(adminAdresse, u"Admin"_s, u"Heute Wartung"_s, u"Wartung"_s));
    const auto nachrichten = cloudtest::warte(anna->forum->broadcasts()).eintraege;
    ASSERT_EQ(nachrichten.size(), 1);
    EXPECT_EQ(nachrichten[0].titel, u"Wartung"_s);
    EXPECT_EQ(cloudtest::warte(admin->forum->themaLoeschen(lichtId, adminAdresse)), QString());
    // its subtopic stays
    EXPECT_EQ(cloudtest::warte(anna->forum->themen()).eintraege.size(), 1);
}

// Signed out nothing is asked; a document that cannot be read leaves out only itself; of 250
// posts the 200 newest come, newest first.
TEST_F(ForumWelt, ListenDesForums)
{
    ForumStand stand(*anna->forum, anna->kontext->einstellungen());
    SchreibStapel stapel;
    for (int i = 0; i < 250; ++i) {
        ForumBeitrag b;
        b.autorUid = anna->uid;
        b.text = QString::number(i);
        b.erstelltAm = anna->forum->jetzt().addSecs(-i);
        stapel.setze(sammlungen::forum + u"/B"_s + QString::number(i),
                     forum::zuCloud(b),
                     Schreibart::ersetzen);
    }
    cloudtest::warte(anna->kontext->dokumente().schreibe(stapel));
    cloudtest::warte(
        anna->kontext->dokumente().setze(sammlungen::forum + u"/kaputt"_s,
                                         {{u"autorUid"_s, anna->uid},
                                          {u"erstelltAm"_s, u"2000-01-01T00:00:00.000Z"_s},
                                          {u"reaktionen"_s, 5}},
                                         Schreibart::ersetzen));
    cloudtest::warte(anna->kontext->dokumente().setze(
        sammlungen::forum + u"/kaputtNeu"_s,
        {{u"autorUid"_s, anna->uid},
         {u"erstelltAm"_s, datum::isoText(anna->forum->jetzt().toUTC())},
         {u"reaktionen"_s, 5}},
        Schreibart::ersetzen));
    const ForumZustand<ForumBeitrag> &z = stand.beitraege();
    EXPECT_TRUE(z.laedt);
    cloudtest::warteBis([&] { return !z.laedt; });
    EXPECT_TRUE(z.liste.fehler.isEmpty());
    // the unreadable newest one is left out of the 200
    ASSERT_EQ(z.liste.eintraege.size(), 199);
    EXPECT_EQ(z.liste.eintraege.first().text, u"0"_s);
    EXPECT_EQ(z.liste.eintraege.last().text, u"198"_s);

    cloudtest::warte(anna->kontext->anmeldung().abmelden());
    EXPECT_TRUE(cloudtest::warte(anna->forum->beitraege()).eintraege.isEmpty());
    EXPECT_TRUE(cloudtest::warte(anna->forum->themen()).eintraege.isEmpty());
    EXPECT_TRUE(cloudtest::warte(anna->forum->broadcasts()).eintraege.isEmpty());
    EXPECT_TRUE(cloudtest::warte(anna->forum->antworten(u"B1"_s)).eintraege.isEmpty());
}

TEST_F(ForumWelt, LesezeichenUndEinwilligung)
{
    Einstellungen &e = anna->kontext->einstellungen();
    {
        ForumStand stand(*anna->forum, e);
        stand.lesezeichenUmschalten(u"B1"_s);
        stand.lesezeichenUmschalten(u"B2"_s);
        stand.lesezeichenUmschalten(u"B1"_s);
        EXPECT_EQ(e.text(forum::lesezeichenSchluessel), u"[\"B2\"]"_s);
        stand.lesezeichenUmschalten(u"B2"_s);
        EXPECT_EQ(e.text(forum::lesezeichenSchluessel), u"[]"_s);
        stand.lesezeichenUmschalten(u"B3"_s);
    }
    EXPECT_EQ(ForumStand(*anna->forum, e).lesezeichen(), QSet<QString> {u"B3"_s});
    e.setzeText(forum::lesezeichenSchluessel, u"{\"B1\": true}"_s);
    EXPECT_TRUE(ForumStand(*anna->forum, e).lesezeichen().isEmpty());

    // consent belongs to the account: another one signing in on this computer is asked again
    ForumStand stand(*anna->forum, e);
    EXPECT_FALSE(stand.hatEingewilligt());
    stand.einwilligen();
    EXPECT_TRUE(stand.hatEingewilligt());
    cloudtest::warte(anna->kontext->anmeldung().abmelden());
    cloudtest::warte(anna->kontext->anmeldung().anmelden(bernd->email, u"geheim123"_s));
    EXPECT_FALSE(stand.hatEingewilligt());
}

} // namespace forumdiensttest
