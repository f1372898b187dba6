#include "provider/kunden/KundenSuche.h"

#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList firmen(const QList<KundeModel> &kunden, const QList<qsizetype> &auswahl)
{
    QStringList f;
    for (const qsizetype i : auswahl)
        f << kunden[i].firma;
    return f;
}

} // namespace

TEST(KundenSuche, SuchenUndSortieren)
{
    const QDateTime jetzt(QDate(2025, 3, 7), QTime(12, 0));
    QList<KundeModel> kunden(5);
    kunden[0].firma = u"adler"_s;
    kunden[0].ansprechpartner = {AnsprechpartnerModel::neu(u"Meier"_s, {}, {}),
                                 AnsprechpartnerModel::neu(u"Hansen"_s, {}, {})};
    kunden[0].naechsterKontakt = jetzt.addDays(1);
    kunden[1].firma = u"Zander"_s;
    kunden[1].branche = KundenBranche::gastgewerbe;
    kunden[1].naechsterKontakt = jetzt.addDays(-1);
    kunden[2].firma = u"Ökobau"_s;
    kunden[2].naechsterKontakt = jetzt.addDays(-3);
    kunden[3].firma = u"Ohne"_s;
    kunden[3].tags = {u"Bäckerei Weißbrot"_s};
    kunden[4].firma = u"Archiv"_s;
    kunden[4].archiviert = true;
    QList<QString> texte;
    for (const auto &k : kunden)
        texte << kunden::suchText(k);

    const auto sieh = [&](const QString &suche, KundenSortierung s, bool archiv = false) {
        return firmen(kunden, kunden::auswahl(kunden, texte, suche, archiv, s, jetzt));
    };
    EXPECT_EQ(sieh({}, KundenSortierung::nameAufsteigend),
              (QStringList {u"Ohne"_s, u"Zander"_s, u"adler"_s, u"Ökobau"_s}));
    EXPECT_EQ(sieh(u"er ha"_s, KundenSortierung::nameAufsteigend), QStringList {u"adler"_s});
    EXPECT_EQ(sieh(u"hotel"_s, KundenSortierung::nameAufsteigend), QStringList {u"Zander"_s});
    // ß and umlauts as typed on any keyboard
    EXPECT_EQ(sieh(u"weissbrot"_s, KundenSortierung::nameAufsteigend), QStringList {u"Ohne"_s});
    EXPECT_EQ(sieh(u"oekobau"_s, KundenSortierung::nameAufsteigend), QStringList {u"Ökobau"_s});
    EXPECT_EQ(sieh(u"okob"_s, KundenSortierung::nameAufsteigend), QStringList {u"Ökobau"_s});
    EXPECT_EQ(sieh({}, KundenSortierung::kontaktFaellig),
              (QStringList {u"Ökobau"_s, u"Zander"_s, u"adler"_s, u"Ohne"_s}));
    EXPECT_EQ(sieh({}, KundenSortierung::nameAufsteigend, true), QStringList {u"Archiv"_s});
    // Newest change first, best rating first; equal keys keep the list's order.
    kunden[0].geaendertAm = jetzt.addSecs(-60);
    kunden[1].geaendertAm = jetzt;
    kunden[2].geaendertAm = jetzt.addSecs(-60);
    kunden[3].geaendertAm = jetzt.addDays(-400);
    kunden[1].bewertung = 2;
    kunden[3].bewertung = 2;
    EXPECT_EQ(sieh({}, KundenSortierung::zuletzt),
              (QStringList {u"Zander"_s, u"adler"_s, u"Ökobau"_s, u"Ohne"_s}));
    EXPECT_EQ(sieh({}, KundenSortierung::bewertung),
              (QStringList {u"Zander"_s, u"Ohne"_s, u"adler"_s, u"Ökobau"_s}));

    // An empty customer number is linked to no project.
    const QHash<QString, int> projekte {{QString(), 4}, {u"k-1"_s, 3}};
    EXPECT_EQ(kunden::projektAnzahl(projekte, QString()), 0);
    EXPECT_EQ(kunden::projektAnzahl(projekte, u"K-1"_s), 3);
}
