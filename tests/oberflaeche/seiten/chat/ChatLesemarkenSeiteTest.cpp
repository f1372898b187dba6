#include "../../FensterDruck.h"
#include "ZweiAmChat.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/chat/ChatSeite.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/chat/ChatDienst.h"
#include "provider/chat/KontaktDienst.h"
#include "provider/sync/StorageService.h"

#include <QFuture>
#include <QLabel>
#include <QPromise>
#include <QPushButton>

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace kontaktechatseitetest {

// The cloud's functions, of which the call that marks a chat read is held until the test
// answers it; the others, and that one once `halten` is off, go to the real cloud.
class HaltendeFunktionen final : public Funktionen
{
public:
    explicit HaltendeFunktionen(Funktionen &echt)
        : m_echt(echt)
    {}
    QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) override
    {
        if (name != u"chatGelesen"_s)
            return m_echt.aufrufen(name, argumente);
        ++gerufen;
        if (!halten)
            return m_echt.aufrufen(name, argumente);
        auto &p = m_gehalten.emplace_back(std::make_unique<QPromise<json::Json>>());
        p->start();
        return p->future();
    }
    // the held calls fail as a lost line fails them
    void scheitern()
    {
        for (auto &p : m_gehalten) {
            p->setException(
                std::make_exception_ptr(CloudFehler(u"unavailable"_s, u"Keine Verbindung"_s)));
            p->finish();
        }
        m_gehalten.clear();
    }
    [[nodiscard]] qsizetype gehalten() const { return qsizetype(m_gehalten.size()); }
    bool halten = true;
    int gerufen = 0;

private:
    Funktionen &m_echt;
    std::vector<std::unique_ptr<QPromise<json::Json>>> m_gehalten;
};

// Anna opens Bernd's chat with his three unread messages while the cloud has not answered the
// marks yet: in the same turn the page counts none unread, in its count and in the chat's line,
// and a refresh that reads the cloud's old count keeps it so. The call fails (no line): nothing
// steps back and nothing is said; sent again by the short sync it fails once more, and the page
// says so; the next time it goes through and Bernd's device sees his messages read.
TEST(KontakteChatSeite, GeoeffneterChatIstSofortGelesenWaehrendDieCloudNochMarkiert)
{
    ZweiAmChat w;
    KontaktDienst kontakte(
        {w.u.kontext->dokumente(), w.u.kontext->anmeldung(), w.u.kontext->uhr(), [] {
             return KontaktPerson {{}, {}, u"Licht GmbH"_s, u"Anna"_s};
         }});
    cloudtest::warte(kontakte.verzeichnisEintragen());
    ASSERT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    cloudtest::warte(kontakte.annehmen(w.berndUid));
    StorageService berndsDateien(w.b->dateien(), w.b->anmeldung());
    ChatDienst berndsChat(
        {w.b->dokumente(), w.b->funktionen(), w.b->anmeldung(), berndsDateien, w.b->uhr(), [] {
             return u"Bernd"_s;
         }});
    for (const QString &t : {u"Verteiler"_s, u"Halle B"_s, u"Bis morgen"_s})
        cloudtest::warte(berndsChat.text(w.annaUid, t));

    HaltendeFunktionen funktionen(w.u.kontext->funktionen());
    StorageService dateien(w.u.kontext->dateien(), w.u.kontext->anmeldung());
    ChatDienst chat({w.u.kontext->dokumente(),
                     funktionen,
                     w.u.kontext->anmeldung(),
                     dateien,
                     w.u.kontext->uhr(),
                     [] { return u"Anna"_s; }});
    auto *seite = new ChatSeite({chat, nullptr, nullptr, &kontakte}, QString(), nullptr, nullptr);
    w.u.zeige(seite, 1280, 900);
    auto *zaehler = teil<QLabel>(seite, u"chatUngelesen"_s);
    ASSERT_TRUE(zaehler);
    QPushButton *zeile = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        zeile = seite->findChild<QPushButton *>(u"chat_"_s + w.berndUid);
        return zaehler->text() == u"3 ungelesene Nachrichten"_s && zeile
            && zeile->text().contains(u"(3)"_s);
    })) << zaehler->text().toStdString();
    const auto gelesen = [&] {
        return zaehler->text() == u"0 ungelesene Nachrichten"_s
            && !zeile->text().contains(u"(3)"_s);
    };

    fensterdruck::druecke(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    EXPECT_EQ(funktionen.gehalten(), 1);
    EXPECT_TRUE(gelesen()) << zaehler->text().toStdString() << " / " << zeile->text().toStdString();
    ASSERT_TRUE(teil<QLabel>(seite, u"nachricht_2"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(gelesen()) << "a refresh brought the cloud's old count back: "
                           << zaehler->text().toStdString();

    auto *leiste = w.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    funktionen.scheitern();
    (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(gelesen());
    EXPECT_TRUE(chat.lesemarkenOffen(w.berndUid));
    EXPECT_FALSE(leiste->text().contains(u"Lesebestätigungen"_s)) << leiste->text().toStdString();

    chat.lesemarkenNachholen();
    ASSERT_EQ(funktionen.gehalten(), 1);
    funktionen.scheitern();
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return leiste->text().startsWith(
            u"Die Lesebestätigungen konnten nicht übertragen werden: "_s);
    })) << leiste->text().toStdString();
    EXPECT_TRUE(gelesen());

    funktionen.halten = false;
    chat.lesemarkenNachholen();
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !chat.lesemarkenOffen(w.berndUid); }));
    const QString pfad =
        sammlungen::chats + u'/' + ChatDienst::chatId(w.annaUid, w.berndUid) + u"/nachrichten"_s;
    EXPECT_TRUE(cloudtest::warte(w.b->dokumente().abfragen(
                                     Abfrage::auf(pfad).wo(u"gelesen"_s, Vergleich::gleich, false)))
                    .isEmpty());
    EXPECT_EQ(funktionen.gerufen, 3);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(gelesen()) << zaehler->text().toStdString();
}

} // namespace kontaktechatseitetest
