#include "models/firma/Email.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Email, VergleichOhneRaenderUndGrossschreibung)
{
    EXPECT_EQ(firma::normalisiereEmail(u"  Max.Muster@Firma.DE \t"_s), u"max.muster@firma.de"_s);
    EXPECT_TRUE(firma::gleicheEmail(u"MAX@firma.de "_s, u"max@Firma.de"_s));
    EXPECT_FALSE(firma::gleicheEmail(u"max@firma.de"_s, u"max@firma.com"_s));
}

TEST(Email, AdministratorAdressen)
{
    const QStringList adressen {u"admin@quorvane.de"_s};
    EXPECT_TRUE(firma::istAdminEmail(u"ADMIN@Quorvane.de "_s, adressen));
    EXPECT_FALSE(firma::istAdminEmail(u""_s, adressen));
    EXPECT_FALSE(firma::istAdminEmail(u"   "_s, {u""_s}));
    EXPECT_FALSE(firma::istAdminEmail(std::nullopt, adressen));
    EXPECT_FALSE(firma::istAdminEmail(u"admin@quorvane.de"_s, {}));
}
