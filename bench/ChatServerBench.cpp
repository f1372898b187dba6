// A long chat opened on the chat page as the application shows it, through `AppKontext` on the
// company server (the throw-away cluster, QV_PG_TEST): the contact is clicked through the window
// system, and the wait ends at the painted newest message and the cleared counts; the read
// marks the server writes behind them are timed apart, and so is the server's call alone.
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "ChatAufbau.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"
#include "provider/AppKontext.h"
#include "provider/chat/ChatDienst.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace bench_chat_server {
QV_BENCH_DATEI(bench_chat_server)

using namespace Qt::StringLiterals;

namespace {

constexpr int chatNachrichten = 100'000;
const QString letzterText = u"Bis morgen"_s;

// Anna and Bernd, contacts of each other on one server database, with a chat of 100,000
// messages, every second one Bernd's; before each round all of his are unread again.
struct ServerChat
{
    QTemporaryDir tmp;
    QString datenbank = cloudtest::pgNeueDatenbank();
    std::unique_ptr<AppKontext> anna;
    std::unique_ptr<AppKontext> bernd;
    QString annaUid;
    QString berndUid;
    QString sammlung;

    ServerChat()
    {
        anna = chataufbau::geraet(tmp, u"a"_s, cloudtest::pgCloudOptionen(datenbank));
        bernd = chataufbau::geraet(tmp, u"b"_s, cloudtest::pgCloudOptionen(datenbank));
        const chataufbau::Paar paar = chataufbau::registriere(*anna, *bernd);
        annaUid = paar.annaUid;
        berndUid = paar.berndUid;
        sammlung = chataufbau::verbinde(*anna, *bernd, paar);
        // written past the rules' triggers, in the form the devices write
        PostgresVerbindung pruefer(cloudtest::pgAlsPruefer(datenbank));
        pruefer.ausfuehren(u"SET session_replication_role = replica"_s);
        pruefer.ausfuehren(
            u"INSERT INTO qv.dokumente (pfad, daten) SELECT $1 || '/N' || i, jsonb_build_object("
            "'senderUid', CASE WHEN i % 2 = 0 THEN $2 ELSE $3 END, 'senderName', CASE WHEN i % 2 "
            "= 0 THEN 'Anna' ELSE 'Bernd' END, 'typ', 'text', 'text', 'Nachricht ' || i || ': "
            "Verteiler im Keller geprüft', 'gelesen', false, 'gesendtAm', to_char(timestamp "
            "'2026-01-01' + i * interval '1 second', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')) FROM "
            "generate_series(1, $4::integer) i"_s,
            {PgWert::text(sammlung),
             PgWert::text(annaUid),
             PgWert::text(berndUid),
             PgWert::text(QString::number(chatNachrichten))});
        pruefer.ausfuehren(u"ANALYZE qv.dokumente"_s);
        // the chat's own document and both previews, as the page lists them
        chataufbau::Chat chat(*bernd, bernd->funktionen(), u"Bernd"_s);
        benchmessung::warte(chat.dienst.text(annaUid, letzterText));
    }

    // Bernd's 50,001 messages unread again, past the triggers
    void ungelesen()
    {
        PostgresVerbindung pruefer(cloudtest::pgAlsPruefer(datenbank));
        pruefer.ausfuehren(u"SET session_replication_role = replica"_s);
        pruefer.ausfuehren(
            u"UPDATE qv.dokumente SET daten = daten || '{\"gelesen\": false}' WHERE sammlung = $1 "
            "AND daten ->> 'senderUid' = $2"_s,
            {PgWert::text(sammlung), PgWert::text(berndUid)});
        pruefer.ausfuehren(u"VACUUM ANALYZE qv.dokumente"_s);
    }
};

// The device's functions, noting when the call that marks a chat read has its answer; without
// `zaehlaufruf` the cloud knows no counting call, as one before it, and the device counts the
// messages themselves.
class MarkenUhr final : public Funktionen
{
public:
    explicit MarkenUhr(Funktionen &echt, bool zaehlaufruf = true)
        : m_echt(echt)
        , m_zaehlaufruf(zaehlaufruf)
    {}
    QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) override
    {
        if (name == u"chatUngelesen"_s)
            zaehlungGefragt = true;
        if (!m_zaehlaufruf && name == u"chatUngelesen"_s)
            return QtFuture::makeExceptionalFuture<json::Json>(std::make_exception_ptr(
                CloudFehler(u"not-found"_s, u"Unbekannte Funktion: chatUngelesen"_s)));
        QFuture<json::Json> f = m_echt.aufrufen(name, argumente);
        if (name != u"chatGelesen"_s)
            return f;
        return f.then([this](const json::Json &antwort) {
            beantwortet = true;
            return antwort;
        });
    }
    std::atomic<bool> beantwortet = false;
    // the page has asked for a chat's count
    bool zaehlungGefragt = false;

private:
    Funktionen &m_echt;
    bool m_zaehlaufruf;
};

using chataufbau::median;

// Anna's chat page shown with her contacts, then her chat with Bernd opened by a click on him:
// 100,001 messages, his 50,001 unread. The desktop's services and the cloud's sync of other
// areas are left out. Medians of 3 rounds: "gemalt_ms" from the click until the newest message
// is painted, "geleert_ms" until the page counts none unread (its count and the chat's line),
// "markiert_ms" until the server has taken the marks (behind the page), "max_stockung_ms" the
// UI thread's longest gap between two ticks of a 5-ms timer from the click until 500 ms after
// the marks, "cpu_ms" the process's CPU from the click to the marks (the server is another
// process), "spitze_mb"/"danach_mb" peak and settled resident memory, "neueste100_ms" the
// page's query of the newest 100 alone once the line is free. The click comes 300 ms after the
// page shows the chat's count, as a user clicks once he sees it.
// The page read the chats and their counts a second time once the contacts were there (the
// count ships every unread message over the one line to the server, 2.4 s for 50,001), so the
// newest 100 waited behind it, and the counts stayed until the server had marked. CI build,
// taskset 12,13, old and new binaries alternately on one cluster, three runs each: painted
// 2276-2296 → 15-17 ms, counts cleared 3612-3687 → 1.6-2.3 ms, marks taken by the server
// 3612-3687 → 1318-1415 ms, CPU 281-294 → 17-21 ms, longest gap 10-11 → 9-12 ms, settled
// 156-159 → 65-70 MB; the newest 100 alone 7.2-7.4 ms in both.
void BM_LangerChatAufDemServerGeoeffnetOhneDesktopDienste(benchmark::State &state)
{
    if (!cloudtest::pgTestServer()) {
        state.SkipWithError("QV_PG_TEST fehlt");
        return;
    }
    static ServerChat chat;
    QList<double> neueste, gemalt, geleert, markiert, stockung, cpu, spitze, danach;
    for (auto _ : state) {
        state.PauseTiming();
        chat.ungelesen();
        MarkenUhr funktionen(chat.anna->funktionen());
        chataufbau::ChatFenster ansicht(*chat.anna, funktionen, u"Anna"_s);
        ChatDienst &dienst = ansicht.chat.dienst;
        ansicht.zeige();
        QWidget *fenster = ansicht.fenster.get();
        QPushButton *knopf = nullptr;
        QPushButton *zeile = nullptr;
        auto *zaehler = fenster->findChild<QLabel *>(u"chatUngelesen"_s);
        if (!zaehler || !benchmessung::warteSchlafend([&] {
                knopf = fenster->findChild<QPushButton *>(u"oeffne_"_s + chat.berndUid);
                zeile = fenster->findChild<QPushButton *>(u"chat_"_s + chat.berndUid);
                return knopf && knopf->isVisible() && zeile
                    && zaehler->text().startsWith(u"50001 "_s);
            })) {
            state.SkipWithError("die Seite zeigt Bernd und seine 50001 ungelesenen nicht");
            break;
        }
        benchmessung::warteSchlafend([] { return false; }, 300);
        QElapsedTimer uhr;
        chataufbau::LetzteGemalt sonde(letzterText, uhr);
        benchmessung::spitzeZuruecksetzen();
        state.ResumeTiming();
        const qint64 cpuVorher = benchmessung::cpuNs();
        std::optional<benchmessung::UiStockung> stockt;
        stockt.emplace();
        uhr.start();
        double leer = -1;
        const auto gelesen = [&] {
            if (leer < 0 && zaehler->text().startsWith(u"0 "_s)
                && !zeile->text().contains(u"(50001)"_s))
                leer = double(uhr.nsecsElapsed()) / 1e6;
            return leer >= 0;
        };
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          knopf->mapTo(fenster, knopf->rect().center()));
        (void)gelesen();
        if (!benchmessung::warteSchlafend([&] { return gelesen() && sonde.gemalt >= 0; }, 60'000)) {
            state.SkipWithError("die letzte Nachricht oder die gelesenen Zähler kamen nicht");
            break;
        }
        if (!benchmessung::warteSchlafend([&] { return bool(funktionen.beantwortet); }, 60'000)) {
            state.SkipWithError("der Server nahm die Lesemarken nicht");
            break;
        }
        markiert.append(double(uhr.nsecsElapsed()) / 1e6);
        cpu.append(double(benchmessung::cpuNs() - cpuVorher) / 1e6);
        gemalt.append(sonde.gemalt);
        geleert.append(leer);
        benchmessung::warteSchlafend([] { return false; }, 500);
        stockung.append(stockt->laengsteMs());
        stockt.reset();
        spitze.append(benchmessung::speicherMb("VmHWM"));
        danach.append(benchmessung::speicherMb("VmRSS"));
        state.PauseTiming();
        // the page's query alone, once the line is free
        QElapsedTimer abfrage;
        abfrage.start();
        if (benchmessung::warte(dienst.nachrichten(chat.berndUid)).size()
            != ChatDienst::seitenGroesse) {
            state.SkipWithError("die neuesten 100 kamen nicht");
            break;
        }
        neueste.append(double(abfrage.nsecsElapsed()) / 1e6);
        ansicht.fenster.reset();
        benchmessung::warteSchlafend([] { return false; }, 200);
        state.ResumeTiming();
    }
    state.counters["neueste100_ms"] = median(neueste);
    state.counters["gemalt_ms"] = median(gemalt);
    state.counters["geleert_ms"] = median(geleert);
    state.counters["markiert_ms"] = median(markiert);
    state.counters["max_stockung_ms"] = median(stockung);
    state.counters["cpu_ms"] = median(cpu);
    state.counters["spitze_mb"] = median(spitze);
    state.counters["danach_mb"] = median(danach);
}
BENCHMARK(BM_LangerChatAufDemServerGeoeffnetOhneDesktopDienste)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Anna's chat page opened, and her chat with Bernd clicked as soon as he is listed and the page
// has asked for the chats' counts, before they are in: 100,001 messages, his 50,001 unread, on
// the one line to the server. The desktop's services and the cloud's sync of other areas are left
// out. Argument "zaehlaufruf" 0: the cloud knows no counting call and the device counts the unread
// messages themselves, as before the call; 1: one call per chat. Medians of 3 rounds: "gemalt_ms"
// from the click until the newest message is painted, "liste_ms" until the page lists the chat with
// its count, "max_stockung_ms" the UI thread's longest gap between two ticks of a 5-ms timer
// from the click until 500 ms after the marks, "seite_ms" from showing the page to the click.
// Before the call the count shipped every unread message and its read rule ran per row, and the
// newest 100 waited behind it on the line. CI build, taskset 12,13, both arguments alternately
// in one binary on one cluster, three runs each: painted 2587-2822 → 78-90 ms, chat listed with
// its count 2578-2809 → 67-79 ms, longest gap 10-11 → 9-11 ms; the page showed Bernd and asked
// for the counts 23-32 ms after it was shown.
void BM_LangerChatAufDemServerVorDenZaehlernGeklicktOhneDesktopDienste(benchmark::State &state)
{
    if (!cloudtest::pgTestServer()) {
        state.SkipWithError("QV_PG_TEST fehlt");
        return;
    }
    static ServerChat chat;
    QList<double> gemalt, liste, stockung, seite;
    for (auto _ : state) {
        state.PauseTiming();
        chat.ungelesen();
        MarkenUhr funktionen(chat.anna->funktionen(), state.range(0) != 0);
        chataufbau::ChatFenster ansicht(*chat.anna, funktionen, u"Anna"_s);
        state.ResumeTiming();
        QElapsedTimer gezeigt;
        gezeigt.start();
        ansicht.zeige();
        QWidget *fenster = ansicht.fenster.get();
        QPushButton *knopf = nullptr;
        if (!benchmessung::warteSchlafend([&] {
                knopf = fenster->findChild<QPushButton *>(u"oeffne_"_s + chat.berndUid);
                return knopf && knopf->isVisible() && funktionen.zaehlungGefragt;
            })) {
            state.SkipWithError("die Seite zeigt Bernd nicht");
            break;
        }
        seite.append(double(gezeigt.nsecsElapsed()) / 1e6);
        QElapsedTimer uhr;
        chataufbau::LetzteGemalt sonde(letzterText, uhr);
        std::optional<benchmessung::UiStockung> stockt;
        stockt.emplace();
        uhr.start();
        double gelistet = -1;
        const auto imListe = [&] {
            if (gelistet < 0 && fenster->findChild<QPushButton *>(u"chat_"_s + chat.berndUid))
                gelistet = double(uhr.nsecsElapsed()) / 1e6;
            return gelistet >= 0;
        };
        if (imListe()) {
            state.SkipWithError("die Zähler waren vor dem Klick da");
            break;
        }
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          knopf->mapTo(fenster, knopf->rect().center()));
        if (!benchmessung::warteSchlafend(
                [&] { return imListe() && sonde.gemalt >= 0 && bool(funktionen.beantwortet); },
                60'000)) {
            state.SkipWithError("die letzte Nachricht, der Chat oder die Lesemarken kamen nicht");
            break;
        }
        gemalt.append(sonde.gemalt);
        liste.append(gelistet);
        benchmessung::warteSchlafend([] { return false; }, 500);
        stockung.append(stockt->laengsteMs());
        stockt.reset();
        state.PauseTiming();
        ansicht.fenster.reset();
        benchmessung::warteSchlafend([] { return false; }, 200);
        state.ResumeTiming();
    }
    state.counters["gemalt_ms"] = median(gemalt);
    state.counters["liste_ms"] = median(liste);
    state.counters["max_stockung_ms"] = median(stockung);
    state.counters["seite_ms"] = median(seite);
}
BENCHMARK(BM_LangerChatAufDemServerVorDenZaehlernGeklicktOhneDesktopDienste)
    ->ArgName("zaehlaufruf")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The server's call alone, without the page: the 50,001 unread messages of the chat marked in
// one call from Anna's device, from the call to its answer. Median of 3. 1271-1333 ms in the
// runs above: each mark is a new row version through the table's seven indexes (the document
// column is indexed whole, so no update of it stays on its page); the triggers cost 40-60 ms.
void BM_LesemarkenAufDemServerOhneSeite(benchmark::State &state)
{
    if (!cloudtest::pgTestServer()) {
        state.SkipWithError("QV_PG_TEST fehlt");
        return;
    }
    static ServerChat chat;
    QList<double> dauer;
    for (auto _ : state) {
        state.PauseTiming();
        chat.ungelesen();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const json::Json antwort = benchmessung::warte(chat.anna->funktionen().aufrufen(
            u"chatGelesen"_s, {{"chatId", json::utf8(chat.sammlung.section(u'/', 1, 1))}}));
        dauer.append(double(t.nsecsElapsed()) / 1e6);
        if (json::ganzOder(antwort, "markiert", 0) != chatNachrichten / 2 + 1) {
            state.SkipWithError("nicht jede ungelesene Nachricht wurde markiert");
            break;
        }
    }
    state.counters["Lesemarken_ms"] = median(dauer);
}
BENCHMARK(BM_LesemarkenAufDemServerOhneSeite)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lokaleZeitzoneFesthalten();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_chat_server
