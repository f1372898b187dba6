// The task editor as the application shows it, through `AppKontext` on the embedded cloud:
// keystrokes go through the window system (QTest on the top-level window), and the cloud's
// writes are counted in its own file.
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "SchreibZaehlung.h"
#include "models/aufgaben/AufgabeModel.h"
#include "oberflaeche/seiten/aufgaben/AufgabeDetailSeite.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace bench_aufgabenseite {
QV_BENCH_DATEI(bench_aufgabenseite)

using namespace Qt::StringLiterals;

namespace {

template <typename Bedingung> bool abWarteBis(Bedingung bedingung, int ms = 60'000)
{
    QElapsedTimer t;
    t.start();
    while (!bedingung() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return bedingung();
}

void abLaufen(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A signed-in user with one task, its editor open on screen; built once per process.
struct EditorWelt
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    std::unique_ptr<AufgabeDetailSeite> seite;
    QLineEdit *titel = nullptr;

    EditorWelt()
    {
        kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"rechner"_s), std::make_unique<SystemUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        abWarteBis([&] { return bereit; });
        (void)benchmessung::warte(
            kontext->anmeldung().registrieren(u"editor@licht.de"_s, u"geheim123"_s));
        AufgabenStore &store = kontext->aufgaben().store();
        abWarteBis([&] { return !store.laedt(); });
        AufgabeModel a = aufgabe::neu(u"Zählerschrank prüfen"_s, store.jetzt());
        const QString id = a.id;
        benchmessung::warte(store.hinzufuegen(std::move(a)));
        abWarteBis([&] { return store.finde(id).has_value(); });
        seite = std::make_unique<AufgabeDetailSeite>(
            AufgabenSeitenDienste {store}, id, AufgabeDetailSeite::Vorgabe {}, nullptr, nullptr);
        seite->resize(1000, 800);
        seite->show();
        (void)QTest::qWaitForWindowExposed(seite->windowHandle());
        abWarteBis([&] {
            titel = seite->findChild<QLineEdit *>(u"aufgabeTitel"_s);
            return titel && titel->isVisible();
        });
        // the add's own cloud copy lands before anything is counted
        abLaufen(1000);
    }
};

// the page goes before the application does
std::unique_ptr<EditorWelt> abGebaut;

EditorWelt &abWelt()
{
    if (!abGebaut)
        abGebaut = std::make_unique<EditorWelt>();
    return *abGebaut;
}

// 100 characters typed into the editor's title, one key press each through the window system,
// then Return saves; goal at most 2 cloud uploads for all of it. The cloud's write calls and
// the documents they wrote are counted while typing and after the save, with the event loop
// running on for 2 s after each so that anything delayed is counted too.
// CI build, cores 9 and 10, the rest of the machine loaded by builds: 0 uploads while typing,
// 1 upload (one document) after the save; 25 ms for the 100 key presses, longest gap 5 ms.
void BM_AufgabeHundertTastendrueckeImEditor(benchmark::State &state)
{
    EditorWelt &welt = abWelt();
    if (!welt.titel) {
        state.SkipWithError("der Editor zeigt kein Titelfeld");
        return;
    }
    QWindow *fenster = welt.seite->windowHandle();
    schreibzaehlung::CloudSchreibvorgaenge cloud(welt.tmp.filePath(u"heim/cloud.db"_s));
    const QByteArray zeichen = "abcdefghijklmnopqrstuvwxyz0123456789 ";
    double stockung = 0;
    qint64 cpu = 0;
    qint64 beimTippen = 0;
    qint64 nachDemSpeichern = 0;
    qint64 dokumente = 0;
    int verloren = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(fenster,
                          Qt::LeftButton,
                          {},
                          welt.titel->mapTo(welt.seite.get(), welt.titel->rect().center()));
        QTest::keyClick(fenster, Qt::Key_End);
        abLaufen(200);
        const qsizetype vorher = welt.titel->text().size();
        cloud.merke();
        state.ResumeTiming();
        const qint64 cpuVorher = benchmessung::cpuNs();
        const benchmessung::UiStockung s;
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(fenster, zeichen.at(i % zeichen.size()));
            QCoreApplication::processEvents();
        }
        cpu += benchmessung::cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        state.PauseTiming();
        verloren += welt.titel->text().size() != vorher + 100 ? 1 : 0;
        abLaufen(2000);
        beimTippen += cloud.aufrufe();
        QTest::keyClick(fenster, Qt::Key_Return);
        abLaufen(2000);
        nachDemSpeichern += cloud.aufrufe();
        dokumente += cloud.dokumente();
        state.ResumeTiming();
    }
    const double n = double(std::max<qint64>(1, state.iterations()));
    if (double(nachDemSpeichern) / n > 2)
        state.SkipWithError("mehr als zwei Uploads für 100 Tastendrücke");
    if (verloren)
        state.SkipWithError("das Titelfeld hat nicht jeden Tastendruck genommen");
    state.counters["uploads_beim_tippen"] = double(beimTippen) / n;
    state.counters["uploads_gesamt"] = double(nachDemSpeichern) / n;
    state.counters["cloud_dokumente"] = double(dokumente) / n;
    state.counters["max_stockung_ms"] = stockung;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / n;
}
BENCHMARK(BM_AufgabeHundertTastendrueckeImEditor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

// the page and the cloud answer through the event loop
int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    abGebaut.reset();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_aufgabenseite
