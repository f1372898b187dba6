#include "kern/Id.h"

#include "hilfen/TestHilfen.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Ids, UuidVersion4)
{
    static const QRegularExpression form(
        u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s);
    EXPECT_TRUE(form.match(ids::uuid()).hasMatch()) << ids::uuid().toStdString();
    EXPECT_NE(ids::uuid(), ids::uuid());
}

TEST(Ids, ZeitIdsSindEindeutigUndSteigend)
{
    EXPECT_EQ(ids::zeitId(u"raum_"_s, 1734364800123456), u"raum_1734364800123456"_s);
    QSet<QString> gesehen;
    qint64 vorher = 0;
    for (int i = 0; i < 1000; ++i) {
        const QString id = ids::zeitId(u"auto_"_s);
        ASSERT_TRUE(id.startsWith(u"auto_"_s));
        const qint64 zahl = id.mid(5).toLongLong();
        EXPECT_GT(zahl, vorher);
        vorher = zahl;
        gesehen.insert(id);
    }
    EXPECT_EQ(gesehen.size(), 1000);
}
