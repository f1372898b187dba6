// Purchase orders as the application runs them, through `AppKontext` on the embedded cloud: the
// stock file's orders loaded at start, a page's save of many lines, a goods receipt of many
// lines into stock, a second device merging every order from the cloud, the list page's
// search typed through the window and the detail page's paper built in a worker. Beside the
// wall time each reports the process's CPU time ("cpu_ms", workers included) and the UI
// thread's longest gap ("max_stockung_ms", the longest gap between two ticks of a 5-ms timer).
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "SchreibZaehlung.h"
#include "SuchTippenMessung.h"
#include "logik/pdf/Absender.h"
#include "models/belege/BestellungModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/seiten/bestellungen/BestellListeSeite.h"
#include "oberflaeche/seiten/bestellungen/BestellungDetailSeite.h"
#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lager/LagerDatenbank.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

namespace bench_bestellungen {
QV_BENCH_DATEI(bench_bestellungen)

using namespace Qt::StringLiterals;

namespace {

constexpr int beAnzahl = 10'000;
const QDateTime beZeit(QDate(2026, 3, 2), QTime(9, 0));

template <typename Bedingung> bool beWarteBis(Bedingung bedingung, qint64 hoechstens = 300'000)
{
    QElapsedTimer t;
    t.start();
    while (!bedingung() && t.elapsed() < hoechstens)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return bedingung();
}

// the event loop runs on, sleeping between events, so what a call started lands too
void beNachlauf(int ms)
{
    QEventLoop nachlauf;
    QTimer::singleShot(ms, &nachlauf, &QEventLoop::quit);
    nachlauf.exec();
}

BestellPositionModel beZeile(int i, int z, bool artikel)
{
    BestellPositionModel p =
        BestellPositionModel::neu(u"Panel LED 60x60 Typ %1"_s.arg(z), 4 + z % 3, 4990 + z);
    p.id = u"%1-%2"_s.arg(i).arg(z);
    p.positionsNummer = (z + 1) * 10;
    p.ean = u"40123456%1"_s.arg(10000 + z);
    if (artikel)
        p.appArtikelId = u"QV-%1"_s.arg(z);
    return p;
}

// 15 lines, two receipts of two lines each, states across the life cycle
BestellungModel beBestellung(int i, const QString &uid)
{
    BestellungModel b = BestellungModel::entwurf(
        u"L%1"_s.arg(i % 40), u"Großhandel %1 GmbH"_s.arg(i % 40), beZeit.addSecs(-i * 600));
    b.id = u"BE%1"_s.arg(i);
    b.nummer = u"BE-2026-%1"_s.arg(qint64(i + 1), 7, 10, QChar(u'0'));
    b.auftragNummer = u"AU-2026-%1"_s.arg(qint64(i / 3 + 1), 7, 10, QChar(u'0'));
    b.eigentuemerId = uid;
    b.status = BestellungStatus::teilgeliefert;
    for (int z = 0; z < 15; ++z)
        b.positionen << beZeile(i, z, false);
    for (int l = 0; l < 2; ++l) {
        BestellLieferungModel e;
        e.id = u"%1-L%2"_s.arg(i).arg(l);
        e.bestellungId = b.id;
        e.lieferdatum = b.datum.addDays(l + 1);
        e.lieferscheinNummer = u"LS-%1-%2"_s.arg(i).arg(l);
        e.erstelltAm = e.lieferdatum;
        e.geaendertAm = e.lieferdatum;
        for (int z = 0; z < 2; ++z) {
            BestellLieferungPosition lp;
            lp.id = u"%1-L%2-%3"_s.arg(i).arg(l).arg(z);
            lp.bestellPositionId = b.positionen[l * 2 + z].id;
            lp.menge = 1;
            b.positionen[l * 2 + z].gelieferteMenge = 1;
            e.positionen << lp;
        }
        b.lieferungen << e;
    }
    return b;
}

bool beBereit(const AppKontext &k)
{
    const RechteStore &r = k.firma().rechte();
    return !k.lager().laedt() && !k.lager().bestellungen().laedt()
        && r.darf(Modul::lager, Recht::bearbeiten) && r.darf(Modul::bestellungen, Recht::anlegen);
}

std::unique_ptr<AppKontext> beGeraet(const QTemporaryDir &tmp, const QString &name)
{
    auto k = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        tmp.filePath(name), std::make_unique<SystemUhr>(), tmp.filePath(u"heim"_s)));
    bool bereit = false;
    k->starteCloud([&] { bereit = true; });
    beWarteBis([&] { return bereit; });
    return k;
}

// One signed-in user whose stock file holds 10,000 purchase orders with 150,000 lines and
// 20,000 receipts, mirrored to the cloud; built once per process.
struct BeKontext
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    QString uid;

    BeKontext()
    {
        kontext = beGeraet(tmp, u"a"_s);
        uid = benchmessung::warte(
                  kontext->anmeldung().registrieren(u"einkauf@licht.de"_s, u"geheim123"_s))
                  .uid;
        beWarteBis([&] { return beBereit(*kontext); });
        QList<BestellungModel> alle;
        alle.reserve(beAnzahl);
        for (int i = 0; i < beAnzahl; ++i)
            alle << beBestellung(i, uid);
        benchmessung::warte(kontext->lager().bestellungStore().fuegeAlleHinzu(std::move(alle)));
        benchmessung::warte(kontext->lager().bestellungen().synchronisiere());
        beNachlauf(500);
    }
};

BeKontext &beKontext()
{
    static BeKontext k;
    return k;
}

BestellungSeitenDienste beDienste(AppKontext &k, std::function<void(const QByteArray &)> pdf = {})
{
    std::function<void(const QByteArray &, const QString &)> zeigen;
    if (pdf)
        zeigen = [pdf](const QByteArray &bytes, const QString &) { pdf(bytes); };
    return {k.lager().bestellungen(),
            k.uhr(),
            &k.firma().rechte(),
            [] {
                pdf::Absender a;
                a.firma = u"Lichtwerk Elektrotechnik GmbH"_s;
                return a;
            },
            zeigen};
}

// The orders of the stock file loaded as the area loads them when the user is known
// (`ladeNachGroesse`: rows read in ranges on workers, the list swapped in on the UI thread),
// from the call until the list holds all 10,000 with their 150,000 lines and 20,000
// receipts. Goal 1 s.
// CI build, taskset 9,10: median 389 ms (slowest of 5 420 ms), CPU 610 ms, longest gap 63 ms.
void BM_BestellungenLadenImKontext(benchmark::State &state)
{
    BeKontext &k = beKontext();
    BereichsStore<BestellungModel> &store = k.kontext->lager().bestellungStore();
    std::vector<double> zeiten;
    double stockung = 0;
    qint64 cpu = 0;
    for (auto _ : state) {
        const qint64 cpuVorher = benchmessung::cpuNs();
        const benchmessung::UiStockung s;
        QElapsedTimer t;
        t.start();
        benchmessung::warte(store.ladeNachGroesse());
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu += benchmessung::cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        qsizetype zeilen = 0;
        qsizetype eingaenge = 0;
        for (const BestellungModel &b : store.liste()) {
            zeilen += b.positionen.size();
            eingaenge += b.lieferungen.size();
        }
        if (store.liste().size() != beAnzahl || zeilen != 150'000 || eingaenge != 20'000)
            state.SkipWithError("nicht alle Bestellungen, Zeilen und Eingänge geladen");
        state.SetIterationTime(zeiten.back() / 1e3);
    }
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_ms"] = zeiten.empty() ? 0 : zeiten[zeiten.size() / 2];
    state.counters["max_ms"] = zeiten.empty() ? 0 : zeiten.back();
    state.counters["max_stockung_ms"] = stockung;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / double(std::max<size_t>(1, zeiten.size()));
}
BENCHMARK(BM_BestellungenLadenImKontext)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The detail page's save of an order of 300 lines beside the 10,000 (`bestellungAktualisieren`:
// rights, the order as stored, renumbering, the row, the list), from the call until the list
// holds it; then the event loop runs on for 100 ms so the longest gap covers the cloud copy.
// Goal 15 ms. "cloud_aufrufe" counts the cloud's write calls per save once all have landed.
// CI build, taskset 9,10, load 4: median 3.5 ms, p95 4.0 ms, CPU 12 ms a save (the cloud copy
// included), one cloud write a save, longest gap 7 ms; at load 6-11 from other builds median
// 3.4-7.8 ms, p95 4.4-9.8 ms. Before the order as stored was read from its cells and its lines
// written as text without a value tree, the same pairs: median 6.7 ms, p95 7.0 ms, CPU 15 ms;
// at load 6-11 median 11.6-15.2 ms, p95 19-35 ms, longest gap 23-45 ms.
void BM_Bestellung300ZeilenSpeichernImKontext(benchmark::State &state)
{
    BeKontext &k = beKontext();
    BestellungListeNotifier &liste = k.kontext->lager().bestellungen();
    BestellungModel gross = BestellungModel::entwurf(u"L1"_s, u"Großhandel 1 GmbH"_s, beZeit);
    for (int z = 0; z < 300; ++z)
        gross.positionen << beZeile(beAnzahl, z, false);
    const BestellungModel angelegt = benchmessung::warte(liste.bestellungAnlegen(gross));
    beNachlauf(300);
    schreibzaehlung::CloudSchreibvorgaenge cloud(k.tmp.filePath(u"heim/cloud.db"_s));
    std::vector<double> zeiten;
    double stockung = 0;
    qint64 cpu = 0;
    int n = 0;
    for (auto _ : state) {
        BestellungModel b = *liste.finde(angelegt.id);
        b.positionen[0].bezeichnung = u"Fassung %1"_s.arg(++n);
        const QString erwartet = b.positionen[0].bezeichnung;
        const benchmessung::UiStockung s;
        const qint64 cpuVorher = benchmessung::cpuNs();
        QElapsedTimer t;
        t.start();
        (void)benchmessung::warte(liste.bestellungAktualisieren(std::move(b)));
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
        if (liste.finde(angelegt.id)->positionen.value(0).bezeichnung != erwartet)
            state.SkipWithError("die Liste hält die gespeicherte Bestellung nicht");
        beNachlauf(100);
        cpu += benchmessung::cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        state.SetIterationTime(zeiten.back() / 1e3);
    }
    beNachlauf(1000);
    std::sort(zeiten.begin(), zeiten.end());
    const auto anteil = [&](double q) {
        return zeiten.empty()
            ? 0.0
            : zeiten[std::min(zeiten.size() - 1, size_t(double(zeiten.size()) * q))];
    };
    state.counters["median_ms"] = anteil(0.5);
    state.counters["p95_ms"] = anteil(0.95);
    state.counters["max_ms"] = zeiten.empty() ? 0.0 : zeiten.back();
    state.counters["max_stockung_ms"] = stockung;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / double(std::max<size_t>(1, zeiten.size()));
    state.counters["cloud_aufrufe"] =
        double(cloud.aufrufe()) / double(std::max<size_t>(1, zeiten.size()));
}
BENCHMARK(BM_Bestellung300ZeilenSpeichernImKontext)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);

// A goods receipt of 200 lines, each of an own article, booked into stock beside the 10,000
// orders (`wareneingangBuchen`: the stock articles found or taken in, one booking per line
// under the receipt and the line, the order with its receipt stored), from the call until it
// answered. "refreshes" counts the order list's change signals per receipt. Goal 1 s, one
// refresh.
// CI build, taskset 9,10: median 439 ms (slowest 811 ms), CPU 490 ms, one refresh, longest gap
// 11 ms.
void BM_Wareneingang200ZeilenImKontext(benchmark::State &state)
{
    BeKontext &k = beKontext();
    BestellungListeNotifier &liste = k.kontext->lager().bestellungen();
    int meldungen = 0;
    QObject zaehler;
    QObject::connect(&liste, &BestellungListeNotifier::geaendert, &zaehler, [&] { ++meldungen; });
    std::vector<double> zeiten;
    double stockung = 0;
    qint64 cpu = 0;
    int refreshes = 0;
    int runde = 0;
    for (auto _ : state) {
        BestellungModel neu = BestellungModel::entwurf(u"L2"_s, u"Großhandel 2 GmbH"_s, beZeit);
        WareneingangsErgebnis eingang;
        for (int z = 0; z < 200; ++z) {
            neu.positionen << beZeile(beAnzahl + 1 + runde, z, true);
            eingang.mengen.insert(neu.positionen.last().id, 2);
        }
        ++runde;
        const BestellungModel b = benchmessung::warte(liste.bestellungAnlegen(neu));
        benchmessung::warte(liste.alsBestelltMarkieren(b.id));
        eingang.lieferdatum = beZeit;
        eingang.lieferscheinNummer = u"LS-%1"_s.arg(runde);
        beNachlauf(300);
        meldungen = 0;
        const benchmessung::UiStockung s;
        const qint64 cpuVorher = benchmessung::cpuNs();
        QElapsedTimer t;
        t.start();
        const int gebucht = benchmessung::warte(liste.wareneingangBuchen(b.id, eingang));
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu += benchmessung::cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        refreshes = std::max(refreshes, meldungen);
        if (gebucht != 200 || liste.finde(b.id)->status != BestellungStatus::teilgeliefert)
            state.SkipWithError("nicht alle 200 Zeilen gebucht");
        state.SetIterationTime(zeiten.back() / 1e3);
    }
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_ms"] = zeiten.empty() ? 0 : zeiten[zeiten.size() / 2];
    state.counters["max_ms"] = zeiten.empty() ? 0 : zeiten.back();
    state.counters["max_stockung_ms"] = stockung;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / double(std::max<size_t>(1, zeiten.size()));
    state.counters["refreshes"] = refreshes;
}
BENCHMARK(BM_Wareneingang200ZeilenImKontext)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// A second device of the same account that holds none of the orders syncs: all 10,000 are
// pulled, merged and stored, from the sync's start until its list holds them. Goal 2 s.
// CI build, taskset 9,10, load 4: 0.87-0.95 s (slowest 1.0 s), CPU 1.0-1.1 s, longest gap
// 10 ms; at load 6-11 from other builds 0.91-1.63 s (slowest 1.78 s). Before the lines were
// written as text, the rows stored while the next were built and the tape parser's buffers grown
// ahead, the same pairs: 1.62-1.64 s, CPU 1.7 s; at load 6-11 2.24-2.48 s (slowest 2.53 s).
void BM_BestellungenZusammenfuehrenImKontext(benchmark::State &state)
{
    BeKontext &k = beKontext();
    double stockung = 0;
    qint64 cpu = 0;
    std::vector<double> zeiten;
    int runde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = beGeraet(k.tmp, u"b%1"_s.arg(runde++));
        benchmessung::warte(b->anmeldung().anmelden(u"einkauf@licht.de"_s, u"geheim123"_s));
        beWarteBis([&] { return beBereit(*b); });
        // the sign-in's own sync is over before the measured one starts
        beNachlauf(200);
        beWarteBis([&] { return !b->lager().bestellungen().laedt(); });
        BestellungListeNotifier &liste = b->lager().bestellungen();
        const bool schonDa = liste.liste().size() >= beAnzahl;
        state.ResumeTiming();
        const qint64 cpuVorher = benchmessung::cpuNs();
        const benchmessung::UiStockung s;
        QElapsedTimer t;
        t.start();
        benchmessung::warte(liste.synchronisiere());
        beWarteBis([&] { return liste.liste().size() >= beAnzahl; });
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu += benchmessung::cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        state.SetIterationTime(zeiten.back() / 1e3);
        if (schonDa)
            state.SkipWithError("die Anmeldung hat schon alles geholt");
        if (liste.liste().size() < beAnzahl)
            state.SkipWithError("nicht alle Bestellungen zusammengeführt");
        state.PauseTiming();
        beNachlauf(300);
        b.reset();
        state.ResumeTiming();
    }
    state.counters["max_ms"] = zeiten.empty() ? 0 : *std::max_element(zeiten.begin(), zeiten.end());
    state.counters["max_stockung_ms"] = stockung;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / double(std::max<size_t>(1, zeiten.size()));
}
BENCHMARK(BM_BestellungenZusammenfuehrenImKontext)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

// The list page over the 10,000 orders: one keystroke after another typed into its search
// through the window, each until the list shows the filtered orders. Goal 10 ms a keystroke.
// CI build, taskset 9,10: median 3.2 ms, p95 5.6 ms, slowest 10.5 ms, longest gap 10 ms.
void BM_BestellListeTippenImKontext(benchmark::State &state)
{
    BeKontext &k = beKontext();
    const std::unique_ptr<QWidget> seite(
        bestellungseiten::liste(beDienste(*k.kontext), nullptr, nullptr));
    seite->resize(1400, 900);
    seite->show();
    (void)QTest::qWaitForWindowExposed(seite->windowHandle());
    QLineEdit *suche = nullptr;
    for (QLineEdit *e : seite->findChildren<QLineEdit *>())
        if (e->objectName().endsWith(u"Suche"_s))
            suche = e;
    if (!suche) {
        state.SkipWithError("kein Suchfeld");
        return;
    }
    benchmessung::sucheTippen(state, seite.get(), suche, u"be-2026-00042"_s);
}
BENCHMARK(BM_BestellListeTippenImKontext)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(52);

// The detail page's "PDF öffnen" pressed on an order of 500 lines until the page hands the
// paper over; the paper is built in a worker, so the UI thread's gap stays small. Goal 1.5 s.
// CI build, taskset 9,10: 108 ms, CPU 109 ms, longest gap 6 ms, 106 KB.
void BM_Bestellung500ZeilenPdfImKontext(benchmark::State &state)
{
    BeKontext &k = beKontext();
    BestellungListeNotifier &liste = k.kontext->lager().bestellungen();
    BestellungModel gross = BestellungModel::entwurf(u"L3"_s, u"Großhandel 3 GmbH"_s, beZeit);
    for (int z = 0; z < 500; ++z) {
        gross.positionen << beZeile(beAnzahl + 100, z, false);
        gross.positionen.last().beschreibung = u"Einlegeleuchte für Rasterdecken, UGR < 19"_s;
    }
    const BestellungModel b = benchmessung::warte(liste.bestellungAnlegen(gross));
    qint64 bytes = 0;
    QEventLoop *warten = nullptr;
    BestellungDetailSeite seite(beDienste(*k.kontext,
                                          [&](const QByteArray &pdf) {
                                              bytes = pdf.size();
                                              if (warten)
                                                  warten->quit();
                                          }),
                                b.id,
                                nullptr);
    seite.resize(1400, 900);
    seite.show();
    QCoreApplication::processEvents();
    QPushButton *knopf = seite.findChild<QPushButton *>(u"bestellungPdf"_s);
    if (!knopf) {
        state.SkipWithError("kein PDF-Knopf");
        return;
    }
    double stockung = 0;
    qint64 cpu = 0;
    for (auto _ : state) {
        QEventLoop schleife;
        warten = &schleife;
        bytes = 0;
        const qint64 cpuVorher = benchmessung::cpuNs();
        QElapsedTimer t;
        t.start();
        {
            const benchmessung::UiStockung s;
            QCoreApplication::processEvents();
            knopf->click();
            if (bytes == 0)
                schleife.exec();
            stockung = std::max(stockung, s.laengsteMs());
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        cpu += benchmessung::cpuNs() - cpuVorher;
        warten = nullptr;
        if (bytes == 0)
            state.SkipWithError("kein PDF");
    }
    state.counters["max_stockung_ms"] = stockung;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / double(std::max<qint64>(1, state.iterations()));
    state.counters["kb"] = double(bytes) / 1024;
}
BENCHMARK(BM_Bestellung500ZeilenPdfImKontext)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// Where the memory of a start goes with the 10,000 orders above (150,000 lines, 20,000
// receipts): the building device's context let go, a fresh one started on the kept session,
// its order list loaded, then the list page shown in a window. Each step's growth of the heap
// in use (malloc's count, freed memory handed back first) and of the resident memory that is no
// mapped file ("heap_*_mb", "anonym_*_mb" for start, list and page; "anonym_liste_ungetrimmt_mb"
// before freed memory is handed back, "dateiseiten_liste_mb" the mapped files' resident pages),
// beside the size of the stock file that holds the orders ("datei_mb") and the list's load time
// ("liste_ms"). Once per process, as the building context goes; the desktop's services and the
// cloud's pull onto a new device are left out.
// CI build, taskset 10,11, two runs: file 84 MB; start 16 MB heap, list 104 MB heap (105-111 MB
// not mapped, nothing kept of what the load freed, the mapped pages 13 MB fewer), page 7 MB;
// list loaded in 427-438 ms.
void BM_BestellungenSpeicherJeSchritt(benchmark::State &state)
{
    BeKontext &k = beKontext();
    const QString rechner = k.tmp.filePath(u"a"_s);
    k.kontext.reset();
    const auto heap = [] {
        malloc_trim(0);
        return double(mallinfo2().uordblks) / 1e6;
    };
    for (auto _ : state) {
        const double h0 = heap();
        const double a0 = benchmessung::speicherMb("RssAnon");
        auto kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            rechner, std::make_unique<SystemUhr>(), k.tmp.filePath(u"heim"_s)));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        beWarteBis([&] { return bereit; });
        const double h1 = heap();
        const double a1 = benchmessung::speicherMb("RssAnon");
        const double d1 = benchmessung::speicherMb("RssFile");
        QElapsedTimer laden;
        laden.start();
        beWarteBis([&] {
            return !kontext->lager().bestellungen().laedt()
                && kontext->lager().bestellungen().liste().size() == beAnzahl;
        });
        state.counters["liste_ms"] = double(laden.nsecsElapsed()) / 1e6;
        beNachlauf(1000);
        state.counters["dateiseiten_liste_mb"] = benchmessung::speicherMb("RssFile") - d1;
        // what stays resident of what the load freed, until it is handed back
        state.counters["anonym_liste_ungetrimmt_mb"] = benchmessung::speicherMb("RssAnon") - a1;
        const double h2 = heap();
        const double a2 = benchmessung::speicherMb("RssAnon");
        {
            const std::unique_ptr<QWidget> seite(
                bestellungseiten::liste(beDienste(*kontext), nullptr, nullptr));
            seite->resize(1400, 900);
            seite->show();
            (void)QTest::qWaitForWindowExposed(seite->windowHandle());
            beNachlauf(1000);
            state.counters["heap_seite_mb"] = heap() - h2;
            state.counters["anonym_seite_mb"] = benchmessung::speicherMb("RssAnon") - a2;
        }
        state.counters["heap_start_mb"] = h1 - h0;
        state.counters["anonym_start_mb"] = a1 - a0;
        state.counters["heap_liste_mb"] = h2 - h1;
        state.counters["anonym_liste_mb"] = a2 - a1;
        state.counters["datei_mb"] =
            double(QFileInfo(QDir(kontext->pfade().dokumente).filePath(lagerdb::dateiName)).size())
            / 1e6;
    }
}
BENCHMARK(BM_BestellungenSpeicherJeSchritt)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program's own path, for the run in a process of its own below
QByteArray beProgramm;

// In a process of its own started by the benchmark below: a device that has never held the
// account's data opens the home at `ordner`/heim, signs in and pulls every order, as the
// application on a new computer; once it settled, the list page is shown in a window. Writes
// one line of figures for the parent to stdout.
int beNeuesGeraetMessen(const QString &ordner)
{
    const auto status = [] {
        return QByteArray::number(benchmessung::speicherMb("VmRSS"), 'f', 1) + ' '
            + QByteArray::number(benchmessung::speicherMb("RssAnon"), 'f', 1) + ' '
            + QByteArray::number(benchmessung::speicherMb("RssFile"), 'f', 1);
    };
    QByteArray zeile = "speicher";
    const auto b =
        std::make_unique<AppKontext>(AppKontextOptionen::unter(QDir(ordner).filePath(u"neu"_s),
                                                               std::make_unique<SystemUhr>(),
                                                               QDir(ordner).filePath(u"heim"_s)));
    bool bereit = false;
    b->starteCloud([&] { bereit = true; });
    beWarteBis([&] { return bereit; }, 30'000);
    beNachlauf(1500);
    zeile += ' ' + status();
    benchmessung::warte(b->anmeldung().anmelden(u"einkauf@licht.de"_s, u"geheim123"_s));
    beWarteBis([&] { return beBereit(*b); }, 30'000);
    BestellungListeNotifier &liste = b->lager().bestellungen();
    benchmessung::warte(liste.synchronisiere());
    beWarteBis([&] { return liste.liste().size() >= beAnzahl && !liste.laedt(); }, 60'000);
    // the application hands freed memory back a second after the last write
    beNachlauf(3000);
    zeile += ' ' + status() + ' ' + QByteArray::number(liste.liste().size());
    {
        const std::unique_ptr<QWidget> seite(
            bestellungseiten::liste(beDienste(*b), nullptr, nullptr));
        seite->resize(1400, 900);
        seite->show();
        (void)QTest::qWaitForWindowExposed(seite->windowHandle());
        beNachlauf(3000);
        zeile +=
            ' ' + status() + ' ' + QByteArray::number(benchmessung::speicherMb("VmHWM"), 'f', 1);
    }
    zeile +=
        ' '
        + QByteArray::number(
            double(QFileInfo(QDir(b->pfade().dokumente).filePath(lagerdb::dateiName)).size()) / 1e6,
            'f',
            1);
    std::printf("%s\n", zeile.constData());
    std::fflush(stdout);
    return 0;
}

// A new device of the account, in a process of its own as the application's, signs in on the
// home that holds the 10,000 orders above (84 MB in the stock file) and pulls them all. The
// process's resident memory once the pull settled and then with the list page shown in a
// window ("resident_mb", "resident_seite_mb", of which "anonym_*_mb" not mapped from a file),
// what it held before the sign-in ("resident_start_mb"), its peak ("spitze_mb") and the
// settled figure over the stock file's size ("faktor_seite"). The desktop's services and the
// main window's other pages are left out. Goal 3×.
// CI build, taskset 2,3, load 8-11, two runs: start 43.5 MB, after the pull 194-195 MB (anonymous
// 153 MB), with the page 210 MB: 2.50×, peak 480-485 MB. Before the pages of the files read
// through their mapping went back (the cloud's file alone 84 MB) and the pull handed freed
// memory back: 277-278 MB after the pull, 292-293 MB with the page (3.49×), once 426 MB (5.1×).
// The application itself under Xvfb, signed in by keyboard on a copy of this home, settled 30 s
// after the sign-in's pull, two runs each: 295 MB (file pages 145 MB) → 208-212 MB (59 MB),
// 3.51× → 2.49-2.52×; started again on that device: 283 MB → 197 MB, 3.37× → 2.34×.
void BM_BestellungenResidentNeuesGeraetImProzess(benchmark::State &state)
{
    BeKontext &k = beKontext();
    // the home's files are the child's alone while it runs
    k.kontext.reset();
    beNachlauf(500);
    for (auto _ : state) {
        QDir(k.tmp.filePath(u"neu"_s)).removeRecursively();
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(u"QV_BESTELL_NEUES_GERAET"_s, k.tmp.path());
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QString::fromLocal8Bit(beProgramm), {});
        if (!kind.waitForFinished(180'000)) {
            kind.kill();
            state.SkipWithError("der Prozess des neuen Geräts endete nicht");
            return;
        }
        QList<QByteArray> werte;
        for (const QByteArray &z : kind.readAllStandardOutput().split('\n'))
            if (z.startsWith("speicher "))
                werte = z.split(' ');
        if (werte.size() != 13 || werte[7].toInt() < beAnzahl) {
            state.SkipWithError("keine Messung des neuen Geräts");
            return;
        }
        const double datei = werte[12].toDouble();
        state.counters["resident_start_mb"] = werte[1].toDouble();
        state.counters["resident_mb"] = werte[4].toDouble();
        state.counters["anonym_mb"] = werte[5].toDouble();
        state.counters["resident_seite_mb"] = werte[8].toDouble();
        state.counters["anonym_seite_mb"] = werte[9].toDouble();
        state.counters["spitze_mb"] = werte[11].toDouble();
        state.counters["datei_mb"] = datei;
        state.counters["faktor_seite"] = datei > 0 ? werte[8].toDouble() / datei : 0;
    }
}
BENCHMARK(BM_BestellungenResidentNeuesGeraetImProzess)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    beProgramm = argv[0];
    QApplication app(argc, argv);
    if (const QByteArray ordner = qgetenv("QV_BESTELL_NEUES_GERAET"); !ordner.isEmpty())
        return beNeuesGeraetMessen(QString::fromLocal8Bit(ordner));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_bestellungen
