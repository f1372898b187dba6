/*
 * Checks the catalogue service with two app contexts that work on a common home folder, so b can
 * read what a writes. The service is built from b's parts and therefore sees the cloud with b's
 * account. After the presets come the local cache of the global catalogue and the time of the last
 * sync, both of which need no second device.
 */
#include "provider/sync/CloudKatalogSyncService.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/sync/TestKontext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CloudKatalogSyncService, EigeneUndGeteilteVorlagenUndCache)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto a = gestarteterKontext(tmp.filePath(u"a"_s), heim);
    auto b = gestarteterKontext(tmp.filePath(u"b"_s), heim);
    CloudKatalogSyncService dienst(b->dokumente(), b->anmeldung(), b->einstellungen(), b->uhr());
    // Asked before b has an account, the service answers with an empty list instead of an error.
    EXPECT_TRUE(cloudtest::warte(dienst.presetsLaden(u"moebel_katalog_custom"_s)).isEmpty());

    const QString uidA =
        cloudtest::warte(a->anmeldung().registrieren(u"a@x.de"_s, u"geheim123"_s)).uid;
    const QString uidB =
        cloudtest::warte(b->anmeldung().registrieren(u"b@x.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(a->dokumente().setze(u"moebel_katalog_custom/M1"_s,
                                          {{u"id"_s, u"M1"_s},
                                           {u"eigentuemerId"_s, uidA},
                                           {u"freigegebeneUids"_s, CloudListe {uidB}}},
                                          Schreibart::ersetzen));
    // M2 names b both as owner and among the shared users, yet it must come back only once.
    cloudtest::warte(b->dokumente().setze(u"moebel_katalog_custom/M2"_s,
                                          {{u"id"_s, u"M2"_s},
                                           {u"eigentuemerId"_s, uidB},
                                           {u"freigegebeneUids"_s, CloudListe {uidB}}},
                                          Schreibart::ersetzen));
    const auto eigene = cloudtest::warte(dienst.presetsLaden(u"moebel_katalog_custom"_s));
    ASSERT_EQ(eigene.size(), 2);
    // Own presets come before shared ones, although M1 was written first.
    EXPECT_EQ(eigene[0].at("id"), "M2");
    EXPECT_EQ(eigene[1].at("id"), "M1");

    // The shared collection is written by the server only; it is empty here.
    EXPECT_TRUE(cloudtest::warte(dienst.presetsGlobalLaden(u"global_moebel_katalog"_s)).isEmpty());

    dienst.globalCacheSpeichern(u"global_moebel_katalog"_s, {json::Json {{"id", "G1"}}});
    EXPECT_EQ(dienst.globalCacheLaden(u"global_moebel_katalog"_s).value(0).at("id"), "G1");
    // Overwrites the cache entry behind the service's back; the key is a fixed prefix plus the
    // collection name. Broken JSON then reads as an empty cache, just like a collection that was
    // never stored.
    b->einstellungen().setzeText(u"katalog_global_cache_global_moebel_katalog"_s, u"{kaputt"_s);
    EXPECT_TRUE(dienst.globalCacheLaden(u"global_moebel_katalog"_s).isEmpty());
    EXPECT_TRUE(dienst.globalCacheLaden(u"nie_gespeichert"_s).isEmpty());

    // Without a mark there is no time at all; markiereSync() then stores the present time of b's
    // clock.
    EXPECT_FALSE(dienst.letzterSync(u"x"_s));
    dienst.markiereSync(u"x"_s);
    EXPECT_EQ(dienst.letzterSync(u"x"_s), b->uhr().jetzt());
}
