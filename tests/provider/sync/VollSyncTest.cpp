#include "provider/sync/VollSync.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/sync/SyncRegister.h"

#include <QCoreApplication>
#include <QPromise>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fifteen modules whose syncs answer only when the test says so.
struct VollSyncUmgebung
{
    TestUhr uhr;
    SyncRegister register_ {[] { return QString(); }};
    VollSync sync {register_, uhr};
    QHash<QString, std::shared_ptr<QPromise<void>>> laeufe;
    QStringList gestartet;

    VollSyncUmgebung()
    {
        // Registered the other way round: the result keeps the table's order all the same.
        QStringList module = vollSyncModule();
        std::reverse(module.begin(), module.end());
        for (const QString &modul : module)
            register_.registriereVollSync(modul, [this, modul] {
                gestartet << modul;
                auto p = std::make_shared<QPromise<void>>();
                p->start();
                laeufe.insert(modul, p);
                return p->future();
            });
    }

    void beende(const QString &modul, qint64 nachMs, const char *fehler = nullptr)
    {
        uhr.vorspulen(nachMs);
        auto &p = *laeufe.value(modul);
        if (fehler)
            p.setException(std::make_exception_ptr(Fehler(QString::fromUtf8(fehler))));
        p.finish();
        // The run notes the module's end when its answer arrives.
        QCoreApplication::processEvents();
    }
};

} // namespace

// All modules start at once; one that raises is counted as failed with its text, the others
// succeed; the result lists them in the table's order, not in the order they finished.
TEST(VollSync, EinFehlschlagGezaehltReihenfolgeDerTabelle)
{
    VollSyncUmgebung u;
    QFuture<SyncErgebnis> lauf = u.sync.syncAlle();
    EXPECT_EQ(u.gestartet.size(), 15) << "none waits for another";
    EXPECT_FALSE(lauf.isFinished());

    // The later modules finish first; module 6 raises.
    QStringList module = vollSyncModule();
    std::reverse(module.begin(), module.end());
    for (const QString &modul : std::as_const(module))
        u.beende(modul, 100, modul == u"Aufträge"_s ? "Keine Verbindung" : nullptr);
    const SyncErgebnis e = cloudtest::warte(lauf);

    ASSERT_EQ(e.ergebnisse.size(), 15);
    QStringList reihenfolge;
    for (const auto &m : e.ergebnisse)
        reihenfolge << m.modul;
    EXPECT_EQ(reihenfolge, vollSyncModule());
    EXPECT_EQ(e.erfolgreich(), 14);
    EXPECT_EQ(e.fehlgeschlagen(), 1);
    EXPECT_FALSE(e.vollstaendig());
    EXPECT_EQ(e.ergebnisse[5].modul, u"Aufträge"_s);
    EXPECT_FALSE(e.ergebnisse[5].erfolg);
    ASSERT_TRUE(e.ergebnisse[5].fehler);
    EXPECT_TRUE(e.ergebnisse[5].fehler->contains(u"Keine Verbindung"_s));
    EXPECT_EQ(e.ergebnisse[0].fehler, std::nullopt);

    // "Profil" finished last, 1.5 s after the start: the whole run took as long as the
    // longest module, far less than the sum of all.
    qint64 laengste = 0;
    qint64 summe = 0;
    for (const auto &m : e.ergebnisse) {
        laengste = std::max(laengste, m.dauerMs);
        summe += m.dauerMs;
    }
    EXPECT_EQ(e.ergebnisse[0].dauerMs, 1500);
    EXPECT_GE(e.dauerMs, laengste);
    EXPECT_LT(e.dauerMs, summe);
}

TEST(VollSync, SofortWerfendesModulHaeltDieAnderenNichtAuf)
{
    TestUhr uhr;
    SyncRegister r([] { return QString(); });
    int gelaufen = 0;
    r.registriereVollSync(u"Kunden"_s,
                          [&]() -> QFuture<void> { throw Fehler(u"Datenbank gesperrt"_s); });
    r.registriereVollSync(u"Profil"_s, [&] {
        ++gelaufen;
        return QtFuture::makeReadyFuture();
    });
    VollSync sync(r, uhr);
    const SyncErgebnis e = cloudtest::warte(sync.syncAlle());
    EXPECT_EQ(gelaufen, 1);
    ASSERT_EQ(e.ergebnisse.size(), 2);
    EXPECT_EQ(e.ergebnisse[0].modul, u"Profil"_s);
    EXPECT_TRUE(e.ergebnisse[0].erfolg);
    EXPECT_EQ(e.ergebnisse[1].modul, u"Kunden"_s);
    EXPECT_EQ(e.ergebnisse[1].fehler, u"Datenbank gesperrt"_s);
}

TEST(VollSync, OhneModuleSofortFertig)
{
    TestUhr uhr;
    SyncRegister r([] { return QString(); });
    VollSync sync(r, uhr);
    const SyncErgebnis e = cloudtest::warte(sync.syncAlle());
    EXPECT_TRUE(e.ergebnisse.isEmpty());
    EXPECT_TRUE(e.vollstaendig());
}
