#include "provider/forum/ForumSaetze.h"

#include "provider/forum/ForumStand.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace forumsaetzetest {

const QDateTime jetzt(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

TEST(ForumSaetze, FehlendeSchluesselNehmenIhreVorgaben)
{
    // a topic without the flag is a top topic, even when it names one above it
    const auto thema = forum::themaAus(u"T1"_s, {{u"oberthemaId"_s, u"T0"_s}}, jetzt);
    ASSERT_TRUE(thema);
    EXPECT_TRUE(thema->istOberthema);
    EXPECT_EQ(thema->oberthemaId, u"T0"_s);
    EXPECT_EQ(thema->erstelltAm, jetzt);
    EXPECT_EQ(thema->sortierung, 0);

    const auto beitrag = forum::beitragAus(
        u"B1"_s, {{u"erstelltAm"_s, u"gestern"_s}, {u"bearbeitetAm"_s, u"kein Datum"_s}}, jetzt);
    ASSERT_TRUE(beitrag);
    EXPECT_EQ(beitrag->erstelltAm, jetzt);
    EXPECT_FALSE(beitrag->bearbeitetAm);
    for (const ForumReaktion art : {ForumReaktion::hilfreich, ForumReaktion::guteTipp}) {
        EXPECT_EQ(forum::reaktionenAnzahl(*beitrag, art), 0);
        EXPECT_FALSE(forum::hatReagiert(*beitrag, u"u1"_s, art));
    }

    const auto nachricht = forum::broadcastAus(u"N1"_s, {{u"text"_s, u"Wartung"_s}}, jetzt);
    ASSERT_TRUE(nachricht);
    EXPECT_EQ(nachricht->titel, u"Mitteilung"_s);
    EXPECT_EQ(nachricht->senderName, u"Admin"_s);

    const ModeratorEintrag m = forum::moderatorAus(u"max@x.de"_s, {}, jetzt);
    EXPECT_EQ(m.email, u"max@x.de"_s);
    EXPECT_EQ(m.name, u"max@x.de"_s);
    EXPECT_EQ(m.ernanntAm, jetzt);
}

TEST(ForumSaetze, FalscheArtMachtDasDokumentUnlesbar)
{
    const struct
    {
        const char *name;
        CloudMap daten;
    } faelle[] = {
        {"Zahl statt Liste", {{u"reaktionen"_s, CloudMap {{u"hilfreich"_s, 3}}}}},
        {"Karte statt Liste", {{u"bildUrls"_s, CloudMap {}}}},
        {"Zahl statt Text", {{u"text"_s, 5}}},
        {"Text statt Zahl", {{u"antwortCount"_s, u"zwei"_s}}},
        {"Zahl statt Zeit", {{u"erstelltAm"_s, 17}}},
    };
    for (const auto &f : faelle)
        EXPECT_FALSE(forum::beitragAus(u"B"_s, f.daten, jetzt)) << f.name;
}

TEST(ForumSaetze, OptionaleFelderOhneWertFehlenImDokument)
{
    ForumBeitrag b;
    b.erstelltAm = jetzt;
    const CloudMap m = forum::zuCloud(b);
    for (const QString &k : {u"themaId"_s, u"profilbildUrl"_s, u"bearbeitetAm"_s})
        EXPECT_FALSE(m.contains(k)) << qPrintable(k);
    EXPECT_EQ(m.value(u"erstelltAm"_s).textOder(), u"2026-03-05T10:00:00.000Z"_s);

    ForumThema oben;
    oben.erstelltAm = jetzt;
    EXPECT_FALSE(forum::zuCloud(oben).contains(u"oberthemaId"_s));

    // and what is written reads back as it was
    b.id = u"B1"_s;
    b.themaId = u"T1"_s;
    b.reaktionen = {{u"hilfreich"_s, {u"u1"_s}}};
    b.bildUrls = {u"https://x/1"_s};
    EXPECT_EQ(forum::beitragAus(u"B1"_s, forum::zuCloud(b), QDateTime()), b);
}

TEST(ForumSaetze, ZusatzinfoUndAngezeigterName)
{
    ForumBeitrag b;
    b.autorName = u"Max"_s;
    b.autorFachgebiet = u"KNX"_s;
    b.autorFirma = u"Licht GmbH"_s;
    b.optInBestaetigt = true;
    EXPECT_EQ(forum::zusatzinfo(b), u"KNX · Licht GmbH"_s);
    EXPECT_EQ(forum::angezeigterName(b), u"Max"_s);
    b.optInBestaetigt = false;
    EXPECT_EQ(forum::zusatzinfo(b), QString());
    EXPECT_EQ(forum::angezeigterName(b), u"Anonymer Nutzer"_s);
    EXPECT_EQ(forum::initiale(forum::angezeigterName(b)), u"A"_s);
    EXPECT_EQ(forum::initiale(QString()), u"?"_s);
}

TEST(ForumSaetze, BearbeitenNurDerAutorUnterFuenfzehnMinuten)
{
    ForumBeitrag b;
    b.autorUid = u"u1"_s;
    b.erstelltAm = jetzt;
    const struct
    {
        const char *name;
        QString uid;
        qint64 ms;
        bool darf;
    } faelle[] = {
        {"Autor sofort", u"u1"_s, 0, true},
        {"Autor kurz vor 15 Minuten", u"u1"_s, 15 * 60 * 1000 - 1, true},
        {"Autor genau nach 15 Minuten", u"u1"_s, 15 * 60 * 1000, false},
        {"Fremder nach einer Sekunde", u"u2"_s, 1000, false},
        {"Abgemeldet", QString(), 1000, false},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(forum::darfBearbeiten(b, f.uid, jetzt.addMSecs(f.ms)), f.darf) << f.name;
}

// Topic, subtopic and search, as the topic view filters the 200 newest posts.
TEST(ForumSaetze, FilterDerThemenansicht)
{
    ForumThema licht;
    licht.id = u"T1"_s;
    ForumThema dali;
    dali.id = u"T2"_s;
    dali.istOberthema = false;
    dali.oberthemaId = u"T1"_s;
    const QList<ForumThema> themen {licht, dali};
    const auto beitrag = [](const char *id, std::optional<QString> thema, const char *text) {
        ForumBeitrag b;
        b.id = QString::fromLatin1(id);
        b.themaId = std::move(thema);
        b.text = QString::fromUtf8(text);
        b.autorName = u"Max"_s;
        b.optInBestaetigt = b.id != u"B3"_s;
        b.autorFachgebiet = b.id == u"B2"_s ? u"KNX"_s : QString();
        return b;
    };
    const QList<ForumBeitrag> beitraege {beitrag("B1", u"T1"_s, "Leuchten im Flur"),
                                         beitrag("B2", u"T2"_s, "Dimmen bis 1 %"),
                                         beitrag("B3", std::nullopt, "Ohne Thema"),
                                         // its topic was deleted
                                         beitrag("B4", u"T9"_s, "Alt")};
    const struct
    {
        const char *name;
        forum::ForumFilter filter;
        QStringList ids;
    } faelle[] = {
        {"Alle Beiträge, auch ohne und mit gelöschtem Thema",
         {},
         {u"B1"_s, u"B2"_s, u"B3"_s, u"B4"_s}},
        {"Oberthema mit seinen Unterthemen", {u"T1"_s, std::nullopt, {}}, {u"B1"_s, u"B2"_s}},
        {"Nur das Unterthema", {u"T1"_s, u"T2"_s, {}}, {u"B2"_s}},
        {"Suche nach Fachgebiet, ohne Groß und klein",
         {std::nullopt, std::nullopt, u"knx"_s},
         {u"B2"_s}},
        {"Suche nach dem anonymen Namen", {std::nullopt, std::nullopt, u"anonym"_s}, {u"B3"_s}},
        {"Leerzeichen filtern nichts", {u"T1"_s, std::nullopt, u"   "_s}, {u"B1"_s, u"B2"_s}},
        {"Die Nadel wird nicht gekürzt", {std::nullopt, std::nullopt, u"im "_s}, {u"B1"_s}},
    };
    for (const auto &f : faelle) {
        QStringList ids;
        for (const ForumBeitrag &b : forum::gefiltert(beitraege, themen, f.filter))
            ids << b.id;
        EXPECT_EQ(ids, f.ids) << f.name;
    }
}

} // namespace forumsaetzetest
