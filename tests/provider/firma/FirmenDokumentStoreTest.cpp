/*
 * Checks which company document a FirmenDokumentStore finds for the signed-in user, either by the
 * licence's kundeEmail or by the user's own member entry. The documents are laid before the store
 * is built. After that only the user changes, and abarbeiten() runs before the store is read.
 */
#include "provider/firma/FirmenDokumentStore.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/FirmaTestHilfen.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FirmenDokumentStore, UeberKundenEmailOderUeberDenEigenenMitgliedsEintrag)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"e.db"_s));
    TestUhr uhr;
    FakeAnmeldung anmeldung;
    ProtokollDokumente d;
    d.lege(u"firmenLizenzen/K1"_s,
           {{u"kundeEmail"_s, u"chef@firma.de"_s},
            {u"adminEmail"_s, u"inhaber@firma.de"_s},
            {u"branche"_s, u"handwerksbetrieb"_s}});
    d.lege(u"mitgliedsEintraege/K1_3"_s,
           {{u"email"_s, u"max@firma.de"_s},
            {u"status"_s, u"aktiv"_s},
            {u"lizenzSchluessel"_s, u"K1"_s}});
    d.lege(u"mitgliedsEintraege/K1_4"_s,
           {{u"email"_s, u"alt@firma.de"_s},
            {u"status"_s, u"entfernt"_s},
            {u"lizenzSchluessel"_s, u"K1"_s}});
    // Active like max's entry, but its key contains slashes and would change a document path built
    // from it; the table expects no document here.
    d.lege(u"mitgliedsEintraege/X_1"_s,
           {{u"email"_s, u"pfad@firma.de"_s},
            {u"status"_s, u"aktiv"_s},
            {u"lizenzSchluessel"_s, u"K1/../K2"_s}});
    FirmenDokumentStore store(anmeldung, d, einstellungen, uhr);

    const struct
    {
        QString email;
        // Without a value the store must hold no document, yet its state must still be known.
        std::optional<QString> schluessel;
    } faelle[] = {
        {u"CHEF@firma.de"_s, u"K1"_s},
        {u"max@firma.de"_s, u"K1"_s},
        {u"alt@firma.de"_s, std::nullopt},
        {u"pfad@firma.de"_s, std::nullopt},
        {u"fremd@firma.de"_s, std::nullopt},
    };
    // One store serves all cases in turn, so alt, coming right after max, also shows that K1 does
    // not linger from the user before.
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.email.toStdString());
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U"_s + fall.email, fall.email));
        abarbeiten();
        EXPECT_TRUE(store.zustand().bekannt());
        EXPECT_EQ(store.dokument() ? std::optional(store.dokument()->schluessel) : std::nullopt,
                  fall.schluessel);
    }
    // The last case left the store without a document, so max signs in again before it is
    // dereferenced.
    anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, u"max@firma.de"_s));
    abarbeiten();
    EXPECT_EQ(store.dokument()->adminEmail, u"inhaber@firma.de"_s);
    EXPECT_EQ(store.dokument()->branche, FirmenBranche::handwerksbetrieb);
}
