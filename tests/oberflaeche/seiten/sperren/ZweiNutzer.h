#pragma once

#include "../../SeitenUmgebung.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/sync/TestKontext.h"

#include <QString>

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <source_location>

namespace sperrseiten {

// The window's user Anna and a second machine of Bernd's on the same cloud home, both signed
// up with their rights known.
struct ZweiNutzer
{
    SeitenUmgebung u;
    std::unique_ptr<AppKontext> bernd;
    QString uidBernd;

    ZweiNutzer()
    {
        const QString passwort = QStringLiteral("geheim1");
        EXPECT_TRUE(cloudtest::warte(
            u.kontext->konto().auth().registrieren(QStringLiteral("anna@licht.de"), passwort)));
        cloudtest::warteAufRechte(*u.kontext);
        bernd = gestarteterKontext(u.tmp.filePath(QStringLiteral("b")),
                                   u.tmp.filePath(QStringLiteral("heim")));
        EXPECT_TRUE(cloudtest::warte(
            bernd->konto().auth().registrieren(QStringLiteral("bernd@licht.de"), passwort)));
        cloudtest::warteAufRechte(*bernd);
        uidBernd = bernd->anmeldung().nutzer()->uid;
    }

    // Each machine sees the other's writes when its cloud home looks for them, on its clock and
    // in a worker. Each step of the clocks gives those workers some real time, or on a busy
    // machine the steps pass before the look that would find the write has run.
    void bis(const std::function<bool()> &bedingung,
             std::source_location ort = std::source_location::current())
    {
        for (int runde = 0; runde < 200 && !bedingung(); ++runde) {
            static_cast<TestUhr &>(u.kontext->uhr()).vorspulen(100);
            static_cast<TestUhr &>(bernd->uhr()).vorspulen(100);
            (void)cloudtest::warteBisHoechstens(bedingung, std::chrono::milliseconds(20));
        }
        cloudtest::warteBis(bedingung, ort);
    }
};

} // namespace sperrseiten
