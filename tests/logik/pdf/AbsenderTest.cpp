#include "logik/pdf/Absender.h"

#include "hilfen/TestHilfen.h"
#include "models/profil/NutzerprofilModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace absendertest {

using namespace Qt::StringLiterals;

namespace {

TEST(Absender, AusProfil)
{
    QTemporaryDir ordner;
    const QString logoDatei = ordner.filePath(u"logo.png"_s);
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(logoDatei));

    NutzerprofilModel profil;
    profil.firma = u"F"_s;
    profil.hrbAmtsgericht = u"AG"_s;
    profil.iban = u"DE"_s;
    profil.logoPfad = logoDatei;
    const pdf::Absender a = pdf::absenderAus(profil);
    EXPECT_EQ(a.firma, u"F"_s);
    EXPECT_EQ(a.hrbAmtsgericht, u"AG"_s);
    EXPECT_EQ(a.iban, u"DE"_s);
    EXPECT_EQ(a.firmenLogo.size(), QSize(20, 10));
    EXPECT_FALSE(a.appLogo.isNull());

    profil.logoPfad = ordner.filePath(u"fehlt.png"_s);
    EXPECT_TRUE(pdf::absenderAus(profil).firmenLogo.isNull());
}

} // namespace

} // namespace absendertest
