/*
 * Tests HrCloudSync with a small leave record against a local cloud that two signed-in users share
 * through one home directory. The company's founder pushes and deletes a record under the licence
 * key, and the test reads the documents back to check the mirror and the tombstone. An outsider
 * then tries both operations and is refused.
 */
#include "provider/sync/HrCloudSync.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/cloud/Funktionen.h"
#include "provider/sync/TestKontext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Urlaub
{
    QString id;
    int tage = 0;
};

HrCloudSync<Urlaub> urlaubSync(AppKontext &k)
{
    return {k.dokumente(),
            k.anmeldung(),
            u"urlaub"_s,
            [](const Urlaub &u) {
                return json::Json {{"id", json::utf8(u.id)}, {"tage", u.tage}};
            },
            [](const Urlaub &u) { return u.id; }};
}

} // namespace

TEST(HrCloudSync, SpiegelnUndGrabsteine)
{
    // Declared first so that it is destroyed last: both contexts keep their data inside this
    // directory.
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto chef = gestarteterKontext(tmp.filePath(u"a"_s), heim);
    auto fremd = gestarteterKontext(tmp.filePath(u"b"_s), heim);
    cloudtest::warte(chef->anmeldung().registrieren(u"chef@x.de"_s, u"geheim123"_s));
    cloudtest::warte(fremd->anmeldung().registrieren(u"fremd@x.de"_s, u"geheim123"_s));
    const QString schluessel = json::textOder(
        cloudtest::warte(chef->funktionen().aufrufen(u"firmaAnlegen"_s, {{"name", "L"}})),
        "lizenzSchluessel");
    const QString basis = u"lizenzen/"_s + schluessel + u"/hr_urlaub"_s;

    const auto sync = urlaubSync(*chef);
    cloudtest::warte(sync.push({u"U1"_s, 3}, schluessel));
    // An empty licence key must not raise an error; the record pushed before stays as it was.
    cloudtest::warte(sync.push({u"U1"_s, 3}, QString()));
    EXPECT_EQ(cloudtest::warte(chef->dokumente().lies(basis + u"/U1"_s)).daten.value(u"tage"_s),
              CloudWert(3));

    cloudtest::warte(sync.loesche(u"U1"_s, schluessel));
    EXPECT_FALSE(cloudtest::warte(chef->dokumente().lies(basis + u"/U1"_s)).existiert);
    // Deleting moves nothing: the tombstone is a new document in a sibling collection, holding
    // just the id and the deletion time, without tage.
    const CloudMap grab =
        cloudtest::warte(chef->dokumente().lies(basis + u"_tombstones/U1"_s)).daten;
    EXPECT_EQ(grab.value(u"id"_s), CloudWert(u"U1"_s));
    EXPECT_TRUE(grab.value(u"geloeschtAm"_s).zeit());
    EXPECT_EQ(grab.size(), 2);

    // Someone outside the company is refused; the failure is only logged.
    logbuch::Mitschnitt log;
    // warte() would rethrow a failed future, so reaching the log check already shows that push()
    // swallowed the refusal.
    cloudtest::warte(urlaubSync(*fremd).push({u"U2"_s, 1}, schluessel));
    EXPECT_TRUE(
        log.enthaelt(u"[HrSync] 🚫 RULES BLOCKIEREN push:urlaub → "_s + basis + u"/U2 — "_s));
    cloudtest::warte(urlaubSync(*fremd).loesche(u"U1"_s, schluessel));
    EXPECT_TRUE(
        log.enthaelt(u"[HrSync] 🚫 RULES BLOCKIEREN delete:urlaub → "_s + basis + u"/U1 — "_s));
}
