#include "kern/ReihenKarte.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ReihenKarte, BehaeltDieEinfuegeReihenfolge)
{
    ReihenKarte<QString, int> k {{u"zimmer"_s, 1}, {u"bad"_s, 2}};
    k.insert(u"flur"_s, 3);
    // a key inserted again keeps its place and takes the new value
    k.insert(u"zimmer"_s, 4);
    k[u"abstellraum"_s] += 5;
    k[u"bad"_s] += 10;
    QStringList reihe;
    QList<int> werte;
    for (const auto &[schluessel, wert] : k) {
        reihe.append(schluessel);
        werte.append(wert);
    }
    EXPECT_EQ(reihe, (QStringList {u"zimmer"_s, u"bad"_s, u"flur"_s, u"abstellraum"_s}));
    EXPECT_EQ(werte, (QList<int> {4, 12, 3, 5}));
    EXPECT_EQ(k.value(u"keller"_s, -1), -1);
    EXPECT_FALSE(k.contains(u"keller"_s));
    EXPECT_EQ(k.size(), 4);
}
