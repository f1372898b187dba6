#include "kern/json/Json.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/SchreibStapel.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;
using cloudtest::warteBis;

namespace {

QString chatVon(const QString &a, const QString &b)
{
    return std::min(a, b) + u'_' + std::max(a, b);
}

QString nachrichtenVon(const QString &chat)
{
    return u"chats/"_s + chat + u"/nachrichten"_s;
}

// The read mark of every message of a chat, by id, as its participant `wer` reads them.
QMap<QString, bool> marken(CloudZugang &wer, const QString &chat)
{
    QMap<QString, bool> m;
    for (const Dokument &d : warte(wer.dokumente().abfragen(Abfrage::auf(nachrichtenVon(chat)))))
        m.insert(d.id, d.daten.value(u"gelesen"_s).flag().value_or(false));
    return m;
}

qint64 ungelesen(CloudZugang &wer, const QString &uid, const QString &chat)
{
    return warte(wer.dokumente().zaehle(Abfrage::auf(nachrichtenVon(chat))
                                            .wo(u"senderUid"_s, Vergleich::ungleich, uid)
                                            .wo(u"gelesen"_s, Vergleich::gleich, false)));
}

QFuture<json::Json> chatGelesen(CloudZugang &wer, const QString &chat)
{
    return wer.funktionen().aufrufen(u"chatGelesen"_s, {{"chatId", json::utf8(chat)}});
}

QFuture<json::Json> chatUngelesen(CloudZugang &wer, const QString &chat)
{
    return wer.funktionen().aufrufen(u"chatUngelesen"_s, {{"chatId", json::utf8(chat)}});
}

} // namespace

class LesemarkenVertrag : public CloudVertrag
{
protected:
    // Anna with two contacts, Bernd and Carla; both chats get the same twelve messages: every
    // third from the contact, the others from Anna, and every fourth of Anna's read already.
    void SetUp() override
    {
        CloudVertrag::SetUp();
        if (IsSkipped())
            return;
        anna = neu();
        bernd = neu();
        carla = neu();
        a = registriere(*anna, u"anna@licht.de"_s);
        b = registriere(*bernd, u"bernd@licht.de"_s);
        c = registriere(*carla, u"carla@licht.de"_s);
        const auto kontakt = [](CloudZugang &wer, const QString &ich, const QString &du) {
            warte(wer.dokumente().setze(u"kontakte/%1/liste/%2"_s.arg(ich, du),
                                        {{u"uid"_s, du}, {u"status"_s, u"aktiv"_s}},
                                        Schreibart::ersetzen));
        };
        kontakt(*anna, a, b);
        kontakt(*bernd, b, a);
        kontakt(*anna, a, c);
        kontakt(*carla, c, a);
        ab = chatVon(a, b);
        ac = chatVon(a, c);
        schreibe(*bernd, b, ab);
        schreibe(*carla, c, ac);
    }

    void schreibe(CloudZugang &partner, const QString &p, const QString &chat)
    {
        SchreibStapel vonAnna;
        SchreibStapel vonPartner;
        SchreibStapel gelesen;
        for (int i = 0; i < 12; ++i) {
            const bool vonIhr = i % 3 != 0;
            const QString pfad = nachrichtenVon(chat) + u"/N%1"_s.arg(i, 2, 10, QChar(u'0'));
            (vonIhr ? vonAnna : vonPartner)
                .setze(pfad,
                       {{u"senderUid"_s, vonIhr ? a : p},
                        {u"text"_s, u"Nachricht %1"_s.arg(i)},
                        {u"gelesen"_s, false},
                        {u"gesendtAm"_s, u"2026-03-01T10:%1:00.000Z"_s.arg(i, 2, 10, QChar(u'0'))}},
                       Schreibart::ersetzen);
            if (vonIhr && i % 4 == 0)
                gelesen.aktualisiere(pfad, {{u"gelesen"_s, true}});
        }
        warte(anna->dokumente().schreibe(vonAnna));
        warte(partner.dokumente().schreibe(vonPartner));
        warte(partner.dokumente().schreibe(gelesen));
    }

    std::unique_ptr<CloudZugang> anna;
    std::unique_ptr<CloudZugang> bernd;
    std::unique_ptr<CloudZugang> carla;
    QString a;
    QString b;
    QString c;
    QString ab;
    QString ac;
};

// One call marks what the message-by-message way marks: Bernd's call on his chat and Carla's
// marks one by one on hers leave the same flags. Only the caller's unread messages of that chat
// change: his own stay unread, the other chat stays as it was until its reader marks it, and a
// second call finds nothing. Bernd's second device pulls the marks and its listener hears them;
// Anna sees her messages read.
TEST_P(LesemarkenVertrag, EinAufrufMarktWieJedeNachrichtEinzeln)
{
    auto bernd2 = neu();
    warte(bernd2->anmeldung().anmelden(u"bernd@licht.de"_s, u"geheim123"_s));
    QObject kontext;
    QList<QList<Dokument>> gehoert;
    auto hoert = bernd2->dokumente().beobachte(
        Abfrage::auf(nachrichtenVon(ab)).wo(u"gelesen"_s, Vergleich::gleich, true),
        &kontext,
        [&](const QList<Dokument> &d) { gehoert.append(d); },
        [](const CloudFehler &f) { ADD_FAILURE() << f.text().toStdString(); });
    warteBis([&] { return gehoert.size() == 1; });
    ASSERT_EQ(gehoert[0].size(), 2);

    const QMap<QString, bool> vorherAc = marken(*carla, ac);
    ASSERT_EQ(ungelesen(*bernd, b, ab), 6);
    const json::Json antwort = warte(chatGelesen(*bernd, ab));
    EXPECT_EQ(json::ganzOder(antwort, "markiert", -1), 6);
    EXPECT_EQ(ungelesen(*bernd, b, ab), 0);
    EXPECT_EQ(ungelesen(*anna, a, ab), 4) << "Bernds eigene Nachrichten bleiben ungelesen";
    EXPECT_EQ(marken(*carla, ac), vorherAc) << "der andere Chat bleibt, wie er war";

    SchreibStapel einzeln;
    for (const Dokument &d :
         warte(carla->dokumente().abfragen(Abfrage::auf(nachrichtenVon(ac))
                                               .wo(u"senderUid"_s, Vergleich::ungleich, c)
                                               .wo(u"gelesen"_s, Vergleich::gleich, false))))
        einzeln.aktualisiere(d.pfad, {{u"gelesen"_s, true}});
    warte(carla->dokumente().schreibe(einzeln));
    const QMap<QString, bool> beiBernd = marken(*bernd, ab);
    EXPECT_EQ(beiBernd, marken(*carla, ac));
    for (auto it = beiBernd.cbegin(); it != beiBernd.cend(); ++it)
        EXPECT_EQ(it.value(), it.key().mid(1).toInt() % 3 != 0) << it.key().toStdString();

    EXPECT_EQ(json::ganzOder(warte(chatGelesen(*bernd, ab)), "markiert", -1), 0);
    EXPECT_EQ(marken(*bernd2, ab), beiBernd);
    EXPECT_EQ(marken(*anna, ab), beiBernd);
    EXPECT_EQ(ungelesen(*bernd2, b, ab), 0);
    // the home looks for other clients' writes on its clock
    vorspulen(500);
    warteBis([&] { return !gehoert.isEmpty() && gehoert.last().size() == 8; });
}

// Nobody marks a chat he is not in, whatever he passes: someone outside it, a participant of
// another chat who names that chat or another account, and a client that never signed in get
// a refusal, a path instead of a chat id is no chat id, and nothing changes.
TEST_P(LesemarkenVertrag, NurDerTeilnehmerMarkiertSeinenChat)
{
    auto fremd = neu();
    registriere(*fremd, u"fremd@licht.de"_s);
    auto gast = neu();
    struct Fall
    {
        const char *name;
        CloudZugang *wer;
        json::Json argumente;
        QStringList codes;
    };
    const QStringList verweigert {u"permission-denied"_s};
    const QStringList ungueltig {u"invalid-argument"_s};
    const QList<Fall> faelle {
        {"Fremder", fremd.get(), {{"chatId", json::utf8(ab)}}, verweigert},
        {"Carla nennt Bernds Chat", carla.get(), {{"chatId", json::utf8(ab)}}, verweigert},
        {"Carla nennt Bernd als Leser",
         carla.get(),
         {{"chatId", json::utf8(ab)}, {"uid", json::utf8(b)}, {"leserUid", json::utf8(b)}},
         verweigert},
        {"nicht angemeldet",
         gast.get(),
         {{"chatId", json::utf8(ab)}},
         {u"unauthenticated"_s, u"permission-denied"_s}},
        {"Pfad statt Chat",
         bernd.get(),
         {{"chatId", json::utf8(ab + u"/nachrichten/N01"_s)}},
         ungueltig},
        {"Pfad nach oben", bernd.get(), {{"chatId", json::utf8(u"../"_s + ab)}}, ungueltig},
        {"leer", bernd.get(), {{"chatId", ""}}, ungueltig},
        {"keine Chat-ID", bernd.get(), json::Json::object(), ungueltig},
        {"Zahl", bernd.get(), {{"chatId", 5}}, ungueltig},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString code =
            vertragsFehlerCode(f.wer->funktionen().aufrufen(u"chatGelesen"_s, f.argumente));
        EXPECT_TRUE(f.codes.contains(code)) << code.toStdString();
    }
    EXPECT_EQ(ungelesen(*bernd, b, ab), 6);
    EXPECT_EQ(ungelesen(*anna, a, ab), 4);
    EXPECT_EQ(ungelesen(*carla, c, ac), 6);
}

// One call counts what the message-by-message query counts, for every reader of every chat: his
// own messages stay out, read or not, and so do those he has read; the other chat is counted on
// its own. After Bernd marks his chat he counts none and Anna still her own unread ones, and a
// removed contact counts as before. Whoever
// may not read a chat gets the refusal the query gives him, on both ways, and a path is no chat.
TEST_P(LesemarkenVertrag, EinAufrufZaehltWieDieNachrichten)
{
    auto fremd = neu();
    const QString f = registriere(*fremd, u"fremd@licht.de"_s);
    struct Fall
    {
        const char *name;
        CloudZugang *wer;
        QString uid;
        QString chat;
        qint64 ungelesen;
    };
    const auto pruefe = [&](const QList<Fall> &faelle) {
        for (const Fall &x : faelle) {
            SCOPED_TRACE(x.name);
            EXPECT_EQ(ungelesen(*x.wer, x.uid, x.chat), x.ungelesen);
            EXPECT_EQ(json::ganzOder(warte(chatUngelesen(*x.wer, x.chat)), "ungelesen", -1),
                      x.ungelesen);
        }
    };
    pruefe({
        {"Bernd", bernd.get(), b, ab, 6},
        {"Anna bei Bernd", anna.get(), a, ab, 4},
        {"Anna bei Carla", anna.get(), a, ac, 4},
        {"Carla", carla.get(), c, ac, 6},
        {"ein Chat ohne Nachrichten", fremd.get(), f, chatVon(f, b), 0},
    });
    warte(chatGelesen(*bernd, ab));
    pruefe({
        {"Bernd, gelesen", bernd.get(), b, ab, 0},
        {"Anna bei Bernd, der gelesen hat", anna.get(), a, ab, 4},
        {"Carla, ungelesen", carla.get(), c, ac, 6},
    });
    // a contact Anna removed still reads what was written to him, on both ways
    warte(anna->dokumente().loesche(u"kontakte/%1/liste/%2"_s.arg(a, c)));
    warte(carla->dokumente().loesche(u"kontakte/%1/liste/%2"_s.arg(c, a)));
    pruefe({{"Carla, entfernt", carla.get(), c, ac, 6}});

    struct Verweigert
    {
        const char *name;
        CloudZugang *wer;
        QString uid;
        QString chat;
    };
    for (const Verweigert &x : {Verweigert {"Fremder", fremd.get(), f, ab},
                                Verweigert {"Carla bei Bernd", carla.get(), c, ab}}) {
        SCOPED_TRACE(x.name);
        const QString einzeln = vertragsFehlerCode(
            x.wer->dokumente().zaehle(Abfrage::auf(nachrichtenVon(x.chat))
                                          .wo(u"senderUid"_s, Vergleich::ungleich, x.uid)
                                          .wo(u"gelesen"_s, Vergleich::gleich, false)));
        EXPECT_EQ(einzeln, u"permission-denied"_s);
        EXPECT_EQ(vertragsFehlerCode(chatUngelesen(*x.wer, x.chat)), einzeln);
    }
    EXPECT_EQ(vertragsFehlerCode(chatUngelesen(*bernd, ab + u"/nachrichten/N01"_s)),
              u"invalid-argument"_s);
    const QString gast = vertragsFehlerCode(
        neu()->funktionen().aufrufen(u"chatUngelesen"_s, {{"chatId", json::utf8(ab)}}));
    EXPECT_TRUE(gast == u"unauthenticated"_s || gast == u"permission-denied"_s)
        << gast.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends,
                         LesemarkenVertrag,
                         ::testing::Values(cloudtest::Backend {"Heim", false},
                                           cloudtest::Backend {"Postgres", true}),
                         [](const auto &info) { return std::string(info.param.name); });
