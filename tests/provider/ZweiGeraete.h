#pragma once

#include "plattform/TestUhr.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <utility>

// Devices of one account against either cloud: the embedded one, and the company server on a
// database of its own per test where the test cluster runs. What the devices of a test share is
// the embedded cloud's home; each keeps its own folder.
namespace zweigeraete {

struct Backend
{
    const char *name;
    bool server;
};

inline auto backends()
{
    return ::testing::Values(Backend {"Heim", false}, Backend {"Postgres", true});
}

inline std::string name(const ::testing::TestParamInfo<Backend> &info)
{
    return info.param.name;
}

// The device in the folder `name` of `tmp`, its clock `uhr`, with its cloud started: the
// embedded one whose home is `tmp`'s "heim", or the company server's database `datenbank`
// where one is named. `cloudUhr`, where given, is the embedded cloud's own clock.
inline std::unique_ptr<AppKontext> gestartet(const QTemporaryDir &tmp,
                                             const QString &name,
                                             std::unique_ptr<Uhr> uhr,
                                             std::shared_ptr<Uhr> cloudUhr = {},
                                             const QString &datenbank = {})
{
    auto optionen = AppKontextOptionen::unter(
        tmp.filePath(name), std::move(uhr), tmp.filePath(QStringLiteral("heim")));
    optionen.cloudUhr = std::move(cloudUhr);
    if (!datenbank.isEmpty())
        optionen.server = cloudtest::pgCloudOptionen(datenbank);
    auto k = std::make_unique<AppKontext>(std::move(optionen));
    bool bereit = false;
    k->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    return k;
}

// Signs the device in as `email`, signing up first where the account is new; its user id.
inline QString anmelden(AppKontext &k, const QString &email)
{
    const QString passwort = QStringLiteral("geheim1");
    if (!cloudtest::warte(k.konto().auth().anmelden(email, passwort))) {
        EXPECT_TRUE(cloudtest::warte(k.konto().auth().registrieren(email, passwort)));
    }
    return k.anmeldung().nutzer()->uid;
}

// The document at `pfad` as the device reads it; none where there is none.
[[nodiscard]] inline std::optional<CloudMap> dokument(AppKontext &k, const QString &pfad)
{
    const Dokument d = cloudtest::warte(k.dokumente().lies(pfad));
    return d.existiert ? std::optional(d.daten) : std::nullopt;
}

// Writes of the other device reach a listener when the embedded home looks for them, which it
// does on the cloud's clock `cloudUhr`, in a worker. Moves that clock on in steps of 100 ms, at
// most `schritte` of them, until `bedingung` holds; each step gives the worker some real time:
// on a busy machine steps taken without it pass before the look that would find the write has
// run, and the clock then stands still.
inline void bisVorgespult(TestUhr &cloudUhr,
                          int schritte,
                          const std::function<bool()> &bedingung,
                          std::source_location ort = std::source_location::current())
{
    for (int runde = 0; runde < schritte && !bedingung(); ++runde) {
        cloudUhr.vorspulen(100);
        (void)cloudtest::warteBisHoechstens(bedingung, std::chrono::milliseconds(20));
    }
    cloudtest::warteBis(bedingung, ort);
}

class Geraete : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override
    {
        if (GetParam().server) {
            QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
            m_datenbank = cloudtest::pgNeueDatenbank();
        }
    }

    // The device `name` with its cloud started, its clock at `start`.
    std::unique_ptr<AppKontext>
    geraet(const QString &name, const QDateTime &start = QDateTime(QDate(2026, 1, 15), QTime(9, 0)))
    {
        return geraet(name, std::make_unique<TestUhr>(start));
    }

    // The device `name` on the clock `uhr`, the embedded cloud on `cloudUhr` where given.
    std::unique_ptr<AppKontext>
    geraet(const QString &name, std::unique_ptr<Uhr> uhr, std::shared_ptr<Uhr> cloudUhr = {})
    {
        return gestartet(m_tmp,
                         name,
                         std::move(uhr),
                         std::move(cloudUhr),
                         GetParam().server ? m_datenbank : QString());
    }

    QTemporaryDir m_tmp;
    QString m_datenbank;
};

} // namespace zweigeraete
