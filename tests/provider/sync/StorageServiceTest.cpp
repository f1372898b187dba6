#include "provider/sync/StorageService.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/SpeicherAdressen.h"
#include "plattform/cloud/heim/HeimDateiablage.h"
#include "provider/sync/TestKontext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

TEST(StorageService, PfadeUndEndungen)
{
    EXPECT_EQ(StorageService::profilLogoPfad(u"u1"_s, u"logo.png"_s),
              u"users/u1/profil/logo.png"_s);
    EXPECT_EQ(StorageService::projektTitelbildPfad(u"u1"_s, u"p1"_s, u"t.jpg"_s),
              u"users/u1/projekte/p1/t.jpg"_s);
    EXPECT_EQ(StorageService::besprechungsPfad(u"u1"_s, u"p1"_s, u"a.m4a"_s),
              u"users/u1/besprechungen/p1/a.m4a"_s);
    EXPECT_EQ(StorageService::personalaktePfad(u"K"_s, 3, u"d1"_s, u".pdf"_s),
              u"lizenzen/K/personalakte/3/d1.pdf"_s);
    EXPECT_EQ(StorageService::dateiendung(u"Foto.JPG"_s), u".jpg"_s);
    EXPECT_EQ(StorageService::dateiendung(u"ordner.x/datei"_s), QString());
    EXPECT_TRUE(StorageService::istLokalerPfad(u"HTTPS://x"_s));
    EXPECT_TRUE(StorageService::istLokalerPfad(u"/home/a/b.png"_s));
    EXPECT_FALSE(StorageService::istLokalerPfad(u"https://x"_s));
    EXPECT_FALSE(StorageService::istLokalerPfad(u"http://x"_s));
}

TEST(StorageService, HochladenUndUeberDieAdresseHolen)
{
    QTemporaryDir tmp;
    auto kontext = gestarteterKontext(tmp.path());
    StorageService speicher(kontext->dateien(), kontext->anmeldung());
    // Signed out nothing is sent.
    EXPECT_FALSE(cloudtest::warte(speicher.hochladenBytes("x", u"text/plain"_s, u"users/u/x"_s)));

    const QString uid =
        cloudtest::warte(kontext->anmeldung().registrieren(u"a@b.de"_s, u"geheim123"_s)).uid;
    const QString lokal = tmp.filePath(u"Foto.JPG"_s);
    QFile f(lokal);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("JPEG");
    f.close();
    logbuch::Mitschnitt log;
    const QString pfad = StorageService::projektTitelbildPfad(uid, u"p1"_s, u"titel.jpg"_s);
    const auto adresse = cloudtest::warte(speicher.hochladen(lokal, pfad));
    ASSERT_TRUE(adresse);
    EXPECT_TRUE(log.enthaelt(u"[Storage] ✓ REST-Upload OK: "_s + pfad));
    EXPECT_FALSE(StorageService::istLokalerPfad(*adresse));

    const QString ziel = tmp.filePath(u"neu/ordner/titel.jpg"_s);
    EXPECT_EQ(cloudtest::warte(speicher.herunterladenViaUrl(*adresse, ziel)), ziel);
    QFile geholt(ziel);
    ASSERT_TRUE(geholt.open(QIODevice::ReadOnly));
    EXPECT_EQ(geholt.readAll(), QByteArray("JPEG"));

    EXPECT_FALSE(cloudtest::warte(speicher.hochladen(tmp.filePath(u"fehlt.png"_s), pfad)));
    // A failed upload logs the error with the stack where it was raised.
    EXPECT_FALSE(cloudtest::warte(speicher.hochladen(lokal, u"users/anderer/x.jpg"_s)));
    EXPECT_TRUE(log.enthaelt(u"[Storage] ✗ REST-Upload-Fehler: [permission-denied] "_s));
    EXPECT_TRUE(log.enthaelt(u"\n#0 "_s));
    EXPECT_TRUE(log.enthaelt(u"[StorageREST] ✗ Upload Status 403: "_s));
    EXPECT_FALSE(
        cloudtest::warte(speicher.hochladenBytes("x", u"text/plain"_s, u"users/anderer/x"_s)));
    EXPECT_TRUE(log.enthaelt(u"[Storage] ✗ REST-Upload-Bytes-Fehler: [permission-denied] "_s));
    EXPECT_FALSE(cloudtest::warte(speicher.herunterladenBytes(u"users/"_s + uid + u"/fehlt"_s)));
    EXPECT_TRUE(log.enthaelt(u"[Storage] ✗ REST-Download-Bytes-Fehler: [not-found] "_s));
    cloudtest::warte(speicher.loeschen(pfad));
    EXPECT_FALSE(cloudtest::warte(speicher.herunterladenBytes(pfad)));
}

// A recording's download address names its storage path, whichever backend made it; text that
// is no such address, or whose path climbs out of its folder, names none.
TEST(StorageService, PfadAusDerDownloadAdresse)
{
    const QString pfad = u"users/u1/besprechungen/n 1/n1.m4a"_s;
    struct Fall
    {
        QString adresse;
        std::optional<QString> pfad;
    };
    const Fall faelle[] = {
        {cloud::downloadAdresse(HeimDateiablage::host, HeimDateiablage::bucket, pfad, u"t"_s),
         pfad},
        // the company server's addresses carry their scheme in the host
        {cloud::downloadAdresse(u"https://quorvane-server"_s, u"dateien"_s, pfad, u"t"_s), pfad},
        {u"https://h/v0/b/b/o/besprechungen%2Fu1%2Fa.m4a"_s, u"besprechungen/u1/a.m4a"_s},
        {u"/home/a/aufnahme.m4a"_s, std::nullopt},
        {u"https://h/v0/b/b/o/"_s, std::nullopt},
        {u"https://h/andere/besprechungen%2Fu1%2Fa.m4a"_s, std::nullopt},
        {u"https://h/v0/b/b/o/users/u1/a.m4a"_s, std::nullopt},
        {u"https://h/v0/b/b/o/users%2Fu1%2F..%2Fu2%2Fa.m4a?alt=media"_s, std::nullopt},
        {u"https://h/v0/b/b/o/%2Fusers%2Fu1?alt=media"_s, std::nullopt},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StorageService::pfadAusDownloadAdresse(f.adresse), f.pfad)
            << f.adresse.toStdString();
}
