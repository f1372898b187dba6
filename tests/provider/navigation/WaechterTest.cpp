#include "provider/navigation/Waechter.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const WaechterProfil buero {u"Anna"_s, u"Licht GmbH"_s, false};
const WaechterProfil leer {{}, {}, false};
const WaechterProfil monteur {u"Max"_s, u"Licht GmbH"_s, true};
} // namespace

TEST(Waechter, RegelnInIhrerReihenfolge)
{
    struct Fall
    {
        WaechterEingaben eingaben;
        std::optional<QString> ziel;
    };
    const Fall faelle[] = {
        // signed out
        {{u"/kunden"_s, false, false, {}}, u"/login"_s},
        {{u"/"_s, false, false, {}}, u"/login"_s},
        {{u"/agb"_s, false, false, {}}, std::nullopt},
        {{u"/impressum"_s, false, false, {}}, std::nullopt},
        {{u"/datenschutz"_s, false, false, {}}, std::nullopt},
        {{u"/onboarding"_s, false, false, {}}, std::nullopt},
        {{u"/login?freiwillig=true"_s, false, false, {}}, std::nullopt},
        // signed in
        {{u"/login"_s, true, false, buero}, u"/"_s},
        {{u"/login?freiwillig=true"_s, true, false, buero}, std::nullopt},
        {{u"/kunden"_s, true, false, buero}, std::nullopt},
        // password duty comes before everything
        {{u"/"_s, true, true, buero}, u"/passwort-festlegen"_s},
        {{u"/login"_s, true, true, buero}, u"/passwort-festlegen"_s},
        {{u"/agb"_s, true, true, buero}, u"/passwort-festlegen"_s},
        {{u"/passwort-festlegen"_s, true, true, monteur}, std::nullopt},
        // onboarding only from exactly "/" and only with a loaded, empty profile
        {{u"/"_s, true, false, leer}, u"/onboarding"_s},
        {{u"/kunden"_s, true, false, leer}, std::nullopt},
        {{u"/"_s, true, false, std::nullopt}, std::nullopt},
        // fitters
        {{u"/kunden"_s, true, false, monteur}, u"/baustelle"_s},
        {{u"/"_s, true, false, monteur}, u"/baustelle"_s},
        {{u"/baustelle"_s, true, false, monteur}, std::nullopt},
        {{u"/agb"_s, true, false, monteur}, std::nullopt},
        // his own time clock and account, nothing else of the staff area
        {{u"/personal/stempeln"_s, true, false, monteur}, std::nullopt},
        {{u"/personal/konto"_s, true, false, monteur}, std::nullopt},
        {{u"/personal/auswertung"_s, true, false, monteur}, u"/baustelle"_s},
        // his correction requests and appointments, not the dispatcher's plan
        {{u"/personal/nachtraege"_s, true, false, monteur}, std::nullopt},
        {{u"/personal/meine-termine"_s, true, false, monteur}, std::nullopt},
        {{u"/personal/einsatzplan"_s, true, false, monteur}, u"/baustelle"_s},
        // the documents of his personnel file released to him, not the files of others
        {{u"/personal/akte"_s, true, false, monteur}, std::nullopt},
        {{u"/personal/mitarbeiter/3/dokumente"_s, true, false, monteur}, u"/baustelle"_s},
        {{u"/personal/nachtraege/x"_s, true, false, monteur}, u"/baustelle"_s},
        // and his leave
        {{u"/urlaub"_s, true, false, monteur}, std::nullopt},
        {{u"/urlaub/neu"_s, true, false, monteur}, std::nullopt},
        {{u"/urlaub/4d318715-9af8"_s, true, false, monteur}, std::nullopt},
        {{u"/urlaub/../kunden"_s, true, false, monteur}, u"/baustelle"_s},
        {{u"/urlaub/.."_s, true, false, monteur}, u"/baustelle"_s},
        {{u"/urlaubsplan"_s, true, false, monteur}, u"/baustelle"_s},
        {{u"/personal/stempeln/../auswertung"_s, true, false, monteur}, u"/baustelle"_s},
        {{u"/passwort-festlegen"_s, true, false, monteur}, std::nullopt},
        {{u"/kunden"_s, true, false, std::nullopt}, std::nullopt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.eingaben.ort.toStdString()
                     + (fall.eingaben.angemeldet ? " angemeldet" : " abgemeldet"));
        EXPECT_EQ(navigation::umleitung(fall.eingaben), fall.ziel);
    }
}

TEST(Waechter, ZieleFuehrenNichtImKreis)
{
    // Every redirect target passes the guard itself, or at most one more step leads on.
    const QStringList orte {
        u"/"_s, u"/login"_s, u"/kunden"_s, u"/agb"_s, u"/baustelle"_s, u"/passwort-festlegen"_s};
    for (const bool pflicht : {false, true})
        for (const auto &profil :
             {std::optional(buero), std::optional(leer), std::optional(monteur)})
            for (const QString &start : orte) {
                WaechterEingaben e {start, true, pflicht, profil};
                int schritte = 0;
                while (const auto weiter = navigation::umleitung(e)) {
                    e.ort = *weiter;
                    ASSERT_LE(++schritte, 2) << start.toStdString();
                }
            }
}
