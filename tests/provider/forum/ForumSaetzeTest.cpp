#include "provider/forum/ForumSaetze.h"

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

} // namespace forumsaetzetest
