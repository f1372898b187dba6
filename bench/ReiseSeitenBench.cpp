// Business trips as the signed-in user meets them, through `AppKontext` and its embedded cloud:
//   seiteOeffnen   the trip page of a 20-item trip among 2,500 trips with 50,000 items stored,
//                  from the press until the page is drawn; goal < 50 ms and ≤ 20 cloud writes
//   kopfTippen     50 characters typed into the purpose field, one key at a time, then the pause
//                  that stores the header; goal ≤ 2 commits to the staff file, ≤ 1 cloud write
// Beside the wall time: the process's CPU time and the UI thread's longest stall.
// Run: build/<preset>/bench/bench_reiseseiten
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "SchreibZaehlung.h"
#include "models/reisen/Geschaeftsreise.h"
#include "models/reisen/ReisePosition.h"
#include "oberflaeche/seiten/reisen/ReiseEditorSeite.h"
#include "plattform/Datenbank.h"
#include "plattform/Pfade.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/reisen/ReiseStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace bench_reiseseiten {
QV_BENCH_DATEI(bench_reiseseiten)

using namespace Qt::StringLiterals;

namespace {

const QString adresse = u"reisen@licht.de"_s;
const QString kennwort = u"geheim123"_s;

void warteBis(const std::function<bool()> &fertig)
{
    QElapsedTimer t;
    t.start();
    while (!fertig() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void ruhe(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

ReisePosition position(const QString &reiseId, int i, const QDateTime &zeit)
{
    ReisePosition p;
    p.id = reiseId + u'-' + QString::number(i);
    p.reiseId = reiseId;
    p.typ = ReisePositionTyp::beleg;
    p.kategorie = i % 2 ? ReiseKategorie::fahrt : ReiseKategorie::uebernachtung;
    p.mwstProzent = i % 2 ? 19 : 7;
    p.betragInCent = 1000 + i;
    p.bezeichnung = u"Beleg "_s + QString::number(i);
    p.datum = zeit.addDays(i % 3);
    p.erstelltAm = zeit;
    p.geaendertAm = zeit;
    return p;
}

// A computer whose user keeps 2,500 trips of 20 items each in the staff file; the program
// started on it once more and signed in, as a morning's start does. Built once per process.
struct ReiseWelt
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    SystemUhr uhr;

    std::unique_ptr<AppKontext> starte()
    {
        auto k = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"rechner"_s), std::make_unique<SystemUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        k->starteCloud([&] { bereit = true; });
        warteBis([&] { return bereit; });
        return k;
    }

    ReiseWelt()
    {
        QString uid;
        QString datei;
        {
            auto erster = starte();
            uid = benchmessung::warte(erster->anmeldung().registrieren(adresse, kennwort)).uid;
            datei = erster->pfade().bereichsDatenbank(u"personal"_s);
            ruhe(300);
        }
        {
            auto db = Datenbank::oeffne(datei, personaldb::schema());
            const QDateTime zeit(QDate(2026, 3, 2), QTime(9, 0));
            QList<QVariantList> reisen;
            QList<QVariantList> positionen;
            for (int r = 0; r < 2500; ++r) {
                Geschaeftsreise g =
                    reise::entwurf(zeit,
                                   zeit.addDays(2),
                                   u"Montage"_s,
                                   u"GR-2026-"_s + QString::number(r + 1).rightJustified(7, u'0'),
                                   uid,
                                   {},
                                   zeit);
                g.id = u"r"_s + QString::number(r);
                reisen.append(reise::zeile(g).values());
                for (int i = 0; i < 20; ++i)
                    positionen.append(reiseposition::zeile(position(g.id, i, zeit)).values());
            }
            const auto einfuegen = [&](const QString &tabelle,
                                       const QVariantMap &muster,
                                       const QList<QVariantList> &zeilen) {
                const QStringList platz(muster.size(), u"?"_s);
                db->stapel(u"INSERT INTO "_s + tabelle + u" ("_s + muster.keys().join(u", "_s)
                               + u") VALUES ("_s + platz.join(u", "_s) + u")"_s,
                           zeilen);
            };
            einfuegen(u"geschaeftsreisen"_s,
                      reise::zeile(reise::entwurf(zeit, zeit, {}, {}, {}, {}, zeit)),
                      reisen);
            einfuegen(
                u"reise_positionen"_s, reiseposition::zeile(position(u"x"_s, 0, zeit)), positionen);
        }
        kontext = starte();
        (void)benchmessung::warte(kontext->anmeldung().anmelden(adresse, kennwort));
        warteBis([&] { return kontext->personal().reisen().liste().size() >= 2500; });
        ruhe(500);
    }

    ReiseEditorSeite *seite(const QString &id) const
    {
        ReiseEditorSeite::Dienste d {kontext->personal().reisen(),
                                     kontext->uhr(),
                                     nullptr,
                                     nullptr,
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     nullptr,
                                     nullptr};
        d.saetze = [] { return reisevorgaben::Saetze {}; };
        d.dienstwagen = [] { return std::optional<QString> {}; };
        d.genehmigerName = [] { return adresse; };
        d.dokumentenOrdner = kontext->pfade().dokumente;
        d.profil = [] { return static_cast<const NutzerprofilModel *>(nullptr); };
        auto *s = new ReiseEditorSeite(std::move(d), id, nullptr);
        s->resize(1100, 900);
        return s;
    }

    [[nodiscard]] QString cloudDatei() const { return tmp.filePath(u"heim/cloud.db"_s); }
};

ReiseWelt &welt()
{
    static ReiseWelt w;
    return w;
}

void BM_ReiseSeiteOeffnenUnter50000Positionen(benchmark::State &state)
{
    ReiseWelt &w = welt();
    if (w.kontext->personal().reisen().liste().size() < 2500) {
        state.SkipWithError("die 2.500 Reisen fehlen");
        return;
    }
    schreibzaehlung::CloudSchreibvorgaenge cloud(w.cloudDatei());
    qint64 aufrufe = 0;
    qint64 cpu = 0;
    double stockung = 0;
    qint64 langsamste = 0;
    int runde = 0;
    for (auto _ : state) {
        // each round a trip not opened before
        const QString id = u"r"_s + QString::number(runde++ % 2500);
        state.PauseTiming();
        cloud.merke();
        state.ResumeTiming();
        const qint64 cpuVorher = benchmessung::cpuNs();
        const benchmessung::UiStockung s;
        QElapsedTimer uhr;
        uhr.start();
        ReiseEditorSeite *seite = w.seite(id);
        seite->show();
        (void)benchmessung::laengsteRundeNs(3);
        langsamste = std::max(langsamste, uhr.nsecsElapsed());
        cpu += benchmessung::cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        state.PauseTiming();
        delete seite;
        ruhe(50);
        aufrufe += cloud.aufrufe();
        state.ResumeTiming();
    }
    const double n = double(std::max<qint64>(1, state.iterations()));
    state.counters["cloud_schreiben_je_oeffnen"] = double(aufrufe) / n;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / n;
    state.counters["ui_luecke_ms"] = stockung;
    state.counters["max_ms"] = double(langsamste) / 1e6;
    if (double(aufrufe) / n > 20)
        state.SkipWithError("mehr als 20 Cloud-Schreibvorgänge je Öffnen");
}
BENCHMARK(BM_ReiseSeiteOeffnenUnter50000Positionen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

void BM_ReiseKopf50Zeichen(benchmark::State &state)
{
    ReiseWelt &w = welt();
    ReiseStore &store = w.kontext->personal().reisen();
    schreibzaehlung::CloudSchreibvorgaenge cloud(w.cloudDatei());
    const QString datei = w.kontext->pfade().bereichsDatenbank(u"personal"_s);
    const QString text = u"Inbetriebnahme der Notbeleuchtung im Werk Nord Hal"_s;
    qint64 commits = 0;
    qint64 aufrufe = 0;
    qint64 cpu = 0;
    double stockung = 0;
    int runde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString id = u"r"_s + QString::number(2499 - runde++ % 2500);
        ReiseEditorSeite *seite = w.seite(id);
        seite->show();
        ruhe(100);
        auto *zweck = seite->findChild<QLineEdit *>(u"reiseZweck"_s);
        if (!zweck) {
            delete seite;
            state.SkipWithError("kein Feld \"Zweck\"");
            break;
        }
        zweck->setFocus();
        zweck->selectAll();
        QApplication::processEvents();
        // the other connections' commits to the staff file, looked at after every key
        schreibzaehlung::LokaleCommits lokal(datei);
        cloud.merke();
        state.ResumeTiming();
        const qint64 cpuVorher = benchmessung::cpuNs();
        const benchmessung::UiStockung s;
        int schreibe = 0;
        for (const QChar c : text) {
            QTest::keyClicks(zweck, QString(c), Qt::NoModifier, 0);
            QCoreApplication::processEvents();
            schreibe += lokal.neue() ? 1 : 0;
        }
        // the header is stored once the typing pauses
        ruhe(900);
        schreibe += lokal.neue() ? 1 : 0;
        cpu += benchmessung::cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        state.PauseTiming();
        ruhe(200);
        commits += schreibe;
        aufrufe += cloud.aufrufe();
        if (!store.reise(id) || store.reise(id)->zweck != text)
            state.SkipWithError("der Zweck wurde nicht gespeichert");
        delete seite;
        state.ResumeTiming();
    }
    const double n = double(std::max<qint64>(1, state.iterations()));
    state.counters["db_schreiben"] = double(commits) / n;
    state.counters["cloud_schreiben"] = double(aufrufe) / n;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / n;
    state.counters["ui_luecke_ms"] = stockung;
    if (double(commits) / n > 2 || double(aufrufe) / n > 1)
        state.SkipWithError("zu viele Schreibvorgänge für 50 Zeichen");
}
BENCHMARK(BM_ReiseKopf50Zeichen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int haupt(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_reiseseiten
