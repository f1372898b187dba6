#include "models/profil/BenachrichtigungEinstellungen.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(BenachrichtigungEinstellungen, FehlendeSchluesselSindAn)
{
    const auto e = BenachrichtigungEinstellungen::fromPrefs({{u"notif_geburtstag"_s, false}});
    EXPECT_FALSE(e.kundenGeburtstag);
    EXPECT_TRUE(e.neueChatNachricht);
    EXPECT_TRUE(e.todoErinnerung);
    EXPECT_TRUE(e.adminMitteilungen);
    const auto prefs = e.toPrefs();
    ASSERT_EQ(prefs.size(), 7);
    EXPECT_EQ(prefs.first().first, u"notif_chat"_s);
    EXPECT_EQ(prefs.at(5), (std::pair<QString, bool>(u"notif_geburtstag"_s, false)));
}
