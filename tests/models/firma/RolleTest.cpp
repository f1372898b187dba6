#include "models/firma/Rolle.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Rolle, VonKeyNurBeiGenauemSchluessel)
{
    const struct
    {
        std::optional<QString> key;
        Rolle rolle;
    } faelle[] = {
        {u"admin"_s, Rolle::admin},
        {u"Admin"_s, Rolle::eigene},
        {u"monteur"_s, Rolle::monteur},
        {u" monteur"_s, Rolle::eigene},
        {u"datenpfleger"_s, Rolle::datenpfleger},
        {u""_s, Rolle::eigene},
        {std::nullopt, Rolle::eigene},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.key.value_or(u"<nichts>"_s).toStdString());
        EXPECT_EQ(firma::rolleVonKey(fall.key), fall.rolle);
    }
}

TEST(Rolle, ZehnRollenInReihenfolgeMitAnzeigeUndTextForm)
{
    const QStringList anzeigen {u"Admin"_s,
                                u"Geschäftsführer"_s,
                                u"Verkäufer"_s,
                                u"Einkäufer"_s,
                                u"Buchhalter"_s,
                                u"Planer"_s,
                                u"Mitarbeiter (Zeiterfassung)"_s,
                                u"Lagerist"_s,
                                u"Datenpfleger"_s,
                                u"Eigene Rolle"_s};
    ASSERT_EQ(firma::alleRollen().size(), 10);
    for (qsizetype i = 0; i < anzeigen.size(); ++i)
        EXPECT_EQ(firma::anzeige(firma::alleRollen()[i]), anzeigen[i]);
    EXPECT_EQ(firma::textForm(Rolle::geschaeftsfuehrer), u"Rolle.geschaeftsfuehrer"_s);
}

TEST(Rolle, MonteurVorlageGenauWieTabelliert)
{
    const RechteSet o {};
    const RechteSet v = RechteSet::nurAnsehen();
    const RechteSet vb = RechteSet::ansehenUndBearbeiten();
    const RechteSet vabl = RechteSet::ohneFreigabe();
    const RechteMatrix erwartet {
        {Modul::angebote, o},
        {Modul::auftraege, vb},
        {Modul::anfragen, o},
        {Modul::bestellungen, o},
        {Modul::lager, v},
        {Modul::lieferanten, o},
        {Modul::artikel, v},
        {Modul::kunden, o},
        {Modul::projekte, v},
        {Modul::rechnungen, o},
        {Modul::wartungsvertraege, o},
        {Modul::personalZeit, vabl},
        {Modul::personalUrlaub, vabl},
        {Modul::personalReise, vabl},
        {Modul::personalEinsatzplan, v},
    };
    EXPECT_EQ(firma::defaultMatrix(Rolle::monteur), erwartet);

    // Written with all fifteen entries, seven of them all false.
    const json::Json form = firma::matrixToFirestore(firma::defaultMatrix(Rolle::monteur));
    ASSERT_EQ(form.size(), 15u);
    int leer = 0;
    for (const auto &[modul, rechte] : form.items()) {
        ASSERT_EQ(rechte.size(), 5u) << modul;
        bool irgendeins = false;
        for (const auto &[recht, wert] : rechte.items())
            irgendeins = irgendeins || wert.get<bool>();
        leer += irgendeins ? 0 : 1;
    }
    EXPECT_EQ(leer, 7);
    EXPECT_EQ(form["auftraege"],
              json::Json::parse(R"({"ansehen":true,"anlegen":false,"bearbeiten":true,)"
                                R"("loeschen":false,"freigeben":false})"));
}

TEST(Rolle, StichprobenDerUebrigenVorlagen)
{
    // One characteristic cell per column of the template table, plus the two full roles
    // and the empty one.
    const struct
    {
        Rolle rolle;
        Modul modul;
        RechteSet rechte;
    } faelle[] = {
        {Rolle::verkaeufer, Modul::kunden, RechteSet::ohneFreigabe()},
        {Rolle::verkaeufer, Modul::projekte, RechteSet::ansehenUndBearbeiten()},
        {Rolle::einkaeufer, Modul::bestellungen, RechteSet::alle()},
        {Rolle::einkaeufer, Modul::rechnungen, RechteSet {}},
        {Rolle::buchhalter, Modul::rechnungen, RechteSet::alle()},
        {Rolle::buchhalter, Modul::personalReise, RechteSet::alle()},
        {Rolle::planer, Modul::angebote, RechteSet::ansehenUndBearbeiten()},
        {Rolle::planer, Modul::personalEinsatzplan, RechteSet::ohneFreigabe()},
        {Rolle::lagerist, Modul::artikel, RechteSet::ansehenUndBearbeiten()},
        {Rolle::lagerist, Modul::bestellungen, RechteSet::alle()},
        {Rolle::datenpfleger, Modul::rechnungen, RechteSet::nurAnsehen()},
        {Rolle::datenpfleger, Modul::personalUrlaub, RechteSet {}},
        {Rolle::admin, Modul::personalEinsatzplan, RechteSet::alle()},
        {Rolle::geschaeftsfuehrer, Modul::lager, RechteSet::alle()},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(
            (firma::textForm(fall.rolle) + u' ' + firma::textForm(fall.modul)).toStdString());
        const RechteMatrix matrix = firma::defaultMatrix(fall.rolle);
        EXPECT_EQ(matrix.size(), 15);
        EXPECT_EQ(matrix.value(fall.modul), fall.rechte);
    }
    EXPECT_TRUE(firma::defaultMatrix(Rolle::eigene).isEmpty());
}

TEST(Rolle, JedeVorlageKommtAusDerCloudFormUnveraendertZurueck)
{
    for (Rolle rolle : firma::alleRollen()) {
        SCOPED_TRACE(firma::textForm(rolle).toStdString());
        const RechteMatrix vorlage = firma::defaultMatrix(rolle);
        const json::Json form = firma::matrixToFirestore(vorlage);
        EXPECT_EQ(form.size(), rolle == Rolle::eigene ? 0u : 15u);
        EXPECT_EQ(firma::matrixFromFirestore(form), vorlage);
    }
    EXPECT_EQ(firma::matrixToFirestore(firma::defaultMatrix(Rolle::eigene)), json::Json::object());
}
