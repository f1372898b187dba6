#include "plattform/cloud/SpeicherAdressen.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SpeicherAdressen, PfadIstEineKodierteKomponente)
{
    const QString pfad = u"users/u1/profil/logo.png"_s;
    const QString host = u"firebasestorage.googleapis.com"_s;
    EXPECT_EQ(cloud::hochladeAdresse(host, u"b"_s, pfad),
              u"https://firebasestorage.googleapis.com/v0/b/b/o?uploadType=media&name="
              "users%2Fu1%2Fprofil%2Flogo.png"_s);
    EXPECT_EQ(cloud::ladeAdresse(host, u"b"_s, pfad),
              u"https://firebasestorage.googleapis.com/v0/b/b/o/users%2Fu1%2Fprofil%2Flogo.png"
              "?alt=media"_s);
    EXPECT_EQ(cloud::objektAdresse(host, u"b"_s, pfad),
              u"https://firebasestorage.googleapis.com/v0/b/b/o/users%2Fu1%2Fprofil%2Flogo.png"_s);
    EXPECT_EQ(cloud::kodiereSpeicherPfad(u"a b/ä#?"_s), u"a%20b%2F%C3%A4%23%3F"_s);
    EXPECT_EQ(cloud::speicherAutorisierung(u"tok"_s), u"Firebase tok"_s);
}

TEST(SpeicherAdressen, DownloadTokenUndZerlegen)
{
    EXPECT_EQ(cloud::ersterDownloadToken({{"downloadTokens", "t1,t2"}}), u"t1"_s);
    EXPECT_FALSE(cloud::ersterDownloadToken({{"downloadTokens", ""}}));
    EXPECT_FALSE(cloud::ersterDownloadToken(json::Json::object()));

    const QString adresse = cloud::downloadAdresse(u"h"_s, u"b"_s, u"users/u 1/x.png"_s, u"t1"_s);
    EXPECT_TRUE(adresse.endsWith(u"?alt=media&token=t1"_s));
    const auto teile = cloud::zerlegeDownloadAdresse(adresse, u"h"_s, u"b"_s);
    ASSERT_TRUE(teile);
    EXPECT_EQ(teile->pfad, u"users/u 1/x.png"_s);
    EXPECT_EQ(teile->token, u"t1"_s);
    EXPECT_FALSE(cloud::zerlegeDownloadAdresse(adresse, u"anderer"_s, u"b"_s));
}
