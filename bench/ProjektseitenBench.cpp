// The project list page with 2,000 projects: one search keystroke and one scroll step, each
// followed by a full repaint of the visible list, must stay within one frame (16 ms). The
// counter "max_ms" is the slowest of all measured frames.
#include "oberflaeche/seiten/projekte/ProjektKachelDelegat.h"
#include "oberflaeche/seiten/projekte/ProjektListenModell.h"
#include "plattform/TestUhr.h"
#include "provider/AppKontext.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int projektAnzahl = 2000;

struct ListenUmgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    std::unique_ptr<QListView> ansicht;
    ProjektListenModell *modell = nullptr;

    ListenUmgebung()
    {
        kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
        ProjektListeNotifier &liste = kontext->projekte().liste();
        while (!liste.listeGehalten())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QList<ProjektModel> projekte;
        const QStringList orte {u"Ulm"_s, u"Neu-Ulm"_s, u"Augsburg"_s, u"München"_s};
        for (int i = 0; i < projektAnzahl; ++i) {
            ProjektModel p = neuesProjekt(u"Projekt %1"_s.arg(i, 4, 10, QLatin1Char('0')),
                                          kontext->uhr().jetzt());
            p.kundenname = u"Kunde %1"_s.arg(i % 97);
            p.ort = orte[i % orte.size()];
            p.strasse = u"Weg %1"_s.arg(i);
            p.breitengrad = 48.0 + (i % 50) * 0.01;
            p.laengengrad = 10.0 + (i % 37) * 0.01;
            projekte.append(p);
        }
        (void)liste.internalZustandAktualisieren(projekte);
        ansicht = std::make_unique<QListView>();
        modell = new ProjektListenModell(liste, ansicht.get());
        modell->setzeFilter(StatusFilter::alle);
        ansicht->setModel(modell);
        ansicht->setItemDelegate(new ProjektKachelDelegat(ansicht.get()));
        ansicht->setUniformItemSizes(true);
        ansicht->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        ansicht->resize(1280, 700);
        ansicht->show();
        QApplication::processEvents();
        // The first frame fills the glyph and symbol caches once per process, as opening the
        // page does; the frames measured are the ones the user sees while typing and scrolling.
        modell->setzeSuche(u"x"_s);
        bild();
        modell->setzeSuche({});
        bild();
    }
    ~ListenUmgebung() { kontext->projekte().liste().schreibenAbwarten(); }

    void bild() { (void)ansicht->grab(); }
};

void ListeSuchen(benchmark::State &state)
{
    ListenUmgebung u;
    const QStringList eingaben {u"p"_s, u"pr"_s, u"pro"_s, u"ulm"_s, u"kunde 4"_s, u""_s};
    qint64 maxNs = 0;
    qsizetype i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        u.modell->setzeSuche(eingaben[i++ % eingaben.size()]);
        u.bild();
        maxNs = std::max(maxNs, t.nsecsElapsed());
    }
    state.counters["max_ms"] = static_cast<double>(maxNs) / 1e6;
}
BENCHMARK(ListeSuchen)->Unit(benchmark::kMillisecond);

void ListeNachEntfernungSortieren(benchmark::State &state)
{
    ListenUmgebung u;
    qint64 maxNs = 0;
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        u.modell->setzePosition(GeoPosition {48.0 + (i++ % 10) * 0.05, 10.1});
        u.bild();
        maxNs = std::max(maxNs, t.nsecsElapsed());
    }
    state.counters["max_ms"] = static_cast<double>(maxNs) / 1e6;
}
BENCHMARK(ListeNachEntfernungSortieren)->Unit(benchmark::kMillisecond);

void ListeScrollen(benchmark::State &state)
{
    ListenUmgebung u;
    QScrollBar *leiste = u.ansicht->verticalScrollBar();
    qint64 maxNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const int neu = leiste->value() + 120;
        leiste->setValue(neu > leiste->maximum() ? 0 : neu);
        u.bild();
        maxNs = std::max(maxNs, t.nsecsElapsed());
    }
    state.counters["max_ms"] = static_cast<double>(maxNs) / 1e6;
}
BENCHMARK(ListeScrollen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
