// A long chat opened on the chat page as the application shows it, through `AppKontext` on the
// embedded cloud: the contact is clicked through the window system, and the wait ends at the
// painted last message and at the read marks in the cloud and on the page.
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "ChatAufbau.h"
#include "kern/Datum.h"
#include "kern/Id.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/AppKontext.h"
#include "provider/chat/ChatDienst.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace bench_chat {
QV_BENCH_DATEI(bench_chat)

using namespace Qt::StringLiterals;

namespace {

constexpr int chatNachrichten = 100'000;
// what the partner wrote since the chat was last opened, before each round
constexpr int neuUngelesen = 200;
constexpr int jeStapel = 5'000;

CloudMap
nachricht(const QString &von, const QString &name, const QString &text, const QDateTime &wann)
{
    return {{u"senderUid"_s, von},
            {u"senderName"_s, name},
            {u"typ"_s, u"text"_s},
            {u"text"_s, text},
            {u"gesendtAm"_s, datum::isoText(wann.toUTC())},
            {u"gelesen"_s, CloudWert(false)}};
}

// Anna and Bernd, contacts of each other, with a chat of 100,000 messages, every second one
// Bernd's, all read by Anna; Bernd stays signed in on a device of his own and writes the
// unread ones before each round. Made once per process.
struct ChatHeim
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> bernd;
    QString annaUid;
    QString berndUid;
    QString pfad;
    QDateTime zeit = QDateTime::currentDateTimeUtc().addDays(-400);
    int geschrieben = 0;
    QString letzterText;

    void schreibe(AppKontext &k, const QString &von, int anzahl)
    {
        for (int i = 0; i < anzahl; i += jeStapel) {
            SchreibStapel s;
            for (int j = i; j < std::min(anzahl, i + jeStapel); ++j) {
                letzterText =
                    u"Nachricht %1: Verteiler im Keller geprüft, Halle %2"_s.arg(geschrieben)
                        .arg(geschrieben % 37);
                s.setze(pfad + u'/' + ids::uuid(),
                        nachricht(von, u"Bernd"_s, letzterText, zeit),
                        Schreibart::ersetzen);
                zeit = zeit.addMSecs(10);
                ++geschrieben;
            }
            benchmessung::warte(k.dokumente().schreibe(s));
        }
    }

    ChatHeim()
    {
        auto anna = chataufbau::geraet(tmp, u"a"_s);
        bernd = chataufbau::geraet(tmp, u"b"_s);
        const chataufbau::Paar paar = chataufbau::registriere(*anna, *bernd);
        annaUid = paar.annaUid;
        berndUid = paar.berndUid;
        benchmessung::warteSchlafend([] { return false; }, 1000);
        pfad = chataufbau::verbinde(*anna, *bernd, paar);
        // every second message Anna's: she writes hers, Bernd his, in the chat's order
        for (int teil = 0; teil < chatNachrichten; teil += 2 * jeStapel) {
            const int start = geschrieben;
            const QDateTime beginn = zeit;
            SchreibStapel annas;
            SchreibStapel berndsStapel;
            for (int j = 0; j < 2 * jeStapel; ++j) {
                const bool vonBernd = (start + j) % 2;
                letzterText =
                    u"Nachricht %1: Verteiler im Keller geprüft, Halle %2"_s.arg(start + j).arg(
                        (start + j) % 37);
                (vonBernd ? berndsStapel : annas)
                    .setze(pfad + u'/' + ids::uuid(),
                           nachricht(vonBernd ? berndUid : annaUid,
                                     vonBernd ? u"Bernd"_s : u"Anna"_s,
                                     letzterText,
                                     beginn.addSecs(60LL * j)),
                           Schreibart::ersetzen);
            }
            benchmessung::warte(anna->dokumente().schreibe(annas));
            benchmessung::warte(bernd->dokumente().schreibe(berndsStapel));
            geschrieben += 2 * jeStapel;
            zeit = beginn.addSecs(60LL * 2 * jeStapel);
        }
        // the chat's own document and both previews, as the page lists them
        chataufbau::Chat berndsChat(*bernd, bernd->funktionen(), u"Bernd"_s);
        benchmessung::warte(berndsChat.dienst.text(annaUid, u"Bis morgen"_s));
        chataufbau::Chat annasChat(*anna, anna->funktionen(), u"Anna"_s);
        ChatDienst &chat = annasChat.dienst;
        QElapsedTimer marken;
        marken.start();
        benchmessung::warte(chat.alsGelesen(berndUid));
        qInfo("%d Nachrichten Bernds in %lld ms als gelesen markiert",
              chatNachrichten / 2,
              marken.elapsed());
        if (benchmessung::warte(chat.ungelesen()) != 0)
            qFatal("nicht alle gelesen");
    }

    // Bernd's messages since the last round, one write of his device
    void neueNachrichten()
    {
        zeit = std::max(zeit, QDateTime::currentDateTimeUtc());
        schreibe(*bernd, berndUid, neuUngelesen);
    }
};

// Anna's device started on the kept session, the chat page shown with her contacts, then her
// chat with Bernd opened by a click on him in the list: 100,000 messages (100,400 by the third
// round), of which the newest 200 are his and unread. The desktop's services (notifications,
// files, microphone) are left out, as is the cloud's own sync of other areas: the page's own
// reads and writes are timed. Medians of 3 rounds: "angelegt_ms" from the click until the line
// of the newest message is on the page, wherever it lies, "gezeigt_ms" until it is painted where
// the user sees it ("ungesehen" the rounds where it was not), "gelesen_ms" until the
// cloud counts no unread message and the page says so, "max_stockung_ms" the UI thread's longest
// gap between two ticks of a 5-ms timer from the click until 1 s after the marks, "cpu_ms" the
// process's CPU time from the click to the marks (all threads, Bernd's device in the same process
// is idle then), "spitze_mb" and "danach_mb" the peak and settled resident memory,
// "anonym_mb" the settled part that is no mapped file (the stores' files are mapped, and the
// pages read of them count as resident).
// The page read the newest 100 by sorting the order field of all 100,000 messages, put them
// below the page's fold in the page's own scroll, and the unread count and the marks read every
// unread message of the chat, the 50,000 of Anna's own that Bernd never opened included. CI
// build, taskset 12,13, old and new binaries alternately, three runs each: on the page 211-215
// → 28-32 ms, painted never (the newest line out of sight) → 30-35 ms, read marks 948-956 →
// 49-54 ms, CPU 980-992 → 52-56 ms, longest gap 15-18 → 11-14 ms; settled 154-164 → 179-183 MB,
// of which 16 MB not mapped (the indexes make the home's file larger). Marking 50,000 unread
// messages read at once, on the cloud's worker: 2.2-2.4 → 3.7-4.0 s.
void BM_LangerChatGeoeffnetOhneDesktopDienste(benchmark::State &state)
{
    static ChatHeim heim;
    QList<double> angelegt, gezeigt, gelesen, stockung, cpu, spitze, danach, anonym;
    int ungesehen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        heim.neueNachrichten();
        auto kontext = chataufbau::geraet(heim.tmp, u"a"_s);
        if (!kontext->anmeldung().nutzer()) {
            state.SkipWithError("Die Sitzung blieb nicht über den Neustart.");
            break;
        }
        chataufbau::ChatFenster seite(*kontext, kontext->funktionen(), u"Anna"_s);
        seite.zeige();
        QWidget *fenster = seite.fenster.get();
        ChatDienst &chat = seite.chat.dienst;
        QPushButton *knopf = nullptr;
        benchmessung::warteSchlafend([&] {
            knopf = fenster->findChild<QPushButton *>(u"oeffne_"_s + heim.berndUid);
            return knopf && knopf->isVisible();
        });
        auto *zaehler = fenster->findChild<QLabel *>(u"chatUngelesen"_s);
        if (!knopf || !zaehler
            || !benchmessung::warteSchlafend([&] { return zaehler->text().startsWith(u"200 "_s); },
                                             60'000)) {
            state.SkipWithError("die Seite zeigt Bernd und seine 200 ungelesenen nicht");
            break;
        }
        benchmessung::warteSchlafend([] { return false; }, 300);
        QElapsedTimer uhr;
        chataufbau::LetzteGemalt sonde(heim.letzterText, uhr);
        benchmessung::spitzeZuruecksetzen();
        state.ResumeTiming();
        const qint64 cpuVorher = benchmessung::cpuNs();
        uhr.start();
        std::optional<benchmessung::UiStockung> stockt;
        stockt.emplace();
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          knopf->mapTo(fenster, knopf->rect().center()));
        if (!benchmessung::warteSchlafend([&] { return sonde.angelegt >= 0; }, 60'000)) {
            state.SkipWithError("die letzte Nachricht kam nicht auf die Seite");
            break;
        }
        // the page's count first, then the cloud's own count, asked once the page shows 0
        bool imSpeicher = false;
        while (!imSpeicher) {
            if (!benchmessung::warteSchlafend([&] { return zaehler->text().startsWith(u"0 "_s); },
                                              60'000))
                break;
            imSpeicher = benchmessung::warte(chat.ungelesen()) == 0;
        }
        if (!imSpeicher) {
            state.SkipWithError("die Nachrichten wurden nicht als gelesen markiert");
            break;
        }
        gelesen.append(double(uhr.nsecsElapsed()) / 1e6);
        angelegt.append(sonde.angelegt);
        // a line made but out of sight is no message shown
        if (benchmessung::warteSchlafend([&] { return sonde.gemalt >= 0; }, 2'000))
            gezeigt.append(sonde.gemalt);
        else
            ++ungesehen;
        cpu.append(double(benchmessung::cpuNs() - cpuVorher) / 1e6);
        benchmessung::warteSchlafend([] { return false; }, 1000);
        stockung.append(stockt->laengsteMs());
        stockt.reset();
        spitze.append(benchmessung::speicherMb("VmHWM"));
        danach.append(benchmessung::speicherMb("VmRSS"));
        anonym.append(benchmessung::speicherMb("RssAnon"));
        state.PauseTiming();
        seite.fenster.reset();
        kontext.reset();
        benchmessung::warteSchlafend([] { return false; }, 200);
        state.ResumeTiming();
    }
    using chataufbau::median;
    state.counters["angelegt_ms"] = median(angelegt);
    state.counters["gezeigt_ms"] = median(gezeigt);
    state.counters["ungesehen"] = ungesehen;
    state.counters["gelesen_ms"] = median(gelesen);
    state.counters["max_stockung_ms"] = median(stockung);
    state.counters["cpu_ms"] = median(cpu);
    state.counters["spitze_mb"] = median(spitze);
    state.counters["danach_mb"] = median(danach);
    state.counters["anonym_mb"] = median(anonym);
}
BENCHMARK(BM_LangerChatGeoeffnetOhneDesktopDienste)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

// the page and the cloud answer through the event loop
int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // as the application's start does
    lokaleZeitzoneFesthalten();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_chat
