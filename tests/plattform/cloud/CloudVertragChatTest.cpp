#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/heim/AbfrageAuswertung.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;

namespace {

QStringList chatIds(const QList<Dokument> &dokumente)
{
    QStringList l;
    for (const Dokument &d : dokumente)
        l << d.id;
    return l;
}

QStringList chatIds(const QList<DokumentText> &texte)
{
    QStringList l;
    for (const DokumentText &t : texte)
        l << t.id;
    return l;
}

// Two accounts and a collection of their chat: not "nachrichten", which only contacts who
// accepted each other write, as the order and the rules of reading are the same.
struct ChatPaar
{
    std::unique_ptr<CloudZugang> a;
    std::unique_ptr<CloudZugang> b;
    QString uidA;
    QString uidB;
    QString sammlung;
};

} // namespace

class ChatVertrag : public CloudVertrag
{
protected:
    ChatPaar chat()
    {
        ChatPaar c {neu(), neu(), {}, {}, {}};
        c.uidA = registriere(*c.a, u"chat-a@y.de"_s);
        c.uidB = registriere(*c.b, u"chat-b@y.de"_s);
        c.sammlung =
            u"chats/%1_%2/notizen"_s.arg(std::min(c.uidA, c.uidB), std::max(c.uidA, c.uidB));
        return c;
    }
    // Messages N00.. from both (B sends every third), many sharing an instant; every fifth is
    // read by its receiver.
    static void schreibe(const ChatPaar &c, int anzahl)
    {
        SchreibStapel vonA;
        SchreibStapel vonB;
        SchreibStapel gelesenVonA;
        SchreibStapel gelesenVonB;
        for (int i = 0; i < anzahl; ++i) {
            const bool a = i % 3 != 0;
            const QString pfad = c.sammlung + u"/N%1"_s.arg(i, 2, 10, QChar(u'0'));
            if (i % 5 == 0)
                (a ? gelesenVonB : gelesenVonA).aktualisiere(pfad, {{u"gelesen"_s, true}});
            (a ? vonA : vonB)
                .setze(pfad,
                       {{u"senderUid"_s, a ? c.uidA : c.uidB},
                        {u"text"_s, u"Nachricht %1"_s.arg(i)},
                        {u"gelesen"_s, false},
                        {u"zweit"_s, i % 4},
                        {u"gesendtAm"_s,
                         u"2026-01-%1T10:00:00.000Z"_s.arg(1 + (i * 7) % 13, 2, 10, QChar(u'0'))}},
                       Schreibart::ersetzen);
        }
        warte(c.a->dokumente().schreibe(vonA));
        warte(c.b->dokumente().schreibe(vonB));
        if (!gelesenVonA.vorgaenge().isEmpty())
            warte(c.a->dokumente().schreibe(gelesenVonA));
        if (!gelesenVonB.vorgaenge().isEmpty())
            warte(c.b->dokumente().schreibe(gelesenVonB));
    }
};

// The newest (or oldest) messages of a chat, cut to a limit, are the ones the full sort cut to
// that limit gives: runs of one instant decided by the next order field and the path, filters
// that drop messages read first, and a range on the send time itself (how older messages are
// paged), in both directions, as documents and as text.
TEST_P(ChatVertrag, BegrenzteNachrichtenWieDieGanzeSortierung)
{
    const ChatPaar c = chat();
    schreibe(c, 60);
    auto &d = c.a->dokumente();
    const Abfrage alle = Abfrage::auf(c.sammlung);
    const QList<Abfrage> gefiltert {
        alle,
        alle.wo(u"senderUid"_s, Vergleich::ungleich, c.uidA),
        alle.wo(u"gelesen"_s, Vergleich::gleich, false),
        alle.wo(u"gesendtAm"_s, Vergleich::kleiner, u"2026-01-08T10:00:00.000Z"_s),
        alle.wo(u"gesendtAm"_s, Vergleich::kleinerGleich, u"2026-01-08T10:00:00.000Z"_s)
            .wo(u"gesendtAm"_s, Vergleich::groesser, u"2026-01-03"_s),
        alle.wo(u"gesendtAm"_s, Vergleich::groesserGleich, u"2026-01-12T10:00:00.000Z"_s),
        alle.wo(u"gesendtAm"_s, Vergleich::gleich, u"2026-01-05T10:00:00.000Z"_s)};
    for (qsizetype f = 0; f < gefiltert.size(); ++f) {
        for (const bool absteigend : {false, true}) {
            for (const bool zweitesFeld : {false, true}) {
                Abfrage geordnet = gefiltert[f].sortiertNach(u"gesendtAm"_s, absteigend);
                if (zweitesFeld)
                    geordnet = geordnet.sortiertNach(u"zweit"_s, true);
                const QStringList ganz = chatIds(warte(d.abfragen(geordnet)));
                ASSERT_FALSE(ganz.isEmpty());
                for (int k = 0; k <= ganz.size() + 1; k += (k < 6 ? 1 : 7)) {
                    SCOPED_TRACE(testing::Message()
                                 << "Filter " << f << " absteigend " << absteigend << " zweites "
                                 << zweitesFeld << " k " << k);
                    const QStringList hinten = ganz.mid(std::max<qsizetype>(0, ganz.size() - k));
                    EXPECT_EQ(chatIds(warte(d.abfragen(geordnet.begrenzt(k)))), ganz.mid(0, k));
                    EXPECT_EQ(chatIds(warte(d.abfragen(geordnet.letzte(k)))), hinten);
                    EXPECT_EQ(chatIds(warte(d.abfragenText(geordnet.letzte(k)))), hinten);
                }
            }
        }
    }
}

// A message whose send time is no plain text (a timestamp, a number, text beyond ASCII) orders
// by the answers' rules among the others, not as text: the limit still cuts the full sort.
TEST_P(ChatVertrag, SendezeitOhneKlartextOrdnetWieDieGanzeSortierung)
{
    const ChatPaar c = chat();
    schreibe(c, 20);
    auto &d = c.a->dokumente();
    const QList<CloudWert> andere {Zeitstempel {1'700'000'000'000'000},
                                   42,
                                   u"2026-01-07T10:00:00.000Z\u00e4"_s,
                                   u"2026-01-07T10:00:00.000Z\U0001F600"_s};
    SchreibStapel stapel;
    for (qsizetype i = 0; i < andere.size(); ++i)
        stapel.setze(c.sammlung + u"/X%1"_s.arg(i),
                     {{u"senderUid"_s, c.uidA}, {u"gelesen"_s, false}, {u"gesendtAm"_s, andere[i]}},
                     Schreibart::ersetzen);
    warte(d.schreibe(stapel));
    for (const bool absteigend : {false, true}) {
        const Abfrage geordnet = Abfrage::auf(c.sammlung).sortiertNach(u"gesendtAm"_s, absteigend);
        const QStringList ganz = chatIds(warte(d.abfragen(geordnet)));
        ASSERT_EQ(ganz.size(), 24);
        for (const int k : {1, 3, 5, 12, 24}) {
            SCOPED_TRACE(testing::Message() << "absteigend " << absteigend << " k " << k);
            EXPECT_EQ(chatIds(warte(d.abfragen(geordnet.letzte(k)))), ganz.mid(ganz.size() - k));
            EXPECT_EQ(chatIds(warte(d.abfragen(geordnet.begrenzt(k)))), ganz.mid(0, k));
        }
    }
}

// Each side counts the unread messages from the other one; marking them read leaves none, and
// the newest page shows the marks.
TEST_P(ChatVertrag, UngeleseneUndLesemarken)
{
    const ChatPaar c = chat();
    schreibe(c, 30);
    const auto ungelesen = [&](CloudZugang &wer, const QString &ich) {
        return warte(wer.dokumente().zaehle(Abfrage::auf(c.sammlung)
                                                .wo(u"senderUid"_s, Vergleich::ungleich, ich)
                                                .wo(u"gelesen"_s, Vergleich::gleich, false)));
    };
    // of 30, B sent 10 (every third), A 20; every fifth is read: N00, N15 of B's, 4 of A's
    EXPECT_EQ(ungelesen(*c.a, c.uidA), 8);
    EXPECT_EQ(ungelesen(*c.b, c.uidB), 16);
    const QList<Dokument> offen =
        warte(c.a->dokumente().abfragen(Abfrage::auf(c.sammlung)
                                            .wo(u"senderUid"_s, Vergleich::ungleich, c.uidA)
                                            .wo(u"gelesen"_s, Vergleich::gleich, false)));
    ASSERT_EQ(offen.size(), 8);
    SchreibStapel marken;
    for (const Dokument &m : offen)
        marken.aktualisiere(c.sammlung + u'/' + m.id, {{u"gelesen"_s, true}});
    warte(c.a->dokumente().schreibe(marken));
    EXPECT_EQ(ungelesen(*c.a, c.uidA), 0);
    EXPECT_EQ(ungelesen(*c.b, c.uidB), 16);
    const QList<Dokument> seite = warte(c.a->dokumente().abfragen(
        Abfrage::auf(c.sammlung).sortiertNach(u"gesendtAm"_s).letzte(10)));
    ASSERT_EQ(seite.size(), 10);
    for (const Dokument &m : seite)
        if (m.daten.value(u"senderUid"_s).textOder() == c.uidB) {
            EXPECT_EQ(m.daten.value(u"gelesen"_s).flag(), true) << m.id.toStdString();
        }
}

// "Not equal" to a text or a flag leaves out exactly the documents whose field holds that value:
// a list holding it, the same text in another case, a number, another kind or a missing field
// are judged as the filter's own comparison judges them.
TEST_P(ChatVertrag, UngleichLaesstNurDenGleichenWertAus)
{
    const ChatPaar c = chat();
    auto &d = c.a->dokumente();
    const QList<std::pair<QString, std::optional<CloudWert>>> werte {
        {u"gleich"_s, CloudWert(c.uidA)},
        {u"anderer"_s, CloudWert(c.uidB)},
        {u"gross"_s, CloudWert(c.uidA.toUpper())},
        {u"liste"_s, CloudListe {c.uidA}},
        {u"zahl"_s, 5},
        {u"wahr"_s, true},
        {u"falsch"_s, false},
        {u"textWahr"_s, u"true"_s},
        {u"eins"_s, 1},
        {u"leer"_s, CloudWert()},
        {u"fehlt"_s, std::nullopt}};
    SchreibStapel stapel;
    for (const auto &[id, wert] : werte) {
        CloudMap daten {{u"senderUid"_s, c.uidA}, {u"gesendtAm"_s, u"2026-01-01T10:00:00.000Z"_s}};
        if (wert) {
            daten.insert(u"von"_s, *wert);
            daten.insert(u"gelesen"_s, *wert);
        }
        stapel.setze(c.sammlung + u'/' + id, daten, Schreibart::ersetzen);
    }
    warte(d.schreibe(stapel));
    const QList<Dokument> alle = warte(d.abfragen(Abfrage::auf(c.sammlung)));
    ASSERT_EQ(alle.size(), werte.size());
    const QList<Abfrage> faelle {
        Abfrage::auf(c.sammlung).wo(u"von"_s, Vergleich::ungleich, c.uidA),
        Abfrage::auf(c.sammlung).wo(u"gelesen"_s, Vergleich::ungleich, true),
        Abfrage::auf(c.sammlung)
            .wo(u"gelesen"_s, Vergleich::ungleich, false)
            .wo(u"von"_s, Vergleich::ungleich, c.uidB)
            .wo(u"senderUid"_s, Vergleich::ungleich, c.uidB)};
    for (qsizetype f = 0; f < faelle.size(); ++f) {
        SCOPED_TRACE(testing::Message() << "Fall " << f);
        QStringList erwartet;
        for (const Dokument &dok : alle)
            if (heim::passt(dok.daten, faelle[f]))
                erwartet << dok.id;
        erwartet.sort();
        QStringList bekommen = chatIds(warte(d.abfragen(faelle[f])));
        bekommen.sort();
        EXPECT_EQ(bekommen, erwartet);
        EXPECT_EQ(warte(d.zaehle(faelle[f])), erwartet.size());
        EXPECT_LT(erwartet.size(), werte.size());
    }
}

// Someone outside the chat gets none of its messages, the newest page, its text or its count.
TEST_P(ChatVertrag, FremderBekommtKeineNachrichten)
{
    const ChatPaar c = chat();
    schreibe(c, 10);
    auto fremd = neu();
    registriere(*fremd, u"chat-fremd@y.de"_s);
    auto &d = fremd->dokumente();
    const Abfrage seite = Abfrage::auf(c.sammlung).sortiertNach(u"gesendtAm"_s).letzte(100);
    EXPECT_EQ(vertragsFehlerCode(d.abfragen(seite)), u"permission-denied"_s);
    EXPECT_EQ(vertragsFehlerCode(d.abfragenText(seite)), u"permission-denied"_s);
    EXPECT_EQ(vertragsFehlerCode(d.abfragen(seite.wo(u"senderUid"_s, Vergleich::gleich, c.uidA))),
              u"permission-denied"_s);
    EXPECT_EQ(vertragsFehlerCode(
                  d.zaehle(Abfrage::auf(c.sammlung).wo(u"gelesen"_s, Vergleich::gleich, false))),
              u"permission-denied"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends,
                         ChatVertrag,
                         ::testing::Values(cloudtest::Backend {"Heim", false},
                                           cloudtest::Backend {"Postgres", true}),
                         [](const auto &info) { return std::string(info.param.name); });
