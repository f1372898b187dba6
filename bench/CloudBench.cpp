// Pull-and-merge of 10,000 records from the embedded cloud home, as a company member sees
// them: owned, under the company key and in the company mirror (30,000 documents offered).

#include "plattform/SystemUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "provider/sync/FirmenMirrorSyncHelper.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int anzahl = 10000;

template <typename T> T warte(QFuture<T> f)
{
    while (!f.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    if constexpr (!std::is_void_v<T>)
        return f.result();
}

struct Auftrag
{
    QString id;
    QDateTime geaendertAm;
    QString kunde;
    qint64 summeInCent = 0;
};

void pullUndMerge(benchmark::State &state)
{
    QTemporaryDir tmp;
    SystemUhr uhr;
    CloudHeim heim({tmp.filePath(u"heim"_s), 1000, 500}, uhr, nullptr);
    warte(heim.starte());
    const QString uid = warte(heim.anmeldung().registrieren(u"bench@x.de"_s, u"geheim123"_s)).uid;
    const json::Json firma =
        warte(heim.funktionen().aufrufen(u"firmaAnlegen"_s, {{"name", "Bench"}}));
    const QString schluessel = json::textOder(firma, "lizenzSchluessel");
    const QString firmaId = json::textOder(firma, "firmaId");

    SchreibStapel stapel;
    for (int i = 0; i < anzahl; ++i) {
        const QString id = u"A"_s + QString::number(i);
        const CloudMap daten = {
            {u"id"_s, id},
            {u"eigentuemerId"_s, uid},
            {u"freigegebeneUids"_s, CloudListe {}},
            {u"vollzugriffUids"_s, CloudListe {}},
            {u"lizenzSchluessel"_s, schluessel},
            {u"geaendertAm"_s, u"2026-01-15T09:00:00.000"_s},
            {u"kunde"_s, u"Kunde "_s + QString::number(i % 500)},
            {u"summeInCent"_s, qint64(i) * 1234},
            {u"positionen"_s, CloudListe {CloudMap {{u"text"_s, u"Leuchte"_s}, {u"menge"_s, 4}}}},
        };
        stapel.setze(u"auftraege/"_s + id, daten, Schreibart::ersetzen);
        stapel.setze(u"firmen/"_s + firmaId + u"/auftraege/"_s + id, daten, Schreibart::ersetzen);
    }
    warte(heim.dokumente().schreibe(stapel));

    QObject kontext;
    const FirmenMirrorSyncHelper::Quelle quelle {
        u"auftraege"_s, firmaId, u"auftraege"_s, u"AuftragSync"_s, schluessel};
    for (auto _ : state) {
        const auto ergebnis = warte(FirmenMirrorSyncHelper::ladeRemoteEintraege<Auftrag>(
            heim.dokumente(),
            uid,
            quelle,
            &kontext,
            [](const json::Json &j) {
                return Auftrag {
                    json::textOder(j, "id"),
                    QDateTime::fromString(json::textOder(j, "geaendertAm"), Qt::ISODateWithMs),
                    json::textOder(j, "kunde"),
                    json::ganzOder(j, "summeInCent", 0)};
            },
            [](const Auftrag &a) { return a.geaendertAm; },
            [](const Auftrag &a) { return a.id; }));
        if (ergebnis.size() != anzahl)
            state.SkipWithError("falsche Anzahl");
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["Datensaetze"] = anzahl;
}

} // namespace

BENCHMARK(pullUndMerge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
