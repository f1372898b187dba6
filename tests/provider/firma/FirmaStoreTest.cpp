/*
 * Signs users in and out through `FakeAnmeldung` and checks what `FirmaStore` and
 * `FirmaMitgliederStore` make of the documents laid out beforehand. The stores answer
 * asynchronously, so each change of user or data is followed by `abarbeiten()` before results are
 * read. The protocol of `ProtokollDokumente` shows which cloud calls were made and in what order.
 * `FirmaMitgliederStore` takes its company from the `FirmaStore` it is given, so it follows that
 * store's sign-ins and reloads.
 */
#include "provider/firma/FirmaStore.h"

#include "hilfen/TestHilfen.h"
#include "plattform/TestUhr.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/FirmaMitgliederStore.h"
#include "provider/firma/FirmaTestHilfen.h"
#include "provider/firma/ProtokollDokumente.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two companies; the user is a member of the second.
void legeFirmen(ProtokollDokumente &d, const QString &emailImZweiten = u"max@firma.de"_s)
{
    d.lege(u"firmen/F1"_s, {{u"name"_s, u"Erste GmbH"_s}});
    d.lege(u"firmen/F1/mitglieder/a"_s, {{u"email"_s, u"anna@erste.de"_s}});
    d.lege(u"firmen/F2"_s, {{u"name"_s, u"Licht & Strom KG"_s}});
    // The entry has no `uid` yet; the first test expects the store to write it after finding the
    // user by e-mail.
    d.lege(u"firmen/F2/mitglieder/m7"_s,
           {{u"id"_s, u"m7"_s}, {u"email"_s, emailImZweiten}, {u"rolle"_s, u"monteur"_s}});
    // A collection of the same name elsewhere is no membership.
    d.lege(u"projekte/P1/mitglieder/x"_s, {{u"email"_s, u"max@firma.de"_s}});
}

} // namespace

TEST(FirmaStore, MitgliedschaftInDerZweitenFirmaGefundenUndFuerDenNaechstenStartGemerkt)
{
    ProtokollDokumente d;
    legeFirmen(d);
    FakeAnmeldung anmeldung;
    {
        // Built before anyone is signed in, so it has to react to the later sign-in. The enclosing
        // block ends its life before the second store starts, which keeps its calls out of the
        // second protocol.
        FirmaStore store(anmeldung, d);
        EXPECT_EQ(store.firmaId(), u""_s);
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, u"max@firma.de"_s, u"Max M."_s));
        // No events have run since the sign-in, so the store must already report loading while the
        // company is still empty.
        EXPECT_TRUE(store.laedt());
        EXPECT_EQ(store.firmaId(), u""_s);
        // Runs the whole chain: own document (missing), group query by e-mail, company document
        // for the name, then the two writes.
        abarbeiten();
        ASSERT_TRUE(store.mitgliedschaft());
        EXPECT_EQ(*store.mitgliedschaft(),
                  (FirmaMitgliedschaft {u"F2"_s, u"Licht & Strom KG"_s, u"monteur"_s, {}}));
        EXPECT_EQ(store.firmaId(), u"F2"_s);
    }
    // Only the user's own entry was asked for; the companies were never listed.
    EXPECT_EQ(d.protokoll(),
              (QStringList {u"lies nutzer_firmen/U1"_s,
                            u"abfrage gruppe:mitglieder email==max@firma.de"_s,
                            u"lies firmen/F2"_s,
                            u"setze nutzer_firmen/U1"_s,
                            u"aktualisiere firmen/F2/mitglieder/m7"_s}));
    // Compares the whole document, so an additional field would fail the test as well.
    EXPECT_EQ(d.daten(u"nutzer_firmen/U1"_s),
              (CloudMap {{u"firmaId"_s, u"F2"_s},
                         {u"firmaName"_s, u"Licht & Strom KG"_s},
                         {u"rolle"_s, u"monteur"_s}}));
    EXPECT_EQ(d.daten(u"firmen/F2/mitglieder/m7"_s)->value(u"uid"_s), CloudWert(u"U1"_s));
    EXPECT_EQ(d.daten(u"firmen/F2/mitglieder/m7"_s)->value(u"name"_s), CloudWert(u"Max M."_s));

    // The next start reads the user's own document and nothing else.
    d.protokollLeeren();
    // Here the user is signed in before the store exists, so it must load without waiting for a
    // change of user.
    FirmaStore naechster(anmeldung, d);
    abarbeiten();
    EXPECT_EQ(naechster.firmaId(), u"F2"_s);
    EXPECT_EQ(d.protokoll(), QStringList {u"lies nutzer_firmen/U1"_s});
}

TEST(FirmaStore, EmailVergleichOhneGrossKleinschreibung)
{
    // The first pair differs in case. In the second the login has a leading blank and the stored
    // address keeps its capitals: trimmed it matches exactly, but a search for the lowercased form
    // alone would miss it.
    const struct
    {
        QString anmeldeEmail;
        QString gespeichert;
    } faelle[] = {
        {u"Max@Firma.DE"_s, u"max@firma.de"_s},
        {u" Max@Firma.de"_s, u"Max@Firma.de"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.gespeichert.toStdString());
        ProtokollDokumente d;
        legeFirmen(d, fall.gespeichert);
        FakeAnmeldung anmeldung;
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, fall.anmeldeEmail));
        FirmaStore store(anmeldung, d);
        abarbeiten();
        EXPECT_EQ(store.firmaId(), u"F2"_s);
        // Without a display name the entry gets the empty text.
        EXPECT_EQ(d.daten(u"firmen/F2/mitglieder/m7"_s)->value(u"name"_s), CloudWert(u""_s));
    }
}

TEST(FirmaStore, GespeicherteMitgliedschaftOhneRolleKeineFirmaUndFehler)
{
    ProtokollDokumente d;
    d.lege(u"nutzer_firmen/U1"_s, {{u"firmaId"_s, u"F9"_s}, {u"firmaName"_s, u"Neun"_s}});
    FakeAnmeldung anmeldung;
    anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, u"max@firma.de"_s));
    FirmaStore store(anmeldung, d);
    abarbeiten();
    ASSERT_TRUE(store.mitgliedschaft());
    // A stored membership without a role is accepted and gets "mitarbeiter".
    EXPECT_EQ(store.mitgliedschaft()->rolle, u"mitarbeiter"_s);

    // A user in no company; then a failing store; then signed out.
    anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U2"_s, u"solo@firma.de"_s));
    abarbeiten();
    // Belonging to no company is a normal result, not an error.
    EXPECT_EQ(store.mitgliedschaft(), std::nullopt);
    EXPECT_EQ(store.fehler(), std::nullopt);
    // A search without a hit leaves nothing behind: no document is written for U2.
    EXPECT_EQ(d.daten(u"nutzer_firmen/U2"_s), std::nullopt);

    // Fails every call from here on. U1's document is still stored, so the empty company below
    // comes from the error and not from missing data.
    d.stoerung = [](const QString &) { return CloudFehler(u"unavailable"_s); };
    anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, u"max@firma.de"_s));
    abarbeiten();
    EXPECT_EQ(store.firmaId(), u""_s);
    EXPECT_TRUE(store.fehler());

    // `stoerung` is still set, so signing out has to end the loading state even though any cloud
    // call would fail.
    anmeldung.setzeNutzer(std::nullopt);
    abarbeiten();
    EXPECT_EQ(store.firmaId(), u""_s);
    EXPECT_FALSE(store.laedt());
}

TEST(FirmaMitgliederStore, NachHinzufuegezeitOhneZeitNichtGelistet)
{
    ProtokollDokumente d;
    // The company id alone is enough for the member list; there is no "firmen/F2" document in this
    // test.
    d.lege(u"nutzer_firmen/U1"_s, {{u"firmaId"_s, u"F2"_s}});
    d.lege(u"firmen/F2/mitglieder/a"_s,
           {{u"id"_s, u"a"_s}, {u"hinzugefuegtAm"_s, u"2025-06-01T08:00:00.000"_s}});
    d.lege(u"firmen/F2/mitglieder/b"_s,
           {{u"id"_s, u"b"_s}, {u"hinzugefuegtAm"_s, u"2025-03-01T08:00:00.000"_s}});
    // Has no time at all. The query orders by `hinzugefuegtAm`, and documents without the ordering
    // field are not returned.
    d.lege(u"firmen/F2/mitglieder/c"_s, {{u"id"_s, u"c"_s}});
    // Sorted among the texts, but no valid date: read with the time of reading.
    d.lege(u"firmen/F2/mitglieder/d"_s, {{u"id"_s, u"d"_s}, {u"hinzugefuegtAm"_s, u"unbekannt"_s}});
    FakeAnmeldung anmeldung;
    TestUhr uhr;
    FirmaStore firma(anmeldung, d);
    FirmaMitgliederStore mitglieder(firma, d, uhr);
    EXPECT_TRUE(mitglieder.liste().isEmpty());
    anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, u"max@firma.de"_s));
    abarbeiten();
    QStringList ids;
    for (const auto &m : mitglieder.liste())
        ids << m.id;
    // March comes before June, and "unbekannt" sorts after both because letters follow digits in
    // text order.
    EXPECT_EQ(ids, (QStringList {u"b"_s, u"a"_s, u"d"_s}));
    EXPECT_EQ(mitglieder.liste().last().hinzugefuegtAm, uhr.jetzt());

    // A member entry that cannot be read puts the list in its error state.
    d.lege(u"firmen/F2/mitglieder/e"_s, {{u"id"_s, u"e"_s}, {u"hinzugefuegtAm"_s, 17}});
    // Only the company store is reloaded; the member list has to follow it without being called
    // itself.
    firma.neuLaden();
    abarbeiten();
    // One unreadable entry empties the whole list, so the three readable members are not shown as
    // if they were complete.
    EXPECT_TRUE(mitglieder.liste().isEmpty());
    EXPECT_TRUE(mitglieder.fehler());
}
