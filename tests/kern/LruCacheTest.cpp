#include "kern/LruCache.h"

#include <QString>

#include <gtest/gtest.h>

TEST(LruCache, SignaturUndVerdraengung)
{
    LruCache<QString, int, quint64> cache(2);
    const auto wert = [](int w) { return std::make_shared<const int>(w); };
    cache.lege(QStringLiteral("a"), 1, wert(10));
    cache.lege(QStringLiteral("b"), 1, wert(20));
    ASSERT_TRUE(cache.hole(QStringLiteral("a"), 1));
    EXPECT_EQ(*cache.hole(QStringLiteral("a"), 1), 10);
    // "a" was used last, so "b" goes
    cache.lege(QStringLiteral("c"), 1, wert(30));
    EXPECT_FALSE(cache.hole(QStringLiteral("b"), 1));
    EXPECT_EQ(cache.groesse(), 2u);

    // a changed source is a miss and drops the stale value
    EXPECT_FALSE(cache.hole(QStringLiteral("a"), 2));
    EXPECT_FALSE(cache.hole(QStringLiteral("a"), 1));
    EXPECT_EQ(cache.groesse(), 1u);

    // a value handed out stays valid after it is evicted
    const std::shared_ptr<const int> gehalten = cache.hole(QStringLiteral("c"), 1);
    cache.leeren();
    EXPECT_EQ(*gehalten, 30);
    EXPECT_EQ(cache.groesse(), 0u);
}
