#include "hilfen/TestHilfen.h"
#include "plattform/DateiGeheimnisspeicher.h"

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
