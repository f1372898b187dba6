#include "hilfen/FakeSchluesselbund.h"
#include "hilfen/TestHilfen.h"
#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/GeheimnisspeicherFabrik.h"
#include "plattform/cloud/CloudWarten.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Geheimnisspeicher, DateiNurFuerBesitzerUndAntwortSpaeter)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"sub/geheimnisse.json"_s);
    DateiGeheimnisspeicher speicher(pfad);
    QObject kontext;

    bool geschrieben = false;
    speicher.schreibe(u"backup_cloud_passwort"_s,
                      u"s3cr3t"_s,
                      &kontext,
                      [&](bool ok, const QString &) { geschrieben = ok; });
    EXPECT_FALSE(geschrieben) << "Antwort kommt erst aus der Ereignisschleife";
    QCoreApplication::processEvents();
    EXPECT_TRUE(geschrieben);
    const auto rechte = QFile::permissions(pfad);
    EXPECT_TRUE(rechte.testFlag(QFileDevice::ReadOwner));
    const auto andere = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(rechte & andere);

    std::optional<QString> gelesen;
    speicher.lies(u"backup_cloud_passwort"_s,
                  &kontext,
                  [&](std::optional<QString> w, const QString &) { gelesen = w; });
    QCoreApplication::processEvents();
    EXPECT_EQ(gelesen, u"s3cr3t"_s);

    speicher.entferne(u"backup_cloud_passwort"_s, &kontext, [](bool, const QString &) {});
    QCoreApplication::processEvents();
    EXPECT_EQ(speicher.liesSofort(u"backup_cloud_passwort"_s), std::nullopt);
}

TEST(Geheimnisspeicher, KeineAntwortWennKontextWeg)
{
    QTemporaryDir tmp;
    DateiGeheimnisspeicher speicher(tmp.filePath(u"g.json"_s));
    bool aufgerufen = false;
    {
        QObject kontext;
        speicher.lies(
            u"x"_s, &kontext, [&](std::optional<QString>, const QString &) { aufgerufen = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(aufgerufen);
}

// Secrets go to the key ring and never into the file; what an earlier run had to leave in the
// file is still found; a machine whose secret service does not answer keeps them in the file.
TEST(Geheimnisspeicher, SchluesselbundMitDateiAlsErsatz)
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(u"geheimnisse.json"_s);
    DateiGeheimnisspeicher(datei).schreibeSofort(u"alt"_s, u"aus der Datei"_s);
    auto bund = std::make_unique<FakeSchluesselbund>();
    const auto inhalt = bund->inhalt();
    auto speicher = geheimnisse::speicher(std::move(bund), datei);
    QObject kontext;

    bool ok = false;
    speicher->schreibe(
        u"sitzung"_s, u"t0k3n"_s, &kontext, [&](bool o, const QString &) { ok = o; });
    cloudtest::warteBis([&] { return ok; });
    EXPECT_EQ(inhalt->werte.value(u"sitzung"_s), u"t0k3n"_s);
    EXPECT_EQ(DateiGeheimnisspeicher(datei).liesSofort(u"sitzung"_s), std::nullopt);

    std::optional<QString> alt;
    speicher->lies(u"alt"_s, &kontext, [&](std::optional<QString> w, const QString &) { alt = w; });
    cloudtest::warteBis([&] { return alt.has_value(); });
    EXPECT_EQ(alt, u"aus der Datei"_s);

    inhalt->ohneDienst = true;
    ok = false;
    speicher->schreibe(u"passwort"_s, u"pw"_s, &kontext, [&](bool o, const QString &) { ok = o; });
    cloudtest::warteBis([&] { return ok; });
    EXPECT_EQ(DateiGeheimnisspeicher(datei).liesSofort(u"passwort"_s), u"pw"_s);
    const int bisher = inhalt->aufrufe;
    std::optional<QString> gelesen;
    speicher->lies(
        u"passwort"_s, &kontext, [&](std::optional<QString> w, const QString &) { gelesen = w; });
    cloudtest::warteBis([&] { return gelesen.has_value(); });
    EXPECT_EQ(gelesen, u"pw"_s);
    EXPECT_EQ(inhalt->aufrufe, bisher) << "ohne Dienst wird er nicht mehr gefragt";
}

// Without the key-ring library the file is all there is; with it the key ring is used.
TEST(Geheimnisspeicher, SystemSchluesselbundWoDieBibliothekDaIst)
{
#ifdef QV_TEST_MIT_SCHLUESSELBUND
    EXPECT_NE(geheimnisse::systemSchluesselbund(u"Quorvane"_s), nullptr);
#else
    EXPECT_EQ(geheimnisse::systemSchluesselbund(u"Quorvane"_s), nullptr);
#endif
    QTemporaryDir tmp;
    EXPECT_NE(dynamic_cast<DateiGeheimnisspeicher *>(
                  geheimnisse::speicher(nullptr, tmp.filePath(u"g.json"_s)).get()),
              nullptr);
}
