#include "provider/aufgaben/AufgabenSammelAktionen.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/aufgaben/AufgabeModel.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenDatenbank.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsTabelle.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace aufgabensammeltest {

// One signed-in account on an embedded cloud of its own.
struct EinKonto
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> k;
    AufgabenStore *store = nullptr;
    AufgabenSammelAktionen *sammel = nullptr;

    EinKonto()
    {
        k = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        k->starteCloud([&] { bereit = true; });
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
        (void)cloudtest::registriereMitRechten(*k, u"anna@licht.de"_s, u"geheim123"_s);
        store = &k->aufgaben().store();
        sammel = &k->aufgaben().sammel();
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !store->laedt(); }));
    }

    QString neu(const QString &titel, const std::optional<QString> &projekt, bool erledigt)
    {
        AufgabeModel a = aufgabe::neu(titel, store->jetzt());
        a.projektId = projekt;
        cloudtest::warte(store->hinzufuegen(a));
        if (erledigt)
            cloudtest::warte(store->erledigenUmschalten(a.id));
        return a.id;
    }
    bool imCloudErledigt(const QString &id)
    {
        const Dokument d =
            cloudtest::warte(k->dokumente().lies(sammlungen::todoAufgaben + u'/' + id));
        return d.daten.value(u"erledigt"_s) == CloudWert(true);
    }
    void sync() { cloudtest::warte(store->synchronisiere()); }
};

// A finished project closes its open tasks for good (the next pull does not take the change
// back); taken up again, it reopens only those, never what was done before.
TEST(AufgabenSammelAktionen, ProjektSchliesstUndOeffnetNurSeineAufgaben)
{
    EinKonto w;
    const QString offen = w.neu(u"Verteiler prüfen"_s, u"P1"_s, false);
    const QString frueher = w.neu(u"Aufmaß"_s, u"P1"_s, true);
    const QString anderes = w.neu(u"Angebot"_s, u"P2"_s, false);
    const auto frueherAm = w.store->finde(frueher)->erledigtAm;

    cloudtest::warte(w.sammel->aufgabenFuerProjektErledigen(u"P1"_s));
    w.sync();
    const auto zu = w.store->finde(offen);
    ASSERT_TRUE(zu);
    EXPECT_TRUE(zu->erledigt);
    EXPECT_TRUE(zu->erledigtAm.has_value());
    EXPECT_EQ(zu->erledigtVonUid, w.k->anmeldung().nutzer()->uid);
    EXPECT_EQ(w.store->finde(frueher)->erledigtAm, frueherAm);
    EXPECT_FALSE(w.store->finde(anderes)->erledigt);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return w.imCloudErledigt(offen); }));

    cloudtest::warte(w.sammel->aufgabenFuerProjektWiederoeffnen(u"P1"_s));
    w.sync();
    const auto auf = w.store->finde(offen);
    EXPECT_FALSE(auf->erledigt);
    EXPECT_FALSE(auf->erledigtAm.has_value());
    EXPECT_FALSE(auf->erledigtVonName.has_value());
    EXPECT_TRUE(w.store->finde(frueher)->erledigt);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !w.imCloudErledigt(offen); }));
}

// The list page's two clear-outs touch free tasks only and leave tombstones, so the next
// sync brings nothing back; project tasks stay in every case.
TEST(AufgabenSammelAktionen, FreieAufgabenLoeschen)
{
    EinKonto w;
    const QString freiOffen = w.neu(u"Werkzeug bestellen"_s, std::nullopt, false);
    const QString freiErledigt = w.neu(u"Rechnung ablegen"_s, std::nullopt, true);
    const QString projektErledigt = w.neu(u"Abnahme"_s, u"P1"_s, true);
    const QString projektOffen = w.neu(u"Doku"_s, u"P1"_s, false);
    w.sync();

    cloudtest::warte(w.sammel->erledigteStandaloneAufgabenLoeschen());
    EXPECT_FALSE(w.store->finde(freiErledigt));
    EXPECT_TRUE(w.store->finde(freiOffen));
    EXPECT_TRUE(w.store->finde(projektErledigt));

    cloudtest::warte(w.sammel->alleStandaloneAufgabenLoeschen());
    w.sync();
    EXPECT_FALSE(w.store->finde(freiOffen));
    EXPECT_FALSE(w.store->finde(freiErledigt));
    EXPECT_TRUE(w.store->finde(projektErledigt));
    EXPECT_TRUE(w.store->finde(projektOffen));
    const Dokument weg =
        cloudtest::warte(w.k->dokumente().lies(sammlungen::todoAufgaben + u'/' + freiOffen));
    EXPECT_TRUE(!weg.existiert || weg.daten.value(u"geloescht"_s) == CloudWert(true));
}

// The device reset removes the account's tasks without tombstones (the cloud copies come back
// with the next sync) and leaves another account's rows in the same file. A backup holds the tasks
// in their stored form and reads back equal.
TEST(AufgabenSammelAktionen, ZuruecksetzenUndSicherung)
{
    EinKonto w;
    const QString id = w.neu(u"Zähler tauschen"_s, u"P1"_s, false);
    w.sync();
    const json::Json gesichert = w.sammel->aufgabenAlsJson();
    ASSERT_EQ(gesichert.size(), 1u);
    EXPECT_NO_THROW(w.sammel->pruefeAufgabe(gesichert[0]));
    EXPECT_THROW(w.sammel->pruefeAufgabe(json::Json::array()), std::exception);

    // another account's task on this computer, in the same file
    const auto db = Datenbank::oeffne(QDir(w.k->pfade().dokumente).filePath(aufgabendb::dateiName),
                                      aufgabendb::schema());
    const BereichsCodec<AufgabeModel> codec(aufgabendb::tabelle().spaltenNamen());
    AufgabeModel fremd = aufgabe::neu(u"Bernds Aufgabe"_s, w.store->jetzt());
    fremd.erstelltVonUid = u"bernd"_s;
    fremd.eigentuemerId = u"bernd"_s;
    db->ausfuehren(bereich::upsertSql(aufgabendb::tabelle()), codec.zeile(fremd));

    cloudtest::warte(w.sammel->alleAufgabenLoeschen());
    EXPECT_TRUE(w.store->liste().isEmpty());
    EXPECT_TRUE(db->eine(u"SELECT id FROM todo_aufgaben WHERE id = ?"_s, {fremd.id}));
    EXPECT_FALSE(db->eine(u"SELECT id FROM todo_aufgaben WHERE id = ?"_s, {id}));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        w.sync();
        return w.store->finde(id).has_value();
    }));
    EXPECT_EQ(json::schreibe(*w.store->finde(id)), gesichert[0]);
}

} // namespace aufgabensammeltest
