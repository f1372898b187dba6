// The resident memory of the application with a large project, in a process of its own as the
// application runs: the main window on a signed-in home of 200 projects, one of them of about
// 30 MB, at the list, with that project's page open and after it was closed, beside the same
// window at the sign-in screen of an empty home. Pages are opened through the router, not by a
// click on the list's tile; the desktop's services (D-Bus notifications, the keyring) are left
// out.
#include "BeispielProjekte.h"
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "kern/json/Schema.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/VollSync.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <utility>

namespace bench_projektspeicher {
QV_BENCH_DATEI(bench_projektspeicher)

using namespace Qt::StringLiterals;

namespace {

QByteArray psProgramm;

// the event loop runs on, sleeping between events, so that what a step started lands and the
// application's hand-back of freed memory a second after the last request has run
void psNachlauf(int ms)
{
    QEventLoop nachlauf;
    QTimer::singleShot(ms, &nachlauf, &QEventLoop::quit);
    nachlauf.exec();
}

// The process's resident memory split as the kernel counts it, in MB: all, anonymous, mapped
// from files (the program, its libraries, fonts, database files), and the heap the C library
// holds in use.
struct PsStand
{
    double resident = 0;
    double anonym = 0;
    double datei = 0;
    double heap = 0;
};

PsStand psStand()
{
    PsStand s;
    QFile f(u"/proc/self/smaps_rollup"_s);
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray &zeile : f.readAll().split('\n')) {
            const QList<QByteArray> teile = zeile.simplified().split(' ');
            if (teile.size() < 2)
                continue;
            const double mb = teile[1].toDouble() / 1024.0;
            if (teile[0] == "Rss:")
                s.resident = mb;
            else if (teile[0] == "Anonymous:")
                s.anonym = mb;
        }
    }
    s.datei = s.resident - s.anonym;
    const struct mallinfo2 m = mallinfo2();
    s.heap = double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
    return s;
}

// With QV_PS_HALT=<step> the process ends there without freeing anything, so that a heap
// profiler names what was held at that step as its leaks.
void psHalt(const char *schritt)
{
    if (qEnvironmentVariable("QV_PS_HALT") == QLatin1StringView(schritt))
        std::_Exit(0);
}

// With QV_PS_KARTE set: the largest resident mappings to stderr, by file or kind, to see where
// the memory lies.
void psKarte(const char *schritt)
{
    if (qEnvironmentVariableIsEmpty("QV_PS_KARTE"))
        return;
    QFile f(u"/proc/self/smaps"_s);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QHash<QByteArray, double> jeName;
    QByteArray name;
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.simplified().split(' ');
        if (teile.isEmpty())
            continue;
        if (teile[0].contains('-') && !teile[0].endsWith(':'))
            name = teile.size() >= 6 ? teile.last() : QByteArray("[anonym]");
        else if (teile[0] == "Rss:" && teile.size() >= 2)
            jeName[name] += teile[1].toDouble() / 1024.0;
    }
    QList<std::pair<double, QByteArray>> liste;
    for (auto it = jeName.cbegin(); it != jeName.cend(); ++it)
        liste.append({it.value(), it.key()});
    std::sort(
        liste.begin(), liste.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QHash<QByteArray, int> jeKlasse;
    for (const QWidget *w : QApplication::allWidgets())
        ++jeKlasse[QByteArray(w->metaObject()->className())];
    std::fprintf(
        stderr, "--- %s: %lld widgets\n", schritt, qlonglong(QApplication::allWidgets().size()));
    for (auto it = jeKlasse.cbegin(); it != jeKlasse.cend(); ++it)
        if (it.value() >= 50)
            std::fprintf(stderr, "%8d %s\n", it.value(), it.key().constData());
    for (qsizetype i = 0; i < std::min<qsizetype>(liste.size(), 18); ++i)
        std::fprintf(stderr, "%8.1f %s\n", liste[i].first, liste[i].second.constData());
}

QByteArray psZeile(const PsStand &s)
{
    return ' ' + QByteArray::number(s.resident, 'f', 1) + ' ' + QByteArray::number(s.anonym, 'f', 1)
        + ' ' + QByteArray::number(s.datei, 'f', 1) + ' ' + QByteArray::number(s.heap, 'f', 1);
}

std::unique_ptr<AppKontext> psKontext(const QString &wurzel)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>()));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    benchmessung::warteSchlafend([&] { return bereit; });
    return kontext;
}

// A signed-in planner past the onboarding whose list holds `projekte`, mirrored to the cloud.
void psHeimAnlegen(const QString &wurzel, const QList<ProjektModel> &projekte)
{
    auto kontext = psKontext(wurzel);
    (void)benchmessung::warte(
        kontext->anmeldung().registrieren(u"plan@licht.de"_s, u"geheim123"_s));
    NutzerprofilNotifier &profil = kontext->konto().nutzerprofil();
    NutzerprofilModel p = profil.profil().value_or(NutzerprofilModel {});
    p.name = u"Petra Plan"_s;
    p.firma = u"Lichtbau GmbH"_s;
    p.onboardingAbgeschlossen = true;
    profil.speichern(p);
    ProjektListeNotifier &liste = kontext->projekte().liste();
    benchmessung::warteSchlafend([&] { return liste.listeGehalten() && !liste.zustand().laedt; });
    (void)liste.internalZustandAktualisieren(projekte, std::nullopt, true);
    (void)benchmessung::warte(kontext->vollSync().syncAlle());
    benchmessung::warteSchlafend([&] {
        return std::all_of(liste.liste().cbegin(), liste.liste().cend(), [](const ProjektModel &p) {
            return p.serverVersion > 0;
        });
    });
    liste.schreibenAbwarten();
}

// In a process of its own: the window at the sign-in screen of an empty home at `wurzel`.
int psAnmeldungMessen(const QString &wurzel)
{
    auto kontext = psKontext(wurzel);
    HauptFenster fenster(*kontext);
    fenster.resize(1400, 1000);
    fenster.show();
    psNachlauf(3000);
    psKarte("anmeldung");
    std::printf("speicher%s\n", psZeile(psStand()).constData());
    std::fflush(stdout);
    return 0;
}

// In a process of its own: the application started on the signed-in home at `wurzel`, its list
// shown, then the page of its largest project, then the list again; each settled three seconds.
int psProjektMessen(const QString &wurzel)
{
    auto kontext = psKontext(wurzel);
    ProjektListeNotifier &liste = kontext->projekte().liste();
    HauptFenster fenster(*kontext);
    fenster.resize(1400, 1000);
    fenster.show();
    benchmessung::warteSchlafend(
        [&] { return liste.liste().size() == 200 && !liste.zustand().laedt; });
    psNachlauf(3000);
    psKarte("liste");
    psHalt("liste");
    QByteArray zeile = "speicher" + psZeile(psStand());
    QString id;
    qsizetype meiste = -1;
    for (const ProjektModel &p : liste.liste()) {
        qsizetype etagen = 0;
        for (const GrundstueckModel &g : p.grundstuecke)
            for (const GebaeudeModel &b : g.gebaeude)
                etagen += b.etagen.size();
        if (etagen > meiste) {
            meiste = etagen;
            id = p.id;
        }
    }
    benchmessung::spitzeZuruecksetzen();
    fenster.router().gehe(u"/projekt/"_s + id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(fenster.router().aktuelleSeite());
    if (!seite)
        return 1;
    benchmessung::warteSchlafend([&] {
        auto *zaehler = seite->findChild<QLabel *>(u"ergebnisZaehler"_s);
        return zaehler && zaehler->text().endsWith(u" berechnet"_s);
    });
    psNachlauf(3000);
    psKarte("projekt");
    psHalt("projekt");
    zeile +=
        psZeile(psStand()) + ' ' + QByteArray::number(benchmessung::speicherMb("VmHWM"), 'f', 1);
    fenster.router().gehe(u"/projekt-liste"_s);
    psNachlauf(3000);
    psKarte("geschlossen");
    zeile += psZeile(psStand());
    std::printf("%s\n", zeile.constData());
    std::fflush(stdout);
    liste.schreibenAbwarten();
    return 0;
}

QList<QByteArray> psKind(const QString &art, const QString &wurzel)
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"QV_PS_ART"_s, art);
    umgebung.insert(u"QV_PS_WURZEL"_s, wurzel);
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QString::fromLocal8Bit(psProgramm), {});
    if (!kind.waitForFinished(300'000)) {
        kind.kill();
        kind.waitForFinished();
        return {};
    }
    QList<QByteArray> werte;
    for (const QByteArray &z : kind.readAllStandardOutput().split('\n'))
        if (z.startsWith("speicher "))
            werte = z.split(' ');
    return werte;
}

// Settled resident memory (three seconds after each step, past the application's hand-back of
// freed memory) of the main window, each in a process of its own: "anmeldung_mb" at the sign-in
// screen of an empty home; on the signed-in home of 199 projects and one of about `arg` MB
// "liste_mb" at the list, "projekt_mb" with the large project's page open (its results counted),
// "geschlossen_mb" back at the list; "spitze_mb" the peak while the page opened. "*_anonym_mb"
// of it not mapped from a file, "*_heap_mb" the C library's heap in use. "daten_mb" the text of
// all 200 projects (the data listed and open), "faktor_projekt" and "faktor_geschlossen" the
// resident memory over it. Goal 3×.
// CI build, taskset 13,14, load 7-10, old and new programs in three interleaved rounds (the child
// alone on a kept home, QV_PS_HEIM), data 35.5 MB: list 87.6-88.1 → 80.8-80.9 MB, page
// 125.0-125.6 → 103.3-103.5 MB (3.53× → 2.91×; heap in use 67.9 → 56.9 MB, file pages 53.5 → 42.3
// MB), back at the list 129.3-129.9 → 89.6-89.7 MB (3.65× → 2.52×), sign-in 64.0 → 59.8 MB. The
// page's 1,870 widgets cost some 10 KB each in style rules under the application's style sheet
// (21 of its 27 MB of heap, measured without the sheet), its tree of 115 floors most of them; a
// left page's heap stayed resident; its code lay spread over the program.
// The application itself under Xvfb on a copy of bench_start's home, signed in, opened by search
// and click and left by the back arrow, three interleaved rounds: start screen 91.6-93.8
// → 83.2-83.7 MB, list 97.3-99.3 → 87.8-88.4 MB, page 130.2-135.2 → 112.5-113.2 MB (3.67-3.81×
// → 3.17-3.19×), back at the list 132.2-135.7 → 94.0-94.5 MB (2.65-2.66×).
// The page's tree and results were still some 1,250 widgets: each floor's head line a row widget,
// its two labels and five tool buttons, each result a frame and labels. The results are now
// drawn by one `ErgebnisZeilenListe`, a head line's buttons by one `BaumKnoepfe` and its texts by
// its `ListenZeile`, with no row widget (440 widgets); the code list was captured again. This
// benchmark, taskset 9,10, old and new alternately: page 109.5 → 86.7-86.9 MB (3.08× → 2.44×),
// list 86.9-87.1 → 80.4-80.7 MB, back at the list 95.6-95.8 → 86.4-86.6 MB. The application
// under Xvfb (real X input, taskset 13,14, load 7-9 on 15 cores, 1280×800, three interleaved
// rounds on a copy of bench_start's home): start screen 87.8-88.3 → 79.6-82.8 MB, list
// 92.2-92.4 → 85.3-87.4 MB, page 116.2-116.5 → 93.5-96.2 MB (3.27-3.28× → 2.63-2.71×), back at
// the list 97.4-97.7 → 89.4-91.8 MB; the page's screenshots equal pixel for pixel in both themes.
void ProjektSpeicherImProzessOhneDesktopDienste(benchmark::State &state)
{
    QTemporaryDir tmp;
    // QV_PS_HEIM: the signed-in home is made there once and kept, for a profiler's run of the
    // child (QV_PS_ART=projekt QV_PS_WURZEL=<home>)
    const QString behalten = qEnvironmentVariable("QV_PS_HEIM");
    const QString heim = behalten.isEmpty() ? tmp.filePath(u"heim"_s) : behalten;
    const QList<ProjektModel> projekte = beispiel::liste(200, static_cast<int>(state.range(0)));
    double daten = 0;
    for (const ProjektModel &p : projekte)
        daten += double(json::schreibe(json::schreibe(p)).size()) / 1e6;
    if (behalten.isEmpty() || !QDir(heim).exists())
        psHeimAnlegen(heim, projekte);
    for (auto _ : state) {
        QDir(tmp.filePath(u"leer"_s)).removeRecursively();
        const QList<QByteArray> a = psKind(u"anmeldung"_s, tmp.filePath(u"leer"_s));
        const QList<QByteArray> w = psKind(u"projekt"_s, heim);
        if (a.size() != 5 || w.size() != 14) {
            state.SkipWithError("keine Messung im eigenen Prozess");
            return;
        }
        const auto zahl = [](const QList<QByteArray> &z, int i) { return z[i].toDouble(); };
        state.counters["anmeldung_mb"] = zahl(a, 1);
        state.counters["anmeldung_anonym_mb"] = zahl(a, 2);
        state.counters["liste_mb"] = zahl(w, 1);
        state.counters["liste_anonym_mb"] = zahl(w, 2);
        state.counters["liste_heap_mb"] = zahl(w, 4);
        state.counters["projekt_mb"] = zahl(w, 5);
        state.counters["projekt_anonym_mb"] = zahl(w, 6);
        state.counters["projekt_heap_mb"] = zahl(w, 8);
        state.counters["spitze_mb"] = zahl(w, 9);
        state.counters["geschlossen_mb"] = zahl(w, 10);
        state.counters["geschlossen_anonym_mb"] = zahl(w, 11);
        state.counters["geschlossen_heap_mb"] = zahl(w, 13);
        state.counters["daten_mb"] = daten;
        state.counters["faktor_projekt"] = zahl(w, 5) / daten;
        state.counters["faktor_geschlossen"] = zahl(w, 10) / daten;
    }
}
BENCHMARK(ProjektSpeicherImProzessOhneDesktopDienste)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    psProgramm = argv[0];
    QApplication app(argc, argv);
    const QString art = qEnvironmentVariable("QV_PS_ART");
    if (art == u"anmeldung"_s)
        return psAnmeldungMessen(qEnvironmentVariable("QV_PS_WURZEL"));
    if (art == u"projekt"_s)
        return psProjektMessen(qEnvironmentVariable("QV_PS_WURZEL"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_projektspeicher
