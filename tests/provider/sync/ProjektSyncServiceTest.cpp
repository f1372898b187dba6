#include "provider/sync/ProjektSyncService.h"

#include "hilfen/TestHilfen.h"
#include "kern/Datum.h"
#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/sync/TestKontext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ProjektModel beispiel(const QString &name, int sekunde = 0)
{
    return neuesProjekt(name, QDateTime(QDate(2026, 1, 10), QTime(10, 0, sekunde)));
}

QStringList projektNamen(const QList<ProjektModel> &liste)
{
    QStringList n;
    for (const ProjektModel &p : liste)
        n.append(p.name);
    n.sort();
    return n;
}

} // namespace

TEST(ProjektSyncService, HochladenUndNurNeuereHerunterladen)
{
    QTemporaryDir tmp;
    auto kontext = gestarteterKontext(tmp.path());
    ProjektSyncService sync(kontext->dokumente(), kontext->dateien(), kontext->anmeldung());
    const ProjektModel p = beispiel(u"Ohne Eigentümer"_s);
    // Signed out nothing is written.
    cloudtest::warte(sync.hochladen(p));

    const QString uid =
        cloudtest::warte(kontext->anmeldung().registrieren(u"a@b.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(sync.hochladen(p));
    const Dokument meta = cloudtest::warte(kontext->dokumente().lies(u"projekt_meta/"_s + p.id));
    ASSERT_TRUE(meta.existiert);
    EXPECT_EQ(meta.daten.value(u"eigentuemerId"_s).textOder(), uid);
    EXPECT_EQ(meta.daten.value(u"storagePfad"_s).textOder(),
              u"projekte/"_s + uid + u'/' + p.id + u".json"_s);
    EXPECT_EQ(meta.daten.value(u"geaendertAm"_s).textOder(), p.geaendertAm.isoText());
    const QByteArray datei = cloudtest::warte(
        kontext->dateien().herunterladen(ProjektSyncService::storagePfad(uid, p.id)));
    EXPECT_EQ(json::lese<ProjektModel>(json::lies(datei)), p);

    // Metadata a reader cannot use is passed over.
    cloudtest::warte(kontext->dokumente().setze(
        u"projekt_meta/ohnePfad"_s,
        {{u"id"_s, u"ohnePfad"_s}, {u"eigentuemerId"_s, uid}, {u"geaendertAm"_s, u"2026-01-11"_s}},
        Schreibart::ersetzen));
    cloudtest::warte(kontext->dokumente().setze(u"projekt_meta/kaputt"_s,
                                                {{u"id"_s, u"kaputt"_s},
                                                 {u"eigentuemerId"_s, uid},
                                                 {u"geaendertAm"_s, u"gestern"_s},
                                                 {u"storagePfad"_s, u"projekte/x.json"_s}},
                                                Schreibart::ersetzen));

    struct Fall
    {
        const char *name;
        QHash<QString, Zeitpunkt> lokal;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"fehlt lokal", {}, {p.name}},
        {"gleiche Zeit", {{p.id, p.geaendertAm}}, {}},
        {"eine Millisekunde älter", {{p.id, p.geaendertAm.plusMikrosekunden(-1000)}}, {p.name}},
        {"eine Mikrosekunde älter", {{p.id, p.geaendertAm.plusMikrosekunden(-1)}}, {p.name}},
        {"lokal neuer", {{p.id, p.geaendertAm.plusSekunden(1)}}, {}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(projektNamen(cloudtest::warte(sync.herunterladen(f.lokal, uid))), f.erwartet)
            << f.name;
}

TEST(ProjektSyncService, FremdeProjekteNurMitVollzugriff)
{
    QTemporaryDir heim;
    QTemporaryDir tmpA;
    QTemporaryDir tmpB;
    auto a = gestarteterKontext(tmpA.path(), heim.path());
    auto b = gestarteterKontext(tmpB.path(), heim.path());
    const QString uidA =
        cloudtest::warte(a->anmeldung().registrieren(u"a@b.de"_s, u"geheim123"_s)).uid;
    const QString uidB =
        cloudtest::warte(b->anmeldung().registrieren(u"b@b.de"_s, u"geheim123"_s)).uid;

    ProjektModel lesen = beispiel(u"Lesen"_s);
    lesen.eigentuemerId = uidA;
    lesen.freigegebeneUids = {uidB};
    ProjektModel voll = beispiel(u"Voll"_s);
    voll.eigentuemerId = uidA;
    voll.vollzugriffUids = {uidB};
    for (const ProjektModel &p : {lesen, voll})
        cloudtest::warte(a->dokumente().setze(
            u"projekte/"_s + p.id, cloud::mapAusJson(json::schreibe(p)), Schreibart::ersetzen));

    ProjektSyncService sync(b->dokumente(), b->dateien(), b->anmeldung());
    EXPECT_FALSE(ProjektSyncService::darfSchreiben(lesen, uidB));
    EXPECT_TRUE(ProjektSyncService::darfSchreiben(voll, uidB));
    for (ProjektModel p : {lesen, voll}) {
        p.name += u" geändert"_s;
        aenderungStempeln(p, p.geaendertAm.plusSekunden(5));
        cloudtest::warte(sync.hochladen(p));
    }
    const auto dok = [&](const ProjektModel &p) {
        return cloudtest::warte(a->dokumente().lies(u"projekte/"_s + p.id));
    };
    EXPECT_EQ(dok(lesen).daten.value(u"name"_s).textOder(), u"Lesen"_s);
    EXPECT_EQ(dok(voll).daten.value(u"name"_s).textOder(), u"Voll geändert"_s);
    // Owner and sharing stay the owner's.
    EXPECT_EQ(dok(voll).daten.value(u"eigentuemerId"_s).textOder(), uidA);
    EXPECT_EQ(dok(voll).daten.value(u"vollzugriffUids"_s), CloudWert(QStringList {uidB}));
    for (const ProjektModel &p : {lesen, voll})
        EXPECT_FALSE(cloudtest::warte(a->dokumente().lies(u"projekt_meta/"_s + p.id)).existiert);

    // Without a document to write into, the change fails and is logged.
    ProjektModel ohneDokument = beispiel(u"Ohne"_s);
    ohneDokument.eigentuemerId = uidA;
    ohneDokument.vollzugriffUids = {uidB};
    logbuch::Mitschnitt log;
    EXPECT_THROW(cloudtest::warte(sync.hochladen(ohneDokument)), std::exception);
    EXPECT_TRUE(log.enthaelt(u"[ProjektSync] Upload fehlgeschlagen: "_s));
}
