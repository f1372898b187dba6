#include "../TrennbareDokumente.h"
#include "AufgabenGeraet.h"
#include "hilfen/TestHilfen.h"
#include "models/aufgaben/AufgabeModel.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/NeuesKonto.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/sync/StorageService.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using aufgabengeraet::dateiDa;

struct OhneNetz
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> k =
        aufgabengeraet::kontextUnter(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    QString uid = cloudtest::registriereMitRechten(*k, u"anna@licht.de"_s, u"geheim123"_s).uid;
    aufgabengeraet::TrennbareDateien netzDateien {k->dateien()};
    StorageService dateien {netzDateien, k->anmeldung()};

    QString memo(const QString &name)
    {
        const QString pfad = tmp.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("M4A-" + name.toUtf8());
        return pfad;
    }
};

} // namespace

// Saved while the cloud takes no files, a task is stored with everything typed and its memo
// stays on the device; the user is told, and the next sync takes the file up and names its
// cloud copy. A file gone from the device meanwhile is not asked for again.
TEST(AufgabenDateien, OhneNetzGespeichertGehtMitDemNaechstenAbgleich)
{
    OhneNetz w;
    ASSERT_TRUE(QDir().mkpath(w.tmp.filePath(u"geraet"_s)));
    auto g = aufgabengeraet::Geraet::starte(
        w.tmp.filePath(u"geraet/aufgaben.db"_s), w.k->dokumente(), w.k->uhr(), w.dateien, w.uid);
    QStringList gesagt;
    QObject::connect(g.store.get(),
                     &AufgabenStore::hochladenAbgelehnt,
                     g.store.get(),
                     [&gesagt](const QString &meldung) { gesagt << meldung; });
    w.netzDateien.getrennt = true;

    AufgabeModel t = aufgabe::neu(u"Zähler tauschen"_s, g.store->jetzt());
    t.anhaenge << aufgabe::neuerAnhang(TodoAnhangTyp::sprachmemo, w.memo(u"keller.m4a"_s))
               << aufgabe::neuerAnhang(TodoAnhangTyp::sprachmemo, w.memo(u"weg.m4a"_s));
    cloudtest::warte(g.store->hinzufuegen(t));
    ASSERT_TRUE(g.store->finde(t.id));
    EXPECT_EQ(g.store->finde(t.id)->anhaenge.size(), 2);
    EXPECT_FALSE(g.store->finde(t.id)->anhaenge[0].storagePfad);
    ASSERT_EQ(gesagt.size(), 1);
    EXPECT_TRUE(gesagt.at(0).contains(u"keller.m4a, weg.m4a"_s)) << gesagt.at(0).toStdString();

    // a later save of the title alone does not lose the memo nor hold the title back
    AufgabeModel geaendert = *g.store->finde(t.id);
    geaendert.titel = u"Zähler tauschen (Keller)"_s;
    cloudtest::warte(g.store->speichern(geaendert));
    EXPECT_EQ(g.store->finde(t.id)->titel, u"Zähler tauschen (Keller)"_s);

    ASSERT_TRUE(QFile::remove(w.tmp.filePath(u"weg.m4a"_s)));
    w.netzDateien.getrennt = false;
    cloudtest::warte(g.store->synchronisiere());
    const AufgabeModel nachher = *g.store->finde(t.id);
    ASSERT_TRUE(nachher.anhaenge[0].storagePfad);
    EXPECT_TRUE(dateiDa(*w.k, *nachher.anhaenge[0].storagePfad));
    EXPECT_FALSE(nachher.anhaenge[1].storagePfad) << "its file is no longer here";
    EXPECT_EQ(nachher.anhaenge.size(), 2);

    // what the next start reads: the cloud path is in the file
    const QString pfad = *nachher.anhaenge[0].storagePfad;
    g.store.reset();
    g.bereich.reset();
    g.db.reset();
    auto neu = aufgabengeraet::Geraet::starte(
        w.tmp.filePath(u"geraet/aufgaben.db"_s), w.k->dokumente(), w.k->uhr(), w.dateien, w.uid);
    EXPECT_EQ(neu.store->finde(t.id)->anhaenge[0].storagePfad, pfad);
}

// Without an account nothing can go up: the task is stored on the device with its files, not
// refused.
TEST(AufgabenDateien, OhneKontoBleibtDieDateiHier)
{
    OhneNetz w;
    ASSERT_TRUE(QDir().mkpath(w.tmp.filePath(u"geraet"_s)));
    auto g = aufgabengeraet::Geraet::starte(
        w.tmp.filePath(u"geraet/aufgaben.db"_s), w.k->dokumente(), w.k->uhr(), w.dateien, {});
    AufgabeModel t = aufgabe::neu(u"Angebot nachfassen"_s, g.store->jetzt());
    t.anhaenge << aufgabe::neuerAnhang(TodoAnhangTyp::sprachmemo, w.memo(u"anruf.m4a"_s));
    cloudtest::warte(g.store->hinzufuegen(t));
    ASSERT_TRUE(g.store->finde(t.id));
    EXPECT_EQ(g.store->finde(t.id)->anhaenge[0].pfadOderUrl, w.tmp.filePath(u"anruf.m4a"_s));
    EXPECT_FALSE(g.store->finde(t.id)->anhaenge[0].storagePfad);
}
