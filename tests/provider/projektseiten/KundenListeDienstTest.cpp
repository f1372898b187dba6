#include "provider/projektseiten/KundenListeDienst.h"

#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/kunden/KundenTestHilfen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The project form's customer steps on the customer area: a customer created from a project
// is in the customer list with its contact, found by its number in any letter case (never once
// archived), the project's contact data reach it, and a customer without a number takes the
// project's.
TEST(KundenListeDienst, ProjektformularUndKundenliste)
{
    QTemporaryDir tmp;
    auto optionen = AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>());
    optionen.benachrichtiger = std::make_unique<MerkenderBenachrichtiger>();
    AppKontext kontext(std::move(optionen));
    bool bereit = false;
    kontext.starteCloud([&] { bereit = true; });
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    cloudtest::warte(kontext.anmeldung().registrieren(u"eva@licht.de"_s, u"geheim123"_s));
    KundenListeNotifier &liste = kontext.kunden().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !liste.laedt(); }));
    // The rights arrive after the list on a loaded machine; a write before them is refused.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return kontext.firma().rechte().darf(Modul::kunden, Recht::anlegen); }));
    KundenListeDienst dienst(liste, kontext.uhr());

    const KundeKurz neu = cloudtest::warte(dienst.kundeHinzufuegen(
        {{}, u"K-7"_s, u"Stadtwerke Ulm"_s, false, {{u"Eva Huber"_s, u"eva@sw.de"_s, {}, {}}}}));
    EXPECT_FALSE(neu.id.isEmpty());
    ASSERT_TRUE(liste.kunde(neu.id));
    EXPECT_EQ(liste.kunde(neu.id)->firma, u"Stadtwerke Ulm"_s);
    EXPECT_EQ(dienst.kunden(), QList<KundeKurz> {neu});

    const auto gefunden = cloudtest::warte(dienst.findeNachKundennummer(u"k-7"_s));
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden->id, neu.id);

    cloudtest::warte(dienst.kundeAktualisierenAusProjekt(
        neu, u"info@sw.de"_s, u"Stadtwerke Ulm GmbH"_s, u"0731 1"_s, u"Eva Huber"_s));
    EXPECT_EQ(liste.kunde(neu.id)->firma, u"Stadtwerke Ulm GmbH"_s);

    // a number is given only to a customer who has none
    cloudtest::warte(dienst.kundennummerGeben(neu, u"K-8"_s));
    EXPECT_EQ(liste.kunde(neu.id)->kundennummer, u"K-7"_s);
    const KundeKurz ohne =
        cloudtest::warte(dienst.kundeHinzufuegen({{}, {}, u"Ohm KG"_s, false, {}}));
    cloudtest::warte(dienst.kundennummerGeben(ohne, u"K-9"_s));
    EXPECT_EQ(liste.kunde(ohne.id)->kundennummer, u"K-9"_s);

    cloudtest::warte(liste.kundeArchivieren(neu.id, u"erledigt"_s));
    EXPECT_FALSE(cloudtest::warte(dienst.findeNachKundennummer(u"K-7"_s)));
}
