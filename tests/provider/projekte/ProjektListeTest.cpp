#include "provider/projekte/ProjektListe.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ProjektModel beispiel(const QString &id, const QString &name, int minute, int ms = 0)
{
    ProjektModel p = neuesProjekt(name, QDateTime(QDate(2026, 1, 10), QTime(10, minute, 0, ms)));
    p.id = id;
    return p;
}

QString fixture(const QString &name)
{
    QFile f(testDatei(u"projekte/"_s + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(ProjektListe, SchluesselJeNutzer)
{
    EXPECT_EQ(projekte::projektListeKey({}), u"projekte_v2_local"_s);
    EXPECT_EQ(projekte::projektListeKey(u"u1"_s), u"projekte_v2_u1"_s);
    EXPECT_EQ(projekte::legacyKey(), u"projekte_v2"_s);
}

TEST(ProjektListe, LesenUndSchreibenKompakt)
{
    const QList<ProjektModel> liste = {beispiel(u"a"_s, u"A"_s, 1), beispiel(u"b"_s, u"B"_s, 2)};
    const QString text = projekte::schreiben(liste);
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_TRUE(text.startsWith(u"[{"_s));
    const auto gelesen = projekte::lesen(text);
    EXPECT_EQ(gelesen.projekte, liste);
    EXPECT_TRUE(gelesen.unlesbar.isEmpty());
    EXPECT_TRUE(projekte::lesen(u"[]"_s).projekte.isEmpty());
    EXPECT_TRUE(projekte::lesen(u"[]"_s).unlesbar.isEmpty());
}

// Text that is no list reads as an empty list, but is kept: the next save writes it back.
TEST(ProjektListe, KeineListeBleibtErhalten)
{
    for (const QString &text : {u"{\"projekte\":[]}"_s, u"kein json"_s, u"\"text\""_s}) {
        const auto gelesen = projekte::lesen(text);
        EXPECT_TRUE(gelesen.projekte.isEmpty()) << text.toStdString();
        ASSERT_EQ(gelesen.unlesbar.size(), 1) << text.toStdString();
        const QString neu = projekte::schreiben({beispiel(u"n"_s, u"Neu"_s, 3)}, gelesen.unlesbar);
        const auto wieder = projekte::lesen(neu);
        ASSERT_EQ(wieder.projekte.size(), 1);
        ASSERT_EQ(wieder.unlesbar.size(), 1);
        EXPECT_EQ(json::text(wieder.unlesbar[0].roh.get<std::string>()), text);
    }
}

TEST(ProjektListe, DefektesProjektWirdUnveraendertBehalten)
{
    const auto gelesen = projekte::lesen(fixture(u"liste_mit_defektem.json"_s));
    ASSERT_EQ(gelesen.projekte.size(), 2);
    EXPECT_EQ(gelesen.projekte[0].id, u"p1"_s);
    EXPECT_EQ(gelesen.projekte[1].id, u"p3"_s);
    ASSERT_EQ(gelesen.unlesbar.size(), 2);
    EXPECT_EQ(gelesen.unlesbar[0].id, u"p2"_s);
    EXPECT_EQ(gelesen.unlesbar[0].name, u"Kaputt"_s);
    EXPECT_FALSE(gelesen.unlesbar[0].fehler.isEmpty());

    const json::Json geschrieben =
        json::lies(projekte::schreiben(gelesen.projekte, gelesen.unlesbar).toUtf8());
    const json::Json original = json::lies(fixture(u"liste_mit_defektem.json"_s).toUtf8());
    ASSERT_EQ(geschrieben.size(), 4u);
    EXPECT_EQ(geschrieben[2], original[1]);
    EXPECT_EQ(geschrieben[3], original[3]);
}

TEST(ProjektListe, ZusammenfuehrenNachAenderungszeit)
{
    const ProjektModel lokal = beispiel(u"a"_s, u"lokal"_s, 5);
    struct Fall
    {
        const char *name;
        ProjektModel cloud;
        bool geaendert;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"gleiche Zeit: lokal bleibt", beispiel(u"a"_s, u"cloud"_s, 5), false, u"lokal"_s},
        {"eine Millisekunde später", beispiel(u"a"_s, u"cloud"_s, 5, 1), true, u"cloud"_s},
        {"früher", beispiel(u"a"_s, u"cloud"_s, 4), false, u"lokal"_s},
    };
    for (const Fall &f : faelle) {
        QList<ProjektModel> liste = {lokal};
        EXPECT_EQ(projekte::zusammenfuehren(liste, f.cloud), f.geaendert) << f.name;
        ASSERT_EQ(liste.size(), 1) << f.name;
        EXPECT_EQ(liste[0].name, f.erwartet) << f.name;
    }
    QList<ProjektModel> liste = {lokal};
    EXPECT_TRUE(projekte::zusammenfuehren(liste, beispiel(u"b"_s, u"neu"_s, 1)));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1].id, u"b"_s);

    liste.append(beispiel(u"c"_s, u"C"_s, 5));
    projekte::nachAenderungSortieren(liste);
    // Latest first; equal times keep their order.
    EXPECT_EQ(liste[0].id, u"a"_s);
    EXPECT_EQ(liste[1].id, u"c"_s);
    EXPECT_EQ(liste[2].id, u"b"_s);
}
