#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "SuchTippenMessung.h"
#include "models/belege/AuftragModel.h"
#include "oberflaeche/seiten/auftraege/AuftragListeSeite.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/rechnungen/RechnungenBereich.h"
#include "provider/sync/VollSync.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <memory>

namespace bench_auftragliste {
QV_BENCH_DATEI(bench_auftragliste)

using namespace Qt::StringLiterals;

namespace {

constexpr int alAnzahl = 10000;
const QDateTime alZeit(QDate(2026, 3, 2), QTime(9, 0));

template <typename Bedingung> bool alWarteBis(Bedingung bedingung, qint64 hoechstens = 300'000)
{
    QElapsedTimer t;
    t.start();
    while (!bedingung() && t.elapsed() < hoechstens)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return bedingung();
}

// 15 lines, 300 customers, every state in turn
AuftragModel alAuftrag(int i, const QString &uid)
{
    AuftragModel a;
    a.id = u"auftrag-%1"_s.arg(i);
    a.nummer = u"AB-2026-%1"_s.arg(qint64(i + 1), 7, 10, QChar(u'0'));
    a.kundenname = u"Elektro Kunde %1 GmbH"_s.arg(i % 300);
    a.kundenBestellnummer = u"PO-%1"_s.arg(i);
    a.status = AuftragStatus(i % (int(AuftragStatus::archiviert) + 1));
    a.eigentuemerId = i % 2 ? uid : u"andere"_s;
    a.erstelltAm = alZeit.addSecs(-i * 600);
    a.geaendertAm = a.erstelltAm;
    for (int z = 0; z < 15; ++z) {
        AuftragPosition p;
        p.id = u"%1-%2"_s.arg(i).arg(z);
        p.bezeichnung = u"Panel LED 60x60 Typ %1"_s.arg(z);
        p.menge = 4;
        p.vkProEinheitInCent = 4990;
        a.positionen << p;
    }
    return a;
}

// One signed-in user with 10,000 customer orders of 15 lines, mirrored to the cloud.
struct AlKontext
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;

    AlKontext()
    {
        kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"a"_s), std::make_unique<SystemUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        alWarteBis([&] { return bereit; });
        const QString uid = benchmessung::warte(kontext->anmeldung().registrieren(
                                                    u"vertrieb@licht.de"_s, u"geheim123"_s))
                                .uid;
        AuftragListeNotifier &auftraege = kontext->auftraege().liste();
        alWarteBis([&] { return !auftraege.laedt(); });
        QList<AuftragModel> alle;
        alle.reserve(alAnzahl);
        for (int i = 0; i < alAnzahl; ++i)
            alle << alAuftrag(i, uid);
        benchmessung::warte(auftraege.store().fuegeAlleHinzu(std::move(alle)));
        (void)benchmessung::warte(kontext->vollSync().syncAlle());
    }
};

} // namespace

// Typing an order number into the customer-order list of 10,000 orders, one key after another
// through the window: each iteration is one keystroke from the key to the redrawn list (the
// frame chooses places, no order is copied). "median_ms"/"p95_ms" over the keystrokes.
// CI build, taskset 9,10, load 3.7-4.5 on the other cores: median 12.9 ms at first; the search
// trimmed once per keystroke instead of once per order and an empty-line check that asks the
// amounts before trimming each line's text (every row's height asks it): median 7.3 ms, p95 8.7.
void BM_AuftragListeTippenImKontext(benchmark::State &state)
{
    static AlKontext k;
    AppKontext &a = *k.kontext;
    if (a.auftraege().liste().liste().size() != alAnzahl) {
        state.SkipWithError("nicht alle Aufträge gespeichert");
        return;
    }
    const std::unique_ptr<QWidget> seite(
        auftragliste::seite(AuftragSeitenDienste {a.auftraege().liste(),
                                                  a.rechnungen().liste(),
                                                  a.uhr(),
                                                  &a.firma().rechte(),
                                                  nullptr,
                                                  nullptr,
                                                  &a.konto().nutzerprofil()},
                            nullptr,
                            nullptr));
    seite->resize(1400, 900);
    seite->show();
    (void)QTest::qWaitForWindowExposed(seite->windowHandle());
    QLineEdit *suche = seite->findChild<QLineEdit *>(u"auftraegeSuche"_s);
    if (!suche) {
        state.SkipWithError("kein Suchfeld");
        return;
    }
    benchmessung::sucheTippen(state, seite.get(), suche, u"ab-2026-00042"_s);
}
BENCHMARK(BM_AuftragListeTippenImKontext)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(52);

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_auftragliste
