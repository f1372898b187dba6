#include "provider/projektseiten/ProjektKunde.h"

#include "../ZweiGeraete.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/projektseiten/KundenListeDienst.h"
#include "provider/projektseiten/ProjektSeitenFakes.h"
#include "provider/wartung/WartungBereich.h"
#include "provider/wartung/WartungsvertragAusProjekt.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ProjektModel projektMit(const QString &nummer, const QString &name)
{
    ProjektModel p;
    p.kundennummer = nummer;
    p.kundenname = name;
    return p;
}

} // namespace

// The project's stored customer by its number, else by its name when exactly one stored
// customer bears it; so "Kein gespeicherter Kunde zum Projekt" is said only when none is there
// or the name is not one customer's alone.
TEST(ProjektKunde, NachNummerOderEinzigemNamen)
{
    const QList<KundeKurz> kunden = {{u"k1"_s, u"K-7"_s, u"Huber GmbH"_s, false, {}},
                                     {u"k2"_s, {}, u"Stadtwerke Ulm"_s, false, {}},
                                     {u"k3"_s, {}, u"Meier"_s, false, {}},
                                     {u"k4"_s, {}, u"Meier"_s, false, {}},
                                     {u"k5"_s, u"K-9"_s, u"Alt AG"_s, true, {}},
                                     {u"k6"_s, u" K-12 "_s, u"Ohm KG"_s, false, {}}};
    struct Fall
    {
        const char *was;
        QString nummer;
        QString name;
        std::optional<QString> kunde;
    };
    const Fall faelle[] = {
        {"Nummer, gleich geschrieben oder nicht", u" k-7 "_s, u"Irgendwer"_s, u"k1"_s},
        {"gespeicherte Nummer mit Leerzeichen", u"K-12"_s, {}, u"k6"_s},
        {"kein Nummer, einziger Name", {}, u"  stadtwerke ulm"_s, u"k2"_s},
        {"fremde Nummer, einziger Name", u"K-99"_s, u"Huber GmbH"_s, u"k1"_s},
        {"zwei desselben Namens", {}, u"Meier"_s, std::nullopt},
        {"archiviert", u"K-9"_s, u"Alt AG"_s, std::nullopt},
        {"unbekannt", {}, u"Neu KG"_s, std::nullopt},
        {"ohne Namen und Nummer", {}, {}, std::nullopt},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(projektkunde::kundeIdIn(projektMit(f.nummer, f.name), kunden), f.kunde);
    }
}

// A customer this device does not hold yet is pulled from the cloud before the project is said
// to have none; one held is taken without asking the cloud, and a cloud out of reach answers
// with what the device holds.
TEST(ProjektKunde, FehlenderKundeKommtAusDerCloud)
{
    QObject kontext;
    struct Fall
    {
        const char *was;
        ProjektModel projekt;
        bool erreichbar;
        std::optional<QString> kunde;
        int nachgeladen;
    };
    const Fall faelle[] = {
        {"hier gespeichert", projektMit(u"K-1"_s, {}), true, u"k1"_s, 0},
        {"nur in der Cloud, nach Nummer", projektMit(u"K-2"_s, u"Ohm KG"_s), true, u"k2"_s, 1},
        {"nur in der Cloud, nach Namen", projektMit({}, u"ohm kg"_s), true, u"k2"_s, 1},
        {"nirgends", projektMit(u"K-3"_s, u"Neu KG"_s), true, std::nullopt, 1},
        {"Cloud nicht erreichbar", projektMit(u"K-2"_s, {}), false, std::nullopt, 1},
        {"Projekt ohne Kunde fragt nicht", projektMit({}, {}), true, std::nullopt, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        FakeKunden kunden;
        kunden.liste = {{u"k1"_s, u"K-1"_s, u"Huber GmbH"_s, false, {}}};
        kunden.inDerCloud = {{u"k2"_s, u"K-2"_s, u"Ohm KG"_s, false, {}}};
        kunden.cloudErreichbar = f.erreichbar;
        EXPECT_EQ(cloudtest::warte(projektkunde::kundeIdSuchen(f.projekt, &kunden, &kontext)),
                  f.kunde);
        EXPECT_EQ(kunden.nachgeladen, f.nachgeladen);
    }
    EXPECT_EQ(
        cloudtest::warte(projektkunde::kundeIdSuchen(projektMit(u"K-1"_s, {}), nullptr, &kontext)),
        std::nullopt);
}

class ProjektKundeZweiGeraete : public zweigeraete::Geraete
{};

INSTANTIATE_TEST_SUITE_P(Backends,
                         ProjektKundeZweiGeraete,
                         zweigeraete::backends(),
                         zweigeraete::name);

// The customer made on the office computer after this laptop last pulled the customers: the
// quote and the maintenance contract of the project naming him find him on the laptop, through
// the cloud.
TEST_P(ProjektKundeZweiGeraete, KundeVomAnderenGeraetWirdGefunden)
{
    auto buero = geraet(u"buero"_s);
    cloudtest::warte(buero->anmeldung().registrieren(u"eva@licht.de"_s, u"geheim123"_s));
    auto laptop = geraet(u"laptop"_s);
    cloudtest::warte(laptop->anmeldung().anmelden(u"eva@licht.de"_s, u"geheim123"_s));
    KundenListeNotifier &imBuero = buero->kunden().liste();
    KundenListeNotifier &amLaptop = laptop->kunden().liste();
    cloudtest::warteBis([&] { return !imBuero.laedt() && !amLaptop.laedt(); });
    cloudtest::warteBis(
        [&] { return buero->firma().rechte().darf(Modul::kunden, Recht::anlegen); });
    cloudtest::warte(amLaptop.synchronisiere());

    // the maintenance contract from the project names him too
    const KundeModel erster = KundeModel::neu(u"K-2027-003"_s, u"Ohm KG"_s, buero->uhr().jetzt());
    cloudtest::warte(imBuero.kundeHinzufuegen(erster));
    cloudtest::warte(imBuero.synchronisiere());
    ASSERT_FALSE(amLaptop.kunde(erster.id)) << "the laptop has not pulled yet";
    cloudtest::warteBis(
        [&] { return laptop->firma().rechte().darf(Modul::wartungsvertraege, Recht::anlegen); });
    ProjektModel mitVertrag = projektMit(u"K-2027-003"_s, u"Ohm KG"_s);
    mitVertrag.id = u"p1"_s;
    mitVertrag.name = u"Halle Ohm"_s;
    const WartungsvertragModel vertrag =
        cloudtest::warte(laptop->wartung().ausProjekt().erstelle(mitVertrag));
    EXPECT_EQ(vertrag.kundeId, erster.id);

    const KundeModel kunde =
        KundeModel::neu(u"K-2027-004"_s, u"Stadtwerke Ulm"_s, buero->uhr().jetzt());
    cloudtest::warte(imBuero.kundeHinzufuegen(kunde));
    cloudtest::warte(imBuero.synchronisiere());
    ASSERT_FALSE(amLaptop.kunde(kunde.id)) << "the laptop has not pulled yet";

    KundenListeDienst dienst(amLaptop, laptop->uhr());
    QObject kontext;
    EXPECT_EQ(cloudtest::warte(projektkunde::kundeIdSuchen(
                  projektMit(u"k-2027-004"_s, u"Stadtwerke Ulm"_s), &dienst, &kontext)),
              kunde.id);
    EXPECT_TRUE(amLaptop.kunde(kunde.id));
}
