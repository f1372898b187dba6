#include "provider/chat/ChatDienst.h"

#include "hilfen/TestHilfen.h"
#include "models/firma/MitgliedsEintrag.h"
#include "models/firma/Rolle.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/ZweiGeraete.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/chat/KontaktDienst.h"
#include "provider/sync/StorageService.h"

#include <QFuture>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace chatdiensttest {

std::unique_ptr<AppKontext> chatKontext(const QString &wurzel, const QString &heim)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    return kontext;
}

struct ChatGeraet
{
    std::unique_ptr<AppKontext> kontext;
    std::unique_ptr<StorageService> dateien;
    std::unique_ptr<ChatDienst> chat;
    std::unique_ptr<KontaktDienst> kontakte;
    QString uid;

    ChatGeraet(const QString &wurzel, const QString &heim, const QString &email)
        : ChatGeraet(chatKontext(wurzel, heim), email)
    {}
    // A device of a new account, or with `zweites` one more device of an account signed up.
    ChatGeraet(std::unique_ptr<AppKontext> k, const QString &email, bool zweites = false)
        : kontext(std::move(k))
    {
        if (zweites) {
            uid = cloudtest::warte(kontext->anmeldung().anmelden(email, u"geheim123"_s)).uid;
        } else {
            uid = cloudtest::registriereMitRechten(*kontext, email, u"geheim123"_s).uid;
            cloudtest::warte(kontext->aufgaben().store().verzeichnisEintragen());
        }
        dateien = std::make_unique<StorageService>(kontext->dateien(), kontext->anmeldung());
        chat = std::make_unique<ChatDienst>(ChatDienst::Dienste {kontext->dokumente(),
                                                                 kontext->funktionen(),
                                                                 kontext->anmeldung(),
                                                                 *dateien,
                                                                 kontext->uhr(),
                                                                 [email] { return email; }});
        kontakte = std::make_unique<KontaktDienst>(KontaktDienst::Dienste {
            kontext->dokumente(), kontext->anmeldung(), kontext->uhr(), [email] {
                return KontaktPerson {{}, {}, u"Licht GmbH"_s, email.section(u'@', 0, 0)};
            }});
        if (!zweites)
            cloudtest::warte(kontakte->verzeichnisEintragen());
    }
    std::optional<KontaktModel> kontakt(const QString &andere)
    {
        for (const KontaktModel &k : cloudtest::warte(kontakte->kontakte()))
            if (k.uid == andere)
                return k;
        return std::nullopt;
    }
};

TEST(ChatDienst, ChatId)
{
    EXPECT_EQ(ChatDienst::chatId(u"b7"_s, u"a3"_s), u"a3_b7"_s);
    EXPECT_EQ(ChatDienst::chatId(u"a3"_s, u"b7"_s), u"a3_b7"_s);
}

// Anna writes Bernd a text, an image, a voice message and a project link once he accepted her
// request: Bernd finds her by address, counts four unread, reads them in order and opens the image;
// once read, none is unread. A third account reads neither the chat nor its files.
TEST(ChatDienst, ZweiParteienUndUngelesene)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    ChatGeraet anna(tmp.filePath(u"a"_s), heim, u"anna@licht.de"_s);
    ChatGeraet bernd(tmp.filePath(u"b"_s), heim, u"bernd@licht.de"_s);
    ChatGeraet clara(tmp.filePath(u"c"_s), heim, u"clara@licht.de"_s);

    EXPECT_EQ(cloudtest::warte(anna.chat->findeKonto(u" Bernd@Licht.de"_s)), bernd.uid);
    EXPECT_EQ(cloudtest::warte(anna.chat->findeKonto(u"niemand@licht.de"_s)), std::nullopt);
    auto &uhr = static_cast<TestUhr &>(anna.kontext->uhr());
    // no contact yet: nothing is stored, and Anna hears of it
    EXPECT_THROW(cloudtest::warte(anna.chat->text(bernd.uid, u"Vorab"_s)), std::exception);
    EXPECT_EQ(cloudtest::warte(bernd.chat->ungelesen()), 0);
    // her own request opens no chat: nothing goes to Bernd before he accepts
    EXPECT_EQ(cloudtest::warte(anna.kontakte->anfragen({bernd.uid, u"bernd@licht.de"_s, {}, {}})),
              std::nullopt);
    EXPECT_THROW(cloudtest::warte(anna.chat->text(bernd.uid, u"Vorab"_s)), std::exception);
    EXPECT_EQ(cloudtest::warte(bernd.chat->ungelesen()), 0);
    cloudtest::warte(bernd.kontakte->annehmen(anna.uid));
    cloudtest::warte(anna.chat->text(bernd.uid, u"Hallo Bernd"_s));
    uhr.vorspulen(1000);
    cloudtest::warte(anna.chat->bild(bernd.uid, "JPEGDATEN"));
    uhr.vorspulen(1000);
    cloudtest::warte(anna.chat->sprachnachricht(bernd.uid, "M4ADATEN"));
    uhr.vorspulen(1000);
    cloudtest::warte(anna.chat->projektLink(bernd.uid, u"P1"_s, u"Halle 3"_s));

    EXPECT_EQ(cloudtest::warte(bernd.chat->ungelesen()), 4);
    EXPECT_EQ(cloudtest::warte(anna.chat->ungelesen()), 0);
    const auto liste = cloudtest::warte(bernd.chat->nachrichten(anna.uid));
    ASSERT_EQ(liste.size(), 4);
    EXPECT_EQ(liste[0].text, u"Hallo Bernd"_s);
    EXPECT_EQ(liste[1].typ, NachrichtTyp::bild);
    EXPECT_EQ(liste[2].typ, NachrichtTyp::audio);
    EXPECT_EQ(liste[3].projektName, u"Halle 3"_s);
    EXPECT_EQ(ChatDienst::vorschau(liste[3]), u"📁 Projekt: Halle 3"_s);
    EXPECT_EQ(ChatDienst::vorschau(liste[1]), u"📷 Bild"_s);
    // the preview in the chat and in both contact lists
    EXPECT_EQ(anna.kontakt(bernd.uid)->letzteNachricht, u"📁 Projekt: Halle 3"_s);
    EXPECT_EQ(bernd.kontakt(anna.uid)->letzteNachricht, u"📁 Projekt: Halle 3"_s);
    EXPECT_EQ(cloudtest::warte(bernd.chat->datei(liste[1])),
              std::optional(QByteArray("JPEGDATEN")));

    cloudtest::warte(bernd.chat->alsGelesen(anna.uid));
    EXPECT_EQ(cloudtest::warte(bernd.chat->ungelesen()), 0);
    const auto chats = cloudtest::warte(bernd.chat->chats());
    ASSERT_EQ(chats.size(), 1);
    EXPECT_EQ(chats[0].partnerUid, anna.uid);

    // Clara is no party
    const QString chat = ChatDienst::chatId(anna.uid, bernd.uid);
    EXPECT_THROW((void)cloudtest::warte(clara.kontext->dokumente().abfragen(
                     Abfrage::auf(sammlungen::chats + u'/' + chat + u"/nachrichten"_s))),
                 std::exception);
    EXPECT_EQ(cloudtest::warte(clara.chat->datei(liste[1])), std::nullopt);
    // and cannot write into it as Anna
    EXPECT_THROW(cloudtest::warte(clara.kontext->dokumente().setze(
                     sammlungen::chats + u'/' + chat + u"/nachrichten/x"_s,
                     {{u"senderUid"_s, anna.uid}, {u"gesendtAm"_s, u"2026-01-01T00:00:00"_s}},
                     Schreibart::ersetzen)),
                 std::exception);
}

// Two messages that reach the cloud in the other order than they were written (Anna's clock
// runs an hour behind Bernd's): both are kept, and the preview in the chat and in both contact
// lists stays the later one's.
TEST(ChatDienst, VorschauBleibtBeiDerNeuerenNachricht)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    ChatGeraet anna(tmp.filePath(u"a"_s), heim, u"anna@licht.de"_s);
    ChatGeraet bernd(tmp.filePath(u"b"_s), heim, u"bernd@licht.de"_s);
    EXPECT_EQ(cloudtest::warte(anna.kontakte->anfragen({bernd.uid, u"bernd@licht.de"_s, {}, {}})),
              std::nullopt);
    cloudtest::warte(bernd.kontakte->annehmen(anna.uid));
    static_cast<TestUhr &>(bernd.kontext->uhr()).vorspulen(3'600'000);

    cloudtest::warte(bernd.chat->text(anna.uid, u"Später geschrieben"_s));
    cloudtest::warte(anna.chat->text(bernd.uid, u"Früher geschrieben"_s));
    EXPECT_EQ(cloudtest::warte(bernd.chat->nachrichten(anna.uid)).size(), 2);
    EXPECT_EQ(anna.kontakt(bernd.uid)->letzteNachricht, u"Später geschrieben"_s);
    EXPECT_EQ(bernd.kontakt(anna.uid)->letzteNachricht, u"Später geschrieben"_s);
    const auto chats = cloudtest::warte(anna.chat->chats());
    ASSERT_EQ(chats.size(), 1);
    EXPECT_EQ(chats[0].letzteNachricht, u"Später geschrieben"_s);
}

// A request, its acceptance and a second request: the second one resets nothing, so both keep
// their contact and previews. Reading the list skips an entry it cannot read, and nobody but
// the two writes their entries.
TEST(KontaktDienst, AnfrageAnnahmeUndZweiteAnfrage)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    ChatGeraet anna(tmp.filePath(u"a"_s), heim, u"anna@licht.de"_s);
    ChatGeraet bernd(tmp.filePath(u"b"_s), heim, u"bernd@licht.de"_s);
    ChatGeraet clara(tmp.filePath(u"c"_s), heim, u"clara@licht.de"_s);

    EXPECT_EQ(cloudtest::warte(anna.kontakte->perEmailHinzufuegen(u"  Bernd@Licht.DE "_s)),
              std::nullopt);
    ASSERT_TRUE(anna.kontakt(bernd.uid));
    EXPECT_EQ(anna.kontakt(bernd.uid)->status, KontaktStatus::aktiv);
    EXPECT_EQ(anna.kontakt(bernd.uid)->displayName, u"bernd"_s);
    EXPECT_EQ(anna.kontakt(bernd.uid)->firma, u"Licht GmbH"_s);
    const auto offen = KontaktDienst::ausstehende(cloudtest::warte(bernd.kontakte->kontakte()));
    ASSERT_EQ(offen.size(), 1);
    EXPECT_EQ(offen[0].uid, anna.uid);
    EXPECT_EQ(offen[0].email, u"anna@licht.de"_s);

    cloudtest::warte(bernd.kontakte->annehmen(anna.uid));
    EXPECT_EQ(bernd.kontakt(anna.uid)->status, KontaktStatus::aktiv);
    cloudtest::warte(bernd.chat->text(anna.uid, u"Servus"_s));
    EXPECT_EQ(cloudtest::warte(anna.kontakte->anfragen({bernd.uid, u"bernd@licht.de"_s, {}, {}})),
              std::nullopt);
    EXPECT_EQ(bernd.kontakt(anna.uid)->status, KontaktStatus::aktiv);
    EXPECT_EQ(bernd.kontakt(anna.uid)->letzteNachricht, u"Servus"_s);
    EXPECT_EQ(anna.kontakt(bernd.uid)->letzteNachricht, u"Servus"_s);

    // Clara can neither make herself Bernd's contact nor touch Anna's entry there
    const QString annaBeiBernd = sammlungen::kontakte + u'/' + bernd.uid + u"/liste/"_s + anna.uid;
    EXPECT_THROW(cloudtest::warte(clara.kontext->dokumente().aktualisiere(
                     annaBeiBernd, {{u"letzteNachricht"_s, u"Spam"_s}})),
                 std::exception);
    EXPECT_THROW(cloudtest::warte(clara.kontext->dokumente().setze(
                     sammlungen::kontakte + u'/' + bernd.uid + u"/liste/"_s + clara.uid,
                     {{u"status"_s, u"aktiv"_s}},
                     Schreibart::ersetzen)),
                 std::exception);
    // an entry of a later build's status is left out, the others stay
    cloudtest::warte(
        bernd.kontext->dokumente().setze(sammlungen::kontakte + u'/' + bernd.uid + u"/liste/x"_s,
                                         {{u"status"_s, u"stumm"_s}},
                                         Schreibart::ersetzen));
    EXPECT_EQ(cloudtest::warte(bernd.kontakte->kontakte()).size(), 1);
}

// What the add dialog answers before and instead of a request.
TEST(KontaktDienst, HinzufuegenPruefungen)
{
    QTemporaryDir tmp;
    ChatGeraet anna(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s), u"anna@licht.de"_s);
    const struct
    {
        QString eingabe;
        QString meldung;
    } faelle[] = {
        {u"   "_s, u"Bitte E-Mail eingeben."_s},
        {u"ANNA@Licht.de"_s, u"Das ist deine eigene E-Mail-Adresse."_s},
        {u"niemand@licht.de"_s, u"Kein Nutzer mit dieser E-Mail gefunden."_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        EXPECT_EQ(cloudtest::warte(anna.kontakte->perEmailHinzufuegen(f.eingabe)), f.meldung);
    }
    EXPECT_TRUE(cloudtest::warte(anna.kontakte->kontakte()).isEmpty());
    const auto eintrag = cloudtest::warte(anna.kontakte->nutzerZuEmail(u"Anna@Licht.de"_s));
    ASSERT_TRUE(eintrag);
    EXPECT_EQ(eintrag->value(u"uid"_s).textOder(), anna.uid);
    cloudtest::warte(anna.kontext->anmeldung().abmelden());
    EXPECT_EQ(cloudtest::warte(anna.kontakte->perEmailHinzufuegen(u"b@x.de"_s)),
              u"Nicht angemeldet."_s);
    EXPECT_TRUE(cloudtest::warte(anna.kontakte->kontakte()).isEmpty());
}

namespace kontaktrolletest {

MitgliedsEintrag mitglied(const QString &email, Rolle rolle)
{
    MitgliedsEintrag m;
    m.email = email;
    m.rolle = rolle;
    return m;
}

} // namespace kontaktrolletest

// A member whose role does not open the chat (the fitter, kept on the site's pages) gets no
// contact request, by address or from the colleagues' list: Anna learns why and nothing is
// written on either side. A planner of the same company is asked as before.
TEST(KontaktDienst, RolleOhneChatBekommtKeineAnfrage)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    ChatGeraet anna(tmp.filePath(u"a"_s), heim, u"anna@licht.de"_s);
    ChatGeraet bernd(tmp.filePath(u"b"_s), heim, u"bernd@licht.de"_s);
    ChatGeraet clara(tmp.filePath(u"c"_s), heim, u"clara@licht.de"_s);
    KontaktDienst inDerFirma(
        {anna.kontext->dokumente(),
         anna.kontext->anmeldung(),
         anna.kontext->uhr(),
         [] {
             return KontaktPerson {{}, {}, u"Licht GmbH"_s, u"Anna"_s};
         },
         [] {
             return QList<MitgliedsEintrag> {
                 kontaktrolletest::mitglied(u"bernd@licht.de"_s, Rolle::monteur),
                 kontaktrolletest::mitglied(u"clara@licht.de"_s, Rolle::planer)};
         }});

    for (const auto &frage :
         {std::function<QFuture<std::optional<QString>>()>(
              [&] { return inDerFirma.perEmailHinzufuegen(u" Bernd@Licht.de "_s); }),
          std::function<QFuture<std::optional<QString>>()>([&] {
              return inDerFirma.anfragen({bernd.uid, u"bernd@licht.de"_s, {}, u"Bernd"_s});
          })}) {
        const std::optional<QString> grund = cloudtest::warte(frage());
        ASSERT_TRUE(grund);
        EXPECT_TRUE(grund->contains(firma::anzeige(Rolle::monteur))) << grund->toStdString();
        EXPECT_TRUE(grund->contains(u"öffnet den Chat nicht"_s)) << grund->toStdString();
    }
    EXPECT_FALSE(anna.kontakt(bernd.uid));
    EXPECT_FALSE(bernd.kontakt(anna.uid));
    EXPECT_TRUE(inDerFirma.gesperrtFuer(u"BERND@licht.de"_s));
    EXPECT_FALSE(inDerFirma.gesperrtFuer(u"kunde@bau.de"_s));
    // the contact list names the member record's role, not the company list's word for it
    EXPECT_EQ(inDerFirma.rolleVon(u" Bernd@LICHT.de"_s), Rolle::monteur);
    EXPECT_EQ(inDerFirma.rolleVon(u"kunde@bau.de"_s), std::nullopt);

    EXPECT_EQ(cloudtest::warte(inDerFirma.perEmailHinzufuegen(u"clara@licht.de"_s)), std::nullopt);
    ASSERT_TRUE(clara.kontakt(anna.uid));
    EXPECT_EQ(clara.kontakt(anna.uid)->status, KontaktStatus::ausstehend);
}

class ChatAufBeidenClouds : public zweigeraete::Geraete
{};

INSTANTIATE_TEST_SUITE_P(Backends, ChatAufBeidenClouds, zweigeraete::backends(), zweigeraete::name);

// Bernd opens Anna's chat on either cloud: her messages become read in one call, his answer
// stays unread for her, and his second device and Anna's own see the marks.
TEST_P(ChatAufBeidenClouds, LesemarkenErreichenJedesGeraet)
{
    ChatGeraet anna(geraet(u"a"_s), u"anna@licht.de"_s);
    ChatGeraet bernd(geraet(u"b"_s), u"bernd@licht.de"_s);
    EXPECT_EQ(cloudtest::warte(anna.kontakte->anfragen({bernd.uid, u"bernd@licht.de"_s, {}, {}})),
              std::nullopt);
    cloudtest::warte(bernd.kontakte->annehmen(anna.uid));
    auto &uhr = static_cast<TestUhr &>(anna.kontext->uhr());
    for (int i = 0; i < 3; ++i) {
        cloudtest::warte(anna.chat->text(bernd.uid, u"Nachricht %1"_s.arg(i)));
        uhr.vorspulen(1000);
    }
    cloudtest::warte(bernd.chat->text(anna.uid, u"Antwort"_s));
    ASSERT_EQ(cloudtest::warte(bernd.chat->ungelesen()), 3);

    cloudtest::warte(bernd.chat->alsGelesen(anna.uid));
    EXPECT_EQ(cloudtest::warte(bernd.chat->ungelesen()), 0);
    EXPECT_EQ(cloudtest::warte(anna.chat->ungelesen()), 1);
    ChatGeraet berndZwei(geraet(u"b2"_s), u"bernd@licht.de"_s, true);
    EXPECT_EQ(cloudtest::warte(berndZwei.chat->ungelesen()), 0);
    for (ChatGeraet *g : {&anna, &berndZwei}) {
        const QString partner = g == &anna ? bernd.uid : anna.uid;
        const auto liste = cloudtest::warte(g->chat->nachrichten(partner));
        ASSERT_EQ(liste.size(), 4);
        for (const NachrichtModel &n : liste)
            EXPECT_EQ(n.gelesen, n.senderUid == anna.uid)
                << n.text.value_or(QString()).toStdString();
    }
    // nothing left to mark: the second call changes nothing
    cloudtest::warte(berndZwei.chat->alsGelesen(anna.uid));
    EXPECT_EQ(cloudtest::warte(anna.chat->ungelesen()), 1);
}

// The cloud's functions, the call `name` answered with a failure of `code` while one is set.
class ScheiterndeFunktionen final : public Funktionen
{
public:
    explicit ScheiterndeFunktionen(Funktionen &echt)
        : m_echt(echt)
    {}
    QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) override
    {
        if (name != gescheitert || !code)
            return m_echt.aufrufen(name, argumente);
        return QtFuture::makeExceptionalFuture<json::Json>(
            std::make_exception_ptr(CloudFehler(*code, u"nein"_s)));
    }
    std::optional<QString> code;
    QString gescheitert = u"chatGelesen"_s;

private:
    Funktionen &m_echt;
};

// Bernd's marks of Anna's two messages: refused, they are no marks, and his device counts what
// the cloud counts; failed for want of the line, his device counts them read and keeps them
// until the short sync sends them again, after which the cloud counts none unread either.
TEST(ChatDienst, LesemarkenOhneLeitungBleibenBisSieDurchSind)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    ChatGeraet anna(tmp.filePath(u"a"_s), heim, u"anna@licht.de"_s);
    ChatGeraet bernd(tmp.filePath(u"b"_s), heim, u"bernd@licht.de"_s);
    EXPECT_EQ(cloudtest::warte(anna.kontakte->anfragen({bernd.uid, u"bernd@licht.de"_s, {}, {}})),
              std::nullopt);
    cloudtest::warte(bernd.kontakte->annehmen(anna.uid));
    auto &uhr = static_cast<TestUhr &>(anna.kontext->uhr());
    for (const QString &t : {u"Verteiler"_s, u"Halle B"_s}) {
        cloudtest::warte(anna.chat->text(bernd.uid, t));
        uhr.vorspulen(1000);
    }
    ScheiterndeFunktionen funktionen(bernd.kontext->funktionen());
    ChatDienst chat({bernd.kontext->dokumente(),
                     funktionen,
                     bernd.kontext->anmeldung(),
                     *bernd.dateien,
                     bernd.kontext->uhr(),
                     [] { return u"Bernd"_s; }});

    struct Fall
    {
        QString code;
        bool offen;
        int aufDemGeraet;
    };
    for (const Fall &f :
         {Fall {u"permission-denied"_s, false, 2}, Fall {u"unavailable"_s, true, 0}}) {
        funktionen.code = f.code;
        EXPECT_THROW(cloudtest::warte(chat.alsGelesen(anna.uid)), std::exception)
            << f.code.toStdString();
        EXPECT_EQ(chat.lesemarkenOffen(anna.uid), f.offen) << f.code.toStdString();
        EXPECT_EQ(cloudtest::warte(chat.ungelesen()), f.aufDemGeraet) << f.code.toStdString();
        EXPECT_EQ(cloudtest::warte(bernd.chat->ungelesen()), 2) << "the cloud marked nothing";
    }

    funktionen.code.reset();
    chat.lesemarkenNachholen();
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !chat.lesemarkenOffen(anna.uid); }));
    EXPECT_EQ(cloudtest::warte(bernd.chat->ungelesen()), 0);
    EXPECT_EQ(cloudtest::warte(chat.ungelesen()), 0);
}

// Bernd's count of Anna's two messages from a cloud that does not know the counting call yet
// is the count of the messages themselves; a count that fails otherwise counts none.
TEST(ChatDienst, UngeleseneOhneZaehlaufrufZaehltDieNachrichten)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    ChatGeraet anna(tmp.filePath(u"a"_s), heim, u"anna@licht.de"_s);
    ChatGeraet bernd(tmp.filePath(u"b"_s), heim, u"bernd@licht.de"_s);
    EXPECT_EQ(cloudtest::warte(anna.kontakte->anfragen({bernd.uid, u"bernd@licht.de"_s, {}, {}})),
              std::nullopt);
    cloudtest::warte(bernd.kontakte->annehmen(anna.uid));
    for (const QString &t : {u"Verteiler"_s, u"Halle B"_s})
        cloudtest::warte(anna.chat->text(bernd.uid, t));
    ScheiterndeFunktionen funktionen(bernd.kontext->funktionen());
    funktionen.gescheitert = u"chatUngelesen"_s;
    ChatDienst chat({bernd.kontext->dokumente(),
                     funktionen,
                     bernd.kontext->anmeldung(),
                     *bernd.dateien,
                     bernd.kontext->uhr(),
                     [] { return u"Bernd"_s; }});
    struct Fall
    {
        std::optional<QString> code;
        int ungelesen;
    };
    for (const Fall &f : {Fall {std::nullopt, 2},
                          Fall {u"not-found"_s, 2},
                          Fall {u"unavailable"_s, 0},
                          Fall {u"permission-denied"_s, 0}}) {
        SCOPED_TRACE(f.code.value_or(u"-"_s).toStdString());
        funktionen.code = f.code;
        EXPECT_EQ(cloudtest::warte(chat.ungelesen()), f.ungelesen);
    }
}

} // namespace chatdiensttest
