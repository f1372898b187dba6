#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "models/firma/FirmaMitglied.h"
#include "models/firma/FirmaMitgliedschaft.h"
#include "models/firma/FirmenDokument.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FirmenDokument, StandardsAusDokumentIdUndKundenEmail)
{
    const FirmenDokument leer = firma::firmenDokumentAus(u"K7"_s, json::Json::object());
    EXPECT_EQ(leer.schluessel, u"K7"_s);
    EXPECT_EQ(leer.branche, FirmenBranche::planer);
    EXPECT_EQ(leer.adminEmail, u""_s);

    const FirmenDokument d = firma::firmenDokumentAus(
        u"K7"_s,
        json::Json::parse(R"({"schluessel":"K8","branche":"handwerksbetrieb",)"
                          R"("kundeEmail":"chef@firma.de"})"));
    EXPECT_EQ(d.schluessel, u"K8"_s);
    EXPECT_EQ(d.branche, FirmenBranche::handwerksbetrieb);
    EXPECT_EQ(d.adminEmail, u"chef@firma.de"_s);

    const struct
    {
        const char *branche;
        FirmenBranche erwartet;
    } faelle[] = {{"grosshandel", FirmenBranche::grosshandel},
                  {"Handwerksbetrieb", FirmenBranche::planer},
                  {"elektro", FirmenBranche::planer}};
    for (const auto &fall : faelle) {
        json::Json daten = json::Json::object();
        daten["branche"] = fall.branche;
        daten["adminEmail"] = "inhaber@firma.de";
        daten["kundeEmail"] = "konto@firma.de";
        const FirmenDokument f = firma::firmenDokumentAus(u"K"_s, daten);
        EXPECT_EQ(f.branche, fall.erwartet) << fall.branche;
        EXPECT_EQ(f.adminEmail, u"inhaber@firma.de"_s);
    }
}

TEST(FirmaMitgliedschaft, DreiSchluesselMitStandardRolle)
{
    const auto m = json::lese<FirmaMitgliedschaft>(
        json::Json::parse(R"({"firmaId":"F2","firmaName":"Licht GmbH"})"));
    EXPECT_EQ(m.firmaId, u"F2"_s);
    EXPECT_EQ(m.rolle, u"mitarbeiter"_s);
    EXPECT_EQ(
        json::schreibe(m),
        json::Json::parse(R"({"firmaId":"F2","firmaName":"Licht GmbH","rolle":"mitarbeiter"})"));
}

TEST(FirmaMitglied, HinzugefuegtAmUngueltigGibtJetztAndereArtScheitert)
{
    const QDateTime jetzt(QDate(2026, 1, 15), QTime(9, 0));
    const auto ohne = firma::firmaMitgliedAus(json::Json::parse(R"({"email":"a@b.de"})"), jetzt);
    EXPECT_EQ(ohne.hinzugefuegtAm, jetzt);
    EXPECT_EQ(ohne.rolle, u"mitarbeiter"_s);
    EXPECT_EQ(ohne.uid, std::nullopt);
    const auto kaputt =
        firma::firmaMitgliedAus(json::Json::parse(R"({"hinzugefuegtAm":"bald"})"), jetzt);
    EXPECT_EQ(kaputt.hinzugefuegtAm, jetzt);
    const auto gut = firma::firmaMitgliedAus(
        json::Json::parse(R"({"id":"m1","hinzugefuegtAm":"2025-12-01T10:00:00.000"})"), jetzt);
    EXPECT_EQ(gut.hinzugefuegtAm, QDateTime(QDate(2025, 12, 1), QTime(10, 0)));
    EXPECT_THROW(
        (void)firma::firmaMitgliedAus(json::Json::parse(R"({"hinzugefuegtAm":17})"), jetzt),
        json::LeseFehler);

    // uid and name are written even when they hold nothing.
    const json::Json form = json::schreibe(gut);
    EXPECT_TRUE(form.contains("uid") && form["uid"].is_null());
    EXPECT_TRUE(form.contains("name") && form["name"].is_null());
    EXPECT_EQ(form["hinzugefuegtAm"], "2025-12-01T10:00:00.000");
}
